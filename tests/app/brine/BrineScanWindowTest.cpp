// The calculation road of the window after a selection: a verification the
// fluid's range refuses leaves no row of the selection in the grid; a
// selection offers the fewest units at which a model of the range, on any of
// its header variants, meets the duty; a row rated on one of several flows
// that meet the outlet names the smaller one.
#include "BrineFixture.h"
#include "BrineMarkChecks.h"

#include "app/selection/Limits.h"
#include "OndrixCoil.h"
#include "support/UserTyping.h"
#include "support/WaterLineChecks.h"

#include <algorithm>

namespace {

class BrineScan : public BrineFixture {};

TEST_F(BrineScan, RefusedVerificationEmptiesTheGridAndNamesTheCode)
{
    FrmSelBrine w;
    w.load();
    ASSERT_TRUE(brinetest::choose(w.Cmb[3], "Brine cooler cubici"));
    duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);

    // Glycol below its freezing point: refused before the engine is asked,
    // naming the fluid; no row of the selection stays.
    w.Opt[1]->click();
    glycol(w);
    duty(w, "", "-16", "-12", "0");
    msgs.clear();
    w.Cmd[101]->click();
    EXPECT_EQ(w.arr.rowCount(), 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Glicole etilenico 30%"), std::string::npos) << errors()[0];
}

// The largest model of a range by its nominal rating may carry the fluid
// turbulent there and laminar at the duty, where it rates a fraction of a
// smaller model: the unit count the scan starts from never passes the
// fewest units at which some model of the range meets the duty. A model's
// first header variant may lie above the band while a later one, with more
// circuits, meets it (BI10-406 W6 above, W12 and W16 within, at 30 kW).
TEST_F(BrineScan, TheFewestUnitsAtWhichAModelMeetsTheDutyAreOffered)
{
    struct Case {
        bool bGlycol;
        const char *pitch, *tIn, *tOut, *tAir;
    } cases[] = {{true, "10", "-8", "-4", "0"}, {false, "12", "7", "12", "20"}, {false, "10", "7", "12", "20"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.bGlycol ? "glycol" : "water") + ", pitch " + k.pitch);
        FrmSelBrine w;
        w.load();
        if (k.bGlycol)
            glycol(w);
        ASSERT_TRUE(brinetest::choose(w.Cmb[3], "Brine cooler industriali"));
        ASSERT_TRUE(brinetest::choose(w.Cmb[4], "BI - 10 / 12 mm"));
        // The pitch list shows the catalogue's texts.
        const auto pitches = brinetest::shownItems(w.Cmb[13]);
        const auto at = std::find(pitches.begin(), pitches.end(), k.pitch);
        ASSERT_NE(at, pitches.end());
        w.Cmb[13]->setCurrentIndex(static_cast<int>(at - pitches.begin()));
        duty(w, "30", k.tIn, k.tOut, k.tAir);
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        const auto rows = watertest::itmAppo();
        ASSERT_FALSE(rows.empty());

        vSetLmtDelta(8);
        const ST_SEL_BRI &s = w.calc.stSel;
        const H2OBand band = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.1);
        const auto models = watertest::catalogueModels(
            "SELECT * FROM ColdItem WHERE iFami=3 AND iGamm=73 AND szPasAle=?", 8, {vb::Variant(k.pitch)});
        const int16_t fewest = watertest::fewestUnitsMeetingDuty(models, w.calc.stDuty(), band, giMaxUniBri);
        ASSERT_GT(fewest, 0);
        int16_t offered = 32767;
        for (const auto &r : rows) {
            EXPECT_TRUE(band.bCapOk(r.flResaUn, r.iNumUnit)) << r.szCod;
            EXPECT_TRUE(band.bDpOk(r.flDtReal)) << r.szCod;
            offered = std::min(offered, r.iNumUnit);
        }
        EXPECT_EQ(offered, fewest);
    }
}

// A larger pressure drop allowed never empties the selection a smaller one
// filled: the band prefers units from 0.2 times the largest up, and when it
// leaves none the units of a smaller pressure drop are offered.
TEST_F(BrineScan, ALargerPressureDropAllowedNeverEmptiesTheSelection)
{
    FrmSelBrine w;
    w.load();
    glycol(w);
    ASSERT_TRUE(brinetest::choose(w.Cmb[3], "Brine cooler cubici"));
    duty(w, "20", "-4", "0", "5");
    for (const char *maxDp : {"40", "50", "70", "150"}) {
        SCOPED_TRACE(maxDp);
        brinetest::typeIn(&w, "Txt(5)", maxDp);
        msgs.clear();
        w.Cmd[101]->click();
        EXPECT_TRUE(errors().empty()) << errors().front();
        EXPECT_GT(w.arr.rowCount(), 0);
        // Every row meets the looser limit, or its mark names what it exceeds.
        watertest::expectBrineMarksTell(w);
    }
}

