// The dry-cooler sheet from the window: the sound at its distance, the note
// of the chosen row's mark, and what a verification does not ask left out.
#include "DryFixture.h"

#include "app/drycooler/PrtDryCo.h"
#include "calc/DryPrintFixture.h"
#include "app/output/PrtLayout.h"
#include "app/selection/water/WaterGrid.h"

using namespace testsupport;

namespace {

// The DryPrint fixture supplies the selection record and the two grid rows; the loop runs the same
// checks in selection mode (0) and verification mode (1).
TEST_F(DryPrint, SheetShowsTheSoundAtItsDistanceAndLeavesOutWhatAVerificationDoesNotAsk)
{
    FrmSelDryCo w;
    w.load();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        shown.sel.iSelMode = static_cast<int16_t>(mode);
        // The record and rows are assigned again on each pass, so each mode starts from the
        // fixture's values with only iSelMode changed.
        w.shown = shown;
        w.arr = arr;
        vH2OBindGrid(w.TG, w.arr);
        // Row 1 is the marked DX row, so F155 carries its pressure-drop note and F019 its sound
        // value 93.
        w.TG->setRow(1);
        bool seen = false;
        ModalHelper prt("PrtDryCo", [&](QWidget *pw) {
            auto *l = static_cast<PrtLayout *>(pw);
            auto text = [&](const char *k) { return l->lbl(k)->text().toStdString(); };
            EXPECT_EQ(text("Cli"), "Riferimento Cliente");
            EXPECT_EQ(text("NO0"), "Consegna in marzo");
            EXPECT_EQ(text("F155"), "*  Perdita di carico fluido elevata");
            EXPECT_EQ(text("B008"), gszGrdCap[12] + " 100 mt.");
            EXPECT_EQ(text("F019"), "93");
            EXPECT_EQ(text("T005"), "V");
            EXPECT_EQ(text("H000"), "Temperatura aria");
            // In verification mode these four labels are empty; in selection mode each holds text.
            EXPECT_EQ(text("H160").empty(), mode == 1);
            EXPECT_EQ(text("B003").empty(), mode == 1);
            EXPECT_EQ(text("F013").empty(), mode == 1);
            EXPECT_EQ(text("H040").empty(), mode == 1);
            seen = true;
            clickButton(pw, "Cmd(0)");
        });
        w.Cmd[1]->click();
        EXPECT_TRUE(prt.appeared());
        // The flag shows the checks ran inside the layout, not only that the layout appeared.
        EXPECT_TRUE(seen);
    }
}

} // namespace
