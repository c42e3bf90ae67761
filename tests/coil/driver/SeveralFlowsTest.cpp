// Both fluid temperatures given: the flow is the unknown, and across the
// laminar/turbulent transition several flows can meet the outlet given. The
// rating returns the largest of them (the branch continuous with the fully
// turbulent range), says so in SeveralFlows and SmallerFlow, and returns a
// laminar flow where no other meets the outlet. Judged against a scan of the
// same coil with the flow given: the outlet temperature each flow gives, and
// the flows at which it crosses the outlet asked for; and by giving back the
// flows the rating names.
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <utility>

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

// The flow (kg/s) per unit of the tubes' Reynolds number of a coil, from a
// rating of the coil with 1 kg/s given.
double flowPerReynolds(const Coil &coil)
{
    auto e = OndrixCoil::Calcoli::Create();
    Coil k = coil;
    k.flowMode = 2;
    k.fluidFlow = 1;
    drvtest::setCoil(*e, k);
    if (e->Calcolo() != 0 || !(e->rel() > 0))
        return 0;
    return 1.0 / e->rel();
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
        // 17.4 degC: a laminar flow leaving dry (11.44 kW came back), and two
        // inside the transition where the coil condenses on part of its
        // surface, near Re 2700 and 3400.
        {"05, 15 circuits, 7 -> 17.4", chilledWater("05", 900, 15, 2.5f, 17.4f), true},
        // Only a laminar flow leaves at 20 degC: that one is returned.
        {"05, 15 circuits, 7 -> 20", chilledWater("05", 900, 15, 2.5f, 20.0f), false},
        // 10 circuits gave 19.27 kW, 11 circuits the laminar 8.61 kW at
        // 0.41 kg/s although 0.92 kg/s left at 11.85 degC.
        {"31, 10 circuits, 7 -> 12", chilledWater("31", 800, 10, 4.5f, 12.0f), false},
        {"31, 11 circuits, 7 -> 12", chilledWater("31", 800, 11, 4.5f, 12.0f), true},
        // Glycols on wet coils: 37.4 kW came back at 0.77 kg/s where 1.70 kg/s
        // meets the outlet with 83 kW; 254.6 kW at 7.3 kg/s where 19.9 kg/s
        // meets it with 692 kW.
        {"31, 7 rows, propylene glycol 1.33 -> 13.36",
         drvtest::listedCoil("31", 4658, 600, 7, 17, 6.77f, 0, 31.53f, 50, 18689, "21", 1.33f, 13.36f), true},
        {"09, 9 rows, ethylene glycol -26.07 -> -15.11",
         drvtest::listedCoil("09", 3366, 880, 9, 19, 2.34f, 0, 41.68f, 20.2f, 27230, "15", -26.07f, -15.11f), true},
        // One row, one circuit: the smaller flow a regime pass gave back
        // (0.116 kg/s, leaving at 22.5 degC when given) met no outlet.
        {"08, one row, one circuit, propylene glycol 5.56 -> 19.28",
         drvtest::listedCoil("08", 3043, 962, 1, 1, 8.92f, 0, 43.27f, 29.6f, 22164, "24", 5.56f, 19.28f), false},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        const float target = t.coil.fluidOut;
        set(t.coil);
        engine->setTypeErrorOutput(1);
        sink->boxes.clear();
        ASSERT_EQ(engine->Calcolo(), 0);
        EXPECT_TRUE(sink->boxes.empty()) << "the flows tried show nothing: " << sink->boxes.front().text;
        engine->setTypeErrorOutput(0);
        EXPECT_TRUE(physical(*engine));
        EXPECT_FLOAT_EQ(engine->Refrig()->tuscfl(), target) << "the outlet asked for stays";
        const double flow = engine->Refrig()->Portglo();
        const double capacity = engine->resa();
        const bool several = engine->SeveralFlows();
        const double smaller = engine->SmallerFlow();
        EXPECT_EQ(several, t.several);

        // The same coil with the flow given, in steps of 2 % over the flows
        // of Reynolds 500 to 25000 (the transition and well beyond either
        // side of it, fixed by the coil): the flows at which the outlet
        // crosses the one asked for. Every flow rates.
        const double perRe = flowPerReynolds(t.coil);
        ASSERT_GT(perRe, 0);
        std::vector<double> crossings;
        double lastFlow = 0, lastOut = 0;
        for (double m = 500 * perRe; m < 25000 * perRe; m *= 1.02) {
            Coil k = t.coil;
            k.flowMode = 2;
            k.fluidFlow = static_cast<float>(m);
            ASSERT_EQ(rate(k), 0) << m << " kg/s given";
            const double out = engine->Refrig()->tuscfl();
            if (lastFlow > 0 && (lastOut - target) * (out - target) <= 0)
                crossings.push_back(lastFlow + (m - lastFlow) * (lastOut - target) / (lastOut - out));
            lastFlow = m;
            lastOut = out;
        }
        ASSERT_FALSE(crossings.empty());
        EXPECT_NEAR(flow, crossings.back(), 0.02 * crossings.back()) << "not the largest flow";
        EXPECT_EQ(crossings.front() < 0.97 * flow, several) << crossings.size() << " flows meet the outlet";
        if (several) {
            EXPECT_LT(smaller, 0.97 * flow) << "the smaller flow is another";
            EXPECT_NEAR(smaller, crossings.front(), 0.02 * crossings.front());
        } else {
            EXPECT_EQ(smaller, 0);
        }

        // That flow, given, leaves at the outlet asked for with the capacity
        // the rating returned; so does the smaller flow.
        Coil k = t.coil;
        k.flowMode = 2;
        k.fluidFlow = static_cast<float>(flow);
        ASSERT_EQ(rate(k), 0);
        EXPECT_NEAR(engine->Refrig()->tuscfl(), target, 0.05);
        EXPECT_NEAR(engine->resa(), capacity, 0.01 * capacity);
        EXPECT_FALSE(engine->SeveralFlows()) << "the flow was given";
        if (several) {
            k.fluidFlow = static_cast<float>(smaller);
            ASSERT_EQ(rate(k), 0);
            EXPECT_NEAR(engine->Refrig()->tuscfl(), target, 0.05) << "the smaller flow, given";
        }
    }
}

