#include "app/catalog/OpzCbo.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/catalog/ItmTable.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QComboBox>

std::string szOpzItem(const ST_OPZ &st)
{
    return szCmbPadTxt(st.szDes, 100, -1) + szCmbPadTxt(st.szMsg, 50, -1) + szCmbPadTxt(st.szSfx, 5, 0) +
           szCmbColInt(st.iStop) + szCmbColInt(st.iBitP) + szCmbColDbl(st.flCo0) + szCmbColDbl(st.flCo1) +
           szCmbColDbl(st.flCoP) + szCmbColInt(st.iNoPz) + szCmbPadTxt(st.szMsP, 50, -1);
}

void vLoadOpzCbo(QComboBox *cmb, int16_t iOpzT, int16_t iMask, int16_t &iPreset)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Params params{iOpzT};
    std::string sql = "SELECT szDes, szMsg, szsFx, iStop, iBitP, flCo0, flCo1, flCop, iNoPz, szMsP FROM TbOpz WHERE iOpzT=?";
    if (iMask > 0) {
        std::string list;
        for (int n = 0; n < 16; ++n) {
            if ((static_cast<uint16_t>(iMask) >> n) & 1u) {
                if (!list.empty())
                    list += ",";
                list += std::to_string(n);
            }
        }
        sql += " AND iBitP IN(" + list + ")";
    }
    sql += " ORDER BY iNdxV";
    int iSel = 0;
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, sql, rs, params)) {
        // The preset becomes the number of its highest set bit.
        if (iPreset < 1) {
            iPreset = 0;
        } else {
            int16_t b = 0;
            while ((iPreset >> (b + 1)) != 0)
                ++b;
            iPreset = b;
        }
        int row = 0;
        vCatFillCbo(cmb, rs, [&](db::Recordset &r) {
            ST_OPZ st;
            st.szDes = szVar2Str(r["szDes"]);
            st.szMsg = szVar2Str(r["szMsg"]);
            st.szSfx = szVar2Str(r["szSfx"]);
            st.iStop = iVar2Int(r["iStop"]);
            st.iBitP = iVar2Int(r["iBitP"]);
            st.flCo0 = static_cast<float>(flVar2Dbl(r["flCo0"]));
            st.flCo1 = static_cast<float>(flVar2Dbl(r["flCo1"]));
            st.flCoP = static_cast<float>(flVar2Dbl(r["flCoP"]));
            st.iNoPz = vb::CInt(flVar2Dbl(r["iNoPz"]));
            st.szMsP = szVar2Str(r["szMsP"]);
            std::string item = szOpzItem(st);
            // Counted once the item is built: a row left out takes no place.
            if (st.iBitP == iPreset)
                iSel = row;
            ++row;
            return item;
        });
    }
    if (cmb->count() > 0)
        vCmbSetIndex(cmb, iSel);
    vCmbSetVisible(cmb, true);
}

void vResetStOpz(ST_OPZ &st) { st = ST_OPZ{}; }

void vParseOpzTxt(const std::string &szItem, ST_OPZ &st)
{
    const std::string s = szCmbPad(szItem, 286);
    st.szDes = szCmbGetTxt(s, 1, 50);
    st.szMsg = szCmbGetTxt(s, 101, 50);
    st.szSfx = szCmbGetTxt(s, 151, 5);
    st.iStop = iCmbGetInt(s, 157);
    st.iBitP = iCmbGetInt(s, 163);
    st.flCo0 = static_cast<float>(flCmbGetDbl(s, 169));
    st.flCo1 = static_cast<float>(flCmbGetDbl(s, 190));
    st.flCoP = static_cast<float>(flCmbGetDbl(s, 211));
    st.iNoPz = iCmbGetInt(s, 232);
    st.szMsP = szCmbGetTxt(s, 237, 50);
}

