/*
 * Produces capacity tables for the models of one range. Each model is rated at a series of points
 * that sweep the delta T (mode 1), sweep the room temperature (mode 2) or stay at one point (mode
 * 0). The window checks the fields with stChkReseField and fills the work table ItmRese with
 * bFillItmRese; stCalcRese then rates those models at the points of vResePoints into ItmAppo.
 * iFillReseArray turns ItmAppo into the grid, and the vPrtDat functions with bWriteReseFile print
 * that grid. Each work table is rewritten inside a CWorkRefill, whose bEnd gives the result of the
 * whole refill.
 */
#include "app/unitcooler/calc/ReseCalc.h"
#include "app/catalog/CatKeys.h"

#include <cmath>

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/Corrections.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/Rating.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace unitcooler {

namespace {

// Counts of a span in steps; a hair of tolerance so that a last value that
// misses the bound by rounding is still counted.
constexpr double kStepTol = 1e-9;

double spanSteps(const ST_RESE &st)
{
    // Mode 1 counts steps of delta T and mode 2 steps of room temperature; mode 0 has no span.
    switch (st.iMode) {
    case 1: return (st.flDt1 - st.flDt0) / st.flDtStp;
    case 2: return (st.flTCel1 - st.flTCel0) / st.flTCelStp;
    default: return 0;
    }
}

std::string um(int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); }

} // namespace

long lResePoints(const ST_RESE &st)
{
    if (st.iMode == 0)
        return 1;
    // A zero, negative or NaN step fails this test and gives -1, and so does an infinite step
    // count; an end below its start, beyond the tolerance, gives 0 points.
    const double step = st.iMode == 1 ? st.flDtStp : st.flTCelStp;
    if (!(step > 0))
        return -1;
    const double n = spanSteps(st);
    if (!std::isfinite(n))
        return -1;
    if (n < -kStepTol)
        return 0;
    // The start counts, and so does every step that fits. Delta T 4 to 8 K by 0.5 gives 8 + 1 = 9
    // points; by 0.3 it gives 13.33, floored to 13, plus 1, so 14 points ending at 7.9 K. Counts
    // above 1e9 are capped there.
    const double count = std::floor(n + kStepTol) + 1;
    return count > 1e9 ? 1000000000L : static_cast<long>(count);
}

std::vector<ResePoint> vResePoints(const ST_RESE &st)
{
    std::vector<ResePoint> pts;
    const long n = lResePoints(st);
    // A count that is invalid or above kMaxResePoints gives no points at all, so stCalcRese then
    // writes no rows.
    if (n < 0 || n > kMaxResePoints)
        return pts;
    pts.reserve(static_cast<size_t>(n));
    // Each point is the start plus i steps, not a running sum, so rounding does not build up along
    // the table.
    for (long i = 0; i < n; ++i) {
        switch (st.iMode) {
        case 0: pts.push_back({st.flTCel0, st.flDt0}); break;
        case 1: pts.push_back({st.flTCel0, st.flDt0 + static_cast<double>(i) * st.flDtStp}); break;
        default: pts.push_back({st.flTCel0 + static_cast<double>(i) * st.flTCelStp, st.flDt0}); break;
        }
    }
    return pts;
}

bool bReseFieldUsed(int16_t iMode, int index)
{
    // Indices 0 to 2 are the room temperature's start, end and step, and 3 to 5 those of the delta
    // T. Both starts are checked in every mode; an end and a step only in the mode that sweeps
    // that quantity.
    switch (index) {
    case 0:
    case 3: return true;
    case 1:
    case 2: return iMode == 2;
    case 4:
    case 5: return iMode == 1;
    default: return false;
    }
}

