#pragma once
// Verification of an RZT unit whose build is fully given: rows, fin pitch,
// pack length, tubes, fins, collectors and fans of one circuit (LT) or of two
// circuits (LT and HT) in one coil block. The engine rates it (again with
// fewer tubes per circuit, or a capped flow, when the fluid runs faster than
// the additional data's limit) and the rating goes into the results part of
// the configuration.
//
// Result: not 0 on success (1; with two circuits and a suction fan the number
// of passes, 1 to 4, after which the HT air outlet settled), 0 on failure:
// a run the engine rejected (its code and text are shown), an input that
// leaves nothing to rate (a plain message), or, with two circuits and a
// suction fan, an air outlet that did not settle within five passes. On
// failure the results part holds what the runs so far wrote.
#include "app/catalog/RztConf.h"

#include <cstdint>

int16_t iCalcVerRzt1(ST_RZT_CONF &p, ST_RZT_DAGG &dag);
int16_t iCalcVerRzt2(ST_RZT_CONF &p, ST_RZT_DAGG &dag);
