#include "platform/vb/DateTime.h"

#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <QDate>

#include <cmath>
#include <cstdio>
#include <vector>

namespace vb {

namespace {

const QDate &epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

struct Parts {
    QDate date;
    int seconds = 0; // since midnight
};

Parts split(Date d)
{
    if (!std::isfinite(d.serial) || std::fabs(d.serial) > 2958466.0)
        raise(errOverflow);
    double days = std::trunc(d.serial);
    const double frac = std::fabs(d.serial - days);
    long long secs = std::llround(frac * 86400.0);
    if (secs >= 86400) {
        days += 1.0;
        secs = 0;
    }
    Parts p;
    p.date = epoch().addDays(static_cast<qint64>(days));
    p.seconds = static_cast<int>(secs);
    return p;
}

Date join(const QDate &date, int seconds)
{
    const double days = static_cast<double>(epoch().daysTo(date));
    const double t = seconds / 86400.0;
    return Date{days >= 0 ? days + t : days - t};
}

std::string two(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string lower(std::string_view s)
{
    std::string l;
    for (char c : s)
        l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l;
}

// Reads an unsigned number of at most maxDigits digits at s[i].
bool readNumber(std::string_view s, size_t &i, int maxDigits, int &value)
{
    const size_t start = i;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && static_cast<int>(i - start) < maxDigits)
        value = value * 10 + (s[i++] - '0');
    return i > start;
}

bool readTime(std::string_view s, size_t &i, int &seconds)
{
    int h = 0, m = 0, sec = 0;
    if (!readNumber(s, i, 2, h) || i >= s.size() || s[i] != ':')
        return false;
    ++i;
    if (!readNumber(s, i, 2, m))
        return false;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!readNumber(s, i, 2, sec))
            return false;
    }
    if (h > 23 || m > 59 || sec > 59)
        return false;
    seconds = h * 3600 + m * 60 + sec;
    return true;
}

int expandYear(int y, int digits)
{
    if (digits <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

// Reads a date in the order of the short-date pattern (day, month, year as
// they appear in it), any non-digit separating the numbers, then an optional
// time.
std::optional<Date> fromShortDate(std::string_view text)
{
    const std::string &pat = regional().shortDateFormat;
    std::vector<char> order;
    for (char c : pat) {
        const char k = c == 'd' ? 'd' : (c == 'M' || c == 'm') ? 'M' : c == 'y' ? 'y' : 0;
        if (k && (order.empty() || order.back() != k))
            order.push_back(k);
    }
    if (order.size() != 3)
        order = {'d', 'M', 'y'};
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int v[3] = {0, 0, 0};
    int yearDigits = 4;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= text.size() || (text[i] >= '0' && text[i] <= '9'))
                return std::nullopt;
            ++i;
        }
        const size_t start = i;
        if (!readNumber(text, i, order[static_cast<size_t>(k)] == 'y' ? 4 : 2, v[k]))
            return std::nullopt;
        if (order[static_cast<size_t>(k)] == 'y')
            yearDigits = static_cast<int>(i - start);
    }
    int day = 0, month = 0, year = 0;
    for (int k = 0; k < 3; ++k) {
        if (order[static_cast<size_t>(k)] == 'd') day = v[k];
        else if (order[static_cast<size_t>(k)] == 'M') month = v[k];
        else year = expandYear(v[k], yearDigits);
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    int seconds = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size()) {
        if (!readTime(text, i, seconds))
            return std::nullopt;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i != text.size())
            return std::nullopt;
    }
    return join(date, seconds);
}

} // namespace

namespace {

// The arguments of DateSerial and TimeSerial are VB Integers: a value
// outside 16 bits is an Overflow before any arithmetic is done on it.
void requireInteger(int v)
{
    if (v < -32768 || v > 32767)
        raise(errOverflow);
}

// A date is one of 100-01-01 (-657434, its time of day counted away from
// 0) to 9999-12-31 (2958465 and its time).
Date requireDateRange(Date d)
{
    if (!(d.serial > -657435.0 && d.serial < 2958466.0))
        raise(errInvalidCall);
    return d;
}

} // namespace

