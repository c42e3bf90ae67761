// The condenser window's refusals as a user meets them: a refused
// calculation leaves no row to print while a print carries the inputs its
// rows were computed with, a blank temperature is refused in its own box,
// and a refrigerant no condenser is rated for is named as such.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "support/UserTyping.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

class SelConInputs : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
        w = std::make_unique<FrmSelConde>();
        w->load();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        ConFixture::TearDown();
    }

    QLineEdit *txt(int i) const { return childAs<QLineEdit>(w.get(), QString("Txt(%1)").arg(i)); }
    QComboBox *cmb(int i) const { return childAs<QComboBox>(w.get(), QString("Cmb(%1)").arg(i)); }
    void keyIn(int i, const char *text) const { testsupport::keyIn(txt(i), text); }
    void calc() const { clickButton(w.get(), "Cmd(101)"); }
    // A duty of the range "Serie CA - 4 poli" without a sound criterion.
    void duty(const char *cap, const char *air, const char *cond, const char *alt) const
    {
        ASSERT_TRUE(testsupport::chooseItem(cmb(3), "Serie CA - 4 poli"));
        childAs<QRadioButton>(w.get(), "Opt(2)")->click();
        keyIn(2, cap);
        keyIn(3, air);
        keyIn(4, cond);
        keyIn(5, alt);
    }
    // The texts of some labels of the preview of the current row.
    std::map<std::string, std::string> preview(const std::vector<const char *> &keys) const
    {
        return testsupport::sheetLabels(childAs<QPushButton>(w.get(), "Cmd(1)"), "PrtConde", keys);
    }

    std::unique_ptr<FrmSelConde> w;
};

} // namespace

TEST_F(SelConInputs, RefusedCalculationLeavesNoRowAndPrintsCarryTheirOwnInputs)
{
    duty("50", "30", "45", "1000");
    calc();
    ASSERT_GT(w->grid().rowCount(), 0) << lastError();

    // Other inputs typed but not calculated: the sheet names those of its row.
    keyIn(2, "80");
    keyIn(4, "40");
    keyIn(5, "0");
    const auto sheet = preview({"H022", "H062", "H122", "F018"});
    EXPECT_EQ(sheet.at("H022"), szFmtUm(45, UM_TEMP));
    EXPECT_EQ(sheet.at("H062"), szFmtUm(1000, UM_DIST));
    EXPECT_EQ(sheet.at("H122"), szFmtUm(50, UM_POWER_KW));

    // A calculation refused by a check: no row is left to print or to sort.
    msgs.clear();
    keyIn(5, "-1");
    calc();
    EXPECT_EQ(lastError(), "0 <= Altitudine <= 9999 m");
    EXPECT_EQ(w->grid().rowCount(), 0);
    w->vSortGrid(2);
    EXPECT_EQ(w->grid().rowCount(), 0);
    clickButton(w.get(), "Cmd(1)"); // nothing to preview: no window opens
    EXPECT_FALSE(testsupport::bWindowOpen("PrtConde"));
}

TEST_F(SelConInputs, BlankTemperatureIsRefusedInItsOwnBox)
{
    struct Case {
        int blank;
        bool refrigeration; // the refrigeration-capacity basis
        const char *msg;
    } cases[] = {
        {3, false, "Temperatura aria esterna: Campo obbligatorio"},
        {4, false, "Temperatura di condensazione: Campo obbligatorio"},
        {1, true, "Temperatura di evaporazione: Campo obbligatorio"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        cmb(0)->setCurrentIndex(c.refrigeration ? 0 : 1);
        duty("50", "30", "45", "0");
        if (c.refrigeration) {
            keyIn(0, "40");
            keyIn(1, "0");
        }
        txt(c.blank)->clear();
        msgs.clear();
        calc();
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(lastError(), c.msg);
        EXPECT_EQ(w->focusWidget(), txt(c.blank));
        EXPECT_EQ(w->grid().rowCount(), 0);
    }
}

TEST_F(SelConInputs, RefrigerantNoCondenserIsRatedForIsNamed)
{
    for (const char *fre : {"NH3", "CO2"}) {
        SCOPED_TRACE(fre);
        for (const char *mode : {"Opt(0)", "Opt(1)"}) {
            childAs<QRadioButton>(w.get(), mode)->click();
            if (std::string(mode) == "Opt(0)")
                duty("50", "25", "35", "0");
            else
                keyIn(4, "35");
            ASSERT_TRUE(testsupport::chooseItem(cmb(2), fre));
            msgs.clear();
            calc();
            EXPECT_EQ(lastError(), std::string("Nessun condensatore per il refrigerante ") + fre) << mode;
            EXPECT_EQ(w->grid().rowCount(), 0);
        }
    }
    // A refrigerant the condensers are rated for is selected as before.
    childAs<QRadioButton>(w.get(), "Opt(0)")->click();
    ASSERT_TRUE(testsupport::chooseItem(cmb(2), "R404A"));
    duty("50", "30", "45", "0");
    msgs.clear();
    calc();
    EXPECT_TRUE(errors().empty()) << lastError();
    EXPECT_GT(w->grid().rowCount(), 0);
}
