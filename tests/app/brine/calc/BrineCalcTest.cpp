// The brine-cooler calculation's own rules, without catalogue or engine: the
// unit limit of the setting, the default humidity, the checks of a duty,
// the chosen options into the record and what the grid keeps of a
// calculation.
#include "app/brine/calc/BrineCalc.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/State.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(BrineMaxUnits, RoundsTheSettingHalvesToEvenWithinAnInteger)
{
    constexpr double kNegInf = -std::numeric_limits<double>::infinity();
    // Halves go to the even neighbour (4.5 to 4, 5.5 to 6, 2.5 to 2, 0.5 to 0), while 0.51 goes up
    // to 1. Zero, negatives and negative infinity all give 0, and anything past the int16_t range,
    // such as 1e9, stays at 32767.
    const std::pair<double, int16_t> cases[] = {{5, 5}, {4.5, 4}, {5.5, 6},     {2.5, 2},     {0.5, 0}, {0.51, 1},
                                                {0, 0}, {-3, 0},  {kNegInf, 0}, {1e9, 32767}, {32767, 32767}};
    for (const auto &[setting, units] : cases)
        EXPECT_EQ(iBrineMaxUnits(setting), units) << setting;
}

TEST(BrineRHDefault, FollowsTheFitAndStaysBetweenNoneAndSaturation)
{
    struct Case {
        double tAir, tIn, tOut;
        int16_t rh;
    } cases[] = {{20, 7, 12, 68}, {0, -8, -4, 85}, {10, 10, 10, 100}, {-30, 10, 10, 100},
                 {37.558, 10, 10, 38}, {1e6, 0, 0, 100}, {-1e6, 0, 0, 100}};
    for (const Case &c : cases)
        EXPECT_EQ(iGetRHDefault(c.tAir, c.tIn, c.tOut), c.rh) << c.tAir << " " << c.tIn << " " << c.tOut;
}

TEST(BrineDutyChecks, TheFluidIsColderThanTheAirAndItsGivenOutletAboveItsInlet)
{
    // Outlet given (2) or flow given (1, the outlet field holds nothing).
    struct Case {
        double flFluMod;
        int16_t iCodFlu;
        double tIn, tOut, tAir;
        // In the expected codes, air is 1 when the inlet is not below the air and 2 when the
        // outlet is not. Fluid is 1 for water below 0 °C and 2 for an outlet not above the inlet,
        // and the water check wins when both hold.
        int16_t air, fluid;
    } cases[] = {
        {2.0, 1, 7, 12, 20, 0, 0},
        {2.0, 1, 20, 25, 20, 1, 0},   // inlet at the air's temperature
        {2.0, 1, 21, 12, 20, 1, 2},   // inlet above the air, outlet below the inlet
        {2.0, 1, 7, 20, 20, 2, 0},    // outlet at the air's temperature
        {2.0, 1, 7, 7, 20, 0, 2},     // outlet equal to the inlet
        {2.0, 1, 8, 6, 20, 0, 2},
        {1.0, 1, 7, 0, 20, 0, 0},     // flow given: the outlet is not compared
        {1.0, 1, 7, 30, 20, 0, 0},
        {2.0, 1, -0.1, 3, 10, 0, 1},  // water below 0 °C
        {2.0, 1, -2, -3, 10, 0, 1},   // ... named before its outlet
        {2.0, 1, 0, 3, 10, 0, 0},
        {2.0, 2, -2, 2, 10, 0, 0},    // glycol below 0 °C
        {1.0, 1, -2, 0, 10, 0, 1},
    };
    for (const Case &c : cases) {
        ST_SEL_BRI s;
        s.flFluMod = c.flFluMod;
        s.iCodFlu = c.iCodFlu;
        s.flTemIng = c.tIn;
        s.flTemUsc = c.tOut;
        s.flTemAri = c.tAir;
        // Names the case in any failure, since the table rows have no labels of their own.
        SCOPED_TRACE(std::to_string(c.flFluMod) + " " + std::to_string(c.iCodFlu) + " " + std::to_string(c.tIn) + " " +
                     std::to_string(c.tOut) + " " + std::to_string(c.tAir));
        EXPECT_EQ(iBrineAirFault(s), c.air);
        EXPECT_EQ(iBrineFluidFault(s), c.fluid);
    }
}

