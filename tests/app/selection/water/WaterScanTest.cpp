// The shared pieces of a catalogue scan: the duty's bands, the start unit
// count from the largest model and the trial of a model's header variants.
#include "WaterFixture.h"

#include "app/selection/water/WaterScan.h"

namespace {

class WaterScan : public WaterFixture {
protected:
    COndrix ondrix;
};

TEST(WaterBand, EndsOfTheBandsBelongToThem)
{
    // 100 kW, tolerances 8 % and 16 %, the reserve 0 taken as 1 %.
    const H2OBand b = stH2OBand(100, 1, 0.08, 0.16, 70, 1.1);
    EXPECT_DOUBLE_EQ(b.flLow, 92);
    EXPECT_NEAR(b.flHigh, 117.16, 1e-9);
    EXPECT_DOUBLE_EQ(b.flDpLow, 14);
    EXPECT_DOUBLE_EQ(b.flDpHigh, 77);
    struct Case {
        double q;
        int16_t u;
        bool in;
    } cases[] = {{92, 1, true},  {91.99, 1, false}, {117.16, 1, true}, {117.17, 1, false},
                 {46, 2, true},  {45.99, 2, false}, {58.58, 2, true},  {40, 0, false}};
    for (const Case &c : cases)
        EXPECT_EQ(b.bCapOk(c.q, c.u), c.in) << c.q << " x " << c.u;
    for (double dp : {14.0, 77.0, 40.0})
        EXPECT_TRUE(b.bDpOk(dp)) << dp;
    for (double dp : {13.99, 77.01})
        EXPECT_FALSE(b.bDpOk(dp)) << dp;
    // Dry coolers reach 1.2 x the largest pressure drop.
    EXPECT_DOUBLE_EQ(stH2OBand(100, 1, 0.08, 0.16, 50, 1.2).flDpHigh, 60);
}

TEST_F(WaterScan, StartUnitsAreTheFewestThatCarryTheDutyAndNeverPassTheLimit)
{
    const std::vector<ST_ITEM> big{model("BI70-506")};
    ST_ITEM one = big[0];
    ASSERT_EQ(iCalcCoilH2O(ondrix.engine(), one, 0, 1, water(), hdr), 0);
    const double q = one.flResaUn;
    struct Case {
        double low;
        int16_t uMax;
        int16_t u;
    } cases[] = {{0.5 * q, 5, 1}, {1.5 * q, 5, 2}, {2.5 * q, 5, 3}, {2.5 * q, 2, 2}, {40 * q, 5, 5},
                 {40 * q, 0, 1}, {40 * q, -3, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(iH2OStartUnits(ondrix.engine(), big, 1, water(), hdr, c.low, c.uMax), c.u)
            << c.low << " kW, at most " << c.uMax;

    // The capacity compared is the one the scan tests, with the exchanger's factor.
    ST_H2O_DUTY half = water();
    half.flCo0 = 0.5f;
    EXPECT_EQ(iH2OStartUnits(ondrix.engine(), big, 1, half, hdr, 0.9 * q, 5), 2);

    // A largest model the engine refuses never gives a start: the limit.
    std::vector<ST_ITEM> refused = big;
    refused[0].iNumRang = 0;
    EXPECT_EQ(iH2OStartUnits(ondrix.engine(), refused, 1, water(), hdr, 1, 4), 4);
}

TEST_F(WaterScan, FirstVariantInBothBandsIsAcceptedAndBrineLeavesBelowTheBand)
{
    // Rate every variant alone, then see which one the trial picks.
    const ST_ITEM base = model("BC45-3A");
    std::vector<ST_ITEM> rated;
    for (int16_t n = 0; n < 5; ++n) {
        ST_ITEM st = base;
        ASSERT_EQ(iCalcCoilH2O(ondrix.engine(), st, n, 1, water(), hdr), 0);
        rated.push_back(st);
    }
    // A capacity band about a variant whose pressure drop lies in its band.
    int16_t centre = 0;
    while (centre < 5 && !stH2OBand(1, 1, 0, 0, 70, 1.1).bDpOk(rated[centre].flDtReal))
        ++centre;
    ASSERT_LT(centre, 5);
    const H2OBand wide = stH2OBand(rated[centre].flResaUn, 1, 0.5, 0.5, 70, 1.1);
    int16_t expect = -1;
    for (int16_t n = 0; n < 5 && expect < 0; ++n)
        if (wide.bCapOk(rated[n].flResaUn, 1) && wide.bDpOk(rated[n].flDtReal))
            expect = n;
    ASSERT_GT(expect, 0) << "the first variants leave the pressure-drop band";
    ST_ITEM st = base;
    EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, water(), hdr, wide, H2OLeave::OnCapacity), expect);
    EXPECT_EQ(st.iCollNdx, expect);
    EXPECT_DOUBLE_EQ(st.flResaUn, rated[expect].flResaUn);

    // A band that only the last variant's capacity meets: the variants above
    // its top are passed over by both lines, their more circuits carrying less.
    const double q4 = rated[4].flResaUn;
    const H2OBand narrow = stH2OBand(q4, 0, 0.001, 0.001, rated[4].flDtReal / 0.5, 1.1);
    ASSERT_FALSE(narrow.bCapOk(rated[0].flResaUn, 1));
    ASSERT_GT(rated[0].flResaUn, narrow.flHigh);
    for (H2OLeave leave : {H2OLeave::OnCapacity, H2OLeave::NextVariant}) {
        st = base;
        EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, water(), hdr, narrow, leave), 4);
    }

    // A band above every variant: brine coolers leave the model at the first
    // variant below its bottom, dry coolers try them all.
    const H2OBand above = stH2OBand(2 * rated[0].flResaUn, 0, 0.001, 0.001, 70, 1.1);
    st = base;
    EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, water(), hdr, above, H2OLeave::OnCapacity), -1);
    EXPECT_EQ(st.iCollNdx, 0);
    st = base;
    EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, water(), hdr, above, H2OLeave::NextVariant), -1);
    EXPECT_GE(st.iCollNdx, 4);

    // Out of catalogue only variant 0 is tried.
    st = base;
    const H2OBand none = stH2OBand(1000, 0, 0.001, 0.001, 70, 1.1);
    EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 2, water(), hdr, none, H2OLeave::NextVariant), -1);
    EXPECT_EQ(st.iCollNdx, 0);
}

