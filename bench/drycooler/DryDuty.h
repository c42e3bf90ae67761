#pragma once
// The dry-cooler duties that the benchmark times and selection_count counts.
#include "app/drycooler/calc/DryCalc.h"

namespace drybench {

struct Range {
    int16_t iFami, iGamm, iOrient;
};
// DV vertical, DH horizontal, DX.
inline constexpr Range kRanges[] = {{30, 11, 1}, {30, 12, 2}, {30, 13, 1}};

// Ethylene glycol 30 % from 40 to 35 degC, air at 25 degC, for `kw` kW of a
// range; a sound power limit when `sound` is set.
inline void duty(CDryCalc &c, const Range &r, double kw, bool sound)
{
    ST_SEL_DRY &s = c.stSel;
    s = ST_SEL_DRY{};
    s.flCapReq = kw;
    s.flTemIng = 40;
    s.flTemUsc = 35;
    s.iFluMod = 2;
    s.flTemAri = 25;
    s.flMaxDP = 70;
    s.iCodFlu = 2;
    s.flMixF0 = 13;
    s.iFami = r.iFami;
    s.iGamm = r.iGamm;
    s.iFluAri = r.iOrient;
    if (sound) {
        s.iSonType = 1;
        s.flSonReq = s.flSonPot = 90;
    }
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
}

} // namespace drybench
