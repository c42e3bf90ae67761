// The cold-room road driven as a user drives it: the main window's "Cella"
// button, the room definition, the second step, the report and its PDF.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"
#include "support/PdfText.h"

#include "app/coldroom/calc/FreezeTime.h"
#include "app/output/PrtLayout.h"
#include "platform/ui/Grid.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

// Reads a label of the preview by name; used to collect key=value pairs before the preview closes.
QString lbl(QWidget *w, const char *key) { return childAs<QLabel>(w, QString::fromLatin1(key))->text(); }

// Selects the row of the grid that shows `name`; false when none does.
// The room of the reference: 6 × 4 × 3 m, 32 °C / 50 % outside, expanded
// polyurethane on every surface (chosen for wall A, which fills the others),
// outer-side air 32 °C but wall C 25 °C and the floor 15 °C.
void typeRoom(QWidget *w)
{
    // Length, width, height, outside temperature and outside humidity go into Txt(0) to Txt(4).
    typeIn(w, "Txt(0)", "6");
    typeIn(w, "Txt(1)", "4");
    typeIn(w, "Txt(2)", "3");
    typeIn(w, "Txt(3)", "32");
    typeIn(w, "Txt(4)", "50");
    {
        ModalHelper iso("FrmSelIso", [](QWidget *d) {
            ASSERT_TRUE(selectRow(childAs<ui::Grid>(d, "TG"), "Poliuretano espanso"));
            clickButton(d, "Cmd(101)");
        });
        // Cmd(0) is wall A, whose insulation fills every empty surface.
        clickButton(w, "Cmd(0)");
    }
    // Indexed like Txt(110+i): index 2 is wall C at 25, index 4 the floor at 15.
    const char *outer[6] = {"32", "32", "25", "32", "15", "32"};
    for (int i = 0; i < 6; ++i)
        typeIn(w, QStringLiteral("Txt(%1)").arg(110 + i), QString::fromLatin1(outer[i]));
}

} // namespace

// The suite gets helpers that find the last saved PDF among the shown messages and extract its
// text.
class ColdRoomRoad : public ColdRoomFixture {
protected:
    // The PDF file named by the last "saved" box, or "".
    QString lastPdf() const { return testsupport::lastSavedPdf(msgs); }
    static QString pdfText(const QString &path) { return testsupport::pdfText(path); }
};

