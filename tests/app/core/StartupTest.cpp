// Start-up from the program folder, the main window, shutdown, and the start
// failures: missing configuration, missing or unusable database, second
// instance, a lock file that cannot be made.
#include "CoreFixture.h"

#include "app/core/KeyPress.h"
#include "app/core/UsrCfg.h"
#include "platform/sys/Links.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Twips.h"
#include "support/ModalHelper.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testsupport::ModalHelper;

namespace {

// Uses CoreFixture unchanged: its folder, message recorder and the Start, Main, closeAll and
// cfgText helpers.
class StartupTest : public CoreFixture {};

TEST_F(StartupTest, MainWindowCaptionStatusBarAndButtons)
{
    QString caption;
    QString dbVer;
    QStringList panels;
    std::vector<std::pair<int, int>> row; // left, width in twips
    bool cellaEnabled = true;
    bool aboutEnabled = false;
    bool cartVisible = true;
    ModalHelper main("FrmMain", [&](QWidget *w) {
        auto *m = qobject_cast<FrmMain *>(w);
        caption = w->windowTitle();
        dbVer = QString::fromStdString(szGetDbVer());
        for (int i = 1; i <= 5; ++i)
            panels << m->Sts->panelText(i);
        // The seven buttons are checked in this order, and k below is the position in this list,
        // not the button index.
        for (int i : {0, 1, 2, 3, 4, 8, 9})
            row.emplace_back(ui::leftTwips(m->Cmd[i]), ui::widthTwips(m->Cmd[i]));
        cellaEnabled = m->Cmd[0]->isEnabled();
        aboutEnabled = m->Cmd[5]->isEnabled();
        cartVisible = m->mnuSrv[0]->isVisible();
        m->mnuChiudi->trigger();
    });
    EXPECT_EQ(Main(), 0);
    ASSERT_TRUE(main.appeared());
    EXPECT_EQ(caption, "Varnel32 V3R14M2");
    ASSERT_EQ(panels.size(), 5);
    EXPECT_GT(dbVer.size(), 3); // " db" and the catalogue's version
    EXPECT_EQ(panels[0], "ACME Freddo   -  " + dbVer);
    EXPECT_EQ(panels[1], "Varnel32");
    EXPECT_EQ(panels[2], "Main");
    EXPECT_FALSE(panels[3].isEmpty());
    EXPECT_FALSE(panels[4].isEmpty());
    ASSERT_EQ(row.size(), 7u);
    for (size_t k = 0; k < row.size(); ++k) {
        // Buttons are 1494 twips wide and spaced 160 apart: for k = 2 the left edge is 160*3 +
        // 1494*2 = 3468.
        EXPECT_EQ(row[k].first, 160 * static_cast<int>(k + 1) + 1494 * static_cast<int>(k)) << k;
        EXPECT_EQ(row[k].second, 1494) << k;
    }
    // A button with no tool wired is disabled.
    EXPECT_FALSE(cellaEnabled); // no tool wired: disabled, no stand-in window
    EXPECT_TRUE(aboutEnabled);
    EXPECT_FALSE(cartVisible);
    // Shutdown closed the three databases.
    EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr);
    EXPECT_EQ(CDatabase::instance().connection("DICTIO"), nullptr);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(StartupTest, CatalogueVersionShownAfterTheCompany)
{
    ASSERT_TRUE(Start());
    FrmMain m;
    m.Form_Load();
    // vSetStsBar writes the window's name into panel 3 and records it as the active window.
    vSetStsBar(FRM_SETUP);
    const QString p1 = m.Sts->panelText(1);
    EXPECT_TRUE(p1.startsWith("ACME Freddo   -   db")) << p1.toStdString();
    EXPECT_GT(p1.size(), QString("ACME Freddo   -   db").size());
    EXPECT_EQ(m.Sts->panelText(3), "Setup");
    EXPECT_EQ(giFrmAct, FRM_SETUP);
}

TEST_F(StartupTest, StatusBarPanelsFollowTheWidth)
{
    ASSERT_TRUE(Start());
    FrmMain m;
    // At 15 twips per pixel, 600 pixels are 9000 twips; panel 1 takes what the fixed panels leave:
    // 9000 - 3000 - 1500 - 1200 - 1200 = 2100.
    m.resize(600, 300); // 9000 twips
    vSizeStsBar(&m, m.Sts);
    EXPECT_TRUE(m.Sts->panelVisible(2));
    EXPECT_EQ(m.Sts->panelWidth(1), 9000 - 3000 - 1500 - 1200 - 1200);
    // 333 pixels give 4995 twips; panels 2 and 5 are hidden, and panel 1 takes the whole width.
    m.resize(5000 / 15, 300);
    vSizeStsBar(&m, m.Sts);
    EXPECT_FALSE(m.Sts->panelVisible(2));
    EXPECT_FALSE(m.Sts->panelVisible(5));
    EXPECT_EQ(m.Sts->panelWidth(1), 4995);
}

TEST_F(StartupTest, WiredToolRunsAndLinksOpen)
{
    ASSERT_TRUE(Start());
    int ran = 0;
    int16_t stereo = 5;
    // Only tool 9 is wired, so Cmd[9] is enabled and Cmd[8] is not; inside the tool, gbStereo
    // reads 0.
    vSetMainTool(9, [&] {
        ++ran;
        stereo = gbStereo;
    });
    std::vector<std::string> links;
    // Captures the links instead of opening them; the replacement is removed before the checks.
    sys::setLinkOpener([&](const std::string &u) {
        links.push_back(u);
        return true;
    });
    FrmMain m;
    m.Form_Load();
    EXPECT_TRUE(m.Cmd[9]->isEnabled());
    EXPECT_FALSE(m.Cmd[8]->isEnabled());
    m.Cmd[9]->click();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stereo, 0);
    m.Cmd[6]->click();
    m.Cmd[7]->click();
    sys::setLinkOpener({});
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], kOxuWebUrl);
    EXPECT_EQ(links[1].rfind("mailto:", 0), 0u);
}

