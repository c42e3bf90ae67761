/*
 * Stores the cart in TbCart of the catalogue database and reads it back for the cart window.
 * Writing a row and emptying the cart each run in one transaction that commits only if every
 * statement succeeded. The window lists rows by code, keeps each row's rowid, and deletes by that
 * id together with the shown values. Every write failure is reported here, with the same message.
 */
#include "app/output/Cart.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/output/FrmCart.h"
#include "platform/vb/Text.h"

namespace {

const char *const kMsgCartWrite = "Errore nella scrittura del carrello";

} // namespace

bool bAddCartRow(ST_CART &st)
{
    // The count and the insert share this transaction, so the row number is taken from the rows
    // present when it is written.
    CDbTrans trans(CDatabase::instance(), kDbVarnel);
    int32_t lCnt = 0;
    db::Recordset rs;
    // COUNT(iRowN) leaves out rows with no row number. If the query fails, the count stays 0 and
    // the new row gets number 1.
    if (bCatOpen(kDbVarnel, "SELECT COUNT(iRowN) AS iCnt FROM TbCart", rs)) {
        if (!rs.Eof())
            lCnt = lVar2Lng(rs["iCnt"]);
        rs.Close();
    }
    // Row numbers are int16_t, so 32767 rows is the most the cart holds.
    if (lCnt >= 32767) {
        vMsgErr("Carrello pieno: svuotare il carrello");
        return false;
    }
    // Example: with 4 numbered rows, the new row gets number 5.
    st.iRowN = static_cast<int16_t>(lCnt + 1);
    const bool ok = bCatExec(kDbVarnel,
                             "INSERT INTO TbCart  (iRowN , iType, iFami, iGamm, i_Qta, szCod, szDes, szOpt, szCus, "
                             "szNo0, szNo1) values (?,?,?,?,?,?,?,?,?,?,?)",
                             {vb::Variant(static_cast<int>(st.iRowN)), vb::Variant(static_cast<int>(st.iType)),
                              vb::Variant(static_cast<int>(st.iFami)), vb::Variant(static_cast<int>(st.iGamm)),
                              vb::Variant(static_cast<int>(st.i_Qta)), vb::Variant(vb::Trim(st.szCod)),
                              vb::Variant(vb::Trim(st.szDes)), vb::Variant(vb::Trim(st.szOpt)),
                              vb::Variant(vb::Trim(st.szCus)), vb::Variant(vb::Trim(st.szNo0)),
                              vb::Variant(vb::Trim(st.szNo1))});
    // Commit happens only after a successful insert; a failure of either step gives the one write
    // message.
    if (!ok || !trans.bCommit()) {
        vMsgErrDb(kMsgCartWrite, kDbVarnel);
        return false;
    }
    return true;
}

void vAddCart(ST_CART &st)
{
    // The result is not checked: the window opens whether or not the row was written.
    bAddCartRow(st);
    FrmCart frm;
    frm.showModal();
}

bool bReadCart(std::vector<CartRow> &rows)
{
    rows.clear();
    db::Recordset rs;
    // Rows with the same code stay in the order they were written, by rowid.
    if (!bCatOpen(kDbVarnel,
                  "SELECT i_Qta, szCod, szOpt, szCus, iFami, iGamm, iType, iRowN, rowid AS lRowId  FROM TbCart "
                  "ORDER BY szCod, rowid",
                  rs))
        return false;
    for (; !rs.Eof(); rs.MoveNext()) {
        CartRow r;
        // A rowid that does not read as a number gives 0.
        r.lRowId = rs["lRowId"].isNumber() ? static_cast<int64_t>(rs["lRowId"].toNumber()) : 0;
        r.szQta = szVar2Str(rs["i_Qta"]);
        r.szCod = szVar2Str(rs["szCod"]);
        r.szOpt = szVar2Str(rs["szOpt"]);
        r.szCus = szVar2Str(rs["szCus"]);
        r.szFami = szVar2Str(rs["iFami"]);
        r.szGamm = szVar2Str(rs["iGamm"]);
        r.szType = szVar2Str(rs["iType"]);
        r.szRowN = szVar2Str(rs["iRowN"]);
        rows.push_back(std::move(r));
    }
    rs.Close();
    return true;
}

// The IFNULL terms let stored nulls match the shown values 0 or "". The shown texts are read back
// as numbers with iVar2Int.
bool bDelCartRow(const CartRow &row)
{
    // The row id names the row; the seven columns it was shown with make
    // sure it is still that row.
    const bool ok = bCatExec(kDbVarnel,
                             "DELETE FROM TbCart WHERE rowid=? AND IFNULL(iRowN,0)=? AND IFNULL(i_Qta,0)=? AND "
                             "IFNULL(szCod,'')=? AND IFNULL(szOpt,'')=? AND IFNULL(iFami,0)=? AND "
                             "IFNULL(iGamm,0)=? AND IFNULL(iType,0)=?",
                             {vb::Variant(row.lRowId), vb::Variant(static_cast<int>(iVar2Int(row.szRowN))),
                              vb::Variant(static_cast<int>(iVar2Int(row.szQta))), vb::Variant(row.szCod),
                              vb::Variant(row.szOpt), vb::Variant(static_cast<int>(iVar2Int(row.szFami))),
                              vb::Variant(static_cast<int>(iVar2Int(row.szGamm))),
                              vb::Variant(static_cast<int>(iVar2Int(row.szType)))});
    // A statement that matches no row, because the row changed, still succeeds: nothing is deleted
    // and true is returned.
    if (!ok)
        vMsgErrDb(kMsgCartWrite, kDbVarnel);
    return ok;
}

bool bEmptyCart()
{
    CDbTrans trans(CDatabase::instance(), kDbVarnel);
    bool ok = bCatExec(kDbVarnel, "DELETE FROM TbCart");
    // The second DELETE runs even when the first failed, and ok keeps both results.
    ok = bCatExec(kDbVarnel, "DELETE FROM HdrCarr") && ok;
    // Neither table is committed unless both statements succeeded.
    if (!ok || !trans.bCommit()) {
        vMsgErrDb(kMsgCartWrite, kDbVarnel);
        return false;
    }
    return true;
}
