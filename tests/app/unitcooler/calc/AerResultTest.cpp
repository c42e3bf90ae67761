// The unit-cooler result grid filled from ItmAppo and the print data of the
// chosen row: the marker, the totals, the family-5 column, the price order,
// and the fields of the print record.
#include "AerCalcFixture.h"

#include "app/catalog/CatItem.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerGrid.h"
#include "app/unitcooler/calc/AerPrint.h"

using namespace unitcooler;

namespace {

// Test fixture that writes candidate rows straight into ItmAppo, so the grid and print code can be
// checked without running a selection, and reads whole grid columns back for comparison.
class AerResult : public AerCalcFixture {
protected:
    // One candidate row of ItmAppo.
    void addRow(const char *cod, int16_t units, double resaPu, double limTem, double price, int16_t fami = 1,
                double livSon = 67)
    {
        ST_ITEM itm;
        itm.iFami = fami;
        itm.iGamm = 2;
        itm.szCod = cod;
        itm.szPasAle = "7";
        itm.iNumUnit = units;
        itm.flResaPu = resaPu;
        itm.flMargin = 4.25;
        itm.flDtReal = 7.847;
        itm.flPorAri = 1900;
        itm.flSupUni = 19.7;
        itm.flFrecci = 13;
        itm.flAsWatt = 75;
        itm.flVolInt = 2.2;
        itm.flLivSon = livSon;
        // The limit temperature goes in with the row. The grid compares it with the room
        // temperature to decide the "*" marker.
        ASSERT_TRUE(vInsItmAppo(itm, "ItmAppo", limTem, 0));
        // The price is written after the insert, into both price fields, because the grid orders
        // its rows by it.
        ASSERT_TRUE(bCatExec(kDbVarnel, "UPDATE ItmAppo SET flPzoApp=?, flPzoTot=? WHERE szCod=?", {price, price, cod}));
    }
    // Collects column c from top to bottom, so one EXPECT_EQ checks a column's order and text
    // together.
    static std::vector<std::string> col(const ui::XArray &a, int c)
    {
        std::vector<std::string> v;
        for (int r = 0; r < a.rowCount(); ++r)
            v.push_back(a.Value(r, c));
        return v;
    }
};

} // namespace

TEST_F(AerResult, GridRowsCheapestFirstWithTheirMarker)
{
    Start();
    vClrItmAppo();
    // The rows go in out of price order (900, 700, 800) so the grid must sort them. Their limit
    // temperatures (2, -30, 0) sit above, below and equal to the room temperature of 0.
    addRow("CB70-305", 3, 5234, 2, 900);
    addRow("CB70-203", 2, 4000, -30, 700);
    addRow("CB70-204", 1, 6000, 0, 800);
    ui::XArray a;
    // Room temperature 0, family 1. Under the same room temperature, CB70-305's limit of 2 is
    // above it, so that row alone gets the marker.
    ASSERT_EQ(iFillAerArray(a, 0, 1), 3);
    EXPECT_EQ(col(a, AC_MODEL), (std::vector<std::string>{"CB70-203", "CB70-204", "CB70-305"}));
    // A limit temperature above the room's marks the row; equal does not.
    EXPECT_EQ(col(a, AC_UNITS), (std::vector<std::string>{"  2 x", "  1 x", "* 3 x"}));
    // At a room temperature of 2 the limit of CB70-305 is equal rather than above, so its marker
    // disappears.
    ASSERT_EQ(iFillAerArray(a, 2, 1), 3);
    EXPECT_EQ(a.Value(2, AC_UNITS), "  3 x");
    // Totals of the units, the texts of the kinds, the keys.
    const int r = 2;
    // Three units of 5234 W give 15702 W, shown here as "15.702". The air flow (3 x 1900 = 5700)
    // and the surface (3 x 19.7) are totals as well. The volume stays one unit's 2.2.
    EXPECT_EQ(a.Value(r, AC_CAP), "15.702");
    EXPECT_EQ(a.Value(r, AC_PITCH), "7");
    EXPECT_EQ(a.Value(r, AC_MARGIN), szFmtUm(4.25, UM_PCT_1));
    EXPECT_EQ(a.Value(r, AC_DT), szFmtUm(7.847, UM_TEMP_DIFF));
    EXPECT_EQ(a.Value(r, AC_AIR), szFmtUm(5700, UM_AIR_FLOW_0));
    EXPECT_EQ(a.Value(r, AC_SURF), szFmtUm(19.7 * 3, UM_AREA));
    EXPECT_EQ(a.Value(r, AC_VOL), szFmtUm(2.2, UM_VOL_DM3));
    EXPECT_EQ(a.Value(r, AC_PRICE), szFmtUm(900, UM_PRICE));
    EXPECT_EQ(a.Value(r, AC_FAMI), "1");
    EXPECT_EQ(a.Value(r, AC_GAMM), "2");
    EXPECT_EQ(a.Value(r, AC_COD), "CB70-305");
    // The evaporating temperature is the room temperature of 2 minus the real delta T of 7.847.
    EXPECT_EQ(a.Value(r, AC_TEVA), szFmtUm(2 - 7.847, UM_TEMP));
    EXPECT_EQ(a.Value(r, AC_STATP), "");
    // Family 5 shows the static pressure of its models.
    ASSERT_EQ(iFillAerArray(a, 0, 5), 3);
    // With family 5 this column shows the value 67 that addRow stores by default. For family 1 the
    // column stays empty.
    EXPECT_EQ(a.Value(0, AC_STATP), "67");
    vClrItmAppo();
    // With ItmAppo emptied, the fill returns 0 and also clears the three rows left from the
    // earlier fill.
    EXPECT_EQ(iFillAerArray(a, 0, 1), 0);
    EXPECT_EQ(a.rowCount(), 0);
}

