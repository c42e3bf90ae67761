#pragma once
// Rating corrections of unit coolers and condensers: room humidity against
// the temperature difference, the refrigerant's capacity factor, the ammonia
// rating factor and the condenser's refrigerant and desuperheating factor.
// Pure functions: no state, no database, no message.
#include "app/catalog/CatRecords.h"

#include <cstdint>
#include <string>

// Unit-cooler delta T (K) for a room relative humidity (%).
double flDtFromRH(double flRH);
// Room relative humidity (%) for a unit-cooler delta T (K).
double flRHFromDt(double flDt);
// Capacity factor of the refrigerant at the evaporating temperature (°C):
// calculation type 1 walks the N set, any other the V set; the factor of the
// first threshold (0 to 8) the temperature is below, else the set's Co.
// Six refrigerants ("R407F", "R449A", "R452A", "R513A", "R450A", "R448A",
// compared exactly) use fixed fits in the temperature instead.
double flCorrFre(double flTemEva, int16_t iCalType, const ST_FRE &stFre);

// Rating factor of an ammonia unit cooler for a delta T (K) and a room
// temperature (°C). Above 5 °C the temperature counts as 5; above 10 K the
// factor at 10 K is scaled by dT / 10.
double flWetfNH3(double flDt, double flTem);
// Condenser capacity factor of a refrigerant (name compared exactly) at a
// desuperheating of the entering vapour (K): a fifth-degree fit per
// refrigerant, a straight line for "R407F", exactly 1 within 0.01 K of 25 K,
// 0 for a name the table does not know.
double flCorrFreCon(const std::string &szFre, double flDesur);
// Whether the condenser correction knows the refrigerant (a fit of its
// own, R404A's or the line of "R407F"): a refrigerant it does not know is
// one no condenser of the catalogue is rated for.
bool bCorrFreConKnown(const std::string &szFre);
