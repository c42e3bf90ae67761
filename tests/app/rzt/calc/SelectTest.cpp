#include "RztFixture.h"

#include "app/rzt/calc/Rzt.h"

#include <algorithm>
#include <cmath>

namespace {

class Select : public RztFixture {
protected:
    // The selected unit as a verification of one unit: its pack, fans, rows,
    // pitches and tubes in series, with the duty and the flows per unit.
    void asVerification()
    {
        const ST_RZT_CAL_OUT &o = conf.stCalOut;
        const int units = o.iModelli;
        conf.iNumVenti = o.iNumVent;
        conf.stLenPacc.flLenPac = o.flLenPak * 1000;
        conf.iNumRangL = static_cast<int16_t>(o.flNumRaL);
        conf.flPasAleL = o.flPasAlL * 1000;
        conf.iNumTubiL = o.iNumTuSL;
        conf.flPerCaML = 0;
        conf.iNumRangH = static_cast<int16_t>(o.flNumRaH);
        conf.flPasAleH = o.flPasAlH * 1000;
        conf.iNumTubiH = o.iNumTuSH;
        conf.flPerCaMH = 0;
        conf.flPorFluL /= units;
        conf.flPorFluH /= units;
        conf.flCapReqL /= units;
        conf.flCapReqH /= units;
    }
};

// The configurator's defaults select a unit, and that unit's own
// verification meets the duty per unit.
TEST_F(Select, OneCircuitDefaultsGiveAUnitThatMeetsTheDuty)
{
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_GE(o.iModelli, 1);
    EXPECT_GE(o.iNumVent, 2);
    EXPECT_EQ(o.iNumVent % 2, 0); // 800 mm fans come two to a module
    EXPECT_GE(o.flDtResL, 1.0);
    EXPECT_LE(o.flDtResL, 1.06);
    EXPECT_GE(o.flResa_L * o.iModelli, 2226);
    const double lengths[] = {1.770, 1.865, 3.540, 3.730, 5.310, 5.595, 7.080, 7.460, 8.850, 9.325, 10.620, 11.190};
    EXPECT_TRUE(std::any_of(std::begin(lengths), std::end(lengths),
                            [&](double l) { return std::fabs(l - o.flLenPak) < 1e-4; }))
        << o.flLenPak;

    asVerification();
    ASSERT_NE(iCalcVerRzt1(conf, dag), 0);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    EXPECT_GE(conf.stCalOut.flResa_L, conf.flCapReqL);
    EXPECT_LE(conf.stCalOut.flResa_L, conf.flCapReqL * 1.15);
}

TEST_F(Select, TwoCircuitDefaultsGiveAUnitThatMeetsBothDuties)
{
    gbStereo = -1;
    ASSERT_EQ(iCalcSelRzt2(conf, dag), kRztSelOk);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_LE(o.flDtResL, 1.06);
    EXPECT_GE(o.flResa_L * o.iModelli, 2226);
    EXPECT_GE(o.flResa_H * o.iModelli, 3247);
    EXPECT_LE(o.flNumRaL + o.flNumRaH, 9);

    asVerification();
    ASSERT_NE(iCalcVerRzt2(conf, dag), 0);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    EXPECT_GE(conf.stCalOut.flResa_L, conf.flCapReqL);
    EXPECT_GE(conf.stCalOut.flResa_H, conf.flCapReqH);
    EXPECT_LE(conf.stCalOut.flResa_L, conf.flCapReqL * 1.15);
    EXPECT_LE(conf.stCalOut.flResa_H, conf.flCapReqH * 1.15);
}

} // namespace
