#include "app/rzt/calc/RztFanCurve.h"

#include "platform/msg/MsgService.h"
#include "platform/vb/RuntimeError.h"
#include "support/EngineSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A curve with the four flows, a sound level of a + b q (q in 1000 m3/h)
// and a constant shaft power.
ST_RZT_CURV curve(std::array<double, 4> flows, std::array<int16_t, 4> db, double watt)
{
    ST_RZT_CURV c;
    c.flM0 = flows[0];
    c.flM1 = flows[1];
    c.flM2 = flows[2];
    c.flM3 = flows[3];
    c.i_D0 = db[0];
    c.i_D1 = db[1];
    c.i_D2 = db[2];
    c.i_D3 = db[3];
    c.flW0 = c.flW1 = c.flW2 = c.flW3 = watt;
    return c;
}

class FanCurve : public ::testing::Test {
protected:
    ui::ScopedRecordingMsgService msgs;
    const ST_RZT_CURV line = curve({1000, 2000, 3000, 4000}, {60, 62, 64, 66}, 812.4);
};

TEST_F(FanCurve, FourPointsOnALineGiveALine)
{
    const RztCubic f = vFitCubic4({0, 1000, 2000, 3000, 4000}, {0, 60, 62, 64, 66});
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(f.C[1], 58, 1e-3);
    EXPECT_NEAR(f.C[2], 0.002, 1e-7);
    EXPECT_NEAR(f.C[3], 0, 1e-9);
    EXPECT_NEAR(f.C[4], 0, 1e-12);
    EXPECT_NEAR(flGetRumore(line, 2500, 1), 63, 1e-3);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(FanCurve, SoundOfNFansAddsTenLogNRounded)
{
    // The curve is evaluated at the flow of one fan: 5000 m3/h over 2 fans is 2500.
    EXPECT_NEAR(flGetRumore(line, 5000, 2), 66, 1e-3);
    const int added[] = {0, 3, 5, 6, 7, 8};
    for (int16_t n = 1; n <= 6; ++n)
        EXPECT_NEAR(flGetRumore(line, 2500.0 * n, n), 63 + added[n - 1], 1e-3) << n;
}

TEST_F(FanCurve, ShaftPowerOfNFansInWholeWatts)
{
    // 3 x 812.4 W = 2437.2 W: 2437 W, in kW.
    EXPECT_DOUBLE_EQ(flGetShaPwr(line, 7500, 3), 2.437);
    // A quadratic power curve: 100 W + 0.0001 q^2 through four points.
    ST_RZT_CURV c = line;
    for (auto [m, w] : {std::pair{&c.flM0, &c.flW0}, {&c.flM1, &c.flW1}, {&c.flM2, &c.flW2}, {&c.flM3, &c.flW3}})
        *w = 100 + 0.0001 * *m * *m;
    EXPECT_NEAR(flGetShaPwr(c, 5000, 2), 2 * (100 + 0.0001 * 2500 * 2500) / 1000, 0.0015);
}

TEST_F(FanCurve, AZeroFirstFlowStillFits)
{
    const ST_RZT_CURV c = curve({0, 2000, 3000, 4000}, {58, 62, 64, 66}, 500);
    EXPECT_NEAR(flGetRumore(c, 1000, 1), 60, 1e-3);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(FanCurve, TwoEqualFlowsGiveNoFigureAndNoStaleOne)
{
    // A good fit first: its coefficients must not serve the singular curve.
    EXPECT_NEAR(flGetRumore(line, 2500, 1), 63, 1e-3);
    const ST_RZT_CURV twice = curve({1000, 1000, 3000, 4000}, {60, 61, 64, 66}, 500);
    EXPECT_EQ(flGetRumore(twice, 2500, 1), 0);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text, "errore sostituzione");
    EXPECT_EQ(msgs.last().buttons, ui::MsgButtons::Ok);
    EXPECT_EQ(flGetShaPwr(twice, 2500, 1), 0);
    EXPECT_FALSE(vFitCubic4({0, 1000, 1000, 3000, 4000}, {0, 1, 2, 3, 4}).ok);
}

TEST_F(FanCurve, NoFansNoFigure)
{
    EXPECT_EQ(flGetRumore(line, 2500, 0), 0);
    EXPECT_EQ(flGetShaPwr(line, 2500, 0), 0);
    EXPECT_EQ(flGetRumore(line, 2500, -2), 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(FanCurve, PointsAndCoefficientsAreRoundedToSevenDigits)
{
    // 1234.5678 enters as 1234.568: the fit passes through the rounded point.
    const RztCubic f = vFitCubic4({0, 0, 1, 2, 3}, {0, 1234.5678f, 1234.5678f, 1234.5678f, 1234.5678f});
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.C[1], 1234.568f);
}

TEST_F(FanCurve, PolynomialRowsOfTheFluidTables)
{
    RztPolyTable T{};
    // Row 1: 1 + x; row 2: 2 + x^2.
    T[0][1] = 1;
    T[1][1] = 1;
    T[0][2] = 2;
    T[2][2] = 1;
    EXPECT_FLOAT_EQ(flPolyRowInt(3, T, 1), 4);
    EXPECT_FLOAT_EQ(flPolyRowInt(3, T, 2), 11);
    EXPECT_FLOAT_EQ(flPolyRowSng(3, T, 1.5f), 11); // a half to the even row
    EXPECT_FLOAT_EQ(flPolyRowSng(3, T, 2.5f), 11);
    EXPECT_FLOAT_EQ(flPolyRowSng(3, T, 0.4f), 0);
    EXPECT_EQ(testsupport::errorOf([&] { flPolyRowInt(3, T, 3); }), 9);
    EXPECT_EQ(testsupport::errorOf([&] { flPolyRowSng(3, T, -0.6f); }), 9);
}

} // namespace
