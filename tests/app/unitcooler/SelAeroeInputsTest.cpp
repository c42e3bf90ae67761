// The unit-cooler window's inputs and what they lead to, as a user types
// them: the range it opens on is the one "&Calcolo" selects in, the
// evaporating temperature follows the room and the delta T, a blank
// temperature, or one that is no number, is refused in its own box, and a refused calculation leaves
// no row to sort or print while a print carries the inputs its rows were
// computed with.
#include "AerFixture.h"

#include "app/catalog/CatItem.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/output/PrtLayout.h"
#include "app/selection/Corrections.h"
#include "app/unitcooler/calc/AerGrid.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/ui/Grid.h"
#include "support/UserTyping.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace aertest;
using namespace unitcooler;

namespace {

QLineEdit *txt(QWidget *w, int i) { return childAs<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i)); }
QComboBox *cmb(QWidget *w, int i) { return childAs<QComboBox>(w, QStringLiteral("Cmb(%1)").arg(i)); }
void keyIn(QWidget *w, int i, const char *text) { testsupport::keyIn(txt(w, i), text); }
void leave(QWidget *w, int i) { testsupport::leaveBox(txt(w, i)); }
// Picks the item the list shows, as a user does from its drop-down.
void pickShown(QComboBox *c)
{
    QCoreApplication::processEvents(); // the user acts once the window is idle
    c->showPopup();
    QAbstractItemView *view = c->view();
    view->setCurrentIndex(view->model()->index(c->currentIndex(), 0));
    QTest::keyClick(view, Qt::Key_Return);
}

class SelAeroeInputs : public AerFixture {
protected:
    // A calculated fresh-storage room at 0 °C: the window shows the humidity.
    void startOnFreshStorageRoom()
    {
        Start();
        stCella.bCalcOk = -1;
        stCella.flTemCell = 0;
        stCella.flCarOrar = 12000;
        stCella.iApplica = 0;
    }
    void open(FrmSelAeroe &w)
    {
        w.load();
        w.show();
    }
    static std::vector<std::string> column(const FrmSelAeroe &w, int c)
    {
        std::vector<std::string> v;
        for (int r = 0; r < w.grid().rowCount(); ++r)
            v.push_back(w.grid().Value(r, c));
        return v;
    }
    // The texts of some labels of the preview of the current row.
    static std::map<std::string, std::string> preview(FrmSelAeroe &w, const std::vector<const char *> &keys)
    {
        return testsupport::sheetLabels(childAs<QPushButton>(&w, "Cmd(1)"), "PrtAeroE", keys);
    }
};

} // namespace

TEST_F(SelAeroeInputs, OpensOnTheRangeItShowsAndCalcoloSelectsInIt)
{
    Start();
    FrmSelAeroe w;
    open(w);
    // The family list names the family of the range shown.
    ASSERT_GT(cmb(&w, 2)->count(), 0);
    ST_GAM gam;
    vParseGamCbo(cmb(&w, 2), 1, gam);
    ST_FAM fam;
    vParseFamCbo(cmb(&w, 1), 1, fam);
    EXPECT_NE(cmb(&w, 1)->currentIndex(), 0);
    EXPECT_EQ(fam.iFami, gam.iFami);

    keyIn(&w, 0, "0");
    leave(&w, 0);
    keyIn(&w, 1, "8");
    leave(&w, 1);
    keyIn(&w, 4, "6");
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << lastError();
    ASSERT_GT(w.grid().rowCount(), 0);
    for (const std::string &g : column(w, AC_GAMM))
        EXPECT_EQ(g, std::to_string(gam.iGamm));
    for (const std::string &f : column(w, AC_FAMI))
        EXPECT_EQ(f, std::to_string(gam.iFami));

    // Every family: the selection's type is not allowed, and it says so.
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Tutti"));
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(lastError(), "Tipo di selezione non permesso\r\n\r\nSelection not allowed");
    EXPECT_EQ(w.grid().rowCount(), 0);
    // Picking again the range the list shows chooses it.
    msgs.clear();
    pickShown(cmb(&w, 2));
    vParseGamCbo(cmb(&w, 2), 1, gam);
    vParseFamCbo(cmb(&w, 1), 1, fam);
    EXPECT_EQ(fam.iFami, gam.iFami);
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << lastError();
    EXPECT_GT(w.grid().rowCount(), 0);
}

