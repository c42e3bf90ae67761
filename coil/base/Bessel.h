#pragma once
// Modified Bessel functions of the first and second kind, orders 0 and 1,
// for the annular-fin efficiency: piecewise polynomials of their
// exponentially scaled forms (BesselTables.h, written by fit_bessel.py),
// within 2e-15 of the exact values; no global state, so engines on several
// threads may work them out at once.

namespace OndrixCoil::num {

// I0, I1, K0, K1 of x > 0 (double); 0 for x <= 0, as the fin object has
// always answered outside the functions' domain. I is HUGE_VAL and K 0
// above x = 500, beyond the reach of the callers' Single results.
double besselI(int order, double x);
double besselK(int order, double x);

// e^-x I(x) and e^x K(x) of x > 0 (finite for any size of x); 0 for x <= 0.
double besselIScaled(int order, double x);
double besselKScaled(int order, double x);

// The Bessel ratio of the annular fin with inner argument ub = m r_i and
// outer argument ue = m r_o:
//   (I1(ub) K1(ue) - K1(ub) I1(ue)) / (K0(ub) I1(ue) + I0(ub) K1(ue)),
// worked out from the scaled functions (no overflow at large m r). The fin
// efficiency is this ratio times 2 / ((1 - (ue/ub)^2) ub). Arguments not
// above 0 raise a run-time error, as the unscaled 0 / 0 did.
double annularFinRatio(double ub, double ue);

// The same ratio, and the fin's temperature excess over the air at its tip
// as a share of that at its root (the tip giving off no heat):
//   1 / (ue (I0(ub) K1(ue) + K0(ub) I1(ue))).
struct AnnularFin {
    double ratio = 0, tip = 0;
};
AnnularFin annularFin(double ub, double ue);

} // namespace OndrixCoil::num
