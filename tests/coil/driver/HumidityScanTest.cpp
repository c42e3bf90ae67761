// Cooling coils rated over the inlet humidity, 40 to 70 % in steps of
// 0.25 %, at fixed air temperature, fluid inlet and flow: more humid air
// gives at least the capacity and the condensate it gave before, the
// condensate starts from nothing, and no step jumps (a capacity that fell by
// 5 to 9 % or a condensate that jumped from 0 to 14 l/h once chose between
// a selection's models). With both fluid temperatures given, the flow
// returned, given back, leaves at the outlet asked for. A dry rating's mean
// surface belongs to that rating.
#include "GoldenCases.h"
#include "PhysicalRules.h"
#include "RandomInputs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;
using drvtest::physical;

namespace {

// Position 31 with the circuits given (the humidity is scanned).
Coil position31(float circuits)
{
    return drvtest::chilledWater31(circuits, 50);
}

// Position 05, 1500 x 900 mm, 2 rows, 15 circuits in cross-flow.
Coil crossFlow05()
{
    Coil k = drvtest::wet();
    k.rows = 2;
    k.arrangement = 2;
    return k;
}

// A coil with its fluid flow given (mode 1 l/h, 2 kg/s): position, length
// and height mm, rows, circuits, fin pitch mm, arrangement, header mode, air
// degC and m3/h, fluid position, fluid in and out degC.
Coil flowGiven(const char *position, float lengthMm, float heightMm, float rows, float circuits,
               float finPitchMm, uint8_t arrangement, uint8_t headers, float airIn, float airFlow,
               const char *fluid, float fluidIn, float fluidOut, uint8_t flowMode, float flow)
{
    Coil k = drvtest::listedCoil(position, lengthMm, heightMm, rows, circuits, finPitchMm, arrangement, airIn,
                                 50, airFlow, fluid, fluidIn, fluidOut);
    k.headers = headers;
    k.flowMode = flowMode;
    k.fluidFlow = flow;
    return k;
}

struct Scan {
    std::string name;
    Coil coil;
};

std::vector<Scan> scans()
{
    std::vector<Scan> s = {
        {"31, 8 circuits", position31(8)},
        {"31, 10 circuits", position31(10)},
        {"31, 8 circuits, 0.95 kg/s", drvtest::with(position31(8), [](Coil &k) {
             k.flowMode = 2;
             k.fluidFlow = 0.95f;
         })},
        {"01 cross-flow, water at 8.19 degC", [] {
             Coil k;
             k.position = "01";
             k.lengthMm = 3273;
             k.heightMm = 1197;
             k.rows = 4;
             k.circuits = 11;
             k.finPitchMm = 2.51f;
             k.arrangement = 2;
             k.headers = 0;
             k.airIn = 23.92f;
             k.airFlow = 33268;
             k.fluidIn = 8.19f;
             k.fluidOut = 11.19f;
             k.flowMode = 2;
             k.fluidFlow = 1.9907f;
             return k;
         }()},
        {"10 counter-flow, water at 2.8 degC", [] {
             Coil k;
             k.position = "10";
             k.lengthMm = 3836;
             k.heightMm = 1850;
             k.rows = 3;
             k.circuits = 6;
             k.finPitchMm = 5.43f;
             k.headers = 0;
             k.airIn = 25.15f;
             k.airFlow = 87087;
             k.fluidIn = 2.8f;
             k.fluidOut = 11.19f;
             k.flowMode = 1;
             k.fluidFlow = 50067.7f;
             return k;
         }()},
        {"05 cross-flow, 2 rows", crossFlow05()},
        // Small flows given near the tubes' laminar/turbulent transition,
        // where the dry capacity has two solutions: the two zones, started
        // from the wet pass, once ended with no part condensing on the other
        // one (2.97 -> 2.75 kW at 55.5 % on the first, -2 to -6 % on the
        // others).
        {"05, one row, 134 l/h", flowGiven("05", 2619, 540, 1, 2, 2.75f, 0, 0, 32.3f, 12016, "01", 9.6f, 13.4f, 1, 134)},
        {"07, one row, cross-flow, 427 l/h",
         flowGiven("07", 1280, 600, 1, 2, 3.15f, 2, 0, 34.5f, 9649, "13", 10.6f, 14.3f, 1, 427)},
        {"08, two rows, cross-flow, 110 l/h",
         flowGiven("08", 1158, 148, 2, 1, 2.6f, 2, 0, 37.3f, 1592, "01", 9, 16.3f, 1, 110)},
        {"31, two rows, parallel flow, 0.089 kg/s",
         flowGiven("31", 2035, 480, 2, 2, 5, 1, 0, 31.9f, 10163, "11", 14.9f, 22.5f, 2, 0.089f)},
    };
    // The first cooling coils of the random list of two rows or more with
    // their circuits and their flow given (l/h or kg/s) and no nominal
    // duty, kRandomCoils of each arrangement the rule holds for:
    // counter-flow and cross-flow. Not parallel flow, whose partly wet
    // coils can still slide by a few tenths of a per cent a step as the
    // condensate rises; not both fluid temperatures given, where the
    // capacity jumps as a second flow that meets the outlet appears or
    // vanishes (the coils above with both given have none).
    constexpr int kRandomCoils = 3;
    int counterFlow = 0, crossFlow = 0;
    drvtest::random::Random rnd(drvtest::random::kSeed);
    const auto geometries = drvtest::random::liquidGeometries();
    for (int i = 0; i < 10000 && (counterFlow < kRandomCoils || crossFlow < kRandomCoils); ++i) {
        const drvtest::random::Input in = drvtest::random::randomInput(rnd, geometries);
        const Coil &k = in.coil;
        if (!(k.fluidIn < k.airIn && k.rows > 1 && k.flowMode != 0 && in.circuitMode == 0 &&
              in.nominalMode == 0 && in.leftOverMode == 0))
            continue;
        int &added = k.arrangement == 0 ? counterFlow : crossFlow;
        if (k.arrangement == 1 || added >= kRandomCoils)
            continue;
        ++added;
        s.push_back({"random input " + std::to_string(i) + (k.arrangement == 0 ? ", counter-flow" : ", cross-flow"), k});
    }
    return s;
}

} // namespace

