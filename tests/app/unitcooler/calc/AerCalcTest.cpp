// Selection and verification of unit coolers on the seed catalogue, checked
// against the catalogue rows and the rating functions: the unit count of each
// range (the count of its largest model, else the next count up, then down,
// at which a model meets the band), the capacity band, the
// delta-T search, the design-point rules of ammonia and family 5, and the
// refusals.
#include "AerCalcFixture.h"

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/CDatabase.h"
#include "app/selection/Corrections.h"
#include "app/selection/Limits.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/Rating.h"

#include <cmath>
#include <map>
#include <set>

using aertest::corr;
using namespace unitcooler;

namespace {

struct Row {
    std::string cod;
    int16_t units;
    double resa, dt, margin, limTem;
};

class AerCalc : public AerCalcFixture {
protected:
    void SetUp() override
    {
        AerCalcFixture::SetUp();
        Start();
    }

    static ST_SEL_AER request(int16_t fami, int16_t gamm, double tCel, double dt, double kw, const char *fre = "R404A")
    {
        ST_SEL_AER st;
        st.iFami = fami;
        st.iGamm = gamm;
        st.flTemCel = tCel;
        st.flDeltaT = dt;
        st.flTemEva = tCel - dt;
        st.flCapReq = kw * 1000;
        st.iMinUni = 1;
        st.szFreDes = fre;
        st.iVelVen = 3;
        st.flCoScam = 1;
        return st;
    }

    std::map<std::string, Row> run(const ST_SEL_AER &st, int16_t maxUnit = 15, SelOutcome want = SelOutcome::Done)
    {
        vClrItmAppo();
        EXPECT_EQ(eSelezione(st, flGetDtMax(st.szFreDes, st.iFami, st.iGamm), maxUnit, false), want);
        return rows();
    }

    std::map<std::string, Row> rows()
    {
        std::map<std::string, Row> out;
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo", rs));
        for (; !rs.Eof(); rs.MoveNext())
            out[rs["szCod"].toText()] = {rs["szCod"].toText(), static_cast<int16_t>(rs["iNumUnit"].toInteger()),
                                         rs["flResaPu"].toNumber(), rs["flDtReal"].toNumber(),
                                         rs["flMargin"].toNumber(), rs["flLimTem"].toNumber()};
        return out;
    }

