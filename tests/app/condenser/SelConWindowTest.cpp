// The condenser window as a user works it: its start, the two selection
// bases, the refrigerant and family rules, the air flow of the ranges, the
// model search, the desuperheating lock, and every input check with its
// message.
#include "ConFixture.h"

#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/FrmSelConde.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Grid.h"
#include "support/UserTyping.h"

using testsupport::childAs;

namespace {

class SelConWindow : public ConFixture {
protected:
    void open(const std::string &sep = ".", bool imperial = false)
    {
        Start(sep, imperial);
        w = std::make_unique<FrmSelConde>();
        w->load();
    }
    void TearDown() override
    {
        w.reset();
        ConFixture::TearDown();
    }

    QLineEdit *txt(int i) const { return childAs<QLineEdit>(w.get(), QString("Txt(%1)").arg(i)); }
    QComboBox *cmb(int i) const { return childAs<QComboBox>(w.get(), QString("Cmb(%1)").arg(i)); }
    QRadioButton *opt(int i) const { return childAs<QRadioButton>(w.get(), QString("Opt(%1)").arg(i)); }
    QLabel *lbl(int i) const { return childAs<QLabel>(w.get(), QString("Lbl(%1)").arg(i)); }
    void type(int i, const QString &s) const { txt(i)->setText(s); }
    // Chooses the list item whose text begins with `text`.
    bool choose(int i, const QString &text) const { return testsupport::chooseItem(cmb(i), text); }
    QString current(int i) const { return cmb(i)->currentText().trimmed(); }
    std::vector<QString> items(int i) const
    {
        std::vector<QString> v;
        for (int k = 0; k < cmb(i)->count(); ++k)
            v.push_back(cmb(i)->itemText(k).trimmed());
        return v;
    }

    std::unique_ptr<FrmSelConde> w;
};

} // namespace

TEST_F(SelConWindow, OpensOnTheCondenserBasis)
{
    open();
    EXPECT_EQ(cmb(0)->currentIndex(), 1);
    EXPECT_FALSE(txt(2)->isHidden());
    EXPECT_TRUE(txt(2)->isEnabled());
    for (int i : {0, 1})
        EXPECT_TRUE(txt(i)->isHidden()) << i;
    EXPECT_TRUE(cmb(1)->isHidden());
    EXPECT_TRUE(txt(12)->isHidden());
    EXPECT_EQ(txt(8)->text(), "1");
    EXPECT_EQ(txt(5)->text(), "0");
    // The default desuperheating of the first refrigerant, locked.
    EXPECT_EQ(current(2), "R404A");
    EXPECT_EQ(txt(10)->text(), "25.0");
    EXPECT_FALSE(txt(10)->isEnabled());
    EXPECT_FALSE(childAs<QCheckBox>(w.get(), "Chk")->isChecked());
    // The range list of the vertical units, the options of its range.
    EXPECT_TRUE(opt(7)->isChecked());
    EXPECT_GT(cmb(3)->count(), 0);
    EXPECT_GT(cmb(5)->count(), 0);
    EXPECT_TRUE(opt(3)->isChecked());
    EXPECT_TRUE(opt(4)->isChecked());
    EXPECT_FALSE(childAs<QWidget>(w.get(), "Frm(3)")->isHidden());
    // No technical sheet, cart or file.
    for (int i : {0, 2, 3})
        EXPECT_TRUE(childAs<QWidget>(w.get(), QString("Cmd(%1)").arg(i))->isHidden()) << i;
    EXPECT_TRUE(errors().empty());
}