TEST_F(DriverTest, CapacityAndCondensateRiseWithTheInletHumidityWithoutJumps)
{
    const std::vector<Scan> list = scans();
    // The random coils are there to be scanned: three of each arrangement.
    const auto added = [&list](const char *arrangement) {
        return std::count_if(list.begin(), list.end(), [arrangement](const Scan &s) {
            return s.name.rfind("random input", 0) == 0 && s.name.find(arrangement) != std::string::npos;
        });
    };
    EXPECT_EQ(added(", counter-flow"), 3);
    EXPECT_EQ(added(", cross-flow"), 3);
    for (const Scan &scan : list) {
        SCOPED_TRACE(scan.name);
        double lastCapacity = 0, lastCondensate = 0;
        for (int step = 0; step <= 120; ++step) {
            Coil k = scan.coil;
            k.rhIn = 40.0f + 0.25f * static_cast<float>(step);
            SCOPED_TRACE(testing::Message() << k.rhIn << " %");
            ASSERT_EQ(rate(k), 0);
            EXPECT_TRUE(physical(*engine));
            const double capacity = engine->resa(), condensate = engine->AcquaCond();
            if (step > 0) {
                // Within the iterations' tolerance (and the density of humid
                // air, lighter at the same volume flow).
                EXPECT_GE(capacity, lastCapacity * (1 - 2e-4) - 1e-4) << "capacity fell";
                EXPECT_GE(condensate, lastCondensate - 1e-3) << "condensate fell";
                // A step adds at most 3 % of the capacity, in capacity or in
                // the condensate's heat (0.68 kW per l/h): the condensate
                // starts from nothing.
                EXPECT_LE(capacity - lastCapacity, 0.03 * capacity) << "capacity jumped";
                EXPECT_LE((condensate - lastCondensate) * 0.68, 0.03 * capacity) << "condensate jumped";
            }
            lastCapacity = capacity;
            lastCondensate = condensate;

            if (k.flowMode != 0 || step % 4 != 0)
                continue;
            // The flow returned, given back, leaves at the outlet asked for
            // with the same capacity.
            const float flow = engine->Refrig()->Portglo();
            Coil back = k;
            back.flowMode = 2;
            back.fluidFlow = flow;
            ASSERT_EQ(rate(back), 0);
            EXPECT_NEAR(engine->Refrig()->tuscfl(), k.fluidOut, 0.05) << flow << " kg/s given back";
            EXPECT_NEAR(engine->resa(), capacity, 0.005 * capacity) << flow << " kg/s given back";
        }
    }
}

TEST_F(DriverTest, ADryRatingsMeanSurfaceBelongsToIt)
{
    // Dry at 10 to 30 %: the same capacity, and the mean surface of its own
    // outlet air, above the dew point (a wet iteration that was discarded
    // once left 15.4, 16.2, 17.4 degC at 35, 40, 48 %).
    const Coil coil = crossFlow05();
    double surface = 0;
    for (float rh : {10.0f, 20.0f, 30.0f}) {
        SCOPED_TRACE(testing::Message() << rh << " %");
        Coil k = coil;
        k.rhIn = rh;
        ASSERT_EQ(rate(k), 0);
        ASSERT_EQ(engine->AcquaCond(), 0);
        EXPECT_GT(engine->tmediasup(), engine->tr());
        EXPECT_GT(engine->tmediasup(), k.fluidIn);
        EXPECT_LT(engine->tmediasup(), engine->tariausc());
        if (surface != 0) {
            EXPECT_NEAR(engine->tmediasup(), surface, 0.02);
        }
        surface = engine->tmediasup();
    }
}