    // The models of a range as the catalogue holds them.
    std::vector<ST_ITEM> models(int fami, int gamm)
    {
        std::vector<ST_ITEM> out;
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE iFami=? AND iGamm=? ORDER BY szDes", rs,
                             {fami, gamm}));
        for (; !rs.Eof(); rs.MoveNext()) {
            ST_ITEM itm;
            vLoadStItm(itm, rs, 1);
            out.push_back(itm);
        }
        return out;
    }

    // A range of a selection rated by hand, every model at every unit count
    // from the minimum up to the limit, with the rating functions.
    struct ByHand {
        // The count of the range's largest model (the length limit applied,
        // not the fan speed): the fewest units from the minimum that cover
        // the duty; 0 when that count lies at or past the limit.
        int16_t start = 0;
        // Per count, the rows of the models the scan's filters pass (fan
        // speed, length) whose capacity lies in the band of that count and
        // whose delta-T search reaches their share of the duty, by code.
        std::map<int16_t, std::map<std::string, Row>> meeting;
        // Where the offered count was found.
        enum Step { AtStart, Up, Down, None };
        // The count offered: the start when a model meets it, else the
        // first count up to the one below the limit at which one does, else
        // the first down from the one below the start (or below the limit)
        // to the minimum; 0 when none does.
        int16_t offered(int16_t minUni, int16_t maxUnit, Step *step = nullptr) const
        {
            auto meets = [&](int16_t n) { return meeting.count(n) != 0 && !meeting.at(n).empty(); };
            auto say = [&](Step s, int16_t n) {
                if (step)
                    *step = s;
                return n;
            };
            if (start != 0)
                for (int16_t n = start; n < maxUnit; ++n)
                    if (meets(n))
                        return say(n == start ? AtStart : Up, n);
            for (int16_t n = static_cast<int16_t>((start != 0 ? start : maxUnit) - 1); n >= std::max<int16_t>(1, minUni);
                 --n)
                if (meets(n))
                    return say(Down, n);
            return say(None, 0);
        }
    };
    ByHand byHand(const ST_SEL_AER &st, int16_t gamm, double lenMax, int16_t maxUnit)
    {
        ByHand h;
        ST_GAM_SEL gam;
        gam.iFami = st.iFami;
        gam.iGamm = gamm;
        {
            db::Recordset rs;
            EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT iCalc FROM TbGam WHERE iType % 2 = 1 AND iFami=? AND iGamm=?",
                                 rs, {static_cast<int>(st.iFami), static_cast<int>(gamm)}));
            if (rs.Eof()) {
                ADD_FAILURE() << "no range " << st.iFami << "/" << gamm;
                return h;
            }
            gam.iCalc = static_cast<int16_t>(rs.Fields(0).toInteger());
        }
        gam.flCorFre = corr(st.szFreDes.c_str(), st.flTemEva, gam.iCalc);
        gam.flFatRes = flFatRes(gam.iCalc, st.flDeltaT, st.flTemCel);
        const double dtMax = flGetDtMax(st.szFreDes, st.iFami, gamm);
        vSetLmtDelta(1);
        std::vector<ST_ITEM> passed;
        double largest = 0;
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE iFami=? AND iGamm=?", rs,
                             {static_cast<int>(st.iFami), static_cast<int>(gamm)}));
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs["iItmType"].toInteger() % 2 != 1)
                continue;
            if (lenMax > 0 && rs["iVerDimL"].toNumber() > lenMax)
                continue;
            ST_ITEM itm;
            vLoadStItm(itm, rs, 1);
            largest = std::max(largest, itm.flResaUn);
            const long speeds = rs["iFluType"].toInteger();
            if (st.iVelVen == 3 || (speeds / st.iVelVen) % 2 == 1)
                passed.push_back(itm);
        }
        // The largest model rated by the range's own factor: no ammonia
        // factor, no rule of family 5.
        const double flLargest = largest * (gam.iCalc == 1 ? gam.flFatRes : 10 * gam.flFatRes / 0.86) * gam.flCorFre;
        for (int16_t n = std::max<int16_t>(1, st.iMinUni); n < maxUnit && h.start == 0; ++n)
            if (n * flLargest > st.flCapReq)
                h.start = n;
        for (int16_t n = std::max<int16_t>(1, st.iMinUni); n < maxUnit; ++n) {
            const double r = st.flCapReq * 1.04 / n, q1 = st.flCapReq / n;
            auto &met = h.meeting[n];
            for (const ST_ITEM &m : passed) {
                const double c = flResaSelDesign(m, gam, st);
                if (!(c >= r - gflLmtInf * r && c <= r + gflLmtSup * r))
                    continue;
                const DtSearch s = stSearchDt(m.flResaUn, gam.iCalc, st.flTemCel, st.flDeltaT, c, gam.flCorFre,
                                              st.flCoScam, q1, 0.01 * r, dtMax);
                if (s.bFound)
                    met[m.szCod] = {m.szCod, n, c, s.flDt, (c - q1) * 100 / q1, 0};
            }
        }
        return h;
    }

    // Selects with a length limit (0: none), the limit reset afterwards.
    std::map<std::string, Row> runWithin(const ST_SEL_AER &st, double lenMax, int16_t maxUnit = 15)
    {
        stLmtDim = ST_LMT_DIM{};
        stLmtDim.gflLmtL = lenMax;
        stLmtDim.gbLmtDim = lenMax > 0 ? -1 : 0;
        vClrItmAppo();
        EXPECT_EQ(eSelezione(st, flGetDtMax(st.szFreDes, st.iFami, st.iGamm), maxUnit, lenMax > 0), SelOutcome::Done);
        stLmtDim = ST_LMT_DIM{};
        return rows();
    }
    // A sweep of duties, 1 to 60 kW, for a range (or a family: gamm 0) at
    // one set of settings.
    struct Sweep {
        int16_t fami, gamm;
        int16_t velVen, minUni;
        double lenMax; // mm, 0: none
        const char *fre;
        double tCel, dt; // °C, K
        int16_t maxUnit = 15;
    };
    // How often each step gave the count offered, over the sweeps run.
    std::map<ByHand::Step, int> steps;
    // At every duty of the sweep, each range's rows are the models that meet
    // the band at the count offered by hand, with the capacity, delta T and
    // margin rated by hand to the last digit; a range with no model at any
    // count offers nothing.
    void expectOffered(const Sweep &c)
    {
        for (int kw = 1; kw <= 60; ++kw) {
            ST_SEL_AER st = request(c.fami, c.gamm, c.tCel, c.dt, kw, c.fre);
            st.iVelVen = c.velVen;
            st.iMinUni = c.minUni;
            const auto got = runWithin(st, c.lenMax, c.maxUnit);
            const std::string at = std::to_string(c.fami) + "/" + std::to_string(c.gamm) + " " + c.fre + " " +
                                   std::to_string(c.lenMax) + " mm, speed " + std::to_string(c.velVen) + ", " +
                                   std::to_string(c.minUni) + " to " + std::to_string(c.maxUnit) + " units, " +
                                   std::to_string(c.tCel) + " °C, " + std::to_string(c.dt) + " K, " +
                                   std::to_string(kw) + " kW";
            size_t offered = 0;
            for (int16_t gamm : c.gamm != 0 ? std::vector<int16_t>{c.gamm} : std::vector<int16_t>{1, 2}) {
                const ByHand h = byHand(st, gamm, c.lenMax, c.maxUnit);
                ByHand::Step step{};
                const int16_t n = h.offered(c.minUni, c.maxUnit, &step);
                ++steps[step];
                std::map<std::string, Row> range;
                for (const ST_ITEM &m : models(c.fami, gamm))
                    if (got.count(m.szCod))
                        range[m.szCod] = got.at(m.szCod);
                offered += range.size();
                const std::map<std::string, Row> want = n != 0 ? h.meeting.at(n) : std::map<std::string, Row>{};
                EXPECT_EQ(range.size(), want.size()) << at << ", range " << gamm << ": " << n << " units";
                for (const auto &[cod, w] : want) {
                    const auto it = range.find(cod);
                    if (it == range.end()) {
                        ADD_FAILURE() << at << ": " << n << " x " << cod << " missing";
                        continue;
                    }
                    const Row &r = it->second;
                    EXPECT_EQ(r.units, n) << at << " " << cod;
                    EXPECT_EQ(r.resa, w.resa) << at << " " << cod;
                    EXPECT_EQ(r.dt, w.dt) << at << " " << cod;
                    EXPECT_EQ(r.margin, w.margin) << at << " " << cod;
                }
            }
            EXPECT_EQ(got.size(), offered) << at;
        }
    }
    // The fewest units of the rows; 0 when there is none.
    static int16_t fewestUnits(const std::map<std::string, Row> &got)
    {
        int16_t n = 0;
        for (const auto &[cod, r] : got)
            if (n == 0 || r.units < n)
                n = r.units;
        return n;
    }
};

} // namespace

