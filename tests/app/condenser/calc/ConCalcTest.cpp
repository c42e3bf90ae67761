// Selection and verification of condensers on the seed catalogue: the unit
// count and the capacity band, the outlet-air rule and its exception, the
// models sold only with EC fans, the sound search, candidates that rate
// nothing, and the verification's refusals.
#include "ConFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/selection/Corrections.h"
#include "app/selection/Limits.h"
#include "app/selection/MoistAir.h"
#include "app/selection/Pricing.h"
#include "app/selection/Sound.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Numbers.h"

#include <cmath>
#include <map>
#include <set>

using namespace condenser;

namespace {

class ConCalc : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
        giNumGamCon = 0;
        vSetFlgOpzMoto(0, 0);
    }
    void TearDown() override
    {
        vSetFlgOpzMoto(0, 0);
        ConFixture::TearDown();
    }

    // A request as the window leaves it after its checks and its duty step.
    static ST_SEL_CON request(int16_t iFami, int16_t iGamm, double flCapCon, int16_t iFluAri = 1)
    {
        ST_SEL_CON st;
        st.iSelBase = 2;
        st.flCapCon = flCapCon;
        st.flTemCon = 45;
        st.flTemAri = 30;
        st.iFluAri = iFluAri;
        st.szFreDes = "R404A";
        st.flDesurr = 25;
        st.flCoScam = 1;
        st.iFami = iFami;
        st.iGamm = iGamm;
        duty(st);
        return st;
    }
    static void duty(ST_SEL_CON &st)
    {
        ST_FRE fre;
        fre.szDes = st.szFreDes;
        ASSERT_TRUE(bLoadStFre(fre));
        vCalcDuty(st, fre);
    }

    ConSelResult select(const ST_SEL_CON &st, const std::string &filter = "")
    {
        CWorkRefill refill;
        vClrItmAppo();
        const ConSelResult r = eSelezione(st, filter);
        EXPECT_TRUE(refill.bEnd());
        return r;
    }
    struct Row {
        std::string szCod, szDes;
        int n;
        double flResaUn, flResaPu, flMargin, flSonTot, flDbaMet, flLimTem;
    };
    static std::vector<Row> rowsOfItmAppo()
    {
        std::vector<Row> out;
        for (const auto &r : rows("SELECT szCod, szDes, iNumUnit, flResaUn, flResaPu, flMargin, flSonTot, flDbaMet, "
                                  "flLimTem FROM ItmAppo ORDER BY lCnt"))
            out.push_back({szVar2Str(r[0]), szVar2Str(r[1]), iVar2Int(r[2]), flVar2Dbl(r[3]), flVar2Dbl(r[4]),
                           flVar2Dbl(r[5]), flVar2Dbl(r[6]), flVar2Dbl(r[7]), flVar2Dbl(r[8])});
        return out;
    }
};

} // namespace

TEST_F(ConCalc, SelectionWritesTheModelsOfTheBand)
{
    const ST_SEL_CON st = request(10, 1, 50);
    const ConSelResult r = select(st);
    ASSERT_EQ(r.eOutcome, SelOutcome::Done);
    EXPECT_EQ(giNumGamCon, 1);
    const auto got = rowsOfItmAppo();
    ASSERT_FALSE(got.empty());
    // The largest model of the range (295 kW) makes the duty with one unit.
    vSetLmtDelta(2);
    const double q = st.flCapReqN;
    for (const Row &w : got) {
        EXPECT_EQ(w.n, 1) << w.szCod;
        EXPECT_GE(w.flResaUn, q - q * gflLmtInf) << w.szCod;
        EXPECT_LE(w.flResaUn, q + q * gflLmtSup) << w.szCod;
        EXPECT_NEAR(w.flMargin, (w.flResaPu - 50000) * 100 / 50000, 1e-9) << w.szCod;
        EXPECT_DOUBLE_EQ(w.flLimTem, 70); // hot gas: condensing temperature and desuperheating
        // Sound of one unit at the catalogue's distance (no criterion).
        EXPECT_GT(w.flSonTot, 0);
    }
    EXPECT_EQ(r.stats.lRows, static_cast<long>(got.size()));
}