TEST_F(DriverTest, TheLargestFlowIsFoundWhereTheOutletRisesAboveTheOneAskedForInANarrowBump)
{
    // Given, the flows of 0.39 to 0.44 kg/s leave this coil at up to
    // 17.565 degC, across the transition where it condenses on part of its
    // surface; below them it leaves colder, down to 16.2 degC at Reynolds
    // 2300, and above them it leaves colder again. Asked for 17.52 to
    // 17.54 degC it rated the middle flow of the three that meet the outlet
    // (17.01 kW at 0.385 kg/s), asked for 17.55 the laminar one (11.36 kW).
    const Coil coil = chilledWater("05", 900, 15, 2.5f, 17.5f);
    struct Rated {
        float target;
        double flow;
    };
    std::vector<Rated> rated;
    for (int step = 0; step <= 9; ++step) {
        Coil k = coil;
        k.fluidOut = 17.5f + 0.005f * static_cast<float>(step);
        SCOPED_TRACE(testing::Message() << "asked for " << k.fluidOut << " degC");
        ASSERT_EQ(rate(k), 0);
        const double flow = engine->Refrig()->Portglo();
        const double capacity = engine->resa();
        rated.push_back({k.fluidOut, flow});
        // Given back, the flow leaves at the outlet asked for.
        k.flowMode = 2;
        k.fluidFlow = static_cast<float>(flow);
        ASSERT_EQ(rate(k), 0);
        EXPECT_NEAR(engine->Refrig()->tuscfl(), k.fluidOut, 0.01) << flow << " kg/s given back";
        EXPECT_NEAR(engine->resa(), capacity, 1e-3 * capacity);
    }
    // No larger flow leaves beyond the outlet asked for: a scan of the
    // flows given from the smallest flow chosen to four times the largest.
    double least = rated.front().flow, most = least;
    for (const Rated &r : rated) {
        least = std::min(least, r.flow);
        most = std::max(most, r.flow);
    }
    constexpr int kFlows = 300;
    const double ratio = std::pow(4 * most / least, 1.0 / kFlows);
    double m = least;
    for (int i = 0; i <= kFlows; ++i, m *= ratio) {
        Coil k = coil;
        k.flowMode = 2;
        k.fluidFlow = static_cast<float>(m);
        ASSERT_EQ(rate(k), 0) << m << " kg/s given";
        const double out = engine->Refrig()->tuscfl();
        for (const Rated &r : rated) {
            if (m > r.flow * 1.002) {
                EXPECT_LE(out, r.target + 0.02)
                    << m << " kg/s given leaves beyond " << r.target << " degC; " << r.flow << " kg/s was chosen";
            }
        }
    }
}