TEST_F(AerCalc, UnitCountBandAndSearchOfEveryRange)
{
    // Family 1 (both calculation kinds), 0 °C, 8 K, 10 kW.
    const ST_SEL_AER st = request(1, 0, 0, 8, 10);
    const auto got = run(st);
    ASSERT_FALSE(got.empty());
    vSetLmtDelta(1);
    size_t expected = 0;
    for (int gamm : {1, 2}) {
        const auto ms = models(1, gamm);
        const int16_t kind = ms.front().iCalType;
        const double k = corr("R404A", -8, kind);
        const double f = flFatRes(kind, 8, 0);
        // The count the range offers.
        const int16_t n = byHand(st, static_cast<int16_t>(gamm), 0, 15).offered(1, 15);
        ASSERT_NE(n, 0);
        const double r = 10000 * 1.04 / n, q1 = 10000.0 / n;
        for (const auto &m : ms) {
            const double c = flResaUnit(m.flResaUn, kind, f, k, 1);
            const bool inBand = c >= r - gflLmtInf * r && c <= r + gflLmtSup * r;
            const auto it = got.find(m.szCod);
            if (!inBand) {
                EXPECT_EQ(it, got.end()) << m.szCod;
                continue;
            }
            if (it == got.end()) {
                // Only a model whose delta-T search fails is left out.
                EXPECT_FALSE(stSearchDt(m.flResaUn, kind, 0, 8, c, k, 1, q1, 0.01 * r, 10.1).bFound) << m.szCod;
                continue;
            }
            ++expected;
            EXPECT_EQ(it->second.units, n) << m.szCod;
            EXPECT_DOUBLE_EQ(it->second.resa, c) << m.szCod;
            EXPECT_NEAR(it->second.margin, (c - q1) * 100 / q1, 1e-9) << m.szCod;
            // The delta T found rates one unit within 1 % of R of its share,
            // a whole number of 0.051 K steps from the design delta T.
            const double cAt = flResaUnit(m.flResaUn, kind, flFatRes(kind, it->second.dt, 0), k, 1);
            EXPECT_LT(std::fabs(cAt - q1), 0.01 * r) << m.szCod;
            const double steps = (it->second.dt - 8) / kDtStep;
            EXPECT_NEAR(steps, std::round(steps), 1e-6) << m.szCod;
            EXPECT_NE(it->second.dt, 8) << m.szCod;
            EXPECT_EQ(it->second.limTem, m.flPasAle == 4.5 ? -5 : -30) << m.szCod;
        }
    }
    EXPECT_EQ(got.size(), expected);
}

