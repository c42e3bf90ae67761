#pragma once
// Saving a calculation of the RZT configurator into the history database
// RZTLCL: one row of TbLclRzt0 (the inputs, the catalogue records copied
// whole and the additional data) and one of TbLclRzt1 (the results) under a
// new key, the largest key in use plus one. Both rows are written in one
// transaction: a failure leaves the history as it was. The loader of a saved
// calculation is bLoadStRztConf (app/catalog/RztConf.h).
#include "app/catalog/RztConf.h"

#include <cstdint>

// Saves the configuration with its results and the additional data; the
// time of the save goes into dtDataIns. Shows "Calcolo salvato", or
// "Calcolo non salvato" with the file and the reason when the history could
// not be written. The new key (0 when nothing was saved).
int32_t lSaveRztCalc(const ST_RZT_CONF &conf, const ST_RZT_DAGG &dag);