TEST_F(DriverTest, ASmallerFlowIsNamedOnlyWhereGivenBackItMeetsTheOutlet)
{
    struct Case {
        const char *name;
        Coil coil;
        bool several;
    };
    // Water cooled from 27.93 to 4.91 degC by air at -13.71 degC: the dry
    // pass meets the outlet at 1.66 kg/s as well as at 4.10 kg/s. Given
    // 1.66 kg/s, the first estimates put the water's outlet below its range
    // on the way to 4.91 degC: no longer refused for it, the flow is named.
    Coil winter = drvtest::listedCoil("09", 1906, 2280, 9, 64, 5.75f, 0, -13.71f, 70.6f, 56176, "01",
                                      27.93f, 4.91f);
    const std::vector<Case> cases = {
        {"09, water cooled by winter air", winter, true},
        {"05, 15 circuits, 7 -> 17.4", chilledWater("05", 900, 15, 2.5f, 17.4f), true},
        {"31, 11 circuits, 7 -> 12", chilledWater("31", 800, 11, 4.5f, 12.0f), true},
        // Cross-flow, propylene glycol, 2.31 kg/s returned: the regime
        // passes meet the outlet at 0.70 kg/s as well, which given leaves
        // 1.17 K past it; the outlet of the flows given comes down to 0.49 K
        // past it at the foot of the transition and jumps back above it.
        {"02, glycol, 6 circuits, -1.3 -> 4.4",
         drvtest::coilFromLine("02 1507 375 4 6 2 1 2 0 37.9 21.5 6144 24 -1.3 4.4 0 0"), false},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        ASSERT_EQ(rate(t.coil), 0);
        const double smaller = engine->SmallerFlow();
        EXPECT_EQ(engine->SeveralFlows(), t.several);
        EXPECT_EQ(smaller > 0, t.several);
        if (!engine->SeveralFlows())
            continue;
        Coil k = t.coil;
        k.flowMode = 2;
        k.fluidFlow = static_cast<float>(smaller);
        ASSERT_EQ(rate(k), 0) << smaller << " kg/s given back";
        EXPECT_NEAR(engine->Refrig()->tuscfl(), t.coil.fluidOut, 0.05) << smaller << " kg/s given back";
    }
}

