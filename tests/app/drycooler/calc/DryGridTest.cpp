// The cells of the dry-cooler grid from rows of the work table: the mark and
// its own reason (the row's own pressure drop, never its distance from the
// largest, which the row keeps beside it; a capacity above the band), the orientation letter of a two-way model, the margin of a
// verification, the energy class (none without fan power or for range
// 1001), the sound cells by the sound kind, the price mark; and the columns
// sorted as text.
#include "app/catalog/CatalogSupport.h"
#include "app/drycooler/calc/DryResults.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "support/WaterWindowFixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

class DryGrid : public WaterWindowFixture {
protected:
    // One row of ItmAppo: 2 units of 30 kW each, 500 W of fans, priced.
    void insert(const std::function<void(ST_ITEM &)> &edit, double flTArUsc = 33, double flPzoTot = 5000)
    {
        ST_ITEM st;
        st.iFami = 30;
        st.iGamm = 11;
        st.szCod = "DV-216N";
        st.szDes = "DV-216N W8";
        st.iNumUnit = 2;
        st.flResaPu = 30;
        st.flResaUn = 30;
        st.flAsWatt = 500;
        st.flTMaxMo = 60;
        st.flDtReal = 20;
        st.flDeltaP = 50; // the distance from a largest pressure drop of 70 kPa
        st.flSonTot = 58;
        st.flDbaMet = 10;
        st.iNumMoto = 2;
        st.flDiaVen = 500;
        st.iFluType = 1;
        edit(st);
        ASSERT_TRUE(vInsItmAppo(st, "ItmAppo", 0, flTArUsc));
        ASSERT_TRUE(CDatabase::instance().Execute(
            kDbVarnel, "UPDATE ItmAppo SET flPzoTot=" + std::to_string(flPzoTot) + ", flPzoApp=4000, flPzoLis=4500"));
    }
    std::vector<std::string> cells(double flCapTop = 0)
    {
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo", rs));
        std::vector<std::string> c;
        if (!rs.Eof())
            vDryCells(rs, sel, c, flCapTop);
        return c;
    }
    void SetUp() override
    {
        WaterWindowFixture::SetUp();
        ASSERT_TRUE(vClrItmAppo());
        sel.iGamm = 11;
        sel.iFluAri = 1;
    }
    ST_SEL_DRY sel;
};

