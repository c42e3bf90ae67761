#pragma once
// The marks of the dry-cooler grid judged on what each row shows: its own
// pressure drop, its capacity, its sound level against the level typed, its
// air outlet against the motors' limit.
#include "DryFixture.h"

#include "support/WaterMarkChecks.h"

#include <string>

namespace watertest {

// Every row of the grid as the calculation left it (price order); with
// bSheet, the sheet of the first marked row prints its note.
inline void expectDryMarksTell(FrmSelDryCo &w, bool bSheet = false)
{
    const ST_SEL_DRY &s = w.calc.stSel;
    const bool soundAsked = s.iSelMode == 0 && s.iSonType != 0;
    const double level = soundAsked ? std::stod(textOf(&w, "Txt(9)")) : 0;
    const auto air = testsupport::catRows("SELECT flTArUsc, flTMaxMo FROM ItmAppo ORDER BY flPzoApp");
    ASSERT_EQ(static_cast<int>(air.size()), w.arr.rowCount());
    expectGridMarksTell(w, {4, 1.2, 2, 4, kDryColNote, "PrtDryCo"}, [&](int r) {
        const auto &a = air[static_cast<size_t>(r)];
        return std::vector<MarkReason>{reason(kSoundOverMax, soundAsked && std::stod(w.arr.Value(r, 10)) > level),
                                       reason(kMotorAir, a[0].toNumber() > a[1].toNumber()), reason(kFrost, false)};
    }, bSheet);
}

} // namespace watertest
