#pragma once
// Catalogue rows the configurator's lists stand for: tube, pack length, fin
// material and fin thickness. Each loader resets its record, then fills it
// from the row of the key; a key with no row leaves the record reset.
#include "app/catalog/RztParts.h"

#include <cstdint>

void vLoadStRztTubi(int32_t lKey, ST_RZT_TUBI &st);
void vLoadStRztLepa(int32_t lKey, ST_RZT_LEPA &st);
void vLoadStRztMAle(int32_t lKey, ST_RZT_MALE &st);
void vLoadStRztSAle(int32_t lKeyMat, int32_t lKeySpe, ST_RZT_SALE &st);
