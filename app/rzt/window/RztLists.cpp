/*
 * Loads single catalogue rows behind the configurator's lists by key: each loader resets its
 * record, runs a parameterised query on the kDbVarnel catalogue and copies the fields of the first
 * row, so a key with no row, or a query that cannot be opened, leaves the record reset.
 */
#include "app/rzt/window/RztLists.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"

namespace {

// Opens the query and hands its first row to fill; nothing without a row.
template <class Fill>
void vLoadRow(const std::string &szSql, const db::Params &params, Fill fill)
{
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, szSql, rs, params))
        return;
    // Only the first row is read; any further matching rows are ignored.
    if (!rs.Eof())
        fill(rs);
    rs.Close();
}

// Keys are bound as 64-bit integer variants, widened from the 32-bit key.
vb::Variant key(int32_t l) { return vb::Variant(static_cast<int64_t>(l)); }

} // namespace

void vLoadStRztTubi(int32_t lKey, ST_RZT_TUBI &st)
{
    vResetStRztTubi(st);
    vLoadRow("SELECT * FROM TbRztTubi WHERE pkTubo=?", {key(lKey)}, [&st](const db::Recordset &rs) {
        st.pkTubo = lVar2Lng(rs["pkTubo"]);
        st.szDescri = szVar2Str(rs["szDescri"]);
        st.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
        st.flDiaExt = flVar2Dbl(rs["flDiaExt"]);
        st.flGeomet = flVar2Dbl(rs["flGeomet"]);
        st.iGeometr = flVar2Dbl(rs["iGeometr"]);
    });
}

void vLoadStRztLepa(int32_t lKey, ST_RZT_LEPA &st)
{
    vResetStRztLepa(st);
    vLoadRow("SELECT * FROM TbRztLePa WHERE pkLenPac=?", {key(lKey)}, [&st](const db::Recordset &rs) {
        st.pkLenPac = lVar2Lng(rs["pkLenPac"]);
        st.szDescri = szVar2Str(rs["szDescri"]);
        st.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
        st.flLenPac = flVar2Dbl(rs["flLenPac"]);
    });
}

void vLoadStRztMAle(int32_t lKey, ST_RZT_MALE &st)
{
    vResetStRztMAle(st);
    vLoadRow("SELECT * FROM TbRztMAle WHERE pkMatAle=?", {key(lKey)}, [&st](const db::Recordset &rs) {
        st.pkMatAle = lVar2Lng(rs["pkMatAle"]);
        st.szDescri = szVar2Str(rs["szDescri"]);
        st.flCoeThe = flVar2Dbl(rs["flCoeThe"]);
        st.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
    });
}

void vLoadStRztSAle(int32_t lKeyMat, int32_t lKeySpe, ST_RZT_SALE &st)
{
    vResetStRztSAle(st);
    // A fin thickness row is found by both its material and its thickness key, so a thickness key
    // under another material finds nothing.
    vLoadRow("SELECT * FROM TbRztSAle WHERE pkMatAle = ?   AND pkSpeAle = ?", {key(lKeyMat), key(lKeySpe)},
             [&st](const db::Recordset &rs) {
                 st.pkMatAle = lVar2Lng(rs["pkMatAle"]);
                 st.pkSpeAle = lVar2Lng(rs["pkSpeAle"]);
                 st.szDescri = szVar2Str(rs["szDescri"]);
                 st.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
                 st.flSpesso = flVar2Dbl(rs["flSpesso"]);
             });
}