Date DateSerial(int year, int month, int day)
{
    requireInteger(year);
    requireInteger(month);
    requireInteger(day);
    if (year >= 0 && year < 30)
        year += 2000; // two-digit years as VB reads them
    else if (year >= 30 && year < 100)
        year += 1900;
    if (year < 100 || year > 9999)
        raise(errInvalidCall);
    const int m0 = month - 1;
    const int yearAdd = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    const int m = m0 - yearAdd * 12 + 1;
    const QDate first(year + yearAdd, m, 1);
    if (!first.isValid())
        raise(errInvalidCall);
    const QDate date = first.addDays(day - 1);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        raise(errInvalidCall);
    return join(date, 0);
}

Date TimeSerial(int hour, int minute, int second)
{
    requireInteger(hour);
    requireInteger(minute);
    requireInteger(second);
    return Date{(hour * 3600.0 + minute * 60.0 + second) / 86400.0};
}

Date DateTimeSerial(int year, int month, int day, int hour, int minute, int second)
{
    const Date d = DateSerial(year, month, day);
    requireInteger(hour);
    requireInteger(minute);
    requireInteger(second);
    const double secs = hour * 3600.0 + minute * 60.0 + second;
    return requireDateRange(Date{d.serial >= 0 ? d.serial + secs / 86400.0 : d.serial - secs / 86400.0});
}

int Year(Date d) { return split(d).date.year(); }
int Month(Date d) { return split(d).date.month(); }
int Day(Date d) { return split(d).date.day(); }
int Hour(Date d) { return split(d).seconds / 3600; }
int Minute(Date d) { return split(d).seconds / 60 % 60; }
int Second(Date d) { return split(d).seconds % 60; }
int Weekday(Date d) { return split(d).date.dayOfWeek() % 7 + 1; }
Date DateValue(Date d) { return join(split(d).date, 0); }

std::string toIsoDate(Date d)
{
    const QDate q = split(d).date;
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", q.year(), q.month(), q.day());
    return b;
}

std::string toIso(Date d)
{
    const Parts p = split(d);
    char b[48];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", p.date.year(), p.date.month(), p.date.day(),
                  p.seconds / 3600, p.seconds / 60 % 60, p.seconds % 60);
    return b;
}

std::optional<Date> fromIso(std::string_view text)
{
    size_t i = 0;
    int y = 0, m = 0, dd = 0;
    if (!readNumber(text, i, 4, y) || i != 4 || i >= text.size() || text[i] != '-')
        return std::nullopt;
    ++i;
    const size_t ms = i;
    if (!readNumber(text, i, 2, m) || i - ms != 2 || i >= text.size() || text[i] != '-')
        return std::nullopt;
    ++i;
    const size_t ds = i;
    if (!readNumber(text, i, 2, dd) || i - ds != 2)
        return std::nullopt;
    const QDate date(y, m, dd);
    if (!date.isValid())
        return std::nullopt;
    int seconds = 0;
    if (i < text.size()) {
        if (text[i] != ' ' && text[i] != 'T')
            return std::nullopt;
        ++i;
        if (!readTime(text, i, seconds) || i != text.size())
            return std::nullopt;
    }
    return join(date, seconds);
}

