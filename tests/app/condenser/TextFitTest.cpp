// The condenser window and its sheet, built and filled as a user sees them,
// in Italian and in English: no caption, value or button text is wider than
// its control.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "support/TextFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

struct Language {
    const char *name;
    const char *lingua;
};

class ConTextFit : public ConFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        Start();
    }
    void walk(QWidget *w)
    {
        for (const QString &line : testsupport::cutTexts(w))
            cut << line;
    }
    QStringList cut;
};

} // namespace

TEST_P(ConTextFit, WindowAndSheet)
{
    FrmSelConde f;
    f.load();
    walk(&f);
    // The refrigeration basis shows its own fields.
    childAs<QComboBox>(&f, "Cmb(0)")->setCurrentIndex(0);
    walk(&f);
    childAs<QLineEdit>(&f, "Txt(0)")->setText("40");
    childAs<QLineEdit>(&f, "Txt(1)")->setText("-10");
    childAs<QLineEdit>(&f, "Txt(3)")->setText("30");
    childAs<QLineEdit>(&f, "Txt(4)")->setText("45");
    childAs<QLineEdit>(&f, "Txt(6)")->setText("45");
    childAs<QLineEdit>(&f, "Txt(7)")->setText("10");
    auto *cmb = childAs<QComboBox>(&f, "Cmb(3)");
    for (int k = 0; k < cmb->count(); ++k)
        if (cmb->itemText(k).contains("DC"))
            cmb->setCurrentIndex(k);
    clickButton(&f, "Cmd(101)");
    ASSERT_GT(f.grid().rowCount(), 0) << lastError();
    walk(&f);
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        childAs<QLineEdit>(d, "Txt(0)")->setText("Refrigerazione Industriale Padana S.r.l.");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtConde", [this](QWidget *p) {
        walk(p);
        clickButton(p, "Cmd(0)");
    });
    clickButton(&f, "Cmd(1)");
    EXPECT_TRUE(prt.appeared());
    // The verification shows the model search.
    childAs<QRadioButton>(&f, "Opt(1)")->click();
    walk(&f);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ConTextFit,
                         ::testing::Values(Language{"Italiano", "0"}, Language{"English", "1"}),
                         [](const auto &info) { return std::string(info.param.name); });
