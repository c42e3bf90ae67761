// Steps of the rating on their own: the fluid side and header worked
// examples, the circuit adjustment thresholds, the header look-ups, the
// capacity-change text and the effectiveness limits; the public partly wet
// step outside a rating.
#include "DriverFixture.h"
#include "GoldenCases.h"

#include "coil/engine/Driver.h"
#include "platform/vb/RuntimeError.h"

#include <cmath>

using namespace OndrixCoil;
using drvtest::DriverTest;

namespace {

// A fluid the client defines, with the worked example's properties.
void exampleFluid(Calcoli &e)
{
    auto r = e.Refrig();
    r->setPosrefr("-01");
    r->settempmin(-20);
    r->settempmax(100);
    r->settingrfl(10);
    r->settuscfl(15);
    r->setPortglo(0.5f);
    e.setposcmbbatacqua(3); // flow left as set
    e.setcpl(4186);
    e.setDenl(1000);
    e.setViscl(1e-6f);
    e.setcondl(0.6f);
    e.Tubi()->setDit(0.0095f);
    e.Batt()->setNalim(10);
    e.setleq(10);
}

} // namespace

TEST_F(DriverTest, FluidSideWorkedExample)
{
    exampleFluid(*engine);
    engine->setViscl(0.5e-6f); // turbulent flow, Re about 13 400
    uint8_t flag = 7;
    runState(*engine).espattrito = -0.24f;
    const float dp = drv::calc_latofluido(*engine, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(runState(*engine).sezionetubo, 7.089e-5, 1e-8);
    EXPECT_NEAR(engine->portpercirc(), 0.05, 1e-6);
    EXPECT_NEAR(engine->Ul(), 0.7053, 1e-4);
    EXPECT_NEAR(engine->prl(), 3.4883, 1e-3);
    EXPECT_NEAR(engine->rel(), 13401, 1);
    EXPECT_NEAR(engine->nul(), 75.63, 0.01);
    EXPECT_NEAR(engine->hil(), 4777, 1);
    EXPECT_NEAR(runState(*engine).fattattrito, 0.010221, 1e-5);
    EXPECT_NEAR(runState(*engine).dpmetro, 1070.4, 1);
    EXPECT_NEAR(dp, 10.70, 0.01);

    runState(*engine).espattrito = -0.2f;
    EXPECT_NEAR(drv::calc_latofluido(*engine, flag), 15.65, 0.01);
}

TEST_F(DriverTest, TubeFlowIsLaminarTransitionalOrTurbulentByReynolds)
{
    // Laminar: Hausen's thermal entry over the circuit length (Gz = Re Pr d/L)
    // and the Hagen-Poiseuille gradient; d/L = 0.001 here.
    struct Row {
        double re, pr, nu;
    };
    const Row laminar[] = {{100, 7, 3.66 + 0.0668 * 0.7 / (1 + 0.04 * std::pow(0.7, 2.0 / 3.0))},
                           {1750, 30, 3.66 + 0.0668 * 52.5 / (1 + 0.04 * std::pow(52.5, 2.0 / 3.0))}};
    for (const Row &r : laminar) {
        SCOPED_TRACE(r.re);
        EXPECT_NEAR(drv::tubeNusselt(r.re, r.pr, 0.001), r.nu, 1e-9);
        EXPECT_NEAR(drv::tubeFriction(r.re, 0.1, -0.24), 16.0 / r.re, 1e-12);
    }
    // Turbulent from 10 000 on: the formulas of the coil as before.
    EXPECT_NEAR(drv::tubeNusselt(20000, 5, 0.001), 0.025 * std::pow(20000, 0.8) * std::pow(5, 0.33), 1e-9);
    EXPECT_NEAR(drv::tubeFriction(20000, 0.046, -0.2), 0.046 * std::pow(20000, -0.2), 1e-12);
    // Continuous at both ends of the transition, and halfway in between the
    // mean of the two ends.
    for (double re : {2300.0, 10000.0}) {
        SCOPED_TRACE(re);
        EXPECT_NEAR(drv::tubeNusselt(re - 1e-6, 5, 0.001), drv::tubeNusselt(re + 1e-6, 5, 0.001), 1e-6);
        EXPECT_NEAR(drv::tubeFriction(re - 1e-6, 0.1, -0.24), drv::tubeFriction(re + 1e-6, 0.1, -0.24),
                    1e-9);
    }
    EXPECT_NEAR(drv::tubeNusselt(6150, 5, 0.001),
                (drv::tubeNusselt(2300, 5, 0.001) + drv::tubeNusselt(10000, 5, 0.001)) / 2, 1e-9);
    EXPECT_NEAR(drv::tubeFriction(6150, 0.1, -0.24),
                (16.0 / 2300 + 0.1 * std::pow(10000, -0.24)) / 2, 1e-12);
}

TEST_F(DriverTest, FluidSideRangeFlagAndFlowModes)
{
    exampleFluid(*engine);
    runState(*engine).espattrito = -0.24f;
    uint8_t flag = 0;
    auto r = engine->Refrig();
    r->settempmin(10); // the inlet exactly at the bound raises no flag
    drv::calc_latofluido(*engine, flag);
    EXPECT_EQ(flag, 0);
    r->settingrfl(9.99f);
    const float dp = drv::calc_latofluido(*engine, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_GT(dp, 0) << "the drop is still worked out";

    // Volume flow: 3600 l/h of a 1000 kg/m3 fluid is 1 kg/s, and the outlet
    // follows from the capacity (the air warms the fluid).
    r->settempmin(-20);
    r->settingrfl(10);
    engine->setposcmbbatacqua(1);
    r->setPortVolFlu(3600);
    engine->setresa(20.93f);
    engine->Batt()->setTariaingr(25);
    drv::calc_latofluido(*engine, flag);
    EXPECT_FLOAT_EQ(engine->volglo(), 1);
    EXPECT_FLOAT_EQ(r->Portglo(), 1);
    EXPECT_NEAR(r->tuscfl(), 15, 1e-4);

    // Temperatures given: equal temperatures cannot give a flow; the fault
    // is raised, never a drop of 0.
    engine->setposcmbbatacqua(0);
    r->settuscfl(10);
    EXPECT_THROW(drv::calc_latofluido(*engine, flag), vb::RuntimeError);
}

TEST_F(DriverTest, HeaderTubeDropWorkedExample)
{
    engine->setrel(13401); // turbulent
    engine->setleq(10);
    engine->Batt()->setSeldiacoll(0);
    const float h = drv::calc_dpcoll(*engine, 10, 0.025f, 20, 0.0095f, 1000, 0.7053f, 1e-6f, 0.5f,
                                     "CU");
    EXPECT_EQ(h, 0);
    EXPECT_NEAR(runState(*engine).fattattrito, 0.006876, 1e-6);
    EXPECT_NEAR(runState(*engine).dpmetro, 720.1, 0.2);
    EXPECT_NEAR(engine->dpr(), 8.28, 0.01);
    EXPECT_FLOAT_EQ(runState(*engine).espattrito, -0.2f);
    EXPECT_EQ(engine->Coll()->ProfSTD(), 0);
}

TEST_F(DriverTest, HeaderSearchAndStandardHeaders)
{
    engine->setrel(6700);
    engine->setleq(10);
    auto b = engine->Batt();
    auto coll = engine->Coll();
    b->setSeldiacoll(2);
    coll->setMatColl("CU");
    // 10 circuits of 9.5 mm need 1000 x 0.0095 x sqrt(6) = 23.3 mm: one header.
    const float h = drv::calc_dpcoll(*engine, 10, 0.025f, 20, 0.0095f, 1000, 0.7053f, 1e-6f, 0.5f,
                                     "CU");
    EXPECT_EQ(engine->Ncoll(), 1);
    EXPECT_FALSE(coll->Mn().empty());
    EXPECT_GT(coll->Dcoll(), 0.0233);
    EXPECT_GT(h, 0);
    EXPECT_TRUE(std::isfinite(h));

    // Standard header depth by rows; a row count without a depth column.
    EXPECT_TRUE(drv::DCollExtdb(*engine, "1026", 4, 4, "CU"));
    EXPECT_GT(coll->ProfSTD(), 0);
    runState(*engine).fase = "Fine Loop";
    EXPECT_FALSE(drv::DCollExtdb(*engine, "1026", 4, 13, "CU"));
    EXPECT_EQ(runState(*engine).fase, "Nr > 12");
    // Outside input reaches the query as a value, never as SQL text.
    runState(*engine).fase = "";
    EXPECT_FALSE(drv::DCollExtdb(*engine, "x' OR '1'='1", 4, 4, "CU"));
    EXPECT_EQ(runState(*engine).fase, "");
}

TEST_F(DriverTest, CircuitAdjustmentThresholds)
{
    auto b = engine->Batt();
    RunState &rs = runState(*engine);
    engine->setApplicazione(1); // the drop compared is the tubes' alone
    b->setNalimNts(2);
    b->setNrReTus(0);
    b->setMaxDPR(50);
    b->setNtubitot(40);
    b->setnr(4);
    rs.nts1min = 2;

    struct Step {
        const char *marca;
        float dpr, nts1;
        drv::Restart expected;
        float nts1After;
        const char *marcaAfter;
    };
    const Step steps[] = {
        {"", 20, 4, drv::Restart::B, 6, ""},          // lengthen by two
        {"", 50, 38, drv::Restart::None, 38, ""},     // at the limit: kept
        {"", 39, 39, drv::Restart::None, 39, ""},     // no two tubes left
        {"", 60, 8, drv::Restart::A, 6, "ok1"},       // 60 > 57.5: shorten by two
        {"", 57.5f, 8, drv::Restart::None, 8, ""},    // 57.5 is not above 57.5
        {"ok1", 15, 6, drv::Restart::A, 7, "ok15"},   // 15 < 17.5: lengthen by one
        {"ok1", 17.5f, 6, drv::Restart::None, 6, "ok1"},
        {"ok15", 60, 7, drv::Restart::A, 6, "ok16"},  // shorten by one
        {"ok16", 60, 6, drv::Restart::A, 4, "ok1"},   // shorten by two again
        {"ok1", 60, 2, drv::Restart::None, 2, "ok1"}, // at the lower bound
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << "marca '" << s.marca << "' dpr " << s.dpr);
        rs.marca = s.marca;
        engine->setdpr(s.dpr);
        b->setnts1(s.nts1);
        EXPECT_EQ(drv::circuitAdjustment(*engine), s.expected);
        EXPECT_EQ(b->nts1(), s.nts1After);
        EXPECT_EQ(rs.marca, s.marcaAfter);
    }

    // Another circuit input: nothing changes.
    b->setNalimNts(0);
    rs.marca = "";
    b->setnts1(4);
    EXPECT_EQ(drv::circuitAdjustment(*engine), drv::Restart::None);
    EXPECT_EQ(b->nts1(), 4);
}

TEST_F(DriverTest, CapacityChangeText)
{
    EXPECT_EQ(drv::mediaText(0.9963f, 1.0f), " 0.3%");
    EXPECT_EQ(drv::mediaText(1.0f, 1.0f), " 0%");
    EXPECT_EQ(drv::mediaText(0.5f, 1.0f), " 50%");
}

TEST_F(DriverTest, GeometrySetUpWorkedExamples)
{
    auto b = engine->Batt();
    auto a = engine->Aletta();
    a->setPalt(0.025f);
    b->setFlag1(0);
    b->setAlt1Pacco(500);
    drv::tubesInHeight(*engine);
    EXPECT_EQ(b->Ntubi(), 20);
    b->setAlt1Pacco(510);
    drv::tubesInHeight(*engine);
    EXPECT_EQ(b->Ntubi(), 20);
    b->setFlag1(1);
    b->setNtubi(17);
    drv::tubesInHeight(*engine);
    EXPECT_EQ(b->Ntubi(), 17);

    // Air-handling unit: thin fin of high conductivity.
    engine->setApplicazione(2);
    drv::finOverrideCTA(*engine);
    EXPECT_FLOAT_EQ(a->Spal(), 0.0001f);
    EXPECT_FLOAT_EQ(a->condal(), 200);
}

TEST_F(DriverTest, ARowCountWithoutStandardHeaderDepthStopsTheRunWithItsCode)
{
    exampleFluid(*engine);
    runState(*engine).espattrito = -0.24f;
    engine->setOttim("05");
    engine->setApplicazione(0);
    engine->Aletta()->setGeometria("1026");
    engine->Aletta()->setPalt(0.03f);
    engine->Coll()->setMatColl("CU");
    auto b = engine->Batt();
    b->setSeldiacoll(3);
    b->setNtubi(20);
    b->setnr(13);
    try {
        drv::fluidAndHeaders(*engine);
        FAIL() << "the run goes on";
    } catch (const drv::RunExit &e) {
        EXPECT_EQ(e.code, drv::kCodeHeaderRows);
    }
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Nr > 12");
    EXPECT_EQ(sink->boxes[0].title, "Error");

    // With a depth for the rows the step goes on.
    sink->boxes.clear();
    b->setnr(4);
    runState(*engine).fase = "";
    drv::fluidAndHeaders(*engine);
    EXPECT_TRUE(sink->boxes.empty());
    EXPECT_GT(engine->Coll()->DPcoll(), 0);
}

TEST_F(DriverTest, ThePublicPartlyWetStepWorksOnWhatTheLastRatingLeft)
{
    float f = 0, hs = 0, xs = 0, ts = 0, ha = 0, z = 0, ta = 0;
    // An engine that has not rated holds no pass to work on: a run-time
    // error, not a figure.
    EXPECT_THROW(engine->gosub90000(f, hs, xs, ts, ha, z, ta), vb::RuntimeError);

    // Right after a rating that ended partly wet, that rating's step again.
    ASSERT_EQ(rate(drvtest::partlyWet()), 0);
    const double capacity = engine->resa(), outlet = engine->tariausc();
    ASSERT_GT(engine->AcquaCond(), 0);
    engine->gosub90000(f, hs, xs, ts, ha, z, ta);
    EXPECT_GT(f, 0);
    EXPECT_LT(f, 1);
    EXPECT_NEAR(engine->resa(), capacity, 1e-4 * capacity);
    EXPECT_NEAR(engine->tariausc(), outlet, 0.01);
}
