#pragma once
// The condenser rating model: the program's own formulas, no coil engine.
// The catalogue gives one capacity per unit, flResaUn (W), at the nominal
// point: condensing minus air temperature 15 K, air at 25 °C, sea level, a
// desuperheating of 25 K. The duty the user asks for is turned into a
// required catalogue capacity by dividing it by correction factors, and a
// model's catalogue capacity into its rated capacity by multiplying it by
// the same kind of factors.
//
// Temperatures in °C, temperature differences in K, the altitude in m, the
// duty entered by the user in kW, required and rated capacities in W. Plain
// functions: no state, no database, no message.
#include <cstdint>
#include <string>

#include "app/catalog/CatRecords.h"
#include "app/catalog/SelRecords.h"

namespace condenser {

// Product kind of the condensers.
inline constexpr int16_t kKindCon = 2;

// Heat-rejection ratio: condenser duty per unit of refrigeration capacity at
// condensing temperature tc and evaporating temperature te, for an open
// compressor (flTipCom exactly 1) or a (semi)hermetic one (any other value).
double flRapCal(double tc, double te, double flTipCom);
// Temperature-difference factor at DT = tc - ta: 15 / DT, with a cubic fit
// for "R407C" (name compared exactly).
double flFatDt(double tc, double ta, const std::string &szFre);
// Linear temperature-difference factor of the ranges of calculation kind 1;
// iCalT is the refrigerant's fit (0, or any other value).
double flFatDtLin(double tc, double ta, int16_t iCalT);
// Air-temperature factor: exactly 1 within 1 K of 25 °C, else a cubic in ta.
double flFatTAria(double ta);
// Altitude factor: 1 - 0.000075·altitude above sea level, 1 at or below it.
double flFatAlt(double flAltit);
// The altitude (m) at which the altitude factor reaches 0: no condenser is
// rated at or beyond it.
inline constexpr double kAltZero = 1.0 / 0.000075;

// Refrigerant factor N at DT = tc - ta: the refrigerant's flNCo, or one of
// the fixed three-piece fits of "R407F", "R449A", "R452A", "R513A", "R450A"
// and "R448A" (names compared exactly).
double flCorFreN(const std::string &szFre, double flNCo, double flDt);

// The duty step of a calculation, on a record whose temperatures, altitude,
// basis, capacities and compressor kind are read and checked: the
// refrigerant factors flCorFreV and flCorFreN, the heat-rejection ratio
// flFatRej (basis 1 only; 0 in basis 2), the condenser duty flCapRic (W) and
// the required catalogue capacities flCapReqV (ranges whose iCalc is not 1)
// and flCapReqN (ranges of kind 1), W, for all condensers together.
// Raises vb::RuntimeError when a factor of the refrigerant row makes a
// division impossible.
void vCalcDuty(ST_SEL_CON &st, const ST_FRE &stFre);

// The factors of a calculation that stay the same from one candidate to the
// next: the refrigerant factors of the two range kinds, and the product of
// the temperature-difference (always 15 / DT, also for kind 1), altitude,
// air-temperature, desuperheating (fSh, flCorrFreCon) and exchanger
// (st.flCoScam) factors.
struct ConFactors {
    double flCorFreV = 0, flCorFreN = 0;
    double flK = 0;
};
ConFactors conFactors(const ST_SEL_CON &st, double fSh);
// Rated capacity (W) of n units of a model with catalogue capacity
// flResaUn (W) in a range of calculation kind iCalc: the N refrigerant
// factor for every kind but 0.
inline double flResaCon(const ConFactors &f, int16_t iCalc, int16_t n, double flResaUn)
{
    return (iCalc != 0 ? f.flCorFreN : f.flCorFreV) * n * flResaUn * f.flK;
}

// Desuperheating (K) as the check leaves it, and whether it is refused:
// first lowered to the refrigerant's highest (flMSu); with a condensing
// temperature above 75 °C forced to 100 - tc (the hot gas at 100 °C) and
// refused below 10 K; otherwise refused outside 25 K .. 100 - tc.
struct DesurrCheck {
    double flDesurr = 0;
    bool bFailed = false;
    // The bounds the check applied: the lowest accepted value and the
    // highest (the forced value when bForced).
    double flMin = 0, flMax = 0;
    bool bForced = false;
};
DesurrCheck chkDesurr(double flDesurr, double flTemCon, double flMSu);

// The most condensers of one selection.
inline constexpr int16_t kMaxUnitCon = 23;

// The unit count of a range: the smallest number of units, from 1 to 23,
// whose largest model (flResa, W) with half the upper tolerance flLmtSup
// covers the required capacity Q (W), raised to the user's minimum; 0 when
// none up to 23 covers it or the minimum is above 23.
int16_t iUnitCount(double flResa, double flLmtSup, double flQ, int16_t iMinUnit);

} // namespace condenser
