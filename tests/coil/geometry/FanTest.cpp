// Fan curve and the operating-point search.
#include "EngineFixture.h"

#include <cmath>

using namespace OndrixCoil;
using geomtest::EngineTest;
using geomtest::errorOf;

namespace {

class FanTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Four points, flow per fan in m3/h, pressure in Pa.
        vent->setMc1(1000);
        vent->setPa1(200);
        vent->setMc2(2000);
        vent->setPa2(160);
        vent->setMc3(3000);
        vent->setPa3(100);
        vent->setMc4(4000);
        vent->setPa4(20);
        batt->setNumeroFans(2);
        batt->setPatm(101.325f);
    }

    // A polynomial through roughly the same points: 230 - 0.03 x ... in Pa.
    void polynomial()
    {
        engine->setTipoVent(1);
        vent->setA0(216);
        vent->setA1(-0.006f);
        vent->setA2(-0.0000095f);
    }

    // The driver's fan loop with the coil's pressure drop a square law of the
    // flow: returns gestvent's last result.
    uint8_t search(double c, int &passes)
    {
        vent->setPort1(cc->calc_port1(vent->Mc1(), static_cast<int16_t>(vent->PercCurva()), 2));
        vent->setPort2(cc->calc_port2(vent->Mc4(), static_cast<int16_t>(vent->PercCurva()), 2));
        runState(*engine).contavent = 0;
        uint8_t r = 2;
        for (passes = 0; r == 2 && passes < 50; ++passes) {
            batt->setPortaria((vent->Port1() + vent->Port2()) / 2);
            const double perFan = batt->Portaria() / 2.0;
            engine->setdpv(static_cast<float>(c * perFan * perFan));
            r = vent->gestvent();
        }
        return r;
    }

    float fanPressure(float portaria)
    {
        return engine->TipoVent() == 0 ? vent->Tratto(portaria / 2, vent->PercCurva())
                                       : cc->calc_Curva(portaria / 2, vent->PercCurva());
    }
};

TEST_F(FanTest, FourPointCurve)
{
    EXPECT_EQ(vent->Tratto(1000, 0), 0);  // at point 1: outside the curve
    EXPECT_NEAR(vent->Tratto(4000, 0), 20, 1e-4); // point 4 (slope held in single)
    EXPECT_EQ(vent->Tratto(2000, 0), 160); // second piece from point 2
    EXPECT_EQ(vent->Tratto(4001, 0), 0);
    EXPECT_FLOAT_EQ(vent->Tratto(2500, 0), 130);
    EXPECT_NEAR(vent->Tratto(4000, 10), 1.1 * (100 - 0.08 * (4000 / 1.1 - 3000)), 1e-3);
    EXPECT_NEAR(vent->Tratto(2200, 10), 1.1 * vent->Tratto(2000, 0), 1e-4);
    vent->setMc3(2000);
    EXPECT_EQ(errorOf([&] { vent->tratto2(2000); }), vb::errDivisionByZero);
}

TEST_F(FanTest, PolynomialCurveScalesLikeThePoints)
{
    polynomial();
    const double at2000 = 216 - 0.006 * 2000 - 0.0000095 * 2000.0 * 2000;
    EXPECT_NEAR(cc->calc_Curva(2000, 0), at2000, 1e-3);
    EXPECT_NEAR(cc->calc_Curva(2200, 10), 1.1 * at2000, 1e-3);
    EXPECT_EQ(cc->calc_port1(1000, 10, 2), 2200);
    EXPECT_EQ(cc->calc_port2(4000, 0, 3), 12000);
}