ReseFieldMsg stChkReseField(ST_RESE &st, int index, const std::string &szCapT, const std::string &szCapD)
{
    ReseFieldMsg m;
    if (!bReseFieldUsed(st.iMode, index))
        return m;
    const char *step = "Step non corretto";
    switch (index) {
    case 0: m.szRaw = szLmtRefusal(st.flTCel0, -35, 18, szCapT, UM_TEMP); break;
    case 1:
        m.szRaw = szLmtRefusal(st.flTCel1, -35, 18, szCapT, UM_TEMP);
        // An end inside its span but below the start is refused with the span's message.
        if (m.szRaw.empty() && st.flTCel1 < st.flTCel0)
            m.szRaw = szLmtMsg(-35, 18, szCapT, UM_TEMP, false);
        break;
    case 2:
        if (!(st.flTCelStp > 0))
            m.szMsg = step;
        break;
    case 3: m.szRaw = szLmtRefusal(st.flDt0, kDtMin, 10.1, szCapD, UM_TEMP_DIFF); break;
    case 4:
        m.szRaw = szLmtRefusal(st.flDt1, kDtMin, 10.1, szCapD, UM_TEMP_DIFF);
        if (m.szRaw.empty() && st.flDt1 < st.flDt0)
            m.szRaw = szLmtMsg(kDtMin, 10.1, szCapD, UM_TEMP_DIFF, false);
        break;
    case 5:
        if (!(st.flDtStp > 0))
            m.szMsg = step;
        break;
    default: break;
    }
    // A step so small that the table would hold more than its most points.
    if (!m.bRefused() && (index == 2 || index == 5) && lResePoints(st) > kMaxResePoints)
        m.szMsg = step;
    return m;
}

std::string szFam5MsgRese(int16_t iFami, int16_t iGamm, double flTemCel, double flDeltaT, const std::string &szCapT,
                          const std::string &szCapD)
{
    if (iFami != 5 || (iGamm != 1 && iGamm != 2))
        return {};
    // Range 1 needs exactly 0 °C and 7 K, range 2 -32 °C and 6 K, within 1e-6; when both differ,
    // the temperature is reported.
    const double t = iGamm == 1 ? 0 : -32, dt = iGamm == 1 ? 7 : 6;
    if (std::fabs(flTemCel - t) > 1e-6)
        return szCondMsg(t, szCapT, "=", UM_TEMP, false);
    if (std::fabs(flDeltaT - dt) > 1e-6)
        return szCondMsg(dt, szCapD, "=", UM_TEMP_DIFF, false);
    return {};
}

bool bReseUnderDev(int16_t iFami, int16_t iGamm) { return iFami == kFamCO2 && iGamm == 1; }

bool bFillItmRese(int16_t iFami, int16_t iGamm, const std::string &szCod, int16_t iVelVen)
{
    CWorkRefill refill;
    vClrItmRese();
    // The join brings each model's fin-pitch limit temperature from TabLimTem into its row; a
    // model whose pitch has no TabLimTem entry is not listed.
    std::string sql = "SELECT TabLimTem.flLimTem,* FROM ColdItem INNER JOIN TabLimTem ON ColdItem.flPasAle = "
                      "TabLimTem.flPassAl  WHERE " +
                      szBitSql("iItmType") + " AND iFami=? AND iGamm=?";
    // The parameters follow the placeholders: kind, family, range, then the code or the fan speed.
    // With a code, only that model is read; otherwise a fan speed other than 0 or 3 filters on the
    // fan-type bit.
    db::Params params{static_cast<int>(kKindAer), static_cast<int>(iFami), static_cast<int>(iGamm)};
    if (!vb::Trim(szCod).empty()) {
        sql += " AND szCod=?";
        params.emplace_back(vb::Trim(szCod));
    } else if (iVelVen != 3 && iVelVen != 0) {
        sql += " AND " + szBitSql("iFluType");
        params.emplace_back(static_cast<int>(iVelVen));
    }
    sql += " ORDER BY szDes";
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, sql, rs, params)) {
        ST_ITEM itm;
        for (; !rs.Eof(); rs.MoveNext()) {
            vResetStItm(itm);
            vLoadStItm(itm, rs, kKindAer);
            vInsItmAppo(itm, "ItmRese", flVar2Dbl(rs["flLimTem"]), 0);
        }
        rs.Close();
    }
    // A failed open inserts nothing, and the result is the refill's outcome.
    return refill.bEnd();
}

