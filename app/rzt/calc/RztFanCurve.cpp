/*
 * Fits a cubic through four points in single precision and reads fan curves from it at the flow of
 * one fan, then scales the result to n fans. The sound level adds 10 log10 n and the shaft power
 * multiplies by n. vFitCubic4 runs three steps in a fixed order over one shared FitWork: build the
 * matrix, triangulate, back-substitute. If quotient or checked throws a FitFault at any point, the
 * fit stops with a message and an RztCubic whose ok stays false. A last pair of functions sums one
 * row of a six-term polynomial table.
 */
#include "app/rzt/calc/RztFanCurve.h"

#include "app/rzt/calc/RztEngine.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A Single rounded to seven significant digits, as its text form holds it.
float sng7(float v)
{
    // Printing with "%.7g" and reading the text back keeps seven significant digits, so 1234.5678f
    // comes back as the float nearest 1234.568.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return std::strtof(buf, nullptr);
}

// An arithmetic fault of the elimination (a division by zero or a result
// beyond the Single range), as VB raises it.
struct FitFault {};

// Both a zero divisor and a quotient that leaves the Single range raise the fault, so no infinity
// is carried into later steps.
float quotient(float a, float b)
{
    if (b == 0)
        throw FitFault{};
    const float q = a / b;
    if (!std::isfinite(q))
        throw FitFault{};
    return q;
}

// An infinity or NaN from a product or a sum raises the fault here instead of flowing into the
// next step.
float checked(float v)
{
    if (!std::isfinite(v))
        throw FitFault{};
    return v;
}

// The working arrays of one fit (rows and columns from 1).
struct FitWork {
    // Index 0 of every array is left unused. aug is mat with rhs appended as column 5.
    float mat[5][5] = {};
    float rhs[5] = {};
    float aug[5][6] = {};
};

// Row r holds 1, x, x^2 and x^3 of point r, so the solution is C(1)..C(4) in that order; for
// example, x = 2 gives the row 1, 2, 4, 8.
void vFitBuildMat(FitWork &w, const std::array<float, 5> &x, const std::array<float, 5> &y)
{
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            w.mat[r][c] = checked(static_cast<float>(std::pow(static_cast<double>(sng7(x[r])), c - 1)));
    for (int r = 1; r <= 4; ++r)
        w.rhs[r] = sng7(y[r]);
}

// The work is done on the copy aug, so mat and rhs keep their original values.
void vFitTriang(FitWork &w)
{
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            w.aug[r][c] = w.mat[r][c];
        w.aug[r][5] = w.rhs[r];
    }
    for (int k = 1; k <= 3; ++k) {
        // Rows are exchanged only on an exactly zero pivot. If no lower row has a nonzero entry,
        // the zero stays on the diagonal and the later division by it in vFitSubst raises the
        // fault.
        if (w.aug[k][k] == 0) {
            for (int p = k; p <= 4; ++p) {
                if (w.aug[p][k] != 0) {
                    for (int j = k; j <= 5; ++j)
                        std::swap(w.aug[k][j], w.aug[p][j]);
                    break;
                }
            }
        }
        for (int i = k + 1; i <= 4; ++i) {
            // A lower row that is already zero in this column has nothing to eliminate, so it
            // needs no division.
            if (w.aug[i][k] == 0)
                continue;
            const float f = quotient(w.aug[i][k], w.aug[k][k]);
            // Columns before k are already zero in both rows, so the update starts at column k.
            for (int j = k; j <= 5; ++j)
                w.aug[i][j] = checked(w.aug[i][j] - checked(f * w.aug[k][j]));
        }
    }
}

