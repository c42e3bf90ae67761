// A dry cooler selected and verified as a user does it, from the main
// window's button to the grid, the cart, the printed sheet and the print
// file; every row is checked against the duty and the first re-rated through
// the engine's public header.
#include "DryFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h"
#include "app/selection/Limits.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/Sound.h"
#include "app/selection/water/CoilH2O.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace testsupport;
using drytest::choose;
using drytest::typeIn;

namespace {

struct Row {
    std::string szCod;
    int16_t iNumUnit, iCollNdx;
    double flResaUn, flDtReal, flPorFlu, flLivSon, flSonNor;
};

std::vector<Row> itmAppo()
{
    std::vector<Row> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs));
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
        out.push_back({rs["szCod"].toText(), static_cast<int16_t>(rs["iNumUnit"].toInteger()),
                       static_cast<int16_t>(rs["iCollNdx"].toInteger()), rs["flResaUn"].toNumber(),
                       rs["flDtReal"].toNumber(), rs["flPorFlu"].toNumber(), rs["flLivSon"].toNumber(),
                       rs["flSonNor"].toNumber()});
    return out;
}

class DryRoad : public DryFixture {
protected:
    // Every row meets the duty within the capacity band and the pressure-drop
    // band; the grid shows them in price order; the first row's model,
    // re-rated alone through the engine with the same inputs, gives the same
    // figures.
    void checkRows(FrmSelDryCo &w, double cap, double maxDP)
    {
        vSetLmtDelta(4);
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
            EXPECT_LE(r.flDtReal, 1.2 * maxDP);
            EXPECT_EQ(w.arr.Value(static_cast<int>(i), 17), r.szCod);
            EXPECT_EQ(vb::Trim(w.arr.Value(static_cast<int>(i), 0)), std::to_string(r.iNumUnit) + " x");
            EXPECT_EQ(w.arr.Value(static_cast<int>(i), 2), szFmtUm(r.iNumUnit * r.flResaUn, UM_POWER_KW));
        }

        ST_ITEM st;
        st.iFami = static_cast<int16_t>(std::stoi(w.arr.Value(0, 15)));
        st.iGamm = static_cast<int16_t>(std::stoi(w.arr.Value(0, 16)));
        st.szCod = rows[0].szCod;
        ASSERT_TRUE(bFindStItm(st, 4));
        st.iNumUnit = rows[0].iNumUnit;
        H2OHeaders hdr;
        ASSERT_TRUE(hdr.bLoad());
        COndrix fresh;
        ASSERT_EQ(iCalcCoilH2O(fresh.engine(), st, rows[0].iCollNdx, 1, w.calc.stDuty(), hdr), 0);
        EXPECT_DOUBLE_EQ(st.flResaUn, rows[0].flResaUn);
        EXPECT_DOUBLE_EQ(st.flDtReal, rows[0].flDtReal);
        EXPECT_DOUBLE_EQ(st.flPorFlu, rows[0].flPorFlu);
    }
};

TEST_F(DryRoad, VerticalSelectionFromTheMainWindowMeetsTheDuty)
{
    FrmMain main;
    vSetMainTool(4, [] {
        FrmSelDryCo f;
        f.showModal();
    });
    main.vEnableTools();
    ASSERT_TRUE(main.Cmd[4]->isEnabled());
    bool checked = false;
    ModalHelper win("FrmSelDryCo", [&](QWidget *p) {
        auto &w = *static_cast<FrmSelDryCo *>(p);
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
        checked = true;
        clickButton(&w, "Cmd(100)");
    });
    clickButton(&main, "Cmd(4)");
    EXPECT_TRUE(win.appeared());
    EXPECT_TRUE(checked);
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
    typeIn(&w, "Txt(12)", QString::fromStdString(first.szCod));
    ASSERT_EQ(drytest::shownText(w.Cmb[3]), first.szCod);
    ASSERT_FALSE(w.Cmb[4]->isHidden());
    w.Cmb[4]->setCurrentIndex(first.iCollNdx);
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
    EXPECT_EQ(w.arr.Value(0, 3), ""); // no margin without a required capacity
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

    {
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Impianti");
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
    EXPECT_EQ(rs["iType"].toInteger(), 4);
    EXPECT_EQ(rs["szCus"].toText(), "Rossi Impianti");
    rs.Close();

    QString pdfPath;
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
    const std::string said = msgs.last().text;
    pdfPath = QString::fromStdString(said.substr(said.find('\n') + 1));
    ASSERT_TRUE(QFile::exists(pdfPath)) << said;
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdfPath, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const std::string &t : {cod, vb::Trim(cap), std::string("Rossi Impianti"), std::string("Altitudine")})
        EXPECT_TRUE(pdf.contains(QString::fromStdString(t))) << t << "\n" << pdf.toStdString();

    {
        ModalHelper name("FrmFileName", [](QWidget *d) {
            typeIn(d, "Txt(0)", "dry.txt");
            clickButton(d, "Cmd(101)");
        });
        w.Cmd[3]->click();
        EXPECT_TRUE(name.appeared());
    }
    QFile f(QDir(QString::fromStdString(szReportDir())).filePath("dry.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Riferimento Cliente Rossi Impianti\r\n")));
    std::vector<std::string> cells;
    for (int c : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
        cells.push_back(vb::Trim(w.arr.Value(0, c)));
    const QString row = QString::fromStdString(szPrtRow(kPrtRowDryC, cells));
    EXPECT_EQ(row.size(), 120);
    EXPECT_TRUE(text.endsWith(row + "\r\n")) << text.toStdString();
    EXPECT_EQ(text.count(row), 2);
}

} // namespace
