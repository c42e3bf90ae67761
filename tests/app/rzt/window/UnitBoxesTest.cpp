// What the configurator's boxes show after a run, a recall and the opening:
// the duty as given, the unit that was rated, its results; the product code
// built from the selected unit; a second run of the same duty.
#include "RztWinFixture.h"

#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Text.h"

#include <QRadioButton>
#include <QTest>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

namespace {

// Every box the rule covers, with what it shows.
const int kBoxes[] = {0,   1,   2,   3,   4,   5,   6,   100, 101, 102, 103, 106, 107, 108, 111, 112, 113,
                      200, 201, 202, 203, 206, 207, 208, 211, 212, 213, 20,  21,  22,  23,  24,  25};

std::map<int, QString> shown(FrmRztConfg *w)
{
    std::map<int, QString> m;
    for (int i : kBoxes)
        m[i] = textOf(w, i);
    m[-52] = chosen(w, 52);
    return m;
}

void expectSameBoxes(const std::map<int, QString> &a, const std::map<int, QString> &b)
{
    for (const auto &[i, t] : a)
        EXPECT_EQ(t.toStdString(), b.at(i).toStdString()) << (i == -52 ? std::string("Cmb(52)") : "Txt(" + std::to_string(i) + ")");
}

} // namespace

class RztUnitBoxes : public RztWinFixture {
protected:
    std::string lastError() const { return errors().empty() ? std::string() : errors().back(); }
    void run(FrmRztConfg *w)
    {
        msgs.boxes.clear();
        clickButton(w, "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
    }
};

TEST_F(RztUnitBoxes, TheCodeDescribesTheSelectedUnitAndIsSaved)
{
    Start();
    auto w = open(true);
    typeIn(w.get(), 0, "101");
    ASSERT_NO_FATAL_FAILURE(run(w.get()));
    // The defaults select LT 2 rows at 2.1 mm with 3 tubes in series and HT
    // 3 rows at 5.0 mm with 6.
    EXPECT_EQ("203", textOf(w.get(), 22));
    EXPECT_EQ("376", textOf(w.get(), 23));
    EXPECT_EQ("2", textOf(w.get(), 108));
    EXPECT_EQ("3", textOf(w.get(), 208));
    EXPECT_EQ("3", textOf(w.get(), 112));
    EXPECT_EQ("6", textOf(w.get(), 212));
    for (int s = 2; s <= 3; ++s)
        EXPECT_FALSE(bChkSpoCod(s, textOf(w.get(), 20 + s).toStdString()));
    EXPECT_EQ("203", w->conf().szSpoCod2);
    EXPECT_EQ("376", w->conf().szSpoCod3);
    clickButton(w.get(), "Cmd(105)");
    ASSERT_EQ("Calcolo salvato", msgs.boxes.back().text);
    const auto r = rows("RZTLCL", "SELECT szSpoCod2, szSpoCod3 FROM TbLclRzt0 ORDER BY pkStoKey DESC");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ("203", szVar2Str(r[0][0]));
    EXPECT_EQ("376", szVar2Str(r[0][1]));
}

TEST_F(RztUnitBoxes, ASecondRunOfTheSameDutyGivesTheSameUnit)
{
    Start();
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        auto w = open(two);
        typeIn(w.get(), 0, "101");
        ASSERT_NO_FATAL_FAILURE(run(w.get()));
        const ST_RZT_CAL_OUT first = w->conf().stCalOut;
        const auto boxes = shown(w.get());
        // The duty stays as given: the total flow, no outlet.
        EXPECT_EQ(QString::fromStdString(szFmtUm(170000, UM_LIQ_FLOW)), textOf(w.get(), 101));
        EXPECT_EQ(QString::fromStdString(szFmtUm(0, UM_TEMP)), textOf(w.get(), 103));
        EXPECT_EQ(QString::number(first.iModelli), textOf(w.get(), 4));
        ASSERT_NO_FATAL_FAILURE(run(w.get()));
        const ST_RZT_CAL_OUT &again = w->conf().stCalOut;
        EXPECT_EQ(first.iModelli, again.iModelli);
        EXPECT_EQ(first.iNumVent, again.iNumVent);
        EXPECT_DOUBLE_EQ(first.flLenPak, again.flLenPak);
        EXPECT_DOUBLE_EQ(first.flResa_L, again.flResa_L);
        EXPECT_DOUBLE_EQ(first.flPerCaL, again.flPerCaL);
        EXPECT_DOUBLE_EQ(first.flResa_H, again.flResa_H);
        expectSameBoxes(boxes, shown(w.get()));
        // A slightly larger capacity is sized on the same total flow.
        typeIn(w.get(), 100, "2230");
        ASSERT_NO_FATAL_FAILURE(run(w.get()));
        EXPECT_GE(w->conf().stCalOut.flResa_L * w->conf().stCalOut.iModelli, 2230);
        EXPECT_EQ(first.iModelli, w->conf().stCalOut.iModelli);
    }
}

