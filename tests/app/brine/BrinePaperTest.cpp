// The brine-cooler sheet on paper, in Italian and English, SI and imperial:
// the cubic range with the longest options (the coil's standard), ethylene glycol, the longest
// customer texts and the model with the longest designation; every text
// whole, inside its box and the printable area, clear of the other texts,
// the rules and the drawing.
#include "BrineFixture.h"
#include "support/WaterPaper.h"

namespace {

class BrinePaper : public WaterPaperFixture {};

TEST_P(BrinePaper, SheetReadsWhole)
{
    FrmSelBrine w;
    w.load();
    ASSERT_GE(w.Cmb[3]->count(), 3);
    w.Cmb[3]->setCurrentIndex(2); // the cubic brine coolers
    // The longest options but the coil's (its stainless tubes are quoted by
    // the technical office, not selected).
    for (int c : {8, 9, 10, 11})
        testsupport::chooseLongest(w.Cmb[c]);
    if (imperial())
        duty(w, "68243", "44.6", "53.6", "68");
    else
        duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    const QStringList faults = printedSheet(w, "PrtBrine");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, BrinePaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });

} // namespace