TEST_F(ColdRoomRoad, StorageRoomFromTheMainWindowButton)
{
    Start();
    // Reference loads the storage calculation must reproduce within 1e-6.
    const coldroomtest::StorageExpected e;
    FrmMain main;
    coldroom::vWireColdRoom();
    main.vEnableTools();
    // The button is enabled only after the cold room is wired and the tools are enabled.
    ASSERT_TRUE(main.Cmd[0]->isEnabled());

    QStringList preview;
    // Each helper is armed before the main window's click, because every window opens modally from
    // inside the previous one's code.
    ModalHelper def("FrmDefCell", [](QWidget *w) {
        typeRoom(w);
        auto *cmb = childAs<QComboBox>(w, "Cmb");
        cmb->setCurrentIndex(cmb->findText(QStringLiteral("Verdura"), Qt::MatchEndsWith));
        ASSERT_TRUE(selectRow(childAs<ui::Grid>(w, "TG"), "Broccoli"));
        // With this option the record afterwards reads application 0.
        chooseOpt(w, "Opt(5)");
        clickButton(w, "Cmd(101)");
    });
    ModalHelper cons("FrmDefCellCons", [&](QWidget *w) {
        // Defaults of the window: density of fresh storage, a tenth of the
        // capacity as daily load, 10 W/m².
        EXPECT_EQ("300.00", textOf(w, "Txt(4)").toStdString());
        EXPECT_EQ("15120.000", textOf(w, "Txt(5)").toStdString());
        EXPECT_EQ("1512.000", textOf(w, "Txt(6)").toStdString());
        EXPECT_FALSE(childAs<QLineEdit>(w, "Txt(7)")->isHidden()); // broccoli carry water
        typeIn(w, "Txt(0)", "2");
        typeIn(w, "Txt(1)", "90");
        typeIn(w, "Txt(2)", "20");
        typeIn(w, "Txt(3)", "12");
        typeIn(w, "Txt(7)", "100");
        typeIn(w, "Txt(8)", "15");
        typeIn(w, "Txt(9)", "2");
        typeIn(w, "Txt(10)", "4");
        typeIn(w, "Txt(12)", "100");
        ASSERT_TRUE(selectRow(childAs<ui::Grid>(w, "TG"), "Legno"));
        typeIn(w, "Txt(13)", "10");
        typeIn(w, "Txt(16)", "16");
        // These helpers are armed inside the second step, since the customer and report dialogs
        // open from its Ok.
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Frutta");
            clickButton(d, "Cmd(101)");
        });
        ModalHelper prt("PrtCelCons", [&](QWidget *p) {
            // The label texts are copied now; after Cmd(0) the preview is gone.
            for (const char *k : {"Cli", "Cus", "PRT", "H002", "H005", "H111", "B001", "B030", "B050", "B052", "F000", "F002",
                                  "F003", "F093", "F100", "F102", "F103", "F122", "F123"})
                preview << QString::fromLatin1(k) + "=" + lbl(p, k);
            // Cmd(1) is pressed before closing; the PDF checked below is found through the last
            // saved-file message.
            clickButton(p, "Cmd(1)");
            clickButton(p, "Cmd(0)");
        });
        clickButton(w, "Cmd(101)");
    });
    clickButton(&main, "Cmd(0)");
    // Without this check a window that never opened would let the checks inside its lambda
    // silently not run.
    ASSERT_TRUE(cons.appeared());

    EXPECT_TRUE(errors().empty()) << errors().front();
    const ST_CELLA &c = stCella;
    const double tol = 1e-6;
    EXPECT_NEAR(e.vol, c.flVolCell, tol);
    EXPECT_NEAR(e.cap, c.flCapien, tol);
    EXPECT_NEAR(e.pare, c.flCarPare, tol);
    EXPECT_NEAR(e.aria, c.flCarAria, tol);
    EXPECT_NEAR(e.vent, c.flCarVent, tol);
    EXPECT_NEAR(e.illu, c.flCarIllu, tol);
    EXPECT_NEAR(e.pers, c.flCarPers, tol);
    EXPECT_NEAR(e.prod, c.flCarProd, tol);
    EXPECT_NEAR(e.imba, c.flCarImba, tol);
    EXPECT_NEAR(e.resp, c.flCarResp, tol);
    EXPECT_NEAR(e.acqu, c.flCarAcqu, tol);
    EXPECT_NEAR(e.altr, c.flCarAltr, tol);
    EXPECT_NEAR(e.tot, c.flCarTot, tol);
    EXPECT_NEAR(e.orar, c.flCarOrar, tol);
    // What the selections read.
    EXPECT_EQ(-1, c.bCalcOk);
    EXPECT_EQ(2.0, c.flTemCell);
    EXPECT_EQ(32.0, c.flTemEste);
    EXPECT_EQ(0, c.iApplica);
    // The saved record carries the same hourly load, which is what the selections read.
    EXPECT_EQ(c.flCarOrar, stCellaUlt.flCarOrar);
    EXPECT_EQ(-1, stCellaUlt.bCalcOk);

    // The report as previewed and as printed.
    const QString shown = preview.join('\n');
    EXPECT_TRUE(shown.contains("Cli=Riferimento Cliente")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Cus=Rossi Frutta")) << shown.toStdString();
    EXPECT_EQ("Rossi Frutta", c.szCliente);
    EXPECT_TRUE(shown.contains("H111=Broccoli")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("B030=Imballo immesso giornalmente Legno  -  10 %")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("B050=Temperatura cella / U.R.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("B052=2.0 / 90")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("F003=15.853")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("F100=TOTALE")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("F103=128.938")) << shown.toStdString();
    // The loads of the day in kWh, the hourly plant load in kW.
    EXPECT_TRUE(preview.contains("F002=kWh")) << shown.toStdString();
    EXPECT_TRUE(preview.contains("F102=kWh")) << shown.toStdString();
    EXPECT_TRUE(preview.contains("F122=kW")) << shown.toStdString();
    // The hourly plant load is the day's total over the compressor hours typed: 128.938 kWh ÷ 16 h
    // = 8.0586, shown as 8.059.
    EXPECT_TRUE(shown.contains("F123=8.059")) << shown.toStdString();
    const QString pdf = lastPdf();
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString body = pdfText(pdf);
    // Empty extracted text would make the checks below meaningless.
    ASSERT_FALSE(body.isEmpty()) << "no text in " << pdf.toStdString();
    EXPECT_TRUE(body.contains("Broccoli")) << body.toStdString();
    EXPECT_TRUE(body.contains("128.938")) << body.toStdString();
    EXPECT_TRUE(body.contains("8.059")) << body.toStdString();
}

TEST_F(ColdRoomRoad, FreezingRoomWithTheShiftEstimate)
{
    Start();
    const coldroomtest::FreezingExpected e;
    FrmMain main;
    coldroom::vWireColdRoom();
    main.vEnableTools();

    QStringList shift, preview;
    ModalHelper def("FrmDefCell", [](QWidget *w) {
        typeRoom(w);
        auto *cmb = childAs<QComboBox>(w, "Cmb");
        // The category is matched by its ending, so any prefix in the combo's entries is ignored.
        cmb->setCurrentIndex(cmb->findText(QStringLiteral("Carne"), Qt::MatchEndsWith));
        // A product of our own: freezing point −2 °C, 3.5 / 1.8 kJ/(kg·°C), 250 kJ/kg.
        {
            ModalHelper pro("FrmDefPro", [](QWidget *d) {
                typeIn(d, "Txt(0)", "Prova");
                typeIn(d, "Txt(1)", "-2");
                typeIn(d, "Txt(3)", "3.5");
                typeIn(d, "Txt(4)", "1.8");
                typeIn(d, "Txt(5)", "250");
                typeIn(d, "Txt(6)", "0");
                clickButton(d, "Cmd(101)");
            });
            // Cmd(6) opens the product definition; the saved product is then found by its
            // upper-cased name.
            clickButton(w, "Cmd(6)");
        }
        ASSERT_TRUE(selectRow(childAs<ui::Grid>(w, "TG"), "PROVA"));
        // With this option the record afterwards reads application 3, and the help picture opens
        // before the freezing window.
        chooseOpt(w, "Opt(8)");
        clickButton(w, "Cmd(101)");
    });
    ModalHelper cong("FrmDefCellCong", [&](QWidget *w) {
        typeIn(w, "Txt(0)", "-30");
        typeIn(w, "Txt(1)", "10");
        typeIn(w, "Txt(2)", "-18");
        typeIn(w, "Txt(3)", "2000");
        typeIn(w, "Txt(4)", "200");
        typeIn(w, "Txt(5)", "8");
        // The shift button appears only once Cmd(1) opens the estimate section.
        EXPECT_TRUE(childAs<QWidget>(w, "Cmd(0)")->isHidden());
        clickButton(w, "Cmd(1)"); // the estimate section
        EXPECT_FALSE(childAs<QWidget>(w, "Cmd(0)")->isHidden());
        typeIn(w, "Txt(6)", "50");
        typeIn(w, "Txt(7)", "400");
        typeIn(w, "Txt(8)", "300");
        typeIn(w, "Txt(9)", "3");
        typeIn(w, "Txt(10)", "1.5");
        typeIn(w, "Txt(11)", "1000");
        {
            // The shift window's four boxes are captured, then accepted; its Ok replaces the 8 h
            // in Txt(5) with the estimated minimum time.
            ModalHelper trn("FrmDefTrn", [&](QWidget *t) {
                for (int i = 0; i < 4; ++i)
                    shift << textOf(t, QStringLiteral("Txt(%1)").arg(i));
                clickButton(t, "Cmd(101)");
            });
            clickButton(w, "Cmd(0)");
        }
        // 5.3796 h rounded to two decimals gives 5.38.
        EXPECT_EQ("5.38", textOf(w, "Txt(5)").toStdString());
        ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
        ModalHelper prt("PrtCelProc", [&](QWidget *p) {
            for (const char *k : {"PRT", "H111", "H182", "H192", "H200", "H202", "B001", "B062", "B072", "B081",
                                  "F003", "F031", "F033", "F092", "F093", "F103", "F112", "F113"})
                preview << QString::fromLatin1(k) + "=" + lbl(p, k);
            clickButton(p, "Cmd(1)");
            clickButton(p, "Cmd(0)");
        });
        clickButton(w, "Cmd(101)");
    });
    // Freezing shows the help picture before the freezing-room window.
    ModalHelper hlp("FrmHlp", [](QWidget *h) {
        // The help picture is opened with context type 3.
        EXPECT_EQ(3, giCtxType);
        h->close();
    });
    main.mnuCalc[0]->trigger(); // the "&Calcolo" menu's "Cella" takes the same road
    EXPECT_TRUE(hlp.appeared());
    ASSERT_TRUE(cong.appeared());

    // The worked case of the estimate, as the shift window shows it.
    ASSERT_EQ(4, shift.size());
    // Minutes are cut, not rounded: 0.25115 h = 15.07 min gives " 0h 15", 0.9489 h = 56.93 min
    // gives " 3h 56", 0.1795 h = 10.77 min gives " 1h 10".
    EXPECT_EQ(" 0h 15", shift[0].toStdString());
    EXPECT_EQ(" 3h 56", shift[1].toStdString());
    EXPECT_EQ(" 1h 10", shift[2].toStdString());
    EXPECT_EQ(" 5h 22", shift[3].toStdString());
    EXPECT_NEAR(3.9489, gflTCong, 0.00005);
    EXPECT_NEAR(1.1795, gflTSott, 0.00005);
    EXPECT_NEAR(0.25115, gflTRaff, 0.000005);
    // The minimum time is the sum of the three phases: 0.25115 + 3.9489 + 1.1795 = 5.37955; 0.3796
    // h = 22.78 min shows as " 5h 22".
    EXPECT_NEAR(5.3796, gflTMin, 0.00005);

    EXPECT_TRUE(errors().empty()) << errors().front();
    const ST_CELLA &c = stCella;
    const double tol = 1e-6;
    // The shift hours stored must equal the reference exactly, not just within tolerance.
    EXPECT_EQ(e.shift, c.flOreRaff);
    EXPECT_NEAR(e.pare, c.flCarPare, tol);
    // A freezing room carries no air load.
    EXPECT_EQ(0.0, c.flCarAria);
    EXPECT_NEAR(e.vent, c.flCarVent, tol);
    EXPECT_NEAR(e.prod, c.flCarProd, tol);
    EXPECT_NEAR(e.altr, c.flCarAltr, tol);
    EXPECT_NEAR(e.tot, c.flCarTot, tol);
    EXPECT_NEAR(e.orar, c.flCarOrar, tol);
    EXPECT_EQ(-1, c.bCalcOk);
    EXPECT_EQ(-30.0, c.flTemCell);
    EXPECT_EQ(32.0, c.flTemEste);
    EXPECT_EQ(3, c.iApplica);
    EXPECT_EQ(c.flCarOrar, stCellaUlt.flCarOrar);

    const QString shown = preview.join('\n');
    EXPECT_TRUE(shown.contains("H111=PROVA")) << shown.toStdString();
    // The total of the compressor's hours in kWh, the hourly plant load in kW.
    EXPECT_TRUE(preview.contains("F092=kWh")) << shown.toStdString();
    EXPECT_TRUE(preview.contains("F112=kW")) << shown.toStdString();
    EXPECT_EQ("", c.szCliente); // the customer dialog was closed by its frame
    EXPECT_TRUE(shown.contains("H182=1.500")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("H200=Piastra")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("H202=50 x 400 x 300")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("B062=5.38")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("B081=Unidirezionale")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("F031=5.38 h")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("F093=201.035")) << shown.toStdString();
    // The hourly load is the total over the rounded shift: 201.035 kWh ÷ 5.38 h = 37.367 kW.
    EXPECT_TRUE(shown.contains("F113=37.367")) << shown.toStdString();
    const QString pdf = lastPdf();
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString body = pdfText(pdf);
    ASSERT_FALSE(body.isEmpty()) << "no text in " << pdf.toStdString();
    // The product name and the total must also reach the saved PDF, not only the preview.
    EXPECT_TRUE(body.contains("PROVA")) << body.toStdString();
    EXPECT_TRUE(body.contains("201.035")) << body.toStdString();
}
