#!/usr/bin/env python3
"""Piecewise polynomials of the modified Bessel functions I0, I1, K0, K1
(exponentially scaled) for the annular-fin efficiency: writes
BesselTables.h beside this script.

The reference values are worked out to 80 digits with Python's decimal
numbers: the power series of I0, I1, K0 and K1 below x = 40 (Abramowitz and
Stegun 9.6.10, 9.6.13, 9.6.11), their asymptotic series from there on (9.7.1,
9.7.2; at x = 40 the two agree to 1e-25). Euler's constant comes
from the Euler-Maclaurin sum of the harmonic numbers.

Each function is split into equal pieces of its variable v; on a piece the
polynomial in s, s in [-1, 1] across the piece, interpolates the function
at the Chebyshev points. FAMILIES gives each table's degree and number of
pieces: the lowest degree (the cost of an evaluation) at which the largest
relative error over 400 points of every piece, with the coefficients
rounded to double and the polynomial evaluated in double by Horner's rule as
the C++ code does, stays within TARGET (for the parts A and B below x = 2,
the error they bring into e^x K(x)). The tables, with t = 8 / x for I and
t = 2 / x for K:

  e^-x I0(x), e^-x I1(x) / x                    v = x below 8
  sqrt(x) e^-x I0(x), sqrt(x) e^-x I1(x)         v = t from x = 8 (t in (0, 1])
  A0 = e^x I0(x), B0 = e^x (K0(x) + ln(x/2) I0(x)),
  A1 = e^x I1(x) / x, B1 = e^x x (K1(x) - ln(x/2) I1(x))
                                                 v = x below 2
  sqrt(x) e^x K0(x), sqrt(x) e^x K1(x)           v = t from x = 2 (t in (0, 1])

so that  e^x K0(x) = B0(x) - ln(x/2) A0(x)  and
e^x K1(x) = B1(x) / x + ln(x/2) x A1(x)  below x = 2. The large-argument
tables reach x = infinity (t = 0), where the functions take their
asymptotic limits.

Plain Python 3, no packages needed:  python3 fit_bessel.py
"""
import decimal
import math
import os
from decimal import Decimal as D
from fractions import Fraction

decimal.getcontext().prec = 80
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "BesselTables.h")
TARGET = 2e-15
CHECKS = 400


# ---- reference values ------------------------------------------------------

def bernoulli(n):
    """B_0 .. B_n (B_1 = -1/2)."""
    b = [Fraction(0)] * (n + 1)
    for m in range(n + 1):
        a = [Fraction(0)] * (m + 1)
        for j in range(m + 1):
            a[j] = Fraction(1, j + 1)
            for i in range(j, 0, -1):
                a[i - 1] = i * (a[i - 1] - a[i])
        b[m] = a[0]
    b[1] = -b[1]
    return b


def euler_gamma():
    """H_n - ln n - 1/(2n) + sum B_2k / (2k n^2k), n = 100, 20 terms."""
    n = 100
    h = sum(D(1) / D(k) for k in range(1, n + 1))
    g = h - D(n).ln() - D(1) / D(2 * n)
    b = bernoulli(40)
    for k in range(1, 21):
        term = D(b[2 * k].numerator) / D(b[2 * k].denominator) / D(2 * k) / D(n) ** (2 * k)
        g += term
    return g


GAMMA = euler_gamma()
ASYMPTOTIC = D(40)


def series_i(n, x):
    """I_n(x) by its power series."""
    if x == 0:
        return D(1) if n == 0 else D(0)
    q = x * x / 4
    term = (x / 2) ** n
    for k in range(1, n + 1):
        term /= k
    total = term
    k = 0
    while True:
        k += 1
        term = term * q / (k * (k + n))
        total += term
        if term < total * D("1e-82"):
            return total


def series_k(n, x):
    """K_0(x) or K_1(x) by their power series (for x below 40)."""
    q = x * x / 4
    half = (x / 2).ln()
    if n == 0:
        total = -(half + GAMMA) * series_i(0, x)
        term, h, k = D(1), D(0), 0
        while True:
            k += 1
            term = term * q / (k * k)
            h += D(1) / k
            total += term * h
            if k > 10 and term * h < abs(total) * D("1e-82"):
                return total
    # K1: 1/x + ln(x/2) I1(x) - x/4 sum (psi(k+1) + psi(k+2)) q^k / (k! (k+1)!)
    psi1, psi2 = -GAMMA, -GAMMA + 1  # psi(1), psi(2)
    term = D(1)
    s = psi1 + psi2
    k = 0
    while True:
        k += 1
        term = term * q / (k * (k + 1))
        psi1 += D(1) / k
        psi2 += D(1) / (k + 1)
        s += term * (psi1 + psi2)
        if k > 10 and term * (psi1 + psi2) < abs(s) * D("1e-82"):
            break
    return D(1) / x + half * series_i(1, x) - x / 4 * s


