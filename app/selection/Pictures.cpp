#include "app/selection/Pictures.h"

#include <QDir>
#include <QFileInfo>

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/catalog/ItmTable.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Text.h"

std::string szGetImgTec(const ST_ITEM &st, int16_t iKind, int16_t iOrient)
{
    switch (iKind) {
    case 1: return vb::Trim(st.szImgFrT);
    case 2: return vb::Trim(iOrient == 1 ? st.szImgFrV : st.szImgFrH);
    case 4: return vb::Trim(iOrient == 1 ? st.szImgH2V : st.szImgH2H);
    default: return vb::Trim(st.szImgH2T);
    }
}

std::string szGetImgTecDef() { return sys::programFolder() + "/Img/TecDef.Jpg"; }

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

std::string szFindPicture(const std::string &szFolder, const std::string &szName)
{
    const QString name = QString::fromStdString(vb::Trim(szName));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QDir dir(QString::fromStdString(szFolder));
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact.toStdString();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e).toStdString();
    return {};
}
