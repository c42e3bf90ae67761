#include "app/unitcooler/calc/AerCalc.h"
#include "app/catalog/CatKeys.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/Corrections.h"
#include "app/selection/Limits.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/Rating.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace unitcooler {

namespace {

// The option filters of the catalogue scans, in the order of the query.
std::string szOpzSql(const ST_SEL_AER &st)
{
    return szGetOpzFlgSql("Scam", st.iBitScam) + szGetOpzFlgSql("Carr", st.iBitCarr) +
           szGetOpzFlgSql("Moto", st.iBitMoto) + szGetOpzFlgSql("Alim", st.iBitAlim) +
           szGetOpzFlgSql("Sbri", st.iBitSbri);
}

std::string szDimSql(bool bLmtDim) { return bLmtDim ? szGetLmtDimSql(true) : std::string(); }

bool bIsNH3(const std::string &szFre) { return szFre == "NH3"; }

} // namespace

double flGetDtMax(const std::string &szFre, int16_t iFami, int16_t iGamm)
{
    const bool wide = bIsNH3(szFre) || (iFami == kFamCO2 && (iGamm == 1 || iGamm == 2 || iGamm == 3 || iGamm == 5));
    return wide ? 22 : 10.1;
}

std::vector<std::string> vFreFamMsgs(const std::string &szFre, int16_t iFamGam, int16_t iFamFam)
{
    auto fam = [&](int16_t f) { return iFamGam == f || iFamFam == f; };
    const char *co2 = "Funzionamento con CO2";
    const char *nh3 = "Funzionamento con NH3";
    const char *r410 = "Funzionamento con R410A";
    std::vector<std::string> msgs;
    if (szFre == "CO2") {
        if (!fam(kFamCO2))
            msgs.emplace_back(co2);
    } else if (szFre == "NH3") {
        if (!fam(kFamNH3))
            msgs.emplace_back(nh3);
    } else if (szFre == "R410A") {
        if (!fam(kFamR410A))
            msgs.emplace_back(r410);
    } else {
        if (fam(kFamCO2))
            msgs.emplace_back(co2);
        if (fam(kFamNH3))
            msgs.emplace_back(nh3);
        if (fam(kFamR410A))
            msgs.emplace_back(r410);
    }
    return msgs;
}

std::string szFreFamMsgRese(const std::string &szFre, int16_t iFami)
{
    if (iFami == kFamCO2 && szFre != "CO2")
        return "Funzionamento con CO2";
    if (iFami == kFamNH3 && szFre != "NH3")
        return "Funzionamento con NH3";
    if (iFami == kFamR410A && szFre != "R410A")
        return "Funzionamento con R410A";
    return {};
}

std::string szFam5Msg(int16_t iFami, int16_t iGamm, double flTemCel, double flDeltaT, const std::string &szCapTem,
                      const std::string &szCapDt)
{
    if (iFami != 5 || (iGamm != 1 && iGamm != 2))
        return {};
    const double tMin = iGamm == 1 ? -3 : -35, tMax = iGamm == 1 ? 3 : -29;
    const double dMin = iGamm == 1 ? 5 : 4, dMax = iGamm == 1 ? 9 : 7;
    std::string msg = szLmtRefusal(flTemCel, tMin, tMax, szCapTem, UM_TEMP);
    if (msg.empty())
        msg = szLmtRefusal(flDeltaT, dMin, dMax, szCapDt, UM_TEMP_DIFF);
    return msg;
}

bool bFreLowTempRefused(const std::string &szFre, double flTemEva)
{
    return (szFre == "R450A" || szFre == "R513A") && flTemEva < -10;
}

int iFreIdxOfFam(int16_t iFami) { return iFami == kFamCO2 ? 13 : iFami == kFamNH3 ? 14 : iFami == kFamR410A ? 5 : 0; }

std::string szTemCelMsg(double &flTemCel, bool bCalcOk, int iApplica, const std::string &szCap)
{
    // An application outside the table has no span of its own: the general
    // one holds.
    const bool known = iApplica >= 0 && iApplica < kApplica;
    if (bCalcOk && known) {
        const ST_APPLICA &a = stApplica[static_cast<size_t>(iApplica)];
        const std::string msg = szLmtRefusal(flTemCel, a.flTemMinSI, a.flTemMaxSI, szCap, UM_TEMP);
        if (!msg.empty())
            return msg;
    }
    return szLmtRefusal(flTemCel, -35, 18, szCap, UM_TEMP);
}

