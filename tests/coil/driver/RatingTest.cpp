// Coils rated end to end through the engine's public interface: heat
// balances, outlet states, regimes, monotonic responses and refusals.
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <cmath>
#include <functional>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;

namespace {

// Enthalpy of moist air, kJ/kg dry air.
double enthalpy(double t, double x)
{
    return t + x * (2501.0 + 1.805 * t);
}

// The coils of the golden list under the names of these tests.
Coil waterHeating() { return drvtest::heating(); }
Coil glycolCooler() { return drvtest::glycol(); }
Coil chilledWater() { return drvtest::wet(); }
Coil partlyWet() { return drvtest::partlyWet(); }

Coil crossFlowWet()
{
    Coil k = chilledWater();
    k.rows = 4;
    k.arrangement = 2;
    return k;
}

// A cross-flow chilled-water coil, water from 2 to 6 degC.
Coil crossFlow(float airIn, float rhIn, float airFlow)
{
    Coil k = chilledWater();
    k.arrangement = 2;
    k.airIn = airIn;
    k.rhIn = rhIn;
    k.fluidIn = 2;
    k.fluidOut = 6;
    k.airFlow = airFlow;
    return k;
}

// A brine cooler at the everyday duty of ethylene glycol 30 %: in at -8,
// out at -4 degC, air at 0 degC and 85 %.
Coil brineCooler()
{
    Coil k = chilledWater();
    k.fluid = "13";
    k.fluidIn = -8;
    k.fluidOut = -4;
    k.airIn = 0;
    k.rhIn = 85;
    return k;
}

struct Case {
    const char *name;
    Coil coil;
    bool wet;
};

std::vector<Case> coils()
{
    return {{"water heating", waterHeating(), false},
            {"glycol dry cooler", glycolCooler(), false},
            {"chilled water, wet", chilledWater(), true},
            {"chilled water, partly wet", partlyWet(), true},
            {"chilled water, cross-flow, wet", crossFlowWet(), true},
            {"ethylene glycol 30 %, -8 to -4 degC", brineCooler(), true}};
}

} // namespace

TEST_F(DriverTest, CoilsAreRatedWithBalancedHeat)
{
    for (const Case &tc : coils()) {
        SCOPED_TRACE(tc.name);
        sink->boxes.clear();
        ASSERT_EQ(rate(tc.coil), 0);
        EXPECT_TRUE(sink->boxes.empty());

        auto b = engine->Batt();
        auto r = engine->Refrig();
        const double q = engine->resa();
        ASSERT_GT(q, 0);
        // Air side: mass flow times the enthalpy change.
        const double hin = enthalpy(tc.coil.airIn, engine->xingr());
        const double hout = enthalpy(engine->tariausc(), engine->xusc());
        const double qAir = b->Massica() * std::fabs(hin - hout);
        EXPECT_NEAR(qAir / q, 1.0, 0.02) << "air " << qAir << " kW, capacity " << q << " kW";
        // Fluid side: flow times specific heat times temperature change.
        const double qFluid =
            r->Portglo() * engine->cpl() * std::fabs(r->tingrfl() - r->tuscfl()) / 1000.0;
        EXPECT_NEAR(qFluid / q, 1.0, 0.02) << "fluid " << qFluid << " kW, capacity " << q << " kW";

        // Outlet temperatures between the inlets.
        const double lo = std::min(tc.coil.airIn, r->tingrfl());
        const double hi = std::max(tc.coil.airIn, r->tingrfl());
        EXPECT_GT(engine->tariausc(), lo);
        EXPECT_LT(engine->tariausc(), hi);
        EXPECT_GT(r->tuscfl(), lo);
        EXPECT_LT(r->tuscfl(), hi);

        if (tc.wet) {
            EXPECT_LT(engine->xusc(), engine->xingr());
            EXPECT_LT(engine->qqsens(), q);
            EXPECT_GT(engine->AcquaCond(), 0);
        } else {
            EXPECT_FLOAT_EQ(engine->xusc(), engine->xingr());
            EXPECT_FLOAT_EQ(engine->qqsens(), static_cast<float>(q));
            EXPECT_EQ(engine->AcquaCond(), 0);
        }
        EXPECT_GT(engine->dpv(), 0);
        EXPECT_GT(engine->dpr(), 0);
        EXPECT_GT(engine->Volumetrica(), 0);
        EXPECT_GT(engine->PesoAppr(), 0);
        EXPECT_EQ(r->tiporef(), "");
        EXPECT_EQ(engine->Aletta()->Nome(), "");
        EXPECT_EQ(engine->Calcol(), "STD");
        EXPECT_EQ(runState(*engine).fase, "Fine Loop");
        // The air temperature the last estimate implies lies on the outlet
        // side: below the inlet on a cooling coil, above it on a heating one.
        if (r->tingrfl() < tc.coil.airIn) {
            EXPECT_LT(engine->tuscresa(), tc.coil.airIn);
        } else {
            EXPECT_GT(engine->tuscresa(), tc.coil.airIn);
        }
        if (!tc.wet) {
            EXPECT_NEAR(engine->tuscresa(), engine->tariausc(), 0.05);
        }
    }
}

