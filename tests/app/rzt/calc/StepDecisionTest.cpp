// The tables and the step decisions of the selections, on the search's own
// state: pack tables, pack steps, pitch tables, the one-circuit step
// decision and the two-circuit step decision with its closing HT rating.
#include "RztFixture.h"

#include "app/rzt/calc/RztSearch.h"

using namespace rztcalc;

namespace {

class StepDecision : public RztFixture {};

TEST_F(StepDecision, PackTablesByFanDiameterAndContainerWidth)
{
    struct Case {
        double diam;
        bool container;
        std::array<float, 13> table;
        int count, maxFans, fanStep;
    };
    const std::array<float, 13> other{0, 1770, 1865, 3540, 3730, 5310, 5595, 7080, 7460, 8850, 9325, 10620, 11190};
    const Case cases[] = {
        {800, false, other, 13, 6, 2},
        {910, true, other, 13, 6, 2},
        {1000, true, other, 13, 6, 1},
        // Index 10 is five long modules with or without container width.
        {1250, false, {0, 2065, 2250, 4130, 4500, 6195, 6750, 8260, 9000, 10325, 11250, 12390, 13500}, 13, 6, 1},
        {1250, true, {0, 2065, 2250, 4130, 4500, 6195, 6750, 8260, 9000, 10325, 11250, 0, 0}, 11, 5, 1},
    };
    for (const Case &c : cases) {
        conf.st_Ventil.flDiam = c.diam;
        conf.bConWidth = c.container;
        Search s(conf, dag);
        EXPECT_EQ(s.packTable, c.table) << c.diam;
        EXPECT_EQ(s.packCount, c.count) << c.diam;
        EXPECT_EQ(s.maxFans, c.maxFans) << c.diam;
        EXPECT_EQ(s.fanStep, c.fanStep) << c.diam;
        EXPECT_EQ(s.fanCount, c.fanStep);
        EXPECT_EQ(s.packIndex, 1);
        EXPECT_EQ(s.packLength, c.table[1]); // the first pack the fan's list holds
        EXPECT_EQ(s.tubesL, c.container ? 56 : 60);
    }
}

TEST_F(StepDecision, PackStepsAndResizingStayInTheTable)
{
    Search s(conf, dag); // 800 mm: two fans to a module
    s.packIndex = 3;
    s.fanCount = 4;
    EXPECT_EQ(s.packStep(), Go::Pass);
    EXPECT_EQ(s.packIndex, 4);
    EXPECT_EQ(s.packLength, 3730);
    EXPECT_EQ(s.fanCount, 4); // a long module: no fan more
    EXPECT_EQ(s.packStep(), Go::Pass);
    EXPECT_EQ(s.packLength, 5310);
    EXPECT_EQ(s.fanCount, 6);
    s.packIndex = 12;
    EXPECT_EQ(s.packStep(), Go::Restart);
    EXPECT_EQ(s.packIndex, 5);
    EXPECT_EQ(s.packLength, 5310);
    EXPECT_EQ(s.unitCount, 2);
    EXPECT_EQ(s.fanCount, 6);

    conf.st_Ventil.flDiam = 1250;
    conf.bConWidth = true;
    Search c(conf, dag);
    c.packIndex = 10;
    EXPECT_EQ(c.packStep(), Go::Restart); // past 11250 lies no pack
    EXPECT_EQ(c.packIndex, 5);
    EXPECT_EQ(c.fanCount, 3);
    // A re-sized block beyond the table, or on its empty entries, is one unit more.
    for (int index : {11, 12, 13, 0}) {
        Search r(conf, dag);
        EXPECT_EQ(r.resized(index, 6), Go::Restart) << index;
        EXPECT_EQ(r.unitCount, 2);
        EXPECT_EQ(r.packIndex, 1);
        EXPECT_EQ(r.packLength, 2065);
        EXPECT_EQ(r.fanCount, 1);
    }
    Search r(conf, dag);
    EXPECT_EQ(r.resized(9, 5), Go::Pass);
    EXPECT_EQ(r.packLength, 10325);
    EXPECT_EQ(r.fanCount, 5);
}

TEST_F(StepDecision, PitchTables)
{
    struct Lt {
        float pitch, margin;
        std::optional<float> next;
    };
    for (const Lt &c : {Lt{2.1f, 0.45f, 4.0f}, Lt{2.1f, 0.35f, 3.5f}, Lt{2.1f, 0.25f, 3.5f}, Lt{2.1f, 0.15f, 3.0f},
                        Lt{2.1f, 0.1f, 2.5f}, Lt{2.1f, 0.05f, std::nullopt}, Lt{3.5f, 0.25f, 6.0f},
                        Lt{3.5f, 0.35f, 5.5f}, Lt{2.5f, 0.1f, 2.8f}, Lt{5.5f, 0.1f, 6.0f}, Lt{6.0f, 0.5f, std::nullopt},
                        Lt{6.5f, 0.5f, std::nullopt}})
        EXPECT_EQ(nextPitchLt(c.pitch, c.margin), c.next) << c.pitch << " " << c.margin;
    for (const Lt &c : {Lt{2.1f, 0.6f, 6.0f}, Lt{2.1f, 0.45f, 4.5f}, Lt{2.1f, 0.35f, 4.0f}, Lt{2.1f, 0.25f, 3.0f},
                        Lt{3.0f, 0.15f, 4.0f}, Lt{3.0f, 0.1f, 3.5f}, Lt{5.5f, 0.35f, std::nullopt},
                        Lt{5.5f, 0.6f, std::nullopt}, Lt{5.5f, 0.25f, 6.0f}, Lt{2.1f, 0.06f, std::nullopt}})
        EXPECT_EQ(nextPitchHt(c.pitch, c.margin), c.next) << c.pitch << " " << c.margin;
    for (auto [from, to] : {std::pair{2.1f, 2.5f}, {2.5f, 2.8f}, {4.2f, 4.5f}, {5.5f, 6.0f}, {6.0f, 6.0f}, {7.0f, 7.0f}})
        EXPECT_EQ(pitchOnePlaceUp(from), to) << from;
}

TEST_F(StepDecision, OneCircuit)
{
    struct Case {
        const char *what;
        int stepIndex;
        std::array<float, 2> rows; // steps 0 and 1
        std::array<float, 2> pitch;
        float margin, minRows;
        int topPitchCount;
        Go go;
        int stepIndexAfter;
        std::array<float, 3> pitchAfter; // steps 0, 1, 2
        float minRowsAfter;
    };
    const Case cases[] = {
        {"more rows than a unit takes", 0, {7, 0}, {2.1f, 2.5f}, 0.3f, 6, 0, Go::Pass, 0, {2.1f, 2.5f, 2.8f}, 6},
        {"fewer rows than met", 0, {4, 0}, {2.1f, 2.5f}, 0.3f, 6, 0, Go::Pass, 0, {2.1f, 2.5f, 2.8f}, 4},
        {"coarser pitch, more rows, >15 %", 1, {4, 5}, {2.5f, 3.5f}, 0.2f, 4, 0, Go::Pass, 1, {2.5f, 2.8f, 2.8f}, 4},
        {"coarser pitch, more rows, <=15 %", 1, {4, 5}, {2.5f, 3.5f}, 0.1f, 4, 0, Go::Pass, 1, {2.5f, 2.5f, 2.8f}, 4},
        {"surplus at most 6 %", 0, {6, 0}, {2.1f, 2.5f}, 0.05f, 6, 0, Go::Done, 0, {2.1f, 2.5f, 2.8f}, 6},
        {"35 % surplus", 0, {6, 0}, {2.1f, 2.5f}, 0.35f, 6, 0, Go::Pass, 1, {2.1f, 3.5f, 2.8f}, 6},
        {"6.0 above 12 %", 0, {6, 0}, {6.0f, 2.5f}, 0.25f, 6, 0, Go::Pass, 1, {2.1f, 2.5f, 2.8f}, 6},
        {"6.0 at 6 to 12 %", 0, {6, 0}, {6.0f, 2.5f}, 0.1f, 6, 3, Go::Pass, 1, {6.0f, 2.5f, 2.8f}, 6},
        {"6.0 the eleventh time", 0, {6, 0}, {6.0f, 2.5f}, 0.1f, 6, 10, Go::Done, 0, {6.0f, 2.5f, 2.8f}, 6},
    };
    for (const Case &c : cases) {
        Search1 s(conf, dag);
        s.stepIndex = c.stepIndex;
        s.stepRows[0] = c.rows[0];
        s.stepRows[1] = c.rows[1];
        s.stepPitch[0] = c.pitch[0];
        s.stepPitch[1] = c.pitch[1];
        s.margin = c.margin;
        s.minRows = c.minRows;
        s.topPitchCount = c.topPitchCount;
        s.candidateRated = true;
        s.fanCount = 8;
        EXPECT_EQ(s.stepDecision(), c.go) << c.what;
        EXPECT_EQ(s.stepIndex, c.stepIndexAfter) << c.what;
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(s.stepPitch[k], c.pitchAfter[k]) << c.what << " step " << k;
        EXPECT_EQ(s.minRows, c.minRowsAfter) << c.what;
        if (c.go == Go::Done) {
            EXPECT_EQ(s.result, kRztSelOk);
            EXPECT_EQ(conf.stCalOut.iNumVent, 8);
        }
        if (c.stepIndexAfter > c.stepIndex) {
            EXPECT_EQ(s.stepRows[c.stepIndexAfter], s.stepRows[c.stepIndex]) << c.what;
        }
    }
    // More rows than a unit takes: the next pack.
    Search1 s(conf, dag);
    s.stepRows[0] = 8;
    s.margin = 0.3f;
    EXPECT_EQ(s.stepDecision(), Go::Pass);
    EXPECT_EQ(s.packIndex, 2);
    EXPECT_EQ(s.packLength, 1865);
}

class StepDecision2 : public StepDecision {
protected:
    // A two-circuit search after its first candidates.
    Search2 search()
    {
        Search2 s(conf, dag);
        s.L.rows = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        s.H.rows = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        s.minTotalRows = 6;
        s.marginL = 0.3f;
        s.marginH = 0.04f;
        s.blockAir = 30;
        s.airOutTemp = 48;
        s.airOutHum = 40;
        s.fH.inletTemp = 90;
        s.fH.unitFlow = 20000;
        s.fH.unitCapacity = 500;
        s.lastFeedsH = 12;
        s.packLength = 7080;
        s.fanCount = 8;
        return s;
    }
    // The closing HT ratings scripted: rows, circuits and velocity as given.
    void scriptHt(float rows, float nts, float velocity)
    {
        record([=, this](OndrixCoil::Calcoli &e, size_t) -> std::optional<int16_t> {
            e.Batt()->setnr(e.Batt()->nr() > 0 ? e.Batt()->nr() : rows);
            e.Batt()->setnts(runs.size() == 1 ? nts : e.Batt()->nts());
            e.setUl(runs.size() == 1 ? velocity : 1.0f);
            e.setresa(480);
            e.Tubi()->setDit(0.0148f);
            return int16_t(0);
        });
    }
};

TEST_F(StepDecision2, RowsOfBothCircuits)
{
    Search2 s = search();
    s.L.rows[0] = 6;
    s.H.rows[0] = 4; // 10 rows: the next pack
    EXPECT_EQ(s.stepDecision(), Go::Pass);
    EXPECT_EQ(s.packIndex, 2);
    s.packIndex = 12;
    EXPECT_EQ(s.stepDecision(), Go::Restart); // at the end of the table: one unit more on pack 5
    EXPECT_EQ(s.packIndex, 5);
    EXPECT_EQ(s.unitCount, 2);

    Search2 t = search();
    t.minTotalRows = 9;
    EXPECT_EQ(t.stepDecision(), Go::Pass); // fewer rows than met: the same steps again
    EXPECT_EQ(t.minTotalRows, 6);
    EXPECT_EQ(t.L.index, 0);
    EXPECT_EQ(t.H.index, 0);
}

TEST_F(StepDecision2, HtStepsForward)
{
    // 35 % surplus at 5.5 mm on HT step 1: step 2 takes what the working table holds there.
    Search2 s = search();
    s.H.index = 1;
    s.H.rows[1] = 3;
    s.H.pitch[1] = 5.5f;
    s.marginH = 0.35f;
    EXPECT_EQ(s.stepDecision(), Go::Pass);
    EXPECT_EQ(s.H.index, 2);
    EXPECT_FLOAT_EQ(s.H.pitch[2], 2.8f);
    EXPECT_EQ(s.H.rows[2], 3);
    EXPECT_EQ(s.L.index, 0); // no LT step in this pass

    // 25 % surplus at 6.0 mm on HT step 0: that step's pitch becomes 2.1 and the LT step follows.
    Search2 t = search();
    t.H.pitch[0] = 6.0f;
    t.marginH = 0.25f;
    EXPECT_EQ(t.stepDecision(), Go::Pass);
    EXPECT_EQ(t.H.index, 0);
    EXPECT_FLOAT_EQ(t.H.pitch[0], 2.1f);
    EXPECT_EQ(t.L.index, 1);
    EXPECT_FLOAT_EQ(t.L.pitch[1], 3.5f); // 30 % LT surplus at 2.1 mm

    // An HT step reached with exactly 2 rows takes 5.0 mm.
    Search2 u = search();
    u.H.pitch[0] = 3.0f;
    u.marginH = 0.1f;
    EXPECT_EQ(u.stepDecision(), Go::Pass);
    EXPECT_EQ(u.H.index, 1);
    EXPECT_FLOAT_EQ(u.H.pitch[1], 5.0f);
}

TEST_F(StepDecision2, HtStepsBack)
{
    // From step 2 the HT rows rose, with more than 2 rows and 15 % surplus: back to step 1's values.
    Search2 s = search();
    s.H.index = 2;
    s.H.rows = {2, 3, 4, 0, 0, 0, 0, 0, 0, 0};
    s.H.pitch[1] = 3.5f;
    s.H.pitch[2] = 4.5f;
    s.L.rows[0] = 4;
    s.marginH = 0.2f;
    s.minTotalRows = 5;
    EXPECT_EQ(s.stepDecision(), Go::Pass);
    EXPECT_EQ(s.H.index, 1);
    EXPECT_EQ(s.H.rows[2], 3);
    EXPECT_FLOAT_EQ(s.H.pitch[2], 3.5f);
    EXPECT_EQ(s.L.index, 1); // and the LT step
    // Exactly 2 rows on step 2: step 1 becomes 2 rows at 5.0 mm.
    Search2 t = search();
    t.H.index = 2;
    t.H.rows = {3, 3, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(t.stepDecision(), Go::Pass);
    EXPECT_EQ(t.H.index, 1);
    EXPECT_EQ(t.H.rows[1], 2);
    EXPECT_FLOAT_EQ(t.H.pitch[1], 5.0f);
}

TEST_F(StepDecision2, LtSurplusReachedClosesWithTheCurrentHtStep)
{
    // LT at most 6 %, HT at 40 % on step 2 (rows not risen): the final HT
    // rating of step 2's rows and pitch, with the rows given.
    Search2 s = search();
    s.H.index = 2;
    s.H.rows = {3, 3, 3, 0, 0, 0, 0, 0, 0, 0};
    s.H.pitch[2] = 4.0f;
    s.L.rows[0] = 3;
    s.marginL = 0.05f;
    s.marginH = 0.4f;
    scriptHt(3, 6, 1.0f);
    EXPECT_EQ(s.stepDecision(), Go::Done);
    EXPECT_EQ(s.result, kRztSelOk);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].nrReTus, 0);
    EXPECT_EQ(runs[0].rows, 3);
    EXPECT_NEAR(runs[0].pitchMm, 4.0, 1e-4);
    EXPECT_EQ(runs[0].nalimNts, 0);
    EXPECT_EQ(runs[0].nalim, 12);
    EXPECT_FLOAT_EQ(runs[0].airIn, 48);
    EXPECT_FLOAT_EQ(runs[0].massica, 30);
    EXPECT_FLOAT_EQ(runs[0].volume, 20000);
    EXPECT_EQ(conf.stCalOut.iNumVent, 8);
    EXPECT_DOUBLE_EQ(conf.stCalOut.flResa_H, 480);
    EXPECT_DOUBLE_EQ(conf.stCalOut.flDtResH, 480.0 / 500);
}

