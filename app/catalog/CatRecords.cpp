#include "app/catalog/CatRecords.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

ST_LNG stLng;

namespace {
// vResetState puts the language record back as at launch.
const bool kStateResetAdded = (vAddStateReset([] { stLng = {}; }), true);
} // namespace

namespace {

void vReadOpzBlock(ST_GAM &st, const db::Recordset &rs)
{
    st.iFlgScam = iVar2Int(rs["iFlgScam"]);
    st.iFlgCarr = iVar2Int(rs["iFlgCarr"]);
    st.iFlgAlim = iVar2Int(rs["iFlgAlim"]);
    st.iFlgMoto = iVar2Int(rs["iFlgMoto"]);
    st.iFlgSbri = iVar2Int(rs["iFlgSbri"]);
    st.iDefScam = iVar2Int(rs["iDefScam"]);
    st.iDefCarr = iVar2Int(rs["iDefCarr"]);
    st.iDefAlim = iVar2Int(rs["iDefAlim"]);
    st.iDefMoto = iVar2Int(rs["iDefMoto"]);
    st.iDefSbri = iVar2Int(rs["iDefSbri"]);
}

} // namespace

bool bLoadStGam(ST_GAM &st)
{
    db::Recordset rs;
    std::string sql = "SELECT * FROM TbGam WHERE " + szBitSql("iType") + " AND iFami=? AND iGamm=?";
    if (!bCatOpen(kDbVarnel, sql, rs, {st.iType, st.iFami, st.iGamm}))
        return false;
    bool ok = false;
    if (!rs.Eof()) {
        st.iType = iVar2Int(rs["iType"]);
        st.iFami = iVar2Int(rs["iFami"]);
        st.iGamm = iVar2Int(rs["iGamm"]);
        st.szDes = szVar2Str(rs["szDes"]);
        st.iFlgF = iVar2Int(rs["iFlgF"]);
        st.iCalc = iVar2Int(rs["iCalc"]);
        vReadOpzBlock(st, rs);
        ok = true;
    }
    rs.Close();
    return ok;
}

void vResetStGamOpz(ST_GAM &st)
{
    st.iFlgScam = st.iFlgCarr = st.iFlgAlim = st.iFlgMoto = st.iFlgSbri = 0;
    st.iDefScam = st.iDefCarr = st.iDefAlim = st.iDefMoto = st.iDefSbri = 0;
}

bool bLoadStFre(ST_FRE &st)
{
    db::Recordset rs;
    std::string sql = "SELECT * FROM TbFre WHERE szDes=?";
    if (!bCatOpen(kDbVarnel, sql, rs, {vb::Trim(st.szDes)}))
        return false;
    bool ok = false;
    if (!rs.Eof()) {
        st.szDes = szVar2Str(rs["szDes"]);
        st.iNdxV = iVar2Int(rs["iNdxV"]);
        for (int i = 0; i < 10; ++i) {
            st.flVT[i] = flVar2Dbl(rs["flVT" + std::to_string(i)]);
            st.flNT[i] = flVar2Dbl(rs["flNT" + std::to_string(i)]);
        }
        for (int i = 0; i < 9; ++i) {
            st.flVF[i] = flVar2Dbl(rs["flVF" + std::to_string(i)]);
            st.flNF[i] = flVar2Dbl(rs["flNF" + std::to_string(i)]);
        }
        st.flVCo = flVar2Dbl(rs["flVCo"]);
        st.flNCo = flVar2Dbl(rs["flNCo"]);
        // Read as a number and rounded, a half to the even neighbour.
        st.iCalT = vb::CInt(flVar2Dbl(rs["iCalT"]));
        st.flMCo = flVar2Dbl(rs["flMCo"]);
        st.flMSu = flVar2Dbl(rs["flMSu"]);
        st.flMDf = flVar2Dbl(rs["flMDf"]);
        st.bFlag = flVar2Dbl(rs["bFlag"]) != 0 ? vb::True : vb::False;
        ok = true;
    }
    rs.Close();
    return ok;
}

bool bLoadStCol(ST_COL &st)
{
    db::Recordset rs;
    std::string sql = "SELECT * FROM TbCol WHERE iCodColl=?";
    if (!bCatOpen(kDbVarnel, sql, rs, {st.iCodColl}))
        return false;
    bool ok = false;
    if (!rs.Eof()) {
        st.iCodColl = iVar2Int(rs["iCodColl"]);
        st.flDiaEst = flVar2Dbl(rs["flDiaEst"]);
        st.szDiaGas = szVar2Str(rs["szDiaGas"]);
        ok = true;
    }
    rs.Close();
    return ok;
}

void vLoadStLng()
{
    const std::string szNoImg = "SorryNotImg.Jpg";
    stLng.szAero = stLng.szCond = stLng.szBrin = stLng.szDryC = stLng.szCong = szNoImg;
    db::Recordset rs;
    std::string sql = "SELECT * FROM TbLng WHERE i_Ndx=?";
    if (!bCatOpen(kDbDictio, sql, rs, {stUsrCfg.iLingua}))
        return;
    if (!rs.Eof()) {
        stLng.szAero = szVar2Str(rs["szAero"]);
        stLng.szCond = szVar2Str(rs["szCond"]);
        stLng.szBrin = szVar2Str(rs["szBrin"]);
        stLng.szDryC = szVar2Str(rs["szDryC"]);
        stLng.szCong = szVar2Str(rs["szCong"]);
    }
    rs.Close();
}

std::string szGetOpzFlgSql(const std::string &szName, int16_t bit)
{
    // Only the five option words name a mask column.
    if (bit <= 0 || bit > 30 ||
        (szName != "Scam" && szName != "Carr" && szName != "Alim" && szName != "Moto" && szName != "Sbri"))
        return std::string();
    const long value = 1L << bit;
    return " AND ((CAST(iFlg" + szName + " AS INTEGER)/" + std::to_string(value) + ")%2=1)";
}

std::string szFreCboSql(bool bNoFlagged)
{
    return std::string("SELECT szDes FROM TbFre") + (bNoFlagged ? " WHERE COALESCE(bFlag,0)=0" : "") +
           " ORDER BY iNdxV";
}
