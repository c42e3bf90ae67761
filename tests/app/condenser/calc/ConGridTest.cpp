// The condenser result grid: the texts of a row (mark, air-flow suffix,
// second capacity, sound by criterion, energy class of one unit) and the
// columns shown by criterion and range.
#include "ConFixture.h"

#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/calc/ConGrid.h"

using namespace condenser;

namespace {

class ConGrid : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
    }
    static ConGridRow row()
    {
        ConGridRow r;
        r.iNumUnit = 2;
        r.iFluType = 1;
        r.iNumMoto = 2;
        r.iFami = 10;
        r.iGamm = 1;
        r.szCod = "CA4-204";
        r.flResaPu = 48000;
        r.flFrecci = 15000;
        r.flMargin = 12.34;
        r.flDtReal = 15;
        r.flLimTem = 70;
        r.flPorAri = 17460;
        r.flSupUni = 1346.8;
        r.flDiaVen = 630;
        r.flSonTot = 79;
        r.flDbaMet = 10;
        r.flAsWatt = 150;
        r.flVolInt = 148.2;
        r.flPzoTot = 5321.5;
        r.flGirMin = 1360;
        r.flTMaxMo = 60;
        return r;
    }
};

} // namespace

TEST_F(ConGrid, TextsOfARow)
{
    bool marked = true;
    const ConGridCtx ctx{45, 1, 0, false};
    const auto v = vConGridCells(row(), ctx, marked);
    ASSERT_EQ(v.size(), 22u);
    EXPECT_FALSE(marked);
    const std::vector<std::string> want = {"  2 x", "CA4-204", "48.000", "", "12.3", "15.0", "70.0", "34920",
                                           "2693.60", "4 x 630", "79", "79 (10m)", "150", "148.20", "A+", "5321.50",
                                           "10", "1", "1360", "CA4-204", "0", ""};
    EXPECT_EQ(v, want);
}

TEST_F(ConGrid, MarkSuffixSecondCapacityAndSoundByCriterion)
{
    bool marked = false;
    ConGridRow r = row();
    // Motors rated below the condensing temperature are marked; equal is fine.
    r.flTMaxMo = 45;
    auto m = vConGridCells(r, {50, 1, 0, false}, marked);
    EXPECT_EQ(m[0], "* 2 x");
    EXPECT_EQ(m[kConColNote], "Temp. aria troppo elevata per i motori");
    EXPECT_TRUE(marked);
    r.flTMaxMo = 50;
    EXPECT_EQ(vConGridCells(r, {50, 1, 0, false}, marked)[0], "  2 x");
    EXPECT_FALSE(marked);
    // A selection's row louder than the level typed (79 against 78) is marked
    // and named; as loud as typed, or in a verification, it is not.
    m = vConGridCells(r, {50, 1, 2, false, 0, 78, 10}, marked);
    EXPECT_EQ(m[0], "* 2 x");
    EXPECT_EQ(m[kConColNote], "Livello sonoro oltre il limite");
    EXPECT_TRUE(marked);
    EXPECT_EQ(vConGridCells(r, {50, 1, 2, false, 0, 79, 10}, marked)[kConColNote], "");
    EXPECT_EQ(vConGridCells(r, {50, 1, 1, false, 1, 60, 0}, marked)[kConColNote], "");
    // Both reasons by their short names.
    r.flTMaxMo = 45;
    EXPECT_EQ(vConGridCells(r, {50, 1, 1, false, 0, 60, 0}, marked)[kConColNote], "dB(A) > limite; Temp. motori");
    // A model for both air flows carries the flow of the request; the key
    // column keeps the bare code.
    r.iFluType = 3;
    auto v = vConGridCells(r, {45, 2, 0, false}, marked);
    EXPECT_EQ(v[1], "CA4-204H");
    EXPECT_EQ(v[19], "CA4-204");
    EXPECT_EQ(vConGridCells(r, {45, 1, 0, false}, marked)[1], "CA4-204V");
    // Range 1 of family 8: the second capacity of all units.
    EXPECT_EQ(vConGridCells(r, {45, 1, 0, true}, marked)[3], "30.000");
    // Sound power: no pressure cell; pressure at the request's distance.
    EXPECT_EQ(vConGridCells(r, {45, 1, 1, false}, marked)[11], "");
    r.flDbaMet = 5;
    EXPECT_EQ(vConGridCells(r, {45, 1, 2, false}, marked)[11], "79 (5m)");
}

TEST_F(ConGrid, EnergyClassOfOneUnit)
{
    struct Case {
        int16_t n, gamm;
        double resa, watt;
        const char *cls;
    };
    const Case cases[] = {
        {1, 1, 24000, 150, "A+"},    // 160
        {3, 1, 72000, 150, "A+"},    // one unit: 24000 / 150, not 480
        {1, 1001, 24000, 150, ""},   // range 1001 has no class
        {1, 1, 24000, 0, ""},        // no fan power, no class
        {2, 1, 9000, 150, "D"},      // 30
    };
    for (const Case &c : cases) {
        ConGridRow r = row();
        r.iNumUnit = c.n;
        r.iGamm = c.gamm;
        r.flResaPu = c.resa;
        r.flAsWatt = c.watt;
        bool marked = false;
        EXPECT_EQ(vConGridCells(r, {45, 1, 0, false}, marked)[14], c.cls) << c.resa << " " << c.n;
    }
}

TEST_F(ConGrid, ColumnsByCriterionAndRange)
{
    for (int16_t son : {0, 1, 2}) {
        for (bool fam8 : {false, true}) {
            const auto cols = vConGridCols(fam8, son);
            ASSERT_EQ(cols.size(), 22u);
            EXPECT_EQ(cols[3].bVisible, fam8);
            EXPECT_EQ(cols[7].iWidth, fam8 ? 900 : 1200);
            EXPECT_EQ(cols[10].bVisible, son == 1);
            EXPECT_EQ(cols[11].bVisible, son != 1);
            EXPECT_TRUE(cols[15].bVisible);
            for (int k = 16; k < 21; ++k)
                EXPECT_FALSE(cols[static_cast<size_t>(k)].bVisible) << k;
            EXPECT_TRUE(cols[kConColNote].bVisible);
            // One unit's fans' power and internal volume, so captioned.
            for (int k : {12, 13})
                EXPECT_NE(cols[static_cast<size_t>(k)].szCap.find(" / unita'"), std::string::npos) << k;
        }
    }
}
