#pragma once
// The condenser selection that the benchmark times and selection_count
// counts: every range of the line in each air flow it offers, a 50 kW duty
// at 45 °C condensing and 30 °C air, a sound-power request low enough that
// the search climbs in steps of 2 dB(A) until each range yields a model.
#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/calc/ConRating.h"
#include "app/selection/WorkTables.h"

#include <vector>

namespace conbench {

// Every range of the line with each air flow it offers.
inline std::vector<ST_SEL_CON> requests()
{
    std::vector<ST_SEL_CON> out;
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT iFami, iGamm, iFlgF FROM TbGam WHERE ((iType/2)%2=1) ORDER BY iNdxV", rs))
        return out;
    ST_FRE fre;
    fre.szDes = "R404A";
    bLoadStFre(fre);
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int16_t flow : {1, 2}) {
            if ((iVar2Int(rs["iFlgF"]) & flow) == 0)
                continue;
            ST_SEL_CON st;
            st.iSelBase = 2;
            st.flCapCon = 50;
            st.flTemCon = 45;
            st.flTemAri = 30;
            st.iFluAri = flow;
            st.szFreDes = "R404A";
            st.flDesurr = 25;
            st.flCoScam = 1;
            st.iFami = iVar2Int(rs["iFami"]);
            st.iGamm = iVar2Int(rs["iGamm"]);
            st.iSonType = 1;
            st.flSonReq = st.flSonPot = 40;
            condenser::vCalcDuty(st, fre);
            out.push_back(st);
        }
    }
    return out;
}

// One selection over every request, in one refill of the work tables; adds
// its ratings and rows.
inline void vSelectAll(const std::vector<ST_SEL_CON> &reqs, long &ratings, long &rows)
{
    CWorkRefill refill;
    vClrItmAppo();
    for (const ST_SEL_CON &st : reqs) {
        const condenser::ConSelResult res = condenser::eSelezione(st, "");
        ratings += res.stats.lRatings;
        rows += res.stats.lRows;
    }
    refill.bEnd();
}

} // namespace conbench