namespace {

// A coil with both temperatures given that a user gives back the flow of:
// the coil's inputs and those set after them.
struct GivenBack {
    const char *name;
    Coil coil;
    drvtest::Tweak tweak;
};

// The brine line's catalogue cooler as it hands it to the engine: 14 tubes,
// one header of 35 mm, every tube used.
drvtest::Tweak brineCatalogue()
{
    return drvtest::both(drvtest::givenHeader(35, 1), [](Calcoli &e) {
        e.Batt()->setFlag1(1);
        e.Batt()->setNtubi(14);
        e.Batt()->setTubiNoUtil(1);
        e.Batt()->setntsalt(0);
    });
}

std::vector<GivenBack> givenBackCases()
{
    using drvtest::listedCoil;
    return {
        // At the tip of a fold: the regime passes met 7.06 degC at 3.129
        // kg/s (73.65 kW), which given back left at 7.024 degC; the outlet
        // of the flows given peaks 0.003 K short of 7.06 degC near 3.34
        // kg/s, within the tolerance, above the laminar 1.395 kg/s.
        {"31, tip of a fold", listedCoil("31", 1162, 1680, 6, 14, 4.95f, 0, 26.97f, 74.22f, 24416, "23", 0.87f, 7.06f),
         nullptr},
        // 4.946 kg/s (137.81 kW) left 0.0155 K short; the tip near 5.13
        // kg/s leaves within the tolerance, above the laminar 2.597 kg/s.
        {"05, counter-flow", listedCoil("05", 3364, 510, 7, 59, 1.99f, 0, 25.83f, 71.16f, 16463, "22", -1.90f, 5.18f),
         nullptr},
        // 1.0258 kg/s (34.05 kW) left 0.0206 K short; the tip near 1.085
        // kg/s leaves within the tolerance, above the laminar 0.4710 kg/s.
        {"03, cross-flow", listedCoil("03", 2079, 1100, 2, 44, 2.39f, 2, 26.10f, 72.56f, 22523, "01", 7.97f, 15.89f),
         nullptr},
        // 0.00026 kW at 1.2e-5 kg/s, which given back leaves at the air's
        // 12.5 degC; 0.08 kg/s leaves within 0.001 K of 12 degC.
        {"08, brine catalogue cooler", listedCoil("08", 1800, 518, 4, 2, 7, 0, 12.5f, 79.75f, 9000, "01", 7, 12),
         brineCatalogue()},
        // Laminar ratings: 0.0701 kg/s (2.734 kW) left 0.22 K short, the
        // outlet of the flows given bending near 0.066 kg/s; 0.1803 kg/s
        // (6.277 kW) left 0.058 K short.
        {"02, laminar", drvtest::coilFromLine("02 1796 125 4 10 3.25 1 1 0 28.8 62.4 1261 11 5.3 15.1 0 0"), nullptr},
        {"31, laminar", drvtest::coilFromLine("31 559 1200 8 40 8.95 1 1 0 26.8 78.1 3622 01 8.2 16.5 0 0"), nullptr},
    };
}

// Rates a coil with both temperatures given on a fresh engine and gives the
// flow returned back: given, it rates and leaves within the tolerance of the
// outlet asked for with the capacity returned, and a smaller flow named
// leaves within 0.05 K. Returns the rating, or nullptr where it was refused.
std::shared_ptr<Calcoli> expectGivenBackMeetsTheOutlet(const Coil &coil, const drvtest::Tweak &tweak = nullptr)
{
    const double tolerance = std::min(0.01, 0.005 * std::fabs(coil.fluidOut - coil.fluidIn));
    const auto fresh = [&](const Coil &k) {
        auto e = Calcoli::Create();
        drvtest::setCoil(*e, k);
        if (tweak)
            tweak(*e);
        const int16_t rc = e->Calcolo();
        return std::make_pair(rc, e);
    };
    const auto [rc, rating] = fresh(coil);
    if (rc != 0) {
        ADD_FAILURE() << "refused with " << rc;
        return nullptr;
    }
    const double flow = rating->Refrig()->Portglo();
    const double capacity = rating->resa();
    Coil k = coil;
    k.flowMode = 2;
    k.fluidFlow = static_cast<float>(flow);
    const auto [backRc, back] = fresh(k);
    if (backRc != 0) {
        ADD_FAILURE() << flow << " kg/s given back: refused with " << backRc;
        return rating;
    }
    EXPECT_NEAR(back->Refrig()->tuscfl(), coil.fluidOut, tolerance)
        << flow << " kg/s given back (" << capacity << " kW returned)";
    EXPECT_NEAR(back->resa(), capacity, 0.005 * capacity);
    if (rating->SeveralFlows()) {
        k.fluidFlow = rating->SmallerFlow();
        const auto [smallerRc, smaller] = fresh(k);
        EXPECT_EQ(smallerRc, 0);
        EXPECT_NEAR(smaller->Refrig()->tuscfl(), coil.fluidOut, 0.05) << k.fluidFlow << " kg/s named";
    }
    return rating;
}

} // namespace

TEST_F(DriverTest, TheFlowReturnedGivenBackLeavesAtTheOutletAskedFor)
{
    for (const GivenBack &t : givenBackCases()) {
        SCOPED_TRACE(t.name);
        expectGivenBackMeetsTheOutlet(t.coil, t.tweak);
    }
}

