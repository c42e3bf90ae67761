/*
 * Builds the unit-cooler result grid. vAerGridCols gives the captions, widths and visibility of
 * the AerCol columns, and iFillAerArray turns each ItmAppo row, cheapest first, into the texts of
 * those columns. ItmAppo must already hold the rows of a selection or verification. A per-unit
 * value is multiplied by the row's unit count where its column stands for all the units.
 */
#include "app/unitcooler/calc/AerGrid.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/SelHelpers.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace unitcooler {

std::vector<air::GridCol> vAerGridCols()
{
    const auto &g = gszGrdCap;
    std::vector<air::GridCol> cols(kAerCols);
    cols[AC_UNITS] = {g[0] + "\r\n", 450};
    cols[AC_MODEL] = {g[1] + "\r\n", 1600};
    cols[AC_PITCH] = {szCapUm(g[2], UM_FIN_PITCH), 950};
    cols[AC_CAP] = {szCapUm(g[3], UM_POWER_KW), 900};
    cols[AC_MARGIN] = {szCapUm(g[4], UM_PCT_1), 700};
    cols[AC_DT] = {szCapUm(g[5], UM_TEMP_DIFF), 700};
    cols[AC_AIR] = {szCapUm(g[9], UM_AIR_FLOW_0), 1000};
    cols[AC_SURF] = {szCapUm(g[10], UM_AREA), 1000};
    cols[AC_THROW] = {szCapUm(g[11], UM_METRE), 850};
    // The fans' power and the internal volume are one unit's, the columns
    // before them all the units': their captions say so.
    cols[AC_FANW] = {szCapWatt(szCapOneUnit(g[19])), 850};
    // The internal volume is in dm3, in the caption as in the cells.
    cols[AC_VOL] = {szCapUm(szCapOneUnit(g[27]), UM_VOL_DM3), 900};
    cols[AC_PRICE] = {szCapUm(g[23], UM_PRICE), 900};
    // Every column from AC_FAMI on gets no caption, width 0 and the hidden flag, so family, range,
    // code, evaporating temperature and static pressure stay in the row without being shown.
    for (int c = AC_FAMI; c < kAerCols; ++c)
        cols[static_cast<size_t>(c)] = {std::string(), 0, false};
    return cols;
}

int iFillAerArray(ui::XArray &arr, double flTemCel, int16_t iFami)
{
    // The array is emptied first, so a query that cannot be opened leaves no rows of an earlier
    // fill behind.
    arr.ReDim(-1, kAerCols - 1);
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs))
        return -1;
    const long n = rs.RecordCount();
    if (n < 1) {
        rs.Close();
        return 0;
    }
    arr.ReDim(static_cast<int>(n) - 1, kAerCols - 1);
    int i = 0;
    // The bound on i as well as Eof keeps the writes inside the rows dimensioned from RecordCount;
    // the returned i is the number of rows actually filled.
    for (; !rs.Eof() && i < n; rs.MoveNext(), ++i) {
        const int16_t units = iVar2Int(rs["iNumUnit"]);
        // A row whose fin-pitch limit temperature is above the room temperature gets "* " before
        // its count; the others get two blanks, so the counts line up.
        const double lim = flVar2Dbl(rs["flLimTem"]);
        // The delta T found by the search, shown as is and also taken from the room temperature
        // for the evaporating column: 2 °C with 7.5 K gives -5.5 °C.
        const double dtReal = flVar2Dbl(rs["flDtReal"]);
        // Capacity, air flow and surface are one unit's figures times the count, e.g. 2 units of
        // 3500 W show 7000 W; throw, fan power, volume and price are not multiplied.
        auto set = [&](int c, std::string v) { arr.setValue(i, c, std::move(v)); };
        set(AC_UNITS, std::string(lim > flTemCel ? "* " : "  ") + vb::Trim(vb::CStr(units)) + " x");
        set(AC_MODEL, szVar2Str(rs["szCod"]));
        set(AC_PITCH, szVar2Str(rs["szPasAle"]));
        set(AC_CAP, air::szFmtCapW(flVar2Dbl(rs["flResaPu"]) * units));
        set(AC_MARGIN, szFmtUm(flVar2Dbl(rs["flMargin"]), UM_PCT_1));
        set(AC_DT, szFmtUm(dtReal, UM_TEMP_DIFF));
        set(AC_AIR, szFmtUm(flVar2Dbl(rs["flPorAri"]) * units, UM_AIR_FLOW_0));
        set(AC_SURF, szFmtUm(flVar2Dbl(rs["flSupUni"]) * units, UM_AREA));
        set(AC_THROW, szFmtUm(flVar2Dbl(rs["flFrecci"]), UM_METRE));
        set(AC_FANW, szFmtWatt(flVar2Dbl(rs["flAsWatt"])));
        set(AC_VOL, szFmtUm(flVar2Dbl(rs["flVolInt"]), UM_VOL_DM3));
        set(AC_PRICE, szFmtUm(flVar2Dbl(rs["flPzoTot"]), UM_PRICE));
        set(AC_FAMI, szVar2Str(rs["iFami"]));
        set(AC_GAMM, szVar2Str(rs["iGamm"]));
        set(AC_COD, szVar2Str(rs["szCod"]));
        set(AC_TEVA, szFmtUm(flTemCel - dtReal, UM_TEMP));
        set(AC_STATP, iFami == 5 ? szFmtUm(flVar2Dbl(rs["flLivSon"]), UM_DBA) : std::string());
    }
    rs.Close();
    return i;
}

} // namespace unitcooler
