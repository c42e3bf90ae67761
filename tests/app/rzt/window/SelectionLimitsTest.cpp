// A selection with the defaults the window opens on, in each circuit mode
// and unit system, through "&Calcolo": the selected unit meets the duty,
// keeps the user's maximum pressure drops (the shown drop, tubes and headers
// together) and carries a product code that passes its own checks.
#include "RztWinFixture.h"

#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Text.h"

#include <QLabel>

using namespace rzttest;
using testsupport::clickButton;

namespace {

// A shown pressure drop read back from its box, kPa.
double shownKpa(FrmRztConfg *w, int i) { return flUm2SI(vb::Variant(textOf(w, i).toStdString()), UM_PRESS_KPA); }

} // namespace

class RztSelectionLimits : public RztWinFixture {
protected:
    std::string lastError() const { return errors().empty() ? std::string() : errors().back(); }
};

TEST_F(RztSelectionLimits, DefaultsMeetTheDutyAndTheLimitsInEveryMode)
{
    Start();
    for (int imperial : {0, 1}) {
        stUsrCfg.iImperial = static_cast<int16_t>(imperial);
        vInitUm();
        for (bool two : {false, true}) {
            SCOPED_TRACE(std::string(two ? "two circuits" : "one circuit") + (imperial ? ", imperial" : ", SI"));
            msgs.boxes.clear();
            auto w = open(two);
            typeIn(w.get(), 0, "101");
            clickButton(w.get(), "Cmd(101)");
            ASSERT_TRUE(errors().empty()) << lastError();
            const ST_RZT_CONF &p = w->conf();
            const ST_RZT_CAL_OUT &o = p.stCalOut;
            ASSERT_NE(0, o.flLenPak);
            EXPECT_GE(o.flDtResL, 1.0) << "LT duty";
            EXPECT_LE(o.flPerCaL, p.flPerCaML + 1e-9) << "LT drop against its limit";
            EXPECT_LE(shownKpa(w.get(), 107), shownKpa(w.get(), 106)) << "the shown LT drop against the shown limit";
            if (two) {
                EXPECT_GE(o.flDtResH, 1.0) << "HT duty";
                EXPECT_LE(o.flPerCaH, p.flPerCaMH + 1e-9) << "HT drop against its limit";
                EXPECT_LE(shownKpa(w.get(), 207), shownKpa(w.get(), 206));
                for (int s = 0; s < kSpoSegs; ++s)
                    EXPECT_FALSE(bChkSpoCod(s, textOf(w.get(), 20 + s).toStdString()))
                        << "segment " << s << " '" << textOf(w.get(), 20 + s).toStdString() << "'";
            }
        }
    }
    stUsrCfg.iImperial = 0;
    vInitUm();
}

TEST_F(RztSelectionLimits, TheShownDropKeepsTheTypedMaximum)
{
    Start();
    struct Case {
        bool two;
        const char *maxL, *maxH;
    } cases[] = {{false, "70", ""}, {false, "45", ""}, {true, "70", "70"}, {true, "35", "50"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.two ? "two circuits " : "one circuit ") + c.maxL + " " + c.maxH);
        msgs.boxes.clear();
        auto w = open(c.two);
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), 106, c.maxL);
        if (c.two)
            typeIn(w.get(), 206, c.maxH);
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        const ST_RZT_CAL_OUT &o = w->conf().stCalOut;
        EXPECT_GE(o.flDtResL, 1.0);
        EXPECT_LE(shownKpa(w.get(), 107), std::stod(c.maxL));
        EXPECT_LE(o.flPerCaL, std::stod(c.maxL));
        if (c.two) {
            EXPECT_GE(o.flDtResH, 1.0);
            EXPECT_LE(shownKpa(w.get(), 207), std::stod(c.maxH));
            EXPECT_LE(o.flPerCaH, std::stod(c.maxH));
        }
    }
}

TEST_F(RztSelectionLimits, TheDefaultsOfOneCircuitTakeATubeInSeriesFewer)
{
    Start();
    // The candidate the search stops on (4 units of 12 fans, 6 rows at
    // 2.1 mm) shows 86.4 kPa with its 6 tubes in series; with 5 it shows
    // 57.4 kPa and still gives the capacity.
    auto w = open(false);
    typeIn(w.get(), 0, "101");
    clickButton(w.get(), "Cmd(101)");
    ASSERT_TRUE(errors().empty()) << lastError();
    const ST_RZT_CAL_OUT &o = w->conf().stCalOut;
    EXPECT_EQ(4, o.iModelli);
    EXPECT_EQ(12, o.iNumVent);
    EXPECT_DOUBLE_EQ(6, o.flNumRaL);
    EXPECT_EQ(5, o.iNumTuSL);
    EXPECT_NEAR(57.4, o.flPerCaL, 0.05);
    EXPECT_NEAR(1.0396, o.flDtResL, 0.0001);
}

TEST_F(RztSelectionLimits, ImperialInputTypedAsAUserTypesIt)
{
    Start();
    stUsrCfg.iImperial = 1;
    vInitUm();
    struct Case {
        bool two;
        const char *inlet, *outlet; // "" for leaving the box as it opens
        double outletC;             // the outlet the record holds, degC
    } cases[] = {
        {false, "", "", 0},       {false, "", "0", 0},      {false, "", " ", 0},
        {true, "", "0", 0},       {false, "0", "113", 45},  {true, "", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.two ? "two " : "one ") + "[" + c.inlet + "] [" + c.outlet + "]");
        msgs.boxes.clear();
        auto w = open(c.two);
        EXPECT_EQ("[mm]", testsupport::childAs<QLabel>(w.get(), "Lbl(72)")->text()) << "the unit of the pack lengths";
        EXPECT_EQ("0", textOf(w.get(), 103)) << "not given, in either unit system";
        typeIn(w.get(), 0, "101");
        if (*c.inlet)
            typeIn(w.get(), 102, c.inlet);
        if (*c.outlet)
            typeIn(w.get(), 103, c.outlet);
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        EXPECT_NEAR(c.outletC, w->conf().flTemUscL, 0.01);
        EXPECT_GE(w->conf().stCalOut.flDtResL, 1.0);
        if (c.outletC != 0) {
            EXPECT_NEAR(c.outletC, w->conf().stCalOut.flTemUsL, 0.5) << "the unit leaves the fluid at the given outlet";
        }
    }
    stUsrCfg.iImperial = 0;
    vInitUm();
}