TEST_F(DriverTest, AsTheOutletAskedForMovesPastTheTipOfAFoldTheTipsFlowGivesWayOnceToTheSmallerFlow)
{
    // Both temperatures given, where the outlet of the flows given peaks
    // near the one asked for: the tip of a fold of the outlet over the flows
    // of the transition, with a laminar flow below that meets the outlet as
    // well. Asked for an outlet within the tolerance of the tip's, a flow at
    // the tip leaves within it, the largest flow that does: it is returned,
    // the laminar one named. Past that the laminar flow stands. Over outlets
    // asked for 0.001 K apart, moving away from the fluid's inlet, the
    // rating returned the tip's flow, then the laminar one (half the
    // capacity), then the tip's again: on the first coil 78.87 / 32.91 /
    // 76.63 / 78.79 / 32.87 kW asked for 7.058 / 7.060 / 7.062 / 7.064 /
    // 7.070 degC, where at 7.060 degC 3.339 kg/s, given, left 0.0024 K off;
    // on the second 145.5 / 72.4 / 142.2 / 72.4 kW asked for 5.175 / 5.180 /
    // 5.185 / 5.190 degC; on the third 15.02 kW at 15.89 degC, where
    // 1.0851 kg/s left 0.0043 K off (36.04 kW).
    struct Case {
        const char *name;
        const char *line;
        float from, to;      // degC: the outlets asked for, 0.001 K apart
        double tipLo, tipHi; // kg/s: the flows of the fold around its tip
    };
    const Case cases[] = {
        {"31, counter-flow", "31 1162 1680.0 6 14 4.95 1 0 2 26.97 74.22 24416 23 0.87 7.06 0 0", 7.055f, 7.072f,
         3.0, 3.8},
        {"05, counter-flow", "05 3364 510.0 7 59 1.99 1 0 2 25.83 71.16 16463 22 -1.90 5.18 0 0", 5.172f, 5.192f,
         4.8, 5.5},
        {"03, cross-flow", "03 2079 1100.0 2 44 2.39 1 2 2 26.10 72.56 22523 01 7.97 15.89 0 0", 15.880f, 15.900f,
         1.0, 1.2},
        // The tip lies 3 % above the regime passes' flow, which leaves
        // further off than a flow 6 % above it: 18.17 kW asked for 18.066
        // to 18.068 degC, 29.99 kW at 18.069 degC, 18.17 kW again from
        // 18.070 degC.
        {"06, counter-flow, tip just above the regime passes' flow",
         "06 1514 1098 3 40 6.35 1 0 0 37.2 60 10772 01 11.2 17.8 0 0", 18.058f, 18.074f, 0.9, 1.2},
    };
    // A tip whose outlet lies this close to the tolerance (K) can go
    // unfound: near its peak the outlet of the flows is flat, and the flows
    // rated there lie apart.
    constexpr double kTipFound = 0.002;
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        const Coil coil = drvtest::coilFromLine(t.line);
        const double away = t.to > coil.fluidIn ? 1.0 : -1.0;
        ASSERT_GT(away * (t.to - t.from), 0) << "the scan moves away from the fluid's inlet";

        // The tip's outlet: the farthest from the fluid's inlet that the
        // flows of the fold leave at, given (1 % apart).
        double tip = -1e30;
        for (double m = t.tipLo; m <= t.tipHi; m *= 1.01) {
            Coil k = coil;
            k.flowMode = 2;
            k.fluidFlow = static_cast<float>(m);
            ASSERT_EQ(rate(k), 0) << m << " kg/s given";
            tip = std::max(tip, away * engine->Refrig()->tuscfl());
        }
        tip *= away;

        const int steps = static_cast<int>(std::lround(std::fabs(t.to - t.from) / 0.001));
        bool smallerStood = false;
        double firstSmaller = 0;
        for (int i = 0; i <= steps; ++i) {
            Coil k = coil;
            k.fluidOut = static_cast<float>(t.from + away * 0.001 * i);
            const double tolerance = std::min(0.01, 0.005 * std::fabs(k.fluidOut - k.fluidIn));
            SCOPED_TRACE(testing::Message() << "asked for " << k.fluidOut << " degC (the tip's "
                                            << tip << " degC)");
            ASSERT_EQ(rate(k), 0);
            const double flow = engine->Refrig()->Portglo();
            const double capacity = engine->resa();
            const bool atTip = flow >= t.tipLo;
            if (atTip) {
                EXPECT_FALSE(smallerStood) << "the tip's " << flow << " kg/s (" << capacity
                                           << " kW) returned again after the smaller flow stood at "
                                           << firstSmaller << " degC";
                EXPECT_TRUE(engine->SeveralFlows()) << "the smaller flow is named";
                EXPECT_LT(engine->SmallerFlow(), t.tipLo);
            } else if (!smallerStood) {
                smallerStood = true;
                firstSmaller = k.fluidOut;
                EXPECT_GT(away * (k.fluidOut - tip), tolerance - kTipFound)
                    << "the smaller " << flow << " kg/s (" << capacity
                    << " kW) stands where a flow at the tip leaves within the tolerance";
            }
            // Given back, the flow returned leaves within the tolerance.
            k.flowMode = 2;
            k.fluidFlow = static_cast<float>(flow);
            ASSERT_EQ(rate(k), 0) << flow << " kg/s given back";
            EXPECT_NEAR(engine->Refrig()->tuscfl(), k.fluidOut, tolerance)
                << flow << " kg/s given back (" << capacity << " kW returned)";
        }
        EXPECT_TRUE(smallerStood) << "past the tip the smaller flow stands";
    }
}

