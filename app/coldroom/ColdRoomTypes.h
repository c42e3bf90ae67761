#pragma once
// The records of the cold-room calculation: the room (stCella, stCellaUlt),
// the current product (stPro) and the product, category, insulation and
// packaging lists of the catalogue.
#include "app/catalog/ColdRoomLists.h"
#include "app/catalog/ColdRoomRecords.h"