TEST_F(AerCalc, BandExampleOfTheDefaultTolerances)
{
    // A duty of 10 kW met by three units whose largest model rates 4 kW:
    // each model is held against R = 10000 x 1.04 / 3 = 3466.7 W, between
    // 2946.7 and 4333.3 W.
    vSetLmtDelta(1);
    const double r = 10000 * 1.04 / 3;
    EXPECT_NEAR(r - gflLmtInf * r, 2946.67, 0.01);
    EXPECT_NEAR(r + gflLmtSup * r, 4333.33, 0.01);
}

TEST_F(AerCalc, BandEdgeAndUnitCeiling)
{
    // CB70-102 alone at 0 °C, 8 K: the duty that puts its capacity exactly on
    // the lower edge of the band of one unit, and a hair beyond.
    const auto ms = models(1, 2);
    const ST_ITEM &m = ms[1];
    const double c = flResaUnit(m.flResaUn, 1, flWetf(8, 0), corr("R404A", -8, 1), 1);
    vSetLmtDelta(1);
    auto dutyFor = [&](double cap) { return cap / (1 - gflLmtInf) / 1.04 / 1000; };
    ST_SEL_AER st = request(1, 2, 0, 8, dutyFor(c) * (1 - 1e-12));
    EXPECT_EQ(run(st).count(m.szCod), 1u);
    st.flCapReq = dutyFor(c) * (1 + 1e-9) * 1000;
    EXPECT_EQ(run(st).count(m.szCod), 0u);

    // A range whose largest model needs exactly the largest unit count is
    // searched at fewer units only, where no model lies in the band.
    const double largest = flResaUnit(ms.back().flResaUn, 1, flWetf(8, 0), corr("R404A", -8, 1), 1);
    st = request(1, 2, 0, 8, largest * 2.5 / 1000);
    EXPECT_FALSE(run(st, 4).empty()); // three units, below the ceiling of 4
    EXPECT_TRUE(run(st, 3).empty());  // three units, the ceiling itself
}

TEST_F(AerCalc, TheScanStartsAtTheFewestUnitsWhoseLargestModelCoversTheDuty)
{
    // A largest model rating 10 kW against 30 kW: three of them do not
    // cover it (30 kW is not above the duty), four do.
    const double nan = std::nan("");
    struct Case {
        double resa;   // W, the largest nominal capacity
        double corFre; // the refrigerant correction
        int16_t calc;  // the range's calculation kind
        int16_t minUni, maxUnit;
        int16_t start; // 0: at or past the limit
    } cases[] = {
        {10000, 1, 1, 1, 15, 4},
        {10000.001, 1, 1, 1, 15, 3}, // a hair above a third of the duty
        {10000, 1, 1, 5, 15, 5},     // the minimum above it
        {10000, 1, 1, 1, 4, 0},      // four units: the limit itself
        {10000, 1, 1, 1, 5, 4},      // the last count below the limit
        {40000, 1, 1, 1, 15, 1},
        {40000, 1, 1, 14, 15, 14},   // the minimum just below the limit
        {8170, 1, 0, 1, 15, 4},      // the other kind: 8170 x 10 x 0.1 / 0.86 = 9.5 kW
        {10000, 0.9, 1, 1, 15, 4},   // 9 kW a unit: four units cover 30 kW
        {10000, 0.7, 1, 1, 15, 5},   // 7 kW: five
        {0, 1, 1, 1, 15, 0},         // a range without capacity
        {10000, nan, 1, 1, 15, 0},   // a capacity that is not a number
    };
    for (const Case &c : cases) {
        ST_SEL_AER st = request(1, 1, 0, 6, 30);
        st.iMinUni = c.minUni;
        ST_GAM_SEL gam;
        gam.iCalc = c.calc;
        gam.flFatRes = c.calc == 1 ? 1 : 0.1;
        gam.flCorFre = c.corFre;
        gam.flResa = c.resa;
        EXPECT_EQ(iAerStartUnits(gam, st, c.maxUnit), c.start)
            << c.resa << " W, " << c.corFre << ", kind " << c.calc << ", " << c.minUni << " to " << c.maxUnit;
    }
    // Neither the ammonia factor nor the factor of family 5 rates the
    // largest model: the range's own factor does.
    ST_SEL_AER st = request(7, 1, -20, 6, 30, "NH3");
    ST_GAM_SEL gam;
    gam.iCalc = 1;
    gam.flFatRes = flWetf(6, -20);
    gam.flResa = 30000 / gam.flFatRes / 3 * 1.000001; // three units, a hair above the duty
    EXPECT_EQ(iAerStartUnits(gam, st, 15), 3);
    st.iFami = 5;
    st.szFreDes = "R404A";
    EXPECT_EQ(iAerStartUnits(gam, st, 15), 3);
}