TEST_F(DryGrid, MarksOrientationMarginClassSoundAndPrice)
{
    struct Case {
        const char *what;
        double tAirOut, dp, watt; // dp: the row's own pressure drop, kPa
        int16_t fluType, selMode, sonType, gamm, orient;
        double pzoTot;
        std::string units, model, margin, cls, power, pressure, price;
        std::string note;
        double sonReq = 0;  // the sound level asked
        double maxDP = 0;   // the largest pressure drop typed
        double capTop = 0;  // the top of the capacity band, kW of all the units
    } cases[] = {
        {"plain", 33, 20, 500, 1, 0, 0, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", ""},
        {"air at the motors' limit", 60, 20, 500, 1, 0, 0, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", ""},
        {"air above it", 60.1, 120, 500, 1, 0, 0, 11, 1, 5000, "* 2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", "DP elevata; Temp. motori"},
        {"high pressure drop", 33, 100.5, 500, 1, 0, 0, 11, 1, 5000, "* 2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", "Perdita di carico fluido elevata"},
        {"two-way model, horizontal", 33, 20, 500, 3, 0, 0, 13, 2, 5000, "  2 x", "DV-216N W8 H", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", ""},
        {"verification", 33, 20, 500, 1, 1, 0, 11, 1, 5000, "  2 x", "DV-216N W8", "", "C", "", "58 (10m)", "  4000.00", ""},
        {"no fan power", 33, 20, 0, 1, 0, 0, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "", "", "58 (10m)", "  4000.00", ""},
        {"range 1001", 33, 20, 500, 1, 0, 0, 1001, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "", "", "58 (10m)", "  4000.00", ""},
        {"sound power", 33, 20, 500, 1, 0, 1, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "58", "", "  4000.00", ""},
        {"unpriced", 33, 20, 500, 1, 0, 0, 11, 1, 0, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "* 4500.00", ""},
        {"louder than asked", 33, 20, 500, 1, 0, 2, 11, 1, 5000, "* 2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00",
         "Livello sonoro oltre il limite", 57},
        // Far below the largest typed: its distance from it (137.3 kPa) is no pressure drop.
        {"far below the largest", 33, 12.7, 500, 1, 0, 0, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", "", 0, 150},
        {"above the largest", 33, 75, 500, 1, 0, 0, 11, 1, 5000, "* 2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00",
         "Perdita di carico oltre il massimo", 0, 70},
        {"as high as the largest, as shown", 33, 70.04, 500, 1, 0, 0, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", "", 0, 70},
        {"above the capacity band", 33, 20, 500, 1, 0, 0, 11, 1, 5000, "* 2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00",
         "Capacit\xC3\xA0 oltre la banda richiesta", 0, 0, 59.9},
        {"at the capacity band's top", 33, 20, 500, 1, 0, 0, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", "", 0, 0, 60},
        {"above the band, in a verification", 33, 20, 500, 1, 1, 0, 11, 1, 5000, "  2 x", "DV-216N W8", "", "C", "", "58 (10m)", "  4000.00", "", 0, 0, 59.9},
        {"as loud as asked", 33, 20, 500, 1, 0, 2, 11, 1, 5000, "  2 x", "DV-216N W8", szFmtUm(0, UM_PCT_2), "C", "", "58 (10m)", "  4000.00", "", 58},
        {"louder power, in a verification", 33, 20, 500, 1, 1, 1, 11, 1, 5000, "  2 x", "DV-216N W8", "", "C", "58", "", "  4000.00", "", 50},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(vClrItmAppo());
        insert(
            [&](ST_ITEM &st) {
                st.flDtReal = k.dp;
                st.flDeltaP = k.maxDP > 0 ? std::abs(k.maxDP - k.dp) : 50;
                st.flAsWatt = k.watt;
                st.iFluType = k.fluType;
            },
            k.tAirOut, k.pzoTot);
        sel.iSelMode = k.selMode;
        sel.iSonType = k.sonType;
        sel.iGamm = k.gamm;
        sel.iFluAri = k.orient;
        sel.flSonReq = k.sonReq;
        sel.flSonDst = 10;
        sel.flMaxDP = k.maxDP;
        const auto c = cells(k.capTop);
        ASSERT_EQ(c.size(), static_cast<size_t>(kDryCols));
        EXPECT_EQ(c[kDryColNote], k.note);
        EXPECT_EQ(c[0], k.units);
        EXPECT_EQ(c[1], k.model);
        EXPECT_EQ(c[2], szFmtUm(60, UM_POWER_KW));
        EXPECT_EQ(c[3], k.margin);
        EXPECT_EQ(c[9], "2 x 500");
        EXPECT_EQ(c[13], k.cls); // 30 kW over 0.5 kW of fans: 60, class C
        EXPECT_EQ(c[10], szFmtUm(58, UM_DBA));
        EXPECT_EQ(c[11], k.pressure.empty() ? std::string() : szFmtUm(58, UM_DBA) + " (10" + vb::Trim(stUm[UM_LENGTH].szUm) + ")");
        EXPECT_EQ(c[14], k.pzoTot == 0 ? "* " + vb::Trim(szFmtUm(4500, UM_PRICE)) : "  " + vb::Trim(szFmtUm(4000, UM_PRICE)));
        EXPECT_EQ(c[17], "DV-216N");
        EXPECT_EQ(c[kDryColCapSI], "30");
    }
}

TEST(DryGridSort, TheModelTheFansAndTheClassSortAsText)
{
    for (int c = 0; c < kDryShown; ++c)
        EXPECT_EQ(bDrySortsAsText(c), c == 1 || c == 9 || c == 13) << c;
}

} // namespace