TEST_F(SelConWindow, AirTemperatureAndLoadFromTheColdRoom)
{
    Start();
    stCella.bCalcOk = -1;
    stCella.flTemEste = 32.5;
    stCella.flCarOrar = 14500;
    FrmSelConde f;
    f.load();
    EXPECT_EQ(childAs<QLineEdit>(&f, "Txt(3)")->text(), "32.5");
    // The room's hourly load is the refrigeration capacity the condenser
    // serves, as the other selections take it for their capacity.
    EXPECT_EQ(childAs<QComboBox>(&f, "Cmb(0)")->currentIndex(), 0);
    EXPECT_FALSE(childAs<QLineEdit>(&f, "Txt(0)")->isHidden());
    EXPECT_EQ(childAs<QLineEdit>(&f, "Txt(0)")->text().toStdString(), szFmtUm(14.5, UM_POWER_KW));

    // Without a valid calculation the window opens on the condenser's capacity, empty.
    stCella.bCalcOk = 0;
    FrmSelConde g;
    g.load();
    EXPECT_EQ(childAs<QComboBox>(&g, "Cmb(0)")->currentIndex(), 1);
    EXPECT_EQ(childAs<QLineEdit>(&g, "Txt(2)")->text(), "");
}

TEST_F(SelConWindow, RefrigerationBasisAndBack)
{
    open();
    for (int i : {0, 1, 2})
        type(i, "12");
    cmb(0)->setCurrentIndex(0);
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(txt(i)->text(), "") << i;
        EXPECT_FALSE(txt(i)->isHidden()) << i;
    }
    EXPECT_FALSE(txt(2)->isEnabled());
    EXPECT_FALSE(cmb(1)->isHidden());
    cmb(0)->setCurrentIndex(1);
    EXPECT_TRUE(txt(2)->isEnabled());
    EXPECT_TRUE(txt(0)->isHidden());
    EXPECT_TRUE(cmb(1)->isHidden());
}

TEST_F(SelConWindow, AirFlowOfTheRangeAndTheModelSearch)
{
    open();
    // A range of vertical units only: "V" chosen; both flows leave the choice.
    opt(6)->click();
    ASSERT_TRUE(opt(6)->isChecked());
    ASSERT_TRUE(choose(3, "Serie JVD"));
    EXPECT_TRUE(opt(6)->isChecked());
    ASSERT_TRUE(choose(3, "Serie QXH"));
    EXPECT_TRUE(opt(6)->isChecked());
    opt(7)->click();
    ASSERT_TRUE(choose(3, "Serie DC"));
    EXPECT_TRUE(opt(7)->isChecked());
    // The horizontal list has no two-circuit range.
    opt(6)->click();
    for (const QString &s : items(3))
        EXPECT_FALSE(s.startsWith("Serie DC")) << s.toStdString();

    // Verification: the models whose code begins with the typed text; "%"
    // and "_" are letters like any other.
    opt(1)->click();
    EXPECT_FALSE(txt(12)->isHidden());
    EXPECT_TRUE(cmb(0)->isHidden());
    EXPECT_TRUE(txt(8)->isHidden());
    type(12, "JVD-4");
    ASSERT_GE(cmb(3)->count(), 2);
    for (const QString &s : items(3))
        EXPECT_TRUE(s.startsWith("JVD-4")) << s.toStdString();
    type(12, "%");
    EXPECT_EQ(cmb(3)->count(), 0);
    type(12, "J'VD");
    EXPECT_EQ(cmb(3)->count(), 0);
    EXPECT_TRUE(errors().empty());
    // Back to the selection: the condenser basis again.
    opt(0)->click();
    EXPECT_EQ(cmb(0)->currentIndex(), 1);
    EXPECT_TRUE(txt(12)->isHidden());
}

