#pragma once
// Rating corrections of the unit coolers: room humidity against the
// temperature difference, and the refrigerant's capacity factor.
#include "app/catalog/CatRecords.h"

#include <cstdint>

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
