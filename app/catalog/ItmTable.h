#pragma once
// The catalogue item table of a product kind.
#include <cstdint>
#include <string>

// "ColdItem" for kinds 1 (unit coolers) and 8 (brine coolers), "Hot_Item"
// for kinds 2 (condensers) and 4 (dry coolers), "" for any other kind.
inline std::string szGetItmTable(int16_t iKind)
{
    switch (iKind) {
    case 1:
    case 8: return "ColdItem";
    case 2:
    case 4: return "Hot_Item";
    default: return std::string();
    }
}