void vParseOpzCbo(QComboBox *cmb, ST_OPZ &st)
{
    if (bCmbNoTutti(cmb))
        vParseOpzTxt(szCmbText(cmb), st);
    else
        vResetStOpz(st);
}

bool bChkOpzStop(QComboBox *cmb, ST_OPZ &st, const std::string &szCaption)
{
    vParseOpzCbo(cmb, st);
    if (st.iStop != 1)
        return false;
    vMsgErr(szCaption + vb::vbCrLf + st.szDes + vb::vbCrLf + st.szMsg);
    vCmbSetIndex(cmb, 0);
    return true;
}

std::string szGetOpzSfx(QComboBox *cmb)
{
    if (!bCmbNoTutti(cmb))
        return std::string();
    ST_OPZ st;
    vParseOpzTxt(szCmbText(cmb), st);
    if (st.szSfx.empty())
        return std::string();
    return st.szSfx + " - ";
}

std::string szJoinCodCmb(int16_t n, QComboBox *c0, QComboBox *c1, QComboBox *c2, QComboBox *c3, QComboBox *c4)
{
    std::string s = szGetOpzSfx(c0) + szGetOpzSfx(c1) + szGetOpzSfx(c2);
    if (n > 3)
        s += szGetOpzSfx(c3);
    if (n > 4)
        s += szGetOpzSfx(c4);
    if (vb::Right(s, 3) == " - ")
        s = vb::Left(s, vb::Len(s) - 3);
    return s;
}

void vLoadH2oCbo(QComboBox *cmb)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, "SELECT iCodi, szDes FROM HdrRefH2o ORDER BY iNdxV", rs)) {
        vCatFillCbo(cmb, rs, [](db::Recordset &r) {
            return szCmbPadTxt(szVar2Str(r["szDes"]), 100, -1) + szCmbColInt(iVar2Int(r["iCodi"]));
        });
        if (cmb->count() > 0)
            vCmbSetIndex(cmb, 0);
    }
    vCmbSetVisible(cmb, true);
}

void vLoadH2oMixCbo(QComboBox *cmbFlu, QComboBox *cmbMix)
{
    if (cmbFlu->count() == 0)
        return;
    vCmbSetVisible(cmbMix, false);
    cmbMix->clear();
    const int16_t iCodi = iVar2Int(vb::Variant(vb::Mid(szCmbText(cmbFlu), 102, 5)));
    db::Recordset rs;
    std::string sql = "SELECT szDes, iCodi, flF0, flF1, flF2, flF3 FROM BdyRefH2o WHERE iCodi=? ORDER BY iNdxV";
    if (bCatOpen(kDbVarnel, sql, rs, {iCodi})) {
        vCatFillCbo(cmbMix, rs, [](db::Recordset &r) {
            // The mixture's name through the dictionary, as the fluid's: an
            // English user reads "Ethylene glycol 30%" on the list and the sheet.
            return szCmbPadTxt(szVar2Str(r["szDes"]), 100, -1) + szCmbColInt(iVar2Int(r["iCodi"])) +
                   szCmbColDbl(flVar2Dbl(r["flF0"])) + szCmbColDbl(flVar2Dbl(r["flF1"])) +
                   szCmbColDbl(flVar2Dbl(r["flF2"])) + szCmbColDbl(flVar2Dbl(r["flF3"]));
        });
        if (cmbMix->count() > 0)
            vCmbSetIndex(cmbMix, 0);
    }
    vCmbSetVisible(cmbMix, true);
}

void vParseH2oMixCbo(QComboBox *cmb, ST_REF_H2O &st)
{
    if (!bCmbNoTutti(cmb)) {
        st = ST_REF_H2O{};
        return;
    }
    const std::string s = szCmbPad(szCmbText(cmb), 192);
    st.szDes = szCmbGetTxt(s, 1, 50);
    st.iCodi = iCmbGetInt(s, 102);
    st.flF0 = flCmbGetDbl(s, 108);
    st.flF1 = flCmbGetDbl(s, 129);
    st.flF2 = flCmbGetDbl(s, 150);
    st.flF3 = flCmbGetDbl(s, 171);
}

