/*
 * Tests the fixed-width helpers that build combo items out of text and number columns and read
 * them back by 1-based position. A number column is a '-' marker followed by the right-aligned
 * value. An int or long value too wide for its column raises vb::RuntimeError, while a double
 * loses digits to fit its 21 characters. The fixture sets '.' as the decimal mark and records
 * message boxes, and one test switches to ',' to read doubles back under that setting.
 */
#include "app/catalog/ComboItems.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

class ComboItems : public ::testing::Test {
protected:
    // The first argument is the decimal mark and the second the grouping mark, for each test.
    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
};

TEST_F(ComboItems, TextColumnIsCutOrPaddedToItsWidth)
{
    const std::string s100(100, 'x');
    EXPECT_EQ(szCmbPadTxt(s100, 100, 0), s100);
    // One character over the width is cut, never widened.
    EXPECT_EQ(szCmbPadTxt(s100 + "y", 100, 0), s100);
    EXPECT_EQ(szCmbPadTxt("", 100, -1), std::string(100, ' '));
    // Characters are counted, not bytes.
    EXPECT_EQ(vb::Len(szCmbPadTxt("Capacita´", 12, 0)), 12);
    EXPECT_EQ(szCmbPadTxt("Capacita´", 12, 0), "Capacita´   ");
}

TEST_F(ComboItems, NumberColumnsKeepTheirWidth)
{
    struct Case {
        std::string got;
        std::string want;
    };
    const Case cases[] = {
        {szCmbColInt(0), "-    0"},
        {szCmbColInt(-5), "-   -5"},
        {szCmbColInt(12345), "-12345"},
        {szCmbColInt(-1234), "--1234"},
        {szCmbColLng(123456789), "-123456789"},
        {szCmbColLng(-12345678), "--12345678"},
        {szCmbColDbl(0.5), "-" + std::string(17, ' ') + "0.5"},
        {szCmbPadInt(800), "  800"},
        {szCmbPadInt(32767), "32767"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(ComboItems, NumberThatDoesNotFitIsRefusedInsteadOfShiftingTheItem)
{
    // -10000 needs 6 characters, one more than the 5 available.
    for (int16_t v : {int16_t(-10000), int16_t(-32768)}) {
        EXPECT_THROW(szCmbColInt(v), vb::RuntimeError);
        EXPECT_THROW(szCmbPadInt(v), vb::RuntimeError);
    }
    // 1234567890 has 10 digits, one past the 9 after the marker, and -123456789 needs 10 with its
    // sign.
    EXPECT_THROW(szCmbColLng(1234567890), vb::RuntimeError);
    EXPECT_THROW(szCmbColLng(-123456789), vb::RuntimeError);
    // Any double fits: fewer digits when needed.
    for (double v : {-1.2345678901234e-200, 1.7976931348623157e308, -123456789012345.0, 1.0 / 3.0}) {
        const std::string col = szCmbColDbl(v);
        EXPECT_EQ(vb::Len(col), 21) << col;
        EXPECT_EQ(col[0], '-');
        // Reading from position 2, just after the marker, must return the value within a relative
        // 1e-6.
        EXPECT_NEAR(flCmbGetDbl(col, 2) / v, 1.0, 1e-6) << col;
    }
}

TEST_F(ComboItems, DoubleReadsBackUnderADecimalComma)
{
    vb::ScopedRegional comma{",", "."};
    const std::string col = szCmbColDbl(0.5);
    EXPECT_EQ(col, "-" + std::string(17, ' ') + "0,5");
    EXPECT_DOUBLE_EQ(flCmbGetDbl(col, 2), 0.5);
    EXPECT_DOUBLE_EQ(flCmbGetDbl(szCmbColDbl(-1234.0625), 2), -1234.0625);
}

TEST_F(ComboItems, NoTuttiTellsWhetherARealEntryIsChosen)
{
    QComboBox c;
    c.show();
    EXPECT_FALSE(bCmbNoTutti(&c)); // empty
    c.addItem(" Tutti ");
    c.addItem("CB45-101");
    c.setCurrentIndex(0);
    EXPECT_FALSE(bCmbNoTutti(&c)); // the all-entries item, blanks around
    c.setCurrentIndex(1);
    EXPECT_TRUE(bCmbNoTutti(&c));
    c.setCurrentIndex(-1);
    EXPECT_FALSE(bCmbNoTutti(&c)); // nothing selected is no choice
    c.setCurrentIndex(1);
    c.hide();
    EXPECT_FALSE(bCmbNoTutti(&c)); // a hidden list is no choice
}

TEST_F(ComboItems, ColumnsReadAtTheirPositions)
{
    // Positions: text 1–100; int marker 101 and value 102–106; long marker 107 and value 108–116;
    // double marker 117 and value 118–137.
    const std::string item = szCmbPadTxt("Serie", 100, 0) + szCmbColInt(7) + szCmbColLng(-42) + szCmbColDbl(2.25);
    EXPECT_EQ(vb::Len(item), 100 + 6 + 10 + 21);
    EXPECT_EQ(szCmbGetTxt(item, 1, 50), "Serie");
    EXPECT_EQ(iCmbGetInt(item, 102), 7);
    EXPECT_EQ(lCmbGetLng(item, 108), -42);
    EXPECT_DOUBLE_EQ(flCmbGetDbl(item, 118), 2.25);
    // Lenient reads give 0 for what is no number; the strict read raises.
    const std::string pad = szCmbPad("abc", 200);
    // The padded "abc" has blanks at 102, which the lenient read returns as 0.
    EXPECT_EQ(iCmbGetInt(pad, 102), 0);
    // Blanks around the digits are accepted; a letter among them is not.
    EXPECT_EQ(iCmbGetIntStrict(szCmbPad("x", 101) + "  12 ", 102), 12);
    EXPECT_THROW(iCmbGetIntStrict(szCmbPad("x", 101) + "  1x ", 102), vb::RuntimeError);
}

} // namespace
