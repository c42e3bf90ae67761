#include "app/catalog/RztParts.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"

namespace {

int16_t bFlagOf(const vb::Variant &v) { return flVar2Dbl(v) != 0 ? -1 : 0; }

// Opens the row of a key; false (the record reset) when the query failed.
template <typename Rec, typename Reset, typename Read>
bool bLoadByKey(Rec &st, const std::string &szSql, int32_t lKey, Reset reset, Read read)
{
    db::Recordset rs;
    gszSql = szSql;
    if (!bCatOpen(kDbVarnel, gszSql, rs, {static_cast<int64_t>(lKey)})) {
        reset(st);
        return false;
    }
    bool ok = false;
    if (!rs.Eof()) {
        read(st, rs);
        ok = true;
    }
    rs.Close();
    return ok;
}

} // namespace

void vLoadStRztMoto(int32_t lKey, ST_RZT_MOTO &st)
{
    vResetStRztMoto(st);
    db::Recordset rs;
    gszSql = "SELECT * FROM TbRztMoto WHERE pkMoto=?";
    if (!bCatOpen(kDbVarnel, gszSql, rs, {static_cast<int64_t>(lKey)}))
        return;
    if (!rs.Eof()) {
        st.pkMoto = lVar2Lng(rs["pkMoto"]);
        st.szDesc = szVar2Str(rs["szDesc"]);
        st.iNdxVi = iVar2Int(rs["iNdxVi"]);
        st.flTMax = flVar2Dbl(rs["flTMax"]);
        st.iNumPo = iVar2Int(rs["iNumPo"]);
        st.flVolt = flVar2Dbl(rs["flVolt"]);
        st.flFreq = flVar2Dbl(rs["flFreq"]);
        st.fl_Rpm = flVar2Dbl(rs["fl_Rpm"]);
        st.flCosF = flVar2Dbl(rs["flCosF"]);
        st.flAmpe = flVar2Dbl(rs["flAmpe"]);
        st.i_Flag = iVar2Int(rs["i_Flag"]);
        st.bMotOn = bFlagOf(rs["bMotOn"]);
        st.szNote = szVar2Str(rs["szNote"]);
    }
    rs.Close();
}

void vLoadStRztVent(int32_t lKey, ST_RZT_VENT &st)
{
    vResetStRztVent(st);
    db::Recordset rs;
    gszSql = "SELECT * FROM TbRztVent WHERE pkVent = ?";
    if (!bCatOpen(kDbVarnel, gszSql, rs, {static_cast<int64_t>(lKey)}))
        return;
    if (!rs.Eof()) {
        st.pkVent = lVar2Lng(rs["pkVent"]);
        st.szDesc = szVar2Str(rs["szDesc"]);
        st.iNdxVi = iVar2Int(rs["iNdxVi"]);
        st.iNumPa = iVar2Int(rs["iNumPa"]);
        st.iOrien = iVar2Int(rs["iOrien"]);
        st.flAngl = flVar2Dbl(rs["flAngl"]);
        st.flDiam = flVar2Dbl(rs["flDiam"]);
        st.bVenOn = bFlagOf(rs["bVenOn"]);
        st.szNote = szVar2Str(rs["szNote"]);
    }
    rs.Close();
}

bool bLoadStRztCurv(int32_t lKeyMoto, int32_t lKeyVent, ST_RZT_CURV &st)
{
    vResetStRztCurv(st);
    db::Recordset rs;
    gszSql = "SELECT * FROM TbRztCurv  WHERE pkVent = ? AND   pkMoto = ?";
    if (!bCatOpen(kDbVarnel, gszSql, rs, {static_cast<int64_t>(lKeyVent), static_cast<int64_t>(lKeyMoto)}))
        return false;
    bool ok = false;
    if (!rs.Eof()) {
        st.pkMoto = lVar2Lng(rs["pkMoto"]);
        st.pkVent = lVar2Lng(rs["pkVent"]);
        st.flSc = flVar2Dbl(rs["flSc"]);
        double *m[4] = {&st.flM0, &st.flM1, &st.flM2, &st.flM3};
        double *p[4] = {&st.flP0, &st.flP1, &st.flP2, &st.flP3};
        int16_t *d[4] = {&st.i_D0, &st.i_D1, &st.i_D2, &st.i_D3};
        double *w[4] = {&st.flW0, &st.flW1, &st.flW2, &st.flW3};
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i);
            *m[i] = flVar2Dbl(rs["flM" + n]);
            *p[i] = flVar2Dbl(rs["flP" + n]);
            *d[i] = iVar2Int(rs["i_D" + n]);
            *w[i] = flVar2Dbl(rs["flW" + n]);
        }
        ok = true;
    }
    rs.Close();
    return ok;
}

