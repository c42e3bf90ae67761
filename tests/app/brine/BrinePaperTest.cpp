// The brine-cooler sheet on paper, in Italian and English, SI and imperial:
// the cubic range with the longest options (the coil's standard), ethylene
// glycol, the longest customer texts and the model with the longest
// designation; with a fluid of the user's own; with a note of several
// reasons. Every text whole, inside its box and the printable area, clear of
// the other texts (no two words of a line over each other), the rules and
// the drawing.
#include "BrineFixture.h"
#include "app/brine/calc/BrineResults.h"
#include "support/WaterPaper.h"

namespace {

class BrinePaper : public WaterPaperFixture {
protected:
    // The cubic brine coolers.
    static void cubic(FrmSelBrine &w)
    {
        ASSERT_GE(w.Cmb[3]->count(), 3);
        w.Cmb[3]->setCurrentIndex(2);
    }
    // A 20 kW duty, fluid 7 -> 12 °C, air 20 °C, typed in the units in use,
    // and selected.
    void select(FrmSelBrine &w)
    {
        if (imperial())
            duty(w, "68243", "44.6", "53.6", "68");
        else
            duty(w, "20", "7", "12", "20");
        w.Cmd[101]->click();
        ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    }
};

TEST_P(BrinePaper, SheetReadsWhole)
{
    FrmSelBrine w;
    w.load();
    ASSERT_GE(w.Cmb[3]->count(), 3);
    w.Cmb[3]->setCurrentIndex(2); // the cubic brine coolers
    // Ethylene glycol, its mixture with the longest name.
    ASSERT_GE(w.Cmb[1]->count(), 2);
    w.Cmb[1]->setCurrentIndex(1);
    testsupport::chooseLongest(w.Cmb[2]);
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

// The same sheet with a fluid of the user's own: its name after the
// fluid's, its density, specific heat, conductivity and viscosity with
// their units, each whole beside the others.
TEST_P(BrinePaper, UserFluidSheetReadsWhole)
{
    FrmSelBrine w;
    w.load();
    ASSERT_NO_FATAL_FAILURE(cubic(w));
    ASSERT_NO_FATAL_FAILURE(userFluid(w));
    ASSERT_NO_FATAL_FAILURE(select(w));
    const QStringList faults = printedSheet(w, "PrtBrine");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The chosen row outside several limits: its note names them all beside
// the model, whole however long it is.
TEST_P(BrinePaper, ANoteOfSeveralReasonsReadsWhole)
{
    FrmSelBrine w;
    w.load();
    ASSERT_NO_FATAL_FAILURE(cubic(w));
    ASSERT_NO_FATAL_FAILURE(select(w));
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    const std::string want = markSeveral(w, kBrineColNote, {SelLimit::DpOverMax, SelLimit::Frost});
    QString note;
    const QStringList faults = printedSheet(w, "PrtBrine", [&](PrtLayout *l) { note = l->lbl("F155")->text(); });
    // The whole note, marked, on the lines it fits on.
    EXPECT_EQ(note.simplified().toStdString(), "* " + want);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The industrial range with every option away from its standard, so that
// the model carries the longest suffix ("CU - CI - 60 - EC - WD"), and the
// row marked: the note beside the model stays clear of the model's text, in the
// preview as on paper.
TEST_P(BrinePaper, ANoteBesideTheLongestSuffixReadsWhole)
{
    FrmSelBrine w;
    w.load();
    ASSERT_TRUE(watertest::choose(w.Cmb[3], szTranslate("Brine cooler industriali")));
    ASSERT_TRUE(watertest::choose(w.Cmb[4], "BI - 10 / 12 mm"));
    const char *options[] = {"Rame / rame", "Carrozzeria inox", "230V / 1 / 60Hz", "Motori elettronici EC",
                             "Sbrinamento ad acqua"};
    for (int c = 7; c <= 11; ++c)
        ASSERT_TRUE(watertest::choose(w.Cmb[c], szTranslate(options[c - 7]))) << options[c - 7];
    ASSERT_NO_FATAL_FAILURE(select(w));
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    markSeveral(w, kBrineColNote, {SelLimit::DpOverMax});
    QString model;
    const QStringList faults = printedSheet(w, "PrtBrine", [&](PrtLayout *l) { model = l->lbl("F000")->text(); });
    EXPECT_TRUE(model.simplified().endsWith("CU - CI - 60 - EC - WD")) << model.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, BrinePaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });

} // namespace
