#include "app/catalog/CatalogSupport.h"

#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/catalog/ComboItems.h"
#include "app/core/Helpers.h"
#include "platform/vb/RuntimeError.h"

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

bool bCatReads(const std::function<void()> &reads)
{
    CReadWatch watch(CDatabase::instance(), kDbVarnel);
    reads();
    return !watch.bReport();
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

void vCatFillCbo(QComboBox *cmb, db::Recordset &rs, const std::function<std::string(db::Recordset &)> &item)
{
    std::string szErr;
    for (; !rs.Eof(); rs.MoveNext()) {
        try {
            vCmbAddItem(cmb, item(rs));
        } catch (const vb::RuntimeError &e) {
            if (szErr.empty())
                szErr = e.message();
        }
    }
    rs.Close();
    if (!szErr.empty())
        vMsgErrRaw(szErr);
}
