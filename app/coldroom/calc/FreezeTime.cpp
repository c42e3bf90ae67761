#include "app/coldroom/calc/FreezeTime.h"

#include "platform/vb/Numbers.h"

namespace coldroom {

namespace {

// Air-side coefficient (W/(m²·°C)) at air velocity v (m/s).
double airCoefficient(double v) { return 7.5 * vb::pow(v, 0.8); }

// Common logarithm as the program's helper takes it (natural logarithms, 5
// for a number not above 0).
double log10(double x) { return vb::log(x) / vb::log(10.0); }

// A fitted brick factor held between the sphere's and the infinite slab's
// (lo, hi): a brick never freezes faster than the sphere nor slower than the
// slab of its thickness. The denominators of the fit fall to 0 and below once
// the longer side is some 13 times the shorter (b2 = 12.9 for R, 13.55 for
// P); there the fit has left its range on the side of a long bar, and the
// slab's factor, the longer time, is taken.
double brickFactor(double num, double den, double lo, double hi)
{
    if (!(den > 0.0))
        return hi;
    const double f = num / den;
    return f < lo ? lo : (f > hi ? hi : f);
}

} // namespace

double vFitP1(double x)
{
    return 0.0008891381 * vb::pow(x, 5) - 0.01996329 * vb::pow(x, 4) + 0.1721489 * vb::pow(x, 3) -
           0.7117798 * vb::pow(x, 2) + 1.437535 * x - 0.852527;
}

double vFitP2(double x) { return -0.02234808 * vb::pow(x, 2) + 0.2453959 * x + 0.7769046; }

double vFitR1(double x)
{
    return 0.00002778381 * vb::pow(x, 5) - 0.0006861858 * vb::pow(x, 4) + 0.006780395 * vb::pow(x, 3) -
           0.03420349 * vb::pow(x, 2) + 0.09436779 * x - 0.02432679;
}

double vFitR2(double x) { return -0.02358428 * vb::pow(x, 2) + 0.2431842 * x + 0.7827748; }

double vFitTemp(double x)
{
    return 0.0006909937 * vb::pow(x, 3) + 0.03456784 * vb::pow(x, 2) + 0.6139349 * x + 5.09355;
}

double vFitBiot(double x)
{
    return -0.0001533337 * vb::pow(x, 3) + 0.0055104 * vb::pow(x, 2) - 0.05931294 * x + 1.216663;
}

double vCalcTCong(const ST_CELLA &c, const ST_PRO &pro)
{
    const double d = c.flProdAlt / 1000.0;
    const double h = airCoefficient(c.flVelAria);
    const double kp = c.flConProd; // W/(m·°C), as h is in W/(m²·°C)
    const double latent = pro.flCalLat / 4.1868 / 0.86;

    double p = 0.0, r = 0.0;
    if (c.iForma == 1 && c.iFlusso == 2) {
        // A slab in multi-directional air is a brick.
        const double lp = c.flProdLun;
        const double dp = c.flProdPrf;
        const double big = lp >= dp ? lp : dp;
        const double small = lp >= dp ? dp : lp;
        const double b1 = vb::div(big, c.flProdAlt);
        const double b2 = vb::div(big, small);
        p = brickFactor(vFitP1(b1), vFitP2(b2), 1.0 / 6.0, 1.0 / 2.0);
        r = brickFactor(vFitR1(b1), vFitR2(b2), 1.0 / 24.0, 1.0 / 8.0);
    } else if (c.iForma == 2) {
        p = 1.0 / 6.0;
        r = 1.0 / 24.0;
    } else if (c.iForma == 3) {
        p = 1.0 / 4.0;
        r = 1.0 / 16.0;
    } else {
        p = 1.0 / 2.0;
        r = 1.0 / 8.0;
    }
    const double t = vb::div(c.flPesProd * latent, pro.flTConge - c.flTemCell) *
                     (vb::div(p * d, h) + vb::div(r * d * d, kp));
    return vb::finite(t);
}

double vCalcTSott(const ST_CELLA &c, const ST_PRO &pro, double H)
{
    const double d = H / 1000.0;
    const double h = airCoefficient(c.flVelAria);
    const double kp = c.flConProd;
    const double ta = c.flTemCell;
    const double tc = c.flTemFina;
    const double tf = pro.flTConge;

    const double bi = vb::div(h * d, kp);
    const double b = bi > 33.0 ? 0.029 : vFitBiot(bi);
    const double tClamped = tc > -6.0 ? -6.0 : (tc < -20.0 ? -20.0 : tc);
    const double a = vFitTemp(tClamped);
    const double ratio = vb::div(tf - ta, tc - ta);
    const double x = 1866.0 * a * b * (log10(ratio) - 0.0913);
    const double t = x * (vb::div(d * d, 8.0 * kp) + vb::div(d, 2.0 * h));
    return vb::finite(t);
}

FreezeTimes vCalcTimes(const ST_CELLA &c, const ST_PRO &pro)
{
    FreezeTimes r;
    r.tCong = vCalcTCong(c, pro);
    r.tSott = vCalcTSott(c, pro, c.flProdAlt);
    r.tRaff = ((c.flTemCari - pro.flTConge) * 0.0053 + 1.0) * r.tCong - r.tCong;
    r.tMin = r.tRaff + r.tSott + r.tCong;
    return r;
}

std::string szShiftText(double hours) { return vb::Format(hours, "##.00"); }

} // namespace coldroom