TEST_F(StartupTest, RoomButtonFollowsTheApplication)
{
    ASSERT_TRUE(Start());
    struct Case {
        int16_t ret, app;
        const char *steps;
    } cases[] = {
        {CMD_USCITA, 3, "def"},
        {CMD_OK, 3, "def,hlp,cong"},
        {CMD_OK, 4, "def,cong"},
        {CMD_OK, 0, "def,cons"},
        {CMD_OK, 5, "def,cons"},
    };
    for (const Case &c : cases) {
        QStringList steps;
        RoomTools t;
        t.defCell = [&] {
            steps << "def";
            giRetCmd = c.ret;
        };
        t.iApplica = [&] { return c.app; };
        t.hlp = [&] {
            steps << "hlp";
            EXPECT_EQ(giCtxType, 3);
        };
        t.defCellCong = [&] { steps << "cong"; };
        t.defCellCons = [&] { steps << "cons"; };
        vSetRoomTools(t);
        FrmMain m;
        m.Form_Load();
        EXPECT_TRUE(m.Cmd[0]->isEnabled());
        m.mnuCalc[0]->trigger();
        EXPECT_EQ(steps.join(","), c.steps);
    }
}

TEST_F(StartupTest, KeyPressUsesTheSeparatorInUse)
{
    gszDecSep = ",";
    QLineEdit t;
    ui::setTag(&t, "##0,#");
    ui::setMaxLength(&t, 5);
    t.setText("12");
    t.setCursorPosition(2);
    // With "," in use, a comma passes unchanged and a point is turned into the comma.
    EXPECT_EQ(vChkKeyPress(&t, ','), ',');
    // The other mark is the decimal mark too, shown as the symbol in use.
    EXPECT_EQ(vChkKeyPress(&t, '.'), ',');
    EXPECT_EQ(vChkKeyPress(&t, '\''), 0xB4);
}

TEST_F(StartupTest, AboutBox)
{
    ASSERT_TRUE(Start());
    FrmMain m;
    m.Form_Load();
    QString version, os;
    ModalHelper about("FrmAbout", [&](QWidget *w) {
        version = testsupport::childAs<QLabel>(w, "Lbl(3)")->text();
        os = testsupport::childAs<QLabel>(w, "Lbl(6)")->text();
        testsupport::clickButton(w, "Cmd(1)");
        // Cmd(1) asks for system information, which gives the one recorded box; Cmd(0) closes the
        // window.
        testsupport::clickButton(w, "Cmd(0)");
    });
    m.Cmd[5]->click();
    EXPECT_EQ(version, "3.14.2");
    EXPECT_FALSE(os.isEmpty());
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text, "System Information Is Unavailable At This Time");
}

TEST_F(StartupTest, MissingConfigurationEndsBeforeAnyDatabase)
{
    QFile::remove(folder->file("Varnel32.CFG"));
    // Without the configuration file, Main returns 1 after one box naming the full path, and no
    // database is opened.
    EXPECT_EQ(Main(), 1);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().title, "Varnel");
    EXPECT_EQ(msgs.last().text, "File:" + folder->file("Varnel32.CFG").toStdString() + " inesistente");
    EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr);
}

