#include "platform/vb/Numbers.h"

#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>
#include <cctype>
#include <algorithm>

namespace vb {

namespace {

[[noreturn]] void overflow()
{
    raise(errOverflow);
}

double roundHalfEven(double x)
{
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return std::nearbyint(x);
}

template <typename T>
T narrow(double x)
{
    if (!std::isfinite(x))
        overflow();
    const double r = roundHalfEven(x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
        overflow();
    return static_cast<T>(r);
}

double variantNumber(const Variant &v)
{
    const auto &val = v.value();
    if (v.isEmpty())
        return 0.0;
    if (v.isNull())
        raise(errInvalidNull);
    if (v.isBool())
        return v.toBool() ? -1.0 : 0.0;
    if (v.isNumber())
        return v.toNumber();
    if (v.isDate())
        return v.toDate().serial;
    double d = 0.0;
    if (!parseRegional(std::get<std::string>(val), d))
        raise(errTypeMismatch);
    return d;
}

// Decimal digits of |x|: value = 0.d1d2d3... no: d1.d2d3... × 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits; // no trailing zeros; "" for zero
    int exponent = 0;   // decimal exponent of the first digit
};

Digits decimalDigits(double x, int significant)
{
    Digits d;
    d.negative = std::signbit(x) && x != 0.0;
    const double a = std::fabs(x);
    if (a == 0.0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant - 1);
    const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (s[i] != '.')
            d.digits += s[i];
    }
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.exponent = exp;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds the digits so that no digit of place below 10^-decimals remains,
// a half away from zero.
void roundDigits(Digits &d, int decimals)
{
    if (d.digits.empty())
        return;
    const long keep = static_cast<long>(d.exponent) + decimals + 1; // digits kept
    if (keep >= static_cast<long>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Rounds to a number of significant digits, a half away from zero.
void roundSignificant(Digits &d, int significant)
{
    if (d.digits.empty())
        return;
    roundDigits(d, significant - 1 - d.exponent);
}

// The general text (as VB's CStr / Str write a number) with the given
// decimal separator.
std::string generalText(double x, int significant, const std::string &decSep)
{
    Digits d = decimalDigits(x, significant);
    if (d.digits.empty())
        return "0";
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < -4 || d.exponent >= significant) {
        out += d.digits[0];
        if (n > 1) {
            out += decSep;
            out.append(d.digits, 1);
        }
        out += 'E';
        out += d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10)
            out += '0';
        out += std::to_string(e);
        return out;
    }
    if (d.exponent < 0) {
        out += '0';
        out += decSep;
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    if (n <= d.exponent + 1) {
        out += d.digits;
        out.append(static_cast<size_t>(d.exponent + 1 - n), '0');
        return out;
    }
    out.append(d.digits, 0, static_cast<size_t>(d.exponent + 1));
    out += decSep;
    out.append(d.digits, static_cast<size_t>(d.exponent + 1));
    return out;
}

bool startsWith(std::string_view s, size_t i, const std::string &p)
{
    return !p.empty() && s.substr(i, p.size()) == p;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool parseRadix(std::string_view body, int base, double &value)
{
    if (body.empty())
        return false;
    unsigned long long v = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), v, base);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size())
        return false;
    // VB reads &H/&O literals as Integer or Long, wrapping to negative.
    if (v <= 0xFFFF)
        value = static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    else if (v <= 0xFFFFFFFFull)
        value = static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    else
        return false;
    return true;
}

} // namespace

// ---- Conversions ---------------------------------------------------------

Integer CInt(double x) { return narrow<Integer>(x); }
Integer CInt(const Variant &v) { return CInt(variantNumber(v)); }
Long CLng(double x) { return narrow<Long>(x); }
Long CLng(const Variant &v) { return CLng(variantNumber(v)); }
Byte CByte(double x) { return narrow<Byte>(x); }
Byte CByte(const Variant &v) { return CByte(variantNumber(v)); }

Single CSng(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(FLT_MAX))
        overflow();
    return static_cast<float>(x);
}

Single CSng(const Variant &v) { return CSng(variantNumber(v)); }