TEST_F(DriverTest, ALaminarFlowReturnedOnACoilDryAtEveryFlowGivenBackLeavesAtTheOutletAskedFor)
{
    // Heating coils, and cooling coils whose fluid enters above the air's
    // dew point, work dry at every flow; rated laminar, the flow returned
    // leaves within the tolerance when given back, as on a coil that can
    // condense, and its own rating with the flow given is not refused.
    struct Case {
        const char *name;
        const char *line;
    };
    const Case cases[] = {
        // Glycol heating air to 0.09 K of its outlet: 0.01515 kg/s (1.118 kW)
        // left 0.027 K short.
        {"02, glycol heating", "02 1855 1200 2 16 1.78 1 2 2 17.9 24.71 14231 23 37.03 17.99 0 0"},
        // 0.0369 kg/s (0.768 kW) and 0.2099 kg/s (67.0 kW), given, were
        // refused with 1028: their first estimates put the fluid's outlet
        // at the winter air's temperature, below the fluid's range.
        {"06, water heating winter air", "06 532 1000 1 27 4.5 1 0 2 -3.76 71.63 1070 01 12.9 7.95 0 0"},
        {"07, glycol heating winter air", "07 2451 570 6 19 1.35 1 2 0 -17.7 45.69 15943 11 78.07 -1.3 0 0"},
        // 0.00245 kg/s (0.691 kW) left 0.19 K short.
        {"31, glycol heating dry air", "31 754 780 1 1 7.85 1 0 2 4.67 3.82 5526 11 75.82 5.81 0 0"},
        // Cooling above the dew point: 0.00172 kg/s (0.142 kW) left 0.014 K
        // past the outlet, 0.00703 kg/s (0.966 kW) 0.093 K past it.
        {"10, glycol cooling dry air", "10 955 200 1 1 9.3 1 0 2 17.91 17.5 2077 23 -5.71 15.85 0 0"},
        {"03, glycol cooling hot dry air", "03 2111 425 1 4 1.95 1 0 2 38.23 11.12 8398 22 3.37 37.88 0 0"},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        const Coil coil = drvtest::coilFromLine(t.line);
        if (const auto rating = expectGivenBackMeetsTheOutlet(coil)) {
            EXPECT_TRUE(coil.fluidIn > coil.airIn || rating->tr() < coil.fluidIn) << "dry at every flow";
            EXPECT_LT(rating->rel(), kReynoldsLaminar);
        }
    }
}

TEST_F(DriverTest, AnOutletThatTheFlowsGivenJumpOverEnds1063)
{
    // Parallel flow, laminar: the outlet of the flows given jumps from
    // 0.07 K past 15.1 degC to 0.10 K short of it between 0.3385 and
    // 0.3393 kg/s, where the partly wet surface changes its regime, and
    // falls steadily on either side: no flow meets it. The regime passes'
    // 0.3428 kg/s (13.38 kW), which leaves 0.155 K short, was returned.
    const Coil coil = drvtest::coilFromLine("31 1760 780 6 19 9.6 1 1 2 31.8 59.4 6128 01 5.8 15.1 0 0");
    EXPECT_EQ(rate(coil), 1063);
    Coil k = coil;
    k.flowMode = 2;
    const float sides[] = {0.3385f, 0.3393f};
    double excess[2] = {};
    for (int n = 0; n < 2; ++n) {
        k.fluidFlow = sides[n];
        ASSERT_EQ(rate(k), 0);
        excess[n] = engine->Refrig()->tuscfl() - coil.fluidOut;
    }
    EXPECT_GT(excess[0], 0.05);
    EXPECT_LT(excess[1], -0.05);
}