double flResaRese(const ST_ITEM &itm, double flCorr, const std::string &szFre, double flDeltaT, double flTemCel)
{
    const bool nh3 = szFre == "NH3";
    if (itm.iCalType == 1) {
        // The ammonia factor takes the place of the band factor, once.
        const double f = nh3 ? flWetfNH3(flDeltaT, flTemCel) : flWetf(flDeltaT, flTemCel);
        return flResaWetf(itm.flResaUn, f, flCorr);
    }
    // For the other kinds the ammonia factor multiplies the polynomial capacity after its division
    // by 0.86.
    double c = flResaRiduz(itm.flResaUn, flRiduz(flDeltaT, flTemCel), flCorr) / 0.86;
    if (nh3)
        c *= flWetfNH3(flDeltaT, flTemCel);
    return c;
}

ReseRun stCalcRese(const ST_RESE &st, const std::string &szFre)
{
    ReseRun run;
    const std::vector<ResePoint> pts = vResePoints(st);
    CWorkRefill refill;
    vClrItmAppo();
    std::vector<ST_ITEM> models;
    {
        db::Recordset rs;
        if (bCatOpen(kDbVarnel, "SELECT * FROM ItmRese ORDER BY iNdxVisu", rs)) {
            for (; !rs.Eof(); rs.MoveNext()) {
                ST_ITEM itm;
                vResetStItm(itm);
                vLoadStItm(itm, rs, kKindAer);
                models.push_back(std::move(itm));
            }
            rs.Close();
        }
    }
    ST_FRE fre;
    fre.szDes = vb::Trim(szFre);
    // The refrigerant is loaded once; if that fails, every model is counted as missing at all of
    // its points.
    const bool freOk = bLoadStFre(fre);
    // bFindStItm reloads each model from the catalogue; a model no longer found adds its points to
    // lMissing and writes no row.
    for (ST_ITEM &itm : models) {
        // The model as the catalogue holds it now.
        if (!freOk || !bFindStItm(itm, kKindAer)) {
            run.lMissing += static_cast<long>(pts.size());
            continue;
        }
        const double flLimTem = flGetLimTem(itm.flPasAle);
        for (const ResePoint &p : pts) {
            // Example: 0 °C and 7 K give -7 °C evaporating. This value sets the refrigerant
            // correction and is stored in flSonTot, which iFillReseArray shows as the evaporating
            // temperature.
            const double te = p.flTemCel - p.flDeltaT;
            const double k = flCorrFre(te, itm.iCalType, fre);
            // -1 marks a point colder than the model's lowest room temperature flTMinEs.
            itm.iWarnTem = p.flTemCel < itm.flTMinEs ? -1 : 0;
            itm.iNumUnit = 1;
            itm.iSelType = 127;
            itm.flResaPu = flResaRese(itm, k, fre.szDes, p.flDeltaT, p.flTemCel);
            itm.flDtReal = p.flDeltaT;
            itm.flSonTot = te;
            if (vInsItmAppo(itm, "ItmAppo", flLimTem, p.flTemCel))
                ++run.lRows;
        }
    }
    run.bWriteOk = refill.bEnd();
    // When the refill fails, no row is reported as written.
    if (!run.bWriteOk)
        run.lRows = 0;
    return run;
}

