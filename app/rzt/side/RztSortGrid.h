#pragma once
// What the history picker and the motor and fan viewer share: a grid over
// an array whose rows are copied into the work table TbSort, so that a click
// on a column header reads them back in that column's order.
#include "app/catalog/RztQueries.h"
#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <functional>
#include <string>

// Empties TbSort and writes every row of the array into its columns sz00,
// sz01, ... (nCols columns; the array's columns first, then empty texts).
void vRztFillTbSort(const ui::XArray &arr, int nCols);
// The rows of TbSort in the order of `szOrder` into the array (its column
// count kept); false when the read failed. The grid is emptied first and
// shows the rows with the first one current.
bool bRztSortTbSort(ui::Grid *grid, ui::XArray &arr, const std::string &szOrder);
// No current row, no row in the array.
void vRztClearGrid(ui::Grid *grid, ui::XArray &arr);
// The records of an open recordset into the array (nCols columns), one row
// each as `row` writes it, the recordset closed, the grid shown and its rows
// copied into TbSort (nSortCols columns); with no record the array stays
// empty and "Nessun prodotto rispondente" is shown. Gives the rows listed.
int iRztListRows(ui::Grid *grid, ui::XArray &arr, int nCols, db::Recordset &rs, int nSortCols,
                 const std::function<void(db::Recordset &rs, int r)> &row);
// The array bound and shown, the first row current when there is one.
void vRztShowGrid(ui::Grid *grid, ui::XArray &arr);
