#pragma once
// Fan curves of the configurable RZT line: a cubic through the four points of
// a curve (air flow of one fan in m3/h against sound level in dB(A) or shaft
// power in W), the sound level and the shaft power of n fans from it, and the
// evaluators of the fluid-property polynomials that the selections copy from
// the engine.
//
// Everything is single precision, as the engine's values: the points and the
// coefficients are rounded to seven significant digits.
#include "app/catalog/RztParts.h"

#include <array>
#include <cstdint>

// A cubic C(1) + C(2) q + C(3) q^2 + C(4) q^3 (C(0) unused). ok is false when
// the four points did not give a fit (two equal flows, an arithmetic fault):
// then there are no coefficients to use.
struct RztCubic {
    std::array<float, 5> C{};
    bool ok = false;
};

// Fits the cubic through the points (x(1..4), y(1..4); index 0 unused) by
// Gaussian elimination with a row exchange on a zero pivot. A failure shows
// "errore matrice triangolare" or "errore sostituzione" (plain boxes) and
// gives ok = false.
RztCubic vFitCubic4(const std::array<float, 5> &x, const std::array<float, 5> &y);

// Sound level in dB(A) of n fans moving the total air flow Q (m3/h): the
// curve's level at Q / n plus 10 log10 n rounded to whole dB. 0 when n is
// not above 0 or the curve gives no fit.
double flGetRumore(const ST_RZT_CURV &c, double Q, int16_t n);
// Shaft power in kW of n fans moving Q: n times the curve's power at Q / n,
// rounded to whole watts. 0 when n is not above 0 or the curve gives no fit.
double flGetShaPwr(const ST_RZT_CURV &c, double Q, int16_t n);

// Coefficients T(k, row) of fluid-property polynomials in the temperature:
// power k = 0..5, row 0..2 (row 1 the LT fluid, row 2 the HT fluid).
using RztPolyTable = std::array<std::array<float, 3>, 6>;
// Sum over k of T(k, row) x^k in single precision; the row as a Single is
// rounded to the nearest whole number (a half to even). A row outside 0..2
// raises 9 (Subscript out of range).
float flPolyRowSng(float x, const RztPolyTable &T, float row);
float flPolyRowInt(float x, const RztPolyTable &T, int16_t row);
