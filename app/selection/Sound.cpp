#include "app/selection/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/core/Helpers.h"
#include "platform/vb/Numbers.h"

namespace {

struct Fit {
    double c[6];
};

double poly(const Fit &f, double d)
{
    return ((((f.c[5] * d + f.c[4]) * d + f.c[3]) * d + f.c[2]) * d + f.c[1]) * d + f.c[0];
}

// Near fits (d <= 10 m) and far fits (d > 10 m) of the attenuation: the level
// at d minus the level at 10 m, dB.
const Fit N1{{23.8021469116211, -6.32685375213623, 0.435356050729752, 0.0499223731458187, -0.00539909256622195, 0}};
const Fit F1{{9.0132360458374, -1.07806813716888, 0.0201653931289911, -0.000181875817361288, 5.68667758216179e-7, 0}};
const Fit N2{{30.5060386657715, -15.2787857055664, 4.33995056152344, -0.594249844551086, 0.0282536763697863, 0}};
const Fit F2{{10.9979362487793, -1.45043194293976, 0.0389827564358711, -0.000535729341208935, 2.73055843535985e-6, 0}};
const Fit N4{{17.9066944122314, -6.19452238082886, 1.24562442302704, -0.128274485468864, 0.00478019472211599, 0}};
const Fit F6{{7.89660549163818, -0.986528277397156, 0.0218956433236599, -0.00028321286663413, 1.43798717999744e-6, 0}};
const Fit N7{{19.5740146636963, -6.78313159942627, 1.27213549613953, -0.120931372046471, 0.00419916026294231, 0}};
const Fit F7{{10.23239612579, -1.28996360301971, 0.0311674661934375, -0.000369378947652876, 1.60188005793316e-6, 0}};
const Fit NA{{25.8185768127441, -11.3657855987549, 2.92622876167297, -0.389460206031799, 0.0184676591306925, 0}};
const Fit NB{{26.2120189666748, -14.0236978530884, 4.4163613319397, -0.657213807106018, 0.0329603105783463, 0}};
const Fit NC{{23.8184452056885, -11.5716609954834, 3.09674167633057, -0.397470772266388, 0.0179695412516594, 0}};
const Fit ND{{19.8845958709717, -7.2978048324585, 1.54372644424438, -0.181920886039734, 0.0102835893630981,
              -0.000221917071030475}};
const Fit NE{{17.5816135406494, -1.1943861246109, -1.72857975959778, 0.515420973300934, -0.0550511665642262,
              0.00202350690960884}};

// The attenuation curve of a range code and fan diameter: its near fit (none:
// 0 dB, a fan above 1000 mm) and its far fit (a polynomial, or a + b ln d).
struct Curve {
    const Fit *near = nullptr;
    const Fit *far = nullptr;
    double logA = 0, logB = 0;
};

Curve curveOf(double D, int16_t iCurve)
{
    switch (iCurve) {
    case 1: return {&N1, &F1};
    case 2: return {&N2, &F2};
    case 4: return {&N4, &F7};
    case 6: return {&N7, &F6};
    case 7: return {&N7, &F7};
    case 10: {
        Curve c;
        if (D <= 710) {
            c.logA = 19.4904537200927;
            c.logB = -8.39210891723632;
        } else {
            c.logA = 19.6334705352783;
            c.logB = -8.36382293701172;
        }
        c.near = D <= 500 ? &NA : D <= 710 ? &NB : D <= 800 ? &NC : D <= 1000 ? &ND : nullptr;
        return c;
    }
    default: {
        Curve c;
        c.logA = 19.05021667;
        c.logB = -8.24432087;
        c.near = D <= 500 ? &NA : D <= 630 ? &NB : D <= 800 ? &NE : D <= 1000 ? &ND : nullptr;
        return c;
    }
    }
}

double nearAt(const Curve &c, double d) { return c.near ? poly(*c.near, d) : 0.0; }

double farAt(const Curve &c, double d) { return c.far ? poly(*c.far, d) : c.logA + c.logB * std::log(d); }

double slope(const Fit &f, double d)
{
    return (((5 * f.c[5] * d + 4 * f.c[4]) * d + 3 * f.c[3]) * d + 2 * f.c[2]) * d + f.c[1];
}

// The distances (from 1 m to 1000 km) where a fit turns, its slope changing
// sign: found once per fit on a fine geometric grid and refined by bisection.
const std::vector<double> &turns(const Fit &f)
{
    static std::map<const Fit *, std::vector<double>> cache;
    const auto it = cache.find(&f);
    if (it != cache.end())
        return it->second;
    std::vector<double> out;
    double a = 1.0, sa = slope(f, a);
    while (a < 1e6) {
        const double b = a * 1.001;
        const double sb = slope(f, b);
        if ((sa < 0) != (sb < 0)) {
            double lo = a, hi = b;
            for (int i = 0; i < 60; ++i) {
                const double m = 0.5 * (lo + hi);
                if ((slope(f, m) < 0) == (sa < 0))
                    lo = m;
                else
                    hi = m;
            }
            out.push_back(0.5 * (lo + hi));
        }
        a = b;
        sa = sb;
    }
    return cache.emplace(&f, std::move(out)).first->second;
}

// The attenuation at d as the fits give it, held so that it never rises with
// distance: up to 10 m the most the near fit reaches from d to 10 m, beyond
// the least the far fit reaches from 10 m to d and never above the near
// fit's value at 10 m. A level heard nearer the units is never below one
// heard farther away (the fits dip below the 10 m level before 10 m, and the
// far polynomials turn up far away); where a fit falls steadily its value
// stands.
double attenuation(double d, double D, int16_t iCurve)
{
    const Curve c = curveOf(D, iCurve);
    const double at10 = nearAt(c, 10);
    if (d <= 10) {
        double v = std::max(nearAt(c, d), at10);
        if (c.near)
            for (double x : turns(*c.near))
                if (x > d && x < 10)
                    v = std::max(v, poly(*c.near, x));
        return v;
    }
    double v = farAt(c, d);
    if (c.far) {
        v = std::min(v, poly(*c.far, 10));
        for (double x : turns(*c.far))
            if (x > 10 && x < d)
                v = std::min(v, poly(*c.far, x));
    }
    return std::min(v, at10);
}

} // namespace

