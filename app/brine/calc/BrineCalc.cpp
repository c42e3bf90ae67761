#include "app/brine/calc/BrineCalc.h"

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/output/TecData.h"
#include "app/selection/Limits.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterScan.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

int16_t iBrineMaxUnits(double flLmtNumH2OBri) { return vb::CInt(std::clamp(flLmtNumH2OBri, 0.0, 32767.0)); }

int16_t iGetRHDefault(double tAir, double tIn, double tOut)
{
    const double x = tAir - (tIn + tOut) / 2.0;
    const double v = 0.1025 * x * x - 5.6495 * x + 115.68;
    if (!(v >= 0))
        return 0;
    if (v > 100)
        return 100;
    return vb::CInt(v);
}

int16_t iBrineAirFault(const ST_SEL_BRI &s)
{
    if (s.flTemAri <= s.flTemIng)
        return 1;
    if (s.flFluMod == 2.0 && s.flTemAri <= s.flTemUsc)
        return 2;
    return 0;
}

int16_t iBrineFluidFault(const ST_SEL_BRI &s)
{
    if (s.iCodFlu == 1 && s.flTemIng < 0)
        return 1;
    if (s.flFluMod == 2.0 && !(s.flTemUsc > s.flTemIng))
        return 2;
    return 0;
}

bool bBrineRHOk(double flUmiRel) { return !(flUmiRel <= 0 || flUmiRel > 100); }

bool bBrineReserveOk(double flRiserva) { return !(flRiserva < 0 || flRiserva > 20); }

int16_t iRowsPerGroup(long nFamGam) { return nFamGam < 1 ? 0 : vb::CInt(2.0 / static_cast<double>(nFamGam) + 1.0); }

ST_H2O_DUTY CBrineCalc::stDuty() const
{
    ST_H2O_DUTY d = stH2ODutyOf(stSel, H2OLine::Brine, stSel.flFluMod == 1.0, stOpzScam, stFluUsr);
    d.flUmiRel = stSel.flUmiRel;
    return d;
}

void CBrineCalc::vTakeExchanger()
{
    stSel.iBitScam = stOpzScam.iBitP;
    stSel.szOpzScam = stOpzScam.szDes;
}

void CBrineCalc::vTakeOtherOptions()
{
    ST_SEL_BRI &s = stSel;
    s.iBitCarr = stOpzCarr.iBitP;
    s.szOpzCarr = stOpzCarr.szDes;
    s.iBitAlim = stOpzAlim.iBitP;
    s.szOpzAlim = stOpzAlim.szDes;
    s.iBitMoto = stOpzMoto.iBitP;
    s.szOpzMoto = stOpzMoto.szDes;
    s.iBitSbri = stOpzSbri.iBitP;
    s.szOpzSbri = stOpzSbri.szDes;
    vSetFlgOpzMoto(s.iBitSbri, s.iBitMoto);
}

BrineShown CBrineCalc::stShown() const
{
    BrineShown b;
    b.sel = stSel;
    b.opzSbri = stOpzSbri;
    b.fluUsr = stFluUsr;
    b.bRHDefault = gbRHDefault;
    return b;
}

namespace {

// The catalogue condition of a scan: the WHERE clause and its values.
struct Filter {
    std::string where;
    db::Params params;
};

Filter scanFilter(const ST_SEL_BRI &s, const std::string &szPasAle)
{
    Filter f;
    f.where = " WHERE " + szBitSql("iItmType");
    f.params.push_back(vb::Variant(8));
    if (stLmtDim.gbLmtDim != 0)
        f.where += szGetLmtDimSql(true);
    if (s.iFami != 0) {
        f.where += " AND iFami=?";
        f.params.push_back(vb::Variant(s.iFami));
    }
    if (s.iGamm != 0) {
        f.where += " AND iGamm=?";
        f.params.push_back(vb::Variant(s.iGamm));
    }
    if (s.iVelVen == 1 || s.iVelVen == 2) {
        f.where += " AND " + szBitSql("iFluType");
        f.params.push_back(vb::Variant(s.iVelVen));
    }
    f.where += szGetOpzFlgSql("Scam", s.iBitScam) + szGetOpzFlgSql("Carr", s.iBitCarr) +
               szGetOpzFlgSql("Moto", s.iBitMoto) + szGetOpzFlgSql("Alim", s.iBitAlim) +
               szGetOpzFlgSql("Sbri", s.iBitSbri);
    if (!szPasAle.empty()) {
        f.where += " AND szPasAle=?";
        f.params.push_back(vb::Variant(szPasAle));
    }
    return f;
}

// A group of the scan: its models (with their fin pitch's limit
// temperature), the unit count it is rated at next and its accepted rows;
// and the ratings of each model's variants, kept from the start count
// through the passes.
struct Group {
    int16_t iSelMain = 0;
    int16_t uStart = 0;
    int16_t u = 0;
    int16_t accepted = 0;
    std::vector<std::pair<ST_ITEM, double>> models;
    std::vector<H2OVariantRatings> kept;
};

} // namespace

