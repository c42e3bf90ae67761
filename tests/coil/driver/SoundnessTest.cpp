// Ratings where the coil's formulas once gave plainly wrong figures: outlet
// air above saturation, laminar flow in the tubes, one-row coils near the dew
// point, more circuits than tubes, a circuit search that ends above the
// allowed pressure drop, air or fluid flows far outside the usual range, and
// cooling coils that would add moisture to the air.
#include "GoldenCases.h"
#include "PhysicalRules.h"
#include "RandomInputs.h"

#include <cmath>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;
using drvtest::with;

namespace {

// Enthalpy of moist air, kJ/kg dry air.
double enthalpy(double t, double x)
{
    return t + x * (2501.0 + 1.805 * t);
}

} // namespace

TEST_F(DriverTest, OutletAirIsNeverAboveSaturation)
{
    // Condensing coils whose outlet lies close to saturation: the outlet
    // humidity ratio never exceeds saturation at the outlet temperature, and
    // the condensate is the water the air gave up.
    int saturated = 0;
    for (float rh : {60.0f, 80.0f, 95.0f, 100.0f})
        for (float rows : {2.0f, 4.0f, 8.0f})
            for (float flow : {2000.0f, 6000.0f}) {
                Coil k = with(drvtest::wet(), [&](Coil &c) {
                    c.rhIn = rh;
                    c.rows = rows;
                    c.airFlow = flow;
                    c.fluidIn = 2;
                    c.fluidOut = 6;
                });
                SCOPED_TRACE(testing::Message() << rh << " % " << rows << " rows " << flow << " m3/h");
                ASSERT_EQ(rate(k), 0);
                auto cc = engine->CalcComuni();
                const float patm = engine->Batt()->Patm();
                const double ws = cc->uspec(engine->tariausc(), 100, patm);
                EXPECT_LE(engine->xusc(), ws * (1 + 1e-5));
                EXPECT_LE(engine->urariausc(), 100.0f);
                EXPECT_LT(engine->xusc(), engine->xingr());
                const double water = engine->Batt()->Massica() * (engine->xingr() - engine->xusc()) * 3600.0;
                EXPECT_NEAR(engine->AcquaCond(), water, 1e-3 * water + 1e-3);
                if (engine->urariausc() > 99.9f)
                    ++saturated;
            }
    EXPECT_GT(saturated, 0) << "some outlets reach saturation";
}

TEST_F(DriverTest, LaminarFlowInTheTubesTakesTheLaminarCoefficient)
{
    // 30 % propylene glycol at -3 degC flows laminar in the tubes: the inside
    // coefficient is Hausen's over the circuit length, far below what the
    // turbulent formula gives there.
    Coil k = with(drvtest::glycol(), [](Coil &c) {
        c.fluid = "23";
        c.fluidIn = -3;
        c.fluidFlow = 1.5f;
        c.airIn = 4;
        c.rhIn = 85;
        c.rows = 6;
        c.circuits = 20;
    });
    ASSERT_EQ(rate(k), 0);
    const double re = engine->rel(), pr = engine->prl();
    const double d = engine->Tubi()->Dit();
    ASSERT_LT(re, 2300);
    const double gz = re * pr * d / engine->leq();
    EXPECT_NEAR(engine->nul(), 3.66 + 0.0668 * gz / (1 + 0.04 * std::pow(gz, 2.0 / 3.0)), 1e-3);
    EXPECT_LT(engine->nul(), 0.5 * 0.025 * std::pow(re, 0.8) * std::pow(pr, 0.33));
    EXPECT_NEAR(engine->hil(), engine->condl() * engine->nul() / d, 1e-3 * engine->hil());
    EXPECT_GT(engine->dpr(), 0);

    // Through the transition band into turbulent flow the capacity grows
    // with the flow.
    float last = 0;
    for (float flow : {1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 9.0f, 13.0f, 20.0f}) {
        SCOPED_TRACE(flow);
        k.fluidFlow = flow;
        ASSERT_EQ(rate(k), 0);
        EXPECT_GT(engine->resa(), last) << "re " << engine->rel();
        last = engine->resa();
    }
}

