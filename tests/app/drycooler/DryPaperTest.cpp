// The dry-cooler sheet on paper, in Italian and English, SI and imperial:
// ethylene glycol, the longest options and customer texts, the sound
// criterion and the model with the longest designation; with a fluid of the
// user's own; a model whose outlet is on the opposite side; a note of
// several reasons. Every text whole, inside its box and the printable area,
// clear of the other texts (no two words of a line over each other), the
// rules and the drawing.
#include "DryFixture.h"
#include "app/drycooler/calc/DryResults.h"
#include "support/WaterPaper.h"

namespace {

class DryPaper : public WaterPaperFixture {
protected:
    // A 60 kW duty, fluid 40 -> 35 °C, air 25 °C, typed in the units in use,
    // selected with no sound criterion.
    void select(FrmSelDryCo &w)
    {
        if (imperial())
            duty(w, "204728", "104", "95", "77");
        else
            duty(w, "60", "40", "35", "25");
        w.Opt[2]->click();
        w.Cmd[101]->click();
    }
};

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
    select(w);
    std::string said;
    for (const auto &b : msgs.boxes)
        said += b.text + "\n";
    ASSERT_GT(w.arr.rowCount(), 0) << said;
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    const QStringList faults = printedSheet(w, "PrtDryCo");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The same sheet with a fluid of the user's own: its name after the
// fluid's, its density, specific heat, conductivity and viscosity with
// their units, each whole beside the others.
TEST_P(DryPaper, UserFluidSheetReadsWhole)
{
    FrmSelDryCo w;
    w.load();
    ASSERT_NO_FATAL_FAILURE(userFluid(w));
    select(w);
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    const QStringList faults = printedSheet(w, "PrtDryCo");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A model whose coil has an odd number of passes: its outlet is on the
// side opposite the inlet, and the outlet's caption says so beside the
// headers' size (DX-532N W32, water 45 -> 40 °C, air 30 °C, 150 kW).
TEST_P(DryPaper, OutletOnTheOppositeSideReadsWhole)
{
    FrmSelDryCo w;
    w.load();
    ASSERT_TRUE(watertest::choose(w.Cmb[1], szTranslate("Acqua")));
    int dx = -1;
    for (int k = 0; k < w.Cmb[3]->count(); ++k)
        if (w.Cmb[3]->itemText(k).contains(QStringLiteral("DX")))
            dx = k;
    ASSERT_GE(dx, 0);
    w.Cmb[3]->setCurrentIndex(dx);
    if (imperial())
        duty(w, "511821", "113", "104", "86");
    else
        duty(w, "150", "45", "40", "30");
    w.Opt[2]->click();
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    int row = -1;
    for (int r = 0; r < w.TG->model()->rowCount() && row < 0; ++r)
        if (w.TG->model()->index(r, 1).data().toString().contains(QStringLiteral("DX-532N W32")))
            row = r;
    ASSERT_GE(row, 0) << "no row of DX-532N W32";
    w.TG->setRow(row);
    QString outlet;
    const QStringList faults = printedSheet(w, "PrtDryCo", [&](PrtLayout *l) { outlet = l->lbl("T033")->text(); });
    EXPECT_TRUE(outlet.contains(QString::fromStdString(szTranslate("sul lato opposto")))) << outlet.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The chosen row outside several limits: its note names them all beside
// the model, whole however long it is.
TEST_P(DryPaper, ANoteOfSeveralReasonsReadsWhole)
{
    FrmSelDryCo w;
    w.load();
    select(w);
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    const std::string want = markSeveral(w, kDryColNote, {SelLimit::DpOverMax, SelLimit::SoundOverMax, SelLimit::MotorAir});
    QString note;
    const QStringList faults = printedSheet(w, "PrtDryCo", [&](PrtLayout *l) { note = l->lbl("F155")->text(); });
    // The whole note, marked, on the lines it fits on.
    EXPECT_EQ(note.simplified().toStdString(), "* " + want);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every option of the row away from the range's standard, so that the
// model carries the longest suffix ("CU - 60 - EC"), on the model with the
// longest designation, and the row marked: the note beside the model stays
// clear of the model's text, in the preview as on paper.
TEST_P(DryPaper, ANoteBesideTheLongestSuffixReadsWhole)
{
    FrmSelDryCo w;
    w.load();
    const char *options[] = {"Rame / rame", "230V / 1 / 60Hz", "Motori elettronici EC"};
    for (int c = 5; c <= 7; ++c)
        ASSERT_TRUE(watertest::choose(w.Cmb[c], szTranslate(options[c - 5]))) << options[c - 5];
    select(w);
    ASSERT_GT(w.arr.rowCount(), 0) << (errors().empty() ? "" : errors().back());
    w.TG->setRow(testsupport::longestModelRow(*w.TG));
    markSeveral(w, kDryColNote, {SelLimit::DpOverMax});
    QString model;
    const QStringList faults = printedSheet(w, "PrtDryCo", [&](PrtLayout *l) { model = l->lbl("F000")->text(); });
    EXPECT_TRUE(model.simplified().endsWith("CU - 60 - EC")) << model.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, DryPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });

} // namespace