bool CBrineCalc::bGetMaxModel(ST_ITEM &st, int16_t iKind, int16_t iType, int16_t iFami, int16_t iGamm)
{
    vResetStItm(st);
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM tbMaxBrine WHERE iType=? AND iFami=? AND iGamm=?", rs,
                  {vb::Variant(iType), vb::Variant(iFami), vb::Variant(iGamm)})) {
        // A selection says a failed read itself, naming the file.
        if (!CDatabase::instance().bReadsWatched(kDbVarnel)) {
            vMsgErr(kMsgNoMaxModel);
            tally.bNoMaxModelSaid = true;
        }
        return false;
    }
    for (; !rs.Eof(); rs.MoveNext())
        st.szCod = szVar2Str(rs["szCod"]);
    rs.Close();
    if (!bCatOpen(kDbVarnel, "SELECT * FROM " + szGetItmTable(iKind) + " WHERE " + szBitSql("iItmType") + " AND szCod=?",
                  rs, {vb::Variant(iKind), vb::Variant(st.szCod)}))
        return false;
    const bool found = !rs.Eof();
    if (found)
        vLoadStItm(st, rs, iKind);
    rs.Close();
    return found;
}

int16_t CBrineCalc::iSearchCat(int16_t iCatMode)
{
    ST_SEL_BRI &s = stSel;
    if (s.flRiserva == 0)
        s.flRiserva = 1.0;
    vSetLmtDelta(8);
    const H2OBand band = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.1);
    flCapTop = band.flHigh;
    const ST_H2O_DUTY duty = stDuty();
    const Filter f = scanFilter(s, szPasAle);
    const std::string table = szGetItmTable(8);

    // Rows kept per group: 3 for one family and range, 2 for two to four, 1 beyond.
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT DISTINCT iFami, iGamm FROM " + table + f.where + " GROUP BY iFami, iGamm", rs,
                  f.params))
        return 0;
    const long nFamGam = rs.RecordCount();
    rs.Close();
    if (nFamGam == 0)
        return 0;
    const int16_t l = iRowsPerGroup(nFamGam);

    std::vector<Group> groups;
    if (!bCatOpen(kDbVarnel, "SELECT DISTINCT iSelMain FROM " + table + f.where + " GROUP BY iSelMain", rs, f.params))
        return 0;
    for (; !rs.Eof(); rs.MoveNext())
        groups.push_back({iVar2Int(rs["iSelMain"]), 0, 0, 0, {}, {}});
    rs.Close();
    if (groups.empty())
        return 0;

    // Every group's models in selection order, read once for every pass and
    // in one query for all the groups: a query per group would read the
    // whole table once for each of them.
    {
        std::map<int16_t, size_t> at;
        for (size_t i = 0; i < groups.size(); ++i)
            at.emplace(groups[i].iSelMain, i);
        if (!bCatOpen(kDbVarnel,
                      "SELECT TabLimTem.flLimTem, * FROM " + table + " INNER JOIN TabLimTem ON " + table +
                          ".flPasAle = TabLimTem.flPassAl" + f.where + " ORDER BY iSelMain ASC, iSel_Ndx ASC",
                      rs, f.params))
            return 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            ST_ITEM st;
            vLoadStItm(st, rs, 8);
            if (const auto g = at.find(st.iSelMain); g != at.end())
                groups[g->second].models.emplace_back(st, flVar2Dbl(rs.Fields(0)));
        }
        rs.Close();
    }

    for (Group &g : groups)
        g.kept.resize(g.models.size());

    // The largest model of each range, looked up once per range.
    std::map<std::tuple<int16_t, int16_t, int16_t>, ST_ITEM> maxOfRange;
    OndrixCoil::Calcoli &eng = ondrix.engine();
    for (Group &g : groups) {
        if (g.models.empty())
            continue;
        // The start unit count: the fewest units at which the largest model
        // of the range of the group's last model, or any of the group's own
        // models, carries the duty.
        const ST_ITEM &last = g.models.back().first;
        const auto key = std::make_tuple(last.iItmType, last.iFami, last.iGamm);
        auto known = maxOfRange.find(key);
        if (known == maxOfRange.end()) {
            ST_ITEM found;
            if (!bGetMaxModel(found, 8, last.iItmType, last.iFami, last.iGamm)) {
                tally.bNoMaxModel = true;
                return 0;
            }
            known = maxOfRange.emplace(key, found).first;
        }
        const ST_ITEM &max = known->second;
        // The group's own models keep their ratings for the passes.
        std::vector<ST_ITEM> candidates{max};
        std::vector<H2OVariantRatings *> kept{nullptr};
        for (size_t i = 0; i < g.models.size(); ++i)
            if (g.models[i].first.szCod != max.szCod) {
                candidates.push_back(g.models[i].first);
                kept.push_back(&g.kept[i]);
            }
        g.uStart = iH2OStartUnits(eng, candidates, iCatMode, duty, hdr, band.flLow, giMaxUniBri, &tally, kept);
    }

    // The passes, from each group's start count up: the rows of a band.
    auto passes = [&](const H2OBand &b) {
        int16_t written = 0;
        for (Group &g : groups) {
            g.u = g.uStart;
            g.accepted = 0;
        }
        for (int16_t pass = 0; pass <= giMaxUniBri; ++pass) {
            for (Group &g : groups) {
                // A group that has its rows writes no more: it is not rated again.
                if (g.u <= giMaxUniBri && g.accepted < l) {
                    for (size_t i = 0; i < g.models.size(); ++i) {
                        const auto &[model, flLimTem] = g.models[i];
                        ST_ITEM st = model;
                        st.iNumUnit = g.u;
                        double porMin = 0;
                        if (iH2OFirstVariant(eng, st, iCatMode, duty, hdr, b, H2OLeave::OnCapacity, 0, &tally,
                                             &g.kept[i], &porMin) < 0)
                            continue;
                        st.flMargin = (st.iNumUnit * st.flResaUn / s.flCapReq - 1.0) * 100.0;
                        st.szDes = st.szCod + szDesCircuit(st);
                        st.flSonTot = st.flPreSon;
                        st.iSelType = 127;
                        vInsItmAppo(st, "H2OAppo", flLimTem, 0, porMin);
                        ++written;
                        if (++g.accepted >= l)
                            break;
                    }
                }
                ++g.u;
            }
        }
        return written;
    };
    // The band prefers some rows; when it leaves none, the units that meet
    // the duty and the largest pressure drop are offered all the same.
    int16_t written = 0;
    for (H2OTier tier : kH2OTiers)
        if ((written = passes(stH2OBandOf(band, tier))) > 0)
            break;
    return written;
}

