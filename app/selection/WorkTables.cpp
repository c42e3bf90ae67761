/*
 * Empties and fills the work tables of the kDbVarnel database. The candidate tables ItmAppo,
 * H2OAppo and ItmRese take one row per ST_ITEM plus three computed columns. TbSort and TbPrt0 take
 * rows of text cells under fixed column names. CWorkRefill groups a refill into one transaction
 * that bEnd commits and that rolls back when it is dropped without bEnd. bFillTbSort relies on
 * this so that TbSort is cleared and refilled as a whole or not at all.
 */
#include "app/selection/WorkTables.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "platform/vb/Text.h"

bool vClrTbSort() { return bCatExec(kDbVarnel, "DELETE FROM TbSort"); }
bool vClrTbPrt0() { return bCatExec(kDbVarnel, "DELETE FROM TbPrt0"); }
bool vClrItmAppo() { return bCatExec(kDbVarnel, "DELETE FROM ItmAppo"); }
bool vClrItmRese() { return bCatExec(kDbVarnel, "DELETE FROM ItmRese"); }
bool vClrH2OAppo() { return bCatExec(kDbVarnel, "DELETE FROM H2OAppo"); }

bool vInsItmAppo(const ST_ITEM &st, const std::string &szTable, double flLimTem, double flTArUsc, double flPorMin)
{
    // Only the three candidate tables: the name is never taken from outside.
    if (szTable != "ItmAppo" && szTable != "H2OAppo" && szTable != "ItmRese")
        return false;
    // The statement's text is the same for every row of a table: made once.
    static const std::string columns = [] {
        std::string cols;
        for (const ItmField &f : vItmWorkFields())
            cols += std::string(f.szName) + ",";
        return cols + "flLimTem,flTArUsc,flPorMin";
    }();
    static const std::string marks = [] {
        std::string m;
        for (size_t i = 0; i < vItmWorkFields().size(); ++i)
            m += "?,";
        return m + "?,?,?";
    }();
    static const std::string sqlItmAppo = "INSERT INTO ItmAppo (" + columns + ") values (" + marks + ")";
    static const std::string sqlH2OAppo = "INSERT INTO H2OAppo (" + columns + ") values (" + marks + ")";
    static const std::string sqlItmRese = "INSERT INTO ItmRese (" + columns + ") values (" + marks + ")";
    ST_ITEM rec = st;
    db::Params params;
    params.reserve(vItmWorkFields().size() + 3);
    // Parameters are added in the same field order as the columns, then flLimTem, flTArUsc and
    // flPorMin. The n-th "?" therefore binds the n-th column, and any change to one list must be
    // matched in the other.
    for (const ItmField &f : vItmWorkFields()) {
        switch (f.kind) {
        case ItmField::Int: params.emplace_back(static_cast<int>(f.i(rec))); break;
        case ItmField::Dbl: params.emplace_back(f.fl(rec)); break;
        // Text fields are trimmed before storing, so stored values carry no surrounding blanks.
        case ItmField::Txt: params.emplace_back(vb::Trim(f.sz(rec))); break;
        }
    }
    params.emplace_back(flLimTem);
    params.emplace_back(flTArUsc);
    params.emplace_back(flPorMin);
    const std::string &sql = szTable == "ItmAppo" ? sqlItmAppo : szTable == "H2OAppo" ? sqlH2OAppo : sqlItmRese;
    return bCatExec(kDbVarnel, sql, params);
}

namespace {

// A row with fewer cells than columns stores "" in the remaining ones. For example, three cells
// into TbPrt0 fill sz0 to sz2 and leave the other eight empty. A row with more cells than columns
// is refused and no statement runs.
bool bInsTextRow(const char *szTable, const std::vector<std::string> &names, const std::vector<std::string> &cells)
{
    if (cells.size() > names.size())
        return false;
    std::string cols;
    std::string marks;
    db::Params params;
    for (size_t i = 0; i < names.size(); ++i) {
        cols += (i ? "," : "") + names[i];
        marks += i ? ",?" : "?";
        params.emplace_back(i < cells.size() ? cells[i] : std::string());
    }
    return bCatExec(kDbVarnel, std::string("INSERT INTO ") + szTable + " (" + cols + ") values (" + marks + ")",
                    params);
}

const std::vector<std::string> &sortColumns()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // This yields 22 names: sz00 to sz09, then sz10 to sz21.
        for (int i = 0; i <= 21; ++i)
            v.push_back((i < 10 ? "sz0" : "sz") + std::to_string(i));
        return v;
    }();
    return names;
}

const std::vector<std::string> &prtColumns()
{
    static const std::vector<std::string> names = {"sz0", "sz1", "sz2", "sz3", "sz4", "sz5",
                                                   "sz6", "sz7", "sz8", "sz9", "szA"};
    return names;
}

} // namespace

bool bInsTbSort(const std::vector<std::string> &cells) { return bInsTextRow("TbSort", sortColumns(), cells); }

bool bInsTbPrt0(const std::vector<std::string> &cells) { return bInsTextRow("TbPrt0", prtColumns(), cells); }

bool bFillTbSort(const std::vector<std::vector<std::string>> &rows)
{
    // The refill is created before the clear, so the clear falls inside the same rollback as the
    // inserts.
    CWorkRefill refill;
    bool ok = vClrTbSort();
    for (const auto &r : rows)
        ok = bInsTbSort(r) && ok;
    // A refused row (too many cells) ran no statement: roll back as well.
    if (!ok) {
        vMsgErr(kMsgWorkWrite);
        return false; // the refill rolls back when it goes out of scope
    }
    return refill.bEnd();
}

CWorkRefill::CWorkRefill() : trans_(CDatabase::instance(), kDbVarnel) {}

bool CWorkRefill::bEnd()
{
    if (done_)
        return true;
    // done_ is set before the commit, so the commit is attempted at most once.
    done_ = true;
    if (trans_.bCommit())
        return true;
    // A failed commit is reported once through kMsgWorkWrite, and the caller receives false.
    vMsgErr(kMsgWorkWrite);
    return false;
}
