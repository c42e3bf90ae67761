#include "app/drycooler/calc/DryCalc.h"

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/ItmTable.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/TecData.h"
#include "app/selection/Limits.h"
#include "app/selection/MoistAir.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/Sound.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterScan.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int16_t kKind = 4;

} // namespace

int16_t iDryResultsSetting(double flLmtNum) { return vb::CInt(std::clamp(flLmtNum, -32768.0, 32767.0)); }

int16_t iDryResultsLimit(double flLmtNum, double flCapReq, int16_t iGamm)
{
    if (iGamm == 13)
        return 6;
    int16_t n = vb::CInt(flLmtNum);
    if (flCapReq <= 100) {
        const double d = vb::Int((20.0 - flCapReq / 5.0) / 1.25);
        n = static_cast<int16_t>(d < n ? 20 - d : 24 - n);
    }
    return n;
}

double flDrySonTot(int16_t iSonType, ST_ITEM &st, int16_t u, double &flSonDst)
{
    switch (iSonType) {
    case 1: return flSonAddUnits(st.flLivSon, u);
    case 2: {
        const double l = flSonDist(flSonDst, flSonAddUnits(st.flPreSon, u), st.flDiaVen, st.iGamm, 1);
        st.flDbaMet = flSonDst;
        return l;
    }
    default: return flSonAddUnits(st.flPreSon, u);
    }
}

void vDrySoundLimit(ST_SEL_DRY &s, int16_t iSonType, int16_t iGamm)
{
    if (iSonType == 1) {
        s.flSonPot = s.flSonReq;
        s.iSonType = 1;
    } else if (iSonType == 2) {
        s.flSonPot = flSonDist(s.flSonDst, s.flSonReq, 500, iGamm, 0);
        s.iSonType = 2;
    }
}

ST_H2O_DUTY CDryCalc::stDuty() const
{
    ST_H2O_DUTY d = stH2ODutyOf(stSel, H2OLine::Dry, stSel.iFluMod == 1, stOpzScam, stFluUsr);
    d.flUmiRel = 0;
    d.flAltitud = stSel.flAltitud;
    return d;
}

std::string CDryCalc::szBaseSql() const
{
    std::string sql = "SELECT * FROM " + szGetItmTable(kKind) + " WHERE ((iItmType/4)%2=1)";
    if (stLmtDim.gbLmtDim != 0)
        sql += szGetLmtDimSql(stSel.iFluAri == 1);
    if (stSel.iCollegam != 0)
        sql += std::string(" AND iDelStar=") + (stSel.iCollegam == 1 ? "1" : "0");
    return sql;
}

int16_t CDryCalc::iLoadMaxModels(std::vector<ST_ITEM> &maxModels)
{
    maxModels.assign(2, ST_ITEM{});
    for (ST_ITEM &st : maxModels)
        vResetStItm(st);
    // The range's own description in the catalogue: the list shows it in the
    // user's language, while tbMaxDryCo keys it as the catalogue stores it.
    db::Recordset rs;
    std::string szDes;
    if (bCatOpen(kDbVarnel, "SELECT szDes FROM TbGam WHERE ((iType/4)%2=1) AND iFami=? AND iGamm=?", rs,
                 {vb::Variant(static_cast<int>(stSel.iFami)), vb::Variant(static_cast<int>(stSel.iGamm))})) {
        if (!rs.Eof())
            szDes = vb::Trim(szVar2Str(rs["szDes"]));
        rs.Close();
    }
    if (bCatOpen(kDbVarnel, "SELECT * FROM tbMaxDryCo WHERE szDes=?", rs, {vb::Variant(szDes)})) {
        for (size_t i = 0; !rs.Eof() && i < maxModels.size(); rs.MoveNext(), ++i)
            maxModels[i].szCod = szVar2Str(rs["szCod"]);
        rs.Close();
    }
    ST_ITEM &st = maxModels[0];
    if (!st.szCod.empty() &&
        bCatOpen(kDbVarnel, "SELECT * FROM " + szGetItmTable(kKind) + " WHERE ((iItmType/4)%2=1) AND szCod=?", rs,
                 {vb::Variant(st.szCod)})) {
        if (!rs.Eof())
            vLoadStItm(st, rs, kKind);
        rs.Close();
    }
    return 1;
}