double CDbl(const Variant &v) { return variantNumber(v); }

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double Round(double x, int decimals)
{
    if (decimals < 0 || decimals > 22)
        raise(errInvalidCall);
    if (decimals == 0)
        return roundHalfEven(x);
    const double scale = std::pow(10.0, decimals);
    const double y = x * scale;
    if (!std::isfinite(y))
        return x;
    return roundHalfEven(y) / scale;
}

bool parseRegional(std::string_view text, double &value)
{
    const RegionalSettings &r = regional();
    size_t i = 0;
    size_t end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    const std::string_view s = text.substr(i, end - i);
    if (s.empty())
        return false;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h'))
        return parseRadix(s.substr(2), 16, value);
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o'))
        return parseRadix(s.substr(2), 8, value);

    std::string clean;
    size_t k = 0;
    if (s[k] == '+' || s[k] == '-') {
        if (s[k] == '-')
            clean += '-';
        ++k;
    }
    bool digits = false;
    bool point = false;
    for (; k < s.size();) {
        const char c = s[k];
        if (c >= '0' && c <= '9') {
            clean += c;
            digits = true;
            ++k;
        } else if (!point && startsWith(s, k, r.decimalSeparator)) {
            clean += '.';
            point = true;
            k += r.decimalSeparator.size();
        } else if (!point && startsWith(s, k, r.thousandsSeparator)) {
            k += r.thousandsSeparator.size();
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    if (k < s.size() && (s[k] == 'E' || s[k] == 'e' || s[k] == 'D' || s[k] == 'd')) {
        std::string exp = "e";
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            exp += s[k++];
        bool expDigits = false;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') {
            exp += s[k++];
            expDigits = true;
        }
        if (!expDigits)
            return false;
        clean += exp;
    }
    if (k != s.size())
        return false;
    double v = 0.0;
    const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (res.ec != std::errc() || res.ptr != clean.data() + clean.size() || !std::isfinite(v))
        return false;
    value = v == 0.0 ? 0.0 : v;
    return true;
}

bool IsNumeric(const Variant &v)
{
    if (v.isEmpty() || v.isBool() || v.isNumber())
        return true;
    if (v.isText()) {
        double d;
        return parseRegional(v.toText(), d);
    }
    return false;
}

// ---- Number text ----------------------------------------------------------

std::string CStr(double x)
{
    if (!std::isfinite(x))
        overflow();
    return generalText(x, 15, regional().decimalSeparator);
}

std::string CStr(float x)
{
    if (!std::isfinite(x))
        overflow();
    return generalText(static_cast<double>(x), 7, regional().decimalSeparator);
}

std::string CStr(bool b) { return b ? "True" : "False"; }
std::string CStr(const char *s) { return s ? std::string(s) : std::string(); }
std::string CStr(const std::string &s) { return s; }

std::string CStr(const Variant &v)
{
    if (v.isEmpty())
        return {};
    if (v.isNull())
        raise(errInvalidNull);
    if (v.isBool())
        return CStr(v.toBool());
    if (v.isInteger())
        return std::to_string(v.toInteger());
    if (v.isDouble())
        return CStr(v.toNumber());
    if (v.isDate())
        return FormatGeneralDate(v.toDate());
    return v.toText();
}

std::string numberText(double x)
{
    if (!std::isfinite(x))
        overflow();
    return generalText(x, 15, ".");
}

std::string numberText(float x)
{
    if (!std::isfinite(x))
        overflow();
    return generalText(static_cast<double>(x), 7, ".");
}

std::string Str(double x)
{
    std::string t = numberText(x);
    return t[0] == '-' ? t : " " + t;
}

std::string Str(float x)
{
    std::string t = numberText(x);
    return t[0] == '-' ? t : " " + t;
}

std::string PrintNumber(double x)
{
    const std::string t = CStr(x);
    return (t[0] == '-' ? t : " " + t) + " ";
}

std::string PrintNumber(float x)
{
    const std::string t = CStr(x);
    return (t[0] == '-' ? t : " " + t) + " ";
}

double Val(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            s += c;
    }
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        size_t k = 2;
        while (k < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[k])) != 0 : (s[k] >= '0' && s[k] <= '7')))
            ++k;
        double v = 0.0;
        if (k == 2 || !parseRadix(std::string_view(s).substr(2, k - 2), hex ? 16 : 8, v))
            return 0.0;
        return v;
    }
    std::string clean;
    size_t k = 0;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        if (s[k] == '-')
            clean += '-';
        ++k;
    }
    bool digits = false;
    bool point = false;
    while (k < s.size()) {
        const char c = s[k];
        if (c >= '0' && c <= '9') {
            clean += c;
            digits = true;
        } else if (c == '.' && !point) {
            clean += c;
            point = true;
        } else {
            break;
        }
        ++k;
    }
    if (!digits)
        return 0.0;
    if (k < s.size() && (s[k] == 'E' || s[k] == 'e' || s[k] == 'D' || s[k] == 'd')) {
        size_t m = k + 1;
        std::string exp = "e";
        if (m < s.size() && (s[m] == '+' || s[m] == '-'))
            exp += s[m++];
        bool expDigits = false;
        while (m < s.size() && s[m] >= '0' && s[m] <= '9') {
            exp += s[m++];
            expDigits = true;
        }
        if (expDigits)
            clean += exp;
    }
    if (clean.back() == '.')
        clean.pop_back();
    double v = 0.0;
    const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // A tiny number underflows to 0; a huge one overflows as in VB.
        const auto e = clean.find('e');
        if (e != std::string::npos && clean[e + 1] == '-')
            return 0.0;
        overflow();
    }
    if (!std::isfinite(v))
        overflow();
    return v == 0.0 ? 0.0 : v;
}

