/*
 * Evaluates the two capacity factors of a unit cooler and turns a nominal capacity into one unit's
 * capacity. It also runs the delta-T search, which rates one unit again at each trial step.
 * flFatRes picks the factor by calculation kind and flResaUnit applies it, so the search uses the
 * same formula as the design point. No state is kept between calls.
 */
#include "app/unitcooler/calc/Rating.h"

#include <cmath>

namespace unitcooler {

namespace {

// Coefficients c[i][j] of dT^i x T^j: for T >= 0 and for T < 0.
constexpr double kPos[5][5] = {
    {-1.36628019809723, 0.211506053805351, 0.0164809413254261, -0.00684426352381706, 0.000380190787836909},
    {0.828114748001099, -0.135986596345901, -0.00791413150727749, 0.00383870489895344, -0.000216033775359392},
    {-0.151974201202393, 0.0325122326612473, 0.00146614806726575, -0.000810120021924376, 4.58037320640869e-05},
    {0.0139066083356738, -0.003439927008003, -1.3651160770678e-05, 6.06293615419418e-05, -3.68832411368203e-06},
    {-0.000476996268844232, 0.000135124995722435, -5.67669212614419e-06, -1.32610512082465e-06, 9.73813527593848e-08},
};
constexpr double kNeg[5][5] = {
    {-1.36164605617523, -0.0214104987680912, -0.00417249510064721, -0.00017168368503917, -1.90522143839189e-06},
    {0.824867248535156, 0.0060850353911519, 0.00189988140482455, 8.25109964353032e-05, 8.92076002401154e-07},
    {-0.151123851537704, 0.000467744161142036, -0.000247672287514433, -1.21454404506948e-05, -1.22113291922687e-07},
    {0.0138115659356117, -0.000189123762538656, 7.16884142093476e-06, 5.72627982364792e-07, 4.58977655881653e-09},
    {-0.000472705403808504, 1.11385506897931e-05, 3.2383459824814e-07, 3.15858755817188e-10, 7.62657090258578e-11},
};

} // namespace

double flWetf(double flDeltaT, double flTemCel)
{
    const double t = flTemCel;
    double b;
    // Worked: at -10 °C and 8 K, b = 1.15 - 0.055555 = 1.0944, and the factor is 1.0944 / 0.95 x 8
    // / 8 = 1.152.
    if (t < -27)
        b = 1;
    else if (t <= 0)
        b = 1.15 + 0.0055555 * t;
    else if (t <= 5)
        b = 1.15 + 0.04 * t;
    else
        b = 1.35;
    return b / 0.95 * flDeltaT / 8;
}

double flRiduz(double flDeltaT, double flTemCel)
{
    // Only upper bounds are applied: lower values pass unchanged, and the clamp to 12 cannot
    // change the sign that picks the coefficient set.
    const double t = flTemCel > 12 ? 12 : flTemCel;
    const double dt = flDeltaT > 10 ? 10 : flDeltaT;
    const auto &c = t >= 0 ? kPos : kNeg;
    double cj[5];
    // cj[j] sums the delta-T polynomial for the power j of the temperature; the result is then
    // that polynomial in T.
    for (int j = 0; j < 5; ++j) {
        cj[j] = 0;
        for (int i = 0; i < 5; ++i)
            cj[j] += c[i][j] * std::pow(dt, i);
    }
    return cj[4] * std::pow(t, 4) + cj[3] * std::pow(t, 3) + cj[2] * std::pow(t, 2) + cj[1] * t + cj[0];
}

double flResaWetf(double flResa, double flFatt, double flCorr) { return flResa * flFatt * flCorr; }

double flResaRiduz(double flResa, double flFatt, double flCorr) { return flResa * 10 * flFatt * flCorr; }

double flFatRes(int16_t iCalc, double flDeltaT, double flTemCel)
{
    return iCalc == 1 ? flWetf(flDeltaT, flTemCel) : flRiduz(flDeltaT, flTemCel);
}

double flResaUnit(double flResaUn, int16_t iCalc, double flFatt, double flCorr, double flCoScam)
{
    // Worked, kind 1: a nominal 1000 with factor 1.152, correction 1 and exchanger factor 1 gives
    // 1152 W.
    if (iCalc == 1)
        return flResaWetf(flResaUn, flFatt, flCorr) * flCoScam;
    return flResaRiduz(flResaUn, flFatt, flCorr) / 0.86 * flCoScam;
}

long lMaxDtSteps(double flDtMax)
{
    const double span = flDtMax > kDtMin ? flDtMax - kDtMin : 0;
    // Example: flDtMax 10.1 gives a span of 6.91 K, ceil of 135.5 steps is 136, so at most 276
    // steps; a limit at or below kDtMin still allows 4.
    return 2 * static_cast<long>(std::ceil(span / kDtStep)) + 4;
}

DtSearch stSearchDt(double flResaUn, int16_t iCalc, double flTemCel, double flDeltaT, double flResa0, double flCorr,
                    double flCoScam, double flQ1, double flTol, double flDtMax)
{
    DtSearch s;
    double d = flDeltaT;
    double c1 = flResa0;
    const long lMax = lMaxDtSteps(flDtMax);
    for (long n = 1; n <= lMax; ++n) {
        // The direction is chosen again before each step from the last capacity, so a search that
        // passes the target turns back.
        const double step = flQ1 - c1 >= 0 ? 1 : -1;
        d = d + step * kDtStep;
        c1 = flResaUnit(flResaUn, iCalc, flFatRes(iCalc, d, flTemCel), flCorr, flCoScam);
        s.flDt = d;
        s.flResa = c1;
        s.lSteps = n;
        // The result then holds the out-of-span trial and its capacity, with bFound still false.
        if (d < kDtMin || d > flDtMax)
            return s;
        if (std::fabs(c1 - flQ1) < flTol) {
            s.bFound = true;
            return s;
        }
    }
    return s;
}

} // namespace unitcooler
