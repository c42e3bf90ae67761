#include "app/rzt/side/RztSortGrid.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Text.h"

namespace {

std::string szCol(int col)
{
    const std::string n = "00" + std::to_string(col);
    return "sz" + n.substr(n.size() - 2);
}

} // namespace

std::string szRztSortCol(int col, bool bNumber)
{
    return bNumber ? "val( " + szCol(col) + ")" : szCol(col);
}

void vRztFillTbSort(const ui::XArray &arr, int nCols)
{
    vClrTbSort();
    std::string sql = "INSERT INTO TbSort (";
    std::string marks;
    for (int c = 0; c < nCols; ++c) {
        sql += (c ? "," : "") + szCol(c);
        marks += c ? ",?" : "?";
    }
    sql += ") values (" + marks + ")";
    for (int r = 0; r < arr.rowCount(); ++r) {
        db::Params params;
        for (int c = 0; c < nCols; ++c)
            params.emplace_back(c < arr.colCount() ? vb::Trim(arr.Value(r, c)) : std::string());
        bCatExec(kDbVarnel, sql, params);
    }
}

void vRztClearGrid(ui::Grid *grid, ui::XArray &arr)
{
    grid->setRow(-1);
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
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM TbSort ORDER BY " + szOrder, rs))
        return false;
    const int cols = arr.colCount();
    std::vector<std::vector<std::string>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<std::string> r;
        for (int c = 0; c < cols; ++c)
            r.push_back(szVar2Str(rs[szCol(c)]));
        rows.push_back(std::move(r));
    }
    rs.Close();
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
