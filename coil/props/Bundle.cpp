// Bare tube-bank correlations (clbundle): Euler numbers of the Zukauskas
// correlations for staggered and in-line banks, their correction factors,
// the pressure-drop factor of one row and the heat-transfer factor.
// A Reynolds band excludes both its limits; outside every band a curve is 0.
#include "OndrixCoil.h"
#include "coil/base/Num.h"

#include <cmath>

namespace OndrixCoil {

using namespace num;

namespace {

bool inBand(double re, double lo, double hi)
{
    return re > lo && re < hi;
}

// c0 + c1/Re + c2/Re^2 + c3/Re^3 + c4/Re^4
double inverse(double re, double c0, double c1, double c2, double c3, double c4 = 0)
{
    return c0 + c1 / re + c2 / (re * re) + c3 / std::pow(re, 3) + c4 / std::pow(re, 4);
}

} // namespace

float clbundle::legge1_1(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 3, 1000))
        return sng(inverse(re, 0.795, 247, 335, -1550, 2410));
    if (inBand(re, 1000, 2e6))
        return sng(inverse(re, 0.245, 3390, -9.84e6, 1.32e10, -5.99e12));
    return 0;
}

float clbundle::legge2_1(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 3, 1000))
        return sng(inverse(re, 0.683, 110, -97.3, 426, 574));
    if (inBand(re, 1000, 2e6))
        return sng(inverse(re, 0.203, 2480, -7.58e6, 1.04e10, -4.82e12));
    return 0;
}

float clbundle::legge3_1(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 7, 100))
        return sng(inverse(re, 0.713, 44.8, -126, -582));
    if (inBand(re, 100, 1e4))
        return sng(inverse(re, 0.343, 303, -71700, 8.8e6, -3.8e8));
    if (inBand(re, 1e4, 2e6))
        return sng(inverse(re, 0.162, 1810, 7.92e7, -1.65e12, 8.72e15));
    return 0;
}

float clbundle::legge4_1(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 100, 5000))
        return sng(inverse(re, 0.33, 98.9, -14800, 1.92e6, -8.62e7));
    if (inBand(re, 5000, 2e6))
        return sng(inverse(re, 0.119, 4980, -5.07e7, 2.51e11, -4.63e14));
    return 0;
}

float clbundle::legge1_075(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 3, 2000))
        return sng(inverse(re, 0.272, 207, 102, -286));
    if (inBand(re, 2000, 2e6))
        return sng(inverse(re, 0.267, 2490, -9.27e6, 1e10));
    return 0;
}

float clbundle::legge2_075(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 3, 2000))
        return sng(inverse(re, 0.263, 86.7, -2.02, 0));
    if (inBand(re, 2000, 2e6))
        return sng(inverse(re, 0.235, 1970, -1.24e7, 3.12e10, -2.74e13));
    return 0;
}

float clbundle::legge3_075(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 7, 800))
        return sng(inverse(re, 0.188, 56.6, -646, 6010, -18300));
    if (inBand(re, 800, 2e6))
        return sng(0.247 - 0.595 * re / 1e6 + 0.15 * re * re / 1e11 -
                   0.137 * std::pow(re, 3) / 1e17 + 0.396 * std::pow(re, 4) / 1e24);
    return 0;
}

float clbundle::legge4_075(float rearia) const
{
    const double re = rearia;
    if (inBand(re, 600, 2e5))
        return sng(0.177 - 0.311 * re / 1e6 + 1.17e-12 * re * re);
    return 0;
}

float clbundle::legge1k1(float rappbdl, float rearia) const
{
    if (rearia < 1e4)
        return sng(1.009 * pow(rappbdl, -0.744));
    return 0;
}

float clbundle::legge2k1(float rappbdl, float rearia) const
{
    const double r = rappbdl;
    if (rearia < 1e5)
        return sng(1.28 - div(0.708, r) + div(0.55, r * r) - div(0.113, r * r * r));
    if (rearia < 1e6)
        return sng(2.016 - 1.675 * r + 0.948 * r * r - 0.234 * r * r * r + 0.021 * std::pow(r, 4));
    return 0;
}

float clbundle::legge3k1(float rappbdl, float rearia) const
{
    const double r = rappbdl;
    if (rearia < 1e7)
        return sng(2.016 - 1.675 * r + 0.948 * r * r - 0.234 * r * r * r + 0.021 * std::pow(r, 4));
    return 0;
}

float clbundle::legge4k1(float rappbdl, float rearia) const
{
    if (rearia < 1000)
        return sng(0.93 * pow(rappbdl, 0.48));
    if (rearia < 1e4)
        return sng(0.951 * pow(rappbdl, 0.284));
    return 0;
}

float clbundle::k1_1(float rearia, float rappbdl) const
{
    const float r = rappbdl;
    const double re = rearia;
    if (r > 1.154f && r < 1.156f)
        return 1;
    float v = 0;
    if (r > 0.5 && re < 1e4)
        v = legge1k1(r, rearia);
    if (r > 0.45 && r < 3.5 && inBand(re, 1000, 1e6))
        v = legge2k1(r, rearia);
    if (r > 0.45 && r < 1.6 && inBand(re, 1e5, 1e7))
        v = legge3k1(r, rearia);
    if (r > 1.25 && r < 3.5 && inBand(re, 10, 1e4))
        v = legge4k1(r, rearia);
    return v;
}

