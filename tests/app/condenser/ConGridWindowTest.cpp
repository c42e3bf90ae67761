// The condenser result grid in the window: the row ceiling and the sound
// columns switched by the calculation.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "platform/ui/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;

namespace {

class ConGrid : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
    }
};

} // namespace

TEST_F(ConGrid, WindowKeepsTheRowCeilingAndSwitchesTheSoundColumns)
{
    // Ranges x rows per range + 1: with no row per range one row shows.
    stUsrCfg.flLmtNumGasCon = 0;
    FrmSelConde f;
    f.load();
    auto *tg = childAs<ui::Grid>(&f, "TG");
    childAs<QRadioButton>(&f, "Opt(6)")->click();
    auto *cmb = childAs<QComboBox>(&f, "Cmb(3)");
    for (int k = 0; k < cmb->count(); ++k)
        if (cmb->itemText(k).startsWith("Serie CA - 4"))
            cmb->setCurrentIndex(k);
    childAs<QLineEdit>(&f, "Txt(2)")->setText("90");
    childAs<QLineEdit>(&f, "Txt(3)")->setText("30");
    childAs<QLineEdit>(&f, "Txt(4)")->setText("45");
    // Sound power at the level of both models: column 10 shown, 11 hidden.
    childAs<QRadioButton>(&f, "Opt(5)")->click();
    childAs<QLineEdit>(&f, "Txt(6)")->setText("80");
    clickButton(&f, "Cmd(101)");
    EXPECT_EQ(f.grid().rowCount(), 1) << lastError();
    EXPECT_GE(rows("SELECT szCod FROM ItmAppo").size(), 2u);
    EXPECT_FALSE(tg->isColumnHidden(10));
    EXPECT_TRUE(tg->isColumnHidden(11));
    childAs<QRadioButton>(&f, "Opt(2)")->click();
    clickButton(&f, "Cmd(101)");
    EXPECT_TRUE(tg->isColumnHidden(10));
    EXPECT_FALSE(tg->isColumnHidden(11));
}