TEST_F(ConCalc, UnitCountRaisedToTheMinimumAndCapped)
{
    ST_SEL_CON st = request(10, 1, 500);
    st.iNumUni = 4;
    duty(st);
    select(st);
    auto got = rowsOfItmAppo();
    ASSERT_FALSE(got.empty());
    for (const Row &w : got)
        EXPECT_EQ(w.n, 4) << w.szCod;
    // Beyond 23 units no range is searched: no row, and no range counted.
    st.iNumUni = 24;
    const ConSelResult r = select(st);
    EXPECT_EQ(r.stats.lRanges, 0);
    EXPECT_TRUE(rowsOfItmAppo().empty());
}

TEST_F(ConCalc, OutletAirRuleAndTheCompactRange)
{
    // The compact range moves little air: its outlet air passes the
    // condensing temperature, yet its descriptions ("QXH...") are accepted.
    const ST_SEL_CON st = request(10, 3, 25);
    const ConFactors f = conFactors(st, 1);
    select(st);
    const auto got = rowsOfItmAppo();
    ASSERT_FALSE(got.empty());
    bool hot = false;
    for (const Row &w : got) {
        ST_ITEM itm;
        itm.iFami = 10;
        itm.iGamm = 3;
        itm.szCod = w.szCod;
        ASSERT_TRUE(bFindStItm(itm, 2));
        hot = hot || flGetTArUsc(0, 30, flResaCon(f, 1, w.n, itm.flResaUn), itm.flPorAri, w.n) > 45 - 0.05;
    }
    EXPECT_TRUE(hot);
    // The same rows under another description are refused.
    exec("UPDATE Hot_Item SET szDes='X' || szDes WHERE iFami=10 AND iGamm=3");
    select(st);
    EXPECT_LT(rowsOfItmAppo().size(), got.size());
}

TEST_F(ConCalc, ModelWithItsOwnEcFansOnlyWithTheEcMotors)
{
    ST_SEL_CON st = request(10, 1001, 75, 2);
    select(st);
    auto codes = [this] {
        std::set<std::string> s;
        for (const Row &w : rowsOfItmAppo())
            s.insert(w.szCod);
        return s;
    };
    EXPECT_FALSE(codes().count("JVD-407EC"));
    EXPECT_FALSE(codes().empty());
    vSetFlgOpzMoto(0, 10);
    select(st);
    EXPECT_TRUE(codes().count("JVD-407EC"));
}

TEST_F(ConCalc, CandidatesThatRateNothingAreRefused)
{
    // No exchanger factor: the band on the catalogue capacity still passes,
    // but a candidate of 0 kW is no result.
    ST_SEL_CON st = request(10, 1, 50);
    st.flCoScam = 0;
    const ConSelResult r = select(st);
    EXPECT_EQ(r.eOutcome, SelOutcome::Done);
    EXPECT_GT(r.stats.lRatings, 0);
    EXPECT_TRUE(rowsOfItmAppo().empty());
    // A model that moves no air is refused, the others are rated.
    exec("UPDATE Hot_Item SET flPorAri=0 WHERE szCod='CA4-408'");
    st.flCoScam = 1;
    select(st);
    const auto got = rowsOfItmAppo();
    EXPECT_FALSE(got.empty());
    for (const Row &w : got)
        EXPECT_NE(w.szCod, "CA4-408");
}

TEST_F(ConCalc, SoundSearchRaisesTheLevelInStepsOfTwo)
{
    // Sound power: the one-unit band is 6 dB below to 1 dB above the level.
    ST_SEL_CON st = request(10, 1, 50);
    st.iSonType = 1;
    st.flSonReq = st.flSonPot = 57.5; // starts at 58
    const ConSelResult r = select(st);
    const auto got = rowsOfItmAppo();
    ASSERT_FALSE(got.empty());
    // The models of this duty are louder than 59 dB(A): the search went up
    // in steps of 2 from 58 to the first level that holds a model.
    ASSERT_GT(r.flSonRaised, 58);
    EXPECT_EQ(std::fmod(r.flSonRaised - 58, 2), 0);
    double low = 0, high = 0;
    vGetSonBand(1, r.flSonRaised, low, high);
    for (const Row &w : got) {
        EXPECT_GE(w.flSonTot, low) << w.szCod;
        EXPECT_LE(w.flSonTot, high) << w.szCod;
    }
    double lowBelow = 0, highBelow = 0;
    vGetSonBand(1, r.flSonRaised - 2, lowBelow, highBelow);
    for (const Row &w : got)
        EXPECT_GT(w.flSonTot, highBelow) << "a level lower down held " << w.szCod;

    // A request the models meet: no raise.
    st.flSonReq = st.flSonPot = r.flSonRaised;
    EXPECT_EQ(select(st).flSonRaised, 0);
    // Sound pressure at a distance: each row's level at that distance, the
    // distance kept.
    st.iSonType = 2;
    st.flSonDst = 5;
    st.flSonReq = 60;
    st.flSonPot = flSonDist(st.flSonDst, st.flSonReq, 500, st.iGamm, 0);
    select(st);
    for (const Row &w : rowsOfItmAppo())
        EXPECT_EQ(w.flDbaMet, 5) << w.szCod;
}