// ---- Format -----------------------------------------------------------------

namespace {

struct Pattern {
    std::string prefix;      // literal text before the number
    std::string suffix;      // literal text after it
    int intZeros = 0;        // '0' placeholders before the decimal point
    int intPlaces = 0;       // all placeholders before the decimal point
    bool grouping = false;   // thousands separators
    int scale = 0;           // "," just before the point: divide by 1000 each
    bool point = false;      // the pattern has a decimal point
    int decimals = 0;        // placeholders after the point
    int decZeros = 0;        // decimals always shown (up to the last '0')
    bool exponent = false;   // E+00 / E-00
    bool expPlus = false;    // E+: sign always shown
    char expChar = 'E';
    int expDigits = 0;       // '0' after E+/E-
    int percent = 0;         // '%' count
    bool hasDigits = false;  // any placeholder at all
};

// Splits a pattern into its sections at ";" outside quotes and escapes.
std::vector<std::string> sections(std::string_view p)
{
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && !quoted && i + 1 < p.size()) {
            out.back() += c;
            out.back() += p[++i];
            continue;
        } else if (c == ';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

Pattern parsePattern(std::string_view p)
{
    Pattern pt;
    enum { Before, Int, Frac, Exp, After } state = Before;
    std::string *lit = &pt.prefix;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"') {
            const size_t e = p.find('"', i + 1);
            const size_t stop = e == std::string_view::npos ? p.size() : e;
            lit->append(p.substr(i + 1, stop - i - 1));
            i = stop;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < p.size()) {
                // Keep a whole UTF-8 character.
                size_t n = 1;
                const auto b = static_cast<unsigned char>(p[i + 1]);
                if (b >= 0xF0) n = 4;
                else if (b >= 0xE0) n = 3;
                else if (b >= 0xC0) n = 2;
                lit->append(p.substr(i + 1, n));
                i += n;
            }
            continue;
        }
        if (c == '%') {
            ++pt.percent;
            *lit += c;
            continue;
        }
        const bool placeholder = c == '0' || c == '#';
        if ((state == Before || state == Int) && placeholder) {
            state = Int;
            pt.hasDigits = true;
            ++pt.intPlaces;
            if (c == '0')
                ++pt.intZeros;
            lit = &pt.suffix;
            continue;
        }
        if ((state == Before || state == Int) && c == '.') {
            state = Frac;
            pt.point = true;
            pt.hasDigits = true;
            lit = &pt.suffix;
            continue;
        }
        if (state == Int && c == ',') {
            // Grouping when a placeholder follows; scaling before the point
            // or at the end of the digits.
            size_t j = i + 1;
            while (j < p.size() && p[j] == ',')
                ++j;
            if (j < p.size() && (p[j] == '0' || p[j] == '#')) {
                pt.grouping = true;
            } else {
                pt.scale += static_cast<int>(j - i);
            }
            i = j - 1;
            continue;
        }
        if (state == Frac && placeholder) {
            ++pt.decimals;
            if (c == '0')
                pt.decZeros = pt.decimals;
            continue;
        }
        if ((state == Int || state == Frac) && (c == 'E' || c == 'e') && i + 1 < p.size() &&
            (p[i + 1] == '+' || p[i + 1] == '-')) {
            state = Exp;
            pt.exponent = true;
            pt.expChar = c;
            pt.expPlus = p[i + 1] == '+';
            ++i;
            while (i + 1 < p.size() && (p[i + 1] == '0' || p[i + 1] == '#')) {
                if (p[i + 1] == '0')
                    ++pt.expDigits;
                ++i;
            }
            continue;
        }
        if (state == Int || state == Frac || state == Exp)
            state = After;
        *lit += c;
    }
    return pt;
}

