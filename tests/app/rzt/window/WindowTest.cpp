// The configurator as a user meets it: opened by the main window's buttons,
// its two circuit modes and two calculation modes, the command row, the
// product-code keys and the list cascades.
#include "RztWinFixture.h"

#include "app/rzt/window/RztSpoCode.h"

#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

// Reads the widget's own hidden flag rather than isVisible(), so a control counts as shown even
// while the window itself is not on screen.
bool shown(QWidget *w, const QString &name) { return !testsupport::child(w, name)->isHidden(); }

// The command buttons that are shown, left to right.
std::vector<QPushButton *> commandRow(QWidget *w)
{
    std::vector<QPushButton *> out;
    // The eight buttons the row may hold; hidden ones are dropped, so the vector's size counts
    // only those the current mode and feature mask show.
    for (int i : {100, 101, 104, 1, 105, 106, 103, 110}) {
        auto *b = childAs<QPushButton>(w, QStringLiteral("Cmd(%1)").arg(i));
        if (!b->isHidden())
            out.push_back(b);
    }
    // Sorting by x puts neighbours side by side, so each adjacent pair gives one gap whatever
    // order the list above uses.
    std::sort(out.begin(), out.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    return out;
}

// Types through real key events after the existing text, so the box's own key handling
// (upper-casing, rejected characters, full-box limit) runs, unlike ui::setBoxText.
void key(QWidget *w, int iBox, const char *keys)
{
    QLineEdit *b = box(w, iBox);
    b->setFocus();
    // end(false) moves the cursor without selecting, so the keys append instead of replacing what
    // the box holds.
    b->end(false);
    QTest::keyClicks(b, QString::fromLatin1(keys));
}

} // namespace

class RztWindow : public RztWinFixture {};

