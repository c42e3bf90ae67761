// Both fluid temperatures given: the flow is the unknown, and across the
// laminar/turbulent transition several flows can meet the outlet given. The
// rating returns the largest of them (the branch continuous with the fully
// turbulent range), says so in SeveralFlows and SmallerFlow, and returns a
// laminar flow where no other meets the outlet. Judged against a scan of the
// same coil with the flow given: the outlet temperature each flow gives, and
// the flows at which it crosses the outlet asked for.
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <cmath>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;
using drvtest::physical;

namespace {

// Chilled water from 7 degC cooling air at 27 degC, 50 %, 6000 m3/h.
Coil chilledWater(const char *position, float heightMm, float circuits, float finPitchMm,
                  float fluidOut)
{
    Coil k;
    k.position = position;
    k.lengthMm = 1500;
    k.heightMm = heightMm;
    k.rows = 4;
    k.circuits = circuits;
    k.finPitchMm = finPitchMm;
    k.airIn = 27;
    k.rhIn = 50;
    k.airFlow = 6000;
    k.fluidIn = 7;
    k.fluidOut = fluidOut;
    return k;
}

} // namespace

TEST_F(DriverTest, BothFluidTemperaturesGivenReturnTheLargestFlowThatMeetsTheOutlet)
{
    struct Case {
        const char *name;
        Coil coil;
        bool several;
    };
    const std::vector<Case> cases = {
        // 16.0 degC is met on the turbulent side only; 16.5 degC by a laminar
        // flow, one inside the transition and one above it (the laminar one,
        // 11.96 kW, came back once; 16.0 degC gave 25.59 kW).
        {"05, 15 circuits, 7 -> 16.0", chilledWater("05", 900, 15, 2.5f, 16.0f), false},
        {"05, 15 circuits, 7 -> 16.5", chilledWater("05", 900, 15, 2.5f, 16.5f), true},
        // Only a laminar flow leaves at 20 degC: that one is returned.
        {"05, 15 circuits, 7 -> 20", chilledWater("05", 900, 15, 2.5f, 20.0f), false},
        // 10 circuits gave 19.27 kW, 11 circuits the laminar 8.61 kW at
        // 0.41 kg/s although 0.92 kg/s left at 11.85 degC.
        {"31, 10 circuits, 7 -> 12", chilledWater("31", 800, 10, 4.5f, 12.0f), false},
        {"31, 11 circuits, 7 -> 12", chilledWater("31", 800, 11, 4.5f, 12.0f), true},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        const float target = t.coil.fluidOut;
        ASSERT_EQ(rate(t.coil), 0);
        EXPECT_TRUE(physical(*engine));
        const double flow = engine->Refrig()->Portglo();
        const double capacity = engine->resa();
        const bool several = engine->SeveralFlows();
        const double smaller = engine->SmallerFlow();

        // The same coil with the flow given, in steps of 3 %: the flows at
        // which the outlet crosses the one asked for.
        std::vector<double> crossings;
        double lastFlow = 0, lastOut = 0;
        for (double m = 0.08; m < 2.5; m *= 1.03) {
            Coil k = t.coil;
            k.flowMode = 2;
            k.fluidFlow = static_cast<float>(m);
            ASSERT_EQ(rate(k), 0) << m << " kg/s";
            const double out = engine->Refrig()->tuscfl();
            if (lastFlow > 0 && (lastOut - target) * (out - target) <= 0)
                crossings.push_back(lastFlow + (m - lastFlow) * (lastOut - target) / (lastOut - out));
            lastFlow = m;
            lastOut = out;
        }
        ASSERT_FALSE(crossings.empty());
        EXPECT_EQ(crossings.size() > 1, t.several) << crossings.size() << " flows meet the outlet";
        EXPECT_NEAR(flow, crossings.back(), 0.03 * crossings.back()) << "not the largest flow";
        EXPECT_EQ(several, t.several);
        if (t.several)
            EXPECT_NEAR(smaller, crossings.front(), 0.03 * crossings.front());
        else
            EXPECT_EQ(smaller, 0);

        // That flow, given, leaves at the outlet asked for with the capacity
        // the rating returned (a partly wet coil within 1 %: its regime is
        // decided at the flow of its dry pass).
        Coil k = t.coil;
        k.flowMode = 2;
        k.fluidFlow = static_cast<float>(flow);
        ASSERT_EQ(rate(k), 0);
        EXPECT_NEAR(engine->Refrig()->tuscfl(), target, 0.05);
        EXPECT_NEAR(engine->resa(), capacity, 0.01 * capacity);
        EXPECT_FALSE(engine->SeveralFlows()) << "the flow was given";
    }
}
