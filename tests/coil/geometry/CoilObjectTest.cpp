// The coil object: pressure from altitude, the Lets that do more than store.
#include "EngineFixture.h"

using namespace OndrixCoil;
using geomtest::EngineTest;

namespace {

struct AltitudeCase {
    float metres;
    float kPa;
};

class PressatmTest : public EngineTest, public ::testing::WithParamInterface<AltitudeCase> {};

TEST_P(PressatmTest, StandardAtmosphereFit)
{
    float z = GetParam().metres;
    EXPECT_FLOAT_EQ(batt->pressatm(z), GetParam().kPa);
    EXPECT_EQ(z, GetParam().metres); // read through the reference, not changed
}

INSTANTIATE_TEST_SUITE_P(Altitudes, PressatmTest,
                         ::testing::Values(AltitudeCase{0, 101.325f}, AltitudeCase{1000, 89.98024f},
                                           AltitudeCase{-100, 102.50908f},
                                           AltitudeCase{26000, 99.49834f}));

TEST_F(EngineTest, PressatmOverflowKeepsPatmAndAltitude)
{
    batt->setAltitudine(500);
    const float patm = batt->Patm();
    float huge = 1e25f;
    EXPECT_EQ(geomtest::errorOf([&] { batt->pressatm(huge); }), vb::errOverflow);
    EXPECT_EQ(geomtest::errorOf([&] { batt->setAltitudine(1e25f); }), vb::errOverflow);
    EXPECT_EQ(batt->Patm(), patm);
    EXPECT_EQ(batt->Altitudine(), 500);
}

TEST_F(EngineTest, AltitudeSetsPressureOnlyWithPatmoAlt0)
{
    batt->setPatm(95);
    batt->setAltitudine(1000);
    EXPECT_FLOAT_EQ(batt->Patm(), 89.98024f);
    EXPECT_EQ(batt->Altitudine(), 1000);

    batt->setPatmoAlt(1);
    batt->setPatm(95);
    batt->setAltitudine(2000);
    EXPECT_EQ(batt->Patm(), 95);
    EXPECT_EQ(batt->Altitudine(), 2000);
}

TEST_F(EngineTest, MillimetreLetsStoreMetres)
{
    batt->setpa(2.1f);
    batt->setLpacco(1200);
    batt->setAlt1Pacco(500);
    EXPECT_FLOAT_EQ(batt->pa(), 0.0021f);
    EXPECT_FLOAT_EQ(batt->Lpacco(), 1.2f);
    EXPECT_FLOAT_EQ(batt->Alt1Pacco(), 0.5f);
}

TEST_F(EngineTest, FlowArrangementAboveTwoIsRefusedWithAMessage)
{
    batt->setec(2);
    EXPECT_EQ(batt->ec(), 2);
    EXPECT_TRUE(sink->boxes.empty());
    batt->setec(3);
    EXPECT_EQ(batt->ec(), 2);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Value out of range max value is 2");
    EXPECT_EQ(sink->boxes[0].title, "Error configuration of exchange");
    EXPECT_EQ(sink->boxes[0].buttons, vbCritical);
}

TEST_F(EngineTest, UnusedTubeModeClearsSkippedTubes)
{
    batt->setntsalt(4);
    batt->setTubiNoUtil(1);
    EXPECT_EQ(batt->ntsalt(), 4);
    batt->setTubiNoUtil(2);
    EXPECT_EQ(batt->ntsalt(), 0);
    batt->setntsalt(3);
    batt->setTubiNoUtil(0);
    EXPECT_EQ(batt->ntsalt(), 0);
}

TEST_F(EngineTest, ArrangementFlagsExcludeEachOther)
{
    batt->setConfigControCorrente(1);
    batt->setConfigEquicorrente(1);
    EXPECT_EQ(batt->ConfigControCorrente(), 0);
    EXPECT_EQ(batt->ConfigEquicorrente(), 1);
    batt->setConfigFlussiIncrociati(1);
    EXPECT_EQ(batt->ConfigEquicorrente(), 0);
    EXPECT_EQ(batt->ConfigFlussiIncrociati(), 1);
}

TEST_F(EngineTest, CorrectionFactorsReadOneForZero)
{
    EXPECT_EQ(aletta->fkdpv(), 1);
    EXPECT_EQ(aletta->fkalfa(), 1);
    aletta->setfkdpv(0.9f);
    EXPECT_FLOAT_EQ(aletta->fkdpv(), 0.9f);
    EXPECT_EQ(vent->Taria_Ref(), 20);
    EXPECT_EQ(vent->Uraria_Ref(), 20);
    vent->setTaria_Ref(25);
    EXPECT_EQ(vent->Taria_Ref(), 25);
}

} // namespace
