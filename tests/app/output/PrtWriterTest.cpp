// A print to file as a selection writes it: the name asked for, the file in
// the report folder, the result rows from the print work table.
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "OutputFixture.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtRecord.h"
#include "support/ModalHelper.h"

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

testsupport::ModalHelper typeName(const QString &name)
{
    return testsupport::ModalHelper(QStringLiteral("FrmFileName"), [name](QWidget *w) {
        testsupport::childAs<QLineEdit>(w, QStringLiteral("Txt(0)"))->setText(name);
        testsupport::clickButton(w, QStringLiteral("Cmd(101)"));
    });
}

} // namespace

using PrtWriterTest = OutputFixture;

TEST_F(PrtWriterTest, ResultRowsFromTheWorkTableInTheReportFolder)
{
    exec({"DELETE FROM TbPrt0",
          "INSERT INTO TbPrt0 (sz0, sz1, sz2, sz3, sz4, sz5, sz6, sz7, sz8, sz9) VALUES "
          "(' 1 ', 'BRI-1 W6', '12.5', '8.0', '1250.00', '2', '0.85', '14.2', '3.10', '1500')",
          "INSERT INTO TbPrt0 (sz0, sz1, sz2) VALUES ('2', 'UN CODICE MOLTO LUNGO', '123456789')"});
    ST_PRT prt;
    vInitStPrt(prt, 8, -1);
    const char *titles[] = {"Nr.", "Modello", "Resa", "Marg.", "Portata", "Circ.", "DP", "T us", "Vel.", "Prezzo"};
    for (int c = 0; c < 10; ++c)
        prt[131 + c] = titles[c];
    prt[435] = "Prezzi in euro";
    prt[307] = "Totale";
    prt[315] = "";
    prt[316] = "2 modelli";

    stUsrCfg.szReportDir = "Report";
    PrtFile f;
    {
        auto helper = typeName("  brine.txt ");
        ASSERT_TRUE(bPrtFileBegin(f));
        EXPECT_TRUE(helper.appeared());
    }
    EXPECT_EQ(gszFilePrt, "brine.txt");
    f.printLine(szPrtTitleRow(prt, 0, kPrtRowBrin));
    vPrtFileTbPrt0(f, kPrtRowBrin);
    vPrtFileFooter(f, prt, kPrtRowBrin);
    ASSERT_TRUE(bPrtFileEnd(f));

    // "Report" of the settings lies in the program folder.
    const QString path = folder->file("Report/brine.txt");
    const std::string expected =
        "    Nr. | Modello         |    Resa |   Marg. |     Portata |  Circ. |       DP |     T us |     Vel. |  Prezzo\r\n"
        "      1 | BRI-1 W6        |    12.5 |     8.0 |     1250.00 |      2 |     0.85 |     14.2 |     3.10 |    1500\r\n"
        "      2 | UN CODICE MOLTO | 123456. |         |             |        |          |          |          |        \r\n"
        "Prezzi in euro" + std::string(166, ' ') + "\r\n"
        "\r\n\r\n"
        "Totale" + std::string(174, ' ') + "\r\n"
        "        | 2 modelli       |         |         |             |        |          |          |          |        \r\n";
    EXPECT_EQ(readAll(path).toStdString(), expected);

    // The same name again: replaced only when the user agrees.
    msgs.answers.push_back(ui::kNo);
    {
        auto helper = typeName("brine.txt");
        PrtFile again;
        EXPECT_FALSE(bPrtFileBegin(again));
    }
    EXPECT_EQ(readAll(path).toStdString(), expected);
}

TEST_F(PrtWriterTest, LeavingTheNameDialogWritesNothing)
{
    testsupport::ModalHelper helper(QStringLiteral("FrmFileName"),
                                    [](QWidget *w) { testsupport::clickButton(w, QStringLiteral("Cmd(100)")); });
    PrtFile f;
    EXPECT_FALSE(bPrtFileBegin(f));
    EXPECT_EQ(giRetCmd, 100);
    EXPECT_FALSE(f.isOpen());
}