TEST_F(RztUnitBoxes, ARecallShowsWhatTheRunShowed)
{
    Start();
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        std::map<int, QString> boxes;
        std::string key;
        {
            auto w = open(two);
            typeIn(w.get(), 0, "301");
            ASSERT_NO_FATAL_FAILURE(run(w.get()));
            boxes = shown(w.get());
            clickButton(w.get(), "Cmd(105)");
            ASSERT_EQ("Calcolo salvato", msgs.boxes.back().text);
            key = szVar2Str(rows("RZTLCL", "SELECT MAX(pkStoKey) FROM TbLclRzt0")[0][0]);
        }
        // Opening on the newest saved calculation.
        {
            auto w = open(two);
            expectSameBoxes(boxes, shown(w.get()));
        }
        // "Storia" -> "Riporta" into a window that shows other values.
        auto w = open(two);
        typeIn(w.get(), 0, "302");
        typeIn(w.get(), 100, "1500");
        ASSERT_NO_FATAL_FAILURE(run(w.get()));
        storyKey = key;
        storyCode = 3;
        clickButton(w.get(), "Cmd(106)");
        expectSameBoxes(boxes, shown(w.get()));
        // The recalled selection is verified at once as it stands.
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        EXPECT_EQ(boxes[-52], chosen(w.get(), 52)) << "the selected pack stays chosen";
    }
}