std::string group(const std::string &digits, const std::string &sep)
{
    if (sep.empty() || digits.size() <= 3)
        return digits;
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

// Formats |x| with one section; sets negative when a minus sign is due.
std::string formatSection(double x, int significant, const Pattern &pt, bool &shownNonZero)
{
    const RegionalSettings &r = regional();
    double a = std::fabs(x);
    for (int k = 0; k < pt.percent; ++k)
        a *= 100.0;
    for (int k = 0; k < pt.scale; ++k)
        a /= 1000.0;
    if (!std::isfinite(a))
        overflow();
    shownNonZero = false;
    if (!pt.hasDigits)
        return pt.prefix + pt.suffix;

    Digits d = decimalDigits(a, significant);
    std::string intText;
    std::string fracText;
    std::string expText;
    if (pt.exponent) {
        const int intPlaces = std::max(1, pt.intZeros > 0 ? pt.intZeros : pt.intPlaces);
        int e = 0;
        if (!d.digits.empty()) {
            roundSignificant(d, intPlaces + pt.decimals);
            e = d.exponent - (intPlaces - 1);
        }
        // Mantissa digits: intPlaces before the point, decimals after.
        std::string m = d.digits;
        m.resize(static_cast<size_t>(intPlaces + pt.decimals), '0');
        intText = m.substr(0, static_cast<size_t>(intPlaces));
        fracText = m.substr(static_cast<size_t>(intPlaces));
        // Leading zeros of the mantissa show only as '0' placeholders.
        if (pt.intZeros == 0) {
            const size_t nz = intText.find_first_not_of('0');
            intText = nz == std::string::npos ? std::string() : intText.substr(nz);
        }
        while (static_cast<int>(fracText.size()) > pt.decZeros && !fracText.empty() && fracText.back() == '0')
            fracText.pop_back();
        std::string ed = std::to_string(std::abs(e));
        if (static_cast<int>(ed.size()) < pt.expDigits)
            ed.insert(0, static_cast<size_t>(pt.expDigits) - ed.size(), '0');
        expText += pt.expChar;
        if (e < 0)
            expText += '-';
        else if (pt.expPlus)
            expText += '+';
        expText += ed;
        shownNonZero = !d.digits.empty();
    } else {
        roundDigits(d, pt.decimals);
        shownNonZero = !d.digits.empty();
        // Integer digits.
        if (!d.digits.empty() && d.exponent >= 0) {
            const size_t n = static_cast<size_t>(d.exponent) + 1;
            intText = d.digits.substr(0, std::min(n, d.digits.size()));
            if (intText.size() < n)
                intText.append(n - intText.size(), '0');
        }
        if (static_cast<int>(intText.size()) < pt.intZeros)
            intText.insert(0, static_cast<size_t>(pt.intZeros) - intText.size(), '0');
        if (pt.grouping)
            intText = group(intText, r.thousandsSeparator);
        // Decimal digits: place 10^-1 .. 10^-decimals.
        for (int k = 1; k <= pt.decimals; ++k) {
            const long idx = static_cast<long>(d.exponent) + k; // index of place 10^-k
            char c = '0';
            if (!d.digits.empty() && idx >= 0 && idx < static_cast<long>(d.digits.size()))
                c = d.digits[static_cast<size_t>(idx)];
            fracText += c;
        }
        while (static_cast<int>(fracText.size()) > pt.decZeros && fracText.back() == '0')
            fracText.pop_back();
    }
    std::string out = pt.prefix + intText;
    if (pt.point)
        out += r.decimalSeparator;
    out += fracText;
    out += expText;
    out += pt.suffix;
    return out;
}

std::string namedPattern(std::string_view p)
{
    std::string l;
    for (char c : p)
        l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == "fixed") return "0.00";
    if (l == "standard") return "#,##0.00";
    if (l == "percent") return "0.00%";
    if (l == "scientific") return "0.00E+00";
    return std::string(p);
}

