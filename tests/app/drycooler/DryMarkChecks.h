#pragma once
// The marks of the dry-cooler grid judged on what each row shows: its own
// pressure drop against the largest typed (as the box shows it) and 100 kPa,
// its capacity against the top of the band the duty asks for, its sound
// level against the level typed, its air outlet against the motors' limit.
#include "DryFixture.h"

#include "app/selection/Limits.h"
#include "app/selection/water/WaterScan.h"
#include "support/CatalogueFolder.h"
#include "support/WaterMarkChecks.h"

#include <string>

namespace watertest {

// Every row of the grid as the calculation left it (price order); with
// bSheet, the sheet of the first marked row prints its note.
inline void expectDryMarksTell(FrmSelDryCo &w, bool bSheet = false)
{
    const ST_SEL_DRY &s = w.calc.stSel;
    const bool sel = s.iSelMode == 0;
    vSetLmtDelta(4);
    const double top = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.2).flHigh;
    const double topShown = stUsrCfg.iImperial != 0 ? flSI2Um(top * 1000.0, UM_POWER_W) : top;
    const double maxShown = std::stod(textOf(&w, "Txt(5)"));
    const double highShown = flSI2Um(100.0, UM_PRESS_KPA);
    const double level = s.iSonType != 0 ? std::stod(textOf(&w, "Txt(9)")) : 0;
    const auto air = testsupport::catRows("SELECT flTArUsc, flTMaxMo FROM ItmAppo ORDER BY flPzoApp");
    ASSERT_EQ(static_cast<int>(air.size()), w.arr.rowCount());
    int marked = -1;
    for (int r = 0; r < w.arr.rowCount(); ++r) {
        const std::string units = w.arr.Value(r, 0), note = w.arr.Value(r, kDryColNote);
        SCOPED_TRACE(units + " " + w.arr.Value(r, 1) + " | " + w.arr.Value(r, 2) + " | " + w.arr.Value(r, 4) + " | " +
                     w.arr.Value(r, 10) + " | " + note);
        const double dp = std::stod(w.arr.Value(r, 4)), cap = std::stod(w.arr.Value(r, 2));
        const bool overMax = sel && dp > maxShown;
        const auto &a = air[static_cast<size_t>(r)];
        expectMarksTell(units, note,
                        {reason(kDpOverMax, overMax), reason(kDpHigh, !overMax && dp > highShown),
                         reason(kCapOverBand, sel && cap > topShown),
                         reason(kSoundOverMax, sel && s.iSonType != 0 && std::stod(w.arr.Value(r, 10)) > level),
                         reason(kMotorAir, a[0].toNumber() > a[1].toNumber()), reason(kFrost, false)});
        if (marked < 0 && units.rfind("* ", 0) == 0)
            marked = r;
    }
    if (bSheet && marked >= 0) {
        w.TG->setRow(marked);
        const auto p = testsupport::sheetLabels(w.Cmd[1], "PrtDryCo", {"F155"});
        EXPECT_EQ(p.at("F155"), "*  " + w.arr.Value(marked, kDryColNote));
    }
}

} // namespace watertest
