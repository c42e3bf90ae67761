#pragma once
// The result grid of the unit-cooler and condenser windows: a grid TG over a
// data array of texts, one row per rated candidate, cheapest first; the
// caption-less trailing columns carry the keys the preview reads back. The
// array's column k (0-based) is the grid's column k; hidden columns are the
// grid's own setting.
//
// After every fill the rows are copied into the work table TbSort; a click
// on a column header re-reads them from there, ordered by that column: text
// order for the text columns a window names, the number at the start of the
// text (in the regional form the grid shows) for the others. So every sort
// starts from the rows of the last calculation, never from a mixture.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/XArray.h"

namespace ui {
class Grid;
}

namespace air {

// One column of a result grid: caption (already translated), width in
// twips, shown or hidden.
struct GridCol {
    std::string szCap;
    int iWidth = 0;
    bool bVisible = true;
};

// Captions, widths and visibility of the grid's columns (one entry per array
// column; the trailing key columns are hidden).
void vSetGridCols(ui::Grid *tg, const std::vector<GridCol> &cols);
// Shows or hides one column.
void vShowGridCol(ui::Grid *tg, int iCol, bool bVisible);

// The grid without rows and without a current row; the array keeps its
// columns.
void vClearGrid(ui::Grid *tg, ui::XArray &arr);
// Binds the array to the grid again after a fill; with bSelFirst and at
// least one row the first row becomes current, otherwise none.
void vShowGrid(ui::Grid *tg, ui::XArray &arr, bool bSelFirst);
// True when the array holds at least one row.
bool bXArrNotEmpty(const ui::XArray &arr);
// The array row of the grid's current row, 0 when there is none.
int iGridRow(const ui::Grid *tg);

// The cells of one array row, the first iCols columns.
std::vector<std::string> vArrRow(const ui::XArray &arr, int iRow, int iCols);
// Copies the first iCols columns (at most 22) of every array row into TbSort,
// each trimmed, in one transaction; false (reported once) when it could not
// be written.
bool bFillTbSort(const ui::XArray &arr, int iCols);

// The number at the start of a grid text: blanks skipped, a sign, digits and
// the regional decimal symbol; 0 when the text does not start with a number.
double flGridNum(const std::string &szTxt);

enum class SortResult {
    Failed, // TbSort could not be read (the database layer has told)
    Empty,  // TbSort holds no row
    Sorted,
};
// Re-reads TbSort into the array (iCols columns, rows in the order they were
// copied) ordered by column iCol: text order (without regard to case) when
// iCol is one of textCols, otherwise by flGridNum, ties keeping their order.
// The array is empty unless the result is Sorted.
SortResult eSortTbSort(ui::XArray &arr, int iCol, int iCols, const std::set<int> &textCols);

// A total capacity in W as the result grids show it: in metric display kW
// (unit kind 20 of W / 1000), in imperial display Btu/h (kind 19 of the W).
std::string szFmtCapW(double flW);

} // namespace air