// The catalogue's own nominal duty (glycol 0 to 4 degC, air 10 degC at 85 %)
// rates some coils on the largest of several flows that meet the outlet:
// each such row of a selection names the smaller flow, in the grid's note,
// on the sheet and in the print file.
TEST_F(BrineScan, SelectionRowsRatedOnOneOfSeveralFlowsNameTheSmallerOne)
{
    FrmSelBrine w;
    w.load();
    glycol(w);
    ASSERT_TRUE(brinetest::choose(w.Cmb[3], "Brine cooler cubici"));
    duty(w, "7", "0", "4", "10");
    w.Chk->click();
    brinetest::typeIn(&w, "Txt(4)", "85");
    msgs.clear();
    w.Cmd[101]->click();
    ASSERT_TRUE(errors().empty()) << errors().front();
    ASSERT_GT(w.arr.rowCount(), 0);
    int named = 0;
    watertest::expectSmallerFlowsNamed(w, {8, kBrineColFam, 6, kBrineColNote}, named, "PrtBrine");
    ASSERT_GT(named, 0);
    const std::string note = w.arr.Value(w.TG->row(), kBrineColNote);
    QString text;
    watertest::printToFile(w, "flows.txt", text);
    EXPECT_TRUE(text.contains(QString::fromStdString(note))) << note;
}

// A verification rated on the largest of several flows that meet the
// outlet says so: the row's note names the smaller flow, on screen and on
// the sheet, as the engine reported it (no further rating).
TEST_F(BrineScan, AVerificationOfACoilWithTwoFlowsNamesTheSmallerOne)
{
    FrmSelBrine w;
    w.load();
    glycol(w);
    w.Opt[1]->click();
    duty(w, "", "-8", "-4", "0");
    brinetest::typeIn(&w, "Txt(9)", "BI70-406");
    ASSERT_EQ(brinetest::shownText(w.Cmb[5]), "BI70-406");
    const auto variants = brinetest::shownItems(w.Cmb[12]);
    const auto w6 = std::find(variants.begin(), variants.end(), "W6");
    ASSERT_NE(w6, variants.end());
    w.Cmb[12]->setCurrentIndex(static_cast<int>(w6 - variants.begin()));
    msgs.clear();
    w.Cmd[101]->click();
    ASSERT_TRUE(errors().empty()) << errors().front();
    ASSERT_EQ(w.arr.rowCount(), 1);

    // The same rating on a fresh engine: the flow it rated and the smaller one.
    ST_ITEM st;
    st.iFami = 3;
    st.iGamm = 71;
    st.szCod = "BI70-406";
    ASSERT_TRUE(bFindStItm(st, 8));
    st.iNumUnit = 1;
    H2OHeaders hdr;
    ASSERT_TRUE(hdr.bLoad());
    COndrix fresh;
    OndrixCoil::Calcoli &eng = fresh.engine();
    ASSERT_EQ(iCalcCoilH2O(eng, st, static_cast<int16_t>(w6 - variants.begin()), 1, w.calc.stDuty(), hdr), 0);
    ASSERT_TRUE(eng.SeveralFlows());
    const double smaller = st.flPorFlu * eng.SmallerFlow() / eng.Refrig()->Portglo();
    const std::string remark = "Uscita raggiunta anche con " + vb::Trim(szFmtUm(smaller, UM_LIQ_FLOW)) + " " +
                               vb::Trim(stUm[UM_LIQ_FLOW].szUm);
    const std::string note = w.arr.Value(0, kBrineColNote);
    EXPECT_NE(note.find(remark), std::string::npos) << note;
    const auto p = testsupport::sheetLabels(w.Cmd[1], "PrtBrine", {"F155"});
    EXPECT_NE(p.at("F155").find(remark), std::string::npos) << p.at("F155");

    // One flow only: no such remark.
    w.Cmb[12]->setCurrentIndex(static_cast<int>(variants.size()) - 1);
    w.Cmd[101]->click();
    ASSERT_EQ(w.arr.rowCount(), 1);
    EXPECT_EQ(w.arr.Value(0, kBrineColNote).find("Uscita raggiunta"), std::string::npos);
}

} // namespace