TEST_F(AerResult, CaptionsCarryTheUnitsTheCellsUse)
{
    // Under this start the captions carry inch and Btu/h units. The cells use the same unit
    // conversion, as the check of AC_CAP against szFmtUm below shows.
    Start(".", true);
    const auto cols = vAerGridCols();
    ASSERT_EQ(cols.size(), static_cast<size_t>(kAerCols));
    // The fans' power and the internal volume are one unit's: so say their
    // captions, the other columns being all the units'.
    EXPECT_EQ(cols[AC_VOL].szCap, szCapUm(gszGrdCap[27] + " / unita'", UM_VOL_DM3));
    EXPECT_NE(cols[AC_VOL].szCap.find("in3"), std::string::npos);
    EXPECT_EQ(cols[AC_FANW].szCap.find(gszGrdCap[19] + " / unita'"), 0u) << cols[AC_FANW].szCap;
    EXPECT_NE(cols[AC_CAP].szCap.find("Btu/h"), std::string::npos);
    // Every column from AC_FAMI onwards is a hidden key. The price column is the visible one
    // checked after the loop.
    for (int c = AC_FAMI; c < kAerCols; ++c)
        EXPECT_FALSE(cols[static_cast<size_t>(c)].bVisible) << c;
    EXPECT_TRUE(cols[AC_PRICE].bVisible);
    vClrItmAppo();
    addRow("CB70-305", 3, 5234, 2, 900);
    ui::XArray a;
    ASSERT_EQ(iFillAerArray(a, 0, 1), 1);
    EXPECT_EQ(a.Value(0, AC_CAP), szFmtUm(15702, UM_POWER_W));
    EXPECT_EQ(a.Value(0, AC_VOL), szFmtUm(2.2, UM_VOL_DM3));
}