TEST_F(StepDecision2, FinalHtRatingOfOneRowAndTooFastAFluid)
{
    // One HT row is rated as 2 rows at 6.0 mm.
    Search2 s = search();
    s.H.rows[0] = 1;
    s.marginL = 0.05f;
    s.minTotalRows = 5;
    scriptHt(2, 6, 1.0f);
    EXPECT_EQ(s.stepDecision(), Go::Done);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].rows, 2);
    EXPECT_NEAR(runs[0].pitchMm, 6.0, 1e-4);

    // Too fast with every tube in parallel still below the limit: one more
    // run with 3 tubes per circuit after 4, else 1.
    for (auto [first, second] : {std::pair{4.0f, 3.0f}, {6.0f, 1.0f}}) {
        Search2 t = search();
        t.marginL = 0.05f;
        t.fH.unitFlow = 5000;
        scriptHt(2, first, 2.0f);
        EXPECT_EQ(t.stepDecision(), Go::Done);
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[1].nalimNts, 1);
        EXPECT_EQ(runs[1].nts, second);
        EXPECT_FLOAT_EQ(runs[1].volume, 5000);
    }
    // Even all tubes in parallel too fast: the flow is cut to what they carry at the limit.
    Search2 u = search();
    u.marginL = 0.05f;
    u.fH.unitFlow = 400000;
    scriptHt(2, 4, 2.0f);
    EXPECT_EQ(u.stepDecision(), Go::Done);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].nts, 1);
    const double limitFlow = 0.0148 * 0.0148 * 3.14 / 4 * 60 * 2 * 1.5 * 3600 * 1000;
    EXPECT_NEAR(runs[1].volume, limitFlow, limitFlow * 1e-5);
}