std::string formatNumber(double x, int significant, std::string_view pattern)
{
    if (!std::isfinite(x))
        overflow();
    if (pattern.empty())
        return generalText(x, significant, regional().decimalSeparator);
    {
        std::string l;
        for (char c : pattern)
            l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (l == "general number")
            return generalText(x, significant, regional().decimalSeparator);
    }
    const std::vector<std::string> secs = sections(namedPattern(pattern));
    bool shown = false;
    if (x == 0.0 && secs.size() >= 3 && !secs[2].empty())
        return formatSection(0.0, significant, parsePattern(secs[2]), shown);
    if (x < 0.0 && secs.size() >= 2 && !secs[1].empty())
        return formatSection(x, significant, parsePattern(secs[1]), shown);
    const std::string body = formatSection(x, significant, parsePattern(secs[0]), shown);
    return (x < 0.0 && shown) ? "-" + body : body;
}

} // namespace

std::string Format(double x, std::string_view pattern)
{
    return formatNumber(x, 15, pattern);
}

std::string Format(float x, std::string_view pattern)
{
    return formatNumber(static_cast<double>(x), 7, pattern);
}

std::string Format(const Variant &v, std::string_view pattern)
{
    if (v.isEmpty() || v.isNull())
        return {};
    if (v.isDate())
        return FormatDate(v.toDate(), pattern.empty() ? "General Date" : pattern);
    if (v.isBool())
        return pattern.empty() ? CStr(v.toBool()) : Format(v.toBool() ? -1.0 : 0.0, pattern);
    if (v.isNumber())
        return Format(v.toNumber(), pattern);
    double d = 0.0;
    if (parseRegional(v.toText(), d))
        return Format(d, pattern);
    return v.toText();
}

// ---- Checked maths ------------------------------------------------------

double div(double a, double b)
{
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            overflow();
        raise(errDivisionByZero);
    }
    return finite(a / b);
}

Long idiv(double a, double b)
{
    const Long d = CLng(b);
    if (d == 0)
        raise(errDivisionByZero);
    const Long n = CLng(a);
    if (n == std::numeric_limits<Long>::min() && d == -1)
        overflow();
    return n / d;
}

Long mod(double a, double b)
{
    const Long d = CLng(b);
    if (d == 0)
        raise(errDivisionByZero);
    const Long n = CLng(a);
    if (d == -1)
        return 0;
    return n % d;
}

double sqrt(double x)
{
    if (std::isnan(x) || x < 0.0)
        raise(errInvalidCall);
    return finite(std::sqrt(x));
}

double log(double x)
{
    if (std::isnan(x) || x <= 0.0)
        raise(errInvalidCall);
    return finite(std::log(x));
}

double exp(double x)
{
    if (std::isnan(x))
        raise(errInvalidCall);
    return finite(std::exp(x));
}

double pow(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        raise(errInvalidCall);
    if (a < 0.0 && b != std::trunc(b))
        raise(errInvalidCall);
    if (a == 0.0 && b < 0.0)
        raise(errInvalidCall);
    return finite(std::pow(a, b));
}

double finite(double x)
{
    if (!std::isfinite(x))
        overflow();
    return x;
}

float finite(float x)
{
    if (!std::isfinite(x))
        overflow();
    return x;
}

} // namespace vb
