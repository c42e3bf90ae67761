// Cooling coils rated over the inlet humidity, 20 to 95 % in steps of
// 0.25 %, with the flow given and with both fluid temperatures given: a
// rating that condenses nothing gives no more heat than the same coil with
// dry air (the dry rating barely moves with the humidity), and no step
// jumps apart from the heat of the water the coil starts or goes on taking.
// One-row and cross-flow coils once gave up to 12 % (one row) and 24 %
// (cross-flow) over their dry rating with no condensate and the outlet air
// as humid as the inlet's, the wet zone's heat on enthalpies taken for
// sensible heat; a flow-given rating near the tubes' laminar/turbulent
// transition once jumped between two capacities over 0.25 % of humidity,
// its fluid's properties taken at the outlet an earlier estimate had left.
#include "GoldenCases.h"
#include "PhysicalRules.h"
#include "RandomInputs.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::coilFromLine;
using drvtest::DriverTest;

namespace {

struct ScanCoil {
    std::string name;
    Coil coil;
};

std::ostream &operator<<(std::ostream &os, const ScanCoil &s) { return os << s.name; }

// The same coil with both fluid temperatures given, the outlet out (degC).
Coil bothGiven(Coil k, float out)
{
    k.flowMode = 0;
    k.fluidFlow = 0;
    k.fluidOut = out;
    return k;
}

std::vector<ScanCoil> scanCoils()
{
    struct Line {
        const char *name;
        const char *line; // flow given
        float outlet;     // degC, for the same coil with both temperatures given
    };
    const Line lines[] = {
        {"03 one row", "03 907 475.0 1 3 1.68 1 0 2 22.43 RH 4190 23 6.76 0 2 0.1857", 9.5f},
        {"07 one row", "07 1895 475.0 1 9 1.75 1 0 2 34.48 RH 6180 23 5.38 0 2 1.0267", 7.6f},
        {"01 one row, brine", "01 237 819.0 1 19 1.3 1 0 2 42.14 RH 1383 24 -3.28 -1.07 2 2.2301", -2.6f},
        {"01 two rows cross-flow", "01 2107 735.0 2 35 1.35 1 2 2 33.70 RH 15561 13 2.17 0 2 0.9742", 11},
        {"01 two rows counter-flow", "01 2107 735.0 2 35 1.35 1 0 2 33.70 RH 15561 13 2.17 0 2 0.9742", 10.7f},
        {"01 one row near the transition", "01 627 168.0 1 2 1.39 1 0 2 33.51 RH 1199 12 -2.60 0 2 0.1299", 5.9f},
        {"04 four rows laminar", "04 829 275.0 4 3 2.61 1 0 2 30.53 RH 2359 21 -0.36 0 2 0.077819", 12.93f},
    };
    std::vector<ScanCoil> s;
    for (const Line &l : lines) {
        const Coil k = coilFromLine(l.line);
        s.push_back({std::string(l.name) + ", flow given", k});
        s.push_back({std::string(l.name) + ", temperatures given", bothGiven(k, l.outlet)});
    }
    // The first cooling coils of the random list with their circuits and
    // their flow given (l/h or kg/s) and no nominal duty: two of one row,
    // two of more rows in cross-flow and two in counter-flow, each also with
    // both temperatures given.
    constexpr int kEach = 2;
    int added[3] = {0, 0, 0};
    const char *kinds[3] = {"one row", "cross-flow", "counter-flow"};
    drvtest::random::Random rnd(drvtest::random::kSeed);
    const auto geometries = drvtest::random::liquidGeometries();
    for (int i = 0; i < 10000 && (added[0] < kEach || added[1] < kEach || added[2] < kEach); ++i) {
        const drvtest::random::Input in = drvtest::random::randomInput(rnd, geometries);
        const Coil &k = in.coil;
        if (!(k.fluidIn < k.airIn && k.flowMode != 0 && in.circuitMode == 0 && in.nominalMode == 0 &&
              in.leftOverMode == 0))
            continue;
        const int kind = k.rows == 1 ? 0 : k.arrangement == 2 ? 1 : k.arrangement == 0 ? 2 : -1;
        if (kind < 0 || added[kind] >= kEach)
            continue;
        ++added[kind];
        const std::string name = "random input " + std::to_string(i) + ", " + kinds[kind];
        s.push_back({name + ", flow given", k});
        s.push_back({name + ", temperatures given", bothGiven(k, k.fluidOut)});
    }
    return s;
}

class CondensateScan : public DriverTest, public ::testing::WithParamInterface<ScanCoil> {};

} // namespace

