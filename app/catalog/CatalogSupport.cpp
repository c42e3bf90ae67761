#include "app/catalog/CatalogSupport.h"

#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"

std::string szCatTranslate(const std::string &szTxt)
{
    if (szTxt.empty())
        return szTxt;
    return szTranslate(szTxt);
}

bool bCatOpen(const std::string &szDb, const std::string &szSql, db::Recordset &rs, const db::Params &params)
{
    return CDatabase::instance().RSOpen(szDb, szSql, rs, params);
}

bool bCatExec(const std::string &szDb, const std::string &szSql, const db::Params &params)
{
    return CDatabase::instance().Execute(szDb, szSql, params);
}

std::string szBitSql(const std::string &szCol)
{
    return "((CAST(" + szCol + " AS INTEGER)/?)%2=1)";
}

std::string szLikePrefix(const std::string &szPrefix)
{
    std::string out;
    for (char c : szPrefix) {
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out + "%";
}
