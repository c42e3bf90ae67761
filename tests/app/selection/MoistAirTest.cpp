// Moist-air properties against the psychrometric tables, and the two
// derived air-side functions.
#include "app/selection/MoistAir.h"

#include <gtest/gtest.h>

#include "platform/vb/RuntimeError.h"

namespace {

TEST(MoistAir, SaturationPressureOfTheHandbookTables)
{
    // ASHRAE Handbook - Fundamentals, psychrometric table of saturated air.
    const std::pair<double, double> cases[] = {{0, 0.6112}, {-10, 0.2599}, {25, 3.1692}, {-0.0001, 0.6111}};
    for (const auto &[t, ps] : cases)
        EXPECT_NEAR(flGetPSat(t), ps, 5e-5) << t;
    // The ice and water branches meet without a jump.
    EXPECT_NEAR(flGetPSat(-1e-9), flGetPSat(0), 2e-4);
}

TEST(MoistAir, PressureHumidityHeatAndDensity)
{
    EXPECT_NEAR(flGetPAtm(0), 101.325, 5e-4);
    EXPECT_NEAR(flGetPAtm(1000), 89.875, 5e-4);
    EXPECT_NEAR(flGetPAtm(2000), 79.495, 5e-4);
    const double p = flGetPAtm(0);
    const double x = flGetHumRatio(p, flGetPSat(25), 50);
    EXPECT_NEAR(x, 0.0098816, 5e-8);
    EXPECT_NEAR(flGetCpAria(25, x), 1.02353, 5e-6);
    EXPECT_NEAR(flGetRhoAria(25, x, p), 1.16521, 5e-6);
}

TEST(MoistAir, OutletTemperatureAndAirHeat)
{
    EXPECT_NEAR(flGetTArUsc(0, 25, 50000, 15000, 1), 34.565, 5e-4);
    // Twice the heat over two units gives the same outlet temperature.
    EXPECT_NEAR(flGetTArUsc(0, 25, 100000, 15000, 2), flGetTArUsc(0, 25, 50000, 15000, 1), 1e-12);
    EXPECT_NEAR(flGetPotAria(0, 25, 15000, 35, 0.85), 42.239, 5e-4);
}

TEST(MoistAir, ArgumentsTheFormulasCannotTakeAreRefused)
{
    const auto refused = [](auto f) {
        try {
            f();
        } catch (const vb::RuntimeError &e) {
            EXPECT_EQ(e.number(), vb::errInvalidCall);
            EXPECT_FALSE(e.description().empty());
            return true;
        }
        return false;
    };
    EXPECT_TRUE(refused([] { flGetTArUsc(0, 25, 50000, 0, 1); }));
    EXPECT_TRUE(refused([] { flGetTArUsc(0, 25, 50000, 15000, 0); }));
    EXPECT_TRUE(refused([] { flGetPAtm(44331.5); }));
    EXPECT_TRUE(refused([] { flGetPAtm(60000); }));
    EXPECT_TRUE(refused([] { flGetTArUsc(50000, 25, 50000, 15000, 1); }));
    // Vapour at or above the total pressure (very hot air high up).
    EXPECT_TRUE(refused([] { flGetHumRatio(10, 30, 50); }));
    EXPECT_FALSE(refused([] { flGetPAtm(44000); }));
}

} // namespace