def asymptotic(n, x, sign):
    """sum a_k(n) (sign / x)^k of 9.7.1 (sign -1) and 9.7.2 (sign +1)."""
    mu = 4 * n * n
    term = D(1)
    total = D(1)
    k = 0
    while True:
        k += 1
        odd = 2 * k - 1
        nxt = term * (mu - odd * odd) / (k * 8 * x) * sign
        if abs(nxt) > abs(term) or abs(nxt) < D("1e-45"):
            return total
        term = nxt
        total += term


def sqrt_i_scaled(n, x):
    """sqrt(x) e^-x I_n(x)."""
    if x >= ASYMPTOTIC:
        return asymptotic(n, x, -1) / (2 * PI).sqrt()
    return x.sqrt() * (-x).exp() * series_i(n, x)


def sqrt_k_scaled(n, x):
    """sqrt(x) e^x K_n(x)."""
    if x >= ASYMPTOTIC:
        return asymptotic(n, x, 1) * (PI / 2).sqrt()
    return x.sqrt() * x.exp() * series_k(n, x)


def pi():
    """pi by Machin's formula."""
    def arctan_inv(m):
        total, term, k, sign = D(0), D(1) / m, 1, 1
        m2 = m * m
        while term > D("1e-70"):
            total += sign * term / k
            term /= m2
            k += 2
            sign = -sign
        return total
    return 4 * (4 * arctan_inv(5) - arctan_inv(239))


PI = pi()


# The functions fitted, each of its own variable v.
def f_i0_small(x):
    return (-x).exp() * series_i(0, x)


def f_i1_small(x):
    return (-x).exp() * series_i(1, x) / x if x else D("0.5")


def f_i0_large(t):
    return 1 / (2 * PI).sqrt() if t == 0 else sqrt_i_scaled(0, 8 / t)


def f_i1_large(t):
    return 1 / (2 * PI).sqrt() if t == 0 else sqrt_i_scaled(1, 8 / t)


def f_a0(x):
    return x.exp() * series_i(0, x)


def f_b0(x):
    return -GAMMA if x == 0 else x.exp() * (series_k(0, x) + (x / 2).ln() * series_i(0, x))


def f_a1(x):
    return D("0.5") if x == 0 else x.exp() * series_i(1, x) / x


def f_b1(x):
    return D(1) if x == 0 else x.exp() * x * (series_k(1, x) - (x / 2).ln() * series_i(1, x))


def f_k0_large(t):
    return (PI / 2).sqrt() if t == 0 else sqrt_k_scaled(0, 2 / t)


def f_k1_large(t):
    return (PI / 2).sqrt() if t == 0 else sqrt_k_scaled(1, 2 / t)


# ---- fitting ----------------------------------------------------------------

def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= f * m[c][k]
    x = [D(0)] * n
    for r in reversed(range(n)):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def horner(coef, s):
    r = 0.0
    for c in reversed(coef):
        r = r * s + c
    return r


def k_scaled(n, x):
    """e^x K_n(x)."""
    return x.exp() * series_k(n, x)


# The error of a part of e^x K(x) below x = 2 counts by what it does to
# e^x K(x): B0 - ln(x/2) A0 and B1 / x + ln(x/2) x A1.
def weight_a0(x, y):
    return abs((x / 2).ln()) / k_scaled(0, x) if x else 0


def weight_b0(x, y):
    return 1 / k_scaled(0, x) if x else 0


def weight_a1(x, y):
    return abs((x / 2).ln()) * x / k_scaled(1, x) if x else 0


def weight_b1(x, y):
    return 1 / (x * k_scaled(1, x)) if x else 0


def relative(x, y):
    return 1 / abs(y)


def fit_piece(f, weight, lo, hi, degree, memo):
    """The interpolating polynomial of the degree on [lo, hi] in s, rounded
    to double, and its largest weighted error over the checking points."""
    centre, half = (lo + hi) / 2.0, (hi - lo) / 2.0

    def value(s):
        v = centre + half * s
        if v not in memo:
            memo[v] = f(D(v))
        return memo[v]

    checks = [-1.0 + 2.0 * i / (CHECKS - 1) for i in range(CHECKS)]
    exact = [value(s) for s in checks]
    weights = [weight(D(centre + half * s), y) for s, y in zip(checks, exact)]
    nodes = [math.cos(math.pi * (j + 0.5) / (degree + 1)) for j in range(degree + 1)]
    a = [[D(s) ** k for k in range(degree + 1)] for s in nodes]
    coef = [float(c) for c in solve(a, [value(s) for s in nodes])]
    err = max(abs(D(horner(coef, s)) - y) * w for s, y, w in zip(checks, exact, weights))
    return coef, float(err)


