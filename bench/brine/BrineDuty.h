#pragma once
// The brine-cooler duty that the benchmark times and selection_count counts.
#include "app/brine/calc/BrineCalc.h"

namespace brinebench {

// Water from 7 to 12 degC (or ethylene glycol 30 % from -4 to 0 degC) for
// `kw` kW of every model of a family.
inline void duty(CBrineCalc &c, bool glycol, int16_t iFami, double kw)
{
    ST_SEL_BRI &s = c.stSel;
    s = ST_SEL_BRI{};
    s.flCapReq = kw;
    s.flTemIng = glycol ? -4 : 7;
    s.flTemUsc = glycol ? 0 : 12;
    s.flTemAri = glycol ? 5 : 20;
    s.flUmiRel = glycol ? 85 : 68;
    s.flFluMod = 2.0;
    s.flMaxDP = 70;
    s.iCodFlu = glycol ? 2 : 1;
    s.flMixF0 = glycol ? 13 : 1;
    s.iFami = iFami;
    s.iVelVen = 3;
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
}

} // namespace brinebench
