// Modified Bessel functions for the fin efficiency.
#include "coil/base/Bessel.h"

#include "coil/base/Num.h"

#include <cmath>

namespace OndrixCoil::num {

namespace {

// Above this argument the unscaled functions leave the range of double:
// the scaled forms come from the asymptotic series (relative error below
// 1e-12 at this size).
constexpr double kAsymptotic = 500.0;

// Sum of the large-argument series of e^-x I(x) sqrt(2 pi x) (sign -1) or
// of e^x K(x) sqrt(2 x / pi) (sign +1), order n.
double asymptoticSeries(int n, double x, double sign)
{
    const double mu = 4.0 * n * n;
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k <= 6; ++k) {
        const double odd = 2.0 * k - 1.0;
        term *= sign * (mu - odd * odd) / (k * 8.0 * x);
        sum += term;
    }
    return sum;
}

} // namespace

double besselI(int order, double x)
{
    if (!(x > 0))
        return 0;
    if (x > kAsymptotic)
        return HUGE_VAL; // beyond double; the callers' Single check reports it
    return std::cyl_bessel_i(static_cast<double>(order), x);
}

double besselK(int order, double x)
{
    if (!(x > 0))
        return 0;
    if (x > kAsymptotic)
        return 0; // below the smallest double
    return std::cyl_bessel_k(static_cast<double>(order), x);
}

double besselIScaled(int order, double x)
{
    if (x > kAsymptotic)
        return asymptoticSeries(order, x, -1.0) / std::sqrt(2.0 * M_PI * x);
    return std::cyl_bessel_i(static_cast<double>(order), x) * std::exp(-x);
}

double besselKScaled(int order, double x)
{
    if (x > kAsymptotic)
        return asymptoticSeries(order, x, 1.0) * std::sqrt(M_PI / (2.0 * x));
    return std::cyl_bessel_k(static_cast<double>(order), x) * std::exp(x);
}

double annularFinRatio(double ub, double ue)
{
    if (!(ub > 0) || !(ue > 0))
        return div(0.0, 0.0);
    const double i0b = besselIScaled(0, ub), i1b = besselIScaled(1, ub);
    const double k0b = besselKScaled(0, ub), k1b = besselKScaled(1, ub);
    const double i1e = besselIScaled(1, ue), k1e = besselKScaled(1, ue);
    // I(ub) K(ue) carries e^(ub - ue), K(ub) I(ue) carries e^(ue - ub):
    // both are divided by the larger of the two, g is the other over it.
    const double g = std::exp(-2.0 * std::fabs(ue - ub));
    const double a = ue >= ub ? g : 1.0; // weight of the I(ub) K(ue) terms
    const double b = ue >= ub ? 1.0 : g; // weight of the K(ub) I(ue) terms
    return div(a * i1b * k1e - b * k1b * i1e, b * k0b * i1e + a * i0b * k1e);
}

} // namespace OndrixCoil::num