TEST_F(RztUnitBoxes, TheEnablingRuleHoldsAfterEveryLoad)
{
    Start();
    struct Case {
        const char *maxDrop;
        bool open;
    } cases[] = {{"70", false}, {"0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.maxDrop);
        std::string key;
        {
            auto w = open(true);
            // The selected unit, verified and saved.
            typeIn(w.get(), 0, "501");
            ASSERT_NO_FATAL_FAILURE(run(w.get()));
            childAs<QRadioButton>(w.get(), "Opt(1)")->click();
            typeIn(w.get(), 106, c.maxDrop);
            typeIn(w.get(), 206, c.maxDrop);
            EXPECT_EQ(c.open, box(w.get(), 112)->isEnabled());
            if (c.open) {
                typeIn(w.get(), 112, "3");
                typeIn(w.get(), 212, "6");
            }
            ASSERT_NO_FATAL_FAILURE(run(w.get()));
            clickButton(w.get(), "Cmd(105)");
            ASSERT_EQ("Calcolo salvato", msgs.boxes.back().text);
            key = szVar2Str(rows("RZTLCL", "SELECT MAX(pkStoKey) FROM TbLclRzt0")[0][0]);
        }
        // Opening on it, and recalling it into a window in the other state.
        auto w = open(true);
        for (int i : {112, 212, 20, 21, 22, 23, 24, 25})
            EXPECT_EQ(c.open, box(w.get(), i)->isEnabled()) << "on opening, Txt(" << i << ")";
        typeIn(w.get(), 106, c.open ? "70" : "0");
        EXPECT_NE(c.open, box(w.get(), 112)->isEnabled());
        storyKey = key;
        storyCode = 3;
        clickButton(w.get(), "Cmd(106)");
        for (int i : {112, 212, 20, 21, 22, 23, 24, 25})
            EXPECT_EQ(c.open, box(w.get(), i)->isEnabled()) << "after a recall, Txt(" << i << ")";
    }
}

TEST_F(RztUnitBoxes, TheTubesInSeriesShownAreThoseRated)
{
    // A verification typed through its product code: 910 mm suction fans,
    // 6 units of 12, pack 10 620, LT 8 rows at 6.0 mm with 9 tubes in
    // series, HT 1 row at 6.0 mm with 9. The HT fluid runs faster than its
    // limit through 9 tubes in series, and the rating takes fewer: the
    // boxes, the code and the saved calculation name the count rated, and
    // the next run starts from it, as a run of that count typed does.
    Start();
    auto typed = [this](const std::string &lt, const std::string &ht) {
        auto w = open(true);
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), 106, "0");
        typeIn(w.get(), 206, "0");
        choose(w.get(), 50, "Motore AC 6 poli 400V 50Hz");
        choose(w.get(), 51, "Ventola 910 aspirante");
        const std::string code[kSpoSegs] = {"WW", "33C2", lt, ht, "5062", "662"};
        for (int s = 0; s < kSpoSegs; ++s) {
            QLineEdit *b = box(w.get(), 20 + s);
            ui::setBoxText(b, QString());
            b->setFocus();
            QTest::keyClicks(b, QString::fromStdString(code[s]));
            EXPECT_EQ(QString::fromStdString(code[s]), b->text());
        }
        choose(w.get(), 52, "10620");
        typeIn(w.get(), 4, "6");
        return w;
    };
    auto w = typed("899", "199");
    ASSERT_EQ("9", textOf(w.get(), 212));
    ASSERT_NO_FATAL_FAILURE(run(w.get()));
    const ST_RZT_CAL_OUT rated = w->conf().stCalOut;
    ASSERT_LT(rated.iNumTuSH, 9) << "the HT circuit is rated on fewer tubes in series";
    ASSERT_GT(rated.iNumTuSH, 0);
    const QString ht = QString::number(rated.iNumTuSH);
    EXPECT_EQ(QString::number(rated.iNumTuSL), textOf(w.get(), 112));
    EXPECT_EQ(ht, textOf(w.get(), 212));
    EXPECT_EQ("19" + ht, textOf(w.get(), 23));
    EXPECT_EQ(rated.iNumTuSH, w->conf().iNumTubiH);

    clickButton(w.get(), "Cmd(105)");
    ASSERT_EQ("Calcolo salvato", msgs.boxes.back().text);
    const auto r = rows("RZTLCL", "SELECT szSpoCod3, iNumTubiH FROM TbLclRzt0 ORDER BY pkStoKey DESC");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ("19" + ht.toStdString(), szVar2Str(r[0][0]));
    EXPECT_EQ(rated.iNumTuSH, iVar2Int(r[0][1]));

    // Run again: it rates the count shown, as that count typed does.
    ASSERT_NO_FATAL_FAILURE(run(w.get()));
    auto fresh = typed("89" + std::to_string(rated.iNumTuSL), "19" + ht.toStdString());
    ASSERT_NO_FATAL_FAILURE(run(fresh.get()));
    const ST_RZT_CAL_OUT &again = w->conf().stCalOut, &direct = fresh->conf().stCalOut;
    EXPECT_EQ(direct.iNumTuSH, again.iNumTuSH);
    EXPECT_DOUBLE_EQ(direct.flResa_H, again.flResa_H);
    EXPECT_DOUBLE_EQ(direct.flPerCaH, again.flPerCaH);
    EXPECT_EQ(textOf(fresh.get(), 212), textOf(w.get(), 212));
    EXPECT_EQ(QString::number(again.iNumTuSH), textOf(w.get(), 212));
}