TEST_F(AerCalc, TheCountOfTheLargestModelIsOfferedWheneverAModelMeetsIt)
{
    // Duties of 1 to 60 kW over ranges, refrigerants, temperatures, fan
    // speeds, minimums, length limits and unit limits: the rows are those of
    // the count of the range's largest model whenever a model lies in its
    // band, to the last digit; else those of the next count up with one,
    // else of the next count down. Every rating rule: both calculation kinds,
    // family 5's delta-T factor, ammonia, CO2, R410A.
    const Sweep cases[] = {
        {1, 1, 1, 1, 0, "R404A", 0, 6},        // CB 4.5 mm, high speed
        {1, 1, 1, 1, 0, "R404A", -30, 4},
        {1, 1, 1, 2, 0, "R404A", 0, 6},        // two units at least
        {1, 1, 1, 1, 900, "R404A", -30, 4},    // CB45-101 and CB45-102 alone: counts near the limit
        {1, 1, 1, 1, 1702, "R404A", 0, 6},     // the largest model CB45-306
        {1, 1, 1, 2, 1252, "R404A", 0, 6},     // CB45-204
        {1, 1, 3, 1, 0, "R404A", 0, 6, 4},     // three units at most
        {1, 1, 1, 2, 0, "R404A", 0, 6, 3},     // two units only
        {1, 2, 1, 1, 1252, "R404A", -30, 4},   // CB 7 mm
        {1, 2, 3, 3, 0, "R404A", -30, 4, 6},
        {1, 0, 3, 1, 1702, "R404A", 0, 6},     // both CB ranges, each at its own count
        {2, 1, 3, 2, 0, "R404A", 0, 6},        // IN 6 mm
        {2, 2, 1, 1, 0, "R404A", -30, 4},      // IN 10 mm, the other calculation kind
        {2, 2, 3, 1, 0, "R449A", -20, 7, 5},
        {5, 1, 1, 1, 0, "R404A", 0, 6},        // double flow: the factor of 6 K over 8 K
        {5, 1, 2, 1, 1252, "R404A", 0, 8},
        {6, 4, 1, 1, 0, "CO2", -30, 4},        // CO2
        {58, 2, 1, 1, 0, "R410A", -30, 4},     // R410A
        {7, 1, 3, 1, 0, "NH3", -20, 6},        // ammonia
        {7, 1, 3, 1, 1252, "NH3", 0, 6},
    };
    for (const Sweep &c : cases)
        expectOffered(c);
    // The tables meet every step: the count of the largest model, a count
    // up from it, a count down from it, and none.
    for (const ByHand::Step step : {ByHand::AtStart, ByHand::Up, ByHand::Down, ByHand::None})
        EXPECT_GT(steps[step], 0) << "step " << step;

    // Two CB45-408 at the count of the largest model, not one CB45-610
    // short of the duty.
    const struct {
        double tCel, dt, kw;
        double resa, dtFound, margin; // W, K, %
    } examples[] = {
        {-30, 4, 20, 10604.21, 3.898, 6.0421},
        {0, 6, 41, 21841.69, 5.694, 6.5448},
    };
    for (const auto &e : examples) {
        ST_SEL_AER st = request(1, 1, e.tCel, e.dt, e.kw);
        st.iVelVen = 1;
        const auto got = runWithin(st, 0);
        ASSERT_EQ(got.size(), 1u) << e.kw << " kW";
        ASSERT_EQ(got.count("CB45-408"), 1u) << e.kw << " kW";
        const Row &r = got.at("CB45-408");
        EXPECT_EQ(r.units, 2) << e.kw << " kW";
        EXPECT_NEAR(r.resa, e.resa, 0.005) << e.kw << " kW";
        EXPECT_NEAR(r.dt, e.dtFound, 0.0005) << e.kw << " kW";
        EXPECT_NEAR(r.margin, e.margin, 0.00005) << e.kw << " kW";
    }
}

