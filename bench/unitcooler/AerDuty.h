#pragma once
// The unit-cooler selection that the benchmark times and selection_count
// counts: six duties of different families and refrigerants, each scanned
// and its rows priced.
#include "app/catalog/SelRecords.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"

#include <vector>

namespace aerbench {

inline ST_SEL_AER request(int16_t fami, double t, double dt, double kw, const char *fre)
{
    ST_SEL_AER st;
    st.iFami = fami;
    st.flTemCel = t;
    st.flDeltaT = dt;
    st.flTemEva = t - dt;
    st.flCapReq = kw * 1000;
    st.iMinUni = 1;
    st.szFreDes = fre;
    st.iVelVen = 3;
    st.flCoScam = 1;
    return st;
}

inline const std::vector<ST_SEL_AER> &requests()
{
    static const std::vector<ST_SEL_AER> reqs = {
        request(1, 0, 8, 25, "R404A"),  request(2, -20, 7, 60, "R449A"), request(5, -32, 6, 12, "R404A"),
        request(6, -25, 8, 30, "CO2"), request(7, -30, 8, 80, "NH3"),   request(58, 2, 7, 40, "R410A")};
    return reqs;
}

// One selection of every request; adds its ratings and rows.
inline void vSelectAll(long &ratings, long &rows)
{
    const ST_OPZ none;
    for (const ST_SEL_AER &st : requests()) {
        vClrItmAppo();
        vSetFlgOpzMoto(0, 0);
        unitcooler::SelStats s;
        unitcooler::eSelezione(st, unitcooler::flGetDtMax(st.szFreDes, st.iFami, 0), 15, false, &s);
        vCalcPrzItmAppo(1, 1, none, none, none, none, none);
        ratings += s.lRatings;
        rows += s.lRows;
    }
}

} // namespace aerbench
