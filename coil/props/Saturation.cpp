// Saturation and two-phase routines of clCalcComuni: the saturation
// temperature of the working fluid at a pressure, the dew-point temperature
// of a glide with a given mean, and the refrigerant charge of a condenser
// and of an evaporator (g, with the internal volume in l and densities in
// kg/m3).
#include "OndrixCoil.h"
#include "coil/base/Num.h"

namespace OndrixCoil {

using namespace num;

namespace {

// Two-phase term: den b ln((b + xu)/(b + xi)), b = a/(1 - a), a = dev/den,
// computed as the homogeneous-flow integral over the vapour quality.
double twoPhase(float xi, float xu, float dev, float den)
{
    const float a = sng(div(dev, den));
    const float b = sng(div(a, 1.0 - a));
    const float P = sng((static_cast<double>(b) + xu) - b * log(static_cast<double>(b) + xu));
    const float Q = sng((static_cast<double>(b) + xi) - b * log(static_cast<double>(b) + xi));
    return div(static_cast<double>(dev) - den, 1.0 - a) * (static_cast<double>(P) - Q) +
           (static_cast<double>(xu) - xi) * den;
}

} // namespace

// Bisection over tempmin ... tempmax of the engine's fluid on psat / 100;
// -500 when 101 steps do not bring pres within 0.001.
float clCalcComuni::invtp(const std::string &Posrefr, float pres) const
{
    Calcoli &c = oCalcoli();
    auto refrig = c.Refrig();
    refrig->Refral(0, Posrefr);
    float low = refrig->tempmin(), high = refrig->tempmax();
    float err = 100, t = 0;
    int16_t n = 0;
    while (err > 0.001f) {
        t = sng((static_cast<double>(low) + high) / 2.0);
        refrig->Refral(t, Posrefr);
        const float e = sng(static_cast<double>(pres) - c.psat() / 100.0);
        if (e > 0) {
            low = t;
            err = e;
        } else {
            high = t;
            err = -e;
        }
        ++n;
        if (n > 100)
            return -500;
    }
    return t;
}

// Dew-point temperature t with t - dt(t)/2 = tgas, by bisection; tgas when
// 101 steps do not bring the difference within 0.01.
float clCalcComuni::calc_tgasdatmedioglide(const std::string &Posrefr, float tgas) const
{
    Calcoli &c = oCalcoli();
    auto refrig = c.Refrig();
    refrig->Refral(0, Posrefr);
    float low = refrig->tempmin(), high = refrig->tempmax();
    float err = 100, t = 0;
    int16_t n = 0;
    while (err > 0.01f) {
        t = sng((static_cast<double>(low) + high) / 2.0);
        refrig->Refral(t, Posrefr);
        const float d = sng((static_cast<double>(t) - c.dt() / 2.0) - tgas);
        if (d > 0) {
            high = t;
            err = d;
        } else {
            low = t;
            err = -d;
        }
        ++n;
        if (n > 100) {
            t = tgas;
            err = 0.000001f;
        }
    }
    return t;
}

float clCalcComuni::CaricaCondFunc(float xi, float xu, float dev, float den, float Volint, float nr,
                                   float rrcond, float rrsott) const
{
    const double T = twoPhase(xi, xu, dev, den);
    const double V = Volint;
    return sng((div(T * V * 0.8 * rrcond, nr) / 1000.0 + div(rrsott, nr) * V / 1000.0 * den +
                div(V * 0.2 * rrcond, nr) / 1000.0 * dev) *
               1000.0);
}

float clCalcComuni::CaricaEVAFunc(float xi, float xu, float dev, float den, float Volint, float nr,
                                  float nreva, float nrsurr) const
{
    const double T = twoPhase(xi, xu, dev, den);
    const double V = Volint;
    return sng((div(T * V / 1000.0 * nreva, nr) + div(dev * V / 1000.0 * nrsurr, nr)) * 1000.0);
}

} // namespace OndrixCoil
