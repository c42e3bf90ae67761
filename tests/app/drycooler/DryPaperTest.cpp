// The dry-cooler sheet on paper, in Italian and English, SI and imperial:
// ethylene glycol, the longest options and customer texts, the sound
// criterion and the model with the longest designation; every text whole,
// inside its box and the printable area, clear of the other texts, the
// rules and the drawing.
#include "DryFixture.h"
#include "support/WaterPaper.h"

namespace {

class DryPaper : public WaterPaperFixture {};

TEST_P(DryPaper, SheetReadsWhole)
{
    FrmSelDryCo w;
    w.load();
    ASSERT_GE(w.Cmb[1]->count(), 2);
    w.Cmb[1]->setCurrentIndex(1);
    ASSERT_GE(w.Cmb[2]->count(), 1);
    w.Cmb[2]->setCurrentIndex(0);
    // The longest options but the coil's (its stainless tubes are quoted by
    // the technical office, not selected).
    for (int c : {6, 7})
        testsupport::chooseLongest(w.Cmb[c]);
    if (imperial())
        duty(w, "204728", "104", "95", "77");
    else
        duty(w, "60", "40", "35", "25");
    w.Opt[2]->click();
    w.Cmd[101]->click();
    std::string said;
    for (const auto &b : msgs.boxes)
        said += b.text + "\n";
    ASSERT_GT(w.arr.rowCount(), 0) << said;
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    const QStringList faults = printedSheet(w, "PrtDryCo");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, DryPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });

} // namespace
