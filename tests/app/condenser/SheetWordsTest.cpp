// The condenser sheet in English: no text of it is left in Italian.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "support/SheetWords.h"

#include <QComboBox>
#include <QLineEdit>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

class ConSheetWords : public ConFixture {};

TEST_F(ConSheetWords, EveryTextOfTheSheetIsInEnglish)
{
    // LINGUA "1" is the English setting (the text-fit suite pairs English with "1" and Italian
    // with "0"); it must be set before Start() so the window and sheet are built in English.
    folder->setCfg("LINGUA", "1");
    Start();
    FrmSelConde f;
    f.load();
    childAs<QComboBox>(&f, "Cmb(0)")->setCurrentIndex(0);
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
    // Cmd(101) runs the selection on the duty typed above; the grid must hold a row, otherwise the
    // sheet's print button has nothing to print.
    clickButton(&f, "Cmd(101)");
    ASSERT_GT(f.grid().rowCount(), 0) << lastError();
    std::vector<std::string> shown;
    // Both helpers are registered before Cmd(1) so they can answer the modal dialogs it opens: the
    // customer form is filled and confirmed, then the sheet's texts are captured and it is closed
    // with Cmd(0).
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        childAs<QLineEdit>(d, "Txt(0)")->setText("Refrigerazione Industriale Padana S.r.l.");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtConde", [&shown](QWidget *p) {
        shown = testsupport::sheetTexts(p);
        clickButton(p, "Cmd(0)");
    });
    // What the window itself asked of the dictionary is not the sheet's.
    const std::set<std::string> before = testsupport::rowsWithoutEnglish();
    clickButton(&f, "Cmd(1)");
    ASSERT_TRUE(prt.appeared());
    // More than 40 texts shows the sheet was really captured, so an empty list cannot pass the
    // check below.
    EXPECT_GT(shown.size(), 40u);
    std::string all;
    for (const std::string &t : testsupport::italianOnSheet(shown, before))
        all += "  " + t + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

} // namespace
