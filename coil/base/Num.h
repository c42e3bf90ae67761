#pragma once
// Number helpers of the engine's formulas: VB's checked maths (a division by
// zero, the logarithm of a value that is not positive, an overflow or any
// non-finite result raises a vb::RuntimeError instead of travelling on as
// NaN or infinity), the rounding to Single of stored working values, and the
// engine's constants. The same rules as platform/vb's checked maths, inline:
// the rating calls them millions of times.
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace OndrixCoil::num {

// Pi as the coil formulas take it.
inline constexpr double kPi = 3.142;

[[noreturn]] inline void overflow()
{
    vb::raise(vb::errOverflow);
}

// The value when finite; 6 (Overflow) for NaN or infinity.
inline double finite(double x)
{
    if (!std::isfinite(x)) [[unlikely]]
        overflow();
    return x;
}

// The value stored as Single (6 Overflow when it is not finite or too big).
inline float sng(double x)
{
    if (!(std::fabs(x) <= static_cast<double>(FLT_MAX))) [[unlikely]]
        overflow();
    return static_cast<float>(x);
}

// a / b: 11 for x / 0, 6 for 0 / 0 and for an overflowing result.
inline double div(double a, double b)
{
    if (b == 0.0) [[unlikely]] {
        if (a == 0.0 || std::isnan(a))
            overflow();
        vb::raise(vb::errDivisionByZero);
    }
    return finite(a / b);
}

// 5 for a negative argument.
inline double sqrt(double x)
{
    if (std::isnan(x) || x < 0.0) [[unlikely]]
        vb::raise(vb::errInvalidCall);
    return finite(std::sqrt(x));
}

// Natural logarithm; 5 for x <= 0.
inline double log(double x)
{
    if (std::isnan(x) || x <= 0.0) [[unlikely]]
        vb::raise(vb::errInvalidCall);
    return finite(std::log(x));
}

// 6 when the result overflows.
inline double exp(double x)
{
    if (std::isnan(x)) [[unlikely]]
        vb::raise(vb::errInvalidCall);
    return finite(std::exp(x));
}

// a ^ b: 5 for a negative base with a fractional exponent and for 0 to a
// negative power; 6 when the result overflows.
inline double pow(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) [[unlikely]]
        vb::raise(vb::errInvalidCall);
    if (a < 0.0 && b != std::trunc(b)) [[unlikely]]
        vb::raise(vb::errInvalidCall);
    if (a == 0.0 && b < 0.0) [[unlikely]]
        vb::raise(vb::errInvalidCall);
    return finite(std::pow(a, b));
}

inline double sq(double x)
{
    return x * x;
}

// A polynomial c[0] + c[1] x + ... + c[n-1] x^(n-1) of Single coefficients,
// by Horner's rule in double.
template <int N>
inline double polynomial(const float (&c)[N], double x)
{
    double s = c[N - 1];
    for (int i = N - 2; i >= 0; --i)
        s = s * x + c[i];
    return s;
}

// The halving search of the engine's inverse enthalpy routines: the
// temperature t (degC) between lo and hi at which enthalpyAt(t, node) meets
// target (kJ/kg), to 0.01 kJ/kg, at most 200 halvings; the last midpoint.
// node numbers the midpoints of the search tree (1 the first; 2k and 2k + 1
// the midpoints below and above k), for a caller that remembers them.
template <class Enthalpy>
float halvingSearch(float lo, float hi, float target, Enthalpy &&enthalpyAt)
{
    float t = 0;
    float e = 100;
    int n = 0;
    unsigned node = 1;
    while (e > 0.01f) {
        t = sng((static_cast<double>(lo) + hi) / 2.0);
        const float r = sng(static_cast<double>(target) - enthalpyAt(t, node));
        if (r > 0) {
            lo = t;
            node = 2 * node + 1;
        } else {
            hi = t;
            node = 2 * node;
        }
        e = std::fabs(r);
        if (++n == 200)
            e = 0.00001f;
    }
    return t;
}

// Raised when an iteration with no limit of its own reaches the engine's
// safety bound: the calculation ends with its run-time error result.
[[noreturn]] inline void iterationLimit(const char *routine)
{
    vb::raise(vb::errInvalidCall, std::string("Iteration limit reached in ") + routine);
}

} // namespace OndrixCoil::num
