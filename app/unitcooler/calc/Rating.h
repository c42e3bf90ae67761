#pragma once
// Rating of one unit cooler by the program's own formulas. A catalogue row
// carries one nominal capacity, flResaUn; a calculation kind chosen per range
// (per model in a verification) turns it into the capacity of one unit, in W,
// at a room temperature (°C) and a temperature difference between room air
// and evaporating temperature (K):
//   kind 1:      flResaUn x flWetf x K x X
//   other kinds: flResaUn x 10 x flRiduz x K / 0.86 x X
// with K the refrigerant correction (flCorrFre) and X the exchanger option's
// factor. Pure functions: no state, no database, no message.
#include <cstdint>

namespace unitcooler {

// Lowest delta T of every rating and search, K.
inline constexpr double kDtMin = 3.19;
// Step of the delta-T search, K.
inline constexpr double kDtStep = 0.051;

// Band factor of calculation kind 1 for a delta T (K) and a room temperature
// (°C): b / 0.95 x dT / 8, b = 1 below -27 °C, 1.15 + 0.0055555 T up to 0 °C,
// 1.15 + 0.04 T up to 5 °C, 1.35 above; no limit on the delta T.
double flWetf(double flDeltaT, double flTemCel);
// Polynomial factor of the other calculation kinds: a double sum in the delta
// T (counted at most 10 K) and the room temperature (at most 12 °C), one
// coefficient set for T >= 0 and one for T < 0.
double flRiduz(double flDeltaT, double flTemCel);
// capacity x factor x correction.
double flResaWetf(double flResa, double flFatt, double flCorr);
// capacity x 10 x factor x correction.
double flResaRiduz(double flResa, double flFatt, double flCorr);

// The factor of a calculation kind: flWetf for kind 1, flRiduz for any other.
double flFatRes(int16_t iCalc, double flDeltaT, double flTemCel);
// Capacity of one unit (W) from its nominal capacity, the kind and its factor
// F, the refrigerant correction K and the exchanger factor X.
double flResaUnit(double flResaUn, int16_t iCalc, double flFatt, double flCorr, double flCoScam);

// The delta-T search of a selection: from the design delta T and the
// capacity flResa0 found there, steps of kDtStep (up while the capacity is
// below the target Q1, down otherwise) until
// one unit, rated at the trial delta T, is within flTol of Q1. The first step
// is always taken. The search fails when the trial delta T leaves kDtMin to
// flDtMax, and when it has not ended after as many steps as cross that span
// and back (two trial values that straddle the target beyond the tolerance
// would otherwise alternate for ever).
struct DtSearch {
    bool bFound = false;
    double flDt = 0;   // last trial delta T, K
    double flResa = 0; // capacity of one unit at flDt, W
    long lSteps = 0;
};
DtSearch stSearchDt(double flResaUn, int16_t iCalc, double flTemCel, double flDeltaT, double flResa0, double flCorr,
                    double flCoScam, double flQ1, double flTol, double flDtMax);
// The bound on the steps of a search whose delta T may lie in kDtMin..flDtMax.
long lMaxDtSteps(double flDtMax);

} // namespace unitcooler
