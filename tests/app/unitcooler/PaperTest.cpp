// The unit-cooler sheet on paper, in Italian and English, SI and imperial:
// a large duty, the longest options, customer and note, the model with the
// longest designation; every text whole, inside its box and the printable
// area, clear of the other texts, the rules and the pictures.
#include "AerFixture.h"

#include "app/unitcooler/FrmSelAeroe.h"
#include "support/PaperFit.h"

#include <QCoreApplication>
#include <QFocusEvent>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace aertest;

namespace {

void leave(QWidget *w, const QString &name)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(childAs<QLineEdit>(w, name), &out);
}

class AerPaper : public AerFixture, public ::testing::WithParamInterface<testsupport::PaperCase> {
protected:
    void SetUp() override
    {
        AerFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        Start(",", GetParam().imperial);
    }
};

} // namespace

TEST_P(AerPaper, SheetReadsWhole)
{
    stCella.bCalcOk = -1;
    stCella.flTemCell = 2;
    stCella.flCarOrar = 98765.4;
    stCella.iApplica = 0;
    FrmSelAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori industriali") ||
                chooseItem(&w, "Cmb(1)", "Industrial unit coolers"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie IN - passo 10 mm") ||
                chooseItem(&w, "Cmb(2)", "IN series - 10 mm fin pitch"));
    // The longest options but the coil's (its stainless tubes are quoted by
    // the technical office, not selected).
    for (const char *c : {"Cmb(6)", "Cmb(7)", "Cmb(8)"})
        testsupport::chooseLongest(childAs<QComboBox>(&w, c));
    // Electric defrost: its description, code and power on the sheet.
    if (!chooseItem(&w, "Cmb(9)", "Sbrinamento elettrico") && !chooseItem(&w, "Cmb(9)", "Electric"))
        testsupport::chooseLongest(childAs<QComboBox>(&w, "Cmb(9)"));
    typeIn(&w, "Txt(1)", GetParam().imperial ? "12,6" : "7"); // delta T, 7 K
    leave(&w, "Txt(1)");
    clickButton(&w, "Cmd(101)");
    ASSERT_GT(w.grid().rowCount(), 0) << lastError();
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        typeIn(d, "Txt(0)", testsupport::kLongCustomer);
        typeIn(d, "Txt(1)", testsupport::kLongNote);
        clickButton(d, "Cmd(101)");
    });
    QStringList faults;
    ModalHelper prt("PrtAeroE", [&](QWidget *p) {
        faults = testsupport::printedFaults(p, QString::fromStdString("PrtAeroE_" + paperCaseName(GetParam())));
        clickButton(p, "Cmd(0)");
    });
    clickButton(&w, "Cmd(1)");
    EXPECT_TRUE(prt.appeared());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, AerPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });
