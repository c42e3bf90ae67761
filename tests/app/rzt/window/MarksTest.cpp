// A verification whose fluid pressure drop lies above the maximum the user
// typed for its circuit: the circuit's row of the result grid and its drop
// on the sheet carry the mark, and the note under the grid and at the foot
// of page 1 names the limit, in the program's language and unit system. A
// drop within the maximum, or a verification with no maximum (the tubes in
// series given), carries none.
#include "RztWinFixture.h"

#include "platform/vb/Text.h"

#include <QLabel>
#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

namespace {

// A box's figure as the user reads it, in the unit shown.
double figure(FrmRztConfg *w, int i) { return flVar2Dbl(vb::Variant(textOf(w, i).toStdString())); }

// A verification of two circuits or one, from the unit a selection of the
// defaults found, with the flows, the LT maximum and its tubes in series
// typed ("" leaves a box).
struct Case {
    bool two;
    const char *flowL, *flowH, *maxL = "", *tubesL = "";
};

} // namespace

class RztMarks : public RztWinFixture {
protected:
    // Runs the case and judges the grid, the note under it and page 1 by the
    // rule: a circuit is marked when its drop box shows more than its
    // maximum box (a maximum of 0 sets no limit). Gives the marked circuits.
    std::pair<bool, bool> check(const Case &c)
    {
        SCOPED_TRACE(std::string(c.two ? "two circuits " : "one circuit ") + c.flowL + " " + c.maxL + " " + c.tubesL);
        msgs.boxes.clear();
        auto w = open(c.two);
        typeIn(w.get(), 0, "101");
        clickButton(w.get(), "Cmd(101)");
        EXPECT_TRUE(childAs<QLabel>(w.get(), "Lbl(14)")->text().isEmpty()) << "a selection keeps the maxima";
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        typeIn(w.get(), 101, c.flowL);
        if (c.two)
            typeIn(w.get(), 201, c.flowH);
        if (*c.maxL)
            typeIn(w.get(), 106, c.maxL);
        if (*c.tubesL)
            typeIn(w.get(), 112, c.tubesL);
        clickButton(w.get(), "Cmd(101)");
        EXPECT_TRUE(errors().empty()) << errors().back();
        if (w->conf().stCalOut.flLenPak == 0)
            return {false, false};

        const bool over[2] = {figure(w.get(), 106) > 0 && figure(w.get(), 107) > figure(w.get(), 106),
                              c.two && figure(w.get(), 206) > 0 && figure(w.get(), 207) > figure(w.get(), 206)};
        const std::string note = over[0] || over[1] ? "*  " + szTranslate("Perdita di carico oltre il massimo") : "";
        prtPage = 0;
        clickButton(w.get(), "Cmd(1)");
        EXPECT_EQ(1, sheetPage);
        for (int r = 0; r < (c.two ? 2 : 1); ++r) {
            SCOPED_TRACE(r == 0 ? "LT" : "HT");
            const std::string units = std::to_string(w->conf().stCalOut.iModelli);
            EXPECT_EQ((over[r] ? "* " : "  ") + units, cell(w.get(), r, 1).toStdString());
            const std::string drop = sheet[r == 0 ? "C072" : "C073"];
            EXPECT_EQ(over[r], vb::Left(drop, 2) == "* ") << drop;
            // The figure beside the mark is the drop of the box, as the
            // sheet rounds it.
            EXPECT_NEAR(figure(w.get(), r == 0 ? 107 : 207), std::stod(drop.substr(over[r] ? 2 : 0)), 0.5);
        }
        EXPECT_EQ(note, childAs<QLabel>(w.get(), "Lbl(14)")->text().toStdString());
        EXPECT_EQ(note, sheet["NO3"]);
        return {over[0], over[1]};
    }
    // Every case checked; the table marks an LT and an HT circuit.
    void checkAll(std::initializer_list<Case> cases)
    {
        bool lt = false, ht = false;
        for (const Case &c : cases) {
            const auto [l, h] = check(c);
            lt = lt || l;
            ht = ht || h;
        }
        EXPECT_TRUE(lt && ht) << "the table marks an LT and an HT circuit";
    }
};

TEST_F(RztMarks, ADropAboveTheTypedMaximumIsMarkedOnScreenAndOnTheSheet)
{
    Start();
    // The engine keeps the coil's drop under the maximum; the headers add
    // theirs: 77.5 kPa against 70 (one circuit), HT 77.4 (two circuits).
    checkAll({
        {false, "160000", ""},
        {true, "190000", "126666"},
        {true, "170000", "118000"},
        // No maximum: the 6 tubes in series of the first case typed, the
        // same drop and no limit to mark it by.
        {false, "160000", "", "0", "6"},
    });
}

TEST_F(RztMarks, EnglishAndImperial)
{
    folder->setCfg("LINGUA", "1");
    folder->setCfg("SISTEMA METRICO", "1");
    Start();
    // gallUS/h against the default 10 lbf/in2: 11.12 (one circuit), LT 10.83
    // and HT 11.15 in turn (two circuits).
    checkAll({
        {false, "42000", ""},
        {true, "38000", "25333"},
        {true, "50000", "33333"},
    });
    EXPECT_EQ("Pressure drop above the maximum", szTranslate("Perdita di carico oltre il massimo"));
}