TEST_P(CondensateScan, NothingCondensedGivesTheDryCoilsHeatAndNoStepJumps)
{
    const Coil coil = GetParam().coil;
    // The heat of the water taken, kW per l/h.
    constexpr double kLatent = 0.68;
    // The coil with dry air (5 %) and the flow given: with the flow given,
    // the scan's own; otherwise each rating's flow, given back.
    const auto dryRating = [&](float flow) {
        Coil k = coil;
        k.rhIn = 5;
        k.flowMode = 2;
        k.fluidFlow = flow;
        EXPECT_EQ(rate(k), 0);
        EXPECT_EQ(engine->AcquaCond(), 0) << "dry at 5 %";
        return static_cast<double>(engine->resa());
    };
    double dryGiven = 0;
    if (coil.flowMode != 0) {
        Coil k = coil;
        k.rhIn = 5;
        ASSERT_EQ(rate(k), 0);
        dryGiven = engine->resa();
    }

    // The outlet (degC) that the flow (kg/s), given, leaves the coil at
    // with air of the humidity rh (%).
    const auto outletOf = [&](float flow, float rh) {
        Coil k = coil;
        k.rhIn = rh;
        k.flowMode = 2;
        k.fluidFlow = flow;
        EXPECT_EQ(rate(k), 0);
        return static_cast<double>(engine->Refrig()->tuscfl());
    };

    struct Step {
        float rh = 0, flow = 0;
        double capacity = 0, condensate = 0;
    };
    Step last;
    int condensing = 0;
    for (int n = 0; n <= 300; ++n) {
        Coil k = coil;
        k.rhIn = 20.0f + 0.25f * static_cast<float>(n);
        SCOPED_TRACE(testing::Message() << k.rhIn << " %");
        ASSERT_EQ(rate(k), 0);
        const Step step{k.rhIn, engine->Refrig()->Portglo(), engine->resa(), engine->AcquaCond()};
        if (step.condensate > 0)
            ++condensing;
        if (step.condensate == 0) {
            const double dry = coil.flowMode != 0 ? dryGiven : dryRating(step.flow);
            EXPECT_NEAR(step.capacity, dry, 0.01 * dry) << "nothing condensed at " << step.flow << " kg/s";
        }
        // A step changes the capacity by at most 1 % beyond the heat of the
        // water it starts or stops taking (the sensible heat may give way to
        // it), unless the coil starts condensing there, or, with both
        // temperatures given, the largest flow that meets the outlet moved
        // to another crossing: the larger of the two flows leaves, at the
        // other step's humidity, more than 0.001 K from the outlet (where the
        // outlet hardly moves with the flow, flows far apart leave within
        // 0.01 K of it).
        if (n > 0 && !(last.condensate == 0 && step.condensate > 0)) {
            const double change = step.capacity - last.capacity;
            const double latent = kLatent * (step.condensate - last.condensate);
            const double beyond = std::max({change - std::max(latent, 0.0), std::min(latent, 0.0) - change, 0.0});
            bool crossing = false;
            if (coil.flowMode == 0 && beyond > 0.01 * step.capacity) {
                const Step &larger = step.flow > last.flow ? step : last;
                const Step &other = step.flow > last.flow ? last : step;
                crossing = std::fabs(outletOf(larger.flow, other.rh) - coil.fluidOut) > 0.001;
            }
            if (!crossing) {
                EXPECT_LE(beyond, 0.01 * step.capacity)
                    << "capacity " << last.capacity << " -> " << step.capacity << " kW, condensate "
                    << last.condensate << " -> " << step.condensate << " l/h, flow " << last.flow << " -> "
                    << step.flow << " kg/s";
            }
        }
        last = step;
    }
    EXPECT_GT(condensing, 0) << "the scan reaches condensing air";
}

