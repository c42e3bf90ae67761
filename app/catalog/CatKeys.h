#pragma once
// Catalogue keys the program tests by value.
#include <cstdint>

// Families (iFami of TbFam, TbGam and the models) of the coils built for one
// refrigerant: carbon dioxide, ammonia and R410A.
inline constexpr int16_t kFamCO2 = 6;
inline constexpr int16_t kFamNH3 = 7;
inline constexpr int16_t kFamR410A = 58;
