// Moist-air properties of clCalcComuni: ASHRAE psychrometrics with the
// Hyland-Wexler saturation pressure over water and over ice, humidity ratio
// with 0.62198, enthalpy t + W (2501 + 1.805 t) in kJ/kg dry air, specific
// volume with R = 8314.41/28.9645 J/(kg K) and the factor 1.6078.
//
// Working values (absolute temperature, vapour pressure, humidity ratio,
// enthalpy, iterates, results) are stored as Single; constants marked F are
// the nearest Single of the decimal shown.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/Num.h"

#include <cmath>

namespace OndrixCoil {

using namespace num;

namespace {

// Hyland-Wexler coefficients (Single), over water and over ice.
constexpr float kW1 = -5800.2207f, kW2 = 1.3914993f, kW3 = -0.04864024f, kW4 = 4.1764768e-5f,
                kW5 = -1.4452093e-8f, kW6 = 0.0f, kW7 = 6.545967f;
constexpr float kI1 = -5674.536f, kI2 = 6.3925247f, kI3 = -0.009677893f, kI4 = 6.221157e-7f,
                kI5 = 2.0747826e-9f, kI6 = -9.484024e-13f, kI7 = 4.1635017f;

float absoluteT(float Temp)
{
    return sng(static_cast<double>(Temp) + 273.15);
}

// Pressure argument in kPa as Pa, stored as Single.
float pascal(float kPa)
{
    return sng(static_cast<double>(kPa) * 1000.0);
}

} // namespace

namespace {

float saturationPressure(float Temp)
{
    const double tk = absoluteT(Temp);
    const double lnT = log(tk);
    double e;
    if (Temp >= 0)
        e = kW1 / tk + kW2 + kW3 * tk + kW4 * tk * tk + kW5 * tk * tk * tk +
            kW6 * tk * tk * tk * tk + kW7 * lnT;
    else
        e = kI1 / tk + kI2 + kI3 * tk + kI4 * tk * tk + kI5 * tk * tk * tk +
            kI6 * tk * tk * tk * tk + kI7 * lnT;
    return sng(exp(e));
}

} // namespace

float clCalcComuni::pst(float Temp) const
{
    // Each temperature's value is worked out once per engine object.
    EngineState *state = currentEngineState();
    float p = 0;
    if (state != nullptr && state->saturation.find(Temp, p))
        return p;
    p = saturationPressure(Temp);
    if (state != nullptr)
        state->saturation.store(Temp, p);
    return p;
}

float clCalcComuni::dpst(float Temp) const
{
    const double tk = absoluteT(Temp);
    double slope;
    if (Temp >= 0)
        slope = div(5800.2207f, tk * tk) - 0.04864024f + 8.3529536e-5f * tk -
                4.335628e-8f * tk * tk + div(6.545967f, tk);
    else
        slope = div(5674.536f, tk * tk) - 0.009677893f + 1.2442314e-6f * tk +
                6.2243477e-9f * tk * tk - 3.7936095e-12f * tk * tk * tk + div(4.1635017f, tk);
    return sng(static_cast<double>(pst(Temp)) * slope);
}

float clCalcComuni::equ20(float pv, float ptot) const
{
    return sng(div(0.62198 * pv, static_cast<double>(ptot) - pv));
}

float clCalcComuni::equ23(float gs, float p, float ptot) const
{
    return sng(div(100.0 * gs, 1.0 - div(p, ptot) * (1.0 - gs)));
}

float clCalcComuni::equ26(float Temp, float X, float ptot) const
{
    const double tk = absoluteT(Temp);
    return sng(div((8314.41 / 28.9645) * tk * (1.0 + 1.6078 * X), ptot));
}

float clCalcComuni::equ30(float Temp, float X) const
{
    return sng(Temp + (1.805 * Temp + 2501.0) * X);
}

float clCalcComuni::calc_daentt(float entusc, float xusc) const
{
    return sng(div(entusc - 2501.0f * static_cast<double>(xusc), 1.0 + 1.805 * xusc));
}

float clCalcComuni::calc_viscdinaria(float Temp) const
{
    return sng(4.861422e-8 * Temp + 1.712952e-5);
}

float clCalcComuni::calc_condarial(float Temp) const
{
    return sng(7.744056e-5 * Temp + 0.02418005);
}

double clCalcComuni::altitude(float pressatm) const
{
    const double P = pressatm;
    return vb::Int(1.773e-5 * P * P * P * P - 0.0089438 * P * P * P + 1.9014 * P * P -
                   268.39 * P + 15109.0);
}

float clCalcComuni::calc_calcaaa1(float tariausc) const
{
    if (!oCalcoli().CalcComuni()->Air_superH())
        return sng(2501.0 + 1.805 * tariausc);
    return sng(h_sat_steam(tariausc));
}

float clCalcComuni::uspec(float Temp, float ur, float ptot) const
{
    const float P = pascal(ptot);
    const float pv = sng((ur / 100.0) * pst(Temp));
    return equ20(pv, P);
}

float clCalcComuni::calc_ent(float Temp, float ur, float Patm) const
{
    const float P = pascal(Patm);
    const float pv = sng(static_cast<double>(pst(Temp)) * ur / 100.0);
    const float W = equ20(pv, P);
    return equ30(Temp, W);
}

float clCalcComuni::denariaum(float Temp, float ur, float ptot) const
{
    const float normal = oCalcoli().Batt()->Normal();
    if (normal != 0)
        return normal;
    const float P = pascal(ptot);
    const float pv = sng((ur / 100.0) * pst(Temp));
    const float W = equ20(pv, P);
    return sng(div(1.0, equ26(Temp, W, P)));
}

float clCalcComuni::denariaumus(float Temp, float urus, float ptot) const
{
    const float normal = oCalcoli().Batt()->Normal();
    if (normal != 0)
        return normal;
    const float P = pascal(ptot);
    return sng(div(1.0, equ26(Temp, urus, P)));
}

float clCalcComuni::cparial(float urus) const
{
    if (oCalcoli().Batt()->Normal() == 0)
        return sng(1006.0f + 1845.0f * static_cast<double>(urus));
    return 1025.15f;
}

float clCalcComuni::urx(float Temp, float X, float ptot) const
{
    const float P = pascal(ptot);
    const float ps = pst(Temp);
    const float Ws = equ20(ps, P);
    float mu = sng(div(X, Ws));
    if (mu > 1 && oCalcoli().Batt()->TipoBatt() == "W")
        mu = 1;
    return equ23(mu, ps, P);
}

float clCalcComuni::calc_trug(float Temp, float ur, float ptot) const
{
    const float P = pascal(ptot);
    const float pv = sng(static_cast<double>(pst(Temp)) * ur / 100.0);
    const float W = equ20(pv, P);
    return rugi(Temp, W, P);
}

float clCalcComuni::Calc_tbu(float Temp, float ur, float ptot) const
{
    const float P = pascal(ptot);
    const float pv = sng(static_cast<double>(pst(Temp)) * ur / 100.0);
    const float W = equ20(pv, P);
    const float h = equ30(Temp, W);
    const float tr = rugi(Temp, W, P);
    return umido(Temp, tr, h, P);
}

// Dew point: Newton steps on the saturation pressure, at most 201.
float clCalcComuni::rugi(float Temp, float X, float ptot) const
{
    const float pv = sng(div(static_cast<double>(X) * ptot, X + 0.62198));
    float t = Temp;
    int16_t n = 0;
    float e = 100;
    while (e > 0.01f) {
        const float p = pst(t);
        const float d = dpst(t);
        const float r = sng(static_cast<double>(p) - pv);
        t = sng(t - div(r, d));
        e = std::fabs(r);
        ++n;
        if (n > 200)
            e = 0.001f;
    }
    return t;
}

// Saturated temperature at enthalpy h between tr and ts, by halving. When h
// lies outside the saturated enthalpies of the interval (saturated air,
// rounding) the interval closes on one end: the search stops once the
// midpoint no longer moves and returns it.
float clCalcComuni::umido(float ts, float tr, float h, float ptot) const
{
    float e = 100;
    float t = 0;
    for (int n = 0; e > 0.001f; ++n) {
        if (n >= 1000)
            iterationLimit("umido");
        const float tNew = sng((static_cast<double>(tr) + ts) / 2.0);
        const bool stuck = n > 0 && tNew == t;
        t = tNew;
        const float hs = equ30(t, equ20(pst(t), ptot));
        const float r = sng(static_cast<double>(h) - hs);
        if (r > 0) {
            tr = t;
            e = r;
        } else {
            ts = t;
            e = -r;
        }
        if (stuck)
            break;
    }
    return t;
}

// Saturated air of a given enthalpy, by halving -150 ... 150 degC, at most
// 200 steps. The enthalpies of the points tried are remembered per engine
// object (they depend on the point and the pressure only).
float clCalcComuni::entinv(float entmediasup, float Patm) const
{
    EngineState *state = currentEngineState();
    HalvingMemo *memo = state != nullptr ? &state->halving : nullptr;
    if (memo != nullptr)
        memo->usePressure(Patm);
    return halvingSearch(-150, 150, entmediasup, [&](float t, unsigned node) {
        float h = 0;
        if (memo == nullptr || !memo->find(node, h)) {
            h = calc_ent(t, 100, Patm);
            if (memo != nullptr)
                memo->store(node, h);
        }
        return h;
    });
}

} // namespace OndrixCoil