TEST_F(RztWindow, OpensFromTheMainWindowInEachCircuitMode)
{
    Start();
    FrmMain main;
    // Both calls come before clicking Cmd(8) or Cmd(9), which open the configurator.
    vWireRztConfg();
    main.vEnableTools();
    struct Case {
        const char *button;
        int16_t stereo;
        bool ht;
        // Cmd(8) opens with gbStereo -1, the HT frames and 7 buttons; Cmd(9) opens with 0, no HT
        // frames and 8 buttons. Both expect a gap of 80/15 ≈ 5.3 px between buttons.
        size_t buttons; // with the feature mask of the build (bits 5 and 6 set)
        int gap;
    } cases[] = {{"Cmd(8)", -1, true, 7, 80}, {"Cmd(9)", 0, false, 8, 80}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        bool seen = false;
        // The checks run inside the modal callback; seen proves the callback ran at all, since
        // otherwise every expectation in it would be silently skipped.
        ModalHelper h("FrmRztConfg", [&](QWidget *w) {
            seen = true;
            EXPECT_EQ(c.stereo, gbStereo);
            EXPECT_EQ(c.ht, shown(w, "Frm(20)"));
            EXPECT_EQ(c.ht, shown(w, "Frm(8)"));
            EXPECT_FALSE(shown(w, "Frm(21)"));
            EXPECT_FALSE(shown(w, "Cmd(110)")) << "Load Batt is for a verification only";
            // Selection on opening: the required capacities take input, the
            // build of a verification does not.
            EXPECT_TRUE(childAs<QRadioButton>(w, "Opt(0)")->isChecked());
            EXPECT_TRUE(box(w, 100)->isEnabled());
            EXPECT_FALSE(box(w, 108)->isEnabled());
            EXPECT_FALSE(box(w, 5)->isEnabled());
            childAs<QRadioButton>(w, "Opt(1)")->click();
            const auto row = commandRow(w);
            EXPECT_EQ(c.buttons, row.size());
            for (size_t k = 1; k < row.size(); ++k)
                EXPECT_NEAR(c.gap / 15.0, row[k]->x() - row[k - 1]->x() - row[k - 1]->width(), 1.0);
            clickButton(w, "Cmd(100)");
        });
        clickButton(&main, c.button);
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(RztWindow, CommandRowWithoutEditorAndCoilLoad)
{
    Start();
    // Clears bits 32 and 64 from the build's mask. The row then has 6 buttons, and the gap grows
    // to 120/15 = 8 px.
    stApp.iFeatMask = static_cast<int16_t>(kFeatMask & ~(32 | 64));
    auto w = open(false);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    const auto row = commandRow(w.get());
    ASSERT_EQ(6u, row.size());
    for (size_t k = 1; k < row.size(); ++k)
        EXPECT_NEAR(120 / 15.0, row[k]->x() - row[k - 1]->x() - row[k - 1]->width(), 1.0);
}

TEST_F(RztWindow, VerificationAndCoilLoadFrame)
{
    Start();
    auto w = open(false);
    ASSERT_FALSE(textOf(w.get(), 100).isEmpty()) << "the newest or default requirement is shown";
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    // Switching to a verification empties the required capacity and disables it, while Txt(108)
    // opens for input.
    EXPECT_TRUE(textOf(w.get(), 100).isEmpty());
    EXPECT_FALSE(box(w.get(), 100)->isEnabled());
    EXPECT_TRUE(box(w.get(), 108)->isEnabled());
    EXPECT_TRUE(shown(w.get(), "Chk(1)")) << "the mass-flow option belongs to a verification";
    ASSERT_TRUE(shown(w.get(), "Cmd(110)"));

    // Cmd(110) toggles: each click swaps Frm(21) and Frm(2).
    clickButton(w.get(), "Cmd(110)");
    EXPECT_TRUE(shown(w.get(), "Frm(21)"));
    EXPECT_FALSE(shown(w.get(), "Frm(2)"));
    clickButton(w.get(), "Cmd(110)");
    EXPECT_FALSE(shown(w.get(), "Frm(21)"));
    EXPECT_TRUE(shown(w.get(), "Frm(2)"));

    // The frame is left open before going back to a selection. The selection must still close
    // Frm(21), restore Frm(2) and hide the verification-only controls.
    clickButton(w.get(), "Cmd(110)");
    childAs<QRadioButton>(w.get(), "Opt(0)")->click();
    EXPECT_FALSE(shown(w.get(), "Frm(21)"));
    EXPECT_TRUE(shown(w.get(), "Frm(2)"));
    EXPECT_FALSE(shown(w.get(), "Cmd(110)"));
    EXPECT_FALSE(shown(w.get(), "Chk(1)"));
    EXPECT_TRUE(textOf(w.get(), 100).isEmpty()) << "back to a selection the boxes stay empty";
}

TEST_F(RztWindow, MassFlowOptionTakesThePlaceOfMotorAndFan)
{
    Start();
    auto w = open(false);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    auto *chk = childAs<QCheckBox>(w.get(), "Chk(1)");
    chk->click();
    EXPECT_FALSE(shown(w.get(), "Cmb(50)"));
    EXPECT_FALSE(shown(w.get(), "Cmb(51)"));
    EXPECT_TRUE(shown(w.get(), "Txt(11)"));
    // i_Massica follows the check box, and a selection clears both.
    EXPECT_EQ(1, w->conf().i_Massica);
    childAs<QRadioButton>(w.get(), "Opt(0)")->click();
    EXPECT_FALSE(chk->isChecked());
    EXPECT_TRUE(shown(w.get(), "Cmb(50)"));
    EXPECT_FALSE(shown(w.get(), "Txt(11)"));
    EXPECT_EQ(0, w->conf().i_Massica);
}

TEST_F(RztWindow, ProductCodeKeysSetTheirControls)
{
    Start();
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    // The code boxes open when no maximum pressure drop is given.
    typeIn(w.get(), 106, "5");
    EXPECT_FALSE(box(w.get(), 20)->isEnabled());
    EXPECT_FALSE(box(w.get(), 112)->isEnabled());
    typeIn(w.get(), 106, "0");
    // Typing the LT maximum drop also sets the HT one, which is why the Txt(212) tubes-in-series
    // box is enabled without typing in Txt(206).
    EXPECT_EQ("0", textOf(w.get(), 206));
    ASSERT_TRUE(box(w.get(), 20)->isEnabled());
    EXPECT_TRUE(box(w.get(), 212)->isEnabled());

    // Segment 0: tube letters, lower case made upper; the HT tube follows the
    // second letter; a full box takes nothing more.
    ui::setBoxText(box(w.get(), 20), QString());
    // Each letter picks a tube: W sets list 105 to index 0, and the second letter, D, sets list
    // 205 to index 1.
    key(w.get(), 20, "wd");
    EXPECT_EQ("WD", textOf(w.get(), 20));
    EXPECT_EQ(0, list(w.get(), 105)->currentIndex());
    EXPECT_EQ(1, list(w.get(), 205)->currentIndex());
    // The box already holds two letters, so a third one is refused.
    key(w.get(), 20, "W");
    EXPECT_EQ("WD", textOf(w.get(), 20));

    struct Case {
        int box;
        const char *typed;
        const char *shows;
    } cases[] = {
        {20, "x", ""},      // no such tube letter
        {21, "1", "1"},     // model digit
        {21, "16", "1"},    // container position takes 1 to 5
        {22, "205", "205"}, // LT: third character may be 0
        {23, "200", "20"},  // HT: tubes in series never 0
        {24, "3092", "302"}, // poles: 2, 6 or 8 only
        {25, "117", "11"},  // flange: 1 or 2
    };
    // Each case clears the box first, so typed shows exactly what the box's filter keeps from a
    // fresh start.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::setBoxText(box(w.get(), c.box), QString());
        key(w.get(), c.box, c.typed);
        EXPECT_EQ(QString::fromLatin1(c.shows), textOf(w.get(), c.box));
    }

    // Characters that set a control at once.
    ui::setBoxText(box(w.get(), 21), QString());
    // In "224", the second character (container width 2) checks Chk(0) and the third (4) sets the
    // fan count in Txt(5).
    key(w.get(), 21, "224");
    EXPECT_TRUE(childAs<QCheckBox>(w.get(), "Chk(0)")->isChecked());
    EXPECT_EQ("4", textOf(w.get(), 5));
    ui::setBoxText(box(w.get(), 22), QString());
    // "333" sets 3 rows in Txt(108), pitch 3.0 in Txt(111) and 3 tubes in series in Txt(112).
    key(w.get(), 22, "333");
    EXPECT_EQ("3", textOf(w.get(), 108));
    EXPECT_EQ("3", textOf(w.get(), 112));
    EXPECT_EQ("3.0", textOf(w.get(), 111));
    ui::setBoxText(box(w.get(), 25), QString());
    // The flange digit is iAnsiDin + 1, so typing 2 as the third character gives iAnsiDin 1.
    key(w.get(), 25, "112");
    EXPECT_EQ(1, stDag.iAnsiDin);
}

TEST_F(RztWindow, UserPackLengthTurnsTheCodeBoxesToTheNumberMask)
{
    Start();
    // Counts the pack-length dialogs; choosing a catalogue length must not open one, and the user
    // item exactly one.
    int dialogs = 0;
    RztSideTools tools = rztSideTools();
    tools.defLenPac = [&] {
        ++dialogs;
        stDag.flLenPac = 4000;
        stDag.i_TubAlt = 20;
    };
    vSetRztSideTools(tools);
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    typeIn(w.get(), 106, "0");
    choose(w.get(), 52, "3540");
    EXPECT_FALSE(w->bUsrLenPac());
    choose(w.get(), 52, QString::fromStdString(szTranslate("Lunghezza definita dall´utente")));
    EXPECT_EQ(1, dialogs);
    EXPECT_TRUE(w->bUsrLenPac());
    EXPECT_DOUBLE_EQ(4000, w->conf().stLenPacc.flLenPac);
    for (int i = 20; i <= 25; ++i)
        EXPECT_TRUE(textOf(w.get(), i).isEmpty()) << i;
    // On a user length the code box takes a number, so the letter w is dropped and 1.5 stays.
    key(w.get(), 20, "w1.5");
    EXPECT_EQ("1.5", textOf(w.get(), 20)) << "the mask of a number, not the code's letters";
    // Back on a catalogue pack: the code is built again, whole.
    typeIn(w.get(), 212, "6");
    choose(w.get(), 52, "3540");
    EXPECT_FALSE(w->bUsrLenPac());
    for (int i = 20; i <= 25; ++i) {
        const QString seg = textOf(w.get(), i);
        EXPECT_FALSE(bChkSpoCod(i - 20, seg.toStdString())) << i << " [" << seg.toStdString() << "]";
    }
}

TEST_F(RztWindow, LtChoicesCarryOverToTheHtLists)
{
    Start();
    auto w = open(true);
    // The LT choice is copied to the HT list, but an HT choice leaves the LT list alone.
    list(w.get(), 105)->setCurrentIndex(1);
    EXPECT_EQ(1, list(w.get(), 205)->currentIndex());
    list(w.get(), 205)->setCurrentIndex(0);
    EXPECT_EQ(1, list(w.get(), 105)->currentIndex()) << "the HT list is chosen on its own";

    const int fluids = list(w.get(), 104)->count();
    // The count asserts make sure index 1 exists before it is chosen, so the copied index can be
    // compared.
    ASSERT_GE(fluids, 2);
    list(w.get(), 104)->setCurrentIndex(1);
    EXPECT_EQ(1, list(w.get(), 204)->currentIndex());
    ASSERT_GT(list(w.get(), 144)->count(), 1);
    list(w.get(), 144)->setCurrentIndex(1);
    EXPECT_EQ(1, list(w.get(), 244)->currentIndex());
}

TEST_F(RztWindow, HistoryAndPrintWithNothingToShow)
{
    Start();
    auto w = open(true);
    // With no saved calculation, the history gives exactly one error and opens no story, and
    // printing with no result asks nothing.
    clickButton(w.get(), "Cmd(106)");
    ASSERT_EQ(1u, errors().size());
    EXPECT_EQ(szTranslate("Nessun prodotto rispondente"), errors().front());
    EXPECT_EQ(0, storyCount);
    clickButton(w.get(), "Cmd(1)");
    EXPECT_EQ(0, askCount) << "no result, no print dialog";
}
