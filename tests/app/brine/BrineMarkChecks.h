#pragma once
// The marks of the brine-cooler grid judged on what each row shows: its
// pressure drop, its capacity, and its fin pitch's limit temperature
// against the air.
#include "BrineFixture.h"

#include "support/WaterMarkChecks.h"

namespace watertest {

// Every row of the grid as the calculation left it (price order); with
// bSheet, the sheet of the first marked row prints its note.
inline void expectBrineMarksTell(FrmSelBrine &w, bool bSheet = false)
{
    const auto limTem = testsupport::catRows("SELECT flLimTem FROM ItmAppo ORDER BY flPzoApp");
    ASSERT_EQ(static_cast<int>(limTem.size()), w.arr.rowCount());
    const double air = w.calc.stSel.flTemAri;
    expectGridMarksTell(w, {8, 1.1, 3, 5, kBrineColNote, "PrtBrine"}, [&](int r) {
        return std::vector<MarkReason>{reason(kFrost, limTem[static_cast<size_t>(r)][0].toNumber() > air),
                                       reason(kSoundOverMax, false), reason(kMotorAir, false)};
    }, bSheet);
}

} // namespace watertest
