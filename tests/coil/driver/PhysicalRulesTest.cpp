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
using drvtest::chilledWater31;
using drvtest::physical;
using drvtest::with;

TEST_F(DriverTest, ACoolingCoilWhoseSurfaceLiesBelowTheDewPointIsNotRatedDry)
{
    // With 8 circuits and 48 to 50 % the wet pass finds no latent part, and
    // the dry pass that followed once stood although its mean surface lay
    // under the dew point: no condensate, and less capacity from more humid
    // air (49 % gave less than 48 %).
    for (float circuits : {7.0f, 8.0f, 10.0f})
        for (float rh = 46; rh <= 53; rh += 1) {
            SCOPED_TRACE(testing::Message() << circuits << " circuits, " << rh << " %");
            ASSERT_EQ(rate(chilledWater31(circuits, rh)), 0);
            EXPECT_TRUE(physical(*engine));
            if (engine->tmediasup() < engine->tr()) {
                EXPECT_GT(engine->AcquaCond(), 0) << "mean surface " << engine->tmediasup()
                                                  << " degC under the dew point " << engine->tr();
            }
        }
    // From 49 % on the coil is wet throughout (below, a partly wet coil
    // rates up to 4 % above the wet one at the switch, with the flow given
    // too): more humid air, more capacity.
    float last = 0;
    for (float rh = 49; rh <= 53; rh += 1) {
        SCOPED_TRACE(testing::Message() << rh << " %");
        ASSERT_EQ(rate(chilledWater31(8, rh)), 0);
        EXPECT_GT(engine->AcquaCond(), 0);
        EXPECT_GT(engine->resa(), last) << "more humid air, less capacity";
        last = engine->resa();
    }
}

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

TEST_F(DriverTest, AHeatingGlycolCoilAcrossTheLaminarBandSettlesOrSaysSo)
{
    // Propylene glycol 40 % at 40 degC heating air: across the laminar band
    // the mean fluid temperature moves the Reynolds number back and forth
    // over 2300, and the capacity iteration once ended on the mean of two
    // estimates far apart, returned as success. In 1 % steps of flow every
    // rating either meets the rules or ends with 1063.
    Coil k;
    k.fluid = "24";
    k.fluidIn = 40;
    k.fluidOut = 0;
    k.airIn = 10;
    k.flowMode = 2;
    int rated = 0;
    for (float flow = 0.05f; flow < 1.2f; flow *= 1.01f) {
        k.fluidFlow = flow;
        SCOPED_TRACE(testing::Message() << flow << " kg/s");
        const int16_t code = rate(k);
        ASSERT_TRUE(code == 0 || code == ErrNotSettled) << code;
        if (code != 0) {
            EXPECT_EQ(engine->resa(), 0) << "a rating that did not settle leaves no result";
            continue;
        }
        ++rated;
        EXPECT_TRUE(physical(*engine)) << "Re " << engine->rel();
    }
    EXPECT_GT(rated, 250);
}

TEST_F(DriverTest, ACrossFlowCoilKeptDryHasTheFluidSideOfItsOwnFlow)
{
    // A 2-row cross-flow chilled-water coil at low humidity: the wet step
    // runs and the dry rating stands. The tube velocity, pressure drop and
    // headers are those of the flow that stands: the mass flow through the
    // circuits is the coil's, and equal flows give equal pressure drops
    // whatever wet estimate the step tried last.
    Coil k = with(drvtest::wet(), [](Coil &c) {
        c.rows = 2;
        c.arrangement = 2;
    });
    // Pressure drops per square of the flow (kPa s2/kg2): equal for equal
    // flows, and nearly so for flows 0.1 % apart.
    struct Seen {
        double flow, dpr, headers;
    };
    std::vector<Seen> dry;
    for (float rh = 20; rh <= 40; rh += 2.5f) {
        k.rhIn = rh;
        SCOPED_TRACE(testing::Message() << rh << " %");
        ASSERT_EQ(rate(k), 0);
        EXPECT_TRUE(physical(*engine));
        auto r = engine->Refrig();
        const double section = 3.142 / 4 * std::pow(engine->Tubi()->Dit(), 2);
        const double circuitFlow = engine->Ul() * engine->Denl() * section * engine->Batt()->Nalim();
        EXPECT_NEAR(circuitFlow / r->Portglo(), 1.0, 2e-3) << "velocity of another flow";
        const double m2 = std::pow(r->Portglo(), 2);
        if (engine->AcquaCond() == 0)
            dry.push_back({r->Portglo(), engine->dpr() / m2, engine->Coll()->DPcoll() / m2});
    }
    int compared = 0;
    for (size_t i = 1; i < dry.size(); ++i) {
        if (std::fabs(dry[i].flow / dry[0].flow - 1) > 1e-3)
            continue;
        ++compared;
        EXPECT_NEAR(dry[i].dpr, dry[0].dpr, 1e-3 * dry[0].dpr);
        EXPECT_NEAR(dry[i].headers, dry[0].headers, 1e-3 * dry[0].headers);
    }
    EXPECT_GT(compared, 0) << "dry ratings at the same flow";
}

