/*
 * Computes correction factors for the selection. A quadratic and a cubic fit convert between
 * relative humidity and a temperature difference. A refrigerant factor is looked up by temperature
 * in a table, then replaced by a fixed piecewise fit for six named refrigerants. An NH3 wet factor
 * comes from a capped bilinear fit. A further factor by refrigerant name comes from fifth-degree
 * polynomials and is forced to 1 at 25.
 */
#include "app/selection/Corrections.h"

#include <cmath>
#include <string>

// The inverse cubic below only roughly undoes this fit: RH 50 gives 17.07, and 17.07 gives about
// 49.7.
double flDtFromRH(double flRH) { return 0.002348405 * flRH * flRH - 0.6323654 * flRH + 42.81516; }

double flRHFromDt(double flDt)
{
    return -0.008038055 * flDt * flDt * flDt + 0.3465214 * flDt * flDt - 7.747011 * flDt + 120.9182;
}

namespace {

// A piecewise factor by temperature that overrides the table result for the refrigerant it names;
// p3 is zero except for R407F.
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

// The table gives the factor of the first of nine thresholds above the temperature, or the default
// when there is none. A matching fit then replaces that factor, whatever iCalType is.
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
        // 0 °C falls in the polynomial band and 7 °C in the straight one. Example: R449A at -10
        // gives 1.2624 - 0.0236 + 0.0006 = 1.2394.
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

// The temperature is capped at 5 and the difference at 10 for a bilinear fit chosen by the
// temperature's sign; a larger difference then scales the result. Example: a difference of 20 at 5
// °C gives 1.3608, doubled to 2.7217.
double flWetfNH3(double flDt, double flTem)
{
    const double t = flTem > 5 ? 5 : flTem;
    const double dt = flDt > 10 ? 10 : flDt;
    double fl;
    if (t >= 0)
        fl = t * (0.00264977640472352 * dt - 0.00826467294245958) + (0.136587351560592 * dt - 0.0962035357952117);
    else
        fl = t * (0.000721918127965182 * dt - 0.000379908189643174) + (0.130596026778221 * dt - 0.0828334242105484);
    if (flDt > 10)
        fl *= flDt / 10;
    return fl;
}

namespace {

// Coefficients c0 to c5 of a fifth-degree polynomial in the argument.
struct ConFit {
    const char *name;
    double c[6]; // c0 .. c5
};

const double kCon404[6] = {0.888570189476013,   0.000128393337945454, 0.000338202546117827,
                           -9.32489911065204e-6, 1.25998781186354e-7,  -6.71066091584294e-10};

const ConFit kConFits[] = {
    {"R134a",
     {0.921451210975647, 0.000669540313538164, 0.000179760943865404, -4.48588161816588e-6, 5.74303662403963e-8,
      -2.92742247109956e-10}},
    {"R22",
     {0.994047701358795, -0.0106735890731215, 0.000920256366953254, -2.81467200693442e-5, 4.09800236411684e-7,
      -2.27257923590685e-9}},
    {"R407C",
     {0.948752641677856, -0.00296244723722339, 0.000407554383855313, -1.19413234642707e-5, 1.70446625702425e-7,
      -9.36160038378375e-10}},
    {"R507A",
     {0.893503546714783, -0.00254342705011368, 0.000552281213458627, -1.59896699187812e-5, 2.23228838081013e-7,
      -1.20991439089835e-9}},
    {"R410A", {0.921798405, -0.00308763081, 0.000501705468, -1.61995185e-5, 2.57796792e-7, -1.60146261e-9}},
};

// The refrigerants that share the R404A fit.
const char *const kCon404Names[] = {"R404A", "R449A", "R452A", "R513A", "R450A", "R448A"};

} // namespace

// True for each name flCorrFreCon has a fit for; any other name gives 0 there, except near 25.
bool bCorrFreConKnown(const std::string &szFre)
{
    for (const char *n : kCon404Names)
        if (szFre == n)
            return true;
    for (const ConFit &f : kConFits)
        if (szFre == f.name)
            return true;
    return szFre == "R407F";
}

double flCorrFreCon(const std::string &szFre, double flDesur)
{
    const double *c = nullptr;
    for (const char *n : kCon404Names)
        if (szFre == n)
            c = kCon404;
    for (const ConFit &f : kConFits)
        if (szFre == f.name)
            c = f.c;
    const double x = flDesur;
    double fl = 0;
    if (c)
        fl = ((((c[5] * x + c[4]) * x + c[3]) * x + c[2]) * x + c[1]) * x + c[0];
    if (szFre == "R407F")
        fl = 0.0054 * x + 0.8658;
    // Any name, even one without a fit, gives exactly 1 within 0.01 of 25.
    if (std::fabs(x - 25) < 0.01)
        fl = 1;
    return fl;
}
