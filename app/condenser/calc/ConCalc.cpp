#include "app/condenser/calc/ConCalc.h"

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/ItmTable.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/Corrections.h"
#include "app/selection/Limits.h"
#include "app/selection/MoistAir.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/Sound.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace condenser {

namespace {

bool bQxh(const ST_ITEM &itm) { return vb::Left(itm.szDes, 3) == "QXH"; }

// The sound level of the row for n units by the criterion of the request.
void vSetSonTot(ST_ITEM &itm, const ST_SEL_CON &st, int16_t n, double &flDist)
{
    switch (st.iSonType) {
    case 1:
        itm.flSonTot = flSonAddUnits(itm.flLivSon, n);
        break;
    case 2:
        itm.flSonTot = flSonDist(flDist, flSonAddUnits(itm.flSonNor, n), itm.flDiaVen, itm.iGamm, -1);
        itm.flDbaMet = flDist;
        break;
    default:
        itm.flSonTot = flSonAddUnits(itm.flPreSon, n);
        break;
    }
}

} // namespace

std::vector<ST_ITEM> vRangeModels(const ConGamSel &gam, int16_t iFluAri, const std::string &szFilter)
{
    std::vector<ST_ITEM> out;
    const std::string sql = "SELECT * FROM " + szGetItmTable(kKindCon) + " WHERE " + szBitSql("iItmType") +
                            " AND iFami=? AND iGamm=? AND " + szBitSql("iFluType") + szFilter + " ORDER BY szDes";
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, sql, rs, {kKindCon, gam.iFami, gam.iGamm, iFluAri}))
        return out;
    for (; !rs.Eof(); rs.MoveNext()) {
        ST_ITEM itm;
        vLoadStItm(itm, rs, kKindCon);
        out.push_back(std::move(itm));
    }
    return out;
}

namespace {

// The capacity band of n units holds the model: its catalogue capacity from
// the lower to the upper tolerance about the duty's share of one unit.
bool bInBand(const ST_ITEM &itm, double q)
{
    return q - q * gflLmtInf <= itm.flResaUn && itm.flResaUn <= q + q * gflLmtSup;
}

// Whether the model is accepted: it rates something, moves air, its outlet
// air stays below the condensing temperature (or it is a compact "QXH"), and
// it is not sold only with EC fans that were not chosen. None of it depends
// on the count (the outlet air of n units is that of one), so each model is
// rated once, at the first count whose band holds it.
bool bAccepted(ConModel &m, const ConGamSel &gam, const ST_SEL_CON &st, const ConFactors &f, int16_t n,
               ConSelStats &stats)
{
    if (m.iJudged == 0) {
        ++stats.lRatings;
        const ST_ITEM &itm = m.itm;
        const double pu = flResaCon(f, gam.iCalc, n, itm.flResaUn);
        // A candidate that rates nothing (no exchanger factor, a refrigerant
        // without its correction) or moves no air is refused.
        bool ok = pu > 0 && itm.flPorAri > 0;
        if (ok) {
            const double tOut = flGetTArUsc(st.flAltitud, st.flTemAri, pu, itm.flPorAri, n);
            ok = st.flTemCon - tOut > 0.05 || bQxh(itm);
        }
        ok = ok && (itm.iFlgAlim != 2048 || gbMotoEC);
        m.iJudged = ok ? 1 : -1;
    }
    return m.iJudged > 0;
}

} // namespace

std::vector<ConModel> vModelsToJudge(const std::vector<ST_ITEM> &models)
{
    std::vector<ConModel> out;
    out.reserve(models.size());
    for (const ST_ITEM &m : models)
        out.push_back({m, 0});
    return out;
}

int16_t iOfferedUnits(const ConGamSel &gam, std::vector<ConModel> &models, const ST_SEL_CON &st,
                      const ConFactors &f, double flQ, int16_t iStart, ConSelStats &stats)
{
    auto bMeets = [&](int16_t n) {
        const double q = flQ / n;
        for (ConModel &m : models)
            if (bInBand(m.itm, q) && bAccepted(m, gam, st, f, n, stats))
                return true;
        return false;
    };
    if (iStart > 0)
        for (int16_t n = iStart; n <= kMaxUnitCon; ++n)
            if (bMeets(n))
                return n;
    const int16_t iMin = st.iNumUni > 1 ? st.iNumUni : 1;
    for (int16_t n = static_cast<int16_t>(iStart > 0 ? iStart - 1 : kMaxUnitCon); n >= iMin; --n)
        if (bMeets(n))
            return n;
    return 0;
}