TEST_F(DriverTest, AWetCoilsFluidNeverLeavesWarmerThanTheAir)
{
    // A 5-row cross-flow coil with ethylene glycol 40 % entering at -4.08
    // degC, 1630 l/h, air 39.42 degC / 90 %: the fluid once left at 40.6
    // degC, warmer than the air that heats it. The saturated-air enthalpy
    // taken at the mean fluid temperature alone was too flat for a fluid
    // warming by forty degrees. Every air flow rates (the two zones' capacity
    // iteration once crawled or kept alternating past its passes here).
    for (const char *position : {"05", "03"})
        for (float airFlow : {8000.0f, 12000.0f, 20000.0f, 30000.0f}) {
            Coil k;
            k.position = position;
            k.lengthMm = 2000;
            k.heightMm = 1200;
            k.rows = 5;
            k.circuits = 6;
            k.arrangement = 2;
            k.airIn = 39.42f;
            k.rhIn = 90;
            k.airFlow = airFlow;
            k.fluid = "14";
            k.fluidIn = -4.08f;
            k.fluidOut = 0;
            k.flowMode = 1;
            k.fluidFlow = 1630;
            SCOPED_TRACE(testing::Message() << position << ", " << airFlow << " m3/h");
            ASSERT_EQ(rate(k), 0);
            EXPECT_TRUE(physical(*engine));
            // Nor warmer than the air's wet bulb where the whole surface is
            // wet: it lies below the dew point. Where the fluid leaves
            // through a dry part, above the dew point, it warms on towards
            // the air.
            const RunState &rs = runState(*engine);
            if (!(rs.sub_90000 && rs.f_hum < 1)) {
                EXPECT_LT(engine->Refrig()->tuscfl(), engine->tbuing());
            }
        }
}

TEST_F(DriverTest, SteamTableAirNeverLeavesSupersaturated)
{
    // With steam-table air the outlet of a wet coil once came out up to
    // some percent above saturation with code 0 (its relative humidity,
    // capped at 100, hid the excess), and the partly wet and cross-flow
    // steps left the outlet relative humidity at 0. Such an outlet now stops
    // with 1049; any other wet outlet has its relative humidity.
    int stopped = 0;
    for (uint8_t ec : {0, 2})
        for (float rows : {4.0f, 6.0f})
            for (float x : {0.008f, 0.014f, 0.020f}) {
                Coil k = with(drvtest::wet(), [&](Coil &c) {
                    c.rows = rows;
                    c.circuits = 10;
                    c.arrangement = ec;
                });
                set(k);
                engine->CalcComuni()->setAir_superH(true);
                engine->Batt()->setUrBu(2);
                engine->setxingr(x);
                SCOPED_TRACE(testing::Message() << "arrangement " << int(ec) << ", " << rows << " rows, x " << x);
                const int16_t code = engine->Calcolo();
                ASSERT_TRUE(code == 0 || code == ErrOutletSupersaturated) << code;
                if (code != 0) {
                    ++stopped;
                    continue;
                }
                EXPECT_TRUE(physical(*engine));
                if (engine->AcquaCond() > 0) {
                    const float rh = engine->CalcComuni()->urx(engine->tariausc(), engine->xusc(),
                                                               engine->Batt()->Patm());
                    EXPECT_GT(engine->urariausc(), 0);
                    EXPECT_NEAR(engine->urariausc(), rh, 0.01);
                }
            }
    EXPECT_GT(stopped, 0) << "the most humid inlet leaves supersaturated";
}

TEST_F(DriverTest, AParallelFlowGlycolCoilWhoseWetZoneHardlyWorksRates)
{
    // Parallel flow, glycols entering near or below 0 degC, both fluid
    // temperatures given: the wet zone of the partly wet step does almost
    // nothing at first, and the outlet humidity was once worked out from two
    // nearly equal enthalpies, far outside saturation (the step then ended
    // in a run-time error, a logarithm of a negative number).
    struct Case {
        const char *position;
        float lengthMm, heightMm, rows, circuits, finPitchMm;
        float airIn, rhIn, airFlow;
        const char *fluid;
        float fluidIn, fluidOut;
    };
    const Case cases[] = {
        {"01", 2849, 567, 4, 18, 1.95f, 35.1f, 45.7f, 14829, "23", -5.5f, 4.4f},
        {"09", 2557, 840, 8, 42, 2.15f, 19.1f, 78.7f, 20645, "12", -2.2f, 2.4f},
    };
    for (const Case &e : cases) {
        Coil k;
        k.position = e.position;
        k.lengthMm = e.lengthMm;
        k.heightMm = e.heightMm;
        k.rows = e.rows;
        k.circuits = e.circuits;
        k.finPitchMm = e.finPitchMm;
        k.arrangement = 1;
        k.headers = 2;
        k.airIn = e.airIn;
        k.rhIn = e.rhIn;
        k.airFlow = e.airFlow;
        k.fluid = e.fluid;
        k.fluidIn = e.fluidIn;
        k.fluidOut = e.fluidOut;
        SCOPED_TRACE(testing::Message() << "position " << e.position << ", fluid " << e.fluid);
        ASSERT_EQ(rate(k), 0);
        EXPECT_TRUE(physical(*engine));
        EXPECT_LE(engine->xusc(), engine->xingr());
    }
}