int16_t CBrineCalc::vCopyToItmAppo()
{
    // One read of the work table, not a query per model: for each model code
    // (letters compared without regard to case), in the order the codes
    // first appear, the row with the fewest units.
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM H2OAppo", rs))
        return 0;
    const int iCod = rs.FieldIndex("szCod");
    const int iUnits = rs.FieldIndex("iNumUnit");
    if (iCod < 0 || iUnits < 0)
        return 0;
    struct Best {
        long row;
        vb::Variant units;
    };
    std::vector<Best> best; // per code, in order of first appearance
    std::map<std::string, size_t> codeAt;
    // SQL's order: Null before every number.
    const auto fewer = [](const vb::Variant &a, const vb::Variant &b) {
        if (a.isNull() || b.isNull())
            return a.isNull() && !b.isNull();
        return flVar2Dbl(a) < flVar2Dbl(b);
    };
    long row = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        const vb::Variant cod = rs.Fields(iCod);
        if (cod.isNull())
            continue; // a Null code matches no code
        // The column's collation (NOCASE) folds the letters A to Z only.
        std::string key = cod.isText() ? cod.toText() : vb::CStr(cod);
        for (char &c : key)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        const vb::Variant units = rs.Fields(iUnits);
        const auto [it, fresh] = codeAt.emplace(key, best.size());
        if (fresh)
            best.push_back({row, units});
        else if (fewer(units, best[it->second].units))
            best[it->second] = {row, units};
    }
    // The row, its fin pitch's limit temperature and its smaller flow.
    struct Kept {
        ST_ITEM st;
        double flLimTem = 0, flPorMin = 0;
    };
    std::vector<Kept> rows(best.size());
    std::map<long, size_t> wanted;
    for (size_t i = 0; i < best.size(); ++i)
        wanted.emplace(best[i].row, i);
    row = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++row) {
        if (const auto w = wanted.find(row); w != wanted.end()) {
            Kept &k = rows[w->second];
            vLoadStItm(k.st, rs, 256);
            k.flLimTem = flVar2Dbl(rs["flLimTem"]);
            k.flPorMin = flVar2Dbl(rs["flPorMin"]);
        }
    }
    rs.Close();
    int16_t n = 0;
    for (Kept &k : rows) {
        vInsItmAppo(k.st, "ItmAppo", k.flLimTem, 0, k.flPorMin);
        ++n;
    }
    return n;
}

bool CBrineCalc::bSelezione(int16_t iCatMode)
{
    tally = H2ORatingTally{};
    flCapTop = 0;
    return bH2OSelection(stSel.iFami, ondrix, hdr, [&] { return iSearchCat(iCatMode); },
                         [&] { return vCopyToItmAppo(); },
                         [&] { return szH2OWhyNoRow(ondrix, tally, stDuty(), stSel.szMixDes); });
}

int16_t CBrineCalc::iVerifica(ST_ITEM &st)
{
    flCapTop = 0;
    return iH2OVerifica(ondrix, hdr, st, 8, stSel.iCollVar, stDuty(), [](ST_ITEM &v, double flPorMin) {
        vInsItmAppo(v, "ItmAppo", flGetLimTem(v.flPasAle), 0, flPorMin);
    });
}
