// The print of a brine-cooler result: the print record, the sheet's labels
// in both modes, what the printer receives, and the print file against its
// golden copy.
#include "BrineFixture.h"

#include "app/brine/PrtBrine.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "support/RecorderScope.h"
#include "support/ValueScope.h"
#include "support/WaterLineChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

using namespace testsupport;

namespace {

// Fixture that fills one fixed set of inputs and a two-row grid; each test hands them straight to
// stBrinePrt and stBrinePrintFile, or copies them into a window, changing fields of shown.sel in
// between.
class BrinePrint : public BrineFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the fixture's folder and messages exist before the inputs
        // below are written.
        BrineFixture::SetUp();
        // The inputs are a 20 kW duty, fluid 7 -> 12, air 20, maximum drop 70, with iCodFlu 1 and
        // "Acqua" as both fluid and mixture; the record test reads this as water, with empty
        // mixture and concentration fields.
        ST_SEL_BRI &s = shown.sel;
        s.iSelMode = 0;
        s.flCapReq = 20;
        s.flTemIng = 7;
        s.flTemUsc = 12;
        s.flTemAri = 20;
        s.flFluMod = 2.0;
        s.flUmiRel = 68;
        s.flMaxDP = 70;
        s.flRiserva = 1;
        s.iCodFlu = 1;
        s.szFluDes = "Acqua";
        s.szMixDes = "Acqua";
        s.szOpzScam = "Rame / alluminio";
        s.szOpzCarr = "Carrozzeria standard";
        s.szOpzAlim = "230V / 1 / 50Hz";
        s.szOpzMoto = "Motori standard";
        s.szOpzSbri = "Sbrinamento elettrico";
        s.szSfxCap = "ED";
        s.szCus = "Rossi Frutta";
        s.szNo0 = "Consegna in marzo";
        // With bRHDefault true the humidity of 68 counts as the default, so the record prints it
        // in parentheses after the air temperature.
        shown.bRHDefault = true;
        // The defrost option's suffix "ED" is what the record's model line ends with in p[307].
        shown.opzSbri.szDes = "Sbrinamento elettrico";
        shown.opzSbri.szSfx = "ED";
        // Two rows as the grid shows them: the second marked for its pressure drop.
        watertest::fillArray(arr,
                             {{"  2 x", "BC45-2A W3", "4.5", "20.405", "2.0", "55.0", "3500", "10000", "60.40", "12.0",
                               "300", "1280.00", "4", "41", "BC45-2A", "1", ""},
                              {"* 1 x", "BI70-206 W6 lungo nome", "7", "19.440", "-2.8", "104.2", "12345678", "8400",
                               "90.10", "17.0", "500", "2140.00", "3", "71", "BI70-206", "2", "Perdita di carico fluido elevata"}},
                             kBrineCols);
    }

    // Row 0 has an empty note and units "  2 x"; row 1 starts with "* " and carries a note, so
    // choosing row 1 or row 0 decides whether p[435] is filled.
    BrineShown shown;
    ui::XArray arr;
};

