/*
 * Turns the rows of the work table ItmAppo into the condenser result grid. conGridFill opens
 * ItmAppo ordered by flPzoApp and limits how many rows it keeps. For each kept row it copies the
 * figures with conGridRow and formats them with vConGridCells under one shared ConGridCtx; any
 * marked row flags the whole fill. vConGridCols gives captions and widths in the same column
 * order. flRowCapUnitKW reads one model's unit capacity back from the same table.
 */
#include "app/condenser/calc/ConGrid.h"

#include <algorithm>

#include "app/catalog/CatalogSupport.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/RowMarks.h"
#include "app/selection/SelHelpers.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace condenser {

// Reads the named columns of the recordset's current row only; it never moves the cursor, so the
// caller steps through the rows.
ConGridRow conGridRow(const db::Recordset &rs)
{
    ConGridRow r;
    r.iNumUnit = iVar2Int(rs["iNumUnit"]);
    r.iFluType = iVar2Int(rs["iFluType"]);
    r.iNumMoto = iVar2Int(rs["iNumMoto"]);
    r.iFami = iVar2Int(rs["iFami"]);
    r.iGamm = iVar2Int(rs["iGamm"]);
    r.iCollNdx = iVar2Int(rs["iCollNdx"]);
    r.szCod = szVar2Str(rs["szCod"]);
    r.flResaPu = flVar2Dbl(rs["flResaPu"]);
    r.flFrecci = flVar2Dbl(rs["flFrecci"]);
    r.flMargin = flVar2Dbl(rs["flMargin"]);
    r.flDtReal = flVar2Dbl(rs["flDtReal"]);
    r.flLimTem = flVar2Dbl(rs["flLimTem"]);
    r.flPorAri = flVar2Dbl(rs["flPorAri"]);
    r.flSupUni = flVar2Dbl(rs["flSupUni"]);
    r.flDiaVen = flVar2Dbl(rs["flDiaVen"]);
    r.flSonTot = flVar2Dbl(rs["flSonTot"]);
    r.flDbaMet = flVar2Dbl(rs["flDbaMet"]);
    r.flAsWatt = flVar2Dbl(rs["flAsWatt"]);
    r.flVolInt = flVar2Dbl(rs["flVolInt"]);
    r.flPzoTot = flVar2Dbl(rs["flPzoTot"]);
    r.flGirMin = flVar2Dbl(rs["flGirMin"]);
    r.flTMaxMo = flVar2Dbl(rs["flTMaxMo"]);
    return r;
}

std::vector<std::string> vConGridCells(const ConGridRow &r, const ConGridCtx &c, bool &bMarked)
{
    // flResaPu is the capacity of all n units (flRowCapUnitKW divides it by n), so it is shown as
    // it stands. Air flow, area, motors and the second capacity are one unit's and are multiplied
    // by n: 3 units of 12000 m³/h show 36000.
    const int16_t n = r.iNumUnit;
    CSelMarks marks;
    if (r.flTMaxMo < c.flTemCon)
        marks.vAdd(SelLimit::MotorAir);
    // The sound mark is only checked in selection mode (iSelMode 0); a verification row is never
    // marked as too loud.
    if (c.iSelMode == 0 && bSonOverLimit(c.iSonType, r.flSonTot, c.flSonReq))
        marks.vAdd(SelLimit::SoundOverMax);
    bMarked = marks.bMarked();
    std::vector<std::string> v(kConCols);
    v[0] = marks.szSign() + std::to_string(n) + " x";
    // Only models of air-flow type 3 get a suffix, chosen by the request's air flow: iFluAri 1
    // gives "V", any other value gives "H".
    v[1] = r.szCod + (r.iFluType == 3 ? (c.iFluAri == 1 ? "V" : "H") : "");
    v[2] = air::szFmtCapW(r.flResaPu);
    if (c.bFam8Gam1)
        v[3] = air::szFmtCapW(r.flFrecci * n);
    v[4] = szFmtUm(r.flMargin, UM_PCT_1);
    v[5] = szFmtUm(r.flDtReal, UM_TEMP_DIFF);
    v[6] = vb::Trim(szFmtUm(r.flLimTem, UM_TEMP));
    v[7] = szFmtUm(r.flPorAri * n, UM_AIR_FLOW_0);
    v[8] = szFmtUm(r.flSupUni * n, UM_AREA);
    v[9] = std::to_string(r.iNumMoto * n) + " x " + szFmtFanDia(r.flDiaVen);
    v[10] = szFmtUm(r.flSonTot, UM_DBA);
    // The pressure column repeats the level and adds, in brackets, the distance flDbaMet in the
    // user's length unit, with no decimals.
    if (c.iSonType != 1)
        v[11] = szFmtUm(r.flSonTot, UM_DBA) + " (" + vb::Format(flSI2Um(r.flDbaMet, UM_LENGTH), "###") +
                vb::Trim(stUm[UM_LENGTH].szUm) + ")";
    v[12] = szFmtWatt(r.flAsWatt);
    v[13] = szFmtUm(r.flVolInt, UM_VOL_DM3);
    // The class of one unit: its capacity over its own fans' power; none for
    // range 1001 (outside the classes) and none without fan power.
    if (r.iGamm != 1001 && n > 0)
        v[14] = szClsEffUnit(r.flResaPu / n, r.flAsWatt);
    // Columns 16 to 20 hold the keys the preview reads back. The speed is written with vb::CStr,
    // not in a display unit.
    v[15] = vb::Trim(szFmtUm(r.flPzoTot, UM_PRICE));
    v[16] = std::to_string(r.iFami);
    v[17] = std::to_string(r.iGamm);
    v[18] = vb::CStr(r.flGirMin);
    v[19] = r.szCod;
    v[20] = std::to_string(r.iCollNdx);
    v[kConColNote] = marks.szNote();
    return v;
}