std::string FormatDate(Date d, std::string_view pattern)
{
    const std::string named = lower(pattern);
    if (named == "general date" || pattern.empty())
        return FormatGeneralDate(d);
    if (named == "short date" || named == "long date")
        return FormatDate(d, regional().shortDateFormat);
    if (named == "long time")
        return FormatDate(d, regional().timeFormat);
    if (named == "short time")
        return FormatDate(d, "HH:mm");

    const Parts p = split(d);
    const int hour = p.seconds / 3600, minute = p.seconds / 60 % 60, second = p.seconds % 60;

    // Tokens: a run of one pattern letter, or literal text.
    struct Token {
        char letter = 0; // d M m y h n s, 'A' for AM/PM; 0 for a literal
        size_t count = 0;
        std::string text;
    };
    std::vector<Token> tokens;
    bool twelveHour = false;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '"') {
            const size_t e = pattern.find('"', i + 1);
            const size_t stop = e == std::string_view::npos ? pattern.size() : e;
            tokens.push_back({0, 0, std::string(pattern.substr(i + 1, stop - i - 1))});
            i = stop + 1;
            continue;
        }
        if (c == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({0, 0, std::string(1, pattern[i + 1])});
            i += 2;
            continue;
        }
        const std::string rest = lower(pattern.substr(i, 5));
        if (rest == "am/pm") {
            tokens.push_back({'A', 5, {}});
            twelveHour = true;
            i += 5;
            continue;
        }
        if (rest.rfind("ap", 0) == 0 && (c == 'A' || c == 'a')) {
            tokens.push_back({'A', 2, {}});
            twelveHour = true;
            i += 2;
            continue;
        }
        const char letter = (c == 'H') ? 'h' : c;
        if (letter == 'd' || letter == 'M' || letter == 'm' || letter == 'y' || letter == 'h' || letter == 'n' ||
            letter == 's') {
            size_t n = 1;
            while (i + n < pattern.size() && pattern[i + n] == c)
                ++n;
            tokens.push_back({letter, n, {}});
            i += n;
            continue;
        }
        tokens.push_back({0, 0, std::string(1, c)});
        ++i;
    }
    // "m" is the minute right after an hour or right before a second, as in VB.
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].letter != 'm')
            continue;
        char before = 0, after = 0;
        for (size_t j = k; j-- > 0;) {
            if (tokens[j].letter) { before = tokens[j].letter; break; }
        }
        for (size_t j = k + 1; j < tokens.size(); ++j) {
            if (tokens[j].letter) { after = tokens[j].letter; break; }
        }
        if (before == 'h' || after == 's')
            tokens[k].letter = 'n';
        else
            tokens[k].letter = 'M';
    }
    const auto num = [](int v, size_t count) { return count >= 2 ? two(v) : std::to_string(v); };
    std::string out;
    for (const Token &t : tokens) {
        switch (t.letter) {
        case 0: out += t.text; break;
        case 'd':
            if (t.count >= 3)
                out += p.date.toString(t.count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd")).toStdString();
            else
                out += num(p.date.day(), t.count);
            break;
        case 'M':
            if (t.count >= 3)
                out += p.date.toString(t.count >= 4 ? QStringLiteral("MMMM") : QStringLiteral("MMM")).toStdString();
            else
                out += num(p.date.month(), t.count);
            break;
        case 'y': out += t.count >= 3 ? std::to_string(p.date.year()) : two(p.date.year() % 100); break;
        case 'h': {
            int h = hour;
            if (twelveHour) {
                h = hour % 12;
                if (h == 0)
                    h = 12;
            }
            out += num(h, t.count);
            break;
        }
        case 'n': out += num(minute, t.count); break;
        case 's': out += num(second, t.count); break;
        case 'A': out += t.count == 5 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P"); break;
        }
    }
    return out;
}

std::string FormatShortDate(Date d)
{
    return FormatDate(d, regional().shortDateFormat);
}

std::string FormatGeneralDate(Date d)
{
    const Parts p = split(d);
    const bool noDate = std::trunc(d.serial) == 0.0;
    const bool noTime = p.seconds == 0;
    if (noDate && !noTime)
        return FormatDate(d, regional().timeFormat);
    if (noTime)
        return FormatShortDate(d);
    return FormatShortDate(d) + " " + FormatDate(d, regional().timeFormat);
}

Date CDate(const Variant &v)
{
    if (v.isNull())
        raise(errInvalidNull);
    if (v.isDate())
        return v.toDate();
    if (v.isEmpty())
        return Date{0.0};
    if (v.isNumber() || v.isBool()) {
        const double s = CDbl(v);
        if (std::fabs(s) > 2958466.0)
            raise(errOverflow);
        return Date{s};
    }
    const std::string t = Trim(v.toText());
    if (auto d = fromIso(t))
        return *d;
    if (auto d = fromShortDate(t))
        return *d;
    raise(errTypeMismatch);
}

bool IsDate(const Variant &v)
{
    if (v.isDate())
        return true;
    if (!v.isText())
        return false;
    const std::string t = Trim(v.toText());
    return fromIso(t).has_value() || fromShortDate(t).has_value();
}

} // namespace vb
