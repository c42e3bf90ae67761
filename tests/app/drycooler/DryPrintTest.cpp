// The print of a dry-cooler result: the print record in both modes and for
// each sound kind, the cleaned option suffixes, the note of a row's own
// mark, the sheet's labels, and the print file against its golden copy.
#include "DryFixture.h"

#include "app/drycooler/PrtDryCo.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h"
#include "app/selection/water/WaterGrid.h"
#include "support/WaterLineChecks.h"

#include <QFile>

using namespace testsupport;

namespace {

// Builds a selection-mode record with ethylene glycol, sound type 2 at 100 m and a -5 reserve,
// plus two grid rows; each test then changes single fields of this state.
class DryPrint : public DryFixture {
protected:
    void SetUp() override
    {
        DryFixture::SetUp();
        ST_SEL_DRY &s = shown.sel;
        s.iSelMode = 0;
        s.flCapReq = 100;
        s.flTemIng = 40;
        s.flTemUsc = 35;
        s.iFluMod = 2;
        s.flTemAri = 25;
        s.flMaxDP = 70;
        // A negative reserve checks that the print record keeps its sign.
        s.flRiserva = -5;
        s.flAltitud = 1200;
        s.iMinMot = 2;
        s.iFluAri = 1;
        s.iCodFlu = 2;
        s.szFluDes = "Glicole etilenico";
        s.szMixDes = "Glicole etilenico 30%";
        // Type 2 prints as the grid caption with the distance (p[53]); type 1, set below, prints
        // with no distance anywhere.
        s.iSonType = 2;
        s.flSonReq = 60;
        s.flSonDst = 100;
        s.szOpzScam = "Rame / rame";
        s.szOpzAlim = "400V / 3 / 50Hz";
        s.szOpzMoto = "Motori standard";
        s.szSfxCap = "CU - T";
        s.szCus = "Rossi Impianti";
        s.szNo0 = "Consegna in marzo";
        s.szNo1 = "Seconda nota";
        // Two rows as the grid shows them: the second marked for its pressure drop.
        watertest::fillArray(arr,
                             {{"  2 x", "DV-316N W16", "101.300", "1.3", "27.1", "18300.0", "31200", "396.8", "31.1",
                               "3 x 500", "86", "55 (100m)", "900", "B", "  6520.00", "30", "11", "DV-316N", "2", "0",
                               "50.65"},
                              {"* 1 x", "DX-432N W32 lungo", "117.560", "17.6", "104.9", "21200.0", "58000", "512.4",
                               "30.2", "4 x 800", "93", "62 (100m)", "6400", "E", "* 9980.00", "30", "13", "DX-432N",
                               "3", "3", "117.56"}},
                             kDryCols);
    }