TEST_F(WaterScan, BrineDoesNotLeaveAModelOnAVariantRatedOnTheTurbulentBranch)
{
    // Cold glycol: the fewest circuits carry it turbulent, and a laminar flow
    // meets the outlet too; with more circuits only the laminar flow does,
    // at a fraction of the capacity.
    const ST_ITEM base = model("BC45-2A");
    std::vector<ST_ITEM> rated;
    std::vector<bool> several;
    for (int16_t n = 0; n < 5 && iCollVarCircuits(base, n) != 0; ++n) {
        ST_ITEM st = base;
        ASSERT_EQ(iCalcCoilH2O(ondrix.engine(), st, n, 1, glycol(), hdr), 0) << "variant " << n;
        rated.push_back(st);
        several.push_back(ondrix.engine().SeveralFlows());
    }
    ASSERT_GE(rated.size(), 3u);
    ASSERT_TRUE(several[0]) << "variant 0 takes the largest of several flows";
    ASSERT_FALSE(several[1]);
    ASSERT_LT(rated[1].flResaUn, 0.5 * rated[0].flResaUn) << "no jump to the laminar branch";

    // A duty that variant 1 meets (capacity and pressure drop) and variant 0
    // exceeds: the scan goes on from variant 0 to it.
    const H2OBand band = stH2OBand(rated[1].flResaUn, 0, 0.05, 0.05, rated[1].flDtReal / 0.5, 1.1);
    ASSERT_FALSE(band.bCapOk(rated[0].flResaUn, 1));
    ASSERT_TRUE(band.bCapOk(rated[1].flResaUn, 1));
    ASSERT_TRUE(band.bDpOk(rated[1].flDtReal));
    ST_ITEM st = base;
    EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, glycol(), hdr, band, H2OLeave::OnCapacity), 1);
    EXPECT_EQ(st.iCollNdx, 1);
    EXPECT_DOUBLE_EQ(st.flResaUn, rated[1].flResaUn);

    // A band between the two: variant 0 lies above it, variant 1 below its
    // bottom; the laminar variants fall steadily, so the model is left at
    // variant 1.
    const H2OBand below = stH2OBand(1.5 * rated[1].flResaUn, 0, 0.05, 0.05, 70, 1.1);
    ASSERT_GT(rated[0].flResaUn, below.flHigh);
    ASSERT_TRUE(below.bCapLow(rated[1].flResaUn, 1));
    st = base;
    EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, glycol(), hdr, below, H2OLeave::OnCapacity), -1);
    EXPECT_EQ(st.iCollNdx, 1);
}

