#include "platform/vb/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const vb::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

TEST(VbText, CountsCharactersNotBytes)
{
    const std::string s = "Perché più°C";
    EXPECT_EQ(vb::Len(s), 12);
    EXPECT_EQ(vb::Left(s, 6), "Perché");
    EXPECT_EQ(vb::Mid(s, 6, 1), "é");
    EXPECT_EQ(vb::Mid(s, 8, 3), "più");
    EXPECT_EQ(vb::Mid(s, 11), "°C");
    EXPECT_EQ(vb::Right(s, 2), "°C");
    EXPECT_EQ(vb::InStr(s, "più"), 8);
    EXPECT_EQ(vb::InStr(9, s, "°"), 11);
    EXPECT_EQ(vb::InStr(s, "xyz"), 0);
    EXPECT_EQ(vb::InStr(s, ""), 1);
    EXPECT_EQ(vb::InStr(s, "PIÙ", true), 8);
    EXPECT_EQ(vb::InStrRev("a.b.c", "."), 4);
    EXPECT_EQ(vb::UCase("perché"), "PERCHÉ");
    EXPECT_EQ(vb::LCase("ÀÈ"), "àè");
}

TEST(VbText, EdgesOfLeftMidRight)
{
    EXPECT_EQ(vb::Left("abc", 10), "abc");
    EXPECT_EQ(vb::Right("abc", 10), "abc");
    EXPECT_EQ(vb::Mid("abc", 5), "");
    EXPECT_EQ(vb::Mid("abc", 2, 10), "bc");
    EXPECT_EQ(vb::Mid("abc", 2, 0), "");
    EXPECT_EQ(errorOf([] { vb::Mid("abc", 0); }), 5);
    EXPECT_EQ(errorOf([] { vb::Mid("abc", 1, -1); }), 5);
    EXPECT_EQ(errorOf([] { vb::Left("abc", -1); }), 5);
    const long zero = 0; // a literal 0 would read as a null text
    EXPECT_EQ(errorOf([zero] { vb::InStr(zero, "abc", "a"); }), 5);
    EXPECT_EQ(vb::InStr(4, "abc", "c"), 0);
}

TEST(VbText, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim("  a "), "  a");
    EXPECT_EQ(vb::Trim("   "), "");
}

TEST(VbText, FixedWidthPaddingCountsCharacters)
{
    EXPECT_EQ(vb::LSet("àb", 4), "àb  ");
    EXPECT_EQ(vb::RSet("àb", 4), "  àb");
    EXPECT_EQ(vb::padRight("abcdef", 3), "abc");
    EXPECT_EQ(vb::padLeft("abcdef", 3), "abc");
    EXPECT_EQ(vb::LSet("", 2), "  ");
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::String(3, "é"), "ééé");
    EXPECT_EQ(errorOf([] { vb::Space(-1); }), 5);
}

TEST(VbText, ReplaceChrAsc)
{
    EXPECT_EQ(vb::Replace("dell'aria'", "'", "´"), "dell´aria´");
    EXPECT_EQ(vb::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(vb::Chr(180), "´");
    EXPECT_EQ(vb::Chr(128), "€");
    EXPECT_EQ(vb::Chr(13) + vb::Chr(10), vb::vbCrLf);
    EXPECT_EQ(vb::Asc("´"), 180);
    EXPECT_EQ(vb::Asc("€"), 128);
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(errorOf([] { vb::Chr(256); }), 5);
    EXPECT_EQ(vb::StrComp("abc", "ABC", true), 0);
    EXPECT_EQ(vb::StrComp("abc", "abd"), -1);
}

} // namespace