TEST_F(DriverTest, OneRowCoilNearTheDewPointKeepsItsHeatBalance)
{
    // One-row cooling coils whose surface lies about the inlet dew point: the
    // capacity is the heat the air and the fluid carry, and the air never
    // leaves more humid than it came.
    int cases = 0;
    for (float rh : {45.0f, 60.0f, 70.0f, 80.0f, 90.0f})
        for (float tin : {8.0f, 10.0f, 12.0f, 14.0f})
            for (float air : {20.0f, 24.0f, 27.0f})
                for (uint8_t ec : {0, 2}) {
                    Coil k = with(drvtest::wet(), [&](Coil &c) {
                        c.rows = 1;
                        c.rhIn = rh;
                        c.airIn = air;
                        c.fluidIn = tin;
                        c.fluidOut = tin + 3;
                        c.arrangement = ec;
                    });
                    SCOPED_TRACE(testing::Message() << rh << " % " << air << " degC, fluid " << tin
                                                    << " degC, arrangement " << int(ec));
                    if (rate(k) != 0)
                        continue;
                    ++cases;
                    auto b = engine->Batt();
                    auto r = engine->Refrig();
                    const double q = engine->resa();
                    const double qAir = b->Massica() * std::fabs(enthalpy(air, engine->xingr()) -
                                                                enthalpy(engine->tariausc(), engine->xusc()));
                    const double qFluid =
                        r->Portglo() * engine->cpl() * std::fabs(r->tingrfl() - r->tuscfl()) / 1000.0;
                    EXPECT_NEAR(qAir / q, 1.0, 0.02);
                    EXPECT_NEAR(qFluid / q, 1.0, 0.02);
                    EXPECT_LE(engine->xusc(), engine->xingr());
                }
    EXPECT_GT(cases, 100);
}

TEST_F(DriverTest, MoreTubesPerCircuitThanTubesInTheCoilIsRefused)
{
    // Tubes per circuit given: the circuits are the coil's tubes over that
    // count. Above the tubes of the whole coil not one circuit fits.
    engine->setTypeErrorOutput(1);
    Coil k = with(drvtest::heating(), [](Coil &c) { c.rows = 1; });
    ASSERT_EQ(rate(k), 0);
    auto b = engine->Batt();
    const float tubes = b->Ntubi();
    ASSERT_GT(tubes, 0);
    set(k);
    b->setNalimNts(1);
    b->setnts(500);
    EXPECT_EQ(engine->Calcolo(), ErrTubesPerCircuitAboveTubes);
    EXPECT_EQ(engine->resa(), 0);
    ASSERT_FALSE(sink->boxes.empty());
    EXPECT_EQ(sink->boxes.back().text, engine->CalcComuni()->InsertErrors(ErrTubesPerCircuitAboveTubes));

    // One circuit of all the coil's tubes rates.
    set(k);
    b->setNalimNts(1);
    b->setnts(tubes);
    EXPECT_EQ(engine->Calcolo(), 0);
    EXPECT_EQ(b->Nalim(), 1);
    EXPECT_GT(engine->resa(), 0);
}

TEST_F(DriverTest, MoreCircuitsThanTubesIsRefused)
{
    // 200 circuits on the 24 tubes of a one-row coil would give a negative
    // circuit length and pressure drop.
    engine->setTypeErrorOutput(1);
    Coil k = with(drvtest::heating(), [](Coil &c) {
        c.rows = 1;
        c.circuits = 200;
    });
    EXPECT_EQ(rate(k), ErrMoreCircuitsThanTubes);
    EXPECT_EQ(engine->resa(), 0);
    EXPECT_EQ(engine->dpr(), 0);
    ASSERT_FALSE(sink->boxes.empty());
    EXPECT_EQ(sink->boxes.back().text, engine->CalcComuni()->InsertErrors(ErrMoreCircuitsThanTubes));

    // As many circuits as tubes is a coil of one-tube circuits.
    k.circuits = engine->Batt()->Ntubi();
    ASSERT_GT(k.circuits, 0);
    EXPECT_EQ(rate(k), 0);
    EXPECT_GT(engine->dpr(), 0);
}

