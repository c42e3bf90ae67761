// The brine-cooler sheet in English: no text of it is left in Italian.
#include "BrineFixture.h"

#include "support/WaterLineChecks.h"

using namespace testsupport;

namespace {

class BrineSheetWords : public WaterTextFitFixture {};

TEST_P(BrineSheetWords, EveryTextOfTheSheetIsInEnglish)
{
    FrmSelBrine w;
    w.load();
    ASSERT_GE(w.Cmb[3]->count(), 3);
    // Index 2 is the third family in the list, which the count check above guarantees exists; a
    // filled grid is needed so that the sheet has a row to print.
    w.Cmb[3]->setCurrentIndex(2);
    duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    watertest::expectSheetInEnglish(w, "PrtBrine", "Rossi Frutta e Verdura S.r.l.");
}

// Runs with one language only, the one whose code is "1", which the text-fit test also treats as
// English.
INSTANTIATE_TEST_SUITE_P(English, BrineSheetWords, ::testing::Values(watertest::Language{"English", "1"}),
                         watertest::languageName);

} // namespace
