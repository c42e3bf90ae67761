#pragma once
// The technical data block of the product layouts: weight, surfaces,
// connections, fans, supply, currents and powers, sound, efficiency class,
// circuits, the drawing's dimension letters and the drawing itself.
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"

class PrtLayout;

// Fills the T..., Q..., P003, P013 labels and TechImg of a layout that
// vPrtClear has just emptied. The item (iFami, iGamm, szCod preset) is
// reloaded from the catalogue; kinds 4 and 8 take header variant iColl. An
// empty szAlim becomes the model's standard supply.
void vPrtTecData(PrtLayout *layout, ST_ITEM &st, int16_t iKind, int16_t iOrient, const std::string &szDesSbr,
                 const std::string &szCodSbr, int16_t iColl, std::string &szAlim);
// The size text of the item's current header (iCollett), "" when none.
std::string szGetDesColl(const ST_ITEM &st);
// " W" and the item's circuit count.
std::string szDesCircuit(const ST_ITEM &st);
// The standard supply text of the model (option type 3 at the highest bit
// of iStdAlim); "" when it has none.
std::string szGetDesOpz3(const ST_ITEM &st);
