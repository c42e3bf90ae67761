#pragma once
// VB text functions over UTF-8 text, counting characters (code points) as the
// program counts them. Positions are 1-based as in VB.
#include "platform/vb/RuntimeError.h"

#include <string>
#include <string_view>

namespace vb {

inline constexpr const char *vbCrLf = "\r\n";
inline constexpr const char *vbCr = "\r";
inline constexpr const char *vbLf = "\n";
inline constexpr const char *vbTab = "\t";

// Number of characters.
long Len(std::string_view s);
// Blanks (U+0020) only are removed; tabs and line breaks stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// n < 0 raises 5; n beyond the length gives the whole text.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// Mid(s, start): from character start (1-based) to the end; start < 1 or
// length < 0 raises 5; start beyond the end gives "".
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long length);
// Position (1-based, in characters) of find in s from start, 0 when absent;
// an empty find gives start (0 when start is beyond the end); start < 1
// raises 5. textCompare compares without regard to case (vbTextCompare).
long InStr(std::string_view s, std::string_view find, bool textCompare = false);
long InStr(long start, std::string_view s, std::string_view find, bool textCompare = false);
// Last position of find in s, 0 when absent (InStrRev without a start).
long InStrRev(std::string_view s, std::string_view find);
// Upper and lower case of every letter (accented letters included).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// n blanks; n < 0 raises 5.
std::string Space(long n);
// n copies of the first character of ch (VB's String(n, ch)); n < 0 raises 5.
std::string String(long n, std::string_view ch);
// Every occurrence of find replaced by with (left to right, no overlap); an
// empty find gives s unchanged.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
// Compares texts as VB's StrComp: -1, 0, 1; textCompare without case.
int StrComp(std::string_view a, std::string_view b, bool textCompare = false);

// Fixed-width text as a fixed-length string holds it:
// LSet / padRight: the text left-aligned in width characters, blanks after it,
// cut to the width. RSet / padLeft: right-aligned, blanks before it; a longer
// text is cut to its first width characters (as VB's RSet does).
std::string LSet(std::string_view s, long width);
std::string RSet(std::string_view s, long width);
inline std::string padRight(std::string_view s, long width) { return LSet(s, width); }
inline std::string padLeft(std::string_view s, long width) { return RSet(s, width); }

// The character of a code of the Windows Western code page (1252) as UTF-8:
// Chr(180) is the acute accent "´", Chr(13) a carriage return. Codes outside
// 0 to 255 raise 5.
std::string Chr(int code);
// The code page 1252 code of the first character (its Unicode code point
// when the code page has no such character); "" raises 5.
int Asc(std::string_view s);

// Helpers for code working in characters.
// Byte offset of character index i (0-based); s.size() past the end.
size_t byteOffset(std::string_view s, long charIndex);
// True when s is valid UTF-8.
bool isValidUtf8(std::string_view s);

} // namespace vb