TEST_F(StartupTest, MissingCatalogueStopsAtTheFirstDatabase)
{
    QFile::remove(folder->file("Varnel.db"));
    EXPECT_EQ(Main(), 1);
    // A missing catalogue stops the start with one critical box, before the other two databases
    // are opened.
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    CDatabase &db = CDatabase::instance();
    EXPECT_EQ(db.connection("VARNEL"), nullptr);
    EXPECT_EQ(db.connection("RZTLCL"), nullptr);
    EXPECT_EQ(db.connection("DICTIO"), nullptr);
}

TEST_F(StartupTest, MissingDictionaryEndsTheProgram)
{
    QFile::remove(folder->file("Dictio.db"));
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(CDatabase::instance().connection("DICTIO"), nullptr);
}

TEST_F(StartupTest, DatabaseThatOpensButCannotServeEndsTheProgram)
{
    // A file that SQLite opens but that lacks what the program needs, or is
    // damaged past its first page: its name and the fault are shown, and no
    // later database is opened.
    const auto truncate = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    };
    const auto dropTable = [](const QString &path) {
        db::Connection cnn;
        cnn.Open(path.toStdString());
        cnn.Execute("DROP TABLE TbCat");
    };
    // Overwrites every byte after the first 4096 with a fixed value, so SQLite can still open the
    // file but cannot read its content; the file must be over 8192 bytes.
    const auto spoilAfterFirstPage = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        ASSERT_GT(size, 8192);
        f.seek(4096);
        f.write(QByteArray(static_cast<int>(size - 4096), '\x5a'));
    };
    struct Case {
        const char *file;
        const char *name; // its database name
        std::function<void(const QString &)> spoil;
        std::string why; // the start of the reason
        const char *nextNotOpened;
    } cases[] = {
        {"Varnel.db", "VARNEL", truncate, "manca la tabella DbVer", "RZTLCL"},
        {"Varnel.db", "VARNEL", dropTable, "manca la tabella TbCat", "RZTLCL"},
        {"RztLcl.db", "RZTLCL", truncate, "manca la tabella DbInfo", "DICTIO"},
        {"Dictio.db", "DICTIO", spoilAfterFirstPage, "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.why);
        // Each case gets a fresh folder, so spoiling one file does not carry into the next case.
        folder = std::make_unique<testsupport::ProgramFolder>();
        // A point matches the machine here, so no override notice is shown and the spoiled file's
        // box is the only one.
        folder->setCfg("SEPARATORE DECIMALE", ".");
        sys::setProgramFolder(folder->path().toStdString());
        msgs.clear();
        const QString path = folder->file(QString::fromLatin1(c.file));
        c.spoil(path);
        EXPECT_EQ(Main(), 1);
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
        const std::string head = "Database non utilizzabile: " + path.toStdString() + "\r\n";
        EXPECT_EQ(msgs.last().text.substr(0, head.size()), head) << msgs.last().text;
        // For the dictionary case, the reason to match is empty, so only the header and the
        // presence of some reason are checked.
        EXPECT_EQ(msgs.last().text.substr(head.size(), c.why.size()), c.why) << msgs.last().text;
        EXPECT_GT(msgs.last().text.size(), head.size()) << "no reason given";
        CDatabase &db = CDatabase::instance();
        EXPECT_EQ(db.connection(c.name), nullptr) << "refused but left open";
        if (c.nextNotOpened) {
            EXPECT_EQ(db.connection(c.nextNotOpened), nullptr);
        }
        // Closes whatever the failed start left, so the next case starts with no connections.
        closeAll();
    }
}

TEST_F(StartupTest, SecondInstanceEndsBeforeTheConfiguration)
{
    // Holding the lock as a first copy makes Main end with 1 and no box, before it reads the
    // configuration.
    sys::SingleInstance first(folder->path().toStdString(), "Varnel32");
    ASSERT_TRUE(first.tryLock());
    const std::string before = CConfig::instance().szCfgPath();
    EXPECT_EQ(Main(), 1);
    EXPECT_TRUE(msgs.boxes.empty());
    EXPECT_EQ(CConfig::instance().szCfgPath(), before); // the file was never read
    EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr);
    // Once the lock is released, a second start runs normally and returns 0.
    first.unlock();
    // The first copy is untouched and, once it ends, a new start works.
    ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
    EXPECT_EQ(Main(), 0);
}

