// The engine's own files: the text dump of typeoutput 2 and the coil list
// of the sheet's "&Salva su file".
#include "SheetFixture.h"

#include "coil/engine/Driver.h"
#include "coil/report/SheetOutput.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "support/DiskFull.h"

#include <QDir>

using namespace sheettest;

namespace {

QStringList crlfLines(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line has no line end";
    lines.removeLast();
    return lines;
}

// ---- Text dump ------------------------------------------------------------

TEST_F(SheetTest, DumpOfTheFixedCoilMatchesItsGoldenCopy)
{
    setFixedCoil(*engine);
    OndrixCoil::drv::vWriteTextDump(*engine);
    const QString text = readFile("OXUexp.txt");
    EXPECT_EQ(crlfLines(text).size(), 42);
    expectGolden("OXUexp.txt", text.toUtf8());
    EXPECT_TRUE(sink->boxes.empty());
}

TEST_F(SheetTest, DumpNumbersFollowTheRegionalSeparatorButNotTheDesignationCode)
{
    vb::ScopedRegional comma(",", ".");
    setFixedCoil(*engine);
    engine->Batt()->setnr(2.5f); // a designation code with a decimal row count
    OndrixCoil::drv::vWriteTextDump(*engine);
    const QStringList lines = crlfLines(readFile("OXUexp.txt"));
    ASSERT_EQ(lines.size(), 42);
    const QString code = QString::fromStdString(engine->siglaal());
    ASSERT_TRUE(code.contains(QLatin1Char('.'))) << code.toStdString();
    EXPECT_EQ(lines[0], "siglaal()= " + code);
    EXPECT_EQ(lines[1], "(Aletta.Palt * 1000) & X & (Aletta.Ptr * 1000)= 25  X  21,65  Sfalsata");
    EXPECT_EQ(lines[20], "Batt.Patm=  101,325 ");
    EXPECT_EQ(lines[29], "media=  0.1%"); // a text: written as it is
}

TEST_F(SheetTest, DumpWithoutDensityOrCircuitsLeavesTheFlowsEmpty)
{
    setFixedCoil(*engine);
    engine->setDenl(0);
    OndrixCoil::drv::vWriteTextDump(*engine);
    QStringList lines = crlfLines(readFile("OXUexp.txt"));
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines[25], "((Refrig.Portglo / denl) * 3600) * 1000= ");
    EXPECT_EQ(lines[26], "(((Refrig.Portglo / denl) * 3600) / Batt.Nalim) * 1000= ");

    setFixedCoil(*engine);
    engine->Batt()->setNalim(0);
    OndrixCoil::drv::vWriteTextDump(*engine);
    lines = crlfLines(readFile("OXUexp.txt"));
    EXPECT_EQ(lines[25], "((Refrig.Portglo / denl) * 3600) * 1000=  4501.351 ");
    EXPECT_EQ(lines[26], "(((Refrig.Portglo / denl) * 3600) / Batt.Nalim) * 1000= ");
}

TEST_F(SheetTest, EverySuccessfulRatingWithTypeoutput2ReplacesTheDump)
{
    engine->settypeoutput(2);
    ASSERT_EQ(rate(waterHeating()), 0);
    QStringList lines = crlfLines(readFile("OXUexp.txt"));
    ASSERT_EQ(lines.size(), 42);
    const auto expected = OndrixCoil::drv::textDumpLines(*engine);
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(lines[i].toStdString(), expected[i]) << "line " << i + 1;

    ASSERT_EQ(rate(wetCooling()), 0);
    lines = crlfLines(readFile("OXUexp.txt"));
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines[30].toStdString(), "resa= " + vb::PrintNumber(engine->resa()));

    // A refused calculation leaves the last dump as it was.
    const QString before = readFile("OXUexp.txt");
    Coil refused = wetCooling();
    refused.rows = 0;
    EXPECT_EQ(rate(refused), 1001);
    EXPECT_EQ(readFile("OXUexp.txt"), before);
}

TEST_F(SheetTest, ADumpThatCannotBeWrittenIsReportedAndTheRatingStands)
{
    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("OXUexp.txt"));
    engine->settypeoutput(2);
    EXPECT_EQ(rate(waterHeating()), 0);
    EXPECT_GT(engine->resa(), 0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Impossibile scrivere il file\n" + engineFile("OXUexp.txt").toStdString());
    EXPECT_EQ(sink->boxes[0].title, "Error");

    // The next dump that can be written is written whole.
    ASSERT_TRUE(QDir(folder.path()).rmdir("OXUexp.txt"));
    EXPECT_EQ(rate(waterHeating()), 0);
    EXPECT_EQ(crlfLines(readFile("OXUexp.txt")).size(), 42);
}

TEST_F(SheetTest, ADumpOnAFullDiskLeavesTheLastDumpWhole)
{
    engine->settypeoutput(2);
    ASSERT_EQ(rate(waterHeating()), 0);
    const QString before = readFile("OXUexp.txt");
    ASSERT_EQ(crlfLines(before).size(), 42);
    {
        testsupport::DiskFull full(1000); // the dump is some two kilobytes
        EXPECT_EQ(rate(wetCooling()), 0);
    }
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Impossibile scrivere il file\n" + engineFile("OXUexp.txt").toStdString());
    EXPECT_EQ(readFile("OXUexp.txt"), before);
}

// ---- Coil list ------------------------------------------------------------

int fieldCount(const QString &line)
{
    return static_cast<int>(line.count(QLatin1Char(','))) + 1;
}