TEST_F(DriverTest, APartlyWetCoilHasADryAndAWetZone)
{
    ASSERT_EQ(rate(partlyWet()), 0);
    const RunState &rs = runState(*engine);
    EXPECT_TRUE(rs.sub_90000);
    EXPECT_GT(rs.f_hum, 0);
    EXPECT_LT(rs.f_hum, 1);
    EXPECT_GT(rs.z_90000, 0);
    EXPECT_LT(rs.z_90000, 1);
    EXPECT_LT(rs.t_air_conf, 27);
    // Drier air on the same coil stays dry.
    Coil dry = partlyWet();
    dry.rhIn = 20;
    ASSERT_EQ(rate(dry), 0);
    EXPECT_FALSE(runState(*engine).sub_90000);
    EXPECT_FLOAT_EQ(engine->xusc(), engine->xingr());
}

TEST_F(DriverTest, ASecondRunOnTheSameObjectGivesTheSameRating)
{
    const Coil k = chilledWater();
    ASSERT_EQ(rate(k), 0);
    const float first = engine->resa();
    ASSERT_EQ(rate(k), 0);
    EXPECT_NEAR(engine->resa(), first, first * 1e-4);
}

namespace {

struct Sweep {
    const char *name;
    Coil base;
    std::function<void(Coil &, int)> step;
    std::function<float(Calcoli &)> drop;
};

} // namespace

TEST_F(DriverTest, MoreAirOrMoreFluidGivesMoreCapacityAndMoreDrop)
{
    const std::vector<Sweep> sweeps = {
        {"air flow, heating", waterHeating(), [](Coil &k, int i) { k.airFlow = 2000 + 1000 * i; },
         [](Calcoli &e) { return e.dpv(); }},
        {"air flow, wet cooling", chilledWater(),
         [](Coil &k, int i) { k.airFlow = 3000 + 1000 * i; }, [](Calcoli &e) { return e.dpv(); }},
        {"fluid flow, dry cooler", glycolCooler(),
         [](Coil &k, int i) { k.fluidFlow = 0.5f + 0.5f * i; },
         [](Calcoli &e) { return e.dpr(); }},
        {"fluid flow, chilled water", [] {
             Coil k = chilledWater();
             k.flowMode = 1;
             return k;
         }(),
         [](Coil &k, int i) { k.fluidFlow = 2000.0f + 1500.0f * i; },
         [](Calcoli &e) { return e.dpr(); }},
    };
    for (const Sweep &s : sweeps) {
        SCOPED_TRACE(s.name);
        float lastQ = 0, lastDrop = 0;
        for (int i = 0; i < 6; ++i) {
            Coil k = s.base;
            s.step(k, i);
            ASSERT_EQ(rate(k), 0) << "step " << i;
            const float q = engine->resa();
            const float drop = s.drop(*engine);
            EXPECT_GT(q, lastQ) << "step " << i;
            EXPECT_GT(drop, lastDrop) << "step " << i;
            lastQ = q;
            lastDrop = drop;
        }
    }
}

