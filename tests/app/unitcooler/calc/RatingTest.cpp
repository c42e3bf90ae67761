// The rating factors of the unit coolers at and beside their band edges,
// the capacity of one unit and the delta-T search.
#include "app/unitcooler/calc/Rating.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace unitcooler;

namespace {

struct FactorCase {
    double dt, t;
    double wetf, riduz;
};

// Expected values from the formulas evaluated independently (band factor by
// hand, polynomial in extended precision).
const FactorCase kFactors[] = {
    {8, 0, 1.15 / 0.95, 0.6986956596374216},
    {8, -20, (1.15 - 0.0055555 * 20) / 0.95, 0.617650802858387},
    {12, 15, 1.35 / 0.95 * 12 / 8, 1.120596579479845},
    {10, 12, 1.35 / 0.95 * 10 / 8, 1.120596579479845},
    {6, -20, (1.15 - 0.0055555 * 20) / 0.95 * 6 / 8, 0.45947894683261903},
    {4, 0, 1.15 / 0.95 / 2, 0.2825034633278779},
    {8, -0.0001, (1.15 - 0.0055555 * 0.0001) / 0.95, 0.7006852589734566},
};

} // namespace

TEST(UnitCoolerRating, FactorsOfBothKinds)
{
    for (const FactorCase &c : kFactors) {
        EXPECT_NEAR(flWetf(c.dt, c.t), c.wetf, 1e-12) << c.dt << " K, " << c.t << " °C";
        EXPECT_NEAR(flRiduz(c.dt, c.t), c.riduz, 1e-12) << c.dt << " K, " << c.t << " °C";
    }
    EXPECT_NEAR(flWetf(8, -20), 1.093568, 1e-6);
    EXPECT_NEAR(flWetf(12, 15), 2.131579, 1e-6);
}

TEST(UnitCoolerRating, BandFactorEdges)
{
    // At -27 °C the middle band (b = 1.0000015), just below it exactly 1.
    EXPECT_DOUBLE_EQ(flWetf(8, -27), (1.15 - 0.0055555 * 27) / 0.95);
    EXPECT_DOUBLE_EQ(flWetf(8, -27.0001), 1 / 0.95);
    // 5 °C gives 1.35 from either side; no limit on the delta T.
    EXPECT_NEAR(flWetf(8, 5), 1.35 / 0.95, 1e-12);
    EXPECT_NEAR(flWetf(8, 5.0001), 1.35 / 0.95, 1e-12);
    EXPECT_NEAR(flWetf(8, 0.0001), (1.15 + 0.04 * 0.0001) / 0.95, 1e-12);
    EXPECT_DOUBLE_EQ(flWetf(20, 10), 2 * flWetf(10, 10));
}

TEST(UnitCoolerRating, PolynomialLimits)
{
    // The room temperature counts as at most 12 °C, the delta T as at most 10 K.
    EXPECT_DOUBLE_EQ(flRiduz(12, 15), flRiduz(10, 12));
    EXPECT_DOUBLE_EQ(flRiduz(8, 30), flRiduz(8, 12));
    EXPECT_DOUBLE_EQ(flRiduz(14, -10), flRiduz(10, -10));
    EXPECT_NE(flRiduz(8, 11.9), flRiduz(8, 12));
    // The set for T >= 0 at 0 °C, the other just below.
    EXPECT_NE(flRiduz(8, 0), flRiduz(8, -0.0001));
    EXPECT_NEAR(flRiduz(8, 0), flRiduz(8, 1e-12), 1e-9);
}

