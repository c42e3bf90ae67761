#include "platform/vb/Regional.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <optional>

namespace vb {

namespace {

std::optional<RegionalSettings> &current()
{
    // Read once, thread-safely, on first use.
    static std::optional<RegionalSettings> settings = systemRegional();
    return settings;
}

Clock &clock()
{
    static Clock c;
    return c;
}

Date systemNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const qint64 days = QDate(1899, 12, 30).daysTo(d);
    const int secs = t.msecsSinceStartOfDay() / 1000;
    return Date{static_cast<double>(days) + secs / 86400.0};
}

// VB's short date is all numbers; a locale whose short form names the month
// (the C locale's "d MMM yyyy") gets the day/month/year form.
std::string numericDatePattern(const QString &qtPattern)
{
    if (qtPattern.isEmpty() || qtPattern.contains(QLatin1String("MMM")) || qtPattern.contains(QLatin1String("ddd")))
        return "dd/MM/yyyy";
    return qtPattern.toStdString();
}

} // namespace

RegionalSettings systemRegional()
{
    const QLocale loc = QLocale::system();
    RegionalSettings r;
    const QString dec = loc.decimalPoint();
    r.decimalSeparator = (dec.isEmpty() ? QStringLiteral(".") : dec).toStdString();
    r.thousandsSeparator = loc.groupSeparator().toStdString();
    r.shortDateFormat = numericDatePattern(loc.dateFormat(QLocale::ShortFormat));
    return r;
}

const RegionalSettings &regional()
{
    return *current();
}

void setRegional(const RegionalSettings &settings)
{
    current() = settings;
}

ScopedRegional::ScopedRegional(std::string decimalSeparator, std::string thousandsSeparator,
                               std::string shortDateFormat)
    : saved_(regional())
{
    RegionalSettings r = saved_;
    r.decimalSeparator = std::move(decimalSeparator);
    r.thousandsSeparator = std::move(thousandsSeparator);
    r.shortDateFormat = std::move(shortDateFormat);
    setRegional(r);
}

ScopedRegional::ScopedRegional(const RegionalSettings &settings) : saved_(regional())
{
    setRegional(settings);
}

ScopedRegional::~ScopedRegional()
{
    setRegional(saved_);
}

Date Now()
{
    const Clock &c = clock();
    return c ? c() : systemNow();
}

Date Today()
{
    return Date{std::floor(Now().serial)};
}

double Timer()
{
    const double s = Now().serial;
    // To the millisecond, as the serial holds no finer time.
    return std::round((s - std::floor(s)) * 86400000.0) / 1000.0;
}

void setClock(Clock c)
{
    clock() = std::move(c);
}

ScopedClock::ScopedClock(Date fixed) : saved_(clock())
{
    setClock([fixed] { return fixed; });
}

ScopedClock::ScopedClock(Clock c) : saved_(clock())
{
    setClock(std::move(c));
}

ScopedClock::~ScopedClock()
{
    setClock(std::move(saved_));
}

} // namespace vb