TEST_F(DriverTest, RefusedInputsReturnTheirCodes)
{
    struct Refusal {
        const char *name;
        std::function<void(Coil &)> change;
        std::function<void(Calcoli &)> after;
        int16_t code;
    };
    const std::vector<Refusal> cases = {
        {"no rows", [](Coil &k) { k.rows = 0; }, nullptr, 1001},
        {"no circuits", [](Coil &k) { k.circuits = 0; }, nullptr, 1004},
        {"no pack length", [](Coil &k) { k.lengthMm = 0; }, nullptr, 1007},
        {"no air flow", [](Coil &k) { k.airFlow = 0; }, nullptr, 1009},
        {"no fin material", [](Coil &k) { k.finMaterial = 0; }, nullptr, 1017},
        {"no fluid", [](Coil &k) { k.fluid = ""; }, nullptr, 1018},
        {"fluid at the air temperature", [](Coil &k) { k.fluidIn = 20; }, nullptr, 1019},
        {"unknown fin geometry", [](Coil &k) { k.position = "77"; }, nullptr, 1016},
        {"water above its range", [](Coil &k) { k.fluidIn = 120; k.fluidOut = 110; }, nullptr,
         1028},
        {"ethylene glycol 30 % below its freezing point",
         [](Coil &k) {
             k.fluid = "13";
             k.fluidIn = -14.1f;
             k.fluidOut = -10;
         },
         nullptr, 1028},
        {"wet bulb above the dry bulb",
         [](Coil &) {},
         [](Calcoli &e) {
             e.Batt()->setUrBu(1);
             e.Batt()->setTbUmido(25);
         },
         1053},
    };
    for (const Refusal &tc : cases) {
        SCOPED_TRACE(tc.name);
        engine = Calcoli::Create(); // no fin geometry loaded yet
        engine->setMessageSink(sink);
        Coil k = waterHeating();
        tc.change(k);
        set(k);
        if (tc.after)
            tc.after(*engine);
        EXPECT_EQ(engine->Calcolo(), tc.code);
    }
}

TEST_F(DriverTest, ARunTimeErrorEndsTheRunWith1024AndItsPhase)
{
    // Equal fluid temperatures with the temperatures given: the fluid flow
    // cannot be worked out.
    Coil k = waterHeating();
    k.fluidOut = k.fluidIn;
    EXPECT_EQ(rate(k), 1024);
    EXPECT_TRUE(sink->boxes.empty()) << "a silent engine shows no box";

    engine->setTypeErrorOutput(1);
    set(k);
    EXPECT_EQ(engine->Calcolo(), 1024);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].title, "Error Calculate");
    EXPECT_NE(sink->boxes[0].text.find("11 Division by zero"), std::string::npos);
    EXPECT_NE(sink->boxes[0].text.find("\nPasso alette 2"), std::string::npos);
}

TEST_F(DriverTest, NoInputSweepGivesANonFiniteResult)
{
    int rated = 0;
    for (float airIn : {-20.0f, 5.0f, 27.0f, 45.0f})
        for (float fluidIn : {-10.0f, 7.0f, 60.0f, 95.0f})
            for (float airFlow : {300.0f, 5000.0f, 60000.0f})
                for (std::string fluid : {"01", "13", "25"}) {
                    Coil k = chilledWater();
                    k.airIn = airIn;
                    k.fluidIn = fluidIn;
                    k.fluidOut = fluidIn + (fluidIn < airIn ? 4.0f : -4.0f);
                    k.airFlow = airFlow;
                    k.fluid = fluid;
                    k.rhIn = 70;
                    const int16_t rc = rate(k);
                    SCOPED_TRACE(testing::Message() << "air " << airIn << " fluid " << fluidIn
                                                    << " flow " << airFlow << " " << fluid
                                                    << " code " << rc);
                    for (float v : {engine->resa(), engine->qqsens(), engine->tariausc(),
                                    engine->xusc(), engine->urariausc(), engine->dpr(),
                                    engine->dpv(), engine->Coll()->DPcoll(),
                                    engine->Refrig()->tuscfl(), engine->Refrig()->Portglo(),
                                    engine->AcquaCond(), engine->Volumetrica()})
                        EXPECT_TRUE(std::isfinite(v));
                    if (rc == 0)
                        ++rated;
                }
    EXPECT_GT(rated, 20);
}