std::string szDeltaTMsg(double &flDeltaT, double flDtMax, const std::string &szCap)
{
    return szLmtRefusal(flDeltaT, kDtMin, flDtMax, szCap, UM_TEMP_DIFF);
}

std::string szTemEvaMsg(double &flTemEva, const std::string &szCap)
{
    return szLmtRefusal(flTemEva, -45.1, 14.81, szCap, UM_TEMP);
}

std::string szCapReqMsg(double flKw, const std::string &szCap)
{
    if (!(flKw > 0))
        return "0 < " + szCap;
    return {};
}

std::string szMinUniMsg(int16_t iMinUni, int16_t iMaxUnit, const std::string &szCap)
{
    if (iMinUni < 1 || iMinUni > iMaxUnit - 1)
        return "1 <= " + szCap + " <= " + vb::Trim(vb::CStr(static_cast<int16_t>(iMaxUnit - 1)));
    return {};
}

double flResaSelDesign(const ST_ITEM &itm, const ST_GAM_SEL &gam, const ST_SEL_AER &st)
{
    if (gam.iCalc != 1)
        return flResaRiduz(itm.flResaUn, gam.flFatRes, gam.flCorFre) / 0.86 * st.flCoScam;
    if (st.iFami == 5)
        return flResaWetf(itm.flResaUn, st.flDeltaT / 8, gam.flCorFre) * st.flCoScam;
    const double f = bIsNH3(st.szFreDes) ? flWetfNH3(st.flDeltaT, st.flTemCel) : gam.flFatRes;
    return flResaWetf(itm.flResaUn, f, gam.flCorFre) * st.flCoScam;
}

double flResaVerDesign(const ST_ITEM &itm, double flCorr, const ST_SEL_AER &st)
{
    if (itm.iCalType != 1)
        return flResaRiduz(itm.flResaUn, flRiduz(st.flDeltaT, st.flTemCel), flCorr) / 0.86 * st.flCoScam;
    double f = flWetf(st.flDeltaT, st.flTemCel);
    if (st.iFami == 5)
        f = st.flDeltaT / 8;
    if (bIsNH3(st.szFreDes))
        f = flWetfNH3(st.flDeltaT, st.flTemCel);
    return flResaWetf(itm.flResaUn, f, flCorr) * st.flCoScam;
}

namespace {

// The capacity band and the delta-T target of n units: the requirement R of
// one unit (its share of the duty with a 4 % reserve), the band R - L to
// R + U about it, the share Q1 itself and the search's tolerance E, in W.
struct CountBand {
    double flR, flL, flU, flQ1, flE;
};

CountBand stCountBand(const ST_SEL_AER &st, int16_t n)
{
    CountBand b{};
    b.flR = st.flCapReq * 1.04 / n;
    b.flL = gflLmtInf * b.flR;
    b.flU = gflLmtSup * b.flR;
    b.flQ1 = st.flCapReq / n;
    b.flE = 0.01 * b.flR;
    return b;
}

// Whether one unit of nominal capacity flResaUn, rated flC (W) at the design
// point, lies in the band and reaches its share of the duty by the delta-T
// search (left in s).
bool bMeetsBand(double flResaUn, double flC, const CountBand &b, const ST_GAM_SEL &gam, const ST_SEL_AER &st,
                double flDtMax, SelStats &stats, DtSearch &s)
{
    // Written so that a capacity that is not a number lies in no band.
    if (!(flC >= b.flR - b.flL && flC <= b.flR + b.flU))
        return false;
    s = stSearchDt(flResaUn, gam.iCalc, st.flTemCel, st.flDeltaT, flC, gam.flCorFre, st.flCoScam, b.flQ1, b.flE,
                   flDtMax);
    stats.lRatings += s.lSteps;
    return s.bFound;
}

// A model of the range: its nominal capacity, its capacity at the design
// point (W, the same at every count) and its delta-T search at the count
// being tried.
struct RatedModel {
    double flResaUn, flC;
    bool bMeets;
    DtSearch s;
};

} // namespace