TEST_F(AerResult, PrintDataOfTheInputsAndTheChosenRow)
{
    Start();
    ST_SEL_AER st;
    st.flTemCel = 2;
    st.flDeltaT = 7;
    st.flTemEva = -5;
    st.flUmiRel = 81.3;
    st.flCapReq = 12500;
    st.iMinUni = 2;
    st.szFreDes = "R404A";
    st.szOpzScam = "Rame / alluminio";
    st.szSfxCap = " - ED";
    AerCaptions caps;
    caps.szTemCel = "Temperatura cella";
    caps.szTemEva = "Temperatura evaporazione";
    caps.szUmiRel = "Umidita' rel. cella";
    caps.szCapReq = "Capacita'";
    caps.szMinUni = "Minimo numero di unita' in cella";
    for (int i = 0; i < 5; ++i)
        caps.szOpz[i] = "Opzione " + std::to_string(i);
    ST_PRT prt;
    vPrtInput(prt, st, caps);
    EXPECT_EQ(prt[5], "Temperatura cella / Umidita' rel. cella");
    // Room temperature and humidity share one field, joined by " / ", matching the caption pair in
    // field 5.
    EXPECT_EQ(prt[7], szFmtUm(2, UM_TEMP) + " / " + szFmtUm(81.3, UM_PCT));
    EXPECT_EQ(prt[13], szFmtUm(7, UM_TEMP_DIFF));
    EXPECT_EQ(prt[19], szFmtUm(-5, UM_TEMP));
    EXPECT_EQ(prt[25], "R404A");
    EXPECT_EQ(prt[31], "2");
    EXPECT_EQ(prt[36], "");
    EXPECT_EQ(prt[41], "Opzione 0");
    EXPECT_EQ(prt[42], "Rame / alluminio");
    EXPECT_EQ(prt[47], "Opzione 1");
    EXPECT_EQ(prt[48], "");
    EXPECT_EQ(prt[71], "Capacita'");
    // The required 12500 W is printed in kW with three decimals.
    EXPECT_EQ(prt[73], "12.500");
    // At or below 0 °C no humidity; a verification has no required capacity.
    st.flTemCel = 0;
    st.iSelMode = 1;
    ST_PRT ver;
    vPrtInput(ver, st, caps);
    EXPECT_EQ(ver[5], "Temperatura cella");
    EXPECT_EQ(ver[7], "0");
    for (int f : {71, 72, 73})
        EXPECT_EQ(ver[static_cast<size_t>(f)], "") << f;

    vPrtColCap(prt);
    EXPECT_EQ(prt[131], gszGrdCap[0]);
    // Field 138 takes caption 9, so captions 7 and 8 have no field here.
    EXPECT_EQ(prt[137], gszGrdCap[6]);
    EXPECT_EQ(prt[138], gszGrdCap[9]);
    EXPECT_EQ(prt[140], "");
    EXPECT_EQ(prt[145], "kW");
    EXPECT_EQ(prt[146], "%");
    for (int f : {141, 142, 143, 151})
        EXPECT_EQ(prt[static_cast<size_t>(f)], "") << f;

    // Rows: the second is marked; only the chosen row decides the note.
    ui::XArray a(1, kAerCols - 1);
    a.setValue(0, AC_UNITS, "  2 x");
    a.setValue(0, AC_MODEL, "CB70-203");
    a.setValue(1, AC_UNITS, "* 3 x");
    a.setValue(1, AC_MODEL, "CB70-305");
    a.setValue(1, AC_TEVA, "-5.8");
    a.setValue(1, AC_SURF, "59");
    a.setValue(1, AC_STATP, "80");
    std::string preSta = "old";
    // Row 0 is unmarked, so field 435 has no defrost note and preSta stays untouched. Field 307
    // joins caption 17, the units, the model and the suffix " - ED".
    vPrtResult(prt, st, a, 0, preSta);
    EXPECT_EQ(prt[307], gszGrdCap[17] + ":  2 x   CB70-203  - ED");
    EXPECT_EQ(prt[435], "");
    EXPECT_EQ(preSta, "old");
    // The marked row puts the note in field 435. Field 324 stays empty because the family is not
    // 5.
    vPrtResult(prt, st, a, 1, preSta);
    EXPECT_EQ(prt[315], "* 3 x");
    EXPECT_EQ(prt[316], "CB70-305");
    EXPECT_EQ(prt[321], "-5.8");
    EXPECT_EQ(prt[323], "59");
    EXPECT_EQ(prt[324], "");
    EXPECT_EQ(prt[435], "*  Provvedere un sistema e un nr. sbrinamenti adeguato");
    st.iFami = 5;
    // With family 5, the chosen row's AC_STATP value "80" is copied into preSta.
    vPrtResult(prt, st, a, 1, preSta);
    EXPECT_EQ(preSta, "80");
}
