/*
 * Checks the functions that carry data between the fixture's conf and dag records and a Calcoli
 * engine held in an RztEngine. It covers creating and freeing engines, and writing fluid,
 * collector, tube, air, fan curve, flow mode and altitude inputs. It also covers reading results
 * back into stCalOut, the log mean temperature difference and small helpers. SetUp gives each test
 * a fresh engine after the base fixture has filled conf and dag.
 */
#include "RztFixture.h"

#include "app/rzt/calc/RztEngine.h"

#include <cmath>

using OndrixCoil::Calcoli;

namespace {

class HandOver : public RztFixture {
protected:
    RztEngine e;
    void SetUp() override
    {
        RztFixture::SetUp();
        vNewRztEngine(e);
    }
};

TEST_F(HandOver, NewEngineReleasesTheOldOneAndIsIdentified)
{
    // A weak_ptr watches the first engine without keeping it alive, so expiry proves vNewRztEngine
    // dropped the last reference.
    std::weak_ptr<Calcoli> first = e;
    vNewRztEngine(e);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(e->Batt()->Flag1(), 1);
    EXPECT_FALSE(e->CalcComuni()->Socety().empty());
    // Another variable is another object with its own values.
    RztEngine other;
    vNewRztEngine(other);
    other->Batt()->setLpacco(3000);
    e->Batt()->setLpacco(1000);
    // Lengths go in as millimetres and are stored in metres: 3000 reads back as 3.0, and setting
    // the other engine to 1000 left it untouched.
    EXPECT_FLOAT_EQ(other->Batt()->Lpacco(), 3.0f);
    vFreeRztEngine(other);
    EXPECT_FALSE(other);
    vFreeRztEngine(other); // nothing held: nothing to do
}

TEST_F(HandOver, FluidOfTheTableAndTheUserDefinedFluid)
{
    ST_RZT_FLUI f;
    f.iCodR = 2;
    f.flF_0 = 13;
    vSetRztFluid(*e, f);
    // A table fluid's code is flF_0 written with two digits: 13 gives "13" and 1 gives "01".
    EXPECT_EQ(e->Refrig()->Posrefr(), "13");
    f.flF_0 = 1;
    vSetRztFluid(*e, f);
    EXPECT_EQ(e->Refrig()->Posrefr(), "01");

    f.iCodR = kRztFluUsr;
    f.stUsr = {"Olio diatermico", 870, 2100, 0.13, 1500};
    vSetRztFluid(*e, f);
    // A user fluid gets code "-01", temperature limits of -1000 and 1000, and its own name and
    // properties.
    EXPECT_EQ(e->Refrig()->Posrefr(), "-01");
    EXPECT_FLOAT_EQ(e->Refrig()->tempmin(), -1000);
    EXPECT_FLOAT_EQ(e->Refrig()->tempmax(), 1000);
    EXPECT_EQ(e->Refrig()->Nome(), "Olio diatermico");
    EXPECT_FLOAT_EQ(e->Denl(), 870);
    EXPECT_FLOAT_EQ(e->cpl(), 2100);
    EXPECT_FLOAT_EQ(e->condl(), 0.13f);
    // Viscosity is scaled by 1e-6: 1500 becomes 0.0015.
    EXPECT_FLOAT_EQ(e->Viscl(), 0.0015f);
}

TEST_F(HandOver, CollectorMaterialAndTubeData)
{
    vSetRztCollMat(*e, ST_RZT_MATE{});
    // A default-constructed material gives "CU".
    EXPECT_EQ(e->Coll()->MatColl(), "CU");
    ST_RZT_MATE fe;
    fe.szTheMat = "FE";
    vSetRztCollMat(*e, fe);
    EXPECT_EQ(e->Coll()->MatColl(), "FE");

    dag.szTPar_L = "C";
    dag.szTPar_H = "A";
    dag.flSpes_L = 1.0;
    dag.flSpes_H = 0.8;
    dag.flDInt_L = 14;
    dag.flDInt_H = 12;
    conf.stSpeAleL.flSpesso = 0.2;
    conf.stSpeAleH.flSpesso = 0.1;
    struct Case {
        void (*fn)(Calcoli &, const ST_RZT_CONF &, const ST_RZT_DAGG &);
        const char *material;
        float wall, inside, fin;
    };
    // L and H convert their own millimetre data to metres (1.0 to 0.001, 14 to 0.014, fin 0.2 to
    // 0.0002). The block averages both: wall (1.0+0.8)/2 gives 0.0009, bore 13 gives 0.013, fin
    // 0.15 gives 0.00015, with the L material.
    for (const Case &c : {Case{vSetRztTubesL, "C", 0.001f, 0.014f, 0.0002f},
                          Case{vSetRztTubesH, "A", 0.0008f, 0.012f, 0.0001f},
                          Case{vSetRztTubesBlk, "C", 0.0009f, 0.013f, 0.00015f}}) {
        // CTA is cleared first, so each case proves that its own function sets it.
        e->setCTA(false);
        c.fn(*e, conf, dag);
        EXPECT_TRUE(e->CTA());
        EXPECT_EQ(e->Tubi()->Mattub(), c.material);
        EXPECT_FLOAT_EQ(e->Tubi()->Sptub(), c.wall);
        EXPECT_FLOAT_EQ(e->Tubi()->Dit(), c.inside);
        EXPECT_FLOAT_EQ(e->Aletta()->Spal(), c.fin);
    }
}

TEST_F(HandOver, AirFanCurveFlowModeAndOutput)
{
    vSetRztFanCurve(*e, conf.st__Curve);
    EXPECT_FLOAT_EQ(e->Vent()->Mc1(), 4200);
    EXPECT_FLOAT_EQ(e->Vent()->Mc4(), 14000);
    EXPECT_FLOAT_EQ(e->Vent()->Pa1(), 380);
    EXPECT_FLOAT_EQ(e->Vent()->Pa4(), 0);

    vSetRztAirIn(*e, conf);
    EXPECT_FLOAT_EQ(e->Batt()->nts(), 1);
    EXPECT_FLOAT_EQ(e->Batt()->Tariaingr(), 40);
    EXPECT_FLOAT_EQ(e->Batt()->Urariaingr(), 80);
    EXPECT_EQ(e->Batt()->Mass(), 3);
    vSetRztAirInMass(*e, conf, 1);
    EXPECT_EQ(e->Batt()->Mass(), 1);
    // A mass of 256 is rejected with error 6 instead of being stored.
    EXPECT_EQ(testsupport::errorOf([&] { vSetRztAirInMass(*e, conf, 256); }), 6);

    struct Case {
        double flow;
        int16_t type;
        uint8_t mode;
    };
    // A zero flow gives mode 0 whatever the type. With a flow, type 1 gives 2, and types 2 and 0
    // give 1.
    for (const Case &c : {Case{0, 1, 0}, Case{5, 1, 2}, Case{5, 2, 1}, Case{5, 0, 1}}) {
        vSetRztFlowMode(*e, c.flow, c.type);
        EXPECT_EQ(e->poscmbbatacqua(), c.mode) << c.flow << " " << c.type;
    }

    // Both outputs are set to 1 first, so the zeros below show that vSetRztAltOut resets them.
    e->settypeoutput(1);
    e->setTypeErrorOutput(1);
    vSetRztAltOut(*e, 500);
    EXPECT_FLOAT_EQ(e->Batt()->Altitudine(), 500);
    EXPECT_LT(e->Batt()->Patm(), 101.325f); // the altitude sets the air pressure
    EXPECT_EQ(e->typeoutput(), 0);
    EXPECT_EQ(e->TypeErrorOutput(), 0);
    EXPECT_FLOAT_EQ(e->Batt()->Alt1Pacco(), 0);
}

TEST_F(HandOver, ReadBackIntoTheCircuitAndBlockFields)
{
    auto b = e->Batt();
    auto r = e->Refrig();
    e->setA0(250);
    r->settingrfl(50);
    r->settuscfl(42);
    b->setTariaingr(30);
    e->settariausc(38);
    e->seturariausc(35);
    e->setUl(1.2f);
    b->setpa(2.5);
    b->setnr(4);
    b->setnts(2.5); // a half goes to the even neighbour
    e->setNcoll(2);
    e->Coll()->setVolintColl(3);
    b->setVolint(40);
    b->setLpacco(3540);
    b->setAltPacco(2.4f);
    vGetRztResL(*e, conf);
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_DOUBLE_EQ(o.flSupScL, 250);
    EXPECT_DOUBLE_EQ(o.flTemInL, 50);
    EXPECT_DOUBLE_EQ(o.flTArUsL, 38);
    EXPECT_DOUBLE_EQ(o.flUmiReL, 35);
    EXPECT_FLOAT_EQ(o.flVelFlL, 1.2f);
    EXPECT_FLOAT_EQ(o.flPasAlL, 0.0025f);
    EXPECT_DOUBLE_EQ(o.flNumRaL, 4);
    EXPECT_EQ(o.iNumTuSL, 2);
    EXPECT_EQ(o.iNumColL, 2);
    // Block volume 40 plus collector volume 3 gives 43.
    EXPECT_DOUBLE_EQ(o.flVolScL, 43);
    // Fluid 50 in and 42 out against air 38 out and 30 in leaves 12 K at each end, so the mean is
    // that 12.
    EXPECT_DOUBLE_EQ(o.flDt_LmL, 12); // both ends 12 K apart
    EXPECT_FLOAT_EQ(o.flLenPak, 3.54f);
    EXPECT_FLOAT_EQ(o.flAltPak, 2.4f);
    // Reading the L results leaves the H fields untouched.
    EXPECT_EQ(o.flSupScH, 0); // the HT fields are left alone

    // An air outlet of exactly 0 (no run): 1.0, and every other field copied.
    e->settariausc(0);
    e->setA0(99);
    vGetRztResH(*e, conf);
    EXPECT_DOUBLE_EQ(o.flDt_LmH, 1.0);
    EXPECT_DOUBLE_EQ(o.flSupScH, 99);
    EXPECT_DOUBLE_EQ(o.flTemInH, 50);
}

TEST_F(HandOver, LogMeanTemperatureDifferenceIsAlwaysAFigure)
{
    struct Case {
        float tIn, airOut, tOut, airIn;
        double expected;
    };
    // Ends 60-40=20 and 40-30=10 give 10/ln 2.
    const double normal = (20.0 - 10.0) / std::log(2.0); // fluid 60 -> 40, air 30 -> 40
    // An air outlet at or above the fluid inlet gives 0, and an air outlet or fluid outlet of
    // exactly 0 gives 1, so neither the log nor the division can yield inf or NaN.
    for (const Case &c : {Case{60, 40, 40, 30, normal}, Case{50, 38, 42, 30, 12}, Case{50, 55, 42, 30, 0},
                          Case{50, 50, 42, 30, 0}, Case{50, 0, 42, 30, 1}, Case{50, 38, 0, 30, 1}}) {
        const double v = flRztLmtd(c.tIn, c.airOut, c.tOut, c.airIn);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, c.expected, 1e-9) << c.tIn << " " << c.airOut << " " << c.tOut << " " << c.airIn;
    }
}