TEST_F(BrinePrint, RecordHoldsTheInputsTheCaptionsAndTheChosenRow)
{
    // Row 1 is chosen, the marked one: p[315] keeps its "* 1 x" and p[435] is its note behind "*
    // ".
    ST_PRT p = stBrinePrt(shown, arr, 1);
    EXPECT_EQ(p[5], "Temperatura aria / Umidita' relativa");
    EXPECT_EQ(p[7], szFmtUm(20, UM_TEMP) + " / (" + szFmtUm(68, UM_PCT) + ")");
    EXPECT_EQ(p[17], "Temperatura uscita fluido");
    EXPECT_EQ(p[23], "Fluido - Acqua");
    EXPECT_EQ(p[24], ""); // water: no mixture, no concentration
    EXPECT_EQ(p[25], "");
    // The glycol mixture's text already holds its percentage, so it goes whole into p[25] and
    // p[24] stays empty.
    shown.sel.szFluDes = "Glicole etilenico";
    shown.sel.szMixDes = "Glicole etilenico 30%";
    const ST_PRT glycol = stBrinePrt(shown, arr, 1);
    EXPECT_EQ(glycol[23], "Fluido - Glicole etilenico");
    EXPECT_EQ(glycol[24], ""); // the mixture's text carries its %
    EXPECT_EQ(glycol[25], "Glicole etilenico 30%");
    EXPECT_EQ(p[37], "1");
    EXPECT_EQ(p[41], ""); // rows 6 to 8 only for the user's fluid
    EXPECT_EQ(p[84], "Sbrinamento elettrico");
    EXPECT_EQ(p[85], "");
    EXPECT_EQ(p[89], "Capacita' richiesta");
    EXPECT_EQ(p[131], gszGrdCap[0]);
    EXPECT_EQ(p[136], gszGrdCap[16]);
    EXPECT_EQ(p[137], gszGrdCap[7]);
    EXPECT_EQ(p[142], "");
    EXPECT_EQ(p[148], vb::Trim(stUm[UM_LIQ_FLOW].szUm));
    EXPECT_EQ(p[307], gszGrdCap[17] + ":  * 1 x   BI70-206 W6 lungo nome ED");
    EXPECT_EQ(p[315], "* 1 x");
    EXPECT_EQ(p[324], "17.0");
    EXPECT_EQ(p[435], "*  Perdita di carico fluido elevata");

    // Air below 0: no humidity; at 0 it is printed; typed, without parentheses.
    struct Case {
        double air;
        bool def;
        std::string cap, val;
    } cases[] = {{-0.5, true, "Temperatura aria", szFmtUm(-0.5, UM_TEMP)},
                 {0, false, "Temperatura aria / Umidita' relativa", "0 / " + szFmtUm(68, UM_PCT)}};
    // Air -0.5 with the default humidity drops the humidity from caption and value; air 0 as typed
    // (def false) keeps it, printed without parentheses and with the air as plain "0".
    for (const Case &c : cases) {
        shown.sel.flTemAri = c.air;
        shown.bRHDefault = c.def;
        // Row 0 is unmarked, so p[435] must come out empty in every case.
        p = stBrinePrt(shown, arr, 0);
        EXPECT_EQ(p[5], c.cap);
        EXPECT_EQ(p[7], c.val);
        EXPECT_EQ(p[435], "");
    }

    // The user's fluid: its name, density, specific heat, conductivity, viscosity.
    shown.sel.iCodFlu = iCodFluUsr;
    shown.sel.szFluDes = "Fluido definito dall´utente";
    shown.fluUsr = {"Salamoia", 1100, 3500, 0.5, 2.0};
    shown.sel.flFluMod = 1.0;
    shown.sel.flFluPor = 2500;
    // A reserve of 0 is expected to leave p[37] empty, where the reserve of 1 above printed "1".
    shown.sel.flRiserva = 0;
    p = stBrinePrt(shown, arr, 0);
    EXPECT_EQ(p[17], "Portata fluido");
    EXPECT_EQ(p[19], szFmtUm(2500, UM_LIQ_FLOW));
    EXPECT_EQ(p[23], "Fluido - Fluido definito dall´utente: Salamoia");
    EXPECT_EQ(p[24], vb::Trim(stUm[UM_DENSITY].szUm));
    EXPECT_EQ(p[25], szFmtUm(1100, UM_DENSITY));
    EXPECT_EQ(p[41], "Fluido - Calore specifico");
    EXPECT_EQ(p[49], szFmtUm(0.5, UM_CONDUCT));
    EXPECT_EQ(p[55], szFmtUm(2.0, UM_VISCOSITY));
    EXPECT_EQ(p[37], ""); // a reserve of 0 prints as nothing
    EXPECT_EQ(p[137], gszGrdCap[8]);
}

TEST_F(BrinePrint, PrintFileMatchesItsGoldenCopy)
{
    stUsrCfg.szReportDir = "Report";
    // The record and the grid feed stBrinePrintFile; the bytes written come back in t for the
    // golden comparison.
    const ST_PRT p = stBrinePrt(shown, arr, 1);
    QByteArray t;
    ASSERT_NO_FATAL_FAILURE(watertest::writePrintFile(folder->file("golden-out.txt").toStdString(), p,
                                                      stBrinePrintFile(p, arr, shown), t));
    testsupport::expectGolden(t, "tests/app/brine/golden/brine-print.txt");
    // Lines end with CR LF; the input rows are 85 characters, the table's 111.
    const QStringList lines = QString::fromUtf8(t).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_TRUE(lines.last().isEmpty());
    // Pieces 10 to 24 are the input rows, each 85 characters; 28 to 31 and 36 are table rows of
    // 111.
    for (int i = 10; i <= 24; ++i)
        EXPECT_EQ(lines[i].size(), 85) << i;
    for (int i : {28, 29, 30, 31, 36})
        EXPECT_EQ(lines[i].size(), 111) << i;
}