TEST_F(SelConWindow, RefrigerantOfTheR410AFamily)
{
    open();
    const QString first = current(2);
    // A range of the R410A family chooses its refrigerant (the sixth of the
    // list), any other range the first.
    ASSERT_TRUE(choose(3, "Serie CR - R410A"));
    EXPECT_EQ(cmb(2)->currentIndex(), 5);
    EXPECT_EQ(current(2), "R410A");
    ASSERT_TRUE(choose(3, "Serie CA - 4 poli"));
    EXPECT_EQ(current(2), first);

    // R410A chosen: the range list holds that family only; another
    // refrigerant brings every range of the air flow back.
    const size_t all = items(3).size();
    ASSERT_TRUE(choose(2, "R410A"));
    ASSERT_FALSE(items(3).empty());
    EXPECT_LT(items(3).size(), all);
    for (const QString &s : items(3))
        EXPECT_TRUE(s.startsWith("Serie CR")) << s.toStdString();
    ASSERT_TRUE(choose(2, first));
    EXPECT_EQ(items(3).size(), all);

    // The R410A range with another refrigerant is refused before any check.
    ASSERT_TRUE(choose(3, "Serie CR - R410A"));
    ASSERT_TRUE(choose(2, first));
    ASSERT_TRUE(current(3).startsWith("Serie CR"));
    msgs.clear();
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    EXPECT_EQ(lastError(), "Funzionamento con R410A");
    EXPECT_EQ(w->grid().rowCount(), 0);

    // Verification: R410A with a model of another family is refused.
    opt(1)->click();
    type(12, "CA4-204");
    ASSERT_EQ(cmb(3)->count(), 1);
    type(3, "30");
    type(4, "45");
    ASSERT_TRUE(choose(2, "R410A"));
    msgs.clear();
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    EXPECT_EQ(lastError(), "Funzionamento con freon");
    EXPECT_EQ(w->grid().rowCount(), 0);
}

TEST_F(SelConWindow, DesuperheatingLock)
{
    open();
    auto *chk = childAs<QCheckBox>(w.get(), "Chk");
    chk->click();
    EXPECT_TRUE(txt(10)->isEnabled());
    chk->click();
    EXPECT_FALSE(txt(10)->isEnabled());
    EXPECT_EQ(txt(10)->palette().color(QPalette::Base), QColor(180, 255, 255));
    // Another refrigerant: its own default, locked again.
    chk->click();
    ASSERT_TRUE(choose(2, "R448A"));
    EXPECT_EQ(txt(10)->text(), "30.0");
    EXPECT_FALSE(chk->isChecked());
    EXPECT_FALSE(txt(10)->isEnabled());
}

TEST_F(SelConWindow, InputChecksStateTheirBounds)
{
    open();
    struct Case {
        int index;
        const char *text;
        bool failed;
        const char *msg; // "" when it passes
    };
    const Case cases[] = {
        {3, "0", true, "0 < Temperatura aria esterna"},
        {3, "80.1", true, "80.0 >= Temperatura aria esterna"},
        {3, "80", false, ""},
        {3, "30", false, ""},
        {1, "30", false, ""},
        {1, "31", true, "Temperatura di evaporazione > Temperatura aria esterna"},
        {1, "-274", true, "Temperatura di evaporazione > -273.2 °C"}, // at or below absolute zero
        {1, "5-", true, "Temperatura di evaporazione: Il testo non e´ un numero. Simbolo decimale: \".\""},
        {5, "-", true, "Altitudine: Il testo non e´ un numero. Simbolo decimale: \".\""},
        {0, "0", true, "0 < Capacita' frigorifera"},
        {0, "12.5", false, ""},
        {2, "-3", true, "0 < Capacita' del condensatore"},
        {4, "34.9", true, "Delta T non ammesso\r\nTemperatura di condensazione - Temperatura aria esterna >= 5.0"},
        {4, "35", false, ""},
        {4, "55.5", true, "Temperatura di condensazione superiore al limite del refrigerante 55.0"},
        {4, "45", false, ""},
        {5, "-1", true, "0 <= Altitudine <= 9999 m"},
        {5, "10000", true, "0 <= Altitudine <= 9999 m"}, // as the other lines: the derating holds no further
        {5, "9999", false, ""},
        {5, "0", false, ""},
        {6, "1", true, "2 <= dB(A) <= 120"},
        {6, "120.5", true, "2 <= dB(A) <= 120"},
        {6, "2", false, ""},
        {6, "120", false, ""},
        {7, "0", true, "0 < Metri"},
        {7, "5", false, ""},
        {8, "-1", true, "0 <= Numero unita'"},
        {8, "0", false, ""},
        // Desuperheating at 45 °C condensing: 25 K up to 100 - 45.
        {10, "20", true, "Desurriscaldamento fuori limite\r\n25 <= Desurriscaldamento <= 55 °C\r\nContattare Uff. Tecnico OXU"},
        {10, "25", false, ""},
        {10, "55", false, ""},
        {10, "56", true, "Desurriscaldamento fuori limite\r\n25 <= Desurriscaldamento <= 55 °C\r\nContattare Uff. Tecnico OXU"},
    };
    for (const Case &c : cases) {
        msgs.clear();
        type(c.index, c.text);
        EXPECT_EQ(w->iCheckInput(c.index), c.failed) << c.index << " " << c.text;
        EXPECT_EQ(lastError(), c.msg) << c.index << " " << c.text;
    }
    EXPECT_EQ(w->selection().flTemAri, 30);
    EXPECT_EQ(w->selection().flTemCon, 45);
    EXPECT_EQ(w->selection().flAltitud, 0);
    EXPECT_EQ(w->selection().iNumUni, 0);

    // Above the refrigerant's highest desuperheating (60 K for R404A) the
    // value is lowered to it first; with a condensing temperature above
    // 75 °C it is forced to 100 - tc and refused only below 10 K.
    type(4, "30");
    w->iCheckInput(4);
    type(10, "70");
    EXPECT_FALSE(w->iCheckInput(10)); // 60 K at 30 °C
    EXPECT_EQ(txt(10)->text(), "60.0");
    for (const auto &[tc, d, failed] : {std::tuple{"80", "20.0", false}, std::tuple{"92", "8.0", true}}) {
        msgs.clear();
        type(4, tc);
        w->iCheckInput(4); // refused by the refrigerant's limit, kept in the record
        type(10, "35");
        EXPECT_EQ(w->iCheckInput(10), failed) << tc;
        EXPECT_EQ(txt(10)->text(), d) << tc;
        EXPECT_EQ(w->selection().flDesurr, std::stod(d)) << tc;
    }
    EXPECT_EQ(lastError(),
              "Desurriscaldamento fuori limite\r\n90>=Temperatura di condensazione\r\nContattare Uff. Tecnico OXU");
}