int16_t CDryCalc::iSearchCat(int16_t iCatMode)
{
    ST_SEL_DRY &s = stSel;
    if (s.flRiserva == 0)
        s.flRiserva = 1.0;
    vSetLmtDelta(kKind);
    const H2OBand band = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.2);
    flCapTop = band.flHigh;
    const ST_H2O_DUTY duty = stDuty();

    std::vector<ST_ITEM> maxModels;
    const int16_t nMax = iLoadMaxModels(maxModels);

    const std::string base = szBaseSql();
    std::string other = " AND ((iFluType/" + std::to_string(s.iFluAri) + ")%2=1)";
    if (s.iMinMot >= 2)
        other = " AND iNumMoto>=" + std::to_string(s.iMinMot) + other;
    other += szGetOpzFlgSql("Scam", s.iBitScam) + szGetOpzFlgSql("Alim", s.iBitAlim) + szGetOpzFlgSql("Moto", s.iBitMoto);
    const std::string order = s.iGamm == 13 ? " ORDER BY iSelMain ASC, iSel_Ndx DESC"
                                            : " ORDER BY iNumMoto ASC, iSelMain ASC, iSel_Ndx DESC";

    OndrixCoil::Calcoli &eng = ondrix.engine();
    // The ranges to scan, each with its condition and start unit count, and
    // the ratings of its models' variants, kept for every unit count and
    // band of the scan (by model code).
    struct Range {
        std::string famGam;
        int16_t uStart = 0;
        std::vector<H2OVariantRatings> kept;
        std::map<std::string, size_t> keptAt;
    };
    std::vector<Range> ranges;
    for (int16_t m = 0; m < nMax; ++m) {
        const ST_ITEM &stMax = maxModels[static_cast<size_t>(m)];
        if (stMax.szCod.empty() || stMax.iFami == 0) {
            tally.bNoMaxModel = true;
            continue; // no largest model: the range gives no row
        }
        const std::string famGam =
            " AND iFami=" + std::to_string(stMax.iFami) + " AND iGamm=" + std::to_string(stMax.iGamm);

        // The start unit count: the first at which the largest model, or any
        // model of the range the scan may offer, covers the duty.
        std::vector<ST_ITEM> candidates{stMax};
        {
            db::Recordset rs;
            if (!bCatOpen(kDbVarnel, base + famGam + other + order, rs))
                return 0;
            for (; !rs.Eof(); rs.MoveNext()) {
                ST_ITEM model;
                vLoadStItm(model, rs, kKind);
                if (model.szCod != stMax.szCod)
                    candidates.push_back(std::move(model));
            }
            rs.Close();
        }
        Range range{famGam, 0, std::vector<H2OVariantRatings>(candidates.size()), {}};
        for (size_t i = 0; i < candidates.size(); ++i)
            range.keptAt.emplace(candidates[i].szCod, i);
        // The start count rates in catalogue: its ratings serve a scan in catalogue.
        std::vector<H2OVariantRatings *> keptOfStart;
        if (iCatMode == 1)
            for (H2OVariantRatings &k : range.kept)
                keptOfStart.push_back(&k);
        int16_t u = iH2OStartUnits(eng, candidates, 1, duty, hdr, band.flLow, kDryUnitsEnd, &tally, keptOfStart);
        if (u < kDryUnitsEnd && s.iNumUni > 1 && u < s.iNumUni)
            u = s.iNumUni;
        range.uStart = u;
        if (u < kDryUnitsEnd)
            ranges.push_back(std::move(range));
    }

    // The rows of every range within a band (bWide: a band a scan falls
    // back on, the sound level without its least value too); the rows
    // accepted, `written` of them stored.
    int16_t written = 0;
    auto scan = [&](const H2OBand &b, bool bWide) {
        int16_t total = 0;
        for (Range &range : ranges) {
            int16_t u = range.uStart;
            const std::string &famGam = range.famGam;
            giMaxResDry = iDryResultsLimit(stUsrCfg.flLmtNumH2ODry, s.flCapReq, s.iGamm);
            int16_t accepted = 0;
            while (accepted < giMaxResDry && u < kDryUnitsEnd) {
                std::string sound;
                if (s.iSonType != 0)
                    sound = bWide ? szGetSonMaxSql(s.iSonType, u, vb::CInt(s.flSonPot))
                          : szGetSonSql(s.iSonType, u, vb::CInt(s.flSonPot));
                db::Recordset rs;
                if (!bCatOpen(kDbVarnel, base + famGam + other + sound + order, rs))
                    return total;
                bool stop = false; // the limit is reached: no further models
                bool skipGroup = false;
                int16_t g = 0;
                const int iSelMainAt = rs.FieldIndex("iSelMain");
                for (; !rs.Eof() && !stop; rs.MoveNext()) {
                    // The group first: a row of a group passed over is not loaded.
                    if (skipGroup && iSelMainAt >= 0 && iVar2Int(rs.Fields(iSelMainAt)) == g)
                        continue;
                    ST_ITEM model;
                    vLoadStItm(model, rs, kKind); // raises when the rows have no iSelMain
                    skipGroup = false;
                    g = model.iSelMain;
                    model.iNumUnit = u;

                    // The air cannot carry the duty of one unit: the group is passed over.
                    const double p = flGetPotAria(s.flAltitud, s.flTemAri, model.flPorAri, s.flTemIng, 0.85);
                    if (b.flLow / u > p) {
                        skipGroup = true;
                        continue;
                    }
                    const auto at = range.keptAt.find(model.szCod);
                    H2OVariantRatings *kept = at != range.keptAt.end() ? &range.kept[at->second] : nullptr;
                    bool any = false;
                    bool endUnits = false;
                    for (int16_t from = 0; from <= 9 && !endUnits;) {
                        ST_ITEM st = model;
                        double porMin = 0;
                        const int16_t n = iH2OFirstVariant(eng, st, iCatMode, duty, hdr, b, H2OLeave::NextVariant, from,
                                                           &tally, kept, &porMin);
                        if (n < 0)
                            break;
                        any = true;
                        ++accepted;
                        ++total;
                        st.flMargin = (u * st.flResaUn / s.flCapReq - 1.0) * 100.0;
                        st.szDes = st.szCod + szDesCircuit(st);
                        st.iSelType = 127;
                        st.flSonTot = flDrySonTot(s.iSonType, st, u, s.flSonDst);
                        if (!(st.iFlgAlim == 2048 && !gbMotoEC)) {
                            vInsItmAppo(st, "H2OAppo", 0, st.flTArUsc, porMin);
                            ++written;
                        }
                        if (iCatMode == 2 && bAskNoContinue(kKind))
                            endUnits = true;
                        if (accepted < giMaxResDry || iCatMode == 2)
                            break; // one row per group and unit count (out of catalogue: variant 0 only)
                        stop = true; // the remaining variants of this model still count
                        from = static_cast<int16_t>(n + 1);
                    }
                    if (endUnits)
                        break;
                    if (any && accepted < giMaxResDry)
                        skipGroup = true;
                    else if (any)
                        stop = true;
                }
                rs.Close();
                if (accepted < giMaxResDry)
                    ++u;
                else
                    break;
            }
        }
        return total;
    };
    // The band prefers some rows; when it leaves none, the units that meet
    // the duty and every limit typed are offered all the same.
    int16_t total = 0;
    for (H2OTier tier : kH2OTiers) {
        total = scan(stH2OBandOf(band, tier), tier != H2OTier::Band);
        if (written > 0)
            break;
    }
    return total;
}