TEST_F(SelAeroeInputs, RoomTemperatureCarriesTheEvaporatingTemperatureAndHumidity)
{
    startOnFreshStorageRoom();
    FrmSelAeroe w;
    open(w);
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "R449A"));
    keyIn(&w, 1, "8");
    leave(&w, 1);
    EXPECT_EQ(txt(&w, 2)->text().toStdString(), szFmtUm(-8, UM_TEMP));
    // The room changes, the delta T stays: the evaporating temperature and
    // the humidity follow.
    keyIn(&w, 0, "4");
    leave(&w, 0);
    EXPECT_EQ(txt(&w, 1)->text(), "8");
    EXPECT_EQ(txt(&w, 2)->text().toStdString(), szFmtUm(-4, UM_TEMP));
    EXPECT_EQ(txt(&w, 3)->text().toStdString(), szFmtUm(flRHFromDt(8), UM_PCT));
    clickButton(&w, "Cmd(101)");
    ASSERT_TRUE(errors().empty()) << lastError();
    EXPECT_EQ(w.selection().flTemEva, -4);
    const std::vector<std::string> caps = column(w, AC_CAP);
    ASSERT_FALSE(caps.empty());
    const auto sheet = preview(w, {"H002", "H012", "H022"});
    EXPECT_EQ(sheet.at("H012"), szFmtUm(8, UM_TEMP_DIFF));
    EXPECT_EQ(sheet.at("H022"), szFmtUm(-4, UM_TEMP));

    // The same inputs typed in that order from the start select the same.
    FrmSelAeroe fresh;
    open(fresh);
    ASSERT_TRUE(chooseItem(&fresh, "Cmb(1)", "Aeroevaporatori cubici"));
    ASSERT_TRUE(chooseItem(&fresh, "Cmb(0)", "R449A"));
    keyIn(&fresh, 0, "4");
    leave(&fresh, 0);
    keyIn(&fresh, 1, "8");
    leave(&fresh, 1);
    clickButton(&fresh, "Cmd(101)");
    EXPECT_EQ(column(fresh, AC_CAP), caps);

    // A refused delta T takes the evaporating temperature and the humidity
    // it gave with it; "&Calcolo" then asks for the delta T in its box.
    msgs.clear();
    keyIn(&w, 1, "12");
    leave(&w, 1);
    EXPECT_EQ(lastError(), "3.2 <= Delta T <= 10.1 °C");
    for (int i : {1, 2, 3})
        EXPECT_EQ(txt(&w, i)->text(), "") << i;
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(lastError(), "Delta T: Campo obbligatorio");
    EXPECT_EQ(w.focusWidget(), txt(&w, 1));
    EXPECT_EQ(w.grid().rowCount(), 0);
}

TEST_F(SelAeroeInputs, BlankTemperatureOrOneThatIsNoNumberIsRefusedInItsOwnBox)
{
    Start();
    const std::string nan = ": Il testo non e\u00b4 un numero. Simbolo decimale: \".\"";
    struct Case {
        int box;
        const char *text;
        std::string msg;
    } cases[] = {
        {0, "", "Temperatura cella: Campo obbligatorio"},
        {1, "", "Delta T: Campo obbligatorio"},
        {2, "", "Temperatura evaporazione: Campo obbligatorio"},
        // What the keys let through but is no number: never 0 °C.
        {0, "-", "Temperatura cella" + nan},
        {0, "5-", "Temperatura cella" + nan},
        {2, "--5", "Temperatura evaporazione" + nan},
        {1, "5-", "Delta T" + nan},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        FrmSelAeroe w;
        open(w);
        msgs.clear();
        const char *typed[] = {"0", "8", "-8"};
        for (int i : {0, 1, 2})
            keyIn(&w, i, i == c.box ? c.text : typed[i]);
        EXPECT_EQ(txt(&w, c.box)->text().toStdString(), c.text);
        keyIn(&w, 4, "6");
        clickButton(&w, "Cmd(101)");
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(lastError(), c.msg);
        EXPECT_EQ(w.focusWidget(), txt(&w, c.box));
        // The values typed stay where they were.
        for (int i : {0, 1, 2}) {
            if (i != c.box) {
                EXPECT_FALSE(txt(&w, i)->text().isEmpty()) << i;
            }
        }
        EXPECT_EQ(w.grid().rowCount(), 0);
    }

    // Left with "5-", the room temperature is refused there and nothing is
    // worked out from it.
    FrmSelAeroe w;
    open(w);
    keyIn(&w, 1, "8");
    leave(&w, 1);
    msgs.clear();
    keyIn(&w, 0, "5-");
    leave(&w, 0);
    EXPECT_EQ(lastError(), "Temperatura cella" + nan);
    EXPECT_EQ(txt(&w, 0)->text(), "");
    EXPECT_EQ(txt(&w, 2)->text(), "");
}

