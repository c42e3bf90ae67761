#include "app/catalog/RztCodeCbo.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QComboBox>

namespace {

// A name of the RZT tables (motors, fans, materials, lengths), which the
// editors let the user type: shown in the user's language when the
// dictionary knows it, else as typed, and never added to the dictionary.
std::string szKnownName(const vb::Variant &v) { return szTranslateKnown(szVar2Str(v)); }

// The rows of the query into the list, the first item selected.
void vFill(QComboBox *cmb, db::Recordset &rs, const std::function<std::string(db::Recordset &)> &item)
{
    vCatFillCbo(cmb, rs, item);
    if (cmb->count() > 0)
        vCmbSetIndex(cmb, 0);
}

// A number rounded to a whole number, a half to the even neighbour.
int32_t lRound(const vb::Variant &v) { return vb::CLng(flVar2Dbl(v)); }

} // namespace

void vLoadRztMotoCbo(QComboBox *cmb, int16_t iOnLine, const std::string &szFilter)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Params params;
    std::string sql = "SELECT * FROM TbRztMoto";
    if (iOnLine != 0 || !szFilter.empty())
        sql += " WHERE ";
    if (iOnLine != 0)
        sql += "bMotOn<>0";
    if (!szFilter.empty()) {
        if (iOnLine != 0)
            sql += " AND ";
        sql += "szDesc LIKE ? ESCAPE '\\'";
        params.emplace_back(szLikePrefix(szFilter));
    }
    sql += " ORDER BY iNdxVi,szDesc";
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, sql, rs, params)) {
        vFill(cmb, rs, [](db::Recordset &r) {
            return szCmbPadTxt(szKnownName(r["szDesc"]), 100, 0) + szCmbColLng(lVar2Lng(r["pkMoto"])) +
                   szCmbColLng(lRound(r["flFreq"])) + szCmbColInt(iVar2Int(r["iNumPo"])) +
                   szCmbColInt(iVar2Int(r["i_Flag"]));
        });
    }
    vCmbSetVisible(cmb, true);
}

void vLoadRztVentCbo(QComboBox *cmb, int32_t lKeyMoto, int16_t iPerMoto, const std::string &szFilter,
                     const std::string &szDiam)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Params params;
    std::string sql;
    // The diameter must be a number; any other text matches no fan.
    bool ok = true;
    double flDiam = 0;
    if (!szDiam.empty()) {
        const vb::Variant vDiam(vb::Trim(szDiam));
        ok = vb::IsNumeric(vDiam) && !vb::Trim(szDiam).empty();
        if (ok)
            flDiam = vb::CDbl(vDiam);
    }
    if (iPerMoto != 0) {
        sql = "SELECT TbRztCurv.pkMoto, * FROM TbRztVent "
                 "INNER JOIN TbRztCurv ON TbRztVent.pkVent = TbRztCurv.pkVent "
                 "WHERE TbRztCurv.pkMoto = ?  AND TbRztVent.bVenOn<>0";
        params.emplace_back(static_cast<int64_t>(lKeyMoto));
        if (!szDiam.empty()) {
            sql += "  AND TbRztVent.flDiam =?";
            params.emplace_back(flDiam);
        }
    } else {
        sql = "SELECT szDesc, pkVent FROM TbRztVent";
        if (!szFilter.empty()) {
            sql += " WHERE szDesc LIKE ? ESCAPE '\\'";
            params.emplace_back(szLikePrefix(szFilter));
        }
        if (!szDiam.empty()) {
            sql += szFilter.empty() ? " WHERE flDiam =?" : "  AND flDiam =?";
            params.emplace_back(flDiam);
        }
        sql += " ORDER BY iNdxVi, szDesc";
    }
    db::Recordset rs;
    if (ok && bCatOpen(kDbVarnel, sql, rs, params)) {
        const bool bJoin = iPerMoto != 0;
        vFill(cmb, rs, [bJoin](db::Recordset &r) {
            return szCmbPadTxt(szKnownName(r["szDesc"]), 100, 0) + szCmbColLng(lVar2Lng(r["pkVent"])) +
                   szCmbColLng(bJoin ? lRound(r["flDiam"]) : 0);
        });
    }
    cmb->update();
    vCmbSetVisible(cmb, true);
}

void vLoadCodCbo(QComboBox *cmb, const std::string &szSql, const db::Params &params)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, szSql + " ORDER BY iNdxVisu", rs, params)) {
        vFill(cmb, rs, [](db::Recordset &r) {
            return szCmbPadTxt(szKnownName(r["szDes"]), 100, 0) + szCmbColLng(lVar2Lng(r["pkCod"]));
        });
    }
    cmb->update();
    vCmbSetVisible(cmb, true);
}

int32_t lGetCboKey(const std::string &szItem)
{
    std::string s = szItem;
    if (vb::Len(s) < 100)
        s = szCmbPad(s, 111);
    return lVar2Lng(vb::Variant(vb::Mid(szCmbPad(s, 110), 102, 9)));
}

int32_t lGetCboKey2(const std::string &szItem)
{
    std::string s = szItem;
    if (vb::Len(s) < 100)
        s = szCmbPad(s, 121);
    return lVar2Lng(vb::Variant(vb::Mid(szCmbPad(s, 120), 112, 9)));
}

bool bLoadStRztMotoCbo(const std::string &szItem, ST_RZT_MOTO &st) { return bLoadStRztMoto(lGetCboKey(szItem), st); }

bool bLoadStRztVentCbo(const std::string &szItem, ST_RZT_VENT &st) { return bLoadStRztVent(lGetCboKey(szItem), st); }
