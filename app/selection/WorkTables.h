#pragma once
// Work tables of the catalogue database: ItmAppo (candidates of the result
// grid), H2OAppo (candidates of the coil-engine selections), ItmRese
// (capacity tables), TbSort (grid sorting) and TbPrt0 (print-to-file lines).
#include "app/catalog/CatItem.h"
#include "app/selection/ItmTable.h"

#include <string>

void vClrTbSort();
void vClrTbPrt0();
void vClrItmAppo();
void vClrItmRese();
void vClrH2OAppo();

// Writes one candidate row: every field of the record under its own name,
// then flLimTem and flTArUsc from the two arguments. Values are bound
// parameters (texts trimmed), so any text and any regional setting is
// written as it is. The table must be one of "ItmAppo", "H2OAppo",
// "ItmRese". Returns false when the row was not written (nothing shown).
bool vInsItmAppo(const ST_ITEM &st, const std::string &szTable, double flLimTem, double flTArUsc);