// Substitution runs from row 4 upward, with i = 4 - k. Columns 5 - j for j = 1..k cover the solved
// unknowns to the right: for k = 1, row 3 subtracts aug[3][4] * X[4].
void vFitSubst(const FitWork &w, RztCubic &out)
{
    float X[5] = {};
    X[4] = quotient(w.aug[4][5], w.aug[4][4]);
    for (int k = 1; k <= 3; ++k) {
        const int i = 4 - k;
        float s = 0;
        for (int j = 1; j <= k; ++j)
            s = checked(s + checked(w.aug[i][5 - j] * X[5 - j]));
        X[i] = quotient(checked(w.aug[i][5] - s), w.aug[i][i]);
    }
    // The coefficients are rounded to seven digits, as the points are.
    for (int i = 1; i <= 4; ++i)
        out.C[i] = sng7(X[i]);
}

// The cubic of the curve's flows against the given points, at the flow of one fan.
double evalCubic(const RztCubic &f, double q)
{
    // pow(q, 0) is 1, so C(1) is the constant term.
    double v = 0;
    for (int k = 0; k <= 3; ++k)
        v += std::pow(q, k) * f.C[k + 1];
    return v;
}

std::array<float, 5> flows(const ST_RZT_CURV &c)
{
    return {0, sng(c.flM0), sng(c.flM1), sng(c.flM2), sng(c.flM3)};
}

} // namespace

// A fault while building or triangulating shows one message, a fault during substitution shows the
// other. Either way ok stays false.
RztCubic vFitCubic4(const std::array<float, 5> &x, const std::array<float, 5> &y)
{
    FitWork w;
    RztCubic out;
    try {
        vFitBuildMat(w, x, y);
        vFitTriang(w);
    } catch (const FitFault &) {
        vRztMsg("errore matrice triangolare");
        return out;
    }
    try {
        vFitSubst(w, out);
    } catch (const FitFault &) {
        vRztMsg("errore sostituzione");
        return RztCubic{};
    }
    out.ok = true;
    return out;
}

double flGetRumore(const ST_RZT_CURV &c, double Q, int16_t n)
{
    if (n <= 0)
        return 0;
    // The curve is read at the flow of one fan; n is above 0 at this point, so the division is
    // defined.
    const double q = Q / n;
    const RztCubic f = vFitCubic4(flows(c), {0, static_cast<float>(c.i_D0), static_cast<float>(c.i_D1),
                                             static_cast<float>(c.i_D2), static_cast<float>(c.i_D3)});
    if (!f.ok)
        return 0;
    const double L = evalCubic(f, q);
    // For n = 3, 10 log10 3 = 4.77 rounds to 5 dB, which is added to the level read at Q / 3.
    return vb::finite(L + vb::Round(10.0 * std::log(static_cast<double>(n)) / std::log(10.0)));
}

double flGetShaPwr(const ST_RZT_CURV &c, double Q, int16_t n)
{
    if (n <= 0)
        return 0;
    const double q = Q / n;
    const RztCubic f = vFitCubic4(flows(c), {0, sng(c.flW0), sng(c.flW1), sng(c.flW2), sng(c.flW3)});
    if (!f.ok)
        return 0;
    const double P = evalCubic(f, q);
    // For n = 2 and P = 1234.4 W, the product 2468.8 rounds to 2469, giving 2.469.
    return vb::finite(vb::Round(n * P) / 1000.0);
}

float flPolyRowInt(float x, const RztPolyTable &T, int16_t row)
{
    if (row < 0 || row > 2)
        vb::raise(vb::errSubscript);
    float sum = 0;
    // Each term is computed in double, and the running sum is narrowed back to float after every
    // addition.
    for (int k = 0; k <= 5; ++k)
        sum = static_cast<float>(sum + static_cast<double>(T[k][row]) * std::pow(static_cast<double>(x), k));
    return sum;
}

float flPolyRowSng(float x, const RztPolyTable &T, float row)
{
    // The row is rounded to a whole number before the range check, so 2.4 selects row 2 and 2.6
    // raises the error.
    const int32_t r = vb::CLng(static_cast<double>(row));
    if (r < 0 || r > 2)
        vb::raise(vb::errSubscript);
    return flPolyRowInt(x, T, static_cast<int16_t>(r));
}
