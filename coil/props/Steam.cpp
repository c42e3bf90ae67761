// Moist air from steam-table correlations (clCalcComuni): IAPWS-IF97
// region-4 saturation pressure, a saturation temperature from pressure, the
// enthalpy of saturated vapour referred to the critical point, a
// temperature-dependent specific heat of dry air, and on them the enthalpy of
// moist air, its inversions, a boiling test and the relative humidity from a
// psychrometer reading.
#include "OndrixCoil.h"
#include "coil/base/Num.h"

#include <cmath>

namespace OndrixCoil {

using namespace num;

namespace {

// Saturation humidity ratio at t (degC) and p (kPa).
float satRatio(const clCalcComuni &cc, float t, float p)
{
    const float ps = cc.psat_steam(t);
    return sng(div(0.622 * ps, static_cast<double>(p) - ps));
}

} // namespace

float clCalcComuni::psat_steam(float Temp) const
{
    const float T = sng(static_cast<double>(Temp) + 273.15);
    const float theta = sng(T - div(0.23855557567849, T - 650.17534844798));
    const double th = theta;
    const float A = sng(th * th + 1167.0521452767 * th - 724213.16703206);
    const float B = sng(-17.073846940092 * th * th + 12020.824702470001 * th - 3232555.0322333);
    const float C = sng(14.915108613529998 * th * th - 4823.2657361591 * th + 405113.40542057);
    const double disc = static_cast<double>(B) * B - 4.0 * static_cast<double>(A) * C;
    const double root = div(-static_cast<double>(B) - sqrt(disc), 2.0 * A);
    return sng(1000.0 * pow(root, 4));
}

float clCalcComuni::t_sat_steam(float psat1) const
{
    return sng(div(-3892.7f, log(psat1) - 9.48654f) + 42.6776f - 273.15);
}

float clCalcComuni::cparia_secca(double Temp) const
{
    const double tk = sng(273.15 + Temp);
    double cp = 1057.5f;
    cp += -0.4489f * tk;
    cp += 0.0011407f * tk * tk;
    cp += -7.9999e-7f * tk * tk * tk;
    cp += 1.9327e-10f * tk * tk * tk * tk;
    return sng(cp / 1000.0);
}

double clCalcComuni::h_sat_steam(float Temp) const
{
    const double tau = sng((647.3 - (static_cast<double>(Temp) + 273.15)) / 647.3);
    double s = -4.813519f * tau;
    s += 2.694118f * tau * tau;
    s += -7.3906454f * pow(tau, 3);
    s += 10.496169f * pow(tau, 4);
    s += -5.4684004f * pow(tau, 5);
    s += 0.45787433f * pow(tau, 1.0 / 3.0);
    s += 5.084413f * pow(tau, 5.0 / 6.0);
    s += -1.4851324f * pow(tau, 7.0 / 8.0);
    return vb::finite(2099.3f * (1.0 + s));
}

float clCalcComuni::calc_ent2(float Temp, float x_air) const
{
    const float hv = sng(h_sat_steam(Temp));
    return sng(static_cast<double>(cparia_secca(Temp)) * Temp + static_cast<double>(hv) * x_air);
}

// Saturated air of a given enthalpy, by halving 0 ... saturation temperature
// at Patm (kPa), at most 200 steps.
float clCalcComuni::entinv_2(float entmediasup, float Patm) const
{
    const float hi = t_sat_steam(sng(Patm * 0.001));
    return halvingSearch(0, hi, entmediasup, [&](float t, unsigned) {
        return calc_ent2(t, satRatio(*this, t, Patm));
    });
}

// Air temperature from enthalpy and humidity ratio at the coil's pressure,
// by halving -150 ... saturation temperature, at most 200 steps.
float clCalcComuni::calc_daentt2(float entusc, float xusc) const
{
    const float hi = t_sat_steam(sng(oCalcoli().Batt()->Patm() * 0.001));
    return halvingSearch(-150, hi, entusc, [&](float t, unsigned) { return calc_ent2(t, xusc); });
}

bool clCalcComuni::check_sat(float Temp, float Patm) const
{
    return psat_steam(Temp) <= Patm;
}

int16_t clCalcComuni::Det_UR(float DryB, float WetB, float Patm) const
{
    const double wsWet = satRatio(*this, WetB, Patm);
    const float W = sng(div((2501.0 - 2.326 * WetB) * wsWet - 1.006 * (DryB - WetB),
                            2501.0 + 1.86 * DryB - 4.186 * WetB));
    if (W < 0)
        return -100;
    const float mu = sng(div(W, satRatio(*this, DryB, Patm)));
    if (mu > 1)
        return 110;
    const float ps = sng(pst(DryB) / 1000.0);
    return vb::CInt(equ23(mu, ps, Patm));
}

} // namespace OndrixCoil
