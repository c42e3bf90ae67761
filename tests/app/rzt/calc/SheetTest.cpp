/*
 * Tests the sheet helpers that turn a configuration's results into the data sheet: the circuit
 * code, the drawing names, the overall dimensions and support heights, the weight of each circuit
 * and the sound level at ten metres. Each test fills only the fields a helper reads and checks its
 * result against worked numbers. The fixture sets a regional setting and records message boxes. It
 * resets the global `gbStereo` after each test.
 */
#include "app/rzt/calc/RztSheet.h"

#include "app/core/State.h"
#include "app/rzt/calc/RztFanCurve.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Sheet : public ::testing::Test {
protected:
    // The regional setting is the reverse of the Select fixture's, so the drawing names are
    // checked against a decimal separator leaking in.
    vb::ScopedRegional regional{",", "."};
    ui::ScopedRecordingMsgService msgs;
    ST_RZT_CONF p;
    ST_RZT_DAGG dag;
    // `gbStereo` is global and read by the helpers; resetting it keeps the tests that follow on
    // one circuit.
    void TearDown() override { gbStereo = 0; }
};

TEST_F(Sheet, CircuitModeOfTheHistory)
{
    // The code is the reverse of the flag: two circuits (-1) give "1" and one circuit gives "2".
    gbStereo = -1;
    EXPECT_EQ(szGetStereo(), "1");
    gbStereo = 0;
    EXPECT_EQ(szGetStereo(), "2");
}

TEST_F(Sheet, DrawingNames)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    p.bConWidth = true;
    o.iNumColH = 2;
    o.iNumTuSH = 3;
    o.iNumColL = 2;
    o.iNumTuSL = 4;
    // Index 0 builds the side drawing's name from the circuit counts, with C for container width
    // and S without it; any other index gives the blank drawing.
    EXPECT_EQ(szGetImgLat(p, 0), "CH2DL2P");
    EXPECT_EQ(szGetImgLat(p, 1), "_Blk");
    p.bConWidth = false;
    o.iNumTuSL = -3; // a negative count counts as even
    EXPECT_EQ(szGetImgLat(p, 0), "SH2DL2P");

    // The pack length in millimetres over the fan count gives the width per fan, rounded to a
    // whole number: 6100/3 gives 2033 and 11190/12 gives 933. The fan count is padded to two
    // digits.
    o.flLenPak = 6.1;
    o.iNumVent = 3;
    EXPECT_EQ(szGetImgCe(p, 0), "2033x03"); // no separator even under a "," setting
    o.flLenPak = 11.25;
    o.iNumVent = 5;
    EXPECT_EQ(szGetImgCe(p, 0), "2250x05");
    o.iNumVent = 12;
    o.flLenPak = 11.19;
    EXPECT_EQ(szGetImgCe(p, 0), "933x12");
    EXPECT_EQ(szGetImgCe(p, -1), "_BlkCentrale");
    o.iNumVent = 0; // no fans: no name, the default drawing is shown
    EXPECT_EQ(szGetImgCe(p, 0), "");
}

TEST_F(Sheet, OverallDimensions)
{
    p.stLenPacc.flLenPac = 11250;
    p.bConWidth = true;
    p.stCalOut.iNumVent = 4;
    EXPECT_EQ(flGetLenTot(p), 11900);
    p.stCalOut.iNumVent = 5;
    EXPECT_EQ(flGetLenTot(p), 12000);
    p.stCalOut.iNumVent = 4;
    p.bConWidth = false;
    EXPECT_EQ(flGetLenTot(p), 12000);
    p.bConWidth = true;
    p.stLenPacc.flLenPac = 11250.5;
    EXPECT_EQ(flGetLenTot(p), 12000);

    p.st_Ventil.flDiam = 1250;
    // Without container width a 1250 mm fan gives a depth 150 mm greater; a 1000 mm fan gives no
    // depth at all.
    EXPECT_EQ(flGetProf(p), 2213);
    p.bConWidth = false;
    EXPECT_EQ(flGetProf(p), 2363);
    p.st_Ventil.flDiam = 1000;
    EXPECT_EQ(flGetProf(p), 0);

    struct Case {
        double geometry, rows, height;
    };
    // Geometry 5 has no height above the supports, so the result is 0.
    for (const Case &c : {Case{9, 4, 739}, Case{9, 5, 789}, Case{37, 2, 789}, Case{5, 4, 0}}) {
        p.stDiaTubL.flGeomet = c.geometry;
        p.stCalOut.flNumRaL = c.rows;
        EXPECT_EQ(flGetAltEscSup(p), c.height) << c.geometry << " " << c.rows;
    }
}

