#pragma once
// Dates as VB holds them (vb::Date of Variant.h: days since 1899-12-30, the
// time of day as the fraction) and their texts: ISO "YYYY-MM-DD HH:MM:SS" for
// storage, the regional short-date form for display.
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace vb {

// The serial of a date (y, m, d) / of a time; out-of-range months and days
// roll over as in VB (DateSerial(2024, 13, 1) is 2025-01-01); years 0..29
// are 2000..2029 and 30..99 are 1930..1999; other years outside 100..9999,
// and results outside 100-01-01..9999-12-31, raise 5. The arguments are VB
// Integers: one outside -32768..32767 raises 6 (Overflow).
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);
// Date and time together.
Date DateTimeSerial(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
// 1 = Sunday ... 7 = Saturday (vbSunday first).
int Weekday(Date d);
// The date without its time (midnight).
Date DateValue(Date d);

// "YYYY-MM-DD HH:MM:SS" (storage form; the time is rounded to the second).
std::string toIso(Date d);
// "YYYY-MM-DD".
std::string toIsoDate(Date d);
// Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" (or with "T", seconds optional);
// nullopt when the text is not such a date.
std::optional<Date> fromIso(std::string_view text);

// The regional short-date text of the date, e.g. "31/12/2026".
std::string FormatShortDate(Date d);
// The general date text (VB's CStr of a date): short date, then a blank and
// the time when it is not midnight; the time alone when the date part is 0.
std::string FormatGeneralDate(Date d);
// Format for dates: named forms "Short Date", "General Date", "Long Time",
// "Short Time", or a pattern of d dd M MM yy yyyy H HH h hh n nn s ss ("mm"
// after an hour is minutes, as in VB) with literal separators.
std::string FormatDate(Date d, std::string_view pattern);

// CDate of a text: ISO text, or the regional short-date form with an
// optional time; 13 Type mismatch when it is neither. A number is taken as a
// serial.
Date CDate(const Variant &v);
// True when CDate would succeed.
bool IsDate(const Variant &v);

} // namespace vb