TEST_F(DriverTest, TheAirFlowFromTheFanCurveMeetsTheCoilDrop)
{
    Coil k = waterHeating();
    set(k);
    auto b = engine->Batt();
    auto v = engine->Vent();
    b->setMass(3);
    b->setNumeroFans(2);
    engine->setTipoVent(0);
    // Flow per fan (m3/h) and pressure (Pa) of four points of the curve.
    v->setMc1(1500);
    v->setPa1(120);
    v->setMc2(2500);
    v->setPa2(100);
    v->setMc3(3500);
    v->setPa3(70);
    v->setMc4(4500);
    v->setPa4(20);
    ASSERT_EQ(engine->Calcolo(), 0);
    EXPECT_GT(b->Portaria(), 3000);
    EXPECT_LT(b->Portaria(), 9000);
    EXPECT_NEAR(runState(*engine).pressvent / engine->dpv(), 1.0, 0.06);
    EXPECT_GT(engine->resa(), 0);
}

TEST_F(DriverTest, TheEngineChoosesTheCircuitsForTheLargestFluidDrop)
{
    for (float maxDrop : {20.0f, 50.0f, 120.0f}) {
        SCOPED_TRACE(maxDrop);
        Coil k = waterHeating();
        set(k);
        auto b = engine->Batt();
        b->setNalimNts(2);
        b->setMaxDPR(maxDrop);
        ASSERT_EQ(engine->Calcolo(), 0);
        const RunState &rs = runState(*engine);
        EXPECT_FLOAT_EQ(rs.dptot, engine->dpr() + engine->Coll()->DPcoll());
        // Within the band the search allows, unless the circuits are as
        // short as allowed.
        if (b->nts1() > rs.nts1min) {
            EXPECT_LE(rs.dptot, 1.15f * maxDrop);
        }
        EXPECT_GE(b->nts1(), rs.nts1min);
        EXPECT_EQ(b->Nalim(), std::floor(b->Ntubitot() / b->nts1()));
    }
}

TEST_F(DriverTest, NominalDutyOfAHeatingCoil)
{
    // Nominal capacity given: the rows are found, the outlet air follows.
    Coil k = waterHeating();
    set(k);
    auto b = engine->Batt();
    b->setNrReTus(1);
    b->setResa10(40);
    ASSERT_EQ(engine->Calcolo(), 0);
    const float caria = runState(*engine).caria;
    EXPECT_GE(engine->resa(), 40);
    EXPECT_NEAR(b->TariaUsc10(), 20 + 40 * 1000 / caria, 1e-3);
    EXPECT_FLOAT_EQ(engine->qqsens10(), 40);
    EXPECT_NEAR(engine->volx(), 40.0 * 1000 / (10 * engine->cpl() * engine->Denl()) * 1000 * 3600,
                0.5);
    EXPECT_GT(b->Dpr10(), 0);
    EXPECT_GT(engine->Coll()->Dpcoll10(), 0);

    // Nominal outlet air given: the capacity follows, the outlet stays.
    set(k);
    b->setNrReTus(2);
    b->setTariaUsc10(45);
    ASSERT_EQ(engine->Calcolo(), 0);
    EXPECT_NEAR(b->Resa10(), 25 * runState(*engine).caria / 1000, 1e-3);
    EXPECT_FLOAT_EQ(b->TariaUsc10(), 45);
    EXPECT_GE(engine->resa(), b->Resa10());
}

TEST_F(DriverTest, ACoilNearSaturationSettlesPartlyWet)
{
    // Near saturation, the fluid leaving 4 K below the air: the regime once
    // switched between dry and wet for ever and the run ended with 1063. The
    // coil's cold end condenses: it rates partly wet, and an engine that
    // shows its errors shows none.
    const Coil k = crossFlow(10, 70, 1000);
    ASSERT_EQ(rate(k), 0);
    EXPECT_TRUE(drvtest::physical(*engine));
    EXPECT_GT(engine->AcquaCond(), 0);
    EXPECT_LT(engine->xusc(), engine->xingr());

    engine->setTypeErrorOutput(1);
    sink->boxes.clear();
    EXPECT_EQ(rate(k), 0);
    EXPECT_TRUE(sink->boxes.empty());
}

