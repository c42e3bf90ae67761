#pragma once
// The header variants of a catalogue model (iCollet0..9, iCircui0..9,
// iColleN0..9): the variant a coil-engine selection rates and the sheets
// describe.
#include <cstdint>

#include "app/catalog/CatItem.h"

// Makes header variant n (0-9) current: iCollNdx = n, iCollett and iCircuit
// from the variant; clears flDtReal and flResaUn. Returns iCircuit (for n
// outside 0-9 the present one, unchanged).
int16_t iSetCollVar(ST_ITEM &st, int16_t n);
// The header code, circuits and header count of variant n (0 for n outside 0-9).
int16_t iCollVarCode(const ST_ITEM &st, int n);
int16_t iCollVarCircuits(const ST_ITEM &st, int n);
int16_t iCollVarCount(const ST_ITEM &st, int n);