TEST_F(FanTest, OneStepComparesWithTheMarginsWithinFivePercent)
{
    // dpv 100 Pa, 10 % of it and 20 Pa more: the fan must give 130 Pa.
    polynomial();
    vent->setA1(0);
    vent->setA2(0);
    vent->setOrientvent(2);
    vent->setPercBatt(10);
    vent->setPercPa(20);
    engine->setdpv(100);
    batt->setPortaria(5000);
    vent->setPort1(1000);
    vent->setPort2(9000);
    for (float p : {123.5f, 130.0f, 136.5f}) {
        vent->setA0(p);
        EXPECT_EQ(vent->gestvent(), 0) << p;
    }
    vent->setA0(123);
    EXPECT_EQ(vent->gestvent(), 2);
    EXPECT_EQ(vent->Port2(), 5000);
    vent->setA0(137);
    EXPECT_EQ(vent->gestvent(), 2);
    EXPECT_EQ(vent->Port1(), 5000);
    EXPECT_FLOAT_EQ(runState(*engine).pressvent, 137);
}

TEST_F(FanTest, StepBoundFailsOnlyWithoutAnOperatingPoint)
{
    polynomial();
    vent->setA1(0);
    vent->setA2(0);
    vent->setOrientvent(2);
    engine->setdpv(100);
    batt->setPortaria(5000);
    runState(*engine).contavent = 10;
    vent->setA0(101);
    EXPECT_EQ(vent->gestvent(), 0); // eleventh call, converged
    vent->setPort1(1);
    vent->setPort2(2);
    vent->setA0(50);
    EXPECT_EQ(vent->gestvent(), 1);
    EXPECT_EQ(vent->Port1(), 1);
    EXPECT_EQ(vent->Port2(), 2);
    // The old escape for a flow far beyond the curve no longer reports success.
    batt->setPortaria(2 * 10 * 4000);
    EXPECT_EQ(vent->gestvent(), 1);
}

TEST_F(FanTest, OperatingPointOnTheFourPointCurve)
{
    vent->setOrientvent(2);
    int passes = 0;
    const double c = 100.0 / (2500.0 * 2500.0); // 100 Pa at 2500 m3/h per fan
    ASSERT_EQ(search(c, passes), 0);
    EXPECT_LE(passes, 11);
    const float q = batt->Portaria();
    EXPECT_NEAR(fanPressure(q) / engine->dpv(), 1.0, 0.05);
    EXPECT_GT(q, 2 * 2500.0f); // the fan gives 130 Pa at 2500: the point lies further out
}

TEST_F(FanTest, OperatingPointOnThePolynomialCurveWithInletDensity)
{
    polynomial();
    vent->setOrientvent(1);
    batt->setTariaingr(35);
    batt->setUrariaingr(40);
    int passes = 0;
    const double c = 80.0 / (3000.0 * 3000.0);
    ASSERT_EQ(search(c, passes), 0);
    const double ratio = cc->denariaum(35, 40, 101.325f) / cc->denariaum(20, 20, 101.325f);
    EXPECT_LT(ratio, 1.0);
    EXPECT_NEAR(fanPressure(batt->Portaria()) * ratio / engine->dpv(), 1.0, 0.05);
    EXPECT_FLOAT_EQ(runState(*engine).pressvent,
                    static_cast<float>(fanPressure(batt->Portaria()) * ratio));
}

TEST_F(FanTest, DualOutletUsesTheFourPointCurve)
{
    polynomial();
    batt->setDual(true);
    vent->setOrientvent(0);
    vent->setTariaUscDual(20);
    vent->setUrariaUscDual(20);
    // Mass flow of 2 x 2500 m3/h of air at 20 degC, 20 %.
    const double rho = cc->denariaum(20, 20, 101.325f);
    batt->setMassica(static_cast<float>(5000 * rho / 3600));
    engine->setdpv(130);
    EXPECT_EQ(vent->gestvent(), 0);
    EXPECT_NEAR(runState(*engine).pressvent, 130, 0.01);
}

TEST_F(FanTest, NoFansIsADivisionByZero)
{
    vent->setOrientvent(2);
    batt->setNumeroFans(0);
    batt->setPortaria(5000);
    engine->setdpv(100);
    EXPECT_EQ(errorOf([&] { vent->gestvent(); }), vb::errDivisionByZero);
}

} // namespace
