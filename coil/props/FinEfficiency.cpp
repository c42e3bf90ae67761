// Fin-efficiency functions of clAletta: the modified Bessel functions I0, I1,
// K0, K1 (to the last digits of double; 0 for an argument not above 0), the
// fin-pitch factors of the air-side correlation and calc_cpaavalut.
#include "OndrixCoil.h"
#include "coil/base/Bessel.h"
#include "coil/base/Num.h"

#include <cmath>

namespace OndrixCoil {

using namespace num;

float clAletta::bi0(float X) const
{
    return sng(besselI(0, X));
}

float clAletta::bi1(float X) const
{
    return sng(besselI(1, X));
}

float clAletta::bk0(float X) const
{
    return sng(besselK(0, X));
}

float clAletta::bk1(float X) const
{
    return sng(besselK(1, X));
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