def fit_family(f, weight, top, degree, pieces):
    """The polynomials of the degree on equal pieces of [0, top]; they must
    hold TARGET."""
    memo = {}
    width = top / pieces
    fitted = [fit_piece(f, weight, k * width, (k + 1) * width, degree, memo) for k in range(pieces)]
    if max(e for _, e in fitted) > TARGET:
        raise SystemExit("degree %d on %d pieces of [0, %g] misses %g" % (degree, pieces, top, TARGET))
    return fitted


# name, what it is, function, error weight, variable from 0 to top, degree,
# pieces. Tables read at the same argument share their pieces; the degrees
# are the lowest that hold TARGET with pieces of these sizes.
FAMILIES = [
    ("I0Small", "e^-x I0(x), v = x below 8", f_i0_small, relative, 8, 9, 32),
    ("I1Small", "e^-x I1(x) / x, v = x below 8", f_i1_small, relative, 8, 9, 32),
    ("I0Large", "sqrt(x) e^-x I0(x), v = 8 / x from x = 8", f_i0_large, relative, 1, 7, 8),
    ("I1Large", "sqrt(x) e^-x I1(x), v = 8 / x from x = 8", f_i1_large, relative, 1, 7, 8),
    ("A0", "A0 = e^x I0(x), v = x below 2; error counted in e^x K0(x)", f_a0, weight_a0, 2, 9, 32),
    ("B0", "B0 = e^x (K0(x) + ln(x/2) I0(x)), v = x below 2; error counted in e^x K0(x)",
     f_b0, weight_b0, 2, 9, 32),
    ("A1", "A1 = e^x I1(x) / x, v = x below 2; error counted in e^x K1(x)", f_a1, weight_a1, 2, 9, 32),
    ("B1", "B1 = e^x x (K1(x) - ln(x/2) I1(x)), v = x below 2; error counted in e^x K1(x)",
     f_b1, weight_b1, 2, 9, 32),
    ("K0Large", "sqrt(x) e^x K0(x), v = 2 / x from x = 2", f_k0_large, relative, 1, 8, 8),
    ("K1Large", "sqrt(x) e^x K1(x), v = 2 / x from x = 2", f_k1_large, relative, 1, 8, 8),
]


def main():
    # The two reference routes meet at x = 40: they must agree.
    for n in (0, 1):
        x = ASYMPTOTIC
        a = asymptotic(n, x, -1) / (2 * PI).sqrt()
        s = x.sqrt() * (-x).exp() * series_i(n, x)
        b = asymptotic(n, x, 1) * (PI / 2).sqrt()
        k = x.sqrt() * x.exp() * series_k(n, x)
        if abs(a / s - 1) > D("1e-25") or abs(b / k - 1) > D("1e-25"):
            raise SystemExit("series and asymptotic series disagree at x = 40")
    out = [
        "// Written by coil/base/fit_bessel.py: do not edit by hand, rerun the script.",
        "// Piecewise polynomials of the scaled modified Bessel functions. A table",
        "// splits its variable v, from 0 to top, into equal pieces; on piece k,",
        "// u = v * kScale lies in [k, k+1], s = 2 (u - k) - 1 and the polynomial is",
        "// the sum of coef[k][j] s^j.",
        "#pragma once",
        "",
        "namespace OndrixCoil::num::bessel_tables {",
        "",
    ]
    report = []
    for name, what, f, weight, top, degree, pieces in FAMILIES:
        fitted = fit_family(f, weight, top, degree, pieces)
        out.append("// %s; largest relative error %.1e." % (what, max(e for _, e in fitted)))
        out.append("inline constexpr double k%sScale = %r;" % (name, pieces / top))
        out.append("inline constexpr double k%s[%d][%d] = {" % (name, pieces, degree + 1))
        for coef, _ in fitted:
            out.append("    {%s}," % ", ".join(repr(c) for c in coef))
        out.append("};")
        out.append("")
        report.append("%-8s degree %d, %d pieces, largest error %.1e"
                      % (name, degree, pieces, max(e for _, e in fitted)))
    out.append("} // namespace OndrixCoil::num::bessel_tables")
    with open(OUT, "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")
    print("\n".join(report))
    print("written", OUT)


if __name__ == "__main__":
    main()