TEST_F(AerCalc, ARangeThatMeetsNoBandAtItsCountOffersTheNextCountUpThenDownThatDoes)
{
    // CB 4.5 mm, high speed, two units at least, 0 °C and 6 K, 15 kW: two
    // units cover the duty but no model lies in their band; three CB45-203
    // (14.56 kW, 2.9 % short) do.
    ST_SEL_AER st = request(1, 1, 0, 6, 15);
    st.iVelVen = 1;
    st.iMinUni = 2;
    auto got = runWithin(st, 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.at("CB45-203").units, 3);
    EXPECT_NEAR(got.at("CB45-203").resa * 3, 14560, 5);
    EXPECT_NEAR(got.at("CB45-203").margin, -2.9, 0.05);

    // Within 900 mm, -30 °C and 4 K, 25 kW: fourteen CB45-102, the count of
    // the largest model. With fourteen units at most that count is the
    // limit, and the counts below it have no model in their band: nothing.
    st = request(1, 1, -30, 4, 25);
    st.iVelVen = 1;
    got = runWithin(st, 900);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.at("CB45-102").units, 14);
    EXPECT_TRUE(runWithin(st, 900, 14).empty());
}

TEST_F(AerCalc, ALooserLengthLimitNeverEmptiesASelection)
{
    // CB 4.5 mm, high speed, 0 °C and 6 K, one or two units at least: the
    // limits from the tightest to none. A looser limit may raise the count
    // only where the tighter limit's count lay below the count of its own
    // largest model (no model in the band there nor above) and the looser
    // limit's largest model has a model in the band of its count.
    const double limits[] = {800, 1252, 1702, 2150, 2600, 0};
    std::map<std::string, double> length; // mm, of each model of the range
    {
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod, iVerDimL FROM ColdItem WHERE iFami=1 AND iGamm=1", rs));
        for (; !rs.Eof(); rs.MoveNext())
            length[rs["szCod"].toText()] = rs["iVerDimL"].toNumber();
    }
    for (const int16_t minUni : {int16_t(1), int16_t(2)})
        for (int kw = 4; kw <= 60; ++kw) {
            ST_SEL_AER st = request(1, 1, 0, 6, kw);
            st.iVelVen = 1;
            st.iMinUni = minUni;
            int16_t units = 0, start = 0;
            for (double lenMax : limits) {
                const std::string at =
                    std::to_string(kw) + " kW within " + std::to_string(lenMax) + " mm, min " + std::to_string(minUni);
                const auto got = runWithin(st, lenMax);
                // A unit cooler's row carries no length mark: every row is
                // within the limit.
                for (const auto &[cod, r] : got) {
                    ASSERT_EQ(length.count(cod), 1u) << cod;
                    if (lenMax > 0) {
                        EXPECT_LE(length.at(cod), lenMax) << at << ", " << cod;
                    }
                }
                const int16_t n = fewestUnits(got);
                const int16_t nStart = byHand(st, 1, lenMax, 15).start;
                if (units != 0) {
                    EXPECT_NE(n, 0) << at;
                    if (n > units) {
                        EXPECT_TRUE(start == 0 || units < start) << at << ": " << units << " before";
                        EXPECT_EQ(n, nStart) << at;
                    }
                }
                if (n != 0) {
                    units = n;
                    start = nStart;
                }
            }
        }
}