void vLoadCircuiCbo(QComboBox *cmb, const ST_ITEM &st)
{
    if (bCmbVisible(cmb))
        vCmbSetVisible(cmb, false);
    cmb->clear();
    for (int16_t c : {st.iCircui0, st.iCircui1, st.iCircui2, st.iCircui3, st.iCircui4, st.iCircui5, st.iCircui6,
                      st.iCircui7, st.iCircui8, st.iCircui9}) {
        if (c != 0)
            vCmbAddItem(cmb, "W" + vb::CStr(c));
    }
    if (cmb->count() > 0)
        vCmbSetIndex(cmb, 0);
    vCmbSetVisible(cmb, true);
}

namespace {

// A pitch text right-aligned in 20 characters (a longer text keeps its last 20).
std::string szPasItem(const std::string &szTxt)
{
    const long l = vb::Len(szTxt);
    if (l >= 20)
        return vb::Right(szTxt, 20);
    return vb::Space(20 - l) + szTxt;
}

} // namespace

void vLoadPasAleCbo(QComboBox *cmb, int16_t iFami, int16_t iGamm, int16_t iBit, int16_t bNoTutti)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    const int16_t iKind = 8;
    db::Params params{iKind};
    std::string sql = "SELECT DISTINCT flPasAle, szPasAle FROM " + szGetItmTable(iKind) + " WHERE " + szBitSql("iItmType");
    if (iFami != 0) {
        sql += " AND iFami=?";
        params.emplace_back(iFami);
    }
    if (iGamm != 0) {
        sql += " AND iGamm=?";
        params.emplace_back(iGamm);
    }
    if (iBit != 3) {
        sql += " AND " + szBitSql("iFluType");
        params.emplace_back(iBit);
    }
    db::Recordset rs;
    bool ok = iBit != 0 && bCatOpen(kDbVarnel, sql, rs, params);
    if (ok) {
        // The pitches go into the work tables as numbers, whatever the
        // regional decimal separator.
        // Each work table is refilled whole or left as it was.
        CDbTrans trans(CDatabase::instance(), kDbVarnel);
        bCatExec(kDbVarnel, "DELETE FROM TbPasAp");
        for (; !rs.Eof(); rs.MoveNext())
            bCatExec(kDbVarnel, "INSERT INTO TbPasAp (szPasAle, flPasAle) values (?,?)",
                     {szVar2Str(rs["szPasAle"]), flVar2Dbl(rs["flPasAle"])});
        rs.Close();
        trans.bCommit();
        ok = bCatOpen(kDbVarnel, "SELECT * FROM TbPasAp ORDER BY szPasAle", rs);
    }
    if (ok) {
        CDbTrans trans(CDatabase::instance(), kDbVarnel);
        bCatExec(kDbVarnel, "DELETE FROM TbPasApp");
        std::string szPrev = "A";
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string szPas = szVar2Str(rs["szPasAle"]);
            if (szPas != szPrev)
                bCatExec(kDbVarnel, "INSERT INTO TbPasApp (szPasAle, flPasAle) values (?,?)",
                         {szPas, flVar2Dbl(rs["flPasAle"])});
            szPrev = szPas;
        }
        rs.Close();
        trans.bCommit();
        ok = bCatOpen(kDbVarnel, "SELECT szPasAle FROM TbPasApp ORDER BY flPasAle", rs);
    }
    if (ok) {
        if (bNoTutti == 0)
            vCmbAddItem(cmb, szPasItem(szCmbTutti()));
        for (; !rs.Eof(); rs.MoveNext())
            vCmbAddItem(cmb, szPasItem(szVar2Str(rs["szPasAle"])));
        rs.Close();
        if (cmb->count() > 0)
            vCmbSetIndex(cmb, 0);
    }
    vCmbSetVisible(cmb, true);
}
