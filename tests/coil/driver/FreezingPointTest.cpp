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

TEST_F(DriverTest, AFlowGivenRatingIsRefusedForTheOutletItSettlesOnNotForAnEstimateOnTheWay)
{
    // Winter air heated by a fluid whose flow is given: the capacity
    // iteration's first estimates can cool the fluid to the air's
    // temperature, below the fluid's range, on the way to an outlet inside
    // it. The rating is judged where it ends: rated, balanced, the fluid
    // leaving inside its range (with the figures of the engine of the
    // round before, where it rated the line); refused with 1028 only where
    // the outlet it settles on lies outside.
    struct Case {
        const char *name;
        std::string line;
        drvtest::Tweak tweak;
        int16_t code;
        double capacity, outlet; // kW, degC; 0 kW: no figures to compare
    };
    const auto tubesPerCircuit = [](float n) -> drvtest::Tweak {
        return [=](Calcoli &e) {
            e.Batt()->setNalimNts(1);
            e.Batt()->setnts(n);
        };
    };
    const auto circuitsUpTo = [](float kPa) -> drvtest::Tweak {
        return [=](Calcoli &e) {
            e.Batt()->setNalimNts(2);
            e.Batt()->setMaxDPR(kPa);
        };
    };
    const std::string glycol = "06 2645 109.8 4 1 6.56 1 0 1 -18.47 33.3 3594 23 73.06 53.17 1 ";
    const std::vector<Case> cases = {
        {"propylene glycol 30 %, 140 l/h", glycol + "140", drvtest::givenHeader(54, 1), 0, 11.6289, -2.135},
        {"propylene glycol 30 %, 146.8 l/h", glycol + "146.8", drvtest::givenHeader(54, 1), 0, 12.2368,
         -2.403},
        {"propylene glycol 30 %, 150 l/h", glycol + "150", drvtest::givenHeader(54, 1), 0, 12.5149, -2.472},
        {"propylene glycol 30 %, 160 l/h", glycol + "160", drvtest::givenHeader(54, 1), 0, 13.3542, -2.500},
        {"one row, 21 tubes a circuit", "06 3554 1134.6 1 5 4.41 1 0 2 -17.88 19.9 71907 21 90.75 54.08 1 838.7",
         tubesPerCircuit(21), 0, 88.811, -2.020},
        {"cross-flow, 19 tubes a circuit", "08 1544 185.0 4 10 5.47 1 2 0 -6.57 57.1 4358 21 51.54 0 1 96.9",
         tubesPerCircuit(19), 0, 5.1567, 4.945},
        {"circuits searched up to 14.2 kPa", "01 2131 630.0 3 3 2.42 1 2 1 -10.37 97.9 23564 22 73.23 50.98 1 578.7",
         drvtest::both(drvtest::givenHeader(35, 1), circuitsUpTo(14.2f)), 0, 48.065, -0.431},
        // Refused by the round before on the way as well.
        {"propylene glycol 10 %, eight rows", "37 2805 585.6 8 16 1.85 1 1 2 -18.43 26.65 10112 21 91.95 61.16 2 0.161", nullptr, 0, 0,
         0},
        {"propylene glycol 20 % heating", "03 2617 950 2 9 1.7 1 1 0 -16.01 11.46 18795 22 1.94 -1.32 2 0.466",
         nullptr, 0, 0, 0},
        // 0.004 kg/s of propylene glycol 20 % (range from -7.1 degC) leaves
        // at -7.50 degC, 0.02 K above the air: outside its range where it
        // ends.
        {"propylene glycol 20 %, cooled below its range", "09 2802 360 1 1 2.95 1 0 2 -7.52 61.29 7844 22 1.34 -2.67 2 0.004",
         nullptr, ErrFluidOutOfRange, 0, 0},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        auto e = Calcoli::Create();
        drvtest::setCoil(*e, drvtest::coilFromLine(t.line));
        if (t.tweak)
            t.tweak(*e);
        const int16_t rc = e->Calcolo();
        EXPECT_EQ(rc, t.code);
        if (rc != 0 || t.code != 0)
            continue;
        const auto r = e->Refrig();
        EXPECT_GE(r->tuscfl(), r->tempmin());
        EXPECT_LE(r->tuscfl(), r->tempmax());
        EXPECT_TRUE(physical(*e));
        if (t.capacity > 0) {
            EXPECT_NEAR(e->resa(), t.capacity, 0.001 * t.capacity);
            EXPECT_NEAR(r->tuscfl(), t.outlet, 0.01);
        }
    }
}
