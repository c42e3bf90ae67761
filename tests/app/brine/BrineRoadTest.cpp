// A brine cooler selected and verified as a user does it, from the main
// window's button to the grid, the cart, the printed sheet and the print
// file; every row is checked against the duty and re-rated through the
// engine's public header.
#include "BrineFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h"
#include "app/selection/Limits.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/CoilH2O.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>

using namespace testsupport;
using brinetest::choose;
using brinetest::typeIn;

namespace {

struct Row {
    std::string szCod;
    int16_t iNumUnit, iCollNdx;
    double flResaUn, flDtReal, flPorFlu;
};

std::vector<Row> itmAppo()
{
    std::vector<Row> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs));
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
        out.push_back({rs["szCod"].toText(), static_cast<int16_t>(rs["iNumUnit"].toInteger()),
                       static_cast<int16_t>(rs["iCollNdx"].toInteger()), rs["flResaUn"].toNumber(),
                       rs["flDtReal"].toNumber(), rs["flPorFlu"].toNumber()});
    return out;
}

class BrineRoad : public BrineFixture {
protected:
    // Every row meets the duty within the capacity band and the pressure-drop
    // limit; the grid shows them in price order; the first row's model,
    // re-rated alone through the engine with the same inputs, gives the same
    // capacity and pressure drop.
    void checkRows(FrmSelBrine &w, double cap, double maxDP)
    {
        vSetLmtDelta(8);
        const double low = cap * (1 - gflLmtInf), high = (cap + cap / 100) * (1 + gflLmtSup);
        const auto rows = itmAppo();
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(w.arr.rowCount(), static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row &r = rows[i];
            SCOPED_TRACE(r.szCod);
            EXPECT_GE(r.iNumUnit * r.flResaUn, low);
            EXPECT_LE(r.iNumUnit * r.flResaUn, high);
            EXPECT_GE(r.flDtReal, 0.2 * maxDP);
            EXPECT_LE(r.flDtReal, 1.1 * maxDP);
            EXPECT_EQ(w.arr.Value(static_cast<int>(i), 14), r.szCod);
            EXPECT_EQ(w.arr.Value(static_cast<int>(i), 0), "  " + std::to_string(r.iNumUnit) + " x");
            EXPECT_EQ(w.arr.Value(static_cast<int>(i), 3), szFmtUm(r.iNumUnit * r.flResaUn, UM_POWER_KW));
        }

        ST_ITEM st;
        st.iFami = static_cast<int16_t>(std::stoi(w.arr.Value(0, 12)));
        st.iGamm = static_cast<int16_t>(std::stoi(w.arr.Value(0, 13)));
        st.szCod = rows[0].szCod;
        ASSERT_TRUE(bFindStItm(st, 8));
        st.iNumUnit = rows[0].iNumUnit;
        ST_H2O_DUTY d = w.calc.stDuty();
        H2OHeaders hdr;
        ASSERT_TRUE(hdr.bLoad());
        COndrix fresh;
        ASSERT_EQ(iCalcCoilH2O(fresh.engine(), st, rows[0].iCollNdx, 1, d, hdr), 0);
        EXPECT_DOUBLE_EQ(st.flResaUn, rows[0].flResaUn);
        EXPECT_DOUBLE_EQ(st.flDtReal, rows[0].flDtReal);
        EXPECT_DOUBLE_EQ(st.flPorFlu, rows[0].flPorFlu);
    }
};

TEST_F(BrineRoad, WaterSelectionFromTheMainWindowMeetsTheDuty)
{
    FrmMain main;
    vSetMainTool(3, [] {
        FrmSelBrine f;
        f.showModal();
    });
    main.vEnableTools();
    ASSERT_TRUE(main.Cmd[3]->isEnabled());
    bool checked = false;
    ModalHelper win("FrmSelBrine", [&](QWidget *p) {
        auto &w = *static_cast<FrmSelBrine *>(p);
        EXPECT_EQ(brinetest::shownText(w.Cmb[1]), "Acqua");
        ASSERT_TRUE(choose(w.Cmb[3], "Brine cooler cubici"));
        duty(w, "20", "7", "12", "20");
        clickButton(&w, "Cmd(101)");
        EXPECT_TRUE(errors().empty()) << errors().front();
        // The humidity field was hidden: its default, shown in the box.
        EXPECT_EQ(w.calc.stSel.flUmiRel, 68);
        EXPECT_EQ(brinetest::textOf(&w, "Txt(4)"), szFmtUm(68, UM_PCT));
        checkRows(w, 20, 70);
        checked = true;
        clickButton(&w, "Cmd(100)");
    });
    clickButton(&main, "Cmd(3)");
    EXPECT_TRUE(win.appeared());
    EXPECT_TRUE(checked);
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
    brinetest::typeIn(&w, "Txt(9)", QString::fromStdString(first.szCod));
    ASSERT_EQ(brinetest::shownText(w.Cmb[5]), first.szCod);
    ASSERT_FALSE(w.Cmb[12]->isHidden());
    w.Cmb[12]->setCurrentIndex(first.iCollNdx);
    w.Cmd[101]->click();
    ASSERT_TRUE(errors().empty()) << errors().front();
    const auto ver = itmAppo();
    ASSERT_EQ(ver.size(), 1u);
    EXPECT_EQ(ver[0].szCod, first.szCod);
    EXPECT_EQ(ver[0].iNumUnit, 1);
    EXPECT_EQ(ver[0].iCollNdx, first.iCollNdx);
    if (first.iNumUnit == 1) {
        EXPECT_DOUBLE_EQ(ver[0].flResaUn, first.flResaUn);
    }
    EXPECT_EQ(w.arr.Value(0, 4), ""); // no margin without a required capacity
    EXPECT_EQ(w.shown.sel.flMaxDP, 0);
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
    {
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Frutta");
            clickButton(d, "Cmd(101)");
        });
        ModalHelper cart("FrmCart", [](QWidget *c) { clickButton(c, "Cmd(100)"); });
        w.Cmd[2]->click();
        EXPECT_TRUE(cus.appeared());
        EXPECT_TRUE(cart.appeared());
    }
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM TbCart", rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["szCod"].toText(), cod);
    EXPECT_EQ(rs["iType"].toInteger(), 8);
    EXPECT_EQ(rs["szCus"].toText(), "Rossi Frutta");
    EXPECT_EQ(rs["i_Qta"].toInteger(), std::stoi(vb::Trim(w.arr.Value(0, 0))));
    rs.Close();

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
    {
        ModalHelper name("FrmFileName", [](QWidget *d) {
            typeIn(d, "Txt(0)", "brine.txt");
            clickButton(d, "Cmd(101)");
        });
        w.Cmd[3]->click();
        EXPECT_TRUE(name.appeared());
    }
    QFile f(QDir(QString::fromStdString(szReportDir())).filePath("brine.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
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
