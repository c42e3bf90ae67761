/*
 * Builds and reads the result grid of the water selections: the figures behind a row's mark,
 * compared as they are shown, and the array filled from ItmAppo or re-sorted through TbSort. Both
 * fills go through iFillArray, which sizes the array to the recordset and lets the caller's
 * callback write each row's cells. TbSort must be written from the array by bH2OFillTbSort before
 * iH2OSortArray reads it back in another order.
 */
#include "app/selection/water/WaterGrid.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/Cart.h"
#include "app/output/FrmDefCus.h"
#include "app/selection/WorkTables.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

bool bH2ODpOverMax(int16_t iSelMode, double flMaxDP, double flDp)
{
    // Both sides go through the display format, so a drop that shows the same text as the maximum
    // is not over it. The check holds only in mode 0 and when a maximum was typed.
    return iSelMode == 0 && flMaxDP > 0 && flAsShown(flDp, UM_PRESS_KPA) > flAsShown(flMaxDP, UM_PRESS_KPA);
}

bool bH2ODpHigh(double flDp) { return flAsShown(flDp, UM_PRESS_KPA) > flAsShown(100.0, UM_PRESS_KPA); }

bool bH2OCapOverBand(int16_t iSelMode, double flCapTop, int16_t n, double flResaUn)
{
    // Example: a top of 30 kW over n = 2 units gives 15 kW a unit, so a unit rating 16 kW is over.
    // An n below 1 never marks, which also keeps the division off zero.
    return iSelMode == 0 && flCapTop > 0 && n >= 1 && flCapTop / n < flResaUn;
}

std::string szH2OLimitFig(double flValue, int iUm)
{
    return vb::Trim(szFmtUm(flValue, iUm)) + " " + vb::Trim(stUm[static_cast<size_t>(iUm)].szUm);
}

CSelMarks stH2OMarks(bool bTempOver, SelLimit tempReason, int16_t iSelMode, double flMaxDP, double flDp,
                     bool bCapOver)
{
    CSelMarks m;
    if (bTempOver)
        m.vAdd(tempReason);
    // A drop over the typed maximum takes the place of the 100 kPa mark, so a row gets at most one
    // of the two.
    if (bH2ODpOverMax(iSelMode, flMaxDP, flDp))
        m.vAdd(SelLimit::DpOverMax);
    else if (bH2ODpHigh(flDp))
        m.vAdd(SelLimit::DpHigh);
    if (bCapOver)
        m.vAdd(SelLimit::CapOverBand);
    return m;
}

std::string szH2OSmallerFlowRemark(double flFlowLh)
{
    return szTranslate("Uscita raggiunta anche con") + " " + szH2OLimitFig(flFlowLh, UM_LIQ_FLOW);
}

namespace {

// Sizes the array for the rows of an open recordset and fills it.
int iFillArray(ui::XArray &arr, int nCols, db::Recordset &rs,
               const std::function<void(const db::Recordset &, std::vector<std::string> &)> &cells)
{
    // The array is emptied first, keeping nCols columns, so an empty recordset leaves no old rows
    // behind.
    arr.ReDim(-1, nCols - 1);
    if (rs.Eof()) {
        vMsgErr(kH2OMsgNoProduct);
        return 0;
    }
    arr.ReDim(static_cast<int>(rs.RecordCount()) - 1, nCols - 1);
    std::vector<std::string> row;
    int r = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++r) {
        // Each record starts from nCols empty texts, so cells the callback leaves alone stay blank
        // instead of keeping the last row's values.
        row.assign(static_cast<size_t>(nCols), std::string());
        cells(rs, row);
        for (int c = 0; c < nCols; ++c)
            arr.setValue(r, c, row[static_cast<size_t>(c)]);
    }
    return r;
}

} // namespace

int iH2OFillFromItmAppo(ui::XArray &arr, int nCols,
                        const std::function<void(const db::Recordset &, std::vector<std::string> &)> &cells)
{
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs)) {
        // The array is emptied here too, and -1 keeps this case apart from 0, the no-product case,
        // which iFillArray has already reported.
        arr.ReDim(-1, nCols - 1);
        return -1;
    }
    const int n = iFillArray(arr, nCols, rs, cells);
    rs.Close();
    return n;
}

void vH2OClearGrid(ui::Grid *tg, ui::XArray &arr)
{
    // The current row is dropped before the rows go. The column count stays, and is kept at one at
    // least when the array has none.
    if (tg)
        tg->setRow(-1);
    arr.ReDim(-1, std::max(arr.colCount() - 1, 0));
    if (tg) {
        tg->setArray(&arr);
        tg->Refresh();
    }
}

