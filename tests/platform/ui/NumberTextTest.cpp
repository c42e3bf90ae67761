// A whole text read as a number under either decimal symbol.
#include "platform/ui/NumberText.h"

#include <gtest/gtest.h>

namespace {

using ui::NumberKind;

struct ReadCase {
    const char *text;
    const char *sep;
    NumberKind kind;
    const char *shown; // the text of a number
};

const ReadCase kReads[] = {
    {" 7\r\n", ".", NumberKind::Number, "7"},
    {"", ".", NumberKind::Blank, ""},
    {"  ", ",", NumberKind::Blank, ""},
    {"-12", ".", NumberKind::Number, "-12"},
    // one mark: the decimal mark, of either kind
    {"20,5", ".", NumberKind::Number, "20.5"},
    {"20.5", ",", NumberKind::Number, "20,5"},
    {"1.234", ".", NumberKind::Number, "1.234"},
    {"1,234", ",", NumberKind::Number, "1,234"},
    {"1,2345", ".", NumberKind::Number, "1.2345"},
    {"1234,567", ".", NumberKind::Number, "1234.567"}, // no group of thousands before it
    {"0,125", ".", NumberKind::Number, "0.125"},
    {",125", ".", NumberKind::Number, ".125"},
    {"12.", ".", NumberKind::Number, "12"},
    // one mark of the other kind before exactly three digits: thousands or decimals
    {"1,234", ".", NumberKind::Ambiguous, ""},
    {"1.234", ",", NumberKind::Ambiguous, ""},
    {"-520,500", ".", NumberKind::Ambiguous, ""},
    // both kinds: the last is the decimal mark, the others group thousands
    {"1,234.5", ".", NumberKind::Number, "1234.5"},
    {"1.234,5", ".", NumberKind::Number, "1234.5"},
    {"1.234.567,25", ",", NumberKind::Number, "1234567,25"},
    {"1.23,5", ".", NumberKind::NotNumber, ""},
    {"1,234.567,5", ".", NumberKind::NotNumber, ""},
    // no number at all
    {"-", ".", NumberKind::NotNumber, ""},
    {"5-", ".", NumberKind::NotNumber, ""},
    {"--5", ",", NumberKind::NotNumber, ""},
    {"-.", ".", NumberKind::NotNumber, ""},
    {"12a", ".", NumberKind::NotNumber, ""},
    {"1,2,3", ".", NumberKind::NotNumber, ""},
    {"1e3", ".", NumberKind::NotNumber, ""},
};

TEST(NumberText, WholeTextsReadUnderEitherSymbol)
{
    for (const ReadCase &c : kReads) {
        const ui::NumberText n = ui::readNumberText(QString::fromLatin1(c.text), QString::fromLatin1(c.sep));
        EXPECT_EQ(n.kind, c.kind) << '"' << c.text << "\" under " << c.sep;
        EXPECT_EQ(n.text.toStdString(), c.shown) << '"' << c.text << "\" under " << c.sep;
    }
}

TEST(NumberText, ValueOfAReadNumberAndWhyAnotherIsNot)
{
    EXPECT_DOUBLE_EQ(*ui::readNumber("1.234,5", ","), 1234.5);
    EXPECT_DOUBLE_EQ(*ui::readNumber("-0,5", "."), -0.5);
    EXPECT_FALSE(ui::readNumber("5-", "."));
    EXPECT_FALSE(ui::readNumber("1.234", ","));
    EXPECT_FALSE(ui::readNumber("", "."));
    EXPECT_STRNE(ui::numberRefusalText(NumberKind::Ambiguous), "");
    EXPECT_STRNE(ui::numberRefusalText(NumberKind::NotNumber), "");
    EXPECT_STREQ(ui::numberRefusalText(NumberKind::Number), "");
}

} // namespace
