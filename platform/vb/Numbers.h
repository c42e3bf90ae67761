#pragma once
// VB number semantics: types, conversions with VB's rounding and Overflow,
// checked maths, number text (CStr/CDbl/IsNumeric regional, Val/Str with ".")
// and Format.
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Variant.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

using Integer = int16_t;
using Long = int32_t;
using Single = float;
using Double = double;
using Byte = uint8_t;

// VB's True as a number (flags held as -1/0).
inline constexpr Integer True = -1;
inline constexpr Integer False = 0;
inline constexpr Integer vbTrue = -1;
inline constexpr Integer vbFalse = 0;

// ---- Conversions ---------------------------------------------------------
// CInt/CLng/CByte round a half to the even neighbour and raise 6 (Overflow)
// outside the type's range (NaN and infinity included). A text argument is
// read with CDbl first (13 Type mismatch when it is not a number); Null
// raises 94; Empty gives 0; True gives -1.
Integer CInt(double x);
Integer CInt(const Variant &v);
Long CLng(double x);
Long CLng(const Variant &v);
Byte CByte(double x);
Byte CByte(const Variant &v);
// The nearest float; 6 Overflow beyond the float range.
Single CSng(double x);
Single CSng(const Variant &v);
// A number as Double; text is read under the regional settings (CDbl("2,5")
// is 2.5 under ","; 13 Type mismatch for a text that is not a number).
double CDbl(const Variant &v);

// Int floors, Fix truncates (VB keeps the type; here Double).
double Int(double x);
double Fix(double x);
// Round(x, n): n decimals (0 to 22, else 5), a half to the even neighbour.
double Round(double x, int decimals = 0);

// True when the value is a number, a yes/no value, Empty (as in VB), or a
// text that reads as a number under the regional settings ("12abc", "" and
// blanks are not); false for Null and dates.
bool IsNumeric(const Variant &v);
// Reads a text under the regional settings: blanks around, a sign, digits
// with thousands separators, one decimal separator, an exponent (E or D).
// False when the text is not a number (value untouched).
bool parseRegional(std::string_view text, double &value);

// ---- Number text ----------------------------------------------------------
// The general text of a number (CStr): shortest form up to 15 significant
// digits (7 for a Single), regional decimal separator, no thousands
// separator, exponent form ("1.5E-05", "1E+15") for very small or large
// magnitudes; never "-0".
std::string CStr(double x);
std::string CStr(float x);
std::string CStr(bool b); // "True" / "False"
// A text is itself (these keep a literal from converting to bool).
std::string CStr(const char *s);
std::string CStr(const std::string &s);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string CStr(T x) { return std::to_string(static_cast<long long>(x)); }
// Text of any variant: Empty gives "", Null raises 94, a date its general
// date text (see DateTime.h).
std::string CStr(const Variant &v);
// The general text with "." as decimal point (the form of Str without its
// leading blank; SQL numbers and the engine's texts use it).
std::string numberText(double x);
std::string numberText(float x);

// Str: like numberText with a leading blank for a non-negative number.
std::string Str(double x);
std::string Str(float x);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Str(T x) { return (x >= 0 ? " " : "") + std::to_string(static_cast<long long>(x)); }

// A number as VB's Print statement writes it to a file or a printer: a blank
// (or the minus sign), the general text with the regional decimal separator
// (CStr), and a blank after it: " 12.5 ", "-3 ".
std::string PrintNumber(double x);
std::string PrintNumber(float x);

// Val: the number at the start of a text, "." as decimal point; blanks, tabs
// and line feeds anywhere are skipped; "&H"/"&O" prefixes read hexadecimal and
// octal; E or D starts an exponent; reading stops at the first character that
// cannot continue the number. "12.5abc" gives 12.5, " 1 2" 12, "abc" 0.
double Val(std::string_view text);

// ---- Format ----------------------------------------------------------------
// Format(x, pattern) with VB's numeric patterns:
//   "0" a digit always shown, "#" a digit shown only when significant,
//   "." the decimal separator, "," (between digit placeholders) thousands
//   grouping ("," right before the point or at the end divides by 1000),
//   "E+00"/"E-00" exponent form, "%" percent, literal text before and after
//   the digits (quoted, after "\", or any other character; a literal between
//   digit placeholders is written after the number), up to three sections
//   "positive;negative;zero"; named forms "Fixed", "Standard", "Percent",
//   "Scientific", "General Number".
// The value is rounded on its decimal form (15 significant digits, 7 for a
// Single) to the pattern's decimals, a half away from zero; all integer
// digits are shown; a decimal point with no digits after it stays
// (Format(5, "0.") is "5."); "###" gives "" for 0 and 0.4. The decimal and
// thousands separators of the output are the regional ones.
// An empty pattern gives CStr(x).
// A value that rounds to zero shows without a minus sign.
std::string Format(double x, std::string_view pattern);
std::string Format(float x, std::string_view pattern);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Format(T x, std::string_view pattern) { return Format(static_cast<double>(x), pattern); }
// A variant: numbers and numeric texts as numbers, a date with a date
// pattern (DateTime.h), any other text unchanged, Empty/Null "".
std::string Format(const Variant &v, std::string_view pattern);

// ---- Checked maths ------------------------------------------------------
// Where VB raises, these raise instead of giving NaN or infinity.
// a / b: 11 for x / 0, 6 for 0 / 0 and for an overflowing result.
double div(double a, double b);
// Integer division a \ b and a Mod b on Long values (rounded first as VB
// does): 11 when b rounds to 0.
Long idiv(double a, double b);
Long mod(double a, double b);
// 5 for a negative argument.
double sqrt(double x);
// Natural logarithm; 5 for x <= 0.
double log(double x);
// 6 when the result overflows.
double exp(double x);
// a ^ b: 5 for a negative base with a fractional exponent and for 0 to a
// negative power; 6 when the result overflows.
double pow(double a, double b);
// The value when finite; raises 6 (Overflow) for NaN or infinity. Guards a
// computed result before it is stored, shown or written.
double finite(double x);
float finite(float x);

} // namespace vb
