// The dry-cooler sheet in English: no text of it is left in Italian.
#include "DryFixture.h"

#include "support/WaterLineChecks.h"

using namespace testsupport;

namespace {

class DrySheetWords : public WaterTextFitFixture {};

TEST_P(DrySheetWords, EveryTextOfTheSheetIsInEnglish)
{
    FrmSelDryCo w;
    w.load();
    // Each count is checked before its index is set, so a list that is too short fails here and
    // never leaves a choice unset.
    ASSERT_GE(w.Cmb[1]->count(), 2);
    w.Cmb[1]->setCurrentIndex(1);
    ASSERT_GE(w.Cmb[2]->count(), 1);
    w.Cmb[2]->setCurrentIndex(0);
    duty(w, "60", "40", "35", "25");
    // No sound requirement, so no sound limit can empty the grid before the sheet is read.
    w.Opt[2]->click();
    w.Cmd[101]->click();
    // Without rows there is no sheet to read; the last message, or an empty text if none was
    // shown, tells why.
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    watertest::expectSheetInEnglish(w, "PrtDryCo", "Rossi Impianti Termici S.r.l.");
}

INSTANTIATE_TEST_SUITE_P(English, DrySheetWords, ::testing::Values(watertest::Language{"English", "1"}),
                         watertest::languageName);

} // namespace
