// The condenser sheet on paper, in Italian and English, SI and imperial:
// a large duty, the longest options, customer and note, the model with the
// longest designation; every text whole, inside its box and the printable
// area, clear of the other texts, the rules and the pictures.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "support/PaperFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

class ConPaper : public ConFixture, public ::testing::WithParamInterface<testsupport::PaperCase> {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        Start(",", GetParam().imperial);
    }
};

} // namespace

TEST_P(ConPaper, SheetReadsWhole)
{
    FrmSelConde f;
    f.load();
    // A 50 kW duty at 45 °C condensing and 30 °C air, as typed in the units
    // in use, on the four-pole range.
    const bool imp = GetParam().imperial;
    childAs<QLineEdit>(&f, "Txt(2)")->setText(imp ? "170607" : "50");
    childAs<QLineEdit>(&f, "Txt(3)")->setText(imp ? "86" : "30");
    childAs<QLineEdit>(&f, "Txt(4)")->setText(imp ? "113" : "45");
    auto *cmb = childAs<QComboBox>(&f, "Cmb(3)");
    for (int k = 0; k < cmb->count(); ++k)
        if (cmb->itemText(k).contains("CA"))
            cmb->setCurrentIndex(k);
    childAs<QRadioButton>(&f, "Opt(2)")->click(); // no sound criterion
    for (const char *c : {"Cmb(5)", "Cmb(6)", "Cmb(7)"})
        testsupport::chooseLongest(childAs<QComboBox>(&f, c));
    clickButton(&f, "Cmd(101)");
    ASSERT_GT(f.grid().rowCount(), 0) << lastError();
    f.TG->setRow(testsupport::longestModelRow(*f.TG));
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        childAs<QLineEdit>(d, "Txt(0)")->setText(testsupport::kLongCustomer);
        childAs<QLineEdit>(d, "Txt(1)")->setText(testsupport::kLongNote);
        clickButton(d, "Cmd(101)");
    });
    QStringList faults;
    ModalHelper prt("PrtConde", [&](QWidget *p) {
        faults = testsupport::printedFaults(p, QString::fromStdString("PrtConde_" + paperCaseName(GetParam())));
        clickButton(p, "Cmd(0)");
    });
    clickButton(&f, "Cmd(1)");
    EXPECT_TRUE(prt.appeared());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, ConPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });
