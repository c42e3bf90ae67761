#pragma once
// The technical drawing of a catalogue model, as the sheets show it.
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"

// The model's technical-drawing name, trimmed: kind 1 szImgFrT; kind 2
// szImgFrV for vertical air flow (1) else szImgFrH; kind 4 szImgH2V / szImgH2H;
// any other kind szImgH2T.
std::string szGetImgTec(const ST_ITEM &st, int16_t iKind, int16_t iOrient);