TEST_F(StepDecision2, OutOfPassesRatesTheHtAtTheLimitWhenTooFast)
{
    Search2 s = search();
    s.refDitH = 0.0148f;
    s.lastRowsH = 2;
    s.lastVelH = 2.0f;
    s.fH.unitFlow = 400000;
    s.htRated = true;
    scriptHt(2, 1, 1.0f);
    EXPECT_EQ(s.outOfPasses(), Go::Done);
    EXPECT_EQ(s.result, kRztSelOk);
    ASSERT_EQ(runs.size(), 1u);
    const double limitFlow = 0.0148 * 0.0148 * 3.14 / 4 * (60 * 2 * (1.5 * 3600 * 1000));
    EXPECT_NEAR(runs[0].volume, limitFlow, limitFlow * 1e-5);
    EXPECT_EQ(runs[0].nts, 1);
    EXPECT_EQ(conf.stCalOut.iModelli, 1);
    // Within the limit: no run, the last runs' results stand.
    Search2 t = search();
    t.lastVelH = 1.0f;
    t.htRated = true;
    runs.clear();
    EXPECT_EQ(t.outOfPasses(), Go::Done);
    EXPECT_EQ(t.result, kRztSelOk);
    EXPECT_TRUE(runs.empty());
}

} // namespace