std::vector<air::GridCol> vReseGridCols()
{
    const auto &g = gszGrdCap;
    std::vector<air::GridCol> cols(kReseCols);
    cols[RC_UNITS] = {g[0] + "\r\n", 450};
    cols[RC_MODEL] = {g[1] + "\r\n", 1600};
    cols[RC_PITCH] = {szCapUm(g[2], UM_FIN_PITCH), 950};
    cols[RC_CAP] = {szCapUm(g[3], UM_POWER_KW), 900};
    cols[RC_TCEL] = {szCapUm(g[26], UM_TEMP), 800};
    cols[RC_DT] = {szCapUm(g[5], UM_TEMP_DIFF), 700};
    cols[RC_TEVA] = {szCapUm(g[6], UM_TEMP), 800};
    cols[RC_AIR] = {szCapUm(g[9], UM_AIR_FLOW_0), 1000};
    cols[RC_SURF] = {szCapUm(g[10], UM_AREA), 1000};
    cols[RC_PRICE] = {szCapUm(g[23], UM_PRICE), 1000};
    for (int c = RC_THROW; c < kReseCols; ++c)
        cols[static_cast<size_t>(c)] = {std::string(), 0, false};
    return cols;
}

int iFillReseArray(ui::XArray &arr, int16_t iMode)
{
    arr.ReDim(-1, kReseCols - 1);
    // Mode 1 orders by the delta T and mode 2 by flTArUsc, the column shown as room temperature,
    // so the rows follow the swept quantity; mode 0 keeps the display order.
    const char *order = iMode == 1 ? " ORDER BY flDtReal " : iMode == 2 ? " ORDER BY flTArUsc " : " ORDER BY iNdxVisu";
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, std::string("SELECT * FROM ItmAppo") + order, rs))
        return -1;
    const long n = rs.RecordCount();
    if (n < 1) {
        rs.Close();
        return 0;
    }
    // RC_UNITS is left unfilled: every row of this table is one unit.
    arr.ReDim(static_cast<int>(n) - 1, kReseCols - 1);
    int i = 0;
    for (; !rs.Eof() && i < n; rs.MoveNext(), ++i) {
        const int16_t units = iVar2Int(rs["iNumUnit"]);
        auto set = [&](int c, std::string v) { arr.setValue(i, c, std::move(v)); };
        set(RC_MODEL, szVar2Str(rs["szCod"]));
        set(RC_PITCH, szVar2Str(rs["szPasAle"]));
        set(RC_CAP, air::szFmtCapW(flVar2Dbl(rs["flResaPu"]) * units));
        set(RC_TCEL, szFmtUm(flVar2Dbl(rs["flTArUsc"]), UM_TEMP));
        set(RC_DT, szFmtUm(flVar2Dbl(rs["flDtReal"]), UM_TEMP_DIFF));
        set(RC_TEVA, szFmtUm(flVar2Dbl(rs["flSonTot"]), UM_TEMP));
        set(RC_AIR, szFmtUm(flVar2Dbl(rs["flPorAri"]) * units, UM_AIR_FLOW_0));
        set(RC_SURF, szFmtUm(flVar2Dbl(rs["flSupUni"]) * units, UM_AREA));
        // A row with zero total price shows the list price marked "* ", any other the flPzoApp
        // price; the total itself goes to the hidden RC_PZOTOT column.
        const double tot = flVar2Dbl(rs["flPzoTot"]);
        set(RC_PRICE, tot == 0 ? "* " + vb::Trim(szFmtUm(flVar2Dbl(rs["flPzoLis"]), UM_PRICE))
                               : szFmtUm(flVar2Dbl(rs["flPzoApp"]), UM_PRICE));
        set(RC_THROW, szFmtUm(flVar2Dbl(rs["flFrecci"]), UM_METRE));
        set(RC_PZOTOT, szFmtUm(tot, UM_PRICE));
        set(RC_FAMI, szVar2Str(rs["iFami"]));
        set(RC_GAMM, szVar2Str(rs["iGamm"]));
        set(RC_COD, szVar2Str(rs["szCod"]));
    }
    rs.Close();
    return i;
}