TEST_F(StartupTest, LockFileThatCannotBeMadeSaysWhy)
{
    // The program folder cannot hold the lock file (here it is gone; a
    // read-only shared install is refused the same way): that is no second
    // copy, so the program names the file and the reason before it ends.
    const std::string gone = folder->path().toStdString() + "/gone";
    sys::setProgramFolder(gone);
    EXPECT_EQ(Main(), 1);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    // The box names the lock file's full path and, after CRLF, the reason.
    EXPECT_EQ(msgs.last().text, "Impossibile creare il file " + gone + "/Varnel32.lock\r\n" +
                                    "la cartella del programma non esiste");
    EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr);
}

TEST_F(StartupTest, FirstRunWindowWhenTheSeparatorIsNotSet)
{
    folder->setCfg("SEPARATORE DECIMALE", "");
    ModalHelper mini("FrmMiniCfg", [&](QWidget *w) {
        auto *cmb3 = testsupport::childAs<QComboBox>(w, "Cmb(3)");
        // Closing without the symbol is refused.
        testsupport::clickButton(w, "Cmd(101)");
        EXPECT_TRUE(w->isVisible());
        cmb3->setCurrentIndex(cmb3->findText("."));
        testsupport::clickButton(w, "Cmd(101)");
    });
    ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
    EXPECT_EQ(Main(), 0);
    ASSERT_GE(msgs.boxes.size(), 2u);
    EXPECT_EQ(msgs.boxes[0].text, "Simbolo decimale: Campo obbligatorio"); // the field named
    EXPECT_TRUE(cfgText().contains("SEPARATORE DECIMALE=.\r\n"));
    EXPECT_EQ(stUsrCfg.szSepDec, ".");
}

TEST_F(StartupTest, RegionalSeparatorWinsOverTheSetting)
{
    vb::ScopedRegional comma(",", ".");
    ASSERT_TRUE(Start());
    EXPECT_EQ(gszDecSep, ",");
    // The chosen separator also goes into the unit masks.
    EXPECT_EQ(stUm[UM_TEMP].szMask, "###0,#");
    closeAll();
    vReleaseInstance();
    // With no separator from the machine, the configuration's "." is used.
    vb::ScopedRegional none("", "");
    ASSERT_TRUE(Start());
    EXPECT_EQ(gszDecSep, ".");
}

TEST_F(StartupTest, ASettingThatTheMachineOverridesIsToldAtStart)
{
    // The fixture's setting is ".": a machine on "," wins and says so.
    {
        vb::ScopedRegional comma(",", ".");
        ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
        EXPECT_EQ(Main(), 0);
        EXPECT_EQ(gszDecSep, ",");
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Information);
        // The notice lists the machine's symbol first and the setting's second.
        EXPECT_EQ(msgs.last().text, "Il sistema usa un altro simbolo decimale, che prevale sull\u00b4impostazione. "
                                    "Sistema, impostazione: \",\", \".\"");
    }
    // The same symbol, or no symbol from the machine: nothing to say.
    for (const char *machine : {".", ""}) {
        msgs.clear();
        vb::ScopedRegional same(machine, "");
        ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
        EXPECT_EQ(Main(), 0);
        EXPECT_TRUE(msgs.boxes.empty()) << machine;
    }
}

TEST_F(StartupTest, HooksRunInOrder)
{
    std::vector<std::string> order;
    startupHooks().loadLanguageRecord = [&] { order.push_back("lng"); };
    startupHooks().loadCatalogueLists = [&] { order.push_back("lists"); };
    startupHooks().resetRoomRecords = [&] { order.push_back("room"); };
    startupHooks().wireMainTools = [&] { order.push_back("tools"); };
    ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
    EXPECT_EQ(Main(), 0);
    // Tools are wired before the room records are reset, so the order differs from the order the
    // hooks are assigned in.
    EXPECT_EQ(order, (std::vector<std::string>{"lng", "lists", "tools", "room"}));
}

} // namespace

TEST_F(StartupTest, LimitsOutsideTheSetupRangeAreNamedAtStart)
{
    // 40000 and 32767.5 are outside the count range of 1 to 32767, and 150 is above the limit of
    // 100.
    folder->setCfg("LMTNUMGASEVA", "40000");
    folder->setCfg("LMTNUMGASCON", "32767.5");
    folder->setCfg("LMTINFGASEVA", "150");
    ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
    EXPECT_EQ(Main(), 0);
    ASSERT_TRUE(main.appeared());
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    // All the bad limits appear in one critical box, in the program's own order rather than the
    // order set, and the start still goes on to the main window.
    EXPECT_EQ(msgs.last().text, "Limiti di selezione fuori dall\u00b4intervallo del setup esteso:\r\n"
                                "LMTINFGASEVA = 150   (0 - 100)\r\n"
                                "LMTNUMGASEVA = 40000   (1 - 32767)\r\n"
                                "LMTNUMGASCON = 32767.5   (1 - 32767)");
}
