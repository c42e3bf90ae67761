#pragma once
// The unit-cooler selection that the benchmark times and selection_count
// counts: six duties of different families and refrigerants, each scanned
// and its rows priced. Besides, duties of one range whose first unit count
// has no model in its band, so that the range is scanned at further counts,
// and duties of the same ranges met at their first count, to set against
// them.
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

// One range, a fan speed and a least unit count.
inline ST_SEL_AER rangeRequest(int16_t fami, int16_t gamm, int16_t velVen, int16_t minUni, double kw)
{
    ST_SEL_AER st = request(fami, 0, 6, kw, "R404A");
    st.iGamm = gamm;
    st.iVelVen = velVen;
    st.iMinUni = minUni;
    return st;
}

// At 0 °C and 6 K: CB 4.5 mm at high speed, two units at least, 15 kW (three
// units, not two) and 16 kW (two); one at least, 31 kW (two, not one) and
// 30 kW (one); IN 6 mm, two at least, 13 and 25 kW (three, not two) and 14
// and 24 kW (two).
inline const std::vector<ST_SEL_AER> &furtherCountRequests()
{
    static const std::vector<ST_SEL_AER> reqs = {rangeRequest(1, 1, 1, 2, 15), rangeRequest(1, 1, 1, 1, 31),
                                                 rangeRequest(2, 1, 3, 2, 13), rangeRequest(2, 1, 3, 2, 25)};
    return reqs;
}
inline const std::vector<ST_SEL_AER> &firstCountRequests()
{
    static const std::vector<ST_SEL_AER> reqs = {rangeRequest(1, 1, 1, 2, 16), rangeRequest(1, 1, 1, 1, 30),
                                                 rangeRequest(2, 1, 3, 2, 14), rangeRequest(2, 1, 3, 2, 24)};
    return reqs;
}

// One selection of every request of a list; adds its ratings and rows.
inline void vSelectEach(const std::vector<ST_SEL_AER> &reqs, long &ratings, long &rows)
{
    const ST_OPZ none;
    for (const ST_SEL_AER &st : reqs) {
        vClrItmAppo();
        vSetFlgOpzMoto(0, 0);
        unitcooler::SelStats s;
        unitcooler::eSelezione(st, unitcooler::flGetDtMax(st.szFreDes, st.iFami, 0), 15, false, &s);
        vCalcPrzItmAppo(1, 1, none, none, none, none, none);
        ratings += s.lRatings;
        rows += s.lRows;
    }
}
inline void vSelectAll(long &ratings, long &rows) { vSelectEach(requests(), ratings, rows); }

} // namespace aerbench