void vPrtDatInput(ST_PRT &stPrt, const ST_RESE &st, const std::string &szFre)
{
    stPrt[5] = szTranslate("T cella");
    stPrt[6] = um(UM_TEMP);
    stPrt[7] = szFmtUm(st.flTCel0, UM_TEMP);
    // The steps in the unit of their rows, as typed.
    auto step = [](double flStp) { return vb::Trim(vb::CStr(vb::Round(flSI2Um(flStp, UM_TEMP_DIFF), 6))); };
    // A step is a difference, so the step lambda converts the temperature step and the delta-T
    // step as UM_TEMP_DIFF, rounded to 6 decimals to drop conversion noise.
    if (st.iMode == 2)
        stPrt[7] += " / " + szFmtUm(st.flTCel1, UM_TEMP) + "  Step " + step(st.flTCelStp);
    stPrt[11] = szTranslate("Delta T");
    stPrt[12] = um(UM_TEMP_DIFF);
    stPrt[13] = szFmtUm(st.flDt0, UM_TEMP_DIFF);
    if (st.iMode == 1)
        stPrt[13] += " / " + szFmtUm(st.flDt1, UM_TEMP_DIFF) + "  Step " + step(st.flDtStp);
    stPrt[23] = szTranslate("Refrigerante");
    stPrt[25] = vb::Trim(szFre);
}

void vPrtDatCaption(ST_PRT &stPrt)
{
    const auto &g = gszGrdCap;
    // Captions fill 131 to 139 and units 143 to 150, each unit eleven fields after its caption
    // (pitch caption 132, unit 143); the model caption at 131 has no unit.
    const std::string caps[9] = {g[1], g[2], g[3], g[26], g[5], g[6], g[9], g[10], g[11]};
    for (int c = 0; c < 9; ++c)
        stPrt[static_cast<size_t>(131 + c)] = caps[c];
    stPrt[140].clear();
    // The fin pitch is the catalogue's text in mm; the throw is shown as UM_METRE.
    const int kinds[8] = {UM_FIN_PITCH, UM_POWER_KW, UM_TEMP, UM_TEMP, UM_TEMP, UM_AIR_FLOW, UM_AREA, UM_METRE};
    for (int c = 0; c < 8; ++c)
        stPrt[static_cast<size_t>(143 + c)] = um(kinds[c]);
    stPrt[151].clear();
}

bool bWriteReseFile(PrtFile &file, const ST_PRT &stPrt, const ui::XArray &arr)
{
    // The rows are staged first: a failure leaves the file unwritten.
    {
        // Each grid row is staged into TbPrt0 as nine cells plus two empty ones, in the order of
        // the printed columns.
        CWorkRefill refill;
        vClrTbPrt0();
        const int cols[9] = {RC_MODEL, RC_PITCH, RC_CAP, RC_TCEL, RC_DT, RC_TEVA, RC_AIR, RC_SURF, RC_THROW};
        for (int r = 0; r < arr.rowCount(); ++r) {
            std::vector<std::string> cells;
            for (int c : cols)
                cells.push_back(vb::Trim(arr.Value(r, c)));
            cells.emplace_back();
            cells.emplace_back();
            bInsTbPrt0(cells);
        }
        if (!refill.bEnd())
            return false;
    }
    vPrtFileTitle(file, stPrt, FRM_RESE_AEROE);
    vPrtEmptyLines(file, 2);
    vPrtFileUser(file, stPrt);
    vPrtEmptyLines(file, 2);
    // Each input line has the caption left-aligned in 40 characters, the unit in 27 (blank for the
    // refrigerant) and the value right-aligned in 40.
    auto input = [&](int f, bool unit) {
        file.printLine(szPrtAlignL(stPrt[static_cast<size_t>(f)], 40) +
                       (unit ? szPrtAlignL(stPrt[static_cast<size_t>(f + 1)], 27) : vb::Space(27)) +
                       szPrtAlignR(stPrt[static_cast<size_t>(f + 2)], 40));
    };
    input(5, true);
    input(11, true);
    input(23, false);
    vPrtEmptyLines(file, 3);
    // The two caption rows of the table come first, then the rows staged in TbPrt0.
    file.printLine(szPrtTitleRow(stPrt, 0, kPrtRowRese));
    file.printLine(szPrtTitleRow(stPrt, 1, kPrtRowRese));
    vPrtFileTbPrt0(file, kPrtRowRese);
    return true;
}

} // namespace unitcooler