TEST_F(ConCalc, NoRangeChosenIsNotAllowed)
{
    const ST_SEL_CON st = request(0, 0, 50);
    EXPECT_EQ(select(st).eOutcome, SelOutcome::NotAllowed);
    // A range of no model of the air flow: nothing searched, the count of
    // ranges of the last selection kept.
    giNumGamCon = 3;
    const ST_SEL_CON h = request(8, 1, 50, 2);
    const ConSelResult r = select(h);
    EXPECT_EQ(r.eOutcome, SelOutcome::Done);
    EXPECT_EQ(giNumGamCon, 3);
    EXPECT_TRUE(rowsOfItmAppo().empty());
}

TEST_F(ConCalc, VerificationOfOneModel)
{
    struct Case {
        const char *cod;
        int16_t fami, gamm;
        double tc, ta;
        VerOutcome want;
    };
    const Case cases[] = {
        {"CA4-204", 10, 1, 45, 30, VerOutcome::Done},
        {"CA4-305", 10, 1, 45, 30, VerOutcome::HotAir},     // too little air: it leaves at about 50 °C
        {"QXH-MF102", 10, 3, 46, 30, VerOutcome::HotMotors}, // motors rated up to 45 °C
        {"QXH-MF102", 10, 3, 35, 20, VerOutcome::Done},      // accepted whatever the outlet air
        {"CA4-999", 10, 1, 45, 30, VerOutcome::NoProduct},
    };
    exec("UPDATE Hot_Item SET flPorAri=10100 WHERE szCod='CA4-305'");
    for (const Case &c : cases) {
        ST_SEL_CON st = request(c.fami, c.gamm, 0);
        st.iSelMode = 1;
        st.flTemCon = c.tc;
        st.flTemAri = c.ta;
        duty(st);
        ST_ITEM itm;
        itm.iFami = c.fami;
        itm.iGamm = c.gamm;
        itm.szCod = c.cod;
        CWorkRefill refill;
        vClrItmAppo();
        EXPECT_EQ(eVerifica(st, itm), c.want) << c.cod << " " << c.tc;
        ASSERT_TRUE(refill.bEnd());
        const auto got = rowsOfItmAppo();
        EXPECT_EQ(got.size(), c.want == VerOutcome::Done ? 1u : 0u) << c.cod;
        if (!got.empty()) {
            EXPECT_EQ(got[0].n, 1);
            EXPECT_EQ(got[0].flMargin, 0); // no margin in a verification
        }
    }
    // No exchanger factor: nothing to verify.
    ST_SEL_CON st = request(10, 1, 0);
    st.flCoScam = 0;
    ST_ITEM itm;
    itm.iFami = 10;
    itm.iGamm = 1;
    itm.szCod = "CA4-204";
    EXPECT_EQ(eVerifica(st, itm), VerOutcome::NoProduct);
}