TEST(BrineDutyChecks, HumidityAboveNoneUpToSaturationAndReserveFromNoneToTwenty)
{
    // Humidity must be above 0 and at most 100, so 0.01 passes and 0 fails. The reserve is
    // inclusive at both 0 and 20.
    const std::pair<double, bool> rh[] = {{68, true},  {100, true}, {0.01, true},
                                          {0, false}, {-5, false}, {100.5, false}};
    for (const auto &[v, ok] : rh)
        EXPECT_EQ(bBrineRHOk(v), ok) << v;
    const std::pair<double, bool> reserve[] = {{0, true},     {20, true},     {12.5, true},
                                               {-0.1, false}, {20.01, false}, {25, false}};
    for (const auto &[v, ok] : reserve)
        EXPECT_EQ(bBrineReserveOk(v), ok) << v;
}

class BrineOptions : public ::testing::Test {
protected:
    // Puts back the globals these tests change (the fan-motor flags, the user's fluid and the
    // humidity-default flag) so that the next test starts from the defaults.
    void TearDown() override
    {
        vSetFlgOpzMoto(0, 0);
        vResetStFluUsr(stFluUsr);
        gbRHDefault = false;
    }
    static ST_OPZ opz(int16_t bit, const char *des)
    {
        ST_OPZ o;
        o.iBitP = bit;
        o.szDes = des;
        return o;
    }
    CBrineCalc c;
};

TEST_F(BrineOptions, ExchangerFirstThenTheOthersWithTheFanMotorFlags)
{
    c.stOpzScam = opz(2, "Tubi in acciaio inox");
    c.stOpzCarr = opz(1, "Carrozzeria standard");
    c.stOpzAlim = opz(4, "400V / 3 / 50Hz");
    c.stOpzMoto = opz(10, "Motori EC");
    c.stOpzSbri = opz(3, "Sbrinamento a gas caldo");
    vSetFlgOpzMoto(0, 0);
    // Copies only the exchanger option: the body bit stays 0, the defrost text stays empty and
    // gbMotoEC stays false.
    c.vTakeExchanger();
    EXPECT_EQ(c.stSel.iBitScam, 2);
    EXPECT_EQ(c.stSel.szOpzScam, "Tubi in acciaio inox");
    EXPECT_EQ(c.stSel.iBitCarr, 0);
    EXPECT_EQ(c.stSel.szOpzSbri, "");
    EXPECT_FALSE(gbMotoEC);

    // Copies the remaining options and sets the global flags from their bits. Here the motor bit
    // 10 sets gbMotoEC, the defrost bit 3 sets gbOpzSbr3, and gbOpzMot1 stays false.
    c.vTakeOtherOptions();
    EXPECT_EQ(c.stSel.iBitCarr, 1);
    EXPECT_EQ(c.stSel.szOpzCarr, "Carrozzeria standard");
    EXPECT_EQ(c.stSel.iBitAlim, 4);
    EXPECT_EQ(c.stSel.szOpzAlim, "400V / 3 / 50Hz");
    EXPECT_EQ(c.stSel.iBitMoto, 10);
    EXPECT_EQ(c.stSel.szOpzMoto, "Motori EC");
    EXPECT_EQ(c.stSel.iBitSbri, 3);
    EXPECT_EQ(c.stSel.szOpzSbri, "Sbrinamento a gas caldo");
    EXPECT_TRUE(gbMotoEC);
    EXPECT_TRUE(gbOpzSbr3);
    EXPECT_FALSE(gbOpzMot1);
}

TEST_F(BrineOptions, GridKeepsTheRecordTheDefrostTheUsersFluidAndTheHumidityDefault)
{
    c.stSel.flCapReq = 20;
    c.stSel.szOpzSbri = "Sbrinamento elettrico";
    c.stOpzSbri = opz(2, "Sbrinamento elettrico");
    c.stOpzSbri.szSfx = "ED";
    stFluUsr = {"Salamoia", 1100, 3500, 0.5, 2.0};
    gbRHDefault = true;
    // The snapshot carries the record, the defrost option with its suffix, the user's fluid and
    // the humidity-default flag, all of which the grid keeps for a row.
    const BrineShown b = c.stShown();
    EXPECT_EQ(b.sel.flCapReq, 20);
    EXPECT_EQ(b.sel.szOpzSbri, "Sbrinamento elettrico");
    EXPECT_EQ(b.opzSbri.szSfx, "ED");
    EXPECT_EQ(b.fluUsr.szDes, "Salamoia");
    EXPECT_EQ(b.fluUsr.flDen, 1100);
    EXPECT_TRUE(b.bRHDefault);
}

} // namespace
