#pragma once
// The result grid of the unit-cooler window: its columns and one row per
// rated candidate of ItmAppo, cheapest first, every cell the text shown.
#include <cstdint>
#include <vector>

#include "app/selection/air/AirGrid.h"
#include "platform/ui/XArray.h"

namespace unitcooler {

// Columns of the data array (0-based; the grid shows column c of the array
// as its column c). Columns from AC_FAMI on have no caption and are hidden.
enum AerCol : int {
    AC_UNITS = 0, // "* " or two blanks, the unit count, " x"
    AC_MODEL,     // model code
    AC_PITCH,     // fin pitch as stored
    AC_CAP,       // total capacity
    AC_MARGIN,    // margin, %
    AC_DT,        // delta T found by the search
    AC_AIR,       // total air flow
    AC_SURF,      // total external surface
    AC_THROW,     // air throw
    AC_FANW,      // absorbed fan power
    AC_VOL,       // internal volume
    AC_PRICE,     // total price
    AC_FAMI,      // family code
    AC_GAMM,      // range code
    AC_COD,       // model code (catalogue key)
    AC_TEVA,      // evaporating temperature of the row
    AC_STATP,     // static pressure (family 5 only)
    kAerCols
};

// Captions (grid captions of the start-up table, with their units), widths
// and visibility of the 17 columns.
std::vector<air::GridCol> vAerGridCols();
// Fills the array from ItmAppo ordered by flPzoApp. The marker "* " flags a
// row whose fin-pitch limit temperature is above the room temperature; the
// static-pressure column is filled for family 5 only. Returns the number of
// rows, or -1 when the query could not be opened (the array is then empty).
int iFillAerArray(ui::XArray &arr, double flTemCel, int16_t iFami);

} // namespace unitcooler