namespace {

// A range's models judged by hand at every count from the user's minimum to
// 23: the capacity band about the duty's share of one unit, a rating above
// 0, air that moves, the outlet-air rule and the EC fans. The count offered
// is the count of the range's largest model (the fewest units up to 23 that
// cover the duty with half the upper tolerance, at least the minimum) when a
// model meets it, else the next count up to 23 at which one does, else the
// next count down to the minimum; with the models that meet it.
struct HandCount {
    enum Step { AtStart, Up, Down, None };
    int start = 0; // 0: none up to 23
    int n = 0;     // 0: none
    Step step = None;
    std::vector<ST_ITEM> met;
};
HandCount handCount(const ConGamSel &g, const std::vector<ST_ITEM> &models, const ST_SEL_CON &st, const ConFactors &f)
{
    const double flQ = g.iCalc == 1 ? st.flCapReqN : st.flCapReqV;
    vSetLmtDelta(2);
    HandCount h;
    double largest = 0;
    for (const ST_ITEM &m : models)
        largest = std::max(largest, m.flResaUn);
    for (int n = 1; n <= 23 && h.start == 0; ++n)
        if (n * largest * (1 + gflLmtSup / 2) > flQ)
            h.start = std::max<int>(n, st.iNumUni);
    if (h.start > 23)
        h.start = 0;
    auto metAt = [&](int n) {
        std::vector<ST_ITEM> met;
        const double q = flQ / n;
        for (const ST_ITEM &m : models) {
            if (!(q - q * gflLmtInf <= m.flResaUn && m.flResaUn <= q + q * gflLmtSup))
                continue;
            const double pu = flResaCon(f, g.iCalc, static_cast<int16_t>(n), m.flResaUn);
            if (!(pu > 0) || !(m.flPorAri > 0))
                continue;
            const double tOut = flGetTArUsc(st.flAltitud, st.flTemAri, pu, m.flPorAri, static_cast<int16_t>(n));
            if (!(st.flTemCon - tOut > 0.05 || m.szDes.rfind("QXH", 0) == 0))
                continue;
            if (m.iFlgAlim == 2048 && !gbMotoEC)
                continue;
            met.push_back(m);
        }
        return met;
    };
    auto take = [&](int n, HandCount::Step step) {
        h.met = metAt(n);
        if (h.met.empty())
            return false;
        h.n = n;
        h.step = step;
        return true;
    };
    if (h.start != 0)
        for (int n = h.start; n <= 23; ++n)
            if (take(n, n == h.start ? HandCount::AtStart : HandCount::Up))
                return h;
    for (int n = (h.start != 0 ? h.start : 24) - 1; n >= std::max<int>(1, st.iNumUni); --n)
        if (take(n, HandCount::Down))
            return h;
    return h;
}

// The codes the sound search keeps among the models met at n units: the
// band about the level asked, else any quieter model, else the first level
// 2 dB up to 120 whose band holds one.
std::set<std::string> handSound(const HandCount &h, const ST_SEL_CON &st)
{
    std::set<std::string> out;
    auto pass = [&](double l, bool floor) {
        double low = 0, high = 0;
        vGetSonBand(static_cast<int16_t>(h.n), l, low, high);
        for (const ST_ITEM &m : h.met) {
            const double lvl = st.iSonType == 1 ? m.flLivSon : m.flSonNor;
            if (lvl <= high && (!floor || lvl >= low))
                out.insert(m.szCod);
        }
        return !out.empty();
    };
    const double l0 = vb::Round(st.flSonPot);
    if (pass(l0, true) || pass(l0, false))
        return out;
    for (double l = l0 + 2; l <= 120; l += 2)
        if (pass(l, true))
            break;
    return out;
}

} // namespace

