#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"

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

TEST(VbDate, SerialsAndIsoText)
{
    EXPECT_EQ(vb::DateSerial(1899, 12, 30).serial, 0.0);
    EXPECT_EQ(vb::DateSerial(1900, 1, 1).serial, 2.0);
    EXPECT_EQ(vb::DateSerial(2000, 1, 1).serial, 36526.0);
    EXPECT_EQ(vb::DateSerial(2024, 13, 1).serial, vb::DateSerial(2025, 1, 1).serial);
    EXPECT_EQ(vb::DateSerial(2024, 3, 0).serial, vb::DateSerial(2024, 2, 29).serial);
    EXPECT_EQ(vb::DateSerial(2024, 0, 1).serial, vb::DateSerial(2023, 12, 1).serial);
    EXPECT_EQ(vb::DateSerial(26, 1, 1).serial, vb::DateSerial(2026, 1, 1).serial);
    EXPECT_EQ(vb::DateSerial(99, 1, 1).serial, vb::DateSerial(1999, 1, 1).serial);
    EXPECT_EQ(errorOf([] { vb::DateSerial(10000, 1, 1); }), 5);
}

TEST(VbDate, SerialsOfExtremeArguments)
{
    // The arguments are 16-bit: beyond them Overflow; within them every
    // combination gives a date of 100..9999 or error 5, never a wrapped int.
    struct Case {
        int y, m, d;
        int err;
    } cases[] = {
        {9000, 32767, 1, 5},           {2026, -32768, 1, 5},      {9999, 12, 32767, 5},
        {100, 1, -32768, 5},           {2026, 1, 32767, 0},       {2026, 1, -32768, 0},
        {1000, 32767, 32767, 0},       {2147483647, 1, 1, 6},     {2026, 2147483647, 1, 6},
        {2026, 1, -2147483647 - 1, 6}, {2026, 65536 + 1, 1, 6},   {-32768, 1, 1, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(errorOf([&] { vb::DateSerial(c.y, c.m, c.d); }), c.err) << c.y << "/" << c.m << "/" << c.d;
        EXPECT_EQ(errorOf([&] { vb::DateTimeSerial(c.y, c.m, c.d, 32767, 32767, 32767); }), c.err)
            << c.y << "/" << c.m << "/" << c.d;
    }
    EXPECT_EQ(vb::DateSerial(2026, 1, 32767).serial, vb::DateSerial(2026, 1, 1).serial + 32766);
    EXPECT_EQ(vb::DateSerial(1000, 32767, 1).serial, vb::DateSerial(3730, 7, 1).serial);
    EXPECT_EQ(errorOf([] { vb::DateTimeSerial(9999, 12, 31, 24, 0, 0); }), 5);
    EXPECT_EQ(vb::TimeSerial(32767, 32767, 32767).serial, (32767 * 3600.0 + 32767 * 60.0 + 32767) / 86400.0);
    for (int bad : {32768, -32769, 2147483647, -2147483647 - 1}) {
        EXPECT_EQ(errorOf([&] { vb::TimeSerial(bad, 0, 0); }), 6) << bad;
        EXPECT_EQ(errorOf([&] { vb::TimeSerial(0, bad, 0); }), 6) << bad;
        EXPECT_EQ(errorOf([&] { vb::TimeSerial(0, 0, bad); }), 6) << bad;
    }
    const vb::Date d = vb::DateTimeSerial(2026, 12, 31, 18, 30, 5);
    EXPECT_EQ(vb::toIso(d), "2026-12-31 18:30:05");
    EXPECT_EQ(vb::toIsoDate(d), "2026-12-31");
    EXPECT_EQ(vb::Year(d), 2026);
    EXPECT_EQ(vb::Month(d), 12);
    EXPECT_EQ(vb::Day(d), 31);
    EXPECT_EQ(vb::Hour(d), 18);
    EXPECT_EQ(vb::Minute(d), 30);
    EXPECT_EQ(vb::Second(d), 5);
    EXPECT_EQ(vb::Weekday(vb::DateSerial(2026, 12, 13)), 1); // a Sunday
    const auto back = vb::fromIso("2026-12-31 18:30:05");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(vb::toIso(*back), "2026-12-31 18:30:05");
    EXPECT_EQ(vb::fromIso("2026-12-31")->serial, vb::DateSerial(2026, 12, 31).serial);
    EXPECT_FALSE(vb::fromIso("2026-02-30").has_value());
    EXPECT_FALSE(vb::fromIso("31/12/2026").has_value());
    EXPECT_FALSE(vb::fromIso("2026-12-31 25:00:00").has_value());
    EXPECT_EQ(vb::toIso(vb::Date{-1.25}), "1899-12-29 06:00:00");
}

TEST(VbDate, RegionalShortDateAndCDate)
{
    vb::ScopedRegional r(",", ".", "dd/MM/yyyy");
    const vb::Date d = vb::DateTimeSerial(2026, 3, 4, 9, 5, 0);
    EXPECT_EQ(vb::FormatShortDate(d), "04/03/2026");
    EXPECT_EQ(vb::FormatGeneralDate(d), "04/03/2026 09:05:00");
    EXPECT_EQ(vb::FormatGeneralDate(vb::DateSerial(2026, 3, 4)), "04/03/2026");
    EXPECT_EQ(vb::CStr(vb::Variant(vb::DateSerial(2026, 3, 4))), "04/03/2026");
    EXPECT_EQ(vb::FormatDate(d, "yyyy-mm-dd hh:mm"), "2026-03-04 09:05");
    EXPECT_EQ(vb::FormatDate(d, "Short Date"), "04/03/2026");
    // "m" is the month, or the minute after an hour / before a second.
    EXPECT_EQ(vb::FormatDate(d, "dd/mm/yy"), "04/03/26");
    EXPECT_EQ(vb::FormatDate(d, "h:mm AM/PM"), "9:05 AM");
    EXPECT_EQ(vb::FormatDate(vb::DateTimeSerial(2026, 3, 4, 0, 7, 9), "mm:ss"), "07:09");
    EXPECT_EQ(vb::FormatDate(vb::DateTimeSerial(2026, 3, 4, 13, 0, 0), "hh AM/PM"), "01 PM");
    EXPECT_EQ(vb::Format(vb::Variant(d), "yyyy"), "2026");
    EXPECT_EQ(vb::CDate("04/03/2026").serial, vb::DateSerial(2026, 3, 4).serial);
    EXPECT_EQ(vb::CDate("4-3-26 09:05").serial, d.serial);
    EXPECT_EQ(vb::CDate("2026-03-04 09:05:00").serial, d.serial);
    EXPECT_TRUE(vb::IsDate("31/12/2026"));
    EXPECT_FALSE(vb::IsDate("31/13/2026"));
    EXPECT_EQ(errorOf([] { vb::CDate("soon"); }), 13);
    EXPECT_EQ(errorOf([] { vb::CDate(vb::Variant(vb::Null{})); }), 94);

    vb::ScopedRegional us(".", ",", "M/d/yyyy");
    EXPECT_EQ(vb::FormatShortDate(d), "3/4/2026");
    EXPECT_EQ(vb::CDate("3/4/2026").serial, vb::DateSerial(2026, 3, 4).serial);
}

TEST(VbDate, ScopedClockFixesNow)
{
    const vb::Date fixed = vb::DateTimeSerial(2026, 12, 12, 14, 0, 0);
    {
        vb::ScopedClock c(fixed);
        EXPECT_EQ(vb::Now().serial, fixed.serial);
        EXPECT_EQ(vb::Today().serial, vb::DateSerial(2026, 12, 12).serial);
        EXPECT_DOUBLE_EQ(vb::Timer(), 14 * 3600.0);
    }
    EXPECT_NE(vb::Now().serial, fixed.serial);
    EXPECT_GT(vb::Now().serial, vb::DateSerial(2020, 1, 1).serial);
}

TEST(VbRegionalProvider, DefaultComesFromTheSystemLocale)
{
    const vb::RegionalSettings s = vb::systemRegional();
    EXPECT_FALSE(s.decimalSeparator.empty());
    EXPECT_FALSE(s.shortDateFormat.empty());
}

} // namespace