TEST_F(DriverTest, ACircuitSearchEndingAboveTheAllowedDropSaysSo)
{
    // The shortest circuits allowed still carry more than the allowed drop:
    // the rating's results are filled and the code says the drop is too high.
    Coil k = drvtest::heating();
    set(k);
    auto b = engine->Batt();
    b->setNalimNts(2);
    b->setMaxDPR(0.5f);
    EXPECT_EQ(engine->Calcolo(), ErrCircuitLimitDropAboveMax);
    EXPECT_GT(engine->resa(), 0);
    EXPECT_GT(engine->dpr() + engine->Coll()->DPcoll(), 0.5f);
    EXPECT_EQ(b->nts1(), runState(*engine).nts1min);

    // With room enough the search ends within its band, code 0.
    set(k);
    b->setNalimNts(2);
    b->setMaxDPR(50);
    EXPECT_EQ(engine->Calcolo(), 0);
}

TEST_F(DriverTest, AnEvaporatorOrCondenserCoilTypeOnALiquidIsRefused)
{
    // The engine's fluids are liquids: an evaporator or condenser coil type
    // on one once rated with air and fluid both heated (code 0).
    struct Case {
        const char *name;
        std::string type;
        std::string fluid;
    } cases[] = {
        {"evaporator on water", "E", "01"},
        {"evaporator on a glycol", "E", "13"},
        {"condenser on water", "C", "01"},
        {"condenser on a glycol", "C", "23"},
        {"evaporator on a fluid of the client's own", "E", "-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Refrigerant-side temperatures that pass their own checks (air 27 degC).
        set(with(drvtest::wet(), [&](Coil &k) {
            k.fluid = c.fluid;
            k.position = "08"; // offered for every coil type
        }));
        engine->Batt()->setTipoBatt(c.type);
        engine->Refrig()->setteva(5);
        engine->Refrig()->setsurr(5);
        engine->Refrig()->settcond(45);
        engine->Refrig()->setsott(5);
        engine->setTypeErrorOutput(1);
        EXPECT_EQ(engine->Calcolo(), ErrCoilTypeNotForFluid);
        EXPECT_EQ(engine->resa(), 0);
        ASSERT_FALSE(sink->boxes.empty());
        EXPECT_EQ(sink->boxes.back().text, engine->CalcComuni()->InsertErrors(ErrCoilTypeNotForFluid));
        engine->setTypeErrorOutput(0);

        // The same coil as a liquid coil rates.
        if (c.fluid != "-01") {
            engine->Batt()->setTipoBatt("W");
            EXPECT_EQ(engine->Calcolo(), 0);
        }
    }
}

TEST_F(DriverTest, FlowsFarOutsideTheUsualRangeRateOrAreRefusedWithTheirReason)
{
    // Random coils with a few m3/h of air, a million and more, or a fluid
    // flow of a few tenths of a gram per second (mass or volume given): each
    // either rates, meeting the physical rules, or is refused with a code
    // whose text says why; never a run-time failure.
    using namespace drvtest::random;
    const std::vector<Geometry> geometries = liquidGeometries();
    Random rnd(9001);
    int rated = 0, refused = 0;
    for (int i = 0; i < 120; ++i) {
        Input in = randomInput(rnd, geometries);
        Coil &k = in.coil;
        switch (i % 4) {
        case 0: k.airFlow = rnd.real(1, 5, 0.1); break;
        case 1: k.airFlow = rnd.real(1e6, 1.9e6, 1000); break;
        case 2: k.flowMode = 2; k.fluidFlow = rnd.real(0.0001, 0.0005, 0.0001); break;
        default: k.flowMode = 1; k.fluidFlow = rnd.real(0.36, 1.8, 0.01); break;
        }
        SCOPED_TRACE("input " + std::to_string(i) + ": " + in.text());
        in.apply(*engine);
        const int16_t code = engine->Calcolo();
        EXPECT_NE(code, ErrRuntime);
        if (code == 0) {
            ++rated;
            if (in.nominalMode != 2) {
                EXPECT_TRUE(drvtest::physical(*engine));
            }
        } else {
            ++refused;
            const std::string text = engine->CalcComuni()->InsertErrors(code);
            EXPECT_EQ(text.find("Non esiste"), std::string::npos) << code;
        }
    }
    EXPECT_GT(rated, 60);
    EXPECT_GT(refused, 0);
}

TEST_F(DriverTest, ACoolingCoilNeverAddsMoistureInEitherAirModel)
{
    // Brine at -22 degC cooling air at -6 degC and 60 to 90 %: part of the
    // surface lies below the air's dew point. With the steam-table air
    // (Air_superH, the inlet humidity ratio given) the wet step once put the
    // outlet above the inlet's humidity ratio, with negative condensate.
    int rated = 0;
    for (bool steam : {true, false})
        for (float rh : {60.0f, 69.8f, 80.0f, 90.0f})
            for (float airIn : {-5.88f, -2.0f}) {
                SCOPED_TRACE(testing::Message() << (steam ? "steam-table air, " : "") << airIn
                                                << " degC, " << rh << " %");
                set(with(drvtest::wet(), [&](Coil &k) {
                    k.position = "08";
                    k.lengthMm = 4235;
                    k.heightMm = 592;
                    k.rows = 4;
                    k.circuits = 32;
                    k.finPitchMm = 3.29f;
                    k.airIn = airIn;
                    k.rhIn = rh;
                    k.airFlow = 30878;
                    k.fluid = "14";
                    k.fluidIn = -22.26f;
                    k.fluidOut = -17.77f;
                }));
                engine->CalcComuni()->setAir_superH(steam);
                if (steam)
                    engine->setxingr(engine->CalcComuni()->uspec(airIn, rh, engine->Batt()->Patm()));
                const int16_t code = engine->Calcolo();
                // Steam-table air stops an outlet above saturation with its
                // own code.
                if (steam && code == ErrOutletSupersaturated)
                    continue;
                ASSERT_EQ(code, 0);
                ++rated;
                EXPECT_LE(engine->xusc(), engine->xingr());
                EXPECT_GE(engine->AcquaCond(), 0);
                EXPECT_LE(engine->qqsens(), engine->resa() * (1 + 2e-3));
            }
    EXPECT_GE(rated, 12);
}

TEST_F(DriverTest, AHumidParallelFlowCoilTheTwoZonesCannotRateIsRefusedAsNotSettled)
{
    // Parallel flow, 8 rows, chilled water at 3 degC with 3.1 kg/s given,
    // air at 32.8 degC: partly wet at 41 %, where the capacity map of the
    // two zones jumps across the balance instead of meeting it (no solution
    // of the two-zone model); at 20 % the coil works dry and rates.
    engine->setTypeErrorOutput(1);
    Coil k = drvtest::listedCoil("05", 2593, 780, 8, 104, 1.95f, 1, 32.8f, 41, 17766, "01", 3, 10.4f);
    k.flowMode = 2;
    k.fluidFlow = 3.1f;
    EXPECT_EQ(rate(k), ErrNotSettled);
    EXPECT_EQ(engine->resa(), 0);
    EXPECT_EQ(engine->Refrig()->tuscfl(), 0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes.back().text, engine->CalcComuni()->InsertErrors(ErrNotSettled));
    EXPECT_EQ(sink->boxes.back().text.rfind("Il calcolo non converge a un risultato coerente", 0), 0u)
        << sink->boxes.back().text;

    k.rhIn = 20;
    EXPECT_EQ(rate(k), 0);
    EXPECT_EQ(engine->AcquaCond(), 0);
    EXPECT_GT(engine->resa(), 0);
}