ConGridFill conGridFill(const ConGridCtx &c)
{
    ConGridFill fill;
    db::Recordset rs;
    // If the table cannot be opened, bRead stays false and the grid is left empty.
    if (!bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs))
        return fill;
    fill.bRead = true;
    fill.iRows = rs.RecordCount();
    if (fill.iRows < 1)
        return fill;
    // Example: 4 ranges × 5 rows + 1 gives 21. A table of 30 rows shows 21, while iRows still
    // reports 30.
    const int ceiling = giNumGamCon * giMaxRowCon + 1;
    const int m = std::min(fill.iRows, ceiling);
    fill.cells.assign(static_cast<size_t>(m), std::vector<std::string>(kConCols));
    // The loop also stops at Eof, so a RecordCount above the rows actually read leaves the
    // remaining cell rows blank.
    for (int i = 0; i < m && !rs.Eof(); ++i, rs.MoveNext()) {
        bool marked = false;
        fill.cells[static_cast<size_t>(i)] = vConGridCells(conGridRow(rs), c, marked);
        if (marked)
            fill.bMarked = true;
    }
    return fill;
}

std::vector<air::GridCol> vConGridCols(bool bFam8Gam1, int16_t iSonType)
{
    const auto &g = gszGrdCap;
    auto um = [](const std::string &t, int k) { return szCapUm(t, k); };
    std::vector<air::GridCol> cols = {
        {g[0] + "\r\n", 400},
        {g[1] + "\r\n", 1450},
        {um(g[3], UM_POWER_KW), 750},
        {um(g[3], UM_POWER_KW), 750, bFam8Gam1},
        {um(g[4], UM_PCT_1), 650},
        {um(g[5], UM_TEMP_DIFF), 700},
        {um(g[24], UM_TEMP_DIFF), 700},
        {um(g[9], UM_AIR_FLOW_0), bFam8Gam1 ? 900 : 1200},
        {um(g[10], UM_AREA), 1000},
        {szFanDiaUm().empty() ? g[15] + "\r\n" : szCapUmTxt(g[15], szFanDiaUm()), 850},
        {um(g[13], UM_DBA), 1200, iSonType == 1},
        {um(g[12], UM_DBA), 1200, iSonType != 1},
        // The fans' power and the internal volume are one unit's: the
        // captions say so.
        {szCapWatt(szCapOneUnit(g[19])), 850},
        // The internal volume under its own name, as on the unit coolers'
        // grid: "Capacita'" reads as the capacity once translated.
        {um(szCapOneUnit(g[27]), UM_VOL_DM3), 850},
        {g[28], 300},
        {um(g[23], UM_PRICE), 900},
    };
    // The 16 listed columns fill indices 0 to 15. The five hidden key columns get no caption, no
    // width and no visibility, which puts the note at index 21 (kConColNote), as vConGridCells
    // writes it.
    for (int k = 16; k < kConColNote; ++k)
        cols.push_back({"", 0, false});
    cols.push_back({"\r\n" + szTranslate("Note"), 3000});
    return cols;
}

double flRowCapUnitKW(const std::string &szCod)
{
    db::Recordset rs;
    // Looks the model up by its trimmed code and uses the first matching row; 0 when the table
    // cannot be read or the model has no row.
    if (!bCatOpen(kDbVarnel, "SELECT flResaPu, iNumUnit FROM ItmAppo WHERE szCod=?", rs, {vb::Trim(szCod)}) ||
        rs.Eof())
        return 0;
    const int16_t n = iVar2Int(rs["iNumUnit"]);
    // Example: flResaPu 48000 W over 2 units gives 24 kW. A unit count of 0 or less gives 0
    // instead of a division.
    return n > 0 ? flVar2Dbl(rs["flResaPu"]) / n / 1000 : 0;
}

} // namespace condenser
