#include "app/catalog/FamGamItmCbo.h"
#include "app/catalog/CatKeys.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/catalog/ItmTable.h"
#include "platform/vb/Text.h"

#include <QComboBox>


std::string szFamItem(const std::string &szDes, int16_t iType, int16_t iFami, int16_t iFlag, int16_t iFlgT)
{
    return szCmbPadTxt(szDes, 100, -1) + szCmbColInt(iType) + szCmbColInt(iFami) + szCmbColInt(iFlag) +
           szCmbColInt(iFlgT);
}

void vLoadFamCbo(QComboBox *cmb, int16_t iKind, int16_t bVisible)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Recordset rs;
    std::string sql = "SELECT szDes, iType, iFami, iFlag, iFlgT FROM TbFam WHERE " + szBitSql("iType") + " ORDER BY iNdxV";
    if (bCatOpen(kDbVarnel, sql, rs, {iKind})) {
        vCmbAddItem(cmb, szCmbTutti());
        vCatFillCbo(cmb, rs, [](db::Recordset &r) {
            return szFamItem(szVar2Str(r["szDes"]), iVar2Int(r["iType"]), iVar2Int(r["iFami"]),
                             iVar2Int(r["iFlag"]), iVar2Int(r["iFlgT"]));
        });
        if (cmb->count() > 0)
            vCmbSetIndex(cmb, 0);
    }
    vCmbSetVisible(cmb, bVisible != 0);
}

void vParseFamCbo(QComboBox *cmb, int16_t iKind, ST_FAM &st)
{
    if (!bCmbNoTutti(cmb)) {
        st.iType = iKind;
        st.iFami = st.iFlag = st.iFlgT = 0;
        st.szDes.clear();
        return;
    }
    const std::string s = szCmbPad(szCmbText(cmb), 130);
    st.szDes = szCmbGetTxt(s, 1, 50);
    st.iType = iCmbGetInt(s, 102);
    st.iFami = iCmbGetInt(s, 108);
    st.iFlag = iCmbGetInt(s, 114);
    st.iFlgT = iCmbGetInt(s, 120);
}

void vSetFamCbo(QComboBox *cmb, int16_t iKind, int16_t iFami)
{
    const int n = cmb->count();
    if (n == 0)
        return;
    ST_FAM st;
    for (int i = 0; i < n; ++i) {
        vCmbSetVisible(cmb, false);
        vCmbSetIndex(cmb, i);
        vCmbSetVisible(cmb, true);
        vParseFamCbo(cmb, iKind, st);
        if (st.iFami == iFami) {
            cmb->update();
            break;
        }
    }
}

void vSetFamCboItm(QComboBox *cmb, int16_t iKind, const ST_ITEM &stItm)
{
    // Neither hides nor shows the list: each step reaches the window's
    // handler while the list is visible.
    const int n = cmb->count();
    ST_FAM st;
    for (int i = 0; i < n; ++i) {
        vCmbSetIndex(cmb, i);
        vParseFamCbo(cmb, iKind, st);
        if (st.iFami == stItm.iFami) {
            cmb->update();
            break;
        }
    }
}

void vLoadGamCbo(QComboBox *cmb, int16_t iKind, int16_t iFami, int16_t iBit, int16_t bFam58)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Params params{iKind};
    std::string sql = "SELECT szDes,iType,iFami,iGamm,iFlgF,iFlgScam,iFlgCarr,iFlgAlim,iFlgMoto,iFlgSbri,iDefScam,iDefCarr,"
             "iDefAlim,iDefMoto,iDefSbri FROM TbGam WHERE " +
             szBitSql("iType");
    if (bFam58 != 0) {
        sql += " AND iFami=" + std::to_string(kFamR410A);
    } else if (iFami != 0) {
        sql += " AND iFami=?";
        params.emplace_back(iFami);
    }
    if (iBit != 0) {
        sql += " AND " + szBitSql("iFlgF");
        params.emplace_back(iBit);
    }
    sql += " ORDER BY iNdxV";
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, sql, rs, params)) {
        vCatFillCbo(cmb, rs, [](db::Recordset &r) {
            std::string s = szCmbPadTxt(szVar2Str(r["szDes"]), 100, -1);
            for (const char *c : {"iType", "iFami", "iGamm", "iFlgF", "iFlgScam", "iFlgCarr", "iFlgAlim", "iFlgMoto",
                                  "iFlgSbri", "iDefScam", "iDefCarr", "iDefAlim", "iDefMoto", "iDefSbri"})
                s += szCmbColInt(iVar2Int(r[c]));
            return s;
        });
        if (cmb->count() > 0) {
            // The remembered position may come from another window's list:
            // outside this list it selects nothing.
            vCmbSetIndex(cmb, giGamNdx);
            if (iFami == 5 && cmb->count() > 1)
                vCmbSetIndex(cmb, 1);
        }
    }
    vCmbSetVisible(cmb, true);
}

void vParseGamCbo(QComboBox *cmb, int16_t iKind, ST_GAM &st)
{
    if (!bCmbNoTutti(cmb)) {
        st.iType = iKind;
        st.iFami = st.iGamm = st.iFlgF = 0;
        st.szDes.clear();
        return;
    }
    const std::string s = szCmbPad(szCmbText(cmb), 124);
    st.iType = iCmbGetInt(s, 102);
    st.iFami = iCmbGetInt(s, 108);
    st.iGamm = iCmbGetInt(s, 114);
    st.iFlgF = iCmbGetInt(s, 120);
    st.szDes = szCmbGetTxt(s, 1, 30);
}

