// The dry-cooler sheet in English: no text of it is left in Italian.
#include "DryFixture.h"

#include "support/SheetWords.h"
#include "support/WaterLineChecks.h"

using namespace testsupport;

namespace {

class DrySheetWords : public WaterTextFitFixture {};

TEST_P(DrySheetWords, EveryTextOfTheSheetIsInEnglish)
{
    FrmSelDryCo w;
    w.load();
    ASSERT_GE(w.Cmb[1]->count(), 2);
    w.Cmb[1]->setCurrentIndex(1);
    ASSERT_GE(w.Cmb[2]->count(), 1);
    w.Cmb[2]->setCurrentIndex(0);
    duty(w, "60", "40", "35", "25");
    w.Opt[2]->click();
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    std::vector<std::string> shown;
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        watertest::typeIn(d, "Txt(0)", "Rossi Impianti Termici S.r.l.");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtDryCo", [&shown](QWidget *p) {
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

INSTANTIATE_TEST_SUITE_P(English, DrySheetWords, ::testing::Values(watertest::Language{"English", "1"}),
                         watertest::languageName);

} // namespace
