#include "app/selection/WorkTables.h"

#include "app/catalog/CatalogSupport.h"
#include "platform/vb/Text.h"

void vClrTbSort() { bCatExec(kDbVarnel, "DELETE FROM TbSort"); }
void vClrTbPrt0() { bCatExec(kDbVarnel, "DELETE FROM TbPrt0"); }
void vClrItmAppo() { bCatExec(kDbVarnel, "DELETE FROM ItmAppo"); }
void vClrItmRese() { bCatExec(kDbVarnel, "DELETE FROM ItmRese"); }
void vClrH2OAppo() { bCatExec(kDbVarnel, "DELETE FROM H2OAppo"); }

bool vInsItmAppo(const ST_ITEM &st, const std::string &szTable, double flLimTem, double flTArUsc)
{
    // Only the three candidate tables: the name is never taken from outside.
    if (szTable != "ItmAppo" && szTable != "H2OAppo" && szTable != "ItmRese")
        return false;
    ST_ITEM rec = st;
    std::string cols;
    std::string marks;
    db::Params params;
    for (const ItmField &f : vItmWorkFields()) {
        cols += f.szName;
        cols += ',';
        marks += "?,";
        switch (f.kind) {
        case ItmField::Int: params.emplace_back(static_cast<int>(f.i(rec))); break;
        case ItmField::Dbl: params.emplace_back(f.fl(rec)); break;
        case ItmField::Txt: params.emplace_back(vb::Trim(f.sz(rec))); break;
        }
    }
    cols += "flLimTem,flTArUsc";
    marks += "?,?";
    params.emplace_back(flLimTem);
    params.emplace_back(flTArUsc);
    return bCatExec(kDbVarnel, "INSERT INTO " + szTable + " (" + cols + ") values (" + marks + ")", params);
}
