// A coil rated with its fans: the air flow is the fan's operating point.
#include "EngineFixture.h"

#include "OndrixCoil/clRefrigeranti.h"

#include <cmath>

using namespace OndrixCoil;
using geomtest::EngineTest;

namespace {

class FanRatingTest : public EngineTest {
protected:
    // A hot-water coil of 1000 x 600 mm, 4 rows, two fans after the coil.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine->setOttim("05");
        engine->setApplicazione(0);
        batt->setTipoBatt("W");
        batt->setLpacco(1000);
        batt->setAlt1Pacco(600);
        batt->setFlag1(0);
        batt->setnr(4);
        batt->setNalim(10);
        batt->setpa(2.5f);
        batt->setTypAll(1);
        batt->setSeldiacoll(2);
        batt->setPatm(101.325f);
        batt->setTariaingr(20);
        batt->setUrariaingr(50);
        tubi->setMattub("C");
        tubi->setTipoTubo(0);
        coll->setMatColl("CU");
        auto r = engine->Refrig();
        r->setPosrefr("01");
        r->settingrfl(70);
        r->settuscfl(60);
        batt->setMass(3);
        batt->setNumeroFans(2);
        vent->setOrientvent(0);
        // Per fan: m3/h and Pa.
        vent->setMc1(2000);
        vent->setPa1(160);
        vent->setMc2(3000);
        vent->setPa2(130);
        vent->setMc3(4000);
        vent->setPa3(80);
        vent->setMc4(5000);
        vent->setPa4(10);
    }

    void expectOperatingPoint()
    {
        ASSERT_EQ(engine->Calcolo(), 0) << (sink->boxes.empty() ? "" : sink->boxes[0].text);
        EXPECT_GT(batt->Portaria(), 4000);
        EXPECT_LT(batt->Portaria(), 10000);
        EXPECT_GT(runState(*engine).pressvent, 0);
        EXPECT_NEAR(runState(*engine).pressvent / engine->dpv(), 1.0, 0.05);
        EXPECT_EQ(runState(*engine).contavent, 0); // reset by a successful calculation
    }
};

TEST_F(FanRatingTest, FourPointCurve)
{
    engine->setTipoVent(0);
    expectOperatingPoint();
}

TEST_F(FanRatingTest, PolynomialCurve)
{
    // Through (2000, 160), (3500, 110) and (5000, 10) Pa per fan.
    engine->setTipoVent(1);
    vent->setA0(131.111f);
    vent->setA1(0.0416667f);
    vent->setA2(-0.0000138889f);
    expectOperatingPoint();
}

TEST_F(FanRatingTest, NoOperatingPointIsRefused)
{
    engine->setTipoVent(0);
    vent->setPa1(4);
    vent->setPa2(3);
    vent->setPa3(2);
    vent->setPa4(1); // a fan far too weak for the coil
    EXPECT_EQ(engine->Calcolo(), 1043);
}

} // namespace
