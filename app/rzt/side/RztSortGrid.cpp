/*
 * These helpers move rows between a grid's array and the TbSort work table. iRztListRows fills the
 * array from a recordset through the caller's row callback, shows it and copies it into TbSort. A
 * later bRztSortTbSort empties the grid and refills the array from TbSort in the order asked, so
 * it sorts only what the last fill wrote.
 */
#include "app/rzt/side/RztSortGrid.h"

#include "app/catalog/RztQueries.h"
#include "app/core/Helpers.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Text.h"

#include <algorithm>

void vRztFillTbSort(const ui::XArray &arr, int nCols)
{
    vClrTbSort();
    // The max keeps a negative row count from becoming a huge size_t.
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(std::max(arr.rowCount(), 0)));
    for (int r = 0; r < arr.rowCount(); ++r)
        for (int c = 0; c < nCols && c < arr.colCount(); ++c)
            rows[static_cast<size_t>(r)].push_back(vb::Trim(arr.Value(r, c)));
    vRztWriteTbSort(rows, nCols);
}

void vRztClearGrid(ui::Grid *grid, ui::XArray &arr)
{
    grid->setRow(-1);
    // An upper bound of -1 leaves zero rows while keeping the same column count.
    arr.ReDim(-1, arr.colCount() - 1);
    grid->ReBind();
    grid->Refresh();
}

void vRztShowGrid(ui::Grid *grid, ui::XArray &arr)
{
    grid->setArray(&arr);
    grid->ReBind();
    grid->Refresh();
    if (arr.rowCount() > 0)
        grid->setRow(0);
}

int iRztListRows(ui::Grid *grid, ui::XArray &arr, int nCols, db::Recordset &rs, int nSortCols,
                 const std::function<void(db::Recordset &rs, int r)> &row)
{
    if (rs.Eof()) {
        rs.Close();
        vMsgErr("Nessun prodotto rispondente");
        return 0;
    }
    // With RecordCount 12 the bounds are 11 and nCols-1, giving rows 0 to 11 for the loop to fill.
    arr.ReDim(static_cast<int>(rs.RecordCount()) - 1, nCols - 1);
    for (int r = 0; !rs.Eof(); rs.MoveNext(), ++r)
        row(rs, r);
    rs.Close();
    vRztShowGrid(grid, arr);
    vRztFillTbSort(arr, nSortCols);
    return arr.rowCount();
}

bool bRztSortTbSort(ui::Grid *grid, ui::XArray &arr, const std::string &szOrder)
{
    vRztClearGrid(grid, arr);
    const int cols = arr.colCount();
    std::vector<std::vector<std::string>> rows;
    if (!bRztReadTbSort(szOrder, cols, rows))
        return false;
    // The read worked but found no row, so the grid stays empty and the call still counts as a
    // success.
    if (rows.empty()) {
        vMsgErr("Nessun prodotto rispondente");
        return true;
    }
    arr.ReDim(static_cast<int>(rows.size()) - 1, cols - 1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols; ++c)
            arr.setValue(static_cast<int>(r), c, rows[r][static_cast<size_t>(c)]);
    vRztShowGrid(grid, arr);
    return true;
}
