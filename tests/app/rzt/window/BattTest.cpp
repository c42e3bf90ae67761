// The coil-load frame of the one-circuit configurator: a ready coil of the
// catalogue copied into the window, its pack length chosen by the coil's
// own length.
#include "RztWinFixture.h"

#include "platform/ui/Controls.h"

#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

class RztBatt : public RztWinFixture {
protected:
    // Counts calls of the defLenPac side tool, which openFrame() replaces with this counter.
    int lenPacDialogs = 0;
    // The counting tool is installed before the window opens. The window is then set up in a fixed
    // order: one-circuit option, fan count cleared, coil frame opened with Cmd(110), then the
    // range and the 800 fan chosen.
    std::unique_ptr<FrmRztConfg> openFrame()
    {
        RztSideTools tools = rztSideTools();
        tools.defLenPac = [this] { ++lenPacDialogs; };
        vSetRztSideTools(tools);
        auto w = open(false);
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        ui::setBoxText(box(w.get(), 5), QString()); // any number of fans
        clickButton(w.get(), "Cmd(110)");
        choose(w.get(), 0, "RZT Standard");
        choose(w.get(), 1, "800");
        return w;
    }
    // Makes each grid row current in turn, because text(0) and vApplyBatt() both act on the
    // current row. It returns false with nothing applied when no row's first column equals model.
    bool pick(FrmRztConfg *w, const QString &model)
    {
        for (int r = 0; r < w->TGb->model()->rowCount(); ++r) {
            w->TGb->setRow(r);
            if (w->TGb->text(0) == model) {
                w->vApplyBatt();
                return true;
            }
        }
        return false;
    }
};

TEST_F(RztBatt, CoilOfTheCatalogueWithItsListedPackLength)
{
    Start();
    auto w = openFrame();
    // Two catalogue coils are expected; on failure the last error message is shown.
    ASSERT_EQ(2, w->TGb->model()->rowCount()) << (errors().empty() ? "" : errors().back());
    ASSERT_TRUE(pick(w.get(), "RZT 4-800/4"));
    EXPECT_EQ("4", textOf(w.get(), 108));
    EXPECT_EQ("2.5", textOf(w.get(), 111));
    EXPECT_EQ("4", textOf(w.get(), 5));
    EXPECT_EQ("3540", chosen(w.get(), 52)) << "the coil's own length";
    // A coil whose length is in the pack list leaves the user length unset.
    EXPECT_FALSE(w->bUsrLenPac());
    EXPECT_EQ(0, stDag.flLenPac) << "no user length for a listed one";
    EXPECT_EQ(0, lenPacDialogs);
    EXPECT_TRUE(chosen(w.get(), 51).contains("800"));
    EXPECT_TRUE(testsupport::child(w.get(), "Frm(21)")->isHidden());
    EXPECT_FALSE(testsupport::child(w.get(), "Frm(2)")->isHidden());
}

TEST_F(RztBatt, CoilWhoseLengthIsNotListedTakesTheUserLength)
{
    Start();
    // The coil is added before openFrame(), so it appears in the grid. Its 4000 mm length is taken
    // as the user's pack length, and its iTubAlt of 48 reaches stDag.i_TubAlt.
    ASSERT_TRUE(CDatabase::instance().Execute(
        "VARNEL", "INSERT INTO TbRztBatt (pkBatte, szGamma, iNdxVis, iBitWis, szModel, iContai, iGeomet, iTubAlt, "
                  "iNumVen, iLenPac, iNumRan, flPasAl, iDiaVen, szAppo0, szAppo1) VALUES "
                  "(9, 'RZT Standard', 9, 1, 'RZT 2-800/2 L4000', 0, 9, 48, 2, 4000, 2, 2.1, 800, '', '')"));
    auto w = openFrame();
    ASSERT_TRUE(pick(w.get(), "RZT 2-800/2 L4000"));
    EXPECT_TRUE(w->bUsrLenPac());
    EXPECT_EQ(0, lenPacDialogs) << "no dialog while a coil is applied";
    EXPECT_EQ(4000, stDag.flLenPac);
    EXPECT_EQ(48, stDag.i_TubAlt);
    EXPECT_EQ(4000, w->conf().stLenPacc.flLenPac);
}
