#include "app/condenser/calc/ConRating.h"

#include "app/core/Units.h"

#include <cmath>

#include "platform/vb/Numbers.h"

namespace condenser {

namespace {

// One polynomial a·tc³ + b·tc² + c·tc + d per power of te.
struct Cubic {
    double a, b, c, d;
    double at(double tc) const { return ((a * tc + b) * tc + c) * tc + d; }
};

constexpr Cubic kRejHermetic[5] = {
    {-7.362216e-6, 0.001099575, -0.0465092, 1.822588},
    {6.91941e-7, -8.556722e-5, 0.003389264, -0.0512304},
    {2.628886e-8, -4.635511e-6, 0.0002525092, -0.004295255},
    {-6.635157e-9, 7.402222e-7, -2.628116e-5, 0.0002925112},
    {-1.54339e-10, 1.808476e-8, -6.805372e-7, 8.219468e-6},
};
constexpr Cubic kRejOpen[5] = {
    {-7.498907e-7, 0.0001466774, -0.002481316, 1.092801},
    {-8.323209e-8, 1.008776e-5, -0.0004823179, 0.002583107},
    {7.105536e-9, -9.069573e-7, 3.878789e-5, -0.0005107016},
    {5.663864e-10, -7.370045e-8, 3.157385e-6, -4.478544e-5},
    {9.410194e-12, -1.226122e-9, 5.278253e-8, -7.481165e-7},
};

// Refrigerant factor N of six refrigerants: flat below 8 K, a quadratic
// from 8 to 15 K, flat above 15 K. The pieces do not always meet.
struct FreFit {
    const char *szName;
    double flLow, a, b, c, flHigh;
};
constexpr FreFit kFreFits[] = {
    {"R407F", 0.82, 1.1102e-16, 0.011724, 0.72517, 0.9},
    {"R449A", 0.777, -0.0026513, 0.077364, 0.33111, 0.9},
    {"R452A", 0.975, -0.0014, 0.0451, 0.5821, 0.92},
    {"R513A", 0.96, 0.0003, 0.0113, 1.0358, 0.94},
    {"R450A", 0.95, -0.000524, 0.0158, 0.858, 0.978},
    {"R448A", 0.77, -0.003, 0.0931, 0.2217, 0.94},
};

} // namespace

double flRapCal(double tc, double te, double flTipCom)
{
    const Cubic *p = flTipCom == 1 ? kRejOpen : kRejHermetic;
    double r = 0, tePow = 1;
    for (int i = 0; i < 5; ++i) {
        r += p[i].at(tc) * tePow;
        tePow *= te;
    }
    return r;
}

double flFatDt(double tc, double ta, const std::string &szFre)
{
    const double dt = tc - ta;
    if (szFre == "R407C")
        return vb::div(1, ((3.06244237e-6 * dt - 0.000248649711) * dt + 0.0817882866) * dt - 0.17917751);
    return vb::div(15, dt);
}

double flFatDtLin(double tc, double ta, int16_t iCalT)
{
    const double dt = tc - ta;
    if (iCalT == 0)
        return 0.0667034835 * dt - 0.000771909952;
    return 0.0767033622 * dt - 0.15;
}

double flFatTAria(double ta)
{
    if (std::fabs(ta - 25) < 1)
        return 1;
    return ((2.22860285e-6 * ta - 0.00021014837) * ta + 0.00305857253) * ta + 1.02387476;
}

double flFatAlt(double flAltit)
{
    return flAltit > 0 ? 1 - 0.000075 * flAltit : 1;
}

double flCorFreN(const std::string &szFre, double flNCo, double flDt)
{
    for (const FreFit &f : kFreFits) {
        if (szFre != f.szName)
            continue;
        if (flDt < 8)
            return f.flLow;
        if (flDt > 15)
            return f.flHigh;
        return (f.a * flDt + f.b) * flDt + f.c;
    }
    return flNCo;
}

void vCalcDuty(ST_SEL_CON &st, const ST_FRE &stFre)
{
    const double tc = st.flTemCon, ta = st.flTemAri;
    st.flCorFreV = stFre.flVCo;
    st.flCorFreN = flCorFreN(st.szFreDes, stFre.flNCo, tc - ta);

    double q;
    if (st.iSelBase == 2) {
        q = st.flCapCon * 1000;
    } else {
        st.flFatRej = flRapCal(tc, st.flTemEva, st.flCompr);
        q = st.flCapFri * 1000 * st.flFatRej;
    }
    // The duty of this run, whatever the catalogue scan finds.
    st.flCapRic = q;

    const double fDt = flFatDt(tc, ta, st.szFreDes);
    const double fAlt = flFatAlt(st.flAltitud);
    const double fAir = flFatTAria(ta);
    st.flCapReqV = vb::finite(vb::div(q * fDt, fAlt * st.flCorFreV * fAir));
    const double fLin = flFatDtLin(tc, ta, stFre.iCalT);
    st.flCapReqN = vb::finite(vb::div(q, fLin * st.flCorFreN * fAlt * fAir));
}

ConFactors conFactors(const ST_SEL_CON &st, double fSh)
{
    ConFactors f;
    f.flCorFreV = st.flCorFreV;
    f.flCorFreN = st.flCorFreN;
    const double fDt = flFatDt(st.flTemCon, st.flTemAri, st.szFreDes);
    f.flK = vb::finite(vb::div(flFatAlt(st.flAltitud) * flFatTAria(st.flTemAri) * fSh * st.flCoScam, fDt));
    return f;
}

DesurrCheck chkDesurr(double flDesurr, double flTemCon, double flMSu)
{
    DesurrCheck r;
    double d = flDesurr;
    if (d > flMSu)
        d = flMSu;
    const double l = 100 - flTemCon;
    if (l < 25) {
        d = l;
        r.bForced = true;
        r.flMin = 10;
        r.flMax = l;
    } else {
        // As typed in the units shown: a bound typed is taken as that bound.
        r.bFailed = !bRangeTakes(d, 25, true, l, true, UM_TEMP_DIFF);
        r.flMin = 25;
        r.flMax = l;
    }
    if (!r.bFailed && d < 10)
        r.bFailed = true;
    r.flDesurr = d;
    return r;
}

int16_t iUnitCount(double flResa, double flLmtSup, double flQ, int16_t iMinUnit)
{
    // The largest model with half the upper tolerance: the fewest units up
    // to 23 that cover the duty, then at least the minimum. Written so that
    // a capacity that is not a number covers nothing.
    int16_t n = 0;
    for (int16_t i = 1; i <= kMaxUnitCon; ++i) {
        if (i * flResa * (1 + flLmtSup / 2) > flQ) {
            n = i;
            break;
        }
    }
    if (n == 0)
        return 0;
    if (n < iMinUnit)
        n = iMinUnit;
    return n <= kMaxUnitCon ? n : 0;
}

} // namespace condenser
