// The brine-cooler sheet in English: no text of it is left in Italian.
#include "BrineFixture.h"

#include "support/SheetWords.h"
#include "support/WaterLineChecks.h"

using namespace testsupport;

namespace {

class BrineSheetWords : public WaterTextFitFixture {};

TEST_P(BrineSheetWords, EveryTextOfTheSheetIsInEnglish)
{
    FrmSelBrine w;
    w.load();
    ASSERT_GE(w.Cmb[3]->count(), 3);
    w.Cmb[3]->setCurrentIndex(2);
    duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    std::vector<std::string> shown;
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        watertest::typeIn(d, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtBrine", [&shown](QWidget *p) {
        shown = sheetTexts(p);
        clickButton(p, "Cmd(0)");
    });
    w.Cmd[1]->click();
    ASSERT_TRUE(prt.appeared());
    EXPECT_GT(shown.size(), 40u);
    std::string all;
    // The mixture's name is copied as its list shows it.
    const std::set<std::string> fromWindow{watertest::shownText(w.Cmb[2])};
    for (const std::string &t : italianOnSheet(shown, {}, fromWindow))
        all += "  " + t + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(English, BrineSheetWords, ::testing::Values(watertest::Language{"English", "1"}),
                         watertest::languageName);

} // namespace
