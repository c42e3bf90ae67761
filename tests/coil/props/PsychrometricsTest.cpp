// Moist air and steam of the engine's shared calculations.
#include "OndrixCoil.h"
#include "platform/vb/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace OndrixCoil;

namespace {

class Psychro : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = Calcoli::Create();
        cc = engine->CalcComuni();
    }
    std::shared_ptr<Calcoli> engine;
    std::shared_ptr<clCalcComuni> cc;
};

void expectRel(double actual, double expected, double rel, const char *what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

TEST_F(Psychro, SaturationPressureOverWaterAndIce)
{
    struct Case {
        float t;
        double pa;
    } cases[] = {{0, 611.21}, {-0.5f, 586.45}, {20, 2338.8}, {-20, 103.26}};
    for (const auto &c : cases)
        expectRel(cc->pst(c.t), c.pa, 2e-4, "pst");
    // The slope agrees with the pressure's own difference quotient.
    for (float t : {-10.0f, 5.0f, 40.0f}) {
        const double dq = (cc->pst(t + 0.05f) - cc->pst(t - 0.05f)) / 0.1;
        expectRel(cc->dpst(t), dq, 2e-3, "dpst");
    }
}

TEST_F(Psychro, AirAt20DegreesAnd50Percent)
{
    expectRel(cc->uspec(20, 50, 101.325f), 0.0072621, 2e-4, "uspec");
    expectRel(cc->calc_ent(20, 50, 101.325f), 38.425, 2e-4, "calc_ent");
    expectRel(cc->denariaum(20, 50, 101.325f), 1.1902, 2e-4, "denariaum");
    EXPECT_NEAR(cc->calc_trug(20, 50, 101.325f), 9.27, 0.01);
    EXPECT_NEAR(cc->Calc_tbu(20, 50, 101.325f), 13.71, 0.01);
    EXPECT_NEAR(cc->entinv(50, 101.325f), 17.75, 0.01);
    EXPECT_EQ(cc->altitude(101.325f), 0);
    EXPECT_EQ(cc->altitude(90), 998);
}

TEST_F(Psychro, RoundTripsBetweenHumidityMeasures)
{
    for (float t : {-10.0f, 0.0f, 15.0f, 35.0f}) {
        for (float ur : {20.0f, 60.0f, 95.0f}) {
            const float x = cc->uspec(t, ur, 101.325f);
            EXPECT_NEAR(cc->urx(t, x, 101.325f), ur, 0.01) << t << " " << ur;
            // The dew point of the air is where it is saturated with its own x.
            const float tr = cc->calc_trug(t, ur, 101.325f);
            EXPECT_NEAR(cc->uspec(tr, 100, 101.325f), x, x * 1e-3) << t << " " << ur;
            // The temperature back from enthalpy and humidity ratio.
            EXPECT_NEAR(cc->calc_daentt(cc->equ30(t, x), x), t, 1e-3);
        }
    }
    // Specific heat as the slope of the enthalpy (kJ/kg K against J/kg K).
    const float x = 0.008f;
    const double slope = (cc->equ30(25.1f, x) - cc->equ30(24.9f, x)) / 0.2 * 1000;
    EXPECT_NEAR(slope, cc->cparial(x), 10.0);
}

TEST_F(Psychro, FixedDensityAndSupersaturatedAir)
{
    engine->Batt()->setNormal(1.2f);
    EXPECT_EQ(cc->denariaum(-5, 80, 90), 1.2f);
    EXPECT_EQ(cc->denariaumus(30, 0.01f, 101.325f), 1.2f);
    EXPECT_EQ(cc->cparial(0.02f), 1025.15f);
    engine->Batt()->setNormal(0);
    EXPECT_NEAR(cc->cparial(0.01f), 1006 + 18.45, 1e-3);

    const float above = 2 * cc->uspec(20, 100, 101.325f);
    EXPECT_EQ(cc->urx(20, above, 101.325f), 100.0f);
    engine->Batt()->setTipoBatt("E");
    EXPECT_GT(cc->urx(20, above, 101.325f), 100.0f);
}

// Independent data: saturation pressure of water (IAPWS, NIST Chemistry
// WebBook saturation table) 0.6112 kPa at 0 degC, 2.339 kPa at 20 degC,
// 7.384 kPa at 40 degC.
TEST_F(Psychro, SaturationPressureAgainstIapws)
{
    struct Case {
        float t;
        double kPa;
    } cases[] = {{0, 0.6112}, {20, 2.339}, {40, 7.384}};
    for (const auto &c : cases) {
        expectRel(cc->pst(c.t) / 1000.0, c.kPa, 0.002, "pst");
        expectRel(cc->psat_steam(c.t), c.kPa, 0.002, "psat_steam");
    }
}

// Independent data: ASHRAE Handbook - Fundamentals, chapter 1, table 2
// (thermodynamic properties of moist air at 101.325 kPa): humidity ratio
// and enthalpy of saturated air.
TEST_F(Psychro, SaturatedAirAgainstAshraeTable)
{
    struct Case {
        float t;
        double Ws; // kg/kg
        double hs; // kJ/kg dry air
    } cases[] = {{0, 0.003789, 9.475}, {10, 0.007661, 29.360}, {20, 0.014758, 57.555},
                 {30, 0.027329, 100.07}};
    for (const auto &c : cases) {
        expectRel(cc->uspec(c.t, 100, 101.325f), c.Ws, 0.01, "humidity ratio");
        expectRel(cc->calc_ent(c.t, 100, 101.325f), c.hs, 0.01, "enthalpy");
        expectRel(cc->calc_ent2(c.t, cc->uspec(c.t, 100, 101.325f)), c.hs, 0.01, "enthalpy 2");
    }
}

TEST_F(Psychro, SteamTableVariants)
{
    expectRel(cc->psat_steam(100), 101.42, 2e-4, "psat_steam(100)");
    expectRel(cc->psat_steam(20), 2.3392, 2e-4, "psat_steam(20)");
    expectRel(cc->psat_steam(0), 0.61121, 2e-4, "psat_steam(0)");
    EXPECT_NEAR(cc->t_sat_steam(0.101325f), 100.09, 0.01);
    EXPECT_NEAR(cc->calc_ent2(20, 0.0072621f), 38.54, 0.01);
    EXPECT_NEAR(cc->entinv_2(50, 101.325f), 17.72, 0.01);
    EXPECT_NEAR(cc->cparia_secca(20), 1.0052, 1e-4);
    EXPECT_NEAR(cc->h_sat_steam(0), 2501.3, 0.1);
    EXPECT_NEAR(cc->h_sat_steam(100), 2676.1, 0.1);
    EXPECT_FALSE(cc->check_sat(100, 101.325f));
    EXPECT_TRUE(cc->check_sat(99, 101.325f));

    engine->Batt()->setPatm(101.325f);
    const float x = 0.009f;
    EXPECT_NEAR(cc->calc_daentt2(cc->calc_ent2(24, x), x), 24, 0.01);
}

TEST_F(Psychro, RelativeHumidityFromPsychrometer)
{
    struct Case {
        float dry, wet;
        int16_t ur;
    } cases[] = {{20, 14, 52}, {30, 20, 40}, {20, 25, 110}, {20, 5, -100}};
    for (const auto &c : cases)
        EXPECT_EQ(cc->Det_UR(c.dry, c.wet, 101.325f), c.ur) << c.dry << "/" << c.wet;
}

TEST_F(Psychro, FaultsRaiseInsteadOfNonFiniteResults)
{
    // Vapour pressure equal to the total pressure: division by zero.
    try {
        cc->equ20(1000, 1000);
        FAIL() << "no error";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), vb::errDivisionByZero);
    }
    // Absolute zero and below: logarithm of a value that is not positive.
    EXPECT_THROW(cc->pst(-274), vb::RuntimeError);
    EXPECT_THROW(cc->t_sat_steam(0), vb::RuntimeError);
    // Above the critical point the steam enthalpy has no real value.
    EXPECT_THROW(cc->h_sat_steam(400), vb::RuntimeError);
}

TEST_F(Psychro, SearchesEndOutsideTheirRange)
{
    // An enthalpy no saturated air between the bounds has: the halving stops
    // when the interval has closed.
    const float t = cc->umido(20, 10, 500, 101325);
    EXPECT_NEAR(t, 20, 1e-3);
    const float t2 = cc->umido(20, 10, -50, 101325);
    EXPECT_NEAR(t2, 10, 1e-3);
    // Saturated air: dew point and wet bulb equal the dry bulb.
    EXPECT_NEAR(cc->Calc_tbu(25, 100, 101.325f), 25, 0.01);
    // Bounded searches return their last iterate.
    EXPECT_NEAR(cc->entinv(1e6f, 101.325f), 150, 1e-3);
}

} // namespace