bool bLoadStRztMate(ST_RZT_MATE &st, int32_t lKey)
{
    return bLoadByKey(st, "SELECT * FROM TbRztMate WHERE pkCodMat=?", lKey, vResetStRztMate,
                      [](ST_RZT_MATE &s, const db::Recordset &rs) {
                          s.pkCodMat = lVar2Lng(rs["pkCodMat"]);
                          s.szDesMat = szVar2Str(rs["szDesMat"]);
                          s.iNdxVMat = iVar2Int(rs["iNdxVisu"]);
                          s.fl000Mat = flVar2Dbl(rs["fl000Mat"]);
                          s.i_000Mat = iVar2Int(rs["i_000Mat"]);
                          s.szTheMat = szVar2Str(rs["szTheMat"]);
                      });
}

bool bLoadStRztNumC(ST_RZT_NUMC &st, int32_t lKey)
{
    return bLoadByKey(st, "SELECT * FROM TbRztNumC WHERE pkCodNum=?", lKey, vResetStRztNumC,
                      [](ST_RZT_NUMC &s, const db::Recordset &rs) {
                          s.pkCodNum = lVar2Lng(rs["pkCodNum"]);
                          s.szDesNum = szVar2Str(rs["szDesNum"]);
                          s.iNdxVNum = iVar2Int(rs["iNdxVisu"]);
                          s.fl000Num = flVar2Dbl(rs["fl000Num"]);
                          s.i_000Num = iVar2Int(rs["i_000Num"]);
                      });
}

bool bLoadStRztDiam(ST_RZT_DIAM &st, int32_t lKey)
{
    return bLoadByKey(st, "SELECT * FROM TbRztDiam WHERE pkCodDia=?", lKey, vResetStRztDiam,
                      [](ST_RZT_DIAM &s, const db::Recordset &rs) {
                          s.pkCodDia = lVar2Lng(rs["pkCodDia"]);
                          s.pkCodMaD = lVar2Lng(rs["pkCodMat"]);
                          s.szDesDia = szVar2Str(rs["szDesDia"]);
                          s.iNdxVDia = iVar2Int(rs["iNdxVisu"]);
                          s.fl000Dia = flVar2Dbl(rs["fl000Dia"]);
                          s.i_000Dia = iVar2Int(rs["i_000Dia"]);
                      });
}

bool bLoadStRztBatt(ST_RZT_BATT &st, int32_t lKey)
{
    return bLoadByKey(st, "SELECT * FROM TbRztBatt WHERE pkBatte=?", lKey, vResetStRztBatt,
                      [](ST_RZT_BATT &s, const db::Recordset &rs) {
                          s.pkBatte = lVar2Lng(rs["pkBatte"]);
                          s.iContai = iVar2Int(rs["iContai"]);
                          s.iTubAlt = iVar2Int(rs["iTubAlt"]);
                          s.iNumVen = iVar2Int(rs["iNumVen"]);
                          s.iLenPac = iVar2Int(rs["iLenPac"]);
                          s.iNumRan = iVar2Int(rs["iNumRan"]);
                          s.flPasAl = flVar2Dbl(rs["flPasAl"]);
                          s.iDiaVen = iVar2Int(rs["iDiaVen"]);
                      });
}