int16_t iAerStartUnits(const ST_GAM_SEL &gam, const ST_SEL_AER &st, int16_t iMaxUnit)
{
    // The fewest units from the minimum whose largest model, rated at the
    // design point by the range's own factor, covers the room. Written so
    // that a capacity that is not a number covers nothing.
    const double flResa = flResaUnit(gam.flResa, gam.iCalc, gam.flFatRes, gam.flCorFre, st.flCoScam);
    for (int16_t n = st.iMinUni < 1 ? 1 : st.iMinUni; n < iMaxUnit; ++n)
        if (n * flResa > st.flCapReq)
            return n;
    return 0;
}

void vSearchCat(ST_GAM_SEL &gam, const ST_SEL_AER &st, double flDtMax, int16_t iMaxUnit, bool bLmtDim,
                SelStats &stats)
{
    const int16_t iStart = gam.iNumUnit;
    gam.iNumUnit = 0;
    std::string sql = "SELECT TabLimTem.flLimTem,* FROM ColdItem INNER JOIN TabLimTem ON ColdItem.flPasAle = "
                      "TabLimTem.flPassAl  WHERE " +
                      szBitSql("iItmType") + " AND iFami=? AND iGamm=?";
    db::Params params{static_cast<int>(kKindAer), static_cast<int>(gam.iFami), static_cast<int>(gam.iGamm)};
    if (st.iVelVen != 3) {
        sql += " AND " + szBitSql("iFluType");
        params.emplace_back(static_cast<int>(st.iVelVen));
    }
    sql += szDimSql(bLmtDim) + szOpzSql(st) + " ORDER BY szDes";

    vSetLmtDelta(kKindAer);
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, sql, rs, params))
        return;
    ++stats.lRanges;
    // Each model rated once at the design point: its capacity holds at every
    // count. A missing or zero exchanger factor rates nothing: no candidate.
    const int iResaUn = rs.FieldIndex("flResaUn");
    std::vector<RatedModel> models;
    models.reserve(static_cast<size_t>(rs.RecordCount()));
    ST_ITEM itm;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++stats.lModels;
        ++stats.lRatings;
        itm.flResaUn = flVar2Dbl(rs.Fields(iResaUn));
        const double flC = st.flCoScam > 0 ? flResaSelDesign(itm, gam, st) : 0;
        models.push_back({itm.flResaUn, flC, false, {}});
    }
    if (!(st.flCoScam > 0))
        return;
    // Rates the models at n units; when one meets its band, writes those
    // that do, in the query's order.
    auto bMeetsCount = [&](int16_t n) {
        const CountBand b = stCountBand(st, n);
        bool met = false;
        for (RatedModel &m : models) {
            m.bMeets = bMeetsBand(m.flResaUn, m.flC, b, gam, st, flDtMax, stats, m.s);
            met = met || m.bMeets;
        }
        if (!met)
            return false;
        gam.iNumUnit = n;
        rs.MoveFirst();
        for (const RatedModel &m : models) {
            if (m.bMeets) {
                vResetStItm(itm);
                vLoadStItm(itm, rs, kKindAer);
                itm.iWarnTem = st.flTemCel < itm.flTMinEs ? -1 : 0;
                itm.iNumUnit = n;
                itm.flResaPu = m.flC;
                itm.flDtReal = m.s.flDt;
                itm.flMargin = (m.flC - b.flQ1) * 100 / b.flQ1;
                itm.iSelType = 127;
                itm.flSonTot = itm.flPreSon;
                if (vInsItmAppo(itm, "ItmAppo", flVar2Dbl(rs["flLimTem"]), 0))
                    ++stats.lRows;
            }
            rs.MoveNext();
        }
        return true;
    };
    // The count of the largest model first; when no model meets it, the
    // further counts up to the one below the limit, then the fewer counts
    // down to the minimum.
    if (iStart != 0)
        for (int16_t n = iStart; n < iMaxUnit; ++n)
            if (bMeetsCount(n))
                return;
    const int16_t iMin = st.iMinUni < 1 ? 1 : st.iMinUni;
    for (int16_t n = static_cast<int16_t>((iStart != 0 ? iStart : iMaxUnit) - 1); n >= iMin; --n)
        if (bMeetsCount(n))
            return;
}

