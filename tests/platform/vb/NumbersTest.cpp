#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Runs f and returns the VB error number it raised, 0 when it raised none.
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const vb::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

TEST(VbConvert, CIntCLngCByteRoundHalvesToEven)
{
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2},
                          {2.5001, 3}, {-0.5, 0}, {32767.4, 32767}, {-32768.0, -32768}};
    for (const Case &c : cases) {
        EXPECT_EQ(vb::CInt(c.x), c.expected) << c.x;
        EXPECT_EQ(vb::CLng(c.x), c.expected) << c.x;
    }
    EXPECT_EQ(vb::CByte(254.5), 254);
    EXPECT_EQ(vb::CByte(255.4), 255);
    EXPECT_EQ(vb::CLng(2147483647.0), 2147483647);
}

TEST(VbConvert, NarrowingOutOfRangeRaisesOverflow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf([] { vb::CInt(40000.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::CInt(32767.5); }), 6); // rounds to 32768
    EXPECT_EQ(errorOf([] { vb::CInt(-32768.6); }), 6);
    EXPECT_EQ(errorOf([] { vb::CByte(256.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::CByte(-1.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::CByte(-0.4); }), 0); // rounds to 0
    EXPECT_EQ(errorOf([] { vb::CLng(2147483647.5); }), 6);
    EXPECT_EQ(errorOf([nan] { vb::CInt(nan); }), 6);
    EXPECT_EQ(errorOf([inf] { vb::CLng(inf); }), 6);
    EXPECT_EQ(errorOf([] { vb::CSng(1e300); }), 6);
    const vb::RuntimeError e(6);
    EXPECT_EQ(e.description(), "Overflow");
    EXPECT_EQ(e.message(), "6 Overflow");
}

TEST(VbConvert, IntFixRoundCSng)
{
    EXPECT_EQ(vb::Int(-2.5), -3.0);
    EXPECT_EQ(vb::Int(2.9), 2.0);
    EXPECT_EQ(vb::Fix(-2.5), -2.0);
    EXPECT_EQ(vb::Fix(2.9), 2.0);
    EXPECT_EQ(vb::Round(2.5), 2.0);
    EXPECT_EQ(vb::Round(3.5), 4.0);
    EXPECT_DOUBLE_EQ(vb::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(vb::Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(vb::Round(1.23456, 3), 1.235);
    EXPECT_EQ(errorOf([] { vb::Round(1.0, -1); }), 5);
    EXPECT_EQ(vb::CSng(0.1), 0.1f);
}

TEST(VbConvert, VariantConversions)
{
    vb::ScopedRegional r(".", ",");
    EXPECT_EQ(vb::CInt(vb::Variant(true)), -1);
    EXPECT_EQ(vb::CInt(vb::Variant()), 0);
    EXPECT_EQ(vb::CInt(vb::Variant("2.5")), 2);
    EXPECT_EQ(vb::CLng(vb::Variant("  3.5 ")), 4);
    EXPECT_EQ(errorOf([] { vb::CInt(vb::Variant("12abc")); }), 13);
    EXPECT_EQ(errorOf([] { vb::CDbl(vb::Variant(vb::Null{})); }), 94);
    EXPECT_EQ(errorOf([] { vb::CStr(vb::Variant(vb::Null{})); }), 94);
    EXPECT_EQ(vb::CStr(vb::Variant()), "");
    EXPECT_EQ(vb::CStr(vb::Variant(int64_t{42})), "42");
    EXPECT_EQ(vb::CStr(vb::Variant(false)), "False");
    EXPECT_EQ(vb::CStr("abc"), "abc"); // not the bool overload
    EXPECT_EQ(vb::CStr(std::string("x")), "x");
}

TEST(VbRegional, TextNumbersFollowTheRegionalSeparators)
{
    {
        vb::ScopedRegional r(",", ".");
        EXPECT_DOUBLE_EQ(vb::CDbl("2,5"), 2.5);
        EXPECT_DOUBLE_EQ(vb::CDbl("1.234,5"), 1234.5);
        EXPECT_TRUE(vb::IsNumeric("0,5"));
        EXPECT_EQ(vb::CStr(2.5), "2,5");
        EXPECT_EQ(vb::CStr(2.5f), "2,5");
        // Val and Str always use the point.
        EXPECT_DOUBLE_EQ(vb::Val("2,5"), 2.0);
        EXPECT_EQ(vb::Str(2.5), " 2.5");
        EXPECT_EQ(vb::numberText(1234.5), "1234.5");
        EXPECT_EQ(vb::PrintNumber(12.5f), " 12,5 ");
        EXPECT_EQ(vb::PrintNumber(-3.0), "-3 ");
    }
    {
        vb::ScopedRegional r(",", "\u202F"); // a thousands separator of several bytes
        EXPECT_DOUBLE_EQ(vb::CDbl("1\u202F234,5"), 1234.5);
        EXPECT_EQ(vb::Format(1234.5, "#,##0.0"), "1\u202F234,5");
    }
    vb::ScopedRegional r(".", ",");
    EXPECT_DOUBLE_EQ(vb::CDbl("2.5"), 2.5);
    EXPECT_EQ(vb::CStr(2.5), "2.5");
    EXPECT_EQ(vb::CStr(-0.0), "0");
}

TEST(VbRegional, IsNumeric)
{
    vb::ScopedRegional r(".", ",");
    struct Case {
        const char *text;
        bool numeric;
    };
    const Case cases[] = {{"12", true},    {" 12.5 ", true},  {"-3", true},   {"+3", true},     {"1E3", true},
                          {"1,234", true}, {".5", true},      {"&HFF", true}, {"12abc", false}, {"", false},
                          {"   ", false},  {"abc", false},    {"1.2.3", false}, {"1E", false},  {"-", false},
                          {"1 2", false}};
    for (const Case &c : cases)
        EXPECT_EQ(vb::IsNumeric(c.text), c.numeric) << c.text;
    EXPECT_TRUE(vb::IsNumeric(vb::Variant()));
    EXPECT_FALSE(vb::IsNumeric(vb::Variant(vb::Null{})));
    EXPECT_TRUE(vb::IsNumeric(vb::Variant(true)));
    EXPECT_DOUBLE_EQ(vb::CDbl("&HFF"), 255.0);
}

TEST(VbText, ValReadsTheLeadingNumber)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {{"12.5abc", 12.5}, {" 1 2", 12.0}, {"abc", 0.0},     {"", 0.0},       {"-3.25", -3.25},
                          {".5", 0.5},       {"1.2.3", 1.2}, {"1e3", 1000.0},  {"2D2", 200.0},  {"1e", 1.0},
                          {"&HFF", 255.0},   {"&HFFFF", -1}, {"&O17", 15.0},   {"\t7\n8", 78.0}, {"12,5", 12.0},
                          {"-", 0.0},        {"5.", 5.0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
    EXPECT_EQ(errorOf([] { vb::Val("1e999"); }), 6);
}

TEST(VbText, StrAndCStrGeneralForm)
{
    vb::ScopedRegional r(".", ",");
    EXPECT_EQ(vb::Str(12.5), " 12.5");
    EXPECT_EQ(vb::Str(-1.0), "-1");
    EXPECT_EQ(vb::Str(0), " 0");
    EXPECT_EQ(vb::Str(7), " 7");
    EXPECT_EQ(vb::CStr(0.1), "0.1");
    EXPECT_EQ(vb::CStr(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(vb::CStr(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(vb::CStr(12.5f), "12.5");
    EXPECT_EQ(vb::CStr(0.1f), "0.1");
    EXPECT_EQ(vb::CStr(1e15), "1E+15");
    EXPECT_EQ(vb::CStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(vb::CStr(0.0001), "0.0001");
    EXPECT_EQ(vb::CStr(0.000015), "1.5E-05");
    EXPECT_EQ(vb::CStr(-1234.5), "-1234.5");
    EXPECT_EQ(vb::CStr(static_cast<int16_t>(-5)), "-5");
    EXPECT_EQ(errorOf([] { vb::CStr(std::numeric_limits<double>::infinity()); }), 6);
}

TEST(VbMath, CheckedMathsRaiseInsteadOfNaN)
{
    EXPECT_EQ(errorOf([] { vb::div(1.0, 0.0); }), 11);
    EXPECT_EQ(errorOf([] { vb::div(0.0, 0.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::div(1e308, 1e-308); }), 6);
    EXPECT_DOUBLE_EQ(vb::div(1.0, 4.0), 0.25);
    EXPECT_EQ(errorOf([] { vb::idiv(5, 0.4); }), 11); // 0.4 rounds to 0
    EXPECT_EQ(vb::idiv(7, 2), 3);
    EXPECT_EQ(vb::idiv(7.5, 2), 4); // 7.5 rounds to 8
    EXPECT_EQ(vb::mod(7, 3), 1);
    EXPECT_EQ(vb::mod(-7, 3), -1);
    EXPECT_EQ(errorOf([] { vb::mod(7, 0); }), 11);
    EXPECT_EQ(errorOf([] { vb::sqrt(-1.0); }), 5);
    EXPECT_DOUBLE_EQ(vb::sqrt(16.0), 4.0);
    EXPECT_EQ(errorOf([] { vb::log(0.0); }), 5);
    EXPECT_EQ(errorOf([] { vb::log(-2.0); }), 5);
    EXPECT_EQ(errorOf([] { vb::exp(1000.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::pow(-8.0, 1.0 / 3.0); }), 5);
    EXPECT_EQ(errorOf([] { vb::pow(0.0, -1.0); }), 5);
    EXPECT_EQ(errorOf([] { vb::pow(10.0, 400.0); }), 6);
    EXPECT_DOUBLE_EQ(vb::pow(-2.0, 3.0), -8.0);
    EXPECT_EQ(errorOf([] { vb::finite(std::numeric_limits<double>::quiet_NaN()); }), 6);
    EXPECT_EQ(errorOf([] { vb::finite(std::numeric_limits<float>::infinity()); }), 6);
    EXPECT_EQ(vb::finite(1.5), 1.5);
}

} // namespace