TEST_F(AerCalc, ALooserLimitRaisesTheCountOnlyToTheCountOfItsLargestModel)
{
    // Range 1/2 at 0 °C and 6 K reduced to three models, their capacities
    // given in hundredths of the duty at the design point: A, 90, within
    // 800 mm; B, 95, and C, 55, within 3000 mm; the others longer.
    const double f = flWetf(6, 0) * corr("R404A", -6, 1);
    const double kw = 100; // the duty, kW
    auto exec = [](const std::string &sql, const db::Params &params) {
        ASSERT_TRUE(CDatabase::instance().Execute(kDbVarnel, sql, params)) << sql;
    };
    const auto ms = models(1, 2);
    ASSERT_GE(ms.size(), 3u);
    exec("UPDATE ColdItem SET iVerDimL=5000 WHERE iFami=1 AND iGamm=2", {});
    const struct {
        std::string cod;
        double share, len; // hundredths of the duty, mm
    } fixture[] = {{ms[0].szCod, 90, 800}, {ms[1].szCod, 95, 3000}, {ms[2].szCod, 55, 3000}};
    for (const auto &m : fixture)
        exec("UPDATE ColdItem SET iVerDimL=?, flResaUn=? WHERE iFami=1 AND iGamm=2 AND szCod=?",
             {m.len, m.share * 1000 / f, m.cod});
    ST_SEL_AER st = request(1, 2, 0, 6, kw);
    // Within 800 mm two units of A cover the duty but lie above their band,
    // as at every count up to the limit: one A, 10 % short, is offered.
    auto got = runWithin(st, 800);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.begin()->first, ms[0].szCod);
    EXPECT_EQ(got.begin()->second.units, 1);
    EXPECT_NEAR(got.begin()->second.margin, -10, 1e-6);
    // Within 3000 mm the largest, B, needs two units too, and C lies in
    // their band: two C, not one A or B short of the duty.
    got = runWithin(st, 3000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.begin()->first, ms[2].szCod);
    EXPECT_EQ(got.begin()->second.units, 2);
    EXPECT_NEAR(got.begin()->second.margin, 10, 1e-6);
}

TEST_F(AerCalc, DesignPointRulesOfAmmoniaAndFamilyFive)
{
    ST_ITEM itm;
    itm.flResaUn = 3000;
    itm.iCalType = 1;
    ST_GAM_SEL gam;
    gam.iCalc = 1;
    gam.flCorFre = 1.1;
    gam.flFatRes = flWetf(6, -32);
    ST_SEL_AER st = request(5, 2, -32, 6, 10, "NH3");
    // Family 5 wins over ammonia in a selection, ammonia over family 5 in a
    // verification.
    EXPECT_DOUBLE_EQ(flResaSelDesign(itm, gam, st), 3000 * (6.0 / 8) * 1.1);
    EXPECT_DOUBLE_EQ(flResaVerDesign(itm, 1.1, st), 3000 * flWetfNH3(6, -32) * 1.1);
    st.iFami = 7;
    EXPECT_DOUBLE_EQ(flResaSelDesign(itm, gam, st), 3000 * flWetfNH3(6, -32) * 1.1);
    st.szFreDes = "R404A";
    EXPECT_DOUBLE_EQ(flResaSelDesign(itm, gam, st), 3000 * flWetf(6, -32) * 1.1);
    st.iFami = 5;
    EXPECT_DOUBLE_EQ(flResaVerDesign(itm, 1.1, st), 3000 * (6.0 / 8) * 1.1);
    // Other kinds take the polynomial factor, never the ammonia one.
    itm.iCalType = 0;
    gam.iCalc = 0;
    gam.flFatRes = flRiduz(6, -32);
    st.szFreDes = "NH3";
    EXPECT_DOUBLE_EQ(flResaSelDesign(itm, gam, st), flResaRiduz(3000, flRiduz(6, -32), 1.1) / 0.86);
    EXPECT_DOUBLE_EQ(flResaVerDesign(itm, 1.1, st), flResaRiduz(3000, flRiduz(6, -32), 1.1) / 0.86);
}

TEST_F(AerCalc, RefusalsAndMissingRecords)
{
    // "Tutti": no selection.
    run(request(0, 0, 0, 8, 10), 15, SelOutcome::NotAllowed);
    // A range that the option filter leaves out.
    ST_SEL_AER st = request(5, 1, 0, 7, 5);
    st.iBitScam = 3; // the stainless tubes: not offered by the double-flow range
    run(st, 15, SelOutcome::NoRange);
    // An exchanger option without a factor refuses every candidate.
    st = request(1, 0, 0, 8, 10);
    st.flCoScam = 0;
    EXPECT_TRUE(run(st).empty());
    ST_ITEM itm;
    itm.iFami = 1;
    itm.iGamm = 2;
    itm.szCod = "CB70-203";
    vClrItmAppo();
    EXPECT_EQ(eVerifica(st, itm), VerOutcome::NoProduct);
    EXPECT_TRUE(rows().empty());
    // A refrigerant missing from the catalogue: corrections 1 in a selection,
    // no product in a verification.
    st = request(1, 2, 0, 8, 10, "R999X");
    const auto got = run(st);
    ASSERT_FALSE(got.empty());
    for (const ST_ITEM &m : models(1, 2)) {
        const auto it = got.find(m.szCod);
        if (it != got.end()) {
            EXPECT_DOUBLE_EQ(it->second.resa, flResaUnit(m.flResaUn, 1, flWetf(8, 0), 1, 1)) << m.szCod;
        }
    }
    vClrItmAppo();
    EXPECT_EQ(eVerifica(st, itm), VerOutcome::NoProduct);
}

