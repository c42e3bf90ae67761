// Circuit-count check: limit capacity, required capacity with its reserve,
// one more row or the derived circuiting.
#include "EngineFixture.h"

#include "OndrixCoil/clRefrigeranti.h"

using namespace OndrixCoil;
using geomtest::EngineTest;
using geomtest::errorOf;

namespace {

class CheckNrRetusTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A condenser: the limit is sensible, 10 K x 1006 J/kg K x 2 kg/s = 20.12 kW.
        batt->setTipoBatt("C");
        batt->setTariaingr(35);
        batt->setMassica(2);
        engine->Refrig()->settcond(45);
        engine->setcparia(1006);
        aletta->setmaxranghi(12);
    }
    uint8_t check()
    {
        bool twoZone = false;
        float zone = 0, tConf = 0;
        return cc->CheckNrRetus(twoZone, zone, tConf);
    }
};

TEST_F(CheckNrRetusTest, OffStillSetsTheLimit)
{
    batt->setNrReTus(0);
    batt->setResa10(99);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(batt->Resa10(), 99);
    EXPECT_FLOAT_EQ(runState(*engine).ResaMax, 20.12f);
    EXPECT_EQ(runState(*engine).tfluidorif, 45);
}

TEST_F(CheckNrRetusTest, RequiredAboveTheLimitIs3)
{
    batt->setNrReTus(1);
    batt->setResa10(25);
    EXPECT_EQ(check(), 3);
}

TEST_F(CheckNrRetusTest, ReserveIsComparedInSinglePrecision)
{
    // Water coil with the fluid warmer than the air: a sensible limit of 80 kW.
    batt->setTipoBatt("W");
    batt->setTariaingr(20);
    engine->Refrig()->settingrfl(60);
    batt->setMassica(2);
    engine->setcparia(1000);
    batt->setNrReTus(1);
    batt->setRiservaDiResa(10);
    batt->setResa10(50);
    batt->setnr(4);
    engine->setresa(55); // 1.1 x 50 rounds to 55 in single precision: enough
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(batt->nr(), 4);
    engine->setresa(54.9f);
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(batt->nr(), 5);
}

TEST_F(CheckNrRetusTest, ZeroRequiredCapacityIsAlwaysCovered)
{
    batt->setNrReTus(1);
    batt->setResa10(0);
    engine->setresa(0);
    EXPECT_EQ(check(), 0);
}

TEST_F(CheckNrRetusTest, ShortfallAddsARowSkippingSeven)
{
    batt->setNrReTus(1);
    batt->setResa10(10);
    engine->setresa(5);
    batt->setnr(6);
    batt->setNalimNts(1);
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(batt->nr(), 8);
    aletta->setmaxranghi(8);
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(batt->nr(), 10);
    engine->setvf1(true);
    EXPECT_EQ(check(), 1); // no row limit in free-geometry mode
}

TEST_F(CheckNrRetusTest, ModeThreeSwitchesToTheDerivedCircuitingOnce)
{
    batt->setNrReTus(1);
    batt->setResa10(10);
    engine->setresa(5);
    batt->setnr(4);
    batt->setnts(4);
    batt->setNalimNts(3);
    batt->setntsalt(3);
    runState(*engine).NalimPrec = 9;
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(batt->NalimNts(), 0);
    EXPECT_EQ(batt->TubiNoUtil(), 2);
    EXPECT_EQ(batt->ntsalt(), 0);
    EXPECT_EQ(batt->Nalim(), 9);
    EXPECT_EQ(batt->nr(), 4);
    EXPECT_EQ(runState(*engine).marca, "ok");

    runState(*engine).nts1min = 2;
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(batt->NalimNts(), 2);
    EXPECT_EQ(batt->nr(), 5);
    EXPECT_EQ(runState(*engine).marca, "");
    EXPECT_EQ(batt->nts(), 2);
    EXPECT_EQ(batt->nts1(), 2);
}

TEST_F(CheckNrRetusTest, OutletTargetNeedsASensibleRatio)
{
    batt->setNrReTus(2);
    batt->setTariaUsc10(40);
    runState(*engine).rapsens = 0;
    EXPECT_EQ(errorOf([&] { check(); }), vb::errDivisionByZero);
    runState(*engine).rapsens = 1;
    engine->setresa(100);
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(batt->Resa10(), 10.06f);
}

} // namespace