TEST_F(SelAeroeInputs, AfterARefusalTheBoxesHoldWhatWasTypedAndNoRowStaysUnderThem)
{
    startOnFreshStorageRoom();
    FrmSelAeroe w;
    open(w);
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "R449A"));
    auto rows = [&] {
        keyIn(&w, 1, "8");
        leave(&w, 1);
        msgs.clear();
        clickButton(&w, "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        ASSERT_GT(w.grid().rowCount(), 0);
    };

    // "&Calcolo" with the delta T left blank: no humidity of a delta T of 0.
    rows();
    keyIn(&w, 1, "");
    msgs.clear();
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(errors(), (std::vector<std::string>{"Delta T: Campo obbligatorio"}));
    EXPECT_EQ(txt(&w, 3)->text(), "");
    EXPECT_EQ(w.grid().rowCount(), 0);

    // A delta T refused as the user leaves its box for another: the rows
    // computed with the old one go with what was worked out from it.
    ASSERT_NO_FATAL_FAILURE(rows());
    keyIn(&w, 1, "25");
    leave(&w, 1);
    EXPECT_EQ(errors(), (std::vector<std::string>{"3.2 <= Delta T <= 10.1 °C"}));
    for (int i : {1, 2, 3})
        EXPECT_EQ(txt(&w, i)->text(), "") << i;
    EXPECT_EQ(w.grid().rowCount(), 0);

    // The same delta T, the box left by a click on "&Calcolo": the click is
    // not lost to a message of the box; the calculation refuses it, once.
    ASSERT_NO_FATAL_FAILURE(rows());
    txt(&w, 1)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(txt(&w, 1)->hasFocus());
    keyIn(&w, 1, "25");
    msgs.clear();
    QTest::mouseClick(childAs<QPushButton>(&w, "Cmd(101)"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(errors(), (std::vector<std::string>{"3.2 <= Delta T <= 10.1 °C"}));
    EXPECT_EQ(w.grid().rowCount(), 0);
    EXPECT_EQ(txt(&w, 3)->text(), "");
}

TEST_F(SelAeroeInputs, RefusedCalculationLeavesNoRowAndPrintsCarryTheirOwnInputs)
{
    Start();
    FrmSelAeroe w;
    open(w);
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    keyIn(&w, 0, "2");
    keyIn(&w, 1, "7");
    leave(&w, 1);
    keyIn(&w, 4, "8");
    clickButton(&w, "Cmd(101)");
    ASSERT_GT(w.grid().rowCount(), 0) << lastError();

    // New inputs typed but not calculated: the sheet names those of its row.
    keyIn(&w, 0, "-4");
    keyIn(&w, 1, "6");
    leave(&w, 1);
    keyIn(&w, 4, "30");
    const auto sheet = preview(w, {"H002", "H012", "H022", "H112"});
    EXPECT_EQ(sheet.at("H002").substr(0, szFmtUm(2, UM_TEMP).size() + 1), szFmtUm(2, UM_TEMP) + " ");
    EXPECT_EQ(sheet.at("H012"), szFmtUm(7, UM_TEMP_DIFF));
    EXPECT_EQ(sheet.at("H022"), szFmtUm(-5, UM_TEMP));
    EXPECT_EQ(sheet.at("H112"), szFmtUm(8, UM_POWER_KW));

    // A calculation refused by a check: no row is left to print or to sort.
    keyIn(&w, 4, "0");
    msgs.clear();
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(lastError(), "0 < Capacita'");
    EXPECT_EQ(w.grid().rowCount(), 0);
    childAs<ui::Grid>(&w, "TG")->horizontalHeader()->sectionClicked(AC_CAP);
    EXPECT_EQ(w.grid().rowCount(), 0);
    clickButton(&w, "Cmd(1)"); // nothing to preview: no window opens
    EXPECT_FALSE(testsupport::bWindowOpen("PrtAeroE"));
}