TEST_F(SelConWindow, ImperialChecksShowTheirBoundsInTheUnitsShown)
{
    open(".", true);
    struct Case {
        int index;
        const char *text, *msg;
    };
    const Case cases[] = {
        {3, "32", "32.0 < Temperatura aria esterna"},         // 0 °C
        {3, "176.2", "176.0 >= Temperatura aria esterna"},    // 80 °C
        {5, "40000", "0 <= Altitudine <= 32805 ft"},          // 9999 m in ft
    };
    for (const Case &c : cases) {
        msgs.clear();
        type(c.index, c.text);
        EXPECT_TRUE(w->iCheckInput(c.index)) << c.text;
        EXPECT_EQ(lastError(), c.msg) << c.text;
    }
    type(3, "176");
    EXPECT_FALSE(w->iCheckInput(3));
    EXPECT_NEAR(w->selection().flTemAri, 80, 1e-9);
}

TEST_F(SelConWindow, SoundKindSwitchesItsFieldsAndColumns)
{
    open();
    auto *tg = childAs<ui::Grid>(w.get(), "TG");
    opt(5)->click();
    EXPECT_TRUE(txt(7)->isHidden());
    EXPECT_TRUE(tg->isColumnHidden(11));
    EXPECT_NE(tg->model()->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString().indexOf("Pot. son. tot."), -1);
    opt(4)->click();
    EXPECT_FALSE(txt(7)->isHidden());
    EXPECT_FALSE(tg->isColumnHidden(11));
    EXPECT_NE(tg->model()->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString().indexOf("Press. son. tot."), -1);
    opt(2)->click();
    EXPECT_TRUE(childAs<QWidget>(w.get(), "Frm(3)")->isHidden());
    opt(3)->click();
    EXPECT_FALSE(childAs<QWidget>(w.get(), "Frm(3)")->isHidden());
}

TEST_F(SelConWindow, RaisedSoundLevelIsToldOnce)
{
    open();
    ASSERT_TRUE(choose(3, "Serie CA - 4 poli"));
    type(2, "50");
    type(3, "30");
    type(4, "45");
    opt(5)->click();
    type(6, "57.5");
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    ASSERT_GT(w->grid().rowCount(), 0) << lastError();
    const auto info = boxes(ui::MsgIcon::Information);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0], "Nessun modello al livello sonoro richiesto: livello aumentato a 76 dB(A)");
    // The level of the models asked for: nothing to tell.
    msgs.clear();
    type(6, "76");
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    EXPECT_TRUE(boxes(ui::MsgIcon::Information).empty());
    EXPECT_GT(w->grid().rowCount(), 0);
}