TEST_F(SheetTest, CoilListLinesOfTheFixedCoilMatchTheirGoldenCopy)
{
    setFixedCoil(*engine);
    engine->setCustomer("  Rossi, Bianchi & C.  ");
    engine->setProject("Magazzino 3");
    showSheet([](MyForm &f) {
        testsupport::clickButton(&f, "Command1(2)");
        f.txtProject->setText("Magazzino 3, cella 2");
        testsupport::clickButton(&f, "Command1(2)");
        EXPECT_TRUE(f.isVisible()); // saving keeps the sheet open
    });
    ASSERT_TRUE(appeared);
    const QString text = readFile("CoilList/OutPut.txt");
    const QStringList lines = crlfLines(text);
    ASSERT_EQ(lines.size(), 2);
    for (const QString &l : lines)
        EXPECT_EQ(fieldCount(l), 32) << l.toStdString();
    // The customer keeps its words; the comma that would split it is a blank.
    EXPECT_TRUE(lines[0].startsWith("Rossi  Bianchi & C.,Magazzino 3,"));
    EXPECT_TRUE(lines[1].startsWith("Rossi  Bianchi & C.,Magazzino 3  cella 2,"));
    expectGolden("OutPut.txt", text.toUtf8());
    EXPECT_TRUE(sink->boxes.empty());
}

TEST_F(SheetTest, EverySaveAppendsOneLineKeepingTheEarlierOnes)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("CoilList"));
    QFile earlier(engineFile("CoilList/OutPut.txt"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier line\r\n");
    earlier.close();
    const Tweak freeGeometry = [](Calcoli &e) { e.setvf1(true); };
    ASSERT_EQ(rateOnSheet(waterHeating(), freeGeometry, [](MyForm &f) {
                  ASSERT_TRUE(f.Command1[2]->isVisibleTo(&f));
                  for (int i = 0; i < 3; ++i)
                      testsupport::clickButton(&f, "Command1(2)");
              }),
              0);
    const QStringList lines = crlfLines(readFile("CoilList/OutPut.txt"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "an earlier line");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(fieldCount(lines[i]), 32);
        EXPECT_EQ(lines[i].toStdString(), coilListLine(*engine, "", ""));
    }
}

TEST_F(SheetTest, ASaveOnAFullDiskLeavesTheCoilListAsItWas)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("CoilList"));
    const QByteArray before = "an earlier line\r\n";
    QFile earlier(engineFile("CoilList/OutPut.txt"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(before);
    earlier.close();
    const Tweak freeGeometry = [](Calcoli &e) { e.setvf1(true); };
    ASSERT_EQ(rateOnSheet(waterHeating(), freeGeometry, [&](MyForm &f) {
                  {
                      // Room for the earlier line and a few characters of the new one.
                      testsupport::DiskFull full(static_cast<rlim_t>(before.size()) + 20);
                      testsupport::clickButton(&f, "Command1(2)");
                  }
                  EXPECT_TRUE(f.isVisible());
                  // The next save, with room again, starts a line of its own.
                  testsupport::clickButton(&f, "Command1(2)");
              }),
              0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text,
              "Impossibile scrivere il file\n" + engineFile("CoilList/OutPut.txt").toStdString());
    EXPECT_EQ(sink->boxes[0].title, "Error");
    const QStringList lines = crlfLines(readFile("CoilList/OutPut.txt"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "an earlier line");
    EXPECT_EQ(lines[1].toStdString(), coilListLine(*engine, "", ""));
    EXPECT_EQ(QDir(engineFile("CoilList")).entryList(QDir::Files), QStringList{"OutPut.txt"});
}

TEST_F(SheetTest, CoilListFields)
{
    setFixedCoil(*engine);
    const auto field = [&](int n) {
        const QStringList f = QString::fromStdString(coilListLine(*engine, " Cliente ", "Progetto")).split(',');
        EXPECT_EQ(f.size(), 32);
        return f.value(n - 1);
    };
    engine->setOttim("22");
    EXPECT_EQ(field(1), "Cliente");
    EXPECT_EQ(field(4), "22");
    EXPECT_EQ(field(8), "2.1");
    EXPECT_EQ(field(18), "2"); // header count of the engine's header sizing
    engine->Batt()->setSeldiacoll(0);
    EXPECT_EQ(field(18), "0");
    engine->Batt()->setspalSTD("");
    engine->Batt()->setsptubSTD("");
    EXPECT_TRUE(QString::fromStdString(coilListLine(*engine, "", "")).endsWith(",,,,,,,,,,,,"));
    engine->Batt()->setspalSTD(" 0.12 ");
    EXPECT_EQ(field(21), "0.12");
    {
        vb::ScopedRegional comma(",", ".");
        engine->setOttim("1.5"); // a code that reads as a decimal number
        EXPECT_EQ(field(8), "2.1");
        EXPECT_EQ(field(4), "1.5");
        EXPECT_EQ(field(12), "5000");
    }
}

TEST_F(SheetTest, ACoilListThatCannotBeWrittenIsReportedAndTheSheetStaysOpen)
{
    QFile blocker(engineFile("CoilList")); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Tweak freeGeometry = [](Calcoli &e) { e.setvf1(true); };
    EXPECT_EQ(rateOnSheet(waterHeating(), freeGeometry, [](MyForm &f) {
                  testsupport::clickButton(&f, "Command1(2)");
                  EXPECT_TRUE(f.isVisible());
              }),
              0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text,
              "Impossibile scrivere il file\n" + engineFile("CoilList/OutPut.txt").toStdString());
}

} // namespace