TEST(UnitCoolerRating, CapacityOfOneUnit)
{
    // Kind 1: N x F x K x X; any other: N x 10 x F x K / 0.86 x X.
    EXPECT_DOUBLE_EQ(flResaUnit(2558, 1, 1.2, 1.05, 0.98), 2558 * 1.2 * 1.05 * 0.98);
    EXPECT_DOUBLE_EQ(flResaUnit(403.6, 0, 0.7, 1.05, 0.98), 403.6 * 10 * 0.7 * 1.05 / 0.86 * 0.98);
    EXPECT_DOUBLE_EQ(flResaUnit(403.6, 2, 0.7, 1, 1), flResaRiduz(403.6, 0.7, 1) / 0.86);
    EXPECT_DOUBLE_EQ(flResaWetf(100, 2, 3), 600);
    EXPECT_DOUBLE_EQ(flResaRiduz(100, 2, 3), 6000);
    // An exchanger factor of 0 rates every model at 0 W.
    EXPECT_EQ(flResaUnit(2558, 1, 1.2, 1, 0), 0);
    EXPECT_DOUBLE_EQ(flFatRes(1, 8, 0), flWetf(8, 0));
    EXPECT_DOUBLE_EQ(flFatRes(0, 8, 0), flRiduz(8, 0));
}

TEST(UnitCoolerRating, DeltaTSearchStepsToTheTarget)
{
    // Kind 1 at 0 °C: the capacity grows linearly with the delta T.
    const double n = 2558, t = 0, dt = 8;
    const double c0 = flResaUnit(n, 1, flWetf(dt, t), 1, 1);
    // Above the target: the search lowers the delta T in 0.051 K steps and
    // stops at the first value within the tolerance.
    const double q1 = c0 * 0.9, tol = 0.01 * q1 * 1.04;
    const DtSearch s = stSearchDt(n, 1, t, dt, c0, 1, 1, q1, tol, 10.1);
    ASSERT_TRUE(s.bFound);
    double d = dt;
    long steps = 0;
    for (;;) {
        d = d - kDtStep;
        ++steps;
        if (std::fabs(flResaUnit(n, 1, flWetf(d, t), 1, 1) - q1) < tol)
            break;
    }
    EXPECT_EQ(s.lSteps, steps);
    EXPECT_DOUBLE_EQ(s.flDt, d);
    EXPECT_LT(s.flDt, dt);
    // The first step is always taken, even when the design point hits the target.
    const DtSearch hit = stSearchDt(n, 1, t, dt, c0, 1, 1, c0, 0.05 * c0, 10.1);
    EXPECT_TRUE(hit.bFound);
    EXPECT_EQ(hit.lSteps, 1);
    EXPECT_DOUBLE_EQ(hit.flDt, dt + kDtStep);
}

TEST(UnitCoolerRating, DeltaTSearchFailsOutsideItsSpanOrWhenItAlternates)
{
    const double n = 2558, t = 0;
    // A target beyond the capacity at the highest delta T: leaves the span.
    const double far = flResaUnit(n, 1, flWetf(10.2, t), 1, 1);
    const DtSearch up = stSearchDt(n, 1, t, 8, flResaUnit(n, 1, flWetf(8, t), 1, 1), 1, 1, far, 1, 10.1);
    EXPECT_FALSE(up.bFound);
    EXPECT_GT(up.flDt, 10.1);
    // The first step leaves the span below 3.19 K: fails whatever the tolerance.
    const double low = flResaUnit(n, 1, flWetf(3.15, t), 1, 1);
    const DtSearch below =
        stSearchDt(n, 1, t, 3.2, flResaUnit(n, 1, flWetf(3.2, t), 1, 1), 1, 1, low, 1e6, 10.1);
    EXPECT_FALSE(below.bFound);
    EXPECT_LT(below.flDt, kDtMin);
    // A target between two neighbouring steps with a tolerance narrower than
    // one step: the trial values alternate; the bound ends the search.
    const double mid = flResaUnit(n, 1, flWetf(8 + kDtStep / 2, t), 1, 1);
    const DtSearch alt = stSearchDt(n, 1, t, 8, flResaUnit(n, 1, flWetf(8, t), 1, 1), 1, 1, mid, 1e-6, 10.1);
    EXPECT_FALSE(alt.bFound);
    EXPECT_EQ(alt.lSteps, lMaxDtSteps(10.1));
    EXPECT_GE(alt.flDt, kDtMin);
    EXPECT_LE(alt.flDt, 10.1);
    // The bound lets a search cross the whole span.
    EXPECT_GT(lMaxDtSteps(22), (22 - kDtMin) / kDtStep + 1);
}