bool bSearchCat(const ConGamSel &gam, std::vector<ConModel> &models, const ST_SEL_CON &st, const ConFactors &f,
                double flQ, double flDt, double flL, double &flDist, int16_t n, ConSelStats &stats, bool bFloor,
                double *pflLoudest)
{
    // The sound band of one unit: from 6 dB below to 1 dB above the level
    // of n units.
    double flSonLow = 0, flSonHigh = 0;
    const bool bSon = st.iSonType != 0 && flL != 0;
    if (bSon)
        vGetSonBand(n, flL, flSonLow, flSonHigh);

    const double q = flQ / n;
    const double flQd = st.flCapRic;
    bool bWritten = false;
    for (ConModel &m : models) {
        if (bSon) {
            const double lvl = st.iSonType == 1 ? m.itm.flLivSon : m.itm.flSonNor;
            if (lvl > flSonHigh || (bFloor && lvl < flSonLow))
                continue;
        }
        if (!bInBand(m.itm, q) || !bAccepted(m, gam, st, f, n, stats))
            continue;
        ST_ITEM itm = m.itm;
        itm.iNumUnit = n;
        itm.iSelType = 127;
        itm.flDtReal = flDt;
        itm.iWarnTem = flDt + st.flTemAri > itm.flTMaxMo ? vb::True : vb::False;
        itm.flResaPu = flResaCon(f, gam.iCalc, n, itm.flResaUn);
        itm.flMargin = vb::finite((itm.flResaPu - flQd) * 100 / flQd);
        vSetSonTot(itm, st, n, flDist);
        vInsItmAppo(itm, "ItmAppo", st.flTemCon + st.flDesurr, 0);
        ++stats.lRows;
        bWritten = true;
        if (pflLoudest)
            *pflLoudest = std::max(*pflLoudest, itm.flSonTot);
    }
    return bWritten;
}

ConSelResult eSelezione(const ST_SEL_CON &st, const std::string &szFilter)
{
    ConSelResult res;
    std::string sql = "SELECT DISTINCT Max(flResaUn) As flResa, iFami, iGamm FROM " + szGetItmTable(kKindCon) +
                      " WHERE " + szBitSql("iItmType") + " AND " + szBitSql("iFluType");
    db::Params params{kKindCon, st.iFluAri};
    if (st.iFami != 0) {
        sql += " AND iFami=?";
        params.emplace_back(st.iFami);
    }
    if (st.iGamm != 0) {
        sql += " AND iGamm=?";
        params.emplace_back(st.iGamm);
    }
    sql += szFilter + " GROUP BY iFami, iGamm ORDER BY iFami, iGamm";
    if (st.iFami == 0) {
        res.eOutcome = SelOutcome::NotAllowed;
        return res;
    }
    // Every catalogue read of the selection counts: when one fails, the
    // rows of the ranges read before it are dropped and it is said once.
    CReadWatch reads(CDatabase::instance(), kDbVarnel);
    const auto failed = [&] {
        reads.bReport();
        vClrItmAppo();
        ConSelResult r;
        r.eOutcome = SelOutcome::Failed;
        return r;
    };
    std::vector<ConGamSel> gams;
    {
        db::Recordset rs;
        if (!bCatOpen(kDbVarnel, sql, rs, params))
            return failed();
        for (; !rs.Eof(); rs.MoveNext()) {
            ConGamSel g;
            g.flResa = flVar2Dbl(rs["flResa"]);
            g.iFami = iVar2Int(rs["iFami"]);
            g.iGamm = iVar2Int(rs["iGamm"]);
            gams.push_back(g);
        }
    }
    if (!gams.empty())
        giNumGamCon = static_cast<int16_t>(gams.size());
    for (ConGamSel &g : gams) {
        db::Recordset rs;
        if (bCatOpen(kDbVarnel, "SELECT szDes, iCalc FROM TbGam WHERE " + szBitSql("iType") + " AND iFami=? AND iGamm=?",
                     rs, {kKindCon, g.iFami, g.iGamm}) &&
            !rs.Eof()) {
            g.szDes = szVar2Str(rs["szDes"]);
            g.iCalc = iVar2Int(rs["iCalc"]);
        }
    }
    if (reads.bFailed())
        return failed();

    const double flDt = st.flTemCon - st.flTemAri;
    // The same for every range and every pass of the sound search.
    const double fSh = flCorrFreCon(st.szFreDes, st.flDesurr);
    const ConFactors f = conFactors(st, fSh);
    double flDist = st.flSonDst;
    for (ConGamSel &g : gams) {
        const double flQ = g.iCalc == 1 ? st.flCapReqN : st.flCapReqV;
        vSetLmtDelta(kKindCon);
        const int16_t iStart = iUnitCount(g.flResa, gflLmtSup, flQ, st.iNumUni);
        if (st.iNumUni > kMaxUnitCon)
            continue;
        ++res.stats.lRanges;
        std::vector<ConModel> models = vModelsToJudge(vRangeModels(g, st.iFluAri, szFilter));
        if (reads.bFailed())
            return failed();
        // The count of the largest model, else the next count up, then down,
        // with a model in its band; none: the range yields nothing.
        g.iNumUnit = iOfferedUnits(g, models, st, f, flQ, iStart, res.stats);
        if (g.iNumUnit == 0)
            continue;
        if (st.iSonType == 1 || st.iSonType == 2) {
            // The band about the level asked; when it holds no model, any
            // quieter model; only then the level is raised, 2 dB a step.
            const double l0 = vb::Round(st.flSonPot);
            if (bSearchCat(g, models, st, f, flQ, flDt, l0, flDist, g.iNumUnit, res.stats) ||
                bSearchCat(g, models, st, f, flQ, flDt, l0, flDist, g.iNumUnit, res.stats, false))
                continue;
            for (double l = l0 + 2; l <= 120; l += 2) {
                double loudest = 0;
                if (bSearchCat(g, models, st, f, flQ, flDt, l, flDist, g.iNumUnit, res.stats, true, &loudest)) {
                    res.flSonRaised = std::max(res.flSonRaised, l);
                    res.flSonShown = std::max(res.flSonShown, loudest);
                    res.flSonDist = flDist;
                    break;
                }
            }
        } else {
            bSearchCat(g, models, st, f, flQ, flDt, 0, flDist, g.iNumUnit, res.stats);
        }
    }
    return res;
}