float clbundle::k1_075(float abdl, float bbdl, float rearia, float rappbdl) const
{
    if (abdl == bbdl)
        return 1;
    const double r = rappbdl;
    double v = rearia < 1e7 ? 1.218 - 0.297 * r + 0.0265 * r * r : 1.0;
    if (rearia < 1e6)
        v = 1.004 * pow(r, -0.539);
    if (rearia < 1e5)
        v = 1.007 * pow(r, -0.655);
    if (rearia < 1e4)
        v = 1.009 * pow(r, -0.744);
    return sng(v);
}

float clbundle::calc_dpbdl(float rearia, float Dit, float Palt, float Sptub, int32_t /*nranghi*/,
                           uint8_t Config) const
{
    const float Do = sng(Dit + 2.0 * Sptub);
    const float a = sng(div(Palt, Do));
    const float b = sng(div(oCalcoli().Aletta()->Ptr(), Do));

    // d = E2 - (E2 - E1)(x2 - p)/(x2 - x1) between the curves at x1 and x2.
    const auto segment = [](double p, double x1, double e1, double x2, double e2) {
        return e2 - (e2 - e1) * (x2 - p) / (x2 - x1);
    };

    double d = 0;
    float k = 0;
    if (Config == 1) {
        if (a == 1.25f)
            d = legge1_1(rearia);
        else if (a == 1.5f)
            d = legge2_1(rearia);
        else if (a == 2.0f)
            d = legge3_1(rearia);
        else if (a == 2.5f)
            d = legge4_1(rearia);
        else if (a > 0 && a < 1.5f)
            d = segment(a, 1.25, legge1_1(rearia), 1.5, legge2_1(rearia));
        else if (a > 1.5f && a < 2.0f)
            d = segment(a, 1.5, legge2_1(rearia), 2.0, legge3_1(rearia));
        else if (a > 2.0f && a < 10.0f && a != 3.0f)
            d = segment(a, 2.0, legge3_1(rearia), 2.5, legge4_1(rearia));
        k = k1_1(rearia, sng(div(a, b)));
    } else {
        if (b == 1.25f)
            d = legge1_075(rearia);
        else if (b == 1.5f)
            d = legge2_075(rearia);
        else if (b == 2.0f)
            d = legge3_075(rearia);
        else if (b == 2.5f)
            d = legge4_075(rearia);
        else if (b > 1.25f && b < 1.5f)
            d = segment(b, 1.25, legge1_075(rearia), 1.5, legge2_075(rearia));
        else if (b > 1.5f && b < 2.0f)
            d = segment(b, 1.5, legge2_075(rearia), 2.0, legge3_075(rearia));
        else if (b > 2.0f && b < 3.0f)
            d = segment(b, 2.0, legge3_075(rearia), 2.5, legge4_075(rearia));
        k = k1_075(a, b, rearia, sng(div(a - 1.0, b - 1.0)));
    }
    if (d == 0)
        oCalcoli().messages().MsgBox("da definire", vbOKOnly, "OndrixCoil");
    return sng(k * d);
}

float clbundle::jbundle(float rearia, float Dit, float Palt, float pranghi, float /*Sptub*/,
                        int32_t nranghi, float Config) const
{
    struct Band {
        float d, a;
    };
    struct Set {
        Band band[5];
        float B, C;
    };
    static const Set k30{{{1.4f, -0.667f},
                          {1.36f, -0.657f},
                          {0.593f, -0.477f},
                          {0.321f, -0.388f},
                          {0.321f, -0.388f}},
                         1.45f,
                         0.519f};
    // The 45 degree set's d for 10 <= Re < 100 is the stored 0.498.
    static const Set k45{{{1.55f, -0.667f},
                          {0.498f, -0.656f},
                          {0.73f, -0.5f},
                          {0.37f, -0.396f},
                          {0.37f, -0.396f}},
                         1.93f,
                         0.5f};
    static const Set kInLine{{{0.97f, -0.667f},
                              {0.9f, -0.631f},
                              {0.408f, -0.46f},
                              {0.107f, -0.266f},
                              {0.37f, -0.395f}},
                             1.187f,
                             0.37f};
    static const Set kZero{};

    const Set *set = &kInLine;
    if (Config == 1) {
        const double theta = std::atan(div(Palt * 0.5, pranghi)) * 180.0 / kPi;
        const double deg = vb::Round(theta);
        set = deg == 30 ? &k30 : deg == 45 ? &k45 : &kZero;
    }
    const double re = rearia;
    int i;
    if (re < 10)
        i = 0;
    else if (re < 100)
        i = 1;
    else if (re < 1000)
        i = 2;
    else if (re < 1e4)
        i = 3;
    else if (re < 1e5)
        i = 4;
    else
        return 0;
    const Band band = set->band[i];
    if (band.d == 0)
        return 0;
    const double P = Config == 1 ? sqrt(sq(Palt / 2.0) + sq(pranghi)) : static_cast<double>(Palt);
    const float e = sng(div(set->B, 1.0 + 0.14 * pow(re, set->C)));
    return sng(band.d * pow(div(1.33 * Dit, P), e) * pow(re, band.a) * pow(nranghi, 0.19) *
               pow(re, -0.01982));
}

} // namespace OndrixCoil
