#pragma once
// The two providers that tests replace: the regional settings (number and
// short-date forms) and the clock.
//
// The number functions of the kit (CStr, CDbl, CSng, IsNumeric, Format) follow
// vb::regional(), as VB follows the Windows regional settings. The program's
// own "decimal separator in use" (gszDecSep) is NOT kept here: it is a global
// of the application state, set at start-up from vb::regional().decimalSeparator
// (the stand-in for the registry's "sDecimal") or, when that is empty, from the
// user setting. With the system locale the two always agree; a test that wants
// them to differ sets both.
//
// Both providers are meant for the user-interface thread; tests override them
// with the scoped guards below.
#include "platform/vb/Variant.h"

#include <functional>
#include <string>

namespace vb {

struct RegionalSettings {
    std::string decimalSeparator = ".";   // "sDecimal"
    std::string thousandsSeparator = ","; // "sThousand"
    // The short-date form as a date pattern: d, dd, M, MM, yy, yyyy and
    // literal separators, e.g. "dd/MM/yyyy".
    std::string shortDateFormat = "dd/MM/yyyy";
    // The time form of the general date text: H, HH, h, hh, mm, ss, AP.
    std::string timeFormat = "HH:mm:ss";
};

// The settings in use; on first use taken from the system locale
// (QLocale::system()).
const RegionalSettings &regional();
// Replaces the settings in use (tests use ScopedRegional).
void setRegional(const RegionalSettings &settings);
// The system locale's settings, as read by the default provider.
RegionalSettings systemRegional();

// Replaces the regional settings for the lifetime of the object.
class ScopedRegional {
public:
    ScopedRegional(std::string decimalSeparator, std::string thousandsSeparator,
                   std::string shortDateFormat = "dd/MM/yyyy");
    explicit ScopedRegional(const RegionalSettings &settings);
    ~ScopedRegional();
    ScopedRegional(const ScopedRegional &) = delete;
    ScopedRegional &operator=(const ScopedRegional &) = delete;

private:
    RegionalSettings saved_;
};

// The clock: Now() (date and time) and Today() (VB's Date: today at midnight).
using Clock = std::function<Date()>;
Date Now();
Date Today();
// Seconds since midnight (VB's Timer).
double Timer();
// Replaces the clock; an empty function restores the system clock.
void setClock(Clock clock);

// Fixes the clock at one moment for the lifetime of the object.
class ScopedClock {
public:
    explicit ScopedClock(Date fixed);
    explicit ScopedClock(Clock clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;

private:
    Clock saved_;
};

} // namespace vb
