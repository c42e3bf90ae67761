// A dry cooler selected and verified as a user does it, from the main
// window's button to the grid, the cart, the printed sheet and the print
// file; every row is checked against the duty and the first re-rated through
// the engine's public header.
#include "DryFixture.h"

#include "app/output/PrtLayout.h"
#include "app/selection/Sound.h"
#include "support/PdfText.h"
#include "support/WaterLineChecks.h"

using namespace testsupport;
using drytest::choose;
using drytest::typeIn;
using Row = watertest::ItmAppoRow;
using watertest::itmAppo;

namespace {

class DryRoad : public WaterRoadFixture {
protected:
    // Every row meets the duty (pressure drop up to 1.2 times the largest)
    // and the first re-rates the same on a fresh engine.
    static void checkRows(FrmSelDryCo &w, double cap, double maxDP)
    {
        const watertest::GridLayout g{
            .iKind = 4, .flDpHigh = 1.2, .iColCap = 2, .iColFam = kDryColFam, .bUnitsPadded = false};
        watertest::checkRoadRows(w, g, cap, maxDP);
    }
};

TEST_F(DryRoad, VerticalSelectionFromTheMainWindowMeetsTheDuty)
{
    runFromMainWindow<FrmSelDryCo>(4, "FrmSelDryCo", [&](FrmSelDryCo &w) {
        glycol(w);
        ASSERT_TRUE(w.Opt[7]->isChecked());
        ASSERT_TRUE(choose(w.Cmb[3], "Serie DV"));
        duty(w, "100", "40", "35", "25");
        w.Opt[2]->click(); // no sound requirement
        clickButton(&w, "Cmd(101)");
        EXPECT_TRUE(errors().empty()) << errors().front();
        checkRows(w, 100, 70);
        // No sound requirement: the pressure column at the catalogue's distance.
        EXPECT_TRUE(w.TG->isColumnHidden(10));
        EXPECT_FALSE(w.TG->isColumnHidden(11));
        EXPECT_NE(w.arr.Value(0, 11).find("(10m)"), std::string::npos) << w.arr.Value(0, 11);
        EXPECT_FALSE(w.arr.Value(0, 13).empty()); // an energy class
    });
}

TEST_F(DryRoad, HorizontalSelectionAtAltitudeWithASoundPowerLimit)
{
    FrmSelDryCo w;
    w.load();
    glycol(w);
    w.Opt[6]->click();
    ASSERT_TRUE(w.Opt[6]->isChecked());
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DH"));
    duty(w, "200", "40", "35", "25");
    typeIn(&w, "Txt(6)", "1000");
    w.Opt[5]->click();
    typeIn(&w, "Txt(9)", "90");
    w.Cmd[101]->click();
    ASSERT_TRUE(errors().empty()) << errors().front();
    checkRows(w, 200, 70);
    EXPECT_EQ(w.calc.stSel.flAltitud, 1000);
    // Each unit's power level within 6 dB below and 1 above the level of one
    // unit out of its count; only the power column shows.
    for (const Row &r : itmAppo()) {
        EXPECT_GE(r.flLivSon, flSonSubUnits(84, r.iNumUnit)) << r.szCod;
        EXPECT_LE(r.flLivSon, flSonSubUnits(91, r.iNumUnit)) << r.szCod;
    }
    EXPECT_FALSE(w.TG->isColumnHidden(10));
    EXPECT_TRUE(w.TG->isColumnHidden(11));
    EXPECT_EQ(w.arr.Value(0, 11), "");

    // The same duty at sea level: every model carries more at the denser air.
    const auto high = itmAppo();
    typeIn(&w, "Txt(6)", "0");
    w.Cmd[101]->click();
    const auto sea = itmAppo();
    int compared = 0;
    for (const Row &h : high) {
        for (const Row &s : sea) {
            if (s.szCod == h.szCod && s.iNumUnit == h.iNumUnit && s.iCollNdx == h.iCollNdx) {
                EXPECT_GT(s.flResaUn, h.flResaUn) << s.szCod;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

TEST_F(DryRoad, SoundPressureAtADistanceAndVerificationOfTheFirstRow)
{
    FrmSelDryCo w;
    w.load();
    glycol(w);
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DV"));
    duty(w, "100", "40", "35", "25");
    ASSERT_TRUE(w.Opt[4]->isChecked());
    typeIn(&w, "Txt(9)", "70");
    typeIn(&w, "Txt(10)", "5");
    w.Cmd[101]->click();
    ASSERT_TRUE(errors().empty()) << errors().front();
    checkRows(w, 100, 70);
    EXPECT_EQ(w.calc.stSel.iSonType, 2);
    EXPECT_NE(w.arr.Value(0, 11).find("(5m)"), std::string::npos) << w.arr.Value(0, 11);
    const auto rows = itmAppo();
    const Row first = rows[0];

    // Verify the first row's model alone: one unit of the chosen variant.
    w.Opt[1]->click();
    ASSERT_TRUE(w.Opt[1]->isChecked());
    EXPECT_TRUE(w.Txt[0]->isHidden());
    EXPECT_TRUE(w.Frm[3]->isHidden());
    ASSERT_NO_FATAL_FAILURE(verifyAlone(w, first, {"Txt(12)", 3, 4, 3}));
    EXPECT_EQ(w.shown.sel.iSonType, 0);
}

TEST_F(DryRoad, ChosenRowGoesIntoTheCartAndPrintsToPdfAndToTheFile)
{
    FrmSelDryCo w;
    w.load();
    glycol(w);
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DV"));
    duty(w, "100", "40", "35", "25");
    w.Opt[2]->click();
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);
    const std::string cod = w.arr.Value(0, 17);
    const std::string cap = w.arr.Value(0, 2);

    ASSERT_NO_FATAL_FAILURE(watertest::addToCart(w, "Rossi Impianti", cod, 4));

    {
        ModalHelper prt("PrtDryCo", [&](QWidget *p) {
            auto *l = static_cast<PrtLayout *>(p);
            EXPECT_EQ(l->lbl("F012")->text().toStdString(), vb::Trim(cap));
            EXPECT_EQ(l->lbl("Cus")->text().toStdString(), "Rossi Impianti");
            EXPECT_TRUE(l->lbl("F000")->text().toStdString().find(cod) != std::string::npos);
            EXPECT_EQ(l->lbl("T005")->text().toStdString(), "V");
            EXPECT_FALSE(l->lbl("T152")->text().isEmpty()); // the energy class of one unit
            clickButton(p, "Cmd(1)");
            clickButton(p, "Cmd(0)");
        });
        w.Cmd[1]->click();
        EXPECT_TRUE(prt.appeared());
    }
    ASSERT_FALSE(msgs.boxes.empty());
    const QString pdfPath = testsupport::lastSavedPdf(msgs);
    ASSERT_TRUE(QFile::exists(pdfPath)) << msgs.last().text;
    const QString pdf = testsupport::pdfText(pdfPath);
    for (const std::string &t : {cod, vb::Trim(cap), std::string("Rossi Impianti"), std::string("Altitudine")})
        EXPECT_TRUE(pdf.contains(QString::fromStdString(t))) << t << "\n" << pdf.toStdString();

    QString text;
    ASSERT_NO_FATAL_FAILURE(watertest::printToFile(w, "dry.txt", text));
    EXPECT_TRUE(text.contains(QStringLiteral("Riferimento Cliente Rossi Impianti\r\n")));
    std::vector<std::string> cells;
    for (int c : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10})
        cells.push_back(vb::Trim(w.arr.Value(0, c)));
    cells.push_back(szDryDistSon(w.arr.Value(0, 11))); // the distance under its unit
    const QString row = QString::fromStdString(szPrtRow(kPrtRowDryC, cells));
    EXPECT_EQ(row.size(), 120);
    EXPECT_TRUE(text.endsWith(row + "\r\n")) << text.toStdString();
    EXPECT_EQ(text.count(row), 2);
}

} // namespace