double flSonDist(double &flDist, double flL, double flDia, int16_t iCurve, int16_t iDir)
{
    if (flDist < 1)
        flDist = 1;
    if (iCurve == 2 && flDist < 2)
        flDist = 2;
    const double c = attenuation(flDist, flDia, iCurve);
    return vb::Round(iDir == 0 ? flL - c : flL + c);
}

double flSonAddUnits(double flL, int16_t iNum) { return flL + 10 * flLog10(iNum); }

double flSonSubUnits(double flL, int16_t iNum) { return flL - 10 * flLog10(iNum); }

void vGetSonBand(int16_t iNum, double flL, double &flLow, double &flHigh)
{
    flLow = flL - 6;
    flHigh = flL + 1;
    if (iNum > 1) {
        flLow = flSonSubUnits(flLow, iNum);
        flHigh = flSonSubUnits(flHigh, iNum);
    }
}

std::string szGetSonSql(int16_t iKind, int16_t iNum, double flL)
{
    if (flL == 0 || (iKind != 1 && iKind != 2))
        return {};
    double low = 0, high = 0;
    vGetSonBand(iNum, flL, low, high);
    const std::string col = iKind == 1 ? "flLivSon" : "flSonNor";
    return " AND " + col + "<=" + szDbl2Sql(high) + " AND " + col + ">=" + szDbl2Sql(low);
}

std::string szGetSonMaxSql(int16_t iKind, int16_t iNum, double flL)
{
    if (flL == 0 || (iKind != 1 && iKind != 2))
        return {};
    double low = 0, high = 0;
    vGetSonBand(iNum, flL, low, high);
    return " AND " + std::string(iKind == 1 ? "flLivSon" : "flSonNor") + "<=" + szDbl2Sql(high);
}