void vH2OBindGrid(ui::Grid *tg, ui::XArray &arr)
{
    if (!tg)
        return;
    tg->setArray(&arr);
    tg->Refresh();
    tg->setRow(arr.rowCount() > 0 ? 0 : -1);
}

bool bH2OFillTbSort(const ui::XArray &arr)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < arr.rowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < arr.colCount(); ++c)
            cells.push_back(vb::Trim(arr.Value(r, c)));
        rows.push_back(std::move(cells));
    }
    return bFillTbSort(rows);
}

int iH2OSortArray(ui::XArray &arr, int c, bool bText, int nCols)
{
    // TbSort has only columns sz00 to sz20. With c = 3 the rows sort by sz03, or by val( sz03) for
    // a number.
    if (c < 0 || c > 20)
        return -1;
    const std::string nn = (c < 10 ? "0" : "") + std::to_string(c);
    const std::string key = bText ? "sz" + nn : "val( sz" + nn + ")";
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM TbSort ORDER BY " + key, rs)) {
        arr.ReDim(-1, nCols - 1);
        return -1;
    }
    const int n = iFillArray(arr, nCols, rs, [nCols](const db::Recordset &row, std::vector<std::string> &cells) {
        for (int k = 0; k < nCols && k <= 20; ++k)
            cells[static_cast<size_t>(k)] = szVar2Str(row[(k < 10 ? "sz0" : "sz") + std::to_string(k)]);
    });
    rs.Close();
    return n;
}

bool vH2ODefCus(int16_t iCtx, std::string &szCus, std::string &szNo0, std::string &szNo1)
{
    giCtxType = iCtx;
    // When a customer is already given, the dialog is skipped and the call counts as accepted; the
    // context is still recorded in giCtxType.
    if (!vb::Trim(szCus).empty())
        return true;
    // The dialog exchanges the texts through these globals, so they are loaded before showModal
    // and copied back only on Ok.
    gszCus = szCus;
    gszNo0 = szNo0;
    gszNo1 = szNo1;
    FrmDefCus frm;
    const int cmd = frm.showModal();
    if (cmd == ui::kCmdOk) {
        szCus = gszCus;
        szNo0 = gszNo0;
        szNo1 = gszNo1;
        return true;
    }
    if (cmd == kCmdEsc) {
        giRetCmd = kCmdEsc; // given up: the texts stay as they were
        return false;
    }
    szCus.clear();
    szNo0.clear();
    szNo1.clear();
    return false;
}

int16_t iH2OUnits(const std::string &szCell)
{
    std::string t = vb::Trim(szCell);
    // Example: "* 3 x" loses the mark and its blank (the text from the third character on) to
    // become "3 x", then loses the trailing " x" to become "3", giving 3.
    if (vb::Left(t, 1) == "*")
        t = vb::Trim(vb::Mid(t, 3));
    if (vb::Len(t) > 2 && vb::Right(t, 2) == " x")
        t = vb::Left(t, vb::Len(t) - 2);
    const vb::Variant v(vb::Trim(t));
    if (!vb::IsNumeric(v))
        return 0;
    const double n = vb::CDbl(v);
    // A text that is not a number, or a number outside 0 to 32767, yields 0, which keeps CInt
    // inside int16_t.
    return n >= 0 && n <= 32767 ? vb::CInt(n) : 0;
}

bool bH2OAddToCart(const ui::XArray &arr, int r, const H2OCartIn &in)
{
    // The code column iColFam + 2 must exist. A row out of range adds nothing.
    if (r < 0 || r >= arr.rowCount() || in.iColFam + 2 >= arr.colCount())
        return false;
    ST_CART st;
    st.iRowN = 1;
    st.iType = in.iType;
    st.iFami = iVar2Int(vb::Variant(vb::Trim(arr.Value(r, in.iColFam))));
    st.iGamm = iVar2Int(vb::Variant(vb::Trim(arr.Value(r, in.iColFam + 1))));
    st.szCod = vb::Trim(arr.Value(r, in.iColFam + 2));
    st.szDes = vb::Trim(arr.Value(r, 1));
    st.i_Qta = iH2OUnits(arr.Value(r, 0));
    st.szOpt = vb::Trim(in.szOpt);
    st.szCus = in.szCus;
    st.szNo0 = in.szNo0;
    st.szNo1 = in.szNo1;
    vAddCart(st);
    return true;
}