SelOutcome eSelezione(const ST_SEL_AER &st, double flDtMax, int16_t iMaxUnit, bool bLmtDim, SelStats *stats)
{
    SelStats local;
    SelStats &s = stats ? *stats : local;
    if (st.iFami == 0)
        return SelOutcome::NotAllowed;
    // Every catalogue read of the selection counts: when one fails, the
    // selection keeps no row of the ranges it did read and says so once.
    CReadWatch reads(CDatabase::instance(), kDbVarnel);

    std::string sql = "SELECT DISTINCT Max(flResaUn) As flResa, iFami, iGamm FROM ColdItem WHERE " +
                      szBitSql("iItmType") + szDimSql(bLmtDim) + "  AND iFami=?";
    db::Params params{static_cast<int>(kKindAer), static_cast<int>(st.iFami)};
    if (st.iGamm != 0) {
        sql += "  AND iGamm=?";
        params.emplace_back(static_cast<int>(st.iGamm));
    }
    sql += szOpzSql(st) + " GROUP BY iFami, iGamm ORDER BY iFami, iGamm";
    std::vector<ST_GAM_SEL> gams;
    {
        db::Recordset rs;
        if (!bCatOpen(kDbVarnel, sql, rs, params)) {
            reads.bReport();
            return SelOutcome::Failed;
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            ST_GAM_SEL g;
            g.iFami = iVar2Int(rs["iFami"]);
            g.iGamm = iVar2Int(rs["iGamm"]);
            g.flResa = flVar2Dbl(rs["flResa"]);
            gams.push_back(g);
        }
        rs.Close();
    }
    if (gams.empty())
        return SelOutcome::NoRange;

    for (ST_GAM_SEL &g : gams) {
        db::Recordset rs;
        if (bCatOpen(kDbVarnel, "SELECT szDes, iCalc FROM TbGam WHERE " + szBitSql("iType") + " AND iFami=? AND iGamm=?",
                     rs, {static_cast<int>(kKindAer), static_cast<int>(g.iFami), static_cast<int>(g.iGamm)})) {
            if (!rs.Eof()) {
                g.szDes = szVar2Str(rs["szDes"]);
                g.iCalc = iVar2Int(rs["iCalc"]);
            }
            rs.Close();
        }
    }
    // A refrigerant the table does not hold leaves the corrections at 1.
    ST_FRE fre;
    fre.szDes = st.szFreDes;
    if (bLoadStFre(fre))
        for (ST_GAM_SEL &g : gams)
            g.flCorFre = flCorrFre(st.flTemEva, g.iCalc, fre);
    if (reads.bReport())
        return SelOutcome::Failed;

    CWorkRefill refill;
    for (ST_GAM_SEL &g : gams) {
        g.flFatRes = flFatRes(g.iCalc, st.flDeltaT, st.flTemCel);
        g.iNumUnit = iAerStartUnits(g, st, iMaxUnit);
        vSearchCat(g, st, flDtMax, iMaxUnit, bLmtDim, s);
        // A range that could not be read: the rows of the others are
        // rolled back with the refill.
        if (reads.bReport())
            return SelOutcome::Failed;
    }
    return refill.bEnd() ? SelOutcome::Done : SelOutcome::Failed;
}

VerOutcome eVerifica(const ST_SEL_AER &st, ST_ITEM &stItm)
{
    // A catalogue read that fails leaves no row, said once.
    CReadWatch reads(CDatabase::instance(), kDbVarnel);
    ST_FRE fre;
    fre.szDes = st.szFreDes;
    const bool found = bLoadStFre(fre) && bFindStItm(stItm, kKindAer);
    if (reads.bReport())
        return VerOutcome::Failed;
    if (!found)
        return VerOutcome::NoProduct;
    // A missing or zero exchanger factor rates the model at 0 W: refused.
    if (!(st.flCoScam > 0))
        return VerOutcome::NoProduct;
    const double flCorr = flCorrFre(st.flTemEva, stItm.iCalType, fre);
    stItm.iWarnTem = st.flTemCel < stItm.flTMinEs ? -1 : 0;
    stItm.flResaPu = flResaVerDesign(stItm, flCorr, st);
    stItm.flDtReal = st.flDeltaT;
    stItm.flSonTot = stItm.flPreSon;
    stItm.iNumUnit = 1;
    stItm.iSelType = 127;
    const double flLimTem = flGetLimTem(stItm.flPasAle);
    if (reads.bReport())
        return VerOutcome::Failed;
    CWorkRefill refill;
    vInsItmAppo(stItm, "ItmAppo", flLimTem, 0);
    return refill.bEnd() ? VerOutcome::Done : VerOutcome::Failed;
}

} // namespace unitcooler
