#pragma once
// The result grid of the coil-engine selections: an array of texts bound to
// the grid (array column c is grid column c; the columns after the shown
// ones carry the row's keys and the reason of its mark), filled from ItmAppo
// in price order, copied into TbSort and re-sorted from it; and the row
// actions that read the array: the customer dialog, the cart and the mark's
// note.
//
//   int n = iH2OFillFromItmAppo(arr, kCols, [&](const db::Recordset &rs, std::vector<std::string> &c) { ... });
//   vH2OBindGrid(TG, arr);          // row 0 current
//   bFillTbSort(rowsOf(arr)) ...    // via bH2OFillTbSort(arr)
#include "app/selection/RowMarks.h"
#include "platform/db/Database.h"
#include "platform/ui/XArray.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Grid;
}

// No row for the inputs.
inline constexpr const char *kH2OMsgNoProduct = "Nessun prodotto rispondente";

// A selection's row whose own fluid pressure drop lies above the maximum
// typed, both compared as the grid and the input show them: the scan keeps
// rows up to a band above the maximum (10 % brine coolers, 20 % dry coolers).
bool bH2ODpOverMax(int16_t iSelMode, double flMaxDP, double flDp);
// A fluid pressure drop (kPa) above 100 kPa, compared as shown.
bool bH2ODpHigh(double flDp);
// A selection's row of n units whose capacity of one unit (flResaUn, kW)
// lies above the top of the capacity band of the whole duty (flCapTop, kW;
// 0 when the calculation has none), compared as the scan compares it: a
// row the scan kept only once no row lay within the band.
bool bH2OCapOverBand(int16_t iSelMode, double flCapTop, int16_t n, double flResaUn);
// The reasons of a row's mark, each judged on the row's own figures: the
// temperature's (brine coolers: the fin pitch's limit temperature above the
// air, SelLimit::Frost; dry coolers: the air too hot for the motors,
// SelLimit::MotorAir) when bTempOver; a selection's pressure drop (flDp, the
// row's own, kPa) above the largest typed, or else above 100 kPa; the
// capacity above the band's top when bCapOver.
CSelMarks stH2OMarks(bool bTempOver, SelLimit tempReason, int16_t iSelMode, double flMaxDP, double flDp,
                     bool bCapOver = false);
// A figure as the user sees it: the value in the display format of its
// unit kind, a blank and the unit ("1916 l/h").
std::string szH2OLimitFig(double flValue, int iUm);
// The remark of a row rated on the largest of several flows that meet the
// outlet: the smaller flow that meets it too (l/h of all the row's units,
// shown in the unit of the flow column).
std::string szH2OSmallerFlowRemark(double flFlowLh);

// Fills the array from "SELECT * FROM ItmAppo ORDER BY flPzoApp", one row per
// record, nCols cells each through `cells`. Returns the rows (0 after the
// translated "Nessun prodotto rispondente"), or -1 when the query could not
// be opened (the array is then empty).
int iH2OFillFromItmAppo(ui::XArray &arr, int nCols,
                        const std::function<void(const db::Recordset &, std::vector<std::string> &)> &cells);
// No current row, no rows; the grid refreshed.
void vH2OClearGrid(ui::Grid *tg, ui::XArray &arr);
// Binds the array to the grid, makes row 0 current when there is one.
void vH2OBindGrid(ui::Grid *tg, ui::XArray &arr);

// TbSort refilled with the array's rows (trimmed cells), in one
// transaction; false when it was not written (reported).
bool bH2OFillTbSort(const ui::XArray &arr);
// The array refilled (nCols cells a row) from TbSort ordered by column c:
// as text when bText, else by the number at the start of the text (the SQL
// val()). Returns the rows, 0 after "Nessun prodotto rispondente", -1 when
// the query failed.
int iH2OSortArray(ui::XArray &arr, int c, bool bText, int nCols);

// The customer reference and notes of the shown results: asks for them with
// FrmDefCus (context iCtx) unless a customer is already given; Ok keeps the
// answers, Esc keeps the texts as they were and sets giRetCmd to kCmdEsc
// (the action is given up), a close by the frame empties the three. False
// when the dialog was left without Ok.
bool vH2ODefCus(int16_t iCtx, std::string &szCus, std::string &szNo0, std::string &szNo1);

// The cart row of array row r: kind iType, family, range and code from the
// columns iColFam, iColFam + 1, iColFam + 2, description from column 1, the
// quantity from the unit count of column 0. False (nothing added) when the
// row does not exist.
struct H2OCartIn {
    int16_t iType = 0;
    int iColFam = 0;
    std::string szOpt, szCus, szNo0, szNo1;
};
bool bH2OAddToCart(const ui::XArray &arr, int r, const H2OCartIn &in);

// The unit count in a units cell ("* 3 x", "  3 x", "3 x"): 0 when none.
int16_t iH2OUnits(const std::string &szCell);
