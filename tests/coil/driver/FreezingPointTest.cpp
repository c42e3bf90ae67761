// Glycol solutions are rated down to the freezing points of their mixtures
// and no further: a brine cooler's everyday duties lie a few kelvin above
// them, where the viscosity of the richer mixtures is highest.
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <string>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;
using drvtest::physical;

namespace {

struct Glycol {
    const char *code;
    float freezing; // degC, the catalogue's fluid list
};

// Ethylene (1x) and propylene (2x) glycol, 10 to 50 % by mass.
const std::vector<Glycol> kGlycols = {
    {"11", -3.4f}, {"12", -7.9f},  {"13", -14.0f}, {"14", -22.3f}, {"15", -33.8f},
    {"21", -3.3f}, {"22", -7.1f},  {"23", -12.7f}, {"24", -21.1f}, {"25", -33.5f},
};

// A brine cooler: geometry 05, 1500 x 900 mm, 4 rows, 15 circuits, air
// 10 K above the fluid's freezing point, the glycol warming by 4 K from
// `fluidIn`, so its flow follows from the capacity.
Coil brineCooler(const Glycol &g, float fluidIn)
{
    Coil k;
    k.lengthMm = 1500;
    k.heightMm = 900;
    k.rows = 4;
    k.circuits = 15;
    k.airIn = g.freezing + 10;
    k.rhIn = 60;
    k.airFlow = 6000;
    k.fluid = g.code;
    k.fluidIn = fluidIn;
    k.fluidOut = fluidIn + 4;
    return k;
}

} // namespace

TEST_F(DriverTest, EachGlycolIsRatedDownToItsFreezingPoint)
{
    for (const Glycol &g : kGlycols) {
        SCOPED_TRACE(g.code);
        // The range begins at the freezing point.
        EXPECT_EQ(testsupport::fluidRange(g.code).first, g.freezing);

        // A duty entering half a kelvin above it is rated, and balances.
        ASSERT_EQ(rate(brineCooler(g, g.freezing + 0.5f)), 0);
        EXPECT_TRUE(physical(*engine));
        EXPECT_GT(engine->Refrig()->Portglo(), 0);

        // The flow it found, given: the fluid leaves between its inlet and
        // the air, and the rating balances.
        Coil byFlow = brineCooler(g, g.freezing + 0.5f);
        byFlow.flowMode = 2;
        byFlow.fluidFlow = engine->Refrig()->Portglo();
        byFlow.fluidOut = 0;
        ASSERT_EQ(rate(byFlow), 0);
        EXPECT_TRUE(physical(*engine));

        // Below the freezing point the engine refuses the fluid.
        EXPECT_EQ(rate(brineCooler(g, g.freezing - 0.5f)), ErrFluidOutOfRange);
    }
}