    DryShown shown;
    ui::XArray arr;
};

TEST_F(DryPrint, RecordHoldsTheInputsTheCaptionsAndTheChosenRow)
{
    // Index 1 picks the DX row marked "* 1 x"; the record is a vector of texts addressed by field
    // number.
    ST_PRT p = stDryPrt(shown, arr, 1);
    EXPECT_NE(p[3].find("Dry cooler"), std::string::npos);
    EXPECT_NE(p[3].find("Selezione"), std::string::npos);
    EXPECT_EQ(p[5], "Temperatura aria");
    EXPECT_EQ(p[17], "Temperatura uscita fluido");
    EXPECT_EQ(p[23], "Fluido - Glicole etilenico");
    EXPECT_EQ(p[25], "Glicole etilenico 30%");
    EXPECT_EQ(p[37], "-5"); // a negative reserve with its sign
    EXPECT_EQ(p[43], szFmtUm(1200, UM_DIST));
    EXPECT_EQ(p[49], "2");
    EXPECT_EQ(p[53], gszGrdCap[21] + " 100 m");
    EXPECT_EQ(p[55], "60");
    EXPECT_EQ(p[84], "Rame / rame");
    EXPECT_EQ(p[101], "Capacita' richiesta");
    EXPECT_EQ(p[131], "");
    EXPECT_EQ(p[136], "Portata fluido");
    EXPECT_EQ(p[147], vb::Trim(stUm[UM_LIQ_FLOW].szUm));
    EXPECT_EQ(p[140], gszGrdCap[12]);
    EXPECT_EQ(p[141], gszGrdCap[14]);
    EXPECT_EQ(p[142], gszGrdCap[0]);
    EXPECT_EQ(p[152], vb::Trim(stUm[UM_LENGTH].szUm));
    // p[307] joins the caption, the units cell, the designation and szSfxCap, each separated by
    // spaces.
    EXPECT_EQ(p[307], gszGrdCap[17] + ":  * 1 x   DX-432N W32 lungo CU - T");
    EXPECT_EQ(p[315], "* 1 x");
    EXPECT_EQ(p[322], "30.2");
    EXPECT_EQ(p[324], "93");
    EXPECT_EQ(p[325], "62 (100m)");
    // The row's own reason, whatever the last marked row of the grid was.
    EXPECT_EQ(p[435], "*  Perdita di carico fluido elevata");
    // After the call, gflResaPrt holds 117.56, the value in the chosen row's last column.
    EXPECT_DOUBLE_EQ(gflResaPrt, 117.56);
    // With its star cell set to "1", the same row's note becomes the motors' air reason, while
    // unmarked row 0 gets an empty note.
    arr.setValue(1, kDryColStar, "1");
    EXPECT_EQ(stDryPrt(shown, arr, 1)[435], "*  Temp. aria troppo elevata per i motori");
    EXPECT_EQ(stDryPrt(shown, arr, 0)[435], "");

    // The sound power: no distance anywhere.
    shown.sel.iSonType = 1;
    // Sound power uses caption 13 in the table, and the distance caption, length unit and distance
    // cell are all blank.
    p = stDryPrt(shown, arr, 0);
    EXPECT_EQ(p[53], gszGrdCap[20]);
    EXPECT_EQ(p[140], gszGrdCap[13]);
    EXPECT_EQ(p[141], "");
    EXPECT_EQ(p[152], "");
    EXPECT_EQ(p[325], "");
    // No sound requirement, and a verification: no sound, largest pressure
    // drop, reserve or fewest motors.
    shown.sel.iSonType = 0;
    shown.sel.iSelMode = 1;
    p = stDryPrt(shown, arr, 0);
    EXPECT_NE(p[3].find("Verifica"), std::string::npos);
    // These fields hold the sound, the largest pressure drop, the reserve and the fewest motors,
    // and verification leaves each of them blank.
    for (int f : {29, 31, 35, 37, 47, 49, 53, 55})
        EXPECT_EQ(p[static_cast<size_t>(f)], "") << f;
}

TEST_F(DryPrint, OptionSuffixesLoseTheMicrochannelCodeAndTheDistanceComesFromTheCell)
{
    struct Case {
        const char *des, *sfx, *printed;
    } cases[] = {
        {"DV-316N W16", "CU - MF - T", "CU - MF - T"},
        {"DX MF W8", "CU - MF - T", "CU - T"},
        {"JVD-407 W8", "MF - T - ", "T"},
        {"QXH-MF210", " - MF", ""},
    };
    // In these cases "MF" is dropped with its separator for the DX, JVD and QXH designations but
    // kept for DV, and a trailing " - " goes too: "MF - T - " prints as "T", and " - MF" prints as
    // nothing.
    for (const Case &k : cases)
        EXPECT_EQ(szDrySfxClean(k.des, k.sfx), k.printed) << k.des << " '" << k.sfx << "'";
    // The distance is the number inside the parentheses before "m", with padding ignored; a cell
    // without parentheses comes back whole ("86"), and an empty cell stays empty.
    EXPECT_EQ(szDryDistSon("55 (100m)"), "100");
    EXPECT_EQ(szDryDistSon(" 55 (5m) "), "5");
    EXPECT_EQ(szDryDistSon("86"), "86");
    EXPECT_EQ(szDryDistSon(""), "");
}

// Same checks as the window test: both modes, row 1, and the layout inspected while it is shown.
TEST_F(DryPrint, SheetShowsTheSoundAtItsDistanceAndLeavesOutWhatAVerificationDoesNotAsk)
{
    FrmSelDryCo w;
    w.load();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        shown.sel.iSelMode = static_cast<int16_t>(mode);
        w.shown = shown;
        w.arr = arr;
        vH2OBindGrid(w.TG, w.arr);
        w.TG->setRow(1);
        bool seen = false;
        ModalHelper prt("PrtDryCo", [&](QWidget *pw) {
            auto *l = static_cast<PrtLayout *>(pw);
            auto text = [&](const char *k) { return l->lbl(k)->text().toStdString(); };
            EXPECT_EQ(text("Cli"), "Riferimento Cliente");
            EXPECT_EQ(text("NO0"), "Consegna in marzo");
            EXPECT_EQ(text("F155"), "*  Perdita di carico fluido elevata");
            EXPECT_EQ(text("B008"), gszGrdCap[12] + " 100 mt.");
            EXPECT_EQ(text("F019"), "93");
            EXPECT_EQ(text("T005"), "V");
            EXPECT_EQ(text("H000"), "Temperatura aria");
            EXPECT_EQ(text("H160").empty(), mode == 1);
            EXPECT_EQ(text("B003").empty(), mode == 1);
            EXPECT_EQ(text("F013").empty(), mode == 1);
            EXPECT_EQ(text("H040").empty(), mode == 1);
            seen = true;
            clickButton(pw, "Cmd(0)");
        });
        w.Cmd[1]->click();
        EXPECT_TRUE(prt.appeared());
        EXPECT_TRUE(seen);
    }
}

TEST_F(DryPrint, PrintFileMatchesItsGoldenCopy)
{
    const ST_PRT p = stDryPrt(shown, arr, 1);
    QByteArray t;
    // The print file is written from the record for row 1 plus the file text that stDryPrintFile
    // builds from the record, rows and shown state; t receives the bytes compared with the golden
    // copy.
    ASSERT_NO_FATAL_FAILURE(watertest::writePrintFile(folder->file("golden-out.txt").toStdString(), p,
                                                      stDryPrintFile(p, arr, shown), t));
    testsupport::expectGolden(t, "tests/app/drycooler/golden/dry-print.txt");
    // Lines end with CR LF; the input rows are 85 characters, the table's 120.
    const QStringList lines = QString::fromUtf8(t).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty());
    int table = 0, inputs = 0;
    // Lines are counted by width alone, so any other line of 120 or 85 characters would also
    // change these counts.
    for (const QString &l : lines) {
        table += l.size() == 120;
        inputs += l.size() == 85;
    }
    EXPECT_EQ(table, 2 + 2 + 1); // captions, units, two rows, the chosen row
    EXPECT_EQ(inputs, 17);
}

} // namespace