void vParseGamCboAll(QComboBox *cmb, int16_t iKind, ST_GAM &st)
{
    if (!bCmbNoTutti(cmb)) {
        vParseGamCbo(cmb, iKind, st);
        vResetStGamOpz(st);
        return;
    }
    const std::string s = szCmbPad(szCmbText(cmb), 186);
    vParseGamCbo(cmb, iKind, st);
    st.iFlgScam = iCmbGetInt(s, 126);
    st.iFlgCarr = iCmbGetInt(s, 132);
    st.iFlgAlim = iCmbGetInt(s, 138);
    st.iFlgMoto = iCmbGetInt(s, 144);
    st.iFlgSbri = iCmbGetInt(s, 150);
    st.iDefScam = iCmbGetInt(s, 156);
    st.iDefCarr = iCmbGetInt(s, 162);
    st.iDefAlim = iCmbGetInt(s, 168);
    st.iDefMoto = iCmbGetInt(s, 174);
    st.iDefSbri = iCmbGetInt(s, 180);
}

void vSetGamCbo(QComboBox *cmb, int16_t iKind, const ST_ITEM &stItm, int16_t iGamm)
{
    const int n = cmb->count();
    if (n == 0)
        return;
    ST_GAM st;
    for (int i = 0; i < n; ++i) {
        vCmbSetVisible(cmb, false);
        vCmbSetIndex(cmb, i);
        vCmbSetVisible(cmb, true);
        vParseGamCbo(cmb, iKind, st);
        if (st.iFami == stItm.iFami && st.iGamm == iGamm) {
            cmb->update();
            break;
        }
    }
}

void vSetVelCbo(QComboBox *cmbVel, int16_t iFlgF, int16_t iFluType)
{
    vCmbSetVisible(cmbVel, false);
    if (iFlgF > 1) {
        vCmbSetIndex(cmbVel, iFluType == 1 ? 0 : 1);
        vCmbSetVisible(cmbVel, true);
    }
}

void vLoadItmCbo(QComboBox *cmb, int16_t iKind, int16_t iFami, int16_t iGamm, int16_t iBit,
                 const std::string &szPrefix, int16_t bFltBit)
{
    if (!bCmbVisible(cmb))
        return;
    vCmbSetVisible(cmb, false);
    cmb->clear();
    const std::string szTable = szGetItmTable(iKind);
    if (!szTable.empty()) {
        db::Params params{iKind};
        std::string sql = "SELECT szCod, iFami, iGamm, iFluType, iCircui0, iCircui1, iCircui2, iCircui3, iCircui4, iCircui5, "
                 "iCircui6, iCircui7, iCircui8, iCircui9, iCollet0, iCollet1, iCollet2, iCollet3, iCollet4, iCollet5, "
                 "iCollet6, iCollet7, iCollet8, iCollet9, iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri, iStdAlim "
                 "FROM " +
                 szTable + " WHERE " + szBitSql("iItmType");
        if (iFami != 0) {
            sql += " AND iFami=?";
            params.emplace_back(iFami);
        }
        if (iGamm != 0) {
            sql += " AND iGamm=?";
            params.emplace_back(iGamm);
        }
        if (bFltBit != 0 && iBit != 3) {
            sql += " AND " + szBitSql("iFluType");
            params.emplace_back(iBit);
        }
        if (!szPrefix.empty()) {
            sql += " AND szCod LIKE ? ESCAPE '\\'";
            params.emplace_back(szLikePrefix(szPrefix));
        }
        sql += " ORDER BY iNdxVisu, szDes";
        db::Recordset rs;
        if (bCatOpen(kDbVarnel, sql, rs, params)) {
            vCatFillCbo(cmb, rs, [](db::Recordset &r) {
                std::string s = szCmbPadTxt(szVar2Str(r.Fields(0)), 100, 0);
                for (int c = 1; c < r.FieldCount(); ++c)
                    s += szCmbColInt(iVar2Int(r.Fields(c)));
                return s;
            });
            if (cmb->count() > 0)
                vCmbSetIndex(cmb, 0);
        }
    }
    vCmbSetVisible(cmb, true);
}

void vParseItmCbo(QComboBox *cmb, ST_ITEM &st)
{
    int16_t *circ[10] = {&st.iCircui0, &st.iCircui1, &st.iCircui2, &st.iCircui3, &st.iCircui4,
                         &st.iCircui5, &st.iCircui6, &st.iCircui7, &st.iCircui8, &st.iCircui9};
    int16_t *coll[10] = {&st.iCollet0, &st.iCollet1, &st.iCollet2, &st.iCollet3, &st.iCollet4,
                         &st.iCollet5, &st.iCollet6, &st.iCollet7, &st.iCollet8, &st.iCollet9};
    int16_t *flg[6] = {&st.iFlgScam, &st.iFlgCarr, &st.iFlgAlim, &st.iFlgMoto, &st.iFlgSbri, &st.iStdAlim};
    if (!bCmbNoTutti(cmb)) {
        st.szCod.clear();
        st.iFami = st.iGamm = st.iFluType = 0;
        for (int i = 0; i < 10; ++i)
            *circ[i] = *coll[i] = 0;
        for (int16_t *p : flg)
            *p = 0;
        return;
    }
    const std::string s = szCmbPad(szCmbText(cmb), 304);
    st.szCod = szCmbGetTxt(s, 1, 15);
    st.iFami = iCmbGetInt(s, 102);
    st.iGamm = iCmbGetInt(s, 108);
    st.iFluType = iCmbGetInt(s, 114);
    for (int i = 0; i < 10; ++i)
        *circ[i] = iCmbGetIntStrict(s, 120 + 6 * i);
    for (int i = 0; i < 10; ++i)
        *coll[i] = iCmbGetIntStrict(s, 180 + 6 * i);
    for (int i = 0; i < 6; ++i)
        *flg[i] = iCmbGetIntStrict(s, 240 + 6 * i);
}