TEST_F(DriverTest, ASmallerFlowThatMeetsTheOutletIsNamed)
{
    // Both temperatures given; the flows given leave at the outlet asked
    // for at the flow returned and at a smaller one, named, which given
    // leaves within 0.05 K of it.
    struct Case {
        const char *name;
        const char *line;
        double flow, smallerLo, smallerHi; // kg/s
    };
    const Case cases[] = {
        // Cross-flow, propylene glycol: crossings near 0.968 kg/s (laminar),
        // 1.015 kg/s (at the foot of the transition) and 3.84 kg/s.
        {"rating in the transition, crossing at its foot", "09 2229 760 2 4 3.41 1 2 2 21.87 49.2 11854 23 -8.55 -3.94 0 0",
         3.84, 0.9, 1.1},
        // One row, cross-flow: the regime passes named 0.167 kg/s, which does
        // not meet the outlet; the outlet of the flows given rises from 0.48 K
        // short of it to just past it near 0.287 kg/s, where the transition
        // starts.
        {"regime passes' smaller flow off the outlet", "01 772 504 1 2 1.2 1 2 0 27.4 31.7 2465 24 -0.3 3.5 0 0",
         0.7089, 0.27, 0.30},
        // Turbulent ratings: short of the outlet at the foot of the
        // transition, past it a little below the flow returned.
        {"turbulent rating, crossing in the transition", "09 714 840 2 5 2 1 1 0 24.9 85.8 6456 13 -7.5 -1.9 0 0",
         2.733, 0.55, 0.70},
        // Short of the outlet at the foot and jumping past it over the
        // transition: the laminar flows below the foot meet it (0.446 kg/s
        // leaves 0.27 K past, 0.506 kg/s 0.49 K short).
        {"turbulent rating, crossing below the foot", "09 2471 760 2 3 4.4 1 1 0 28.3 59.4 20823 23 -5.1 3.9 0 0",
         2.672, 0.446, 0.506},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        const Coil coil = drvtest::coilFromLine(t.line);
        ASSERT_EQ(rate(coil), 0);
        const double flow = engine->Refrig()->Portglo();
        EXPECT_NEAR(flow, t.flow, 0.01 * t.flow);
        if (!engine->SeveralFlows()) {
            ADD_FAILURE() << "no smaller flow named";
            continue;
        }
        const double smaller = engine->SmallerFlow();
        EXPECT_GT(smaller, t.smallerLo);
        EXPECT_LT(smaller, t.smallerHi);
        Coil k = coil;
        k.flowMode = 2;
        k.fluidFlow = static_cast<float>(smaller);
        ASSERT_EQ(rate(k), 0);
        EXPECT_NEAR(engine->Refrig()->tuscfl(), coil.fluidOut, 0.05) << smaller << " kg/s given back";
    }
}

TEST_F(DriverTest, AFlowSearchThatCannotRateItsFlowsEndsWith1063OrAFlowThatMeetsTheOutlet)
{
    // The flows the search rates with the flow given refused past the first
    // few (as a band of flows the two-zone model cannot rate is): the
    // rating returns a flow that, given back, leaves at the outlet asked
    // for, or says it does not settle; never the regime passes' flow
    // unchecked, nor a flow that leaves 0.05 K off.
    int refused = 0;
    for (const GivenBack &t : givenBackCases()) {
        const double tolerance = std::min(0.01, 0.005 * std::fabs(t.coil.fluidOut - t.coil.fluidIn));
        for (int past = 0; past <= 12; ++past) {
            SCOPED_TRACE(testing::Message() << t.name << ", flows refused past " << past);
            set(t.coil);
            if (t.tweak)
                t.tweak(*engine);
            runState(*engine).refuseFlowsGivenPast = past;
            engine->setTypeErrorOutput(1);
            sink->boxes.clear();
            const int16_t rc = engine->Calcolo();
            runState(*engine).refuseFlowsGivenPast = -1;
            engine->setTypeErrorOutput(0);
            if (rc == 1063) {
                ++refused;
                ASSERT_EQ(sink->boxes.size(), 1u);
                EXPECT_EQ(sink->boxes.front().text, engine->CalcComuni()->InsertErrors(1063));
                continue;
            }
            ASSERT_EQ(rc, 0);
            EXPECT_TRUE(sink->boxes.empty());
            const double flow = engine->Refrig()->Portglo();
            Coil k = t.coil;
            k.flowMode = 2;
            k.fluidFlow = static_cast<float>(flow);
            set(k);
            if (t.tweak)
                t.tweak(*engine);
            ASSERT_EQ(engine->Calcolo(), 0);
            EXPECT_NEAR(engine->Refrig()->tuscfl(), t.coil.fluidOut, tolerance) << flow << " kg/s given back";
        }
    }
    EXPECT_GT(refused, 0) << "no search was left unsettled";
}
