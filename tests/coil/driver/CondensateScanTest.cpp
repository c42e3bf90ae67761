// Inputs a hair apart get answers a hair apart: a flow-given rating near
// the tubes' laminar/turbulent transition once jumped between two
// capacities over 0.25 % of humidity, its fluid's properties taken at the
// outlet an earlier estimate had left.
#include "GoldenCases.h"

#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::coilFromLine;
using drvtest::DriverTest;

// Inputs a hair apart get answers a hair apart, and the flows a rating with
// both temperatures given names leave, given back, at the outlet asked for.
TEST_F(DriverTest, NeighbouringInputsGiveNeighbouringAnswers)
{
    struct Pair {
        const char *a, *b;
    };
    const Pair pairs[] = {
        // 0.25 % more humid air (4.187 / 3.997 / 4.209 kW once).
        {"01 627 168.0 1 2 1.39 1 0 2 33.51 54.0 1199 12 -2.60 0 2 0.1299",
         "01 627 168.0 1 2 1.39 1 0 2 33.51 54.25 1199 12 -2.60 0 2 0.1299"},
        {"01 627 168.0 1 2 1.39 1 0 2 33.51 54.25 1199 12 -2.60 0 2 0.1299",
         "01 627 168.0 1 2 1.39 1 0 2 33.51 54.5 1199 12 -2.60 0 2 0.1299"},
        // 0.07 % more flow (the outlet 0.10 K lower, the capacity 0.9 % lower
        // once, the properties of the first taken at about 0.1 degC).
        {"04 829 275.0 4 3 2.61 1 0 2 30.53 35.8 2359 21 -0.36 0 2 0.077819",
         "04 829 275.0 4 3 2.61 1 0 2 30.53 35.8 2359 21 -0.36 0 2 0.07787"},
    };
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.a);
        SCOPED_TRACE(p.b);
        ASSERT_EQ(rate(coilFromLine(p.a)), 0);
        const double qa = engine->resa(), ta = engine->Refrig()->tuscfl();
        ASSERT_EQ(rate(coilFromLine(p.b)), 0);
        const double qb = engine->resa(), tb = engine->Refrig()->tuscfl();
        EXPECT_NEAR(qb, qa, 0.005 * qa);
        EXPECT_NEAR(tb, ta, 0.05);
    }

    // Both temperatures given: the flow returned and the smaller one named
    // meet the outlet given back (0.078539 kg/s was named once: it leaves at
    // 12.833 degC).
    const Coil both = coilFromLine("04 829 275.0 4 3 2.61 1 0 2 30.53 35.8 2359 21 -0.36 12.93 0 0");
    ASSERT_EQ(rate(both), 0);
    std::vector<float> flows = {engine->Refrig()->Portglo()};
    if (engine->SeveralFlows())
        flows.push_back(engine->SmallerFlow());
    for (size_t i = 0; i < flows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << flows[i] << " kg/s given back");
        Coil back = both;
        back.flowMode = 2;
        back.fluidFlow = flows[i];
        ASSERT_EQ(rate(back), 0);
        EXPECT_NEAR(engine->Refrig()->tuscfl(), both.fluidOut, i == 0 ? 0.01 : 0.05);
    }
}