TEST_F(HandOver, TubesInHeightAndSmallHelpers)
{
    // For these keys, true gives 4 fewer tubes than false, and key 3 gives 4 fewer than key 0.
    EXPECT_EQ(iGetTubAlt(true, 3), 52);
    EXPECT_EQ(iGetTubAlt(true, 0), 56);
    EXPECT_EQ(iGetTubAlt(false, 3), 56);
    EXPECT_EQ(iGetTubAlt(false, 0), 60);
    conf.bConWidth = true;
    conf.stDiaTubL.pkTubo = 1;
    conf.stDiaTubH.pkTubo = 0;
    EXPECT_EQ(iRztTubAltL(conf, dag), 52);
    EXPECT_EQ(iRztTubAltH(conf, dag), 56);
    conf.stLenPacc.pkLenPac = kLenPacUsr;
    dag.i_TubAlt = 40;
    // A user pack length makes both the L and H sides take dag.i_TubAlt, whatever the tube keys
    // are.
    EXPECT_EQ(iRztTubAltL(conf, dag), 40);
    EXPECT_EQ(iRztTubAltH(conf, dag), 40);

    EXPECT_FLOAT_EQ(flMax(1, 2), 2);
    EXPECT_FLOAT_EQ(flMax(3, 2), 3);
    EXPECT_FLOAT_EQ(flMin(1, 2), 1);
    EXPECT_FLOAT_EQ(flMin(3, 2), 2);
    EXPECT_NEAR(flRztCpAria(20), 1.0052, 0.0001);
}

} // namespace
