// Modified Bessel functions for the fin efficiency.
#include "coil/base/Bessel.h"

#include "coil/base/BesselTables.h"
#include "coil/base/Num.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace OndrixCoil::num {

namespace {

namespace tab = bessel_tables;

// Above this argument the unscaled functions leave the range of double.
constexpr double kUnscaledLimit = 500.0;

// A piece of a table and the polynomial's variable s on it.
struct At {
    int piece;
    double s;
};

template <size_t N>
At locate(double v, double scale)
{
    const double u = v * scale;
    const int k = std::min(static_cast<int>(u), static_cast<int>(N) - 1);
    return {k, 2.0 * (u - k) - 1.0};
}

template <size_t D, size_t... J>
double horner(const double (&c)[D], double s, std::index_sequence<J...>)
{
    double r = c[D - 1];
    ((r = r * s + c[D - 2 - J]), ...);
    return r;
}

template <size_t N, size_t D>
double poly(const double (&table)[N][D], At at)
{
    return horner(table[at.piece], at.s, std::make_index_sequence<D - 1>());
}

// Tables read at one argument share their pieces.
template <size_t N1, size_t D1, size_t N2, size_t D2>
constexpr bool samePieces(const double (&)[N1][D1], double scale1, const double (&)[N2][D2], double scale2)
{
    return N1 == N2 && scale1 == scale2;
}
static_assert(samePieces(tab::kI0Small, tab::kI0SmallScale, tab::kI1Small, tab::kI1SmallScale));
static_assert(samePieces(tab::kI0Large, tab::kI0LargeScale, tab::kI1Large, tab::kI1LargeScale));
static_assert(samePieces(tab::kA0, tab::kA0Scale, tab::kA1, tab::kA1Scale));
static_assert(samePieces(tab::kB0, tab::kB0Scale, tab::kA1, tab::kA1Scale));
static_assert(samePieces(tab::kB1, tab::kB1Scale, tab::kA1, tab::kA1Scale));
static_assert(samePieces(tab::kK0Large, tab::kK0LargeScale, tab::kK1Large, tab::kK1LargeScale));

struct Scaled {
    double order0, order1;
};

// e^-x I0(x) and e^-x I1(x), x > 0; order 0 only when asked.
template <bool kOrder0>
Scaled scaledI(double x)
{
    if (x < 8.0) {
        const At at = locate<std::size(tab::kI1Small)>(x, tab::kI1SmallScale);
        return {kOrder0 ? poly(tab::kI0Small, at) : 0.0, x * poly(tab::kI1Small, at)};
    }
    const double t = 8.0 / x;
    const double root = std::sqrt(x);
    const At at = locate<std::size(tab::kI1Large)>(t, tab::kI1LargeScale);
    return {kOrder0 ? poly(tab::kI0Large, at) / root : 0.0, poly(tab::kI1Large, at) / root};
}

// e^x K0(x) and e^x K1(x), x > 0: below 2 from the logarithmic form
// B0 - ln(x/2) A0 and B1 / x + ln(x/2) x A1; order 0 only when asked.
template <bool kOrder0>
Scaled scaledK(double x)
{
    if (x < 2.0) {
        const At at = locate<std::size(tab::kA1)>(x, tab::kA1Scale);
        const double lg = std::log(0.5 * x);
        return {kOrder0 ? poly(tab::kB0, at) - lg * poly(tab::kA0, at) : 0.0,
                poly(tab::kB1, at) / x + lg * x * poly(tab::kA1, at)};
    }
    const double t = 2.0 / x;
    const double root = std::sqrt(x);
    const At at = locate<std::size(tab::kK1Large)>(t, tab::kK1LargeScale);
    return {kOrder0 ? poly(tab::kK0Large, at) / root : 0.0, poly(tab::kK1Large, at) / root};
}

} // namespace

double besselIScaled(int order, double x)
{
    if (!(x > 0))
        return 0;
    const Scaled i = scaledI<true>(x);
    return order == 0 ? i.order0 : i.order1;
}

double besselKScaled(int order, double x)
{
    if (!(x > 0))
        return 0;
    const Scaled k = scaledK<true>(x);
    return order == 0 ? k.order0 : k.order1;
}

double besselI(int order, double x)
{
    if (!(x > 0))
        return 0;
    if (x > kUnscaledLimit)
        return HUGE_VAL; // beyond double; the callers' Single check reports it
    return besselIScaled(order, x) * std::exp(x);
}

double besselK(int order, double x)
{
    if (!(x > 0))
        return 0;
    if (x > kUnscaledLimit)
        return 0; // below the smallest double
    return besselKScaled(order, x) * std::exp(-x);
}

AnnularFin annularFin(double ub, double ue)
{
    if (!(ub > 0) || !(ue > 0))
        return {div(0.0, 0.0), div(0.0, 0.0)};
    const Scaled ib = scaledI<true>(ub), kb = scaledK<true>(ub);
    const Scaled ie = scaledI<false>(ue), ke = scaledK<false>(ue); // order 1 only
    // I(ub) K(ue) carries e^(ub - ue), K(ub) I(ue) carries e^(ue - ub):
    // both are divided by the larger of the two, g is the other over it.
    const double g = std::exp(-2.0 * std::fabs(ue - ub));
    const double a = ue >= ub ? g : 1.0; // weight of the I(ub) K(ue) terms
    const double b = ue >= ub ? 1.0 : g; // weight of the K(ub) I(ue) terms
    const double denominator = b * kb.order0 * ie.order1 + a * ib.order0 * ke.order1;
    return {div(a * ib.order1 * ke.order1 - b * kb.order1 * ie.order1, denominator),
            div(std::sqrt(g), ue * denominator)};
}

double annularFinRatio(double ub, double ue)
{
    return annularFin(ub, ue).ratio;
}

} // namespace OndrixCoil::num