TEST_F(AerCalc, VerificationRatesTheChosenModel)
{
    ST_SEL_AER st = request(1, 2, -20, 7, 0);
    st.iSelMode = 1;
    ST_ITEM itm;
    itm.iFami = 1;
    itm.iGamm = 2;
    itm.szCod = "CB70-305";
    vClrItmAppo();
    ASSERT_EQ(eVerifica(st, itm), VerOutcome::Done);
    const auto got = rows();
    ASSERT_EQ(got.size(), 1u);
    const Row &r = got.at("CB70-305");
    EXPECT_EQ(r.units, 1);
    EXPECT_DOUBLE_EQ(r.dt, 7);
    EXPECT_EQ(r.margin, 0);
    EXPECT_DOUBLE_EQ(r.resa, 10445 * flWetf(7, -20) * corr("R404A", -27, 1));
    EXPECT_EQ(r.limTem, -30);
}

TEST_F(AerCalc, WindowRules)
{
    // Delta-T limit.
    EXPECT_EQ(flGetDtMax("R404A", 1, 1), 10.1);
    EXPECT_EQ(flGetDtMax("NH3", 1, 1), 22);
    for (int g : {1, 2, 3, 5})
        EXPECT_EQ(flGetDtMax("CO2", 6, static_cast<int16_t>(g)), 22) << g;
    EXPECT_EQ(flGetDtMax("CO2", 6, 4), 10.1);
    // Refrigerant and family, by the family of the range or of the list.
    struct Case {
        const char *fre;
        int16_t famGam, famFam;
        std::vector<std::string> msgs;
    } cases[] = {
        {"CO2", 6, 0, {}},
        {"CO2", 0, 6, {}},
        {"CO2", 1, 1, {"Funzionamento con CO2"}},
        {"NH3", 7, 7, {}},
        {"NH3", 6, 6, {"Funzionamento con NH3"}},
        {"R410A", 58, 58, {}},
        {"R410A", 1, 0, {"Funzionamento con R410A"}},
        {"R404A", 6, 6, {"Funzionamento con CO2"}},
        {"R404A", 6, 7, {"Funzionamento con CO2", "Funzionamento con NH3"}},
        {"R404A", 58, 0, {"Funzionamento con R410A"}},
        {"R404A", 1, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vFreFamMsgs(c.fre, c.famGam, c.famFam), c.msgs) << c.fre << " " << c.famGam << "/" << c.famFam;
    // The capacity tables test one direction only.
    EXPECT_EQ(szFreFamMsgRese("R404A", 7), "Funzionamento con NH3");
    EXPECT_EQ(szFreFamMsgRese("NH3", 3), "");
    EXPECT_EQ(szFreFamMsgRese("R407C", 58), "Funzionamento con R410A");
    // Fixed working points of family 5.
    EXPECT_EQ(szFam5Msg(5, 1, 4, 6, "Temperatura cella", "Delta T"), "-3 <= Temperatura cella <= 3 °C");
    EXPECT_EQ(szFam5Msg(5, 1, 3, 9.5, "Temperatura cella", "Delta T"), "5 <= Delta T <= 9 °C");
    EXPECT_EQ(szFam5Msg(5, 2, -28, 5, "Temperatura cella", "Delta T"), "-35 <= Temperatura cella <= -29 °C");
    EXPECT_EQ(szFam5Msg(5, 2, -30, 3, "Temperatura cella", "Delta T"), "4 <= Delta T <= 7 °C");
    EXPECT_EQ(szFam5Msg(5, 2, -35, 7, "Temperatura cella", "Delta T"), "");
    EXPECT_EQ(szFam5Msg(5, 3, 30, 30, "Temperatura cella", "Delta T"), "");
    // Low evaporating temperatures.
    EXPECT_TRUE(bFreLowTempRefused("R450A", -10.5));
    EXPECT_TRUE(bFreLowTempRefused("R513A", -11));
    EXPECT_FALSE(bFreLowTempRefused("R513A", -10));
    EXPECT_FALSE(bFreLowTempRefused("R404A", -30));
}
