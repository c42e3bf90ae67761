// The print of a dry-cooler result: the print record in both modes and for
// each sound kind, the cleaned option suffixes, the note of a row's own
// mark, the labels the sheet takes besides the record, and the print file
// against its golden copy.
#include "DryPrintFixture.h"

#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h"

#include <QFile>

using namespace testsupport;

namespace {

TEST_F(DryPrint, RecordHoldsTheInputsTheCaptionsAndTheChosenRow)
{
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
    EXPECT_EQ(p[307], gszGrdCap[17] + ":  * 1 x   DX-432N W32 lungo CU - T");
    EXPECT_EQ(p[315], "* 1 x");
    EXPECT_EQ(p[322], "30.2");
    EXPECT_EQ(p[324], "93");
    EXPECT_EQ(p[325], "100"); // the distance, under its unit m (field 152)
    // The row's own reason, whatever the last marked row of the grid was.
    EXPECT_EQ(p[435], "*  Perdita di carico fluido elevata");
    EXPECT_DOUBLE_EQ(gflResaPrt, 117.56);
    arr.setValue(1, kDryColNote, "Temp. aria troppo elevata per i motori");
    EXPECT_EQ(stDryPrt(shown, arr, 1)[435], "*  Temp. aria troppo elevata per i motori");
    EXPECT_EQ(stDryPrt(shown, arr, 0)[435], "");

    // The sound power: no distance anywhere.
    shown.sel.iSonType = 1;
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
    for (const Case &k : cases)
        EXPECT_EQ(szDrySfxClean(k.des, k.sfx), k.printed) << k.des << " '" << k.sfx << "'";
    EXPECT_EQ(szDryDistSon("55 (100m)"), "100");
    EXPECT_EQ(szDryDistSon(" 55 (5m) "), "5");
    EXPECT_EQ(szDryDistSon("86"), "86");
    EXPECT_EQ(szDryDistSon(""), "");
}

TEST_F(DryPrint, SheetLabelsCarryTheDistanceOfTheRowsSoundAndTheNoteOfItsOwnMark)
{
    using Labels = std::vector<std::pair<std::string, std::string>>;
    const bool ec = gbMotoEC;
    gbMotoEC = false;
    // A selection: the sound caption with the distance of the row's cell,
    // the note of a marked row, none for a row without mark.
    EXPECT_EQ(vDrySheetLabels(stDryPrt(shown, arr, 1), shown.sel, arr.Value(1, 11)),
              (Labels{{"B008", gszGrdCap[12] + " 100 mt."}, {"F155", "*  Perdita di carico fluido elevata"}}));
    EXPECT_EQ(vDrySheetLabels(stDryPrt(shown, arr, 0), shown.sel, arr.Value(0, 11)),
              (Labels{{"B008", gszGrdCap[12] + " 100 mt."}, {"F155", ""}}));
    // No row chosen: no distance.
    EXPECT_EQ(vDrySheetLabels(stDryPrt(shown, arr, -1), shown.sel, ""),
              (Labels{{"B008", gszGrdCap[12] + "  mt."}, {"F155", ""}}));
    // A verification with the EC motors: the supply row's caption, and the
    // rows a verification does not ask emptied.
    gbMotoEC = true;
    shown.sel.iSelMode = 1;
    const ST_PRT p = stDryPrt(shown, arr, 1);
    EXPECT_FALSE(p[96].empty());
    EXPECT_EQ(vDrySheetLabels(p, shown.sel, "62 (5m)"),
              (Labels{{"H151", szTranslate(p[96])},
                      {"H160", ""},
                      {"H161", ""},
                      {"H162", ""},
                      {"B003", ""},
                      {"B013", ""},
                      {"F013", ""},
                      {"B008", p[140] + " 5 mt."},
                      {"F155", "*  Perdita di carico fluido elevata"}}));
    gbMotoEC = ec;

    // In imperial mode the grid's distance is in feet, and the caption says so.
    stUsrCfg.iImperial = -1;
    vInitUm();
    const auto imperial = vDrySheetLabels(p, shown.sel, "62 (33ft)");
    stUsrCfg.iImperial = 0;
    vInitUm();
    ASSERT_FALSE(imperial.empty());
    EXPECT_EQ(imperial[imperial.size() - 2], (std::pair<std::string, std::string>{"B008", p[140] + " 33 ft."}));
}

TEST_F(DryPrint, EveryGridColumnIsHeadedByTheUnitOfItsFigures)
{
    // The sound pressure at its distance is a level in dB(A) (the distance
    // carries its own unit in the cell); the fans are a count times a
    // diameter, in inches in imperial mode.
    for (int16_t imperial : {int16_t(0), int16_t(-1)}) {
        stUsrCfg.iImperial = imperial;
        vInitUm();
        const std::vector<std::string> caps = vDryCaptions(false, 2);
        EXPECT_EQ(caps[11], szCapUm(gszGrdCap[12], UM_DBA)) << imperial;
        EXPECT_EQ(caps[9], imperial ? szCapUmTxt(gszGrdCap[15], "n x in") : "\n" + gszGrdCap[15]);
    }
    stUsrCfg.iImperial = 0;
    vInitUm();
}

TEST_F(DryPrint, PrintFileMatchesItsGoldenCopy)
{
    const ST_PRT p = stDryPrt(shown, arr, 1);
    QByteArray t;
    ASSERT_NO_FATAL_FAILURE(watertest::writePrintFile(folder->file("golden-out.txt").toStdString(), p,
                                                      stDryPrintFile(p, arr, shown), t));
    testsupport::expectGolden(t, "tests/app/drycooler/golden/dry-print.txt");
    // Lines end with CR LF; the input rows are 85 characters, the table's 120.
    const QStringList lines = QString::fromUtf8(t).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty());
    int table = 0, inputs = 0;
    for (const QString &l : lines) {
        table += l.size() == 120;
        inputs += l.size() == 85;
    }
    EXPECT_EQ(table, 2 + 2 + 1); // captions, units, two rows, the chosen row
    EXPECT_EQ(inputs, 17);
}

} // namespace
