/*
 * Tests the text print helpers: fixed-width cells, the mapping between label keys and record
 * fields, setting up the record head, and writing a text file with CRLF lines. It also covers
 * checking the output file name against the report folder and failures on a missing folder or a
 * full disk. PrtFile writes nothing to the target until close, and close reports whether the whole
 * file was written.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "app/core/State.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtRecord.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "support/DiskFull.h"

namespace {

// Returns "<missing>" when the file cannot be opened, so a missing file never equals an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sets comma as decimal separator, a dd/MM/yyyy date and a fixed clock. It resets state and sets a
// version padded with spaces to show it is trimmed.
struct StateScope {
    vb::ScopedRegional regional{",", ".", "dd/MM/yyyy"};
    vb::ScopedClock clock{vb::DateTimeSerial(2026, 3, 9, 10, 30, 0)};
    StateScope()
    {
        vResetState();
        vInitTab();
        stApp.szVersion = " V3R14M2 ";
        stUsrCfg.szSocieta = "Frigo Nord Srl";
    }
    ~StateScope() { vResetState(); }
};

} // namespace

// Left alignment pads or cuts to n characters. Right alignment pads on the left, and when too long
// keeps n-1 characters plus ".": "Modello" in 5 gives "Mode.". Widths count characters, so "àèìòù"
// in 3 gives "àè.".
TEST(PrtCells, AlignLeftAndRight)
{
    struct Case {
        const char *text;
        int16_t n;
        const char *left;
        const char *right;
    };
    const Case cases[] = {
        {"Modello", 5, "Model", "Mode."},
        {"", 3, "   ", "   "},
        {"12.5", 7, "12.5   ", "   12.5"},
        {"123456789", 7, "1234567", "123456."},
        {"1234567", 7, "1234567", "1234567"},
        {"Potenzialità", 14, "Potenzialità  ", "  Potenzialità"}, // characters, not bytes
        {"àèìòù", 3, "àèì", "àè."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(szPrtAlignL(c.text, c.n), c.left) << c.text;
        EXPECT_EQ(szPrtAlignR(c.text, c.n), c.right) << c.text;
    }
    // Cells are joined with " | ": "1" right in 4 gives "   1", and "AB 12" left in 6 gives "AB 12
    // ".
    EXPECT_EQ(szPrtRow({{'R', 4}, {'L', 6}, {'R', 3}}, {"1", "AB 12", "7.5"}), "   1 | AB 12  | 7.5");
}

TEST(PrtRecord, LabelKeysMapToTheirFields)
{
    struct Case {
        const char *key;
        int field;
    };
    const Case cases[] = {
        {"H000", 5}, {"H011", 12}, {"H205", 130}, {"B000", 131}, {"B013", 145}, {"B003", 134}, {"B159", 305},
        {"F000", 307}, {"F007", 314}, {"F010", 315}, {"F019", 324}, {"F020", 326}, {"F200", -1}, {"F155", 435},
        {"F157", 437}, {"H210", -1}, {"B160", -1}, {"F158", -1}, {"X000", -1}, {"Ver", -1},
        {"H0a0", -1}, {"H00", -1},
    };
    // Keys past a section's last field, other letters, names like Ver and malformed digits give
    // -1.
    for (const Case &c : cases)
        EXPECT_EQ(iPrtKeyField(c.key), c.field) << c.key;
    // szPrtFieldKey is the inverse of iPrtKeyField for valid fields.
    for (const int f : {5, 12, 130, 134, 305, 307, 315, 324, 326, 435, 437})
        EXPECT_EQ(iPrtKeyField(szPrtFieldKey(f)), f) << f;
}

// vInitStPrt fills fields 0 to 4 with trimmed version, user label, company, context title and
// date, and empties every other field even when prefilled. The title depends on the context
// passed.
TEST(PrtRecord, InitSetsTheHeadAndEmptiesTheRest)
{
    StateScope st;
    ST_PRT prt;
    prt.fill("x");
    vInitStPrt(prt, 4, 0);
    EXPECT_EQ(prt[0], "V3R14M2");
    EXPECT_EQ(prt[1], "Utente");
    EXPECT_EQ(prt[2], "Frigo Nord Srl");
    EXPECT_EQ(prt[3], "Verifica Dry cooler");
    EXPECT_EQ(prt[4], "09/03/2026");
    for (int i = 5; i < kPrtFields; ++i)
        ASSERT_EQ(prt[i], "") << i;

    vInitStPrt(prt, 1, -1);
    EXPECT_EQ(prt[3], "Selezione Aeroevaporatore");
    vInitStPrt(prt, 16, -1);
    EXPECT_EQ(prt[3], "Cella");
    vInitStPrt(prt, PRT_CTX_RESE, 0);
    EXPECT_EQ(prt[3], "Calcolo resa");
}

// Builds the shared text form for the brine selection and compares it byte for byte. Counts of 0
// or -1 empty lines write nothing.
TEST(PrtFile, WritesTheSharedFormWithCrLf)
{
    StateScope st;
    QTemporaryDir tmp;
    ST_PRT prt;
    vInitStPrt(prt, 8, -1);
    prt[5] = "Temperatura ingresso fluido";
    prt[6] = "°C";
    prt[7] = "12,5";
    prt[131] = "Nr.";
    prt[132] = "Modello";
    prt[435] = "Prezzi IVA esclusa";

    const QString path = tmp.filePath("brine.txt");
    PrtFile f;
    ASSERT_TRUE(f.open(path.toStdString()));
    vPrtFileTitle(f, prt, FRM_SEL_BRINE);
    vPrtEmptyLines(f, 2);
    vPrtFileUser(f, prt);
    vPrtEmptyLines(f, 2);
    vPrtFileCustomer(f, "  Rossi  ", "", " nota due ");
    vPrtEmptyLines(f, 2);
    f.printLine(szPrtHeaderRow(prt, 0));
    vPrtEmptyLines(f, 0);
    vPrtEmptyLines(f, -1);
    f.printLine(szPrtRow({{'R', 7}, {'L', 15}}, {prt[131], prt[132]}));
    f.printLine(szPrtAlignL(prt[435], 180));
    // Nothing reaches the target before the file is closed.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(f.close());

    const std::string title = stFrmTitle[FRM_SEL_BRINE].szTitle;
    std::string expected;
    expected += szPrtAlignL("Stampa " + title, 40) + "   " + "V3R14M2 " + "\r\n";
    expected += "\r\n\r\n";
    // "Utente" is padded to 40 characters (6+34) and the company to 30 (14+16) before the date.
    expected += std::string("Utente") + std::string(34, ' ') + "Frigo Nord Srl" + std::string(16, ' ') + "09/03/2026" + "\r\n";
    expected += "\r\n\r\n";
    // A blank second argument writes no line, and the third is trimmed onto its own line.
    expected += "Riferimento Cliente Rossi\r\n";
    expected += "nota due\r\n";
    expected += "\r\n\r\n";
    // The header row gives 55 characters to the description (27+28), 15 to the unit (2+13) and 15
    // to the right-aligned value (11+4).
    expected += "Temperatura ingresso fluido" + std::string(28, ' ') + "°C" + std::string(13, ' ') +
                std::string(11, ' ') + "12,5\r\n";
    expected += "    Nr. | Modello        \r\n";
    expected += "Prezzi IVA esclusa" + std::string(162, ' ') + "\r\n";
    EXPECT_EQ(readAll(path).toStdString(), expected);
}

// A blank customer writes no customer lines at all, even with notes; only the three empty lines
// remain.
TEST(PrtFile, NoCustomerWritesNoCustomerLines)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("a.txt");
    PrtFile f;
    ASSERT_TRUE(f.open(path.toStdString()));
    vPrtFileCustomer(f, "   ", "nota", "nota");
    vPrtEmptyLines(f, 3);
    ASSERT_TRUE(f.close());
    EXPECT_EQ(readAll(path), QByteArray("\r\n\r\n\r\n"));
}

// Names with folder parts, dots, backslash, an absolute path or only spaces each give "" with one
// critical message. A good name is trimmed and resolved in the report folder.
TEST(PrtFile, NameIsANameInTheReportFolder)
{
    QTemporaryDir tmp;
    vResetState();
    stUsrCfg.szReportDir = tmp.filePath("Report").toStdString(); // created when missing
    ui::ScopedRecordingMsgService msg;

    for (const char *bad : {"../x.txt", "sub/x.txt", "..", ".", "a\\b.txt", "/etc/passwd", "   "}) {
        msg.clear();
        EXPECT_EQ(szPrtFileTarget(bad), "") << bad;
        ASSERT_EQ(msg.boxes.size(), 1u) << bad;
        EXPECT_EQ(msg.last().icon, ui::MsgIcon::Critical);
    }

    msg.clear();
    const std::string target = szPrtFileTarget("  risultato.txt ");
    EXPECT_EQ(target, QDir(tmp.filePath("Report")).absoluteFilePath("risultato.txt").toStdString());
    EXPECT_TRUE(msg.boxes.empty());
    EXPECT_TRUE(QDir(tmp.filePath("Report")).exists());

    // An existing file is replaced only when the user agrees.
    QFile old(QString::fromStdString(target));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
    old.close();
    // The next question is answered No, so the existing file is kept and no target is given.
    msg.answers.push_back(ui::kNo);
    EXPECT_EQ(szPrtFileTarget("risultato.txt"), "");
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.last().buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(readAll(QString::fromStdString(target)), QByteArray("vecchio"));

    msg.answers.push_back(ui::kYes);
    ASSERT_EQ(szPrtFileTarget("risultato.txt"), target);
    PrtFile f;
    ASSERT_TRUE(f.open(target));
    f.printLine("nuovo");
    ASSERT_TRUE(f.close());
    EXPECT_EQ(readAll(QString::fromStdString(target)), QByteArray("nuovo\r\n")); // replaced, not appended
    vResetState();
}

// Open fails when the folder is missing. The later printLine is ignored and close reports failure.
TEST(PrtFile, AFileThatCannotBeWrittenLeavesNothing)
{
    QTemporaryDir tmp;
    PrtFile f;
    EXPECT_FALSE(f.open(tmp.filePath("missing/dir/x.txt").toStdString()));
    f.printLine("ignored");
    EXPECT_FALSE(f.close());
}

// With space for a few lines, close fails and the error keeps the reason of the first failure. The
// old file keeps its contents, and no other file is left in the folder.
TEST(PrtFile, AFullDiskLeavesTheEarlierFileAsItWas)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("risultato.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vecchio\r\n");
    }
    PrtFile f;
    {
        // Room for a few lines of the new file.
        testsupport::DiskFull full(200);
        ASSERT_TRUE(f.open(path.toStdString()));
        for (int i = 0; i < 20; ++i)
            f.printLine("riga di prova numero " + std::to_string(i) + " del file di stampa");
        EXPECT_FALSE(f.close());
    }
    EXPECT_EQ(f.error(), std::strerror(EFBIG)); // the first failure's reason, kept to the end
    EXPECT_EQ(readAll(path), QByteArray("vecchio\r\n"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"risultato.txt"});

    // With room again the same file is written whole.
    ASSERT_TRUE(f.open(path.toStdString()));
    for (int i = 0; i < 20; ++i)
        f.printLine("riga " + std::to_string(i));
    ASSERT_TRUE(f.close());
    EXPECT_TRUE(readAll(path).startsWith("riga 0\r\nriga 1\r\n"));
    EXPECT_TRUE(readAll(path).endsWith("riga 19\r\n"));
}
