// A brine cooler selected and verified as a user does it, from the main
// window's button to the grid, the cart, the printed sheet and the print
// file; every row is checked against the duty and re-rated through the
// engine's public header.
#include "BrineFixture.h"

#include "app/output/PrtLayout.h"
#include "support/PdfText.h"
#include "support/WaterLineChecks.h"

using namespace testsupport;
using brinetest::choose;
using brinetest::typeIn;
using Row = watertest::ItmAppoRow;
using watertest::itmAppo;

namespace {

class BrineRoad : public WaterRoadFixture {
protected:
    // Every row meets the duty (pressure drop up to 1.1 times the largest)
    // and the first re-rates the same on a fresh engine.
    static void checkRows(FrmSelBrine &w, double cap, double maxDP)
    {
        const watertest::GridLayout g{
            .iKind = 8, .flDpHigh = 1.1, .iColCap = 3, .iColFam = kBrineColFam, .bUnitsPadded = true};
        watertest::checkRoadRows(w, g, cap, maxDP);
    }
};

TEST_F(BrineRoad, WaterSelectionFromTheMainWindowMeetsTheDuty)
{
    runFromMainWindow<FrmSelBrine>(3, "FrmSelBrine", [&](FrmSelBrine &w) {
        EXPECT_EQ(brinetest::shownText(w.Cmb[1]), "Acqua");
        ASSERT_TRUE(choose(w.Cmb[3], "Brine cooler cubici"));
        duty(w, "20", "7", "12", "20");
        clickButton(&w, "Cmd(101)");
        EXPECT_TRUE(errors().empty()) << errors().front();
        // The humidity field was hidden: its default, shown in the box.
        EXPECT_EQ(w.calc.stSel.flUmiRel, 68);
        EXPECT_EQ(brinetest::textOf(&w, "Txt(4)"), szFmtUm(68, UM_PCT));
        checkRows(w, 20, 70);
    });
}

TEST_F(BrineRoad, GlycolSelectionAndVerificationOfItsFirstRow)
{
    FrmSelBrine w;
    w.load();
    glycol(w);
    ASSERT_TRUE(choose(w.Cmb[3], "Brine cooler industriali"));
    duty(w, "30", "-4", "0", "5");
    w.Cmd[101]->click();
    ASSERT_TRUE(errors().empty()) << errors().front();
    checkRows(w, 30, 70);
    const auto rows = itmAppo();
    // At most one row per model, each with its fewest units.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_NE(rows[i].szCod, rows[j].szCod);

    // Verify the first row's model alone: one unit of the chosen variant.
    const Row first = rows[0];
    w.Opt[1]->click();
    ASSERT_TRUE(w.Opt[1]->isChecked());
    ASSERT_NO_FATAL_FAILURE(verifyAlone(w, first, {"Txt(9)", 5, 12, 4}));
    EXPECT_EQ(w.shown.sel.flMaxDP, 0);
}

// The everyday duty of a brine cooler: ethylene glycol 30 % from -8 to
// -4 degC, air at 0 degC, below the coldest temperature of the glycol's
// source tables. Every family has rows that meet it.
TEST_F(BrineRoad, GlycolFromMinusEightToMinusFourWithAirAtZeroMeetsTheDuty)
{
    FrmSelBrine w;
    w.load();
    glycol(w);
    for (const char *family : {"Brine cooler industriali", "Brine cooler cubici"}) {
        SCOPED_TRACE(family);
        ASSERT_TRUE(choose(w.Cmb[3], family));
        duty(w, "8", "-8", "-4", "0");
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        checkRows(w, 8, 70);
    }
}

TEST_F(BrineRoad, ChosenRowGoesIntoTheCartAndPrintsToPdfAndToTheFile)
{
    FrmSelBrine w;
    w.load();
    ASSERT_TRUE(choose(w.Cmb[3], "Brine cooler cubici"));
    duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);
    const std::string cod = w.arr.Value(0, 14);
    const std::string cap = w.arr.Value(0, 3);

    // The cart: the customer is asked once, then the cart window opens.
    ASSERT_NO_FATAL_FAILURE(watertest::addToCart(w, "Rossi Frutta", cod, 8, std::stoi(vb::Trim(w.arr.Value(0, 0)))));

    // The sheet: previewed, printed to PDF; its figures read back.
    {
        ModalHelper prt("PrtBrine", [&](QWidget *p) {
            auto *l = static_cast<PrtLayout *>(p);
            EXPECT_EQ(l->lbl("F013")->text().toStdString(), cap);
            EXPECT_EQ(l->lbl("Cus")->text().toStdString(), "Rossi Frutta");
            EXPECT_TRUE(l->lbl("F000")->text().toStdString().find(cod) != std::string::npos);
            clickButton(p, "Cmd(1)");
            clickButton(p, "Cmd(0)");
        });
        w.Cmd[1]->click();
        EXPECT_TRUE(prt.appeared());
    }
    const QString pdfPath = testsupport::lastSavedPdf(msgs);
    ASSERT_TRUE(QFile::exists(pdfPath)) << pdfPath.toStdString();
    const QString pdf = testsupport::pdfText(pdfPath);
    for (const std::string &t : {cod, cap, std::string("Rossi Frutta"), std::string("Temperatura aria")})
        EXPECT_TRUE(pdf.contains(QString::fromStdString(t))) << t << "\n" << pdf.toStdString();

    // The print file: the name asked, the file in the report folder.
    QString text;
    ASSERT_NO_FATAL_FAILURE(watertest::printToFile(w, "brine.txt", text));
    EXPECT_TRUE(text.contains(QStringLiteral("Riferimento Cliente Rossi Frutta\r\n")));
    EXPECT_TRUE(text.contains(QString::fromStdString(cap)));
    // Every grid row has its table line; the file ends with the chosen row.
    std::vector<std::string> cells;
    for (int c = 0; c < 10; ++c)
        cells.push_back(vb::Trim(w.arr.Value(0, c)));
    const QString row = QString::fromStdString(szPrtRow(kPrtRowBrin, cells));
    EXPECT_TRUE(text.endsWith(row + "\r\n")) << text.toStdString();
    EXPECT_EQ(text.count(row), 2);
}

} // namespace