TEST_F(Sheet, HeightOfTheSupports)
{
    struct Case {
        double height, length, supports;
    };
    // Even an empty pack of 0 by 0 gets the 1200 mm minimum support height.
    for (const Case &c : {Case{1.2, 11.25, 1200}, Case{2.6, 12, 1200}, Case{6, 6, 1550}, Case{6.5, 6.1, 1600},
                          Case{5.0, 5.0, 1300}, Case{0, 0, 1200}}) {
        p.stCalOut.flAltPak = c.height;
        p.stCalOut.flLenPak = c.length;
        EXPECT_EQ(flGetAltMinSup(p), c.supports) << c.height << " x " << c.length;
    }
}

TEST_F(Sheet, WeightOfEachCircuitTakesItsOwnFields)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    o.flAltPak = 2.4;
    o.flNumRaL = 4;
    o.flAlePtL = 0.035;
    o.flTubDiL = 15; // mm, as the engine gives it
    o.flSpColL = 2;
    o.flPesApL = 500;
    dag.stColDiaL.fl000Dia = 54;
    // The plates are the row area less the tube holes (60 tubes per row in height), times 10/100
    // and a density. The collectors are a ring from the collector diameter less twice its wall, 54
    // to 50 mm.
    const double platesL = (4 * 2.4 * 0.035 - 0.015 * 0.015 * 3.14 / 4 * 60 * 4) * 10 / 100 * 7.85 * 1000;
    const double collL = (0.054 * 0.054 - 0.050 * 0.050) * 3.14 / 4 * 2.4 * 8.93 * 1000;
    EXPECT_NEAR(flGetPesoL(p, dag), platesL + 500 + collL, 1e-6);
    EXPECT_GT(flGetPesoL(p, dag), 500);

    o.flNumRaH = 2;
    o.flAlePtH = 0.0317;
    o.flTubDiH = 9.52;
    o.flSpColH = 1.5;
    o.flPesApH = 200;
    dag.stColDiaH.fl000Dia = 42;
    p.stDiaTubH.pkTubo = 1; // 56 tubes in height
    const double platesH = (2 * 2.4 * 0.0317 - 0.00952 * 0.00952 * 3.14 / 4 * 56 * 2) * 10 / 100 * 7.85 * 1000;
    const double collH = (0.042 * 0.042 - 0.039 * 0.039) * 3.14 / 4 * 2.4 * 8.93 * 1000;
    EXPECT_NEAR(flGetPesoH(p, dag), platesH + 200 + collH, 1e-6);
}

TEST_F(Sheet, SoundAtTenMetres)
{
    // A 12 m unit with 1250 mm fans, container width and supports of 1200 mm:
    // L 12, W 2, H 1, S = 1892, 32.77 dB below the fans' level.
    ST_RZT_CURV &c = p.st__Curve;
    c.flM0 = 10000;
    c.flM1 = 20000;
    c.flM2 = 30000;
    c.flM3 = 40000;
    c.i_D0 = 70;
    c.i_D1 = 72;
    c.i_D2 = 74;
    c.i_D3 = 76;
    p.st_Ventil.flDiam = 1250;
    p.bConWidth = true;
    p.stLenPacc.flLenPac = 11250;
    p.stCalOut.iNumVent = 5;
    p.stCalOut.flAltPak = 2.1;
    p.stCalOut.flLenPak = 11.25;
    p.stCalOut.flPoArSc = 5 * 20000 * 1.2 / 3600; // 20000 m3/h a fan
    const double Lw = flGetRumore(c, 100000, 5);
    EXPECT_NEAR(Lw, 72 + 7, 1e-3);
    // The level at ten metres is the power level less 10·log10 of the surface worked out from the
    // unit's dimensions.
    EXPECT_NEAR(flGetRum10m(p), Lw - 10 * std::log10(1892.0), 1e-9);
    EXPECT_NEAR(Lw - flGetRum10m(p), 32.77, 0.005);
    p.stCalOut.iNumVent = 0;
    // With no fans the level is 0 and no message box is shown.
    EXPECT_EQ(flGetRum10m(p), 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

} // namespace