std::string szSelFilter(const ST_SEL_CON &st)
{
    std::string filter = szGetOpzFlgSql("Scam", st.iBitScam) + szGetOpzFlgSql("Moto", st.iBitMoto) +
                         szGetOpzFlgSql("Alim", st.iBitAlim);
    if (st.iCollegam == 1)
        filter += " AND iDelStar=1";
    else if (st.iCollegam == 2)
        filter += " AND iDelStar=0";
    if (stLmtDim.gbLmtDim != 0)
        filter += szGetLmtDimSql(st.iFluAri == 1);
    return filter;
}

std::string szSonRaisedMsg(double flSonLevel, int16_t iSonType, double flDist)
{
    std::string dist;
    if (iSonType == 2)
        dist = " (" + vb::Format(flSI2Um(flDist, UM_LENGTH), "0") + " " + vb::Trim(stUm[UM_LENGTH].szUm) + ")";
    return szTranslate("Nessun modello al livello sonoro richiesto: livello aumentato a") + " " +
           vb::Trim(szFmtUm(flSonLevel, UM_DBA)) + " " + vb::Trim(stUm[UM_DBA].szUm) + dist;
}

void vSetSonRequest(ST_SEL_CON &st, bool bPower)
{
    if (bPower) {
        st.flSonPot = st.flSonReq;
        st.iSonType = 1;
    } else {
        st.flSonPot = flSonDist(st.flSonDst, st.flSonReq, 500, st.iGamm, 0);
        st.iSonType = 2;
    }
}

VerOutcome eVerifica(const ST_SEL_CON &st, ST_ITEM &stItm)
{
    // A catalogue read that fails leaves no row, said once.
    CReadWatch reads(CDatabase::instance(), kDbVarnel);
    ST_GAM gam;
    gam.iType = kKindCon;
    const bool found = bFindStItm(stItm, kKindCon);
    gam.iFami = stItm.iFami;
    gam.iGamm = stItm.iGamm;
    const bool ranged = found && bLoadStGam(gam);
    if (reads.bReport())
        return VerOutcome::Failed;
    if (!ranged)
        return VerOutcome::NoProduct;

    const ConFactors f = conFactors(st, flCorrFreCon(st.szFreDes, st.flDesurr));
    stItm.flResaPu = flResaCon(f, gam.iCalc, 1, stItm.flResaUn);
    if (!(stItm.flResaPu > 0) || !(stItm.flPorAri > 0))
        return VerOutcome::NoProduct;
    const double tOut = flGetTArUsc(st.flAltitud, st.flTemAri, stItm.flResaPu, stItm.flPorAri, 1);
    stItm.iWarnTem = tOut > stItm.flTMaxMo ? vb::True : vb::False;
    const bool bAccepted = st.flTemCon - tOut > -1 || bQxh(stItm);
    stItm.flDtReal = st.flTemCon - st.flTemAri;
    stItm.iNumUnit = 1;
    stItm.iSelType = 127;
    stItm.flSonTot = stItm.flPreSon;
    if (stItm.iWarnTem)
        return VerOutcome::HotMotors;
    if (!bAccepted)
        return VerOutcome::HotAir;
    vInsItmAppo(stItm, "ItmAppo", st.flTemCon + st.flDesurr, 0);
    return VerOutcome::Done;
}

} // namespace condenser