TEST_F(DriverTest, ACrossFlowCoilWhoseSurfaceStaysAboveTheDewPointRatesDry)
{
    // Its dry rating exceeds the capacity down to the dew point while a wet
    // surface would lie above the dew point: once the regime switched between
    // dry and wet for ever; the coil is dry and settles as such.
    ASSERT_EQ(rate(crossFlow(15, chilledWater().rhIn, 2000)), 0);
    EXPECT_FLOAT_EQ(engine->xusc(), engine->xingr());
    EXPECT_FLOAT_EQ(engine->qqsens(), engine->resa());
    EXPECT_GT(engine->tariausc(), engine->tr());
    EXPECT_EQ(engine->AcquaCond(), 0);
}

TEST_F(DriverTest, EveryFinGeometryApplicationAndHeaderModeRates)
{
    int rated = 0;
    for (std::string pos : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "31"})
        for (uint8_t app : {0, 1, 2})
            for (uint8_t headers : {0, 2, 3})
                for (bool wet : {false, true}) {
                    Coil k = wet ? chilledWater() : waterHeating();
                    k.position = pos;
                    k.headers = headers;
                    k.rows = 4;
                    k.heightMm = 800;
                    k.circuits = 8;
                    k.finPitchMm = pos == "10" || pos == "31" ? 4.5f : 2.5f;
                    set(k);
                    engine->setApplicazione(app);
                    engine->setCTA(app == 2);
                    const int16_t rc = engine->Calcolo();
                    SCOPED_TRACE(testing::Message() << pos << " application " << int(app)
                                                    << " headers " << int(headers) << " wet "
                                                    << wet << " code " << rc);
                    // Air-handling units take tubes of 9.52 to 16 mm outside and
                    // 7 to 15.5 mm inside only.
                    const bool small = pos == "01" || pos == "02" || pos == "03";
                    const bool large = pos == "10" || pos == "31";
                    if (app == 2 && (small || large)) {
                        EXPECT_EQ(rc, small ? 1054 : 1056);
                        continue;
                    }
                    // Standard headers exist for geometries 05, 08 and 09; a
                    // fan coil has no header step at all.
                    const bool standard = pos == "05" || pos == "08" || pos == "09";
                    if (headers == 3 && !standard && app != 1) {
                        EXPECT_EQ(rc, ErrHeaderNotDetermined);
                        continue;
                    }
                    EXPECT_EQ(rc, 0);
                    if (rc != 0)
                        continue;
                    ++rated;
                    EXPECT_GT(engine->resa(), 0);
                    EXPECT_GT(engine->dpv(), 0);
                    EXPECT_GT(engine->dpr(), 0);
                    EXPECT_EQ(engine->Coll()->DPcoll() > 0, headers != 0 && app != 1);
                    // A cooling coil never adds moisture; a heating one
                    // leaves it as it is.
                    EXPECT_LE(engine->xusc(), engine->xingr());
                    if (!wet) {
                        EXPECT_FLOAT_EQ(engine->xusc(), engine->xingr());
                    }
                    // Capacity = air side = fluid side.
                    const double q = engine->resa();
                    const double qAir =
                        engine->Batt()->Massica() *
                        std::fabs(enthalpy(k.airIn, engine->xingr()) -
                                  enthalpy(engine->tariausc(), engine->xusc()));
                    auto r = engine->Refrig();
                    const double qFluid = r->Portglo() * engine->cpl() *
                                          std::fabs(r->tingrfl() - r->tuscfl()) / 1000.0;
                    EXPECT_NEAR(qAir / q, 1.0, 0.02);
                    EXPECT_NEAR(qFluid / q, 1.0, 0.02);
                }
    // 11 geometries x 3 applications x 3 header modes x 2 regimes, less 30
    // air-handling units with tubes out of their range and 22 standard-header
    // ratings without standard headers.
    EXPECT_EQ(rated, 11 * 3 * 3 * 2 - 5 * 3 * 2 - 22);
}

TEST_F(DriverTest, TheTrayIconSettingLeavesTheRatingAlone)
{
    const Coil k = waterHeating();
    ASSERT_EQ(rate(k), 0);
    const float withoutIcon = engine->resa();
    set(k);
    engine->setLambri(0);
    ASSERT_EQ(engine->Calcolo(), 0);
    EXPECT_FLOAT_EQ(engine->resa(), withoutIcon);
}
