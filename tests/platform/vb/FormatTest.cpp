#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double x;
    const char *pattern;
    const char *expected;
};

TEST(VbFormat, PatternsWithPointSeparator)
{
    vb::ScopedRegional r(".", ",");
    const FormatCase cases[] = {
        {0.05, "0.0", "0.1"},          // halves away from zero on the decimal form
        {0.15, "0.0", "0.2"},
        {0.25, "0.0", "0.3"},
        {-0.05, "0.0", "-0.1"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {12.345, "0", "12"},
        {12.5, "0", "13"},
        {-12.5, "0", "-13"},
        {1234.567, "0.000", "1234.567"},
        {0.4, "###", ""},              // "#" shows only significant digits
        {0.0, "###", ""},
        {0.0, "0.0", "0.0"},
        {0.25, "####.0", ".3"},
        {0.5, "##0.0", "0.5"},
        {123456.0, "##0.0", "123456.0"}, // all integer digits shown
        {1234.5, "#,##0", "1,235"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {12.0, "#,##0.00", "12.00"},
        {1.5, "###.##", "1.5"},
        {1.0, "###.##", "1."},         // the point stays, as VB shows it
        {0.5, "##.##", ".5"},
        {5.0, "0.", "5."},
        {1234.56, "0.", "1235."},
        {99.96, ".0", "100.0"},
        {2.345, ".00", "2.35"},
        {0.12345, ".000", ".123"},
        {0.0625, ".000", ".063"},
        {100.5, "0.", "101."},
        {-100.5, "0.", "-101."},
        {8.0, "00", "08"},
        {7.0, "000", "007"},
        {2250.0, "#####", "2250"},
        {3.25, "#0.0", "3.3"},
        {0.0004, "0.000", "0.000"},
        {-0.0004, "0.000", "0.000"},   // no "-0.000"
        {-0.3, "###", ""},
        {0.000012345, "0.0000E+00", "1.2345E-05"},
        {123456.0, "0.0000E+00", "1.2346E+05"},
        {0.0, "0.0000E+00", "0.0000E+00"},
        {-1.5, "0.0E+00", "-1.5E+00"},
        {1.5, "0.0E-00", "1.5E00"},
        {0.256, "0%", "26%"},
        {12.5, "\"L=\"0.0\" m\"", "L=12.5 m"},
        {-2.0, "0.0;(0.0)", "(2.0)"},
        {0.0, "0.0;(0.0);\"zero\"", "zero"},
        {1234.5, "", "1234.5"},
        {1234.5, "Fixed", "1234.50"},
        {1234.5, "Standard", "1,234.50"},
        {1234000.0, "#,##0,", "1,234"},  // "," before the end scales by 1000
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(vb::Format(c.x, c.pattern), c.expected) << c.x << " \"" << c.pattern << '"';
}

TEST(VbFormat, RegionalSeparatorsInTheOutput)
{
    vb::ScopedRegional r(",", ".");
    const FormatCase cases[] = {
        {0.05, "0.0", "0,1"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0.25, "####.0", ",3"},
        {20.0, "##0.0", "20,0"},
        {1234.5, "", "1234,5"},
        {0.000012345, "0.0000E+00", "1,2345E-05"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(vb::Format(c.x, c.pattern), c.expected) << c.x << " \"" << c.pattern << '"';
}

TEST(VbFormat, SingleUsesItsSevenDigitDecimalForm)
{
    vb::ScopedRegional r(".", ",");
    // 1.005f is 1.00499999523...; VB formats a Single from its 7-digit text.
    EXPECT_EQ(vb::Format(1.005f, "0.00"), "1.01");
    EXPECT_EQ(vb::Format(2.345f, ".00"), "2.35");
    EXPECT_EQ(vb::Format(12.5f, "0"), "13");
    EXPECT_EQ(vb::Format(7, "00"), "07");
}

TEST(VbFormat, Variants)
{
    vb::ScopedRegional r(",", ".");
    EXPECT_EQ(vb::Format(vb::Variant("2,25"), "0.0"), "2,3");
    EXPECT_EQ(vb::Format(vb::Variant("abc"), "0.0"), "abc");
    EXPECT_EQ(vb::Format(vb::Variant(vb::Null{}), "0.0"), "");
    EXPECT_EQ(vb::Format(vb::Variant(int64_t{3}), "00"), "03");
}

} // namespace
