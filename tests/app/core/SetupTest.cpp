// The setup windows driven by control name: the settings reach the
// configuration file (through the ".BCK" copy) and are in effect after a
// restart; checks, language, failed saves.
#include "CoreFixture.h"

#include "app/core/FrmMiniCfg.h"
#include "app/core/FrmSetup.h"
#include "app/core/FrmSetupExt.h"
#include "app/core/UsrCfg.h"
#include "support/ModalHelper.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using testsupport::ModalHelper;

namespace {

// Restarts within the same process: connections are closed, the instance is released and the
// globals are reset, so the next Start reads the saved configuration afresh.
class SetupTest : public CoreFixture {
protected:
    void restart()
    {
        closeAll();
        vReleaseInstance();
        vResetState();
        ASSERT_TRUE(Start());
    }
};

TEST_F(SetupTest, SettingChangedInSetupIsSavedAndInEffectAfterRestart)
{
    const QString before = cfgText();
    ModalHelper setup("FrmSetup", [](QWidget *w) {
        // Children are found by their control names; Txt(1) takes the address, with padding, and
        // Cmd(101) is the OK button.
        testsupport::childAs<QLineEdit>(w, "Txt(1)")->setText("  Via Roma 1 ");
        testsupport::clickButton(w, "Cmd(101)");
    });
    ModalHelper main("FrmMain", [](QWidget *w) {
        // mnuSrv[1] opens the setup window; once it has been handled, closing the main window lets
        // Main return.
        qobject_cast<FrmMain *>(w)->mnuSrv[1]->trigger();
        w->close();
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(setup.appeared());
    const QString after = cfgText();
    // The value is saved trimmed, on a line of its own with CRLF endings.
    EXPECT_TRUE(after.contains("\r\nINDIRIZZO=Via Roma 1\r\n")) << after.toStdString();
    // The backup copy holds the file exactly as it was before the save.
    EXPECT_EQ(readText(folder->file("Varnel32.BCK")), before);
    ASSERT_FALSE(msgs.boxes.empty());
    // After a save, the user is told to restart for the change to take effect.
    EXPECT_EQ(msgs.last().text, "Affinchè le modifiche abbiano effetto é necessario uscire da programma");
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Information);

    restart();
    EXPECT_EQ(stUsrCfg.szIndirizzo, "Via Roma 1");
    FrmSetup f;
    f.load();
    EXPECT_EQ(f.Txt[1]->text(), "Via Roma 1");
}

TEST_F(SetupTest, EmptyCompanyIsRefusedAndTheFileUnchanged)
{
    ASSERT_TRUE(Start());
    const QString before = cfgText();
    FrmSetup f;
    f.load();
    f.Txt[0]->setText("   ");
    f.Txt[1]->setText("Altro");
    f.Cmd[101]->click();
    ASSERT_EQ(msgs.boxes.size(), 1u);
    // A blank company is refused, and nothing is written to the file.
    EXPECT_EQ(msgs.last().text, "Societa': Campo obbligatorio"); // the message names the field
    EXPECT_EQ(cfgText(), before);
    EXPECT_EQ(stUsrCfg.szIndirizzo, ""); // nothing copied before the check passed
    // The OK button's number is recorded even though the save was refused.
    EXPECT_EQ(giRetCmd, 101);
}

TEST_F(SetupTest, MissingPrinterSelectsTheLastAndSaysSo)
{
    folder->setCfg("DEFAULT PRINTER", "Vecchia");
    ASSERT_TRUE(Start());
    FrmSetup f;
    f.load();
    ASSERT_EQ(msgs.boxes.size(), 1u);
    // The printer in the settings is not among those offered, so the last entry is selected and
    // the user is told to choose one.
    EXPECT_EQ(msgs.last().text, "Definire la stampante preferita");
    EXPECT_EQ(f.Cmb[2]->currentText(), "PDF");
    EXPECT_EQ(f.Cmb[2]->count(), 2);
}

TEST_F(SetupTest, LanguageIsStoredAsItsIndexAndTranslatesAfterRestart)
{
    ASSERT_TRUE(Start());
    {
        FrmSetup f;
        f.load();
        ASSERT_GE(f.Cmb[1]->count(), 2);
        EXPECT_EQ(f.Cmb[1]->currentText(), "Italiano");
        f.Cmb[1]->setCurrentIndex(f.Cmb[1]->findText("English"));
        f.Cmd[101]->click();
    }
    EXPECT_TRUE(cfgText().contains("\r\nLINGUA=1\r\n"));
    restart();
    EXPECT_EQ(stUsrCfg.iLingua, 1);
    FrmMain m;
    m.Form_Load();
    // After the restart, the captions of the main window, the setup windows, the global titles and
    // the kind names all come from the dictionary.
    EXPECT_EQ(m.Cmd[1]->text(), "Unit coolers");
    EXPECT_EQ(m.mnuSrv[1]->text(), "&Setup");
    EXPECT_EQ(m.mnuChiudi->text(), "&Close");
    EXPECT_EQ(stFrmTitle[FRM_SETUP].szTitle, "Application Setup");
    FrmSetup f;
    f.load();
    EXPECT_EQ(f.windowTitle(), "Application Setup");
    EXPECT_EQ(f.Lbl[0]->text(), "Company");
    EXPECT_EQ(f.Lbl[1]->text(), "Address");
    EXPECT_EQ(f.Cmd[100]->text(), "E&xit");
    EXPECT_EQ(f.Cmb[0]->itemText(1), "Imperial");
    EXPECT_EQ(f.Cmb[1]->currentText(), "English");
    FrmSetupExt e;
    e.load();
    EXPECT_EQ(e.Lbl[11]->text(), "No. of results");
    FrmMiniCfg mini;
    mini.load();
    EXPECT_EQ(mini.Lbl[10]->text(), "Language");
    EXPECT_EQ(szGetDesType(16), "Cold room");
    EXPECT_EQ(gszGrdCap[3], "Capacity");
}

TEST_F(SetupTest, ExtendedSetupChecksBeforeStoring)
{
    ASSERT_TRUE(Start());
    FrmSetupExt e;
    e.load();
    EXPECT_EQ(e.Txt[11]->text(), "20");
    e.Txt[5]->setText("150");
    e.Txt[6]->setText("-1");
    e.Cmd[101]->click();
    ASSERT_EQ(msgs.boxes.size(), 1u);
    // Both limits are out of range; only the first failed check is reported, and nothing is
    // stored.
    EXPECT_EQ(msgs.last().text, " 0 <= Delta <= 100 ");
    EXPECT_DOUBLE_EQ(stUsrCfg.flLmtSupH2OBri, 16); // not stored
    EXPECT_FALSE(gbLmtConfirmed);

    struct {
        const char *text;
    } badCounts[] = {{"2.5"}, {"0"}, {"-3"}, {"abc"}, {""}};
    e.Txt[5]->setText("12.5");
    e.Txt[6]->setText("0");
    for (const auto &c : badCounts) {
        msgs.clear();
        e.Txt[10]->setText(c.text);
        e.Cmd[101]->click();
        ASSERT_EQ(msgs.boxes.size(), 1u) << c.text;
        EXPECT_EQ(msgs.last().text, "Il numero di risultati deve essere un numero intero positivo");
        // The stored count keeps its earlier value of 5 after every refusal.
        EXPECT_DOUBLE_EQ(stUsrCfg.flLmtNumH2OBri, 5);
    }
    msgs.clear();
    e.Txt[10]->setText("7");
    e.Cmd[101]->click();
    EXPECT_TRUE(msgs.boxes.empty());
    EXPECT_TRUE(gbLmtConfirmed);
    EXPECT_DOUBLE_EQ(stUsrCfg.flLmtSupH2OBri, 12.5);
    EXPECT_DOUBLE_EQ(stUsrCfg.flLmtNumH2OBri, 7);
    // Once all checks pass, the values are stored and the limit is saved with a point.
    EXPECT_EQ(CConfig::instance().GetCfgLmt("LMTSUPH2OBRI"), "12.5");
}

TEST_F(SetupTest, ExtendedLimitsReachTheFileWithSetupOk)
{
    ASSERT_TRUE(Start());
    FrmSetup f;
    f.load();
    ModalHelper ext("FrmSetupExt", [](QWidget *w) {
        testsupport::childAs<QLineEdit>(w, "Txt(0)")->setText("10");
        testsupport::clickButton(w, "Cmd(101)");
    });
    // Cmd[0] opens the extended setup; its values reach the file only when the main setup's OK
    // saves it.
    f.Cmd[0]->click();
    f.Cmd[101]->click();
    EXPECT_TRUE(cfgText().contains("\r\nLMTINFGASEVA=10\r\n"));
}

TEST_F(SetupTest, SettingWithoutALineGetsOneOnSave)
{
    // A configuration without the FAX line.
    QString text = cfgText();
    // Removes the whole FAX line, together with its line ending.
    text.remove(QRegularExpression("FAX=[^\r\n]*\r?\n"));
    {
        QFile f(folder->file("Varnel32.CFG"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    ASSERT_TRUE(Start());
    msgs.clear();
    FrmSetup f;
    f.load();
    f.Txt[8]->setText("02 1234");
    f.Cmd[101]->click();
    // A setting without a line is appended at the end of the file.
    EXPECT_TRUE(cfgText().endsWith("FAX=02 1234\r\n")) << cfgText().toStdString();
    restart();
    EXPECT_EQ(stUsrCfg.szFax, "02 1234");
}

TEST_F(SetupTest, FailedSaveKeepsTheFileAndSaysSo)
{
    ASSERT_TRUE(Start());
    const QString before = cfgText();
    // A folder under the backup's name means the copy cannot be written, so the save fails before
    // the configuration changes.
    ASSERT_TRUE(QDir().mkpath(folder->file("Varnel32.BCK"))); // the copy cannot be written
    stUsrCfg.szSocieta = "Nuova";
    EXPECT_FALSE(bSaveUsrCfg());
    EXPECT_EQ(cfgText(), before);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
}

TEST_F(SetupTest, FirstRunWindowCannotCloseWithoutCompany)
{
    folder->setCfg("SOCIETA", "");
    ASSERT_TRUE(Start());
    msgs.clear();
    FrmMiniCfg f;
    f.load();
    // The first-run window proposes a printer and leaves the decimal separator unselected.
    EXPECT_EQ(f.Cmb[2]->currentText(), "Laser A4");
    EXPECT_EQ(f.Cmb[3]->currentIndex(), -1);
    EXPECT_FALSE(f.vCheckSave());
    EXPECT_EQ(msgs.last().text, "Societa': Campo obbligatorio");
    f.Txt[0]->setText("Frigo Srl");
    // The checks run in order: company first, then the decimal separator.
    EXPECT_FALSE(f.vCheckSave());
    EXPECT_EQ(msgs.last().text, "Simbolo decimale: Campo obbligatorio"); // the Italian caption
    f.Cmb[3]->setCurrentIndex(0);
    EXPECT_TRUE(f.vCheckSave());
    EXPECT_TRUE(cfgText().contains("\r\nSOCIETA=Frigo Srl\r\n"));
    EXPECT_TRUE(cfgText().contains("\r\nSEPARATORE DECIMALE=,\r\n"));
    EXPECT_TRUE(cfgText().contains("\r\nDEFAULT PRINTER=Laser A4\r\n"));
    // The machine's "." overrides the "," chosen: the user is told at once.
    EXPECT_EQ(msgs.last().text, "Il sistema usa un altro simbolo decimale, che prevale sull\u00b4impostazione. "
                                "Sistema, impostazione: \".\", \",\"");
}

} // namespace