TEST_F(BrinePrint, SheetLeavesOutWhatAVerificationDoesNotAskAndSaysItHasNoDrawing)
{
    FrmSelBrine w;
    w.load();
    w.shown = shown;
    w.arr = arr;
    w.TG->setArray(&w.arr);
    w.TG->setRow(0);
    // Mode 1 is a verification; with customer and note cleared, the customer and notes labels
    // listed below must print empty.
    w.shown.sel.iSelMode = 1;
    w.shown.sel.szCus.clear();
    w.shown.sel.szNo0.clear();
    // The EC flag and the printer's recorder go back as they were, whatever
    // the checks find.
    const testsupport::ValueScope<bool> motoEC(gbMotoEC, true);
    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    std::map<std::string, std::string> labels;
    std::vector<std::string> hidden;
    // With the customer cleared the window opens FrmDefCus; it is closed unanswered and the test
    // only checks that it appeared.
    ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
    // The sheet's labels and the hidden state of three of them are read while the sheet is open,
    // before Cmd(1) and Cmd(0) are clicked; the check below expects exactly one document in the
    // recorder afterwards.
    ModalHelper sheet("PrtBrine", [&](QWidget *p) {
        auto *l = static_cast<PrtLayout *>(p);
        for (QLabel *lab : l->findChildren<QLabel *>())
            labels[lab->objectName().toStdString()] = lab->text().toStdString();
        for (const char *k : {"B008", "B018", "F018"})
            if (l->lbl(k)->isHidden())
                hidden.push_back(k);
        clickButton(p, "Cmd(1)");
        clickButton(p, "Cmd(0)");
    });
    w.Cmd[1]->click();
    ASSERT_TRUE(sheet.appeared());
    EXPECT_TRUE(cus.appeared());
    for (const char *k : {"H040", "H041", "H042", "H050", "H051", "H052", "H140", "H141", "H142", "B004", "B014",
                          "F014", "CLI", "Cus", "NO3", "F155"})
        EXPECT_EQ(labels[k], "") << k;
    EXPECT_NE(labels["PRT"].find("Verifica"), std::string::npos);
    EXPECT_EQ(labels["F013"], "20.405");
    EXPECT_EQ(labels["B008"], gszGrdCap[10]); // filled, never shown
    EXPECT_EQ(labels["F018"], "60.40");
    EXPECT_EQ(hidden, (std::vector<std::string>{"B008", "B018", "F018"}));
    EXPECT_NE(labels["NO2"].find("Commutazione Elettronica"), std::string::npos);
    EXPECT_EQ(labels["T140"], "Circuiti");
    // No brine cooler has a drawing: the page says so, in the sheet's
    // language, and carries no picture in the drawing's place.
    ASSERT_EQ(rec.documents.size(), 1u);
    EXPECT_EQ(labels["TechNote"], "Disegno tecnico non disponibile");
    EXPECT_NE(rec.findText("Disegno tecnico non disponibile"), nullptr);
    // Pictures under 1000 units tall are taken as the logos, so any taller picture would be a
    // drawing in the drawing's place.
    for (const auto &d : rec.pictures())
        EXPECT_LT(d.y2 - d.y, 1000) << "a picture of " << d.x2 - d.x << " x " << d.y2 - d.y; // the logos alone
    EXPECT_EQ(rec.findText("B018"), nullptr);
}

TEST_F(BrinePrint, PrintFileReplacesAFileOfTheSameNameOnlyWhenAsked)
{
    FrmSelBrine w;
    w.load();
    w.shown = shown;
    w.arr = arr;
    w.TG->setArray(&w.arr);
    w.TG->setRow(0);
    // The file sits in the report directory under the name the dialog will be given; mkpath lets
    // it be written even when the directory does not exist yet.
    const QString path = QDir(QString::fromStdString(szReportDir())).filePath("same.txt");
    QDir().mkpath(QFileInfo(path).path());
    {
        // The inner scope closes the file, so "earlier" is on disk before the window writes.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier\r\n");
    }
    // kNo comes first so the file still starts with "earlier" when kYes is tried; each answer is
    // queued before Cmd(3) asks whether to replace the file.
    for (int answer : {ui::kNo, ui::kYes}) {
        msgs.answers.push_back(answer);
        ModalHelper name("FrmFileName", [](QWidget *d) {
            brinetest::typeIn(d, "Txt(0)", "same.txt");
            clickButton(d, "Cmd(101)");
        });
        w.Cmd[3]->click();
        ASSERT_TRUE(name.appeared());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray t = f.readAll();
        // Refusing keeps the earlier content at the start; accepting must remove it entirely, not
        // just write after it.
        EXPECT_EQ(t.startsWith("earlier"), answer == ui::kNo);
        if (answer == ui::kYes) {
            EXPECT_FALSE(t.contains("earlier"));
        }
    }
}

} // namespace
