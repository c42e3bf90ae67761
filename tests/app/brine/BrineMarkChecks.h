#pragma once
// The marks of the brine-cooler grid judged on what each row shows: its
// pressure drop against the largest typed (as the box shows it) and 100 kPa,
// its capacity against the top of the band the duty asks for, its fin
// pitch's limit temperature against the air.
#include "BrineFixture.h"

#include "app/selection/Limits.h"
#include "app/selection/water/WaterScan.h"
#include "support/CatalogueFolder.h"
#include "support/WaterMarkChecks.h"

#include <string>

namespace watertest {

// Every row of the grid as the calculation left it (price order); with
// bSheet, the sheet of the first marked row prints its note.
inline void expectBrineMarksTell(FrmSelBrine &w, bool bSheet = false)
{
    const ST_SEL_BRI &s = w.calc.stSel;
    const bool sel = s.iSelMode == 0;
    vSetLmtDelta(8);
    const double top = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.1).flHigh;
    const double topShown = stUsrCfg.iImperial != 0 ? flSI2Um(top * 1000.0, UM_POWER_W) : top;
    const double maxShown = std::stod(textOf(&w, "Txt(5)"));
    const double highShown = flSI2Um(100.0, UM_PRESS_KPA);
    const auto limTem = testsupport::catRows("SELECT flLimTem FROM ItmAppo ORDER BY flPzoApp");
    ASSERT_EQ(static_cast<int>(limTem.size()), w.arr.rowCount());
    int marked = -1;
    for (int r = 0; r < w.arr.rowCount(); ++r) {
        const std::string units = w.arr.Value(r, 0), note = w.arr.Value(r, kBrineColNote);
        SCOPED_TRACE(units + " " + w.arr.Value(r, 1) + " | " + w.arr.Value(r, 3) + " | " + w.arr.Value(r, 5) + " | " +
                     note);
        const double dp = std::stod(w.arr.Value(r, 5)), cap = std::stod(w.arr.Value(r, 3));
        const bool overMax = sel && dp > maxShown;
        expectMarksTell(units, note,
                        {reason(kDpOverMax, overMax), reason(kDpHigh, !overMax && dp > highShown),
                         reason(kCapOverBand, sel && cap > topShown),
                         reason(kFrost, limTem[static_cast<size_t>(r)][0].toNumber() > s.flTemAri),
                         reason(kSoundOverMax, false), reason(kMotorAir, false)});
        if (marked < 0 && units.rfind("* ", 0) == 0)
            marked = r;
    }
    if (bSheet && marked >= 0) {
        w.TG->setRow(marked);
        const auto p = testsupport::sheetLabels(w.Cmd[1], "PrtBrine", {"F155"});
        EXPECT_EQ(p.at("F155"), "*  " + w.arr.Value(marked, kBrineColNote));
    }
}

} // namespace watertest