INSTANTIATE_TEST_SUITE_P(Coils, CondensateScan, ::testing::ValuesIn(scanCoils()),
                         [](const ::testing::TestParamInfo<ScanCoil> &info) {
                             std::string n;
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

namespace {

// Cooling coils of two rows or more in counter- and cross-flow with their
// flow given, rated over the inlet humidity, 20 to 95 % in steps of 0.25 %:
// from the first step that condenses on, a step adds no more than the heat
// of the water it condenses besides (1 % of the capacity) and takes nothing
// away; a rating that condenses nothing gives no more than the coil with dry
// air. The capacity of five- to eight-row cross-flow coils once jumped by 6
// to 18 % in one step, several per cent beyond the heat of the water: below
// that step a pass wet throughout whose capacity lay above the dry coil's
// with the heat of its water was set aside for the two-zone rating of a
// smaller wet zone, instead of being held to that heat. Six- and eight-row
// cross-flow coils rated in two zones once stayed at the dry coil's capacity
// while the rating reported water (up to 10 l/h), then jumped 2 to 14 % in
// one step: their limit took the water of the condensing part alone, not
// what the outlet, held at saturation, leaves on the surface as well.
std::vector<ScanCoil> flowGivenScanCoils()
{
    struct Line {
        const char *name;
        const char *line;
    };
    const Line lines[] = {
        {"09 six rows cross-flow", "09 1573 1520.0 6 57 1.84 1 2 2 30.56 RH 26631 22 -2.66 0 2 6.8763"},
        {"04 six rows cross-flow", "04 1380 550.0 6 132 2.05 1 2 2 27.11 RH 4916 22 6.90 0 2 1.8595"},
        {"07 eight rows cross-flow", "07 2447 240.0 8 16 1.93 1 2 2 35.82 RH 2712 12 0.80 0 2 0.8445"},
        {"09 five rows cross-flow", "09 464 640 5 10 2.35 1 2 2 37.9 RH 2908 01 6.5 12.8 1 724"},
        {"09 six rows six circuits cross-flow", "09 1537 240 6 6 1.95 1 2 0 38.7 RH 2058 12 9.7 11.9 2 0.148"},
        {"03 six rows cross-flow", "03 2688 725 6 21 1.8 1 2 0 30.2 RH 12488 13 -5.6 -3.4 1 3116"},
        {"09 eight rows cross-flow", "09 782 1280 8 32 2.05 1 2 0 37.6 RH 7351 22 9.6 15.9 2 0.885"},
    };
    std::vector<ScanCoil> s;
    for (const Line &l : lines)
        s.push_back({l.name, coilFromLine(l.line)});
    // The first cooling coils of two rows or more in counter- or cross-flow
    // with their flow given (l/h or kg/s), their circuits and no nominal
    // duty, of the list drawn from the seed after the random-inputs test's.
    constexpr size_t kCoils = 6;
    drvtest::random::Random rnd(drvtest::random::kSeed + 1);
    const auto geometries = drvtest::random::liquidGeometries();
    for (int i = 0; i < 10000 && s.size() < std::size(lines) + kCoils; ++i) {
        const drvtest::random::Input in = drvtest::random::randomInput(rnd, geometries);
        const Coil &k = in.coil;
        if (!(k.fluidIn < k.airIn && k.flowMode != 0 && k.rows >= 2 && (k.arrangement == 0 || k.arrangement == 2) &&
              in.circuitMode == 0 && in.nominalMode == 0 && in.leftOverMode == 0))
            continue;
        s.push_back({"random input " + std::to_string(i) + ", " + (k.arrangement == 2 ? "cross-flow" : "counter-flow"),
                     k});
    }
    return s;
}

class FlowGivenScan : public DriverTest, public ::testing::WithParamInterface<ScanCoil> {};

} // namespace

TEST_P(FlowGivenScan, FromTheOnsetEachStepAddsAtMostTheWatersHeatAndNoneFalls)
{
    const Coil coil = GetParam().coil;
    // The heat of the water condensed, kW per l/h: the enthalpy of the
    // vapour at the inlet air, more than it gives up as it condenses.
    const double latent = (2501.0 + 1.805 * coil.airIn) / 3600.0;
    Coil dryAir = coil;
    dryAir.rhIn = 5;
    ASSERT_EQ(rate(dryAir), 0);
    ASSERT_EQ(engine->AcquaCond(), 0) << "dry at 5 %";
    const double dry = engine->resa();

    double lastCapacity = 0, lastCondensate = 0;
    bool condensing = false;
    for (int n = 0; n <= 300; ++n) {
        Coil k = coil;
        k.rhIn = 20.0f + 0.25f * static_cast<float>(n);
        SCOPED_TRACE(testing::Message() << k.rhIn << " %");
        ASSERT_EQ(rate(k), 0);
        const double capacity = engine->resa(), condensate = engine->AcquaCond();
        // The dry rating barely moves with the humidity (the air's
        // properties): a quarter of a per cent.
        if (condensate == 0) {
            EXPECT_LE(capacity, dry * 1.0025) << "nothing condensed";
        }
        if (condensing || condensate > 0) {
            if (n > 0) {
                const double rise = capacity - lastCapacity;
                const double water = latent * std::max(condensate - lastCondensate, 0.0);
                EXPECT_LE(rise, water + 0.01 * capacity)
                    << "capacity " << lastCapacity << " -> " << capacity << " kW, condensate " << lastCondensate
                    << " -> " << condensate << " l/h";
                // To the iterations' tolerance.
                EXPECT_GE(rise, -0.0005 * capacity) << "capacity " << lastCapacity << " -> " << capacity << " kW";
            }
            condensing = true;
        }
        lastCapacity = capacity;
        lastCondensate = condensate;
    }
    EXPECT_TRUE(condensing) << "the scan reaches condensing air";
}

INSTANTIATE_TEST_SUITE_P(Coils, FlowGivenScan, ::testing::ValuesIn(flowGivenScanCoils()),
                         [](const ::testing::TestParamInfo<ScanCoil> &info) {
                             std::string n;
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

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
