// Ratings that once came back as success with figures no coil gives: a
// cooling coil rated dry although its surface lies below the dew point,
// parallel-flow wet coils left half-finished, a capacity iteration that had
// not settled, a dry-kept cross-flow coil with the wet step's fluid side, a
// fluid leaving warmer than the air, steam-table air leaving supersaturated.
// Each rating with code 0 is judged by the physical rules of PhysicalRules.h.
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <cmath>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;
using drvtest::physical;
using drvtest::with;

TEST_F(DriverTest, ParallelFlowWetCoilsEndInAFinishedState)
{
    // Position 03, 2665 x 1500 mm, 4 rows, 38 circuits in parallel flow,
    // propylene glycol 40 % at 3.79 -> 6.95 degC, air 15.16 degC / 84.2 %:
    // once code 0 with the air leaving at -11 degC and eight times the
    // capacity on the air side.
    const Coil coil = [] {
        Coil k;
        k.position = "03";
        k.lengthMm = 2665;
        k.heightMm = 1500;
        k.rows = 4;
        k.circuits = 38;
        k.finPitchMm = 2.0f;
        k.arrangement = 1;
        k.airIn = 15.16f;
        k.rhIn = 84.2f;
        k.airFlow = 28589;
        k.fluid = "24";
        k.fluidIn = 3.79f;
        k.fluidOut = 6.95f;
        return k;
    }();
    struct Variant {
        float rows, finPitchMm, rh, fluidIn;
    };
    const std::vector<Variant> variants = {
        {4, 2.0f, 84.2f, 3.79f}, {4, 1.5f, 84.2f, 3.79f}, {4, 2.5f, 84.2f, 3.79f},
        {2, 2.0f, 84.2f, 3.79f}, {6, 2.0f, 84.2f, 3.79f}, {4, 2.0f, 60.0f, 3.79f},
        {4, 2.0f, 95.0f, 3.79f}, {4, 2.0f, 84.2f, 1.0f},  {4, 2.0f, 70.0f, 6.0f},
    };
    for (const Variant &v : variants) {
        Coil k = with(coil, [&](Coil &c) {
            c.rows = v.rows;
            c.finPitchMm = v.finPitchMm;
            c.rhIn = v.rh;
            c.fluidIn = v.fluidIn;
            c.fluidOut = v.fluidIn + 3.16f;
        });
        SCOPED_TRACE(testing::Message() << v.rows << " rows, " << v.finPitchMm << " mm, " << v.rh
                                        << " %, fluid in " << v.fluidIn << " degC");
        ASSERT_EQ(rate(k), 0);
        EXPECT_TRUE(physical(*engine));
        EXPECT_LE(engine->xusc(), engine->xingr());
    }
}
