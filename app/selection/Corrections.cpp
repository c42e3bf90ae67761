#include "app/selection/Corrections.h"

#include <string>

double flDtFromRH(double flRH) { return 0.002348405 * flRH * flRH - 0.6323654 * flRH + 42.81516; }

double flRHFromDt(double flDt)
{
    return -0.008038055 * flDt * flDt * flDt + 0.3465214 * flDt * flDt - 7.747011 * flDt + 120.9182;
}

namespace {

struct FreFit {
    const char *name;
    double lower;                // lower limit of the polynomial band, °C
    double below;                // factor below the lower limit
    double p2, p1, p0;           // polynomial band (cubic term for R407F only)
    double p3;
    double l1, l0;               // straight band 0 < T <= 7
    double above;                // factor above 7 °C
};

// The R450A straight band joins the polynomial band's 0.9265 at 0 °C to the
// 0.973 above 7 °C.
const FreFit kFits[] = {
    {"R407F", -35, 1.18, 1.1429e-5, -0.00092381, 1.15, 3.8095e-7, -0.0043, 1.15, 1.12},
    {"R449A", -35, 1.18, 5.9156e-6, 0.0023622, 1.2624, 0, 0.0019, 1.2624, 1.27},
    {"R452A", -35, 1.07, 9.561e-6, 0.0026425, 1.1575, 0, 0.0026, 1.1579, 1.175},
    {"R513A", -35, 0.82, -5.3185e-5, 0.0016674, 0.94361, 0, 0.0017, 0.9452, 0.96},
    {"R450A", -10, 0.8735, -0.0002, 0.0033, 0.9265, 0, (0.973 - 0.9265) / 7.0, 0.9265, 0.973},
    {"R448A", -35, 1.18, -7.8159e-6, 0.0024172, 1.282, 0, 0.0027, 1.2825, 1.305},
};

} // namespace

double flCorrFre(double flTemEva, int16_t iCalType, const ST_FRE &stFre)
{
    const bool bN = iCalType == 1;
    const auto &T = bN ? stFre.flNT : stFre.flVT;
    const auto &F = bN ? stFre.flNF : stFre.flVF;
    double fl = bN ? stFre.flNCo : stFre.flVCo;
    for (int i = 0; i <= 8; ++i) {
        if (flTemEva < T[i]) {
            fl = F[i];
            break;
        }
    }
    const double t = flTemEva;
    for (const FreFit &f : kFits) {
        if (stFre.szDes != f.name)
            continue;
        if (t < f.lower)
            fl = f.below;
        else if (t <= 0)
            fl = f.p3 * t * t * t + f.p2 * t * t + f.p1 * t + f.p0;
        else if (t <= 7)
            fl = f.l1 * t + f.l0;
        else
            fl = f.above;
        break;
    }
    return fl;
}
