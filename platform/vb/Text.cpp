#include "platform/vb/Text.h"

#include <QString>


namespace vb {

namespace {

// Length in bytes of the UTF-8 character starting at s[i]; an invalid byte
// counts as a character of its own.
size_t charLen(std::string_view s, size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    if (i + n > s.size())
        return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

QString toQ(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Windows-1252 codes 0x80..0x9F; 0 where the code page has no character.
constexpr char32_t cp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

std::string encode(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t decode(std::string_view s, size_t i, size_t n)
{
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    switch (n) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

} // namespace

size_t byteOffset(std::string_view s, long charIndex)
{
    size_t i = 0;
    for (long k = 0; k < charIndex && i < s.size(); ++k)
        i += charLen(s, i);
    return i;
}

bool isValidUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const size_t n = charLen(s, i);
        if (n == 1 && static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
        i += n;
    }
    return true;
}

long Len(std::string_view s)
{
    long n = 0;
    for (size_t i = 0; i < s.size(); i += charLen(s, i))
        ++n;
    return n;
}

std::string LTrim(std::string_view s)
{
    const size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s)
{
    const size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s)
{
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    const size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string Left(std::string_view s, long n)
{
    if (n < 0)
        raise(errInvalidCall);
    return std::string(s.substr(0, byteOffset(s, n)));
}

std::string Right(std::string_view s, long n)
{
    if (n < 0)
        raise(errInvalidCall);
    const long len = Len(s);
    if (n >= len)
        return std::string(s);
    return std::string(s.substr(byteOffset(s, len - n)));
}

std::string Mid(std::string_view s, long start)
{
    if (start < 1)
        raise(errInvalidCall);
    return std::string(s.substr(byteOffset(s, start - 1)));
}

std::string Mid(std::string_view s, long start, long length)
{
    if (start < 1 || length < 0)
        raise(errInvalidCall);
    const size_t b = byteOffset(s, start - 1);
    const std::string_view rest = s.substr(b);
    return std::string(rest.substr(0, byteOffset(rest, length)));
}

long InStr(std::string_view s, std::string_view find, bool textCompare)
{
    return InStr(1, s, find, textCompare);
}

long InStr(long start, std::string_view s, std::string_view find, bool textCompare)
{
    if (start < 1)
        raise(errInvalidCall);
    const long len = Len(s);
    if (start > len)
        return 0;
    if (find.empty())
        return start;
    std::string hay;
    std::string needle;
    std::string_view h = s;
    std::string_view n = find;
    if (textCompare) {
        // Case folding keeps each character's position for the letters the
        // program handles (Latin letters, accented or not).
        hay = LCase(s);
        needle = LCase(find);
        h = hay;
        n = needle;
    }
    const size_t from = byteOffset(h, start - 1);
    const size_t pos = h.find(n, from);
    if (pos == std::string_view::npos)
        return 0;
    return Len(h.substr(0, pos)) + 1;
}

long InStrRev(std::string_view s, std::string_view find)
{
    if (find.empty())
        return Len(s);
    const size_t pos = s.rfind(find);
    if (pos == std::string_view::npos)
        return 0;
    return Len(s.substr(0, pos)) + 1;
}

std::string UCase(std::string_view s)
{
    return toQ(s).toUpper().toStdString();
}

std::string LCase(std::string_view s)
{
    return toQ(s).toLower().toStdString();
}

std::string Space(long n)
{
    if (n < 0)
        raise(errInvalidCall);
    return std::string(static_cast<size_t>(n), ' ');
}

std::string String(long n, std::string_view ch)
{
    if (n < 0 || ch.empty())
        raise(errInvalidCall);
    const std::string_view first = ch.substr(0, charLen(ch, 0));
    std::string out;
    out.reserve(first.size() * static_cast<size_t>(n));
    for (long k = 0; k < n; ++k)
        out += first;
    return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with)
{
    if (find.empty())
        return std::string(s);
    std::string out;
    size_t i = 0;
    for (;;) {
        const size_t p = s.find(find, i);
        if (p == std::string_view::npos)
            break;
        out.append(s.substr(i, p - i));
        out.append(with);
        i = p + find.size();
    }
    out.append(s.substr(i));
    return out;
}

int StrComp(std::string_view a, std::string_view b, bool textCompare)
{
    int c;
    if (textCompare) {
        c = QString::compare(toQ(a), toQ(b), Qt::CaseInsensitive);
    } else {
        c = toQ(a).compare(toQ(b));
    }
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string LSet(std::string_view s, long width)
{
    if (width < 0)
        raise(errInvalidCall);
    const long len = Len(s);
    if (len >= width)
        return std::string(s.substr(0, byteOffset(s, width)));
    return std::string(s) + std::string(static_cast<size_t>(width - len), ' ');
}

std::string RSet(std::string_view s, long width)
{
    if (width < 0)
        raise(errInvalidCall);
    const long len = Len(s);
    if (len >= width)
        return std::string(s.substr(0, byteOffset(s, width)));
    return std::string(static_cast<size_t>(width - len), ' ') + std::string(s);
}

std::string Chr(int code)
{
    if (code < 0 || code > 255)
        raise(errInvalidCall);
    if (code >= 0x80 && code <= 0x9F) {
        const char32_t cp = cp1252High[code - 0x80];
        return encode(cp ? cp : static_cast<char32_t>(code));
    }
    return encode(static_cast<char32_t>(code));
}

int Asc(std::string_view s)
{
    if (s.empty())
        raise(errInvalidCall);
    const size_t n = charLen(s, 0);
    const char32_t cp = decode(s, 0, n);
    if (cp >= 0x100) {
        for (int k = 0; k < 32; ++k) {
            if (cp1252High[k] == cp)
                return 0x80 + k;
        }
    }
    return static_cast<int>(cp);
}

} // namespace vb
