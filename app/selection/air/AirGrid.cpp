/*
 * Ties a result grid to its data array and to the work table TbSort. Columns come from GridCol
 * entries, and the array is emptied or bound again as needed. After a fill, bFillTbSort copies the
 * rows out. A header click then reads them back in order through eSortTbSort, and vShowGrid binds
 * them again. flGridNum reads grid numbers in the regional decimal form the texts were written
 * with.
 */
#include "app/selection/air/AirGrid.h"

#include <QHeaderView>
#include <algorithm>
#include <numeric>

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/WorkTables.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

namespace air {

void vSetGridCols(ui::Grid *tg, const std::vector<GridCol> &cols)
{
    std::vector<QString> caps;
    caps.reserve(cols.size());
    for (const GridCol &c : cols)
        caps.push_back(QString::fromStdString(c.szCap));
    tg->setColumns(std::move(caps));
    // The design widths, widened where a caption would be cut.
    for (int k = 0; k < static_cast<int>(cols.size()); ++k) {
        const GridCol &c = cols[static_cast<size_t>(k)];
        // A width of 0 leaves the grid's own width for that column; the hidden flag is set for
        // every column either way.
        if (c.iWidth > 0)
            tg->setColumnWidthForCaption(k, ui::twipsToPx(c.iWidth));
        tg->setColumnHidden(k, !c.bVisible);
    }
}

void vShowGridCol(ui::Grid *tg, int iCol, bool bVisible) { tg->setColumnHidden(iCol, !bVisible); }

void vClearGrid(ui::Grid *tg, ui::XArray &arr)
{
    // The current row is dropped first, so no current row points at rows that are about to be
    // removed.
    tg->setRow(-1);
    // At least one column is kept: with colCount 0 this is ReDim(-1, 0), meaning no rows and one
    // column.
    arr.ReDim(-1, std::max(arr.colCount(), 1) - 1);
    tg->setArray(&arr);
    tg->ReBind();
}

void vShowGrid(ui::Grid *tg, ui::XArray &arr, bool bSelFirst)
{
    tg->setArray(&arr);
    tg->ReBind();
    // The row is chosen after ReBind so it refers to the rows just bound.
    tg->setRow(bSelFirst && arr.rowCount() > 0 ? 0 : -1);
}

bool bXArrNotEmpty(const ui::XArray &arr) { return arr.UpperBound(1) >= 0; }

int iGridRow(const ui::Grid *tg)
{
    const int r = tg->row();
    // An empty grid also gives 0; vArrRow then returns no cells for that row.
    return r < 0 ? 0 : r;
}

std::vector<std::string> vArrRow(const ui::XArray &arr, int iRow, int iCols)
{
    std::vector<std::string> out;
    // A row outside the array gives no cells, and an array narrower than iCols gives fewer cells.
    if (iRow < 0 || iRow >= arr.rowCount())
        return out;
    const int n = std::min(iCols, arr.colCount());
    out.reserve(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c)
        out.push_back(arr.Value(iRow, c));
    return out;
}

bool bFillTbSort(const ui::XArray &arr, int iCols)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(arr.rowCount()));
    for (int r = 0; r < arr.rowCount(); ++r) {
        // Capped at 22 cells, the most a TbSort row takes, so no row is refused for being too
        // wide.
        std::vector<std::string> cells = vArrRow(arr, r, std::min(iCols, 22));
        for (std::string &s : cells)
            s = vb::Trim(s);
        rows.push_back(std::move(cells));
    }
    return ::bFillTbSort(rows);
}

double flGridNum(const std::string &szTxt)
{
    // The texts were written with the regional separator in force.
    const std::string &dec = vb::regional().decimalSeparator;
    size_t i = 0;
    while (i < szTxt.size() && (szTxt[i] == ' ' || szTxt[i] == '\t'))
        ++i;
    std::string num;
    // Example with separator ",": " -12,5 kW" builds "-12.5" and gives -12.5. A second separator
    // or any other character ends the number, so "1.234,5" gives 1.
    if (i < szTxt.size() && (szTxt[i] == '-' || szTxt[i] == '+'))
        num += szTxt[i++];
    bool digits = false, point = false;
    while (i < szTxt.size()) {
        const char ch = szTxt[i];
        if (ch >= '0' && ch <= '9') {
            num += ch;
            digits = true;
            ++i;
        } else if (!point && !dec.empty() && szTxt.compare(i, dec.size(), dec) == 0) {
            num += '.';
            point = true;
            i += dec.size();
        } else {
            break;
        }
    }
    // A sign with no digit after it, or a text starting with a letter, gives 0.
    return digits ? vb::Val(num) : 0;
}

SortResult eSortTbSort(ui::XArray &arr, int iCol, int iCols, const std::set<int> &textCols)
{
    arr.ReDim(-1, iCols - 1);
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM TbSort ORDER BY rowid", rs))
        return SortResult::Failed;
    std::vector<std::vector<std::string>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<std::string> r;
        r.reserve(static_cast<size_t>(iCols));
        for (int c = 0; c < iCols; ++c) {
            // Columns are read as sz00 to sz09, then sz10 and on, the names the rows were written
            // under.
            const std::string name = std::string("sz") + (c < 10 ? "0" : "") + std::to_string(c);
            r.push_back(szVar2Str(rs[name]));
        }
        rows.push_back(std::move(r));
    }
    rs.Close();
    if (rows.empty())
        return SortResult::Empty;
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // An iCol outside 0..iCols-1 is clamped for reading the cells, while the text-column test uses
    // iCol as given.
    const size_t col = static_cast<size_t>(std::clamp(iCol, 0, iCols - 1));
    if (textCols.count(iCol)) {
        // Indices are sorted, not rows; stable_sort keeps rows with equal keys in the order they
        // were copied.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return vb::UCase(rows[a][col]) < vb::UCase(rows[b][col]);
        });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return flGridNum(rows[a][col]) < flGridNum(rows[b][col]); });
    }
    arr.ReDim(static_cast<int>(rows.size()) - 1, iCols - 1);
    for (size_t i = 0; i < order.size(); ++i)
        for (int c = 0; c < iCols; ++c)
            arr.setValue(static_cast<int>(i), c, rows[order[i]][static_cast<size_t>(c)]);
    return SortResult::Sorted;
}

std::string szFmtCapW(double flW)
{
    // Imperial hands the W value as it is to the power-W unit; metric hands 12500 W on as 12.5 to
    // the kW unit.
    if (stUsrCfg.iImperial != 0)
        return szFmtUm(flW, UM_POWER_W);
    return szFmtUm(flW / 1000, UM_POWER_KW);
}

} // namespace air
