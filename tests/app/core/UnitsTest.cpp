// Units of measure: conversions both ways, display patterns, masks, captions.
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/vb/Regional.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <vector>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace {

class UnitsTest : public ::testing::Test {
protected:
    void build(int imperial, const std::string &sep = ".")
    {
        stUsrCfg.iImperial = static_cast<int16_t>(imperial);
        gszDecSep = sep;
        vInitUm();
    }
    void TearDown() override { vResetState(); }
    vb::ScopedRegional regional{".", ","};
};

struct ConvCase {
    int kind;
    double entered; // imperial value typed
    double si;      // SI value it stands for
};

TEST_F(UnitsTest, ImperialConversionsBothWays)
{
    build(1);
    const ConvCase cases[] = {
        {UM_TEMP, 212, 100},
        {UM_TEMP, -40, -40},
        {UM_MASS, 1, 0.45359237},
        {UM_LENGTH, 10, 3.048},
        {UM_THICK, 2, 50.8},
        {UM_METRE, 10, 3.048}, // the air throw in feet
        {UM_SPEC_HEAT_J, 1, 4186.8},
        {UM_POWER_KW, 1000, 0.29307107},
        {UM_TEMP_DIFF, 18, 10},
        {UM_FIN_PITCH, 4.5, 4.5},
        {UM_MASS_FLOW, 2.20462, 1},
        {UM_FOULING, 11.357, 1},
        {UM_HTC_2, 0.17611, 1},
        {UM_BAR, 14.5038, 1},
        {UM_LIQ_FLOW_MIN, 0.264172, 1},
        {UM_AIR_FLOW, 100, 169.90108},
        {UM_VOL_FLOW_2, 100, 169.90108},
        {UM_VOL_FLOW_0, 100, 169.90108},
        {UM_HTC, 1, 5.6782633},
        {UM_MASS_0, 10, 4.5359237},
    };
    for (const ConvCase &c : cases) {
        EXPECT_NEAR(flUm2SI(c.entered, c.kind), c.si, 1e-9 * std::max(1.0, std::abs(c.si))) << "kind " << c.kind;
        EXPECT_NEAR(flSI2Um(c.si, c.kind), c.entered, 1e-9 * std::max(1.0, std::abs(c.entered))) << "kind " << c.kind;
    }
    // Captions agree with the factors: each factor is the caption's unit
    // worked out from the foot, the pound, the Btu (IT) and the degree F.
    const double ft = 0.3048, btu = 1055.05585262, degF = 5.0 / 9.0, hour = 3600.0;
    struct UnitCase {
        int kind;
        const char *caption;
        double siPerUnit;
    } units[] = {
        {UM_HTC, "Btu/(ft2*h*°F)", btu / (ft * ft * hour * degF)}, // W/(m²·°C)
        {UM_FOULING, "ft2*s*K/Btu", ft * ft / btu * 1000.0},       // m²·K/kW
        {UM_VOL_FLOW_2, "ft3/min", ft * ft * ft * 60.0},            // m³/h
        {UM_VOL_FLOW_0, "ft3/min", ft * ft * ft * 60.0},
        {UM_AIR_FLOW, "ft3/min", ft * ft * ft * 60.0},
        {UM_CONDUCT, "Btu/(ft*h*°F)", btu / (ft * hour * degF)}, // W/(m·°C)
        {UM_TEMP_DIFF, "°F", degF},                                  // K
        {UM_SPEC_HEAT, "Btu/(lb*°F)", btu / 0.45359237 / degF / 1000.0}, // kJ/(kg·°C)
        {UM_SPEC_HEAT_J, "Btu/(lb*°F)", btu / 0.45359237 / degF},     // J/(kg·°C)
        {UM_METRE, "ft", ft},                                          // m
    };
    EXPECT_EQ(stUm[UM_TEMP].szUm, "°F");
    // Water's specific heat keeps its third decimal.
    EXPECT_EQ(szFmtUm(4180, UM_SPEC_HEAT_J), "0.998");
    for (const UnitCase &u : units) {
        EXPECT_EQ(stUm[u.kind].szUm, u.caption) << "kind " << u.kind;
        EXPECT_NEAR(flUm2SI(1.0, u.kind), u.siPerUnit, u.siPerUnit * 1e-4) << "kind " << u.kind;
    }
}

TEST_F(UnitsTest, ImperialConductivityIsCutToSixDecimals)
{
    build(1);
    const double v = flSI2Um(1.0, UM_CONDUCT); // 0.57779...
    EXPECT_DOUBLE_EQ(v, std::floor(1.0 / 1.7307347 * 1e6) / 1e6);
    EXPECT_LE(v, 1.0 / 1.7307347);
}

TEST_F(UnitsTest, MetricModeReturnsValuesUnchanged)
{
    vb::ScopedRegional comma(",", ".");
    build(0, ",");
    for (int k = 0; k < kUmKinds; ++k) {
        EXPECT_DOUBLE_EQ(flUm2SI(vb::Variant("12,5"), k), 12.5) << k;
        EXPECT_EQ(szFmtUm(0, k), "0") << k;
    }
    EXPECT_DOUBLE_EQ(flUm2SI(vb::Variant("12abc"), UM_TEMP), 0);
    EXPECT_DOUBLE_EQ(flSI2Um(3.5, 99), 3.5);
}

TEST_F(UnitsTest, InvalidKindsInImperialMode)
{
    build(1);
    EXPECT_TRUE(varUm2SI(vb::Variant(5.0), 52).isEmpty());
    EXPECT_DOUBLE_EQ(flSI2Um(5.0, -1), 0);
    QLabel l("x");
    vSetLblUm(&l, 52);
    EXPECT_EQ(l.text(), "x");
}

TEST_F(UnitsTest, DisplayTexts)
{
    build(1);
    EXPECT_EQ(szFmtUm(20, UM_TEMP), "68.0");
    EXPECT_EQ(szFmtUm(0, UM_TEMP), "32.0"); // 0 °C is not a zero in °F
    EXPECT_EQ(szFmtUm(0, UM_MASS), "0");
    build(0);
    EXPECT_EQ(szFmtUm2(0.4, UM_TEMP), "");
    EXPECT_EQ(szFmtUm2(0, UM_TEMP), "0");
    EXPECT_EQ(szFmtUm(1234.5678, UM_POWER_KW), "1234.568");
    EXPECT_EQ(szFmtUmFmt(0.25, UM_METRE, "####.0"), ".3");
    EXPECT_EQ(szFmtUmInt(100, UM_THICK), "100");
    {
        vb::ScopedRegional comma(",", ".");
        EXPECT_EQ(szFmtUm(-2.25, UM_TEMP), "-2,3");
    }
}

struct MaskCase {
    int kind;
    int imperial;
    const char *sep;
    const char *fmt;
    const char *mask;
    int len;
};

TEST_F(UnitsTest, MaskBuilder)
{
    const MaskCase cases[] = {
        // A box takes one integer digit more than the largest value of its
        // kind in the unit shown: a value beyond a field's range is typed in
        // full (and refused by the window's check), never cut into it.
        {UM_TEMP, 0, ".", "##0.0", "###0.#", 6},
        {UM_TEMP, 0, ",", "##0.0", "###0,#", 6},
        {UM_TEMP, 0, "", "##0.0", "###0#", 5},
        {UM_TEMP, 1, ".", "##0.0", "####0.#", 7},       // 999.9 °C is 1831.8 F
        {UM_THICK, 0, ".", "####0", "#####0", 6},
        {UM_THICK, 1, ".", "###0.0", "####0.#", 7},      // 99999 mm is 3937 in
        {UM_VISCOSITY, 1, ",", "###########0.000", "############0,###", 17},
        {UM_PCT, 0, ".", "#0", "##0", 3},
        {UM_PRESS_KPA, 0, ".", "##0.0", "###0.#", 6},    // 1000 kPa typed whole
        {UM_DIST, 0, ".", "###0", "####0", 5},           // 99999 m typed whole
        {UM_DIST, 1, ".", "###0", "#####0", 6},          // 9999 m is 32805 ft
        {UM_POWER_KW, 1, ".", "######0", "##########0", 11}, // 999999 kW is 3 412 141 635 Btu/h
    };
    for (const MaskCase &c : cases) {
        build(c.imperial, c.sep);
        const ST_UM &u = stUm[static_cast<size_t>(c.kind)];
        EXPECT_EQ(u.szFmt, c.fmt) << c.kind;
        EXPECT_EQ(u.szMask, c.mask) << c.kind;
        EXPECT_EQ(u.iLen, c.len) << c.kind;
    }
    build(0);
    QLabel lbl;
    QLineEdit txt;
    vSetLblTxtUm(&lbl, UM_TEMP, &txt);
    EXPECT_EQ(lbl.text(), "[°C]");
    EXPECT_TRUE(lbl.alignment() & Qt::AlignRight);
    EXPECT_EQ(ui::tag(&txt), "###0.#");
    EXPECT_EQ(ui::maxLength(&txt), 6);
}

TEST_F(UnitsTest, CaptionsAndMessages)
{
    build(0);
    // 11 characters over a 6-character unit line: 2 blanks (half of 5, to even).
    EXPECT_EQ(szCapUm("Temperatura", UM_TEMP), "Temperatura\r\n  [ °C ]");
    EXPECT_EQ(szCapUm("T", UM_TEMP), "  T\r\n[ °C ]");
    EXPECT_EQ(szLmtMsg(-2, 30, "T cella", UM_TEMP, false), "-2 <= T cella <= 30 °C");
    EXPECT_EQ(szCondMsg(0, "Portata", "<", UM_AIR_FLOW, false), "0<Portata");
    // Range messages: the bounds rounded to the decimals of the kind's boxes,
    // never past what the check takes, and the unit shown; a Single's noise
    // gone.
    EXPECT_EQ(szLmtMsg(static_cast<double>(-22.3f), 95, "T", UM_TEMP, false), "-22.3 <= T <= 95 °C");
    EXPECT_EQ(szLmtMsg(3.19, 14.81, "T", UM_TEMP, false), "3.2 <= T <= 14.8 °C");
    EXPECT_EQ(szRangeMsg(0, false, 10000, false, "Densita'", UM_DENSITY), "0 < Densita' < 10000 kg/m3");
    build(1);
    EXPECT_EQ(szLmtMsg(0, 100, "T", UM_TEMP, false), "32 <= T <= 212 °F");
    EXPECT_EQ(szLmtMsg(3.19, 10.1, "Delta T", UM_TEMP_DIFF, false), "5.8 <= Delta T <= 18.1 °F");
    EXPECT_EQ(szLmtMsg(-35, 18, "T", UM_TEMP, false), "-31 <= T <= 64.4 °F");
    // A bound the check refuses: "<", rounded outward.
    EXPECT_EQ(szRangeMsg(0, false, 10000, false, "Densita'", UM_DENSITY), "0 < Densita' < 624.28 lb/ft3");
}

// A typed value is taken or refused as the range message reads: every value
// a box can hold around each bound, typed as text, against the bounds and
// operators the message shows; what is taken never lies past the SI bounds.
TEST_F(UnitsTest, RangeTakesWhatItsMessageShows)
{
    struct Range {
        double min;
        bool minIn;
        double max;
        bool maxIn;
        int kind;
    };
    const Range ranges[] = {
        {-35, true, 18, true, UM_TEMP},                           // unit-cooler room
        {-45.1, true, 14.81, true, UM_TEMP},                      // evaporating, off the grid
        {-40, true, -1.5, false, UM_TEMP},                        // freezing room, below the product
        {static_cast<double>(-22.3f), true, 95, true, UM_TEMP},   // a Single's noise
        {3.19, true, 10.1, true, UM_TEMP_DIFF},                   // delta T
        {0, false, 600, false, UM_DENSITY},                       // both refused
        {0, true, 9999, true, UM_DIST},                           // altitude
        {0.837, true, 4.187, true, UM_SPEC_HEAT},                 // product's specific heat
        {kAbsZeroC, false, kNoBound, true, UM_TEMP},              // open above
    };
    for (int imperial : {0, 1}) {
        build(imperial);
        for (const Range &r : ranges) {
            const bool open = std::isinf(r.max);
            const std::string msg = open ? szLowerBoundMsg(r.min, r.minIn, "X", r.kind)
                                         : szRangeMsg(r.min, r.minIn, r.max, r.maxIn, "X", r.kind);
            SCOPED_TRACE(std::to_string(imperial) + ": " + msg);
            // "lo op X op hi unit" or "X op lo unit".
            std::istringstream words(msg);
            std::string lo, opLo, name, opHi, hi;
            if (open)
                words >> name >> opLo >> lo;
            else
                words >> lo >> opLo >> name >> opHi >> hi;
            const double shownLo = std::stod(lo), shownHi = open ? 0 : std::stod(hi);
            const int dec = iUmDecimals(r.kind);
            ASSERT_GE(dec, 0);
            const double step = std::pow(10.0, -dec);
            std::vector<double> around{shownLo};
            if (!open)
                around.push_back(shownHi);
            for (double b : around) {
                for (int k = -3; k <= 3; ++k) {
                    char text[64];
                    std::snprintf(text, sizeof text, "%.*f", dec, b + k * step);
                    const double typed = std::stod(text);
                    const bool shownTaken = (opLo == "<=" || opLo == ">=" ? typed >= shownLo : typed > shownLo) &&
                                            (open || (opHi == "<=" ? typed <= shownHi : typed < shownHi));
                    double v = flUm2SI(vb::Variant(std::string(text)), r.kind);
                    const bool taken = bRangeTakes(v, r.min, r.minIn, r.max, r.maxIn, r.kind);
                    EXPECT_EQ(taken, shownTaken) << text;
                    double w = flUm2SI(vb::Variant(std::string(text)), r.kind);
                    EXPECT_EQ(taken ? std::string() : msg,
                              open ? szLowerBoundRefusal(w, r.min, r.minIn, "X", r.kind)
                                   : szRangeRefusal(w, r.min, r.minIn, r.max, r.maxIn, "X", r.kind))
                        << text;
                    if (!taken)
                        continue;
                    EXPECT_TRUE(r.minIn ? v >= r.min : v > r.min) << text;
                    EXPECT_TRUE(r.maxIn ? v <= r.max : v < r.max) << text;
                }
            }
        }
    }
    // The value taken on a bound is the bound itself, not the conversion's
    // noise past it: 64.4 °F is 18 °C.
    build(1);
    double t = flUm2SI(vb::Variant(std::string("64.4")), UM_TEMP);
    ASSERT_GT(t, 18.0);
    EXPECT_TRUE(bRangeTakes(t, -35, true, 18, true, UM_TEMP));
    EXPECT_EQ(t, 18.0);
    // Nothing that is not a number is taken.
    double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(bRangeTakes(nan, -kNoBound, true, kNoBound, true, UM_TEMP));
    // The operator a condition states is the one its value is rounded for.
    EXPECT_EQ(szCondMsg(-1.5, "T", " < ", UM_TEMP, false), "29.3 < T");
    EXPECT_EQ(szCondMsg(0, "T", " > ", UM_TEMP, false), "32 > T");
}

TEST_F(UnitsTest, ABoxGivesBackTheValueItKeptOnlyInTheUnitItShowedIt)
{
    build(1);
    QLineEdit box;
    const double flow = 5 * 3.7854118; // 5 gallUS/h in l/h
    vSetTxtVal(&box, flow, UM_LIQ_FLOW);
    ASSERT_EQ(box.text(), "5");
    EXPECT_EQ(flTxtVal(&box, UM_LIQ_FLOW), flow);
    // The same text under a temperature's caption is 5 °F, not the flow.
    EXPECT_DOUBLE_EQ(flTxtVal(&box, UM_TEMP), -15);
    // Nor is a value kept with no unit at all ever read as a temperature.
    ui::setBoxValue(&box, QStringLiteral("5"), flow);
    EXPECT_DOUBLE_EQ(flTxtVal(&box, UM_TEMP), -15);
    // Written again in a temperature's unit, it is given back in that one.
    vSetTxtVal(&box, -15.01, UM_TEMP);
    EXPECT_EQ(flTxtVal(&box, UM_TEMP), -15.01);
}

TEST_F(UnitsTest, HoursAndMinutes)
{
    EXPECT_EQ(szHourMin(5.5), " 5h 30");
    EXPECT_EQ(szHourMin(12.25), "12h 15");
    EXPECT_EQ(szHourMin(123.5), "123h 30");
    EXPECT_EQ(szHourMin(0), " 0h 00");
}

TEST_F(UnitsTest, RoomApplicationsInImperialMode)
{
    stUsrCfg.iImperial = 1;
    gszDecSep = ".";
    vInitTab();
    EXPECT_NEAR(stApplica[0].flTemMin, 28.4, 1e-9);
    EXPECT_NEAR(stApplica[0].flTemMax, 86, 1e-9);
    EXPECT_NEAR(stApplica[3].flTemMin, -31, 1e-9);
    EXPECT_NEAR(stApplica[3].flTemMax, 31.82, 1e-9);
    EXPECT_DOUBLE_EQ(stApplica[0].flDenCar, 300);
    EXPECT_DOUBLE_EQ(stApplica[6].flTemMin, 32);
    // The SI bounds stay in °C, for comparing SI room temperatures.
    EXPECT_DOUBLE_EQ(stApplica[3].flTemMaxSI, -0.1);
    EXPECT_TRUE(bApplicaInRange(0, 20));
    EXPECT_FALSE(bApplicaInRange(0, 50));
    EXPECT_FALSE(bApplicaInRange(1, 20));
    EXPECT_EQ(szLmtMsg(stApplica[0].flTemMinSI, stApplica[0].flTemMaxSI, "T", UM_TEMP, false), "28.4 <= T <= 86 °F");
}

TEST_F(UnitsTest, StartUpTables)
{
    vSetVersion();
    vInitTab();
    EXPECT_EQ(stApp.iFeatMask, 2027);
    EXPECT_EQ(stApp.iSpeIsoDef, 100);
    EXPECT_EQ(stFrmTitle[16].szCode, "CustDef");
    EXPECT_EQ(stFrmTitle[17].szCode, "NameDef");
    EXPECT_EQ(stFrmTitle[4].szTitle, "Definizione cella di abbattimento");
    EXPECT_EQ(stFrmTitle[27].szTitle, "");
    EXPECT_EQ(gszDesType[2], "Dry cooler");
    EXPECT_EQ(gszDesType[3], "Brine cooler");
}

} // namespace
