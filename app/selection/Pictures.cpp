/*
 * Looks up the picture file names of catalogue families, ranges and models in the catalogue
 * database. Family and range names come from one helper that runs a parameterised query and trims
 * szImg of the first row. Model names come from the model table of the product kind.
 */
#include "app/selection/Pictures.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/catalog/ItmTable.h"
#include "platform/vb/Text.h"


namespace {

// The trimmed szImg of the query's first row; "" without a row or when the
// query failed (the database object reports that).
std::string varGetImgSql(const std::string &szSql, const db::Params &params)
{
    db::Recordset rs;
    std::string name;
    if (bCatOpen(kDbVarnel, szSql, rs, params)) {
        if (!rs.Eof())
            name = szVar2Str(rs["szImg"]);
        rs.Close();
    }
    return name;
}

} // namespace

std::string szGetImgFam(const ST_FAM &st)
{
    // The values follow the order of the placeholders: here the family code, then the kind for the
    // bit test. In the range query the kind comes first.
    return varGetImgSql("SELECT szImg FROM TbFam WHERE iFami=? AND " + szBitSql("iType"),
                        {vb::Variant(static_cast<int>(st.iFami)), vb::Variant(static_cast<int>(st.iType))});
}

std::string szGetImgGam(const ST_GAM &st)
{
    return varGetImgSql("SELECT szImg FROM TbGam WHERE " + szBitSql("iType") + " AND iFami=? AND iGamm=?",
                        {vb::Variant(static_cast<int>(st.iType)), vb::Variant(static_cast<int>(st.iFami)),
                         vb::Variant(static_cast<int>(st.iGamm))});
}

std::string szGetImgItm(int16_t iKind, int16_t iFami, int16_t iGamm, const std::string &szCod)
{
    const std::string table = szGetItmTable(iKind);
    if (table.empty())
        return {};
    // Both columns are read under the alias szImgFile, so the row is read the same way for every
    // kind.
    const std::string col = (iKind == 1 || iKind == 2) ? "szImgFre" : "szImgH2o";
    std::string sql = "SELECT " + col + " As szImgFile FROM " + table + " WHERE iFami=?  AND  iGamm=?  AND szCod=? AND " +
             szBitSql("iItmType");
    db::Recordset rs;
    std::string name;
    if (bCatOpen("VARNEL", sql, rs, {vb::Variant(static_cast<int>(iFami)), vb::Variant(static_cast<int>(iGamm)),
                                        vb::Variant(szCod), vb::Variant(static_cast<int>(iKind))})) {
        if (!rs.Eof())
            name = szVar2Str(rs["szImgFile"]);
        rs.Close();
    }
    return name;
}
