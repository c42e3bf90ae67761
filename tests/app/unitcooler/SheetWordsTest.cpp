// The unit-cooler sheet in English, of a selection and of a verification:
// no text of it is left in Italian.
#include "AerFixture.h"

#include "app/unitcooler/FrmSelAeroe.h"
#include "support/SheetWords.h"

#include <QCoreApplication>
#include <QFocusEvent>

using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace aertest;

namespace {

class AerSheetWords : public AerFixture {};

TEST_F(AerSheetWords, EveryTextOfTheSheetIsInEnglish)
{
    // Setting LINGUA to "1" before Start() starts the program in English, so the combo items
    // chosen below must be their English names or chooseItem finds nothing.
    folder->setCfg("LINGUA", "1");
    Start();
    // The cold-room record is filled before the window is built, at 2 with a duty of 98765.4, so
    // load() has a room for the selection to work from.
    stCella.bCalcOk = -1;
    stCella.flTemCell = 2;
    stCella.flCarOrar = 98765.4;
    stCella.iApplica = 0;
    FrmSelAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Industrial unit coolers"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "IN series - 10 mm fin pitch"));
    typeIn(&w, "Txt(1)", "7");
    // Sending FocusOut to the field acts as the user leaving it, so the window handles the typed 7
    // as it would on a tab away.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(testsupport::childAs<QLineEdit>(&w, "Txt(1)"), &out);
    clickButton(&w, "Cmd(101)");
    // lastError() is streamed so a failure with no rows shows the program's last message.
    ASSERT_GT(w.grid().rowCount(), 0) << lastError();
    std::vector<std::string> shown;
    // Both helpers are set up before Cmd(1) is clicked because the customer dialog and the sheet
    // preview open modally from that click.
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        typeIn(d, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtAeroE", [&shown](QWidget *p) {
        // The texts are read while the preview is still open, before Cmd(0) closes it.
        shown = testsupport::sheetTexts(p);
        clickButton(p, "Cmd(0)");
    });
    clickButton(&w, "Cmd(1)");
    ASSERT_TRUE(prt.appeared());
    // More than 40 texts shows the sheet was really read, so an empty list cannot pass the check
    // below.
    EXPECT_GT(shown.size(), 40u);
    std::string all;
    // Each Italian text found gets its own indented line, so the failure message lists every one.
    for (const std::string &f : testsupport::italianOnSheet(shown))
        all += "  " + f + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

} // namespace