TEST_F(ConCalc, TheCountOfTheLargestModelFirstThenMoreThenFewerUnits)
{
    // Every range of the catalogue, both air flows, duties from 2 kW to
    // 3 MW, two temperature pairs, minimums of 1, 2 and 5 units, with and
    // without a sound request and a length limit: each range's rows are the
    // models met at the count of its largest model whenever one meets it,
    // else at the next count up, else at the next count down, with the
    // capacity and margin to the last digit; no range that has such a count
    // is left without rows.
    struct Temps {
        double tc, ta;
    };
    const Temps temps[] = {{45, 30}, {35, 20}};
    const double lengths[] = {0, 1500, 3000, 6000};
    struct Sound {
        int16_t type;
        double level;
    };
    const Sound sounds[] = {{0, 0}, {1, 70}, {2, 45}};
    std::vector<int16_t> famis;
    for (const auto &r : rows("SELECT DISTINCT iFami FROM Hot_Item WHERE " + szBitSql("iItmType") + " ORDER BY iFami", {2}))
        famis.push_back(static_cast<int16_t>(iVar2Int(r[0])));
    ASSERT_FALSE(famis.empty());
    std::map<HandCount::Step, int> steps;
    for (const int16_t fami : famis)
        for (const int16_t flu : {int16_t(1), int16_t(2)})
            for (const Temps &t : temps)
                for (const int16_t minUni : {int16_t(1), int16_t(2), int16_t(5)})
                    for (double kw = 2; kw <= 3000; kw *= 1.2)
                        for (const Sound &s : sounds)
                            for (const double len : lengths) {
                                if ((s.type != 0 || minUni != 1) && len != 0)
                                    continue;
                                if (minUni != 1 && s.type != 0)
                                    continue;
                                ST_SEL_CON st = request(fami, 0, kw, flu);
                                st.flTemCon = t.tc;
                                st.flTemAri = t.ta;
                                st.iNumUni = minUni;
                                duty(st);
                                st.iSonType = s.type;
                                st.flSonReq = s.level;
                                st.flSonDst = 10;
                                if (s.type == 1)
                                    st.flSonPot = s.level;
                                else if (s.type == 2)
                                    st.flSonPot = flSonDist(st.flSonDst, st.flSonReq, 500, st.iGamm, 0);
                                stLmtDim = {};
                                stLmtDim.gbLmtDim = len != 0 ? 1 : 0;
                                stLmtDim.gflLmtL = len;
                                const std::string filter = szSelFilter(st);
                                const ConFactors f = conFactors(st, flCorrFreCon(st.szFreDes, st.flDesurr));
                                select(st, filter);
                                struct Got {
                                    int n;
                                    std::string cod;
                                    double pu, margin;
                                };
                                std::map<int, std::vector<Got>> got;
                                for (const auto &r : rows("SELECT iGamm, iNumUnit, szCod, flResaPu, flMargin FROM "
                                                          "ItmAppo ORDER BY lCnt"))
                                    got[iVar2Int(r[0])].push_back(
                                        {iVar2Int(r[1]), szVar2Str(r[2]), flVar2Dbl(r[3]), flVar2Dbl(r[4])});
                                for (const auto &r : rows("SELECT DISTINCT iGamm FROM Hot_Item WHERE " +
                                                              szBitSql("iItmType") + " AND iFami=?",
                                                          {2, fami})) {
                                    ConGamSel g;
                                    g.iFami = fami;
                                    g.iGamm = static_cast<int16_t>(iVar2Int(r[0]));
                                    ST_GAM gam;
                                    gam.iType = 2;
                                    gam.iFami = g.iFami;
                                    gam.iGamm = g.iGamm;
                                    if (bLoadStGam(gam))
                                        g.iCalc = gam.iCalc;
                                    const HandCount h = handCount(g, vRangeModels(g, flu, filter), st, f);
                                    ++steps[h.step];
                                    std::set<std::string> want;
                                    if (h.n != 0) {
                                        if (s.type == 0)
                                            for (const ST_ITEM &m : h.met)
                                                want.insert(m.szCod);
                                        else
                                            want = handSound(h, st);
                                    }
                                    std::set<std::string> have;
                                    bool same = true;
                                    for (const Got &w : got[g.iGamm]) {
                                        have.insert(w.cod);
                                        same = same && w.n == h.n;
                                        for (const ST_ITEM &m : h.met) {
                                            if (m.szCod != w.cod)
                                                continue;
                                            const double pu = flResaCon(f, g.iCalc, static_cast<int16_t>(h.n), m.flResaUn);
                                            same = same && w.pu == pu &&
                                                   w.margin == vb::finite((pu - st.flCapRic) * 100 / st.flCapRic);
                                        }
                                    }
                                    if (!(same && have == want)) {
                                        ADD_FAILURE() << "range " << fami << "/" << g.iGamm << " air " << flu << " "
                                                      << t.tc << "/" << t.ta << " °C, min " << minUni << ", " << kw
                                                      << " kW sound " << s.type << " length " << len << ": start "
                                                      << h.start << ", offered " << h.n << " units, " << want.size()
                                                      << " models; got " << have.size()
                                                      << (got[g.iGamm].empty()
                                                              ? std::string()
                                                              : " at " + std::to_string(got[g.iGamm][0].n));
                                    }
                                }
                            }
    stLmtDim = {};
    // The tables meet every step.
    for (const HandCount::Step step : {HandCount::AtStart, HandCount::Up, HandCount::Down, HandCount::None})
        EXPECT_GT(steps[step], 0) << "step " << step;
}

TEST_F(ConCalc, TwoUnitsOfTheBandNotOneShortOfTheDuty)
{
    // Range 10/1, air flow 1, 45/30 °C, 331 kW: the largest model CA4-610
    // with half the upper tolerance falls short of the duty, so two units
    // of the band are offered (two CA4-408, 9.37 % short, and two CA4-509),
    // not one CA4-610, 12.09 % short.
    select(request(10, 1, 331));
    const auto got = rowsOfItmAppo();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].szCod, "CA4-408");
    EXPECT_EQ(got[1].szCod, "CA4-509");
    for (const Row &w : got)
        EXPECT_EQ(w.n, 2) << w.szCod;
    EXPECT_NEAR(got[0].flMargin, -9.3676, 0.00005);
    EXPECT_NEAR(got[1].flMargin, 13.2907, 0.00005);
}