// With the outlet given, a unit's rating does not hang on the unit count: a
// variant rated once in a scan is given back at every count, with its
// smaller flow, and the engine is not asked again; a given flow, shared
// among the units, is rated at each count.
TEST_F(WaterScan, AKeptVariantIsGivenBackAtEveryCountWithoutRatingAgain)
{
    // Cold glycol: variant 0 meets the outlet with several flows.
    const ST_ITEM base = model("BC45-2A");
    ST_ITEM fresh = base;
    ASSERT_EQ(iCalcCoilH2O(ondrix.engine(), fresh, 0, 1, glycol(), hdr), 0);
    ASSERT_TRUE(ondrix.engine().SeveralFlows());
    const double smaller = flH2OSmallerFlow(ondrix.engine(), fresh, glycol());
    ASSERT_GT(smaller, 0);

    H2OVariantRatings kept;
    for (int16_t u : {1, 2, 3}) {
        SCOPED_TRACE(u);
        const H2OBand band = stH2OBand(u * fresh.flResaUn, 0, 0.05, 0.05, fresh.flDtReal / 0.5, 1.1);
        ST_ITEM st = base;
        st.iNumUnit = u;
        double porMin = -1;
        const int64_t before = lH2ORatings();
        ASSERT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, glycol(), hdr, band, H2OLeave::OnCapacity, 0, nullptr,
                                   &kept, &porMin),
                  0);
        EXPECT_EQ(lH2ORatings() - before, u == 1 ? 1 : 0);
        EXPECT_EQ(st.iNumUnit, u);
        EXPECT_EQ(st.iCollNdx, 0);
        EXPECT_DOUBLE_EQ(st.flResaUn, fresh.flResaUn);
        EXPECT_DOUBLE_EQ(st.flDtReal, fresh.flDtReal);
        EXPECT_DOUBLE_EQ(st.flPorFlu, fresh.flPorFlu);
        EXPECT_DOUBLE_EQ(porMin, smaller);
    }

    ST_H2O_DUTY flow = glycol();
    flow.bFlowGiven = true;
    flow.flFluPor = fresh.flPorFlu;
    H2OVariantRatings none;
    H2OBand any; // every capacity and pressure drop
    any.flHigh = any.flDpHigh = 1e9;
    for (int16_t u : {1, 2}) {
        ST_ITEM st = base;
        st.iNumUnit = u;
        const int64_t before = lH2ORatings();
        EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, flow, hdr, any, H2OLeave::OnCapacity, 0, nullptr, &none),
                  0);
        EXPECT_EQ(lH2ORatings() - before, 1) << u;
    }
}

// The start count's ratings serve the rest of the scan: a model rated for
// the start count is given its rating back at its first variant, whole, and
// the engine is not asked again; a model without kept ratings is rated anew.
TEST_F(WaterScan, TheStartCountsRatingsAreGivenBackToTheScan)
{
    const std::vector<ST_ITEM> models{model("BI70-506"), model("BC45-3A")};
    std::vector<H2OVariantRatings> kept(models.size());
    int64_t before = lH2ORatings();
    // No count carries so large a duty: each model is rated at 1 unit only.
    EXPECT_EQ(iH2OStartUnits(ondrix.engine(), models, 1, water(), hdr, 1e9, 3, nullptr, {&kept[0], nullptr}), 3);
    EXPECT_EQ(lH2ORatings() - before, 2);
    H2OBand any; // every capacity and pressure drop
    any.flHigh = any.flDpHigh = 1e9;
    for (size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(models[i].szCod);
        ST_ITEM fresh = models[i];
        ASSERT_EQ(iCalcCoilH2O(ondrix.engine(), fresh, 0, 1, water(), hdr), 0);
        ST_ITEM st = models[i];
        st.iNumUnit = 2;
        before = lH2ORatings();
        EXPECT_EQ(iH2OFirstVariant(ondrix.engine(), st, 1, water(), hdr, any, H2OLeave::OnCapacity, 0, nullptr,
                                   i == 0 ? &kept[0] : nullptr),
                  0);
        EXPECT_EQ(lH2ORatings() - before, i == 0 ? 0 : 1);
        EXPECT_EQ(st.iNumUnit, 2);
        EXPECT_EQ(st.iCircuit, fresh.iCircuit);
        EXPECT_EQ(st.flResaUn, fresh.flResaUn);
        EXPECT_EQ(st.flDtReal, fresh.flDtReal);
        EXPECT_EQ(st.flPorFlu, fresh.flPorFlu);
        EXPECT_EQ(st.flTUsFlu, fresh.flTUsFlu);
    }
}

} // namespace
