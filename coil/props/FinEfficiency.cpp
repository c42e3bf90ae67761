// Fin-efficiency functions of clAletta: modified Bessel functions I0, I1, K0,
// K1 by piecewise polynomial fits (each interval open below, closed above),
// the fin-pitch factors of the air-side correlation and calc_cpaavalut.
#include "OndrixCoil.h"
#include "coil/base/Num.h"

#include <cmath>

namespace OndrixCoil {

using namespace num;

namespace {

double p4(double x, double c4, double c3, double c2, double c1, double c0)
{
    return (((c4 * x + c3) * x + c2) * x + c1) * x + c0;
}

double p6(double x, double c6, double c5, double c4, double c3, double c2, double c1, double c0)
{
    return (((((c6 * x + c5) * x + c4) * x + c3) * x + c2) * x + c1) * x + c0;
}

constexpr float kBreak027 = 0.27f;

} // namespace

float clAletta::bi0(float X) const
{
    const double x = X;
    double r = 0;
    if (X > 0 && X <= 1)
        r = p4(x, 0.0174817, -0.00223947, 0.250964, -0.000151708, 1.00001);
    else if (X > 1 && X <= 2)
        r = p4(x, 0.0331725, -0.0714457, 0.369789, -0.0933524, 1.02792);
    else if (X > 2 && X <= 4)
        r = p4(x, 0.129871, -0.997795, 3.74686, -5.61921, 4.43765);
    else if (X > 4 && X <= 10)
        r = p6(x, 0.394788, -15.1682, 243.632, -2076.1, 9859.89, -24673.5, 25373);
    else if (X > 10) {
        // Above the fits: the asymptotic polynomial of Abramowitz and Stegun 9.8.2.
        const double t = 3.75 / x;
        const double s =
            0.39894228 +
            t * (0.01328592 +
                 t * (0.00225319 +
                      t * (-0.00157565 +
                           t * (0.00916281 +
                                t * (-0.02057706 +
                                     t * (0.02635537 + t * (-0.01647633 + t * 0.00392377)))))));
        r = exp(x) / std::sqrt(x) * s;
    }
    return sng(r);
}

float clAletta::bi1(float X) const
{
    const double x = X;
    double r = 0;
    if (X > 0 && X <= 1)
        r = p4(x, 0.00689103, 0.0561549, 0.00245424, 0.499636, 1.32051e-5);
    else if (X > 1 && X <= 2)
        r = p4(x, 0.0268948, -0.0283857, 0.142855, 0.392151, 0.0316639);
    else if (X > 2 && X <= 4)
        r = p4(x, 0.120528, -0.922203, 3.39215, -4.91295, 3.29964);
    else if (X > 4 && X <= 10)
        r = p6(x, 0.381327, -14.6573, 235.485, -2007.06, 9533.31, -23859.0f, 24537.1);
    else if (X > 10) {
        const double ax = std::fabs(x);
        const double t = 3.75 / ax;
        const double s =
            0.3989423f +
            t * (-0.03988024 +
                 t * (-0.00362018 +
                      t * (0.00163801f +
                           t * (-0.01031555 +
                                t * (0.02282967f +
                                     t * (-0.02895312 + t * (0.01787654f + t * -0.00420059)))))));
        r = exp(ax) / std::sqrt(ax) * s;
    }
    return sng(r);
}

float clAletta::bk0(float X) const
{
    const double x = X;
    double r = 0;
    if (X > 0 && X <= kBreak027)
        r = p6(x, 207234, -197987, 75430.6, -14688, 1574.39, -99.2303, 5.53923);
    else if (X > kBreak027 && X <= 1)
        r = p4(x, 2.2506, -7.49693, 10.1195, -7.28079, 2.83041);
    else if (X > 1 && X <= 2)
        r = ((-0.119996 * x + 0.752525) * x - 1.72449) * x + 1.51201;
    else if (X > 2 && X <= 4)
        r = p4(x, 0.00384359, -0.0574641, 0.333538, -0.904688, 0.987168);
    else if (X > 4 && X <= 8)
        r = p6(x, 4.3254e-6, -0.000177844, 0.00307399, -0.0286999, 0.15341, -0.447979, 0.562763);
    else if (X > 8 && X <= 10)
        r = p4(x, 1.78207e-6, -7.45422e-5, 0.001176, -0.00830445, 0.0221839);
    else if (X > 10) {
        // Above the fits: the asymptotic polynomial of Abramowitz and Stegun 9.8.6.
        const double t = 2.0 / x;
        const double s =
            1.25331414 +
            t * (-0.07832358 +
                 t * (0.02189568 +
                      t * (-0.01062446 + t * (0.00587872 + t * (-0.00251540 + t * 0.00053208)))));
        r = std::exp(-x) / std::sqrt(x) * s;
    }
    return sng(r);
}

float clAletta::bk1(float X) const
{
    const double x = X;
    double r = 0;
    if (X > 0 && X <= kBreak027)
        r = 0.92117 * pow(x, -1.02369);
    else if (X > kBreak027 && X <= 1)
        r = p6(x, 50.3805, -221.036, 404.514, -399.581, 229.862, -77.0267, 13.4906);
    else if (X > 1 && X <= 2)
        r = p4(x, 0.169931, -1.2762, 3.77996, -5.41664, 3.34437);
    else if (X > 2 && X <= 4)
        r = p4(x, 0.00592575, -0.0868972, 0.492118, -1.29412, 1.35969);
    else if (X > 4 && X <= 8)
        r = p6(x, 5.48183e-6, -0.000224224, 0.00385177, -0.0356974, 0.189144, -0.546592,
               0.678283);
    else if (X > 8 && X <= 10)
        r = p4(x, 1.92647e-6, -8.0523e-5, 0.00126928, -0.0089545, 0.0238938);
    else if (X > 10) {
        const double t = 2.0 / x;
        const double s =
            1.2533141f +
            t * (0.23498619f +
                 t * (-0.0365562 +
                      t * (0.01504268f + t * (-0.00780353 + t * (0.00325614f + t * -0.00068245)))));
        r = std::exp(-x) / std::sqrt(x) * s;
    }
    return sng(r);
}

float clAletta::calc_cpa_fpaal(float PassoAlette, const std::string &TipoAl)
{
    if (PassoAlette == 0)
        return 1;
    float p = sng(1000.0 * PassoAlette);
    double r = 1;
    if (TipoAl == "0722cold") {
        if (p < 1.8f)
            p = 1.8f;
        if (p > 6)
            p = 6;
        r = div(0.360384218518395, exp(0.866053066266035 * p) - 2.48548218827605 * sqrt(p)) + 0.21;
        const float A = sng(-0.002 - div(0.0585687961676586, pow(p, 4)) -
                            div(0.0852871869031837, exp(1.51037599419282 * p)));
        oCalcoli().Aletta()->setA(A);
    } else if (TipoAl == "0712p") {
        if (p > 2.5f)
            p = 2.5f;
        r = div(1.0, 0.001268 * pow(p, 8.63201) + 0.132372);
    } else if (TipoAl == "1022t") {
        r = div(1.0, exp(1.35534 - 6.99338 * pow(p, -3.59845)));
    } else if (TipoAl == "1332c" || TipoAl == "1332g" || TipoAl == "1327c") {
        r = div(1.0, exp(3.00107 - 4.6734 * pow(p, -0.10608)));
    } else if (TipoAl == "0712vw") {
        if (p > 2.5f)
            p = 2.5f;
        r = div(1.0, 0.0011083 * pow(p, 7.2786) + 0.46345);
    }
    return sng(r);
}

float clAletta::calc_npa_fpaal(float PassoAlette, const std::string &TipoAl) const
{
    if (PassoAlette == 0)
        return 1;
    float p = sng(1000.0 * PassoAlette);
    double r = 1;
    if (TipoAl == "0712p") {
        if (p > 2.5f)
            p = 2.5f;
        r = div(-1.0, 0.00534945 * pow(p, 5.98244) + 1.2983);
    } else if (TipoAl == "1022t") {
        r = div(-1.0, exp(1.00622 - 1.14352 * pow(p, -2.71621)));
    } else if (TipoAl == "0712vw") {
        if (p > 2.5f)
            p = 2.5f;
        r = div(-1.0, 0.00021652 * pow(p, 8.22351) + 1.58701);
    }
    return sng(r);
}

float clAletta::calc_cpaavalut(float &Config, float &d27) const
{
    const bool staggered = Config == 1;
    const bool inclined = Config == 0.75f || Config == 0.8f;
    if (staggered && d27 == 0)
        d27 = 60;
    if (inclined && d27 == 0)
        d27 = 45;
    const double d = d27;
    const auto second = [d] {
        return 4.5238e-12 * std::pow(d, 6) - 2.4429e-9 * std::pow(d, 5) +
               4.6828e-7 * std::pow(d, 4) - 3.6665e-5 * std::pow(d, 3) + 0.00076735 * d * d +
               0.028449 * d;
    };
    double f = 0;
    if (staggered)
        f = 9.0878e-9 * std::pow(d, 4) - 3.2716e-6 * std::pow(d, 3) + 0.0002446 * d * d +
            0.0089722 * d;
    else if (inclined)
        f = second();
    if (oCalcoli().Batt()->nr() == 1)
        f = second();
    return sng(vb::Int(vb::finite(f * 10000.0)) / 10000.0);
}

} // namespace OndrixCoil