int16_t CDryCalc::vCopyToItmAppo()
{
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM H2OAppo ORDER BY iSelMain, iSel_Ndx", rs))
        return 0;
    int16_t n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ST_ITEM st;
        vLoadStItm(st, rs, 256);
        vInsItmAppo(st, "ItmAppo", 0, flVar2Dbl(rs["flTArUsc"]), flVar2Dbl(rs["flPorMin"]));
        ++n;
    }
    rs.Close();
    return n;
}

bool CDryCalc::bSelezione(int16_t iCatMode)
{
    tally = H2ORatingTally{};
    flCapTop = 0;
    return bH2OSelection(stSel.iFami, ondrix, hdr, [&] { return iSearchCat(iCatMode); },
                         [&] { return vCopyToItmAppo(); },
                         [&] { return szH2OWhyNoRow(ondrix, tally, stDuty(), stSel.szMixDes); });
}

int16_t CDryCalc::iVerifica(ST_ITEM &st)
{
    flCapTop = 0;
    try {
        return iH2OVerifica(ondrix, hdr, st, kKind, stSel.iCollVar, stDuty(), [](ST_ITEM &v, double flPorMin) {
            v.flMargin = 0; // a verification has no duty to measure a margin against
            vInsItmAppo(v, "ItmAppo", 0, v.flTArUsc, flPorMin);
        });
    } catch (const vb::RuntimeError &e) {
        ondrix.takeMessages();
        vMsgErrRaw(std::to_string(e.number()) + " " + e.what());
        return kH2ORateUnusable;
    }
}