TEST_F(SelConWindow, UnknownRefrigerantStopsTheCalculation)
{
    open();
    ASSERT_TRUE(choose(3, "Serie CA - 4 poli"));
    type(2, "50");
    type(3, "30");
    type(4, "45");
    opt(2)->click();
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    ASSERT_GT(w->grid().rowCount(), 0);
    // The refrigerant chosen leaves the catalogue: no calculation with the
    // factors of the one before.
    exec("DELETE FROM TbFre WHERE szDes='R404A'");
    msgs.clear();
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    EXPECT_EQ(lastError(), "Refrigerante NON trovato");
    EXPECT_EQ(w->selection().flCapReqV, 0);
}

TEST_F(SelConWindow, DutyShownIsThatOfTheLastRun)
{
    open();
    ASSERT_TRUE(choose(3, "Serie CA - 4 poli"));
    opt(2)->click();
    cmb(0)->setCurrentIndex(0); // refrigeration capacity
    type(3, "30");
    type(4, "45");
    type(1, "0");
    type(0, "40");
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    ASSERT_GT(w->grid().rowCount(), 0) << lastError();
    const double d1 = w->selection().flCapRic;
    EXPECT_NEAR(d1, 40000 * 1.285431442, 0.01);
    EXPECT_EQ(txt(2)->text().toStdString(), szFmtUm(d1 / 1000, UM_POWER_KW));
    // A duty no model of the range meets: its own figure on show, no row.
    type(0, "0.5");
    childAs<QPushButton>(w.get(), "Cmd(101)")->click();
    EXPECT_EQ(w->grid().rowCount(), 0);
    EXPECT_EQ(lastError(), "Nessun prodotto rispondente");
    EXPECT_EQ(txt(2)->text().toStdString(), szFmtUm(500 * 1.285431442 / 1000, UM_POWER_KW));
}

TEST_F(SelConWindow, TypedValuesBeyondAFieldAreRefusedWithTheRangeNotCut)
{
    // Each field typed key by key in either unit system: the box keeps the
    // whole value, and a value beyond the field's range is refused with it.
    struct Case {
        bool imperial;
        int index;
        const char *typed;
        const char *msg; // "" when it passes
    };
    const Case cases[] = {
        {false, 5, "99999", "0 <= Altitudine <= 9999 m"},
        {false, 5, "10000", "0 <= Altitudine <= 9999 m"},
        {false, 5, "9999", ""},
        {true, 5, "99999", "0 <= Altitudine <= 32805 ft"},
        {true, 5, "32806", "0 <= Altitudine <= 32805 ft"},
        {true, 5, "32805", ""},
        {false, 0, "999999.999", ""},
        {true, 0, "20000000", ""},   // 5861 kW, not a tenth of it
        {true, 0, "3412141635", ""}, // 999999.999 kW
    };
    bool running = false, imperial = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.imperial ? "imperial " : "SI ") + c.typed);
        if (!running || imperial != c.imperial) {
            if (running) {
                w.reset();
                testsupport::vStopProgram();
                testsupport::vEnterProgramFolder(*folder);
            }
            open(".", c.imperial);
            running = true;
            imperial = c.imperial;
        }
        msgs.clear();
        testsupport::keyIn(txt(c.index), c.typed);
        EXPECT_EQ(txt(c.index)->text().toStdString(), c.typed);
        EXPECT_EQ(w->iCheckInput(c.index), *c.msg != '\0');
        EXPECT_EQ(lastError(), c.msg);
        if (c.index == 0 && *c.msg == '\0') {
            EXPECT_NEAR(w->selection().flCapFri, flUm2SI(vb::Variant(std::string(c.typed)), UM_POWER_KW), 1e-6);
        }
    }
    EXPECT_NEAR(w->selection().flCapFri, 999999.999, 1e-3);
}
