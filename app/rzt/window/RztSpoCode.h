#pragma once
// The product code of an RZT unit ("Codice parlante"): "RZ" and six segments
// of 2, 4, 3, 3, 4 and 3 characters, each character one design choice:
//
//   0  LT tube type, HT tube type ("W", "D", "L": first, second, third tube)
//   1  model digit, container width (1-2 wide, 3-5 not), fans ("1" to "9",
//      "A" to "C" for 10 to 12, every count a unit of the catalogue has), fan
//      diameter (800 "1", 910 "2", 1000 "3", 1250 "4")
//   2  LT rows, LT fin-pitch code, LT tubes in series
//   3  HT rows, HT fin-pitch code, HT tubes in series (not 0)
//   4  motor frequency (30 "3", 50 "5", 60 "6"), poles ("06", "08", "12"),
//      motor kind (EC "1", AC "2")
//   5  LT and HT collector-diameter codes, flange standard (DIN "1", ANSI "2")
//
// These are the pieces that need no window; the window builds the code from
// its controls and sets its controls from a typed code.
#include <cstdint>
#include <string>

inline constexpr int kSpoSegs = 6;
inline constexpr int kSpoSegLen[kSpoSegs] = {2, 4, 3, 3, 4, 3};

// True when the segment is not a valid one: its trimmed length is not the
// segment's length, or a position holds a character the code does not allow.
bool bChkSpoCod(int iSeg, const std::string &szSeg);

// Segment 4 (four characters) from a motor list item: frequency, poles and
// kind, a blank for each value the code has no character for.
std::string szSpoMotCode(const std::string &szMotItem);
// Character 4 of segment 1 from a fan list item (by the fan diameter).
std::string szSpoVenCode(const std::string &szVenItem);
// Character 3 of segment 1: the fan count "1" to "9", "A" to "C" for 10 to
// 12, a blank for any other; and the count of a typed character (a lower-
// case letter as its capital), 0 for none.
std::string szSpoFanCount(int16_t iNumVen);
int16_t iSpoFanCount(char32_t c);
// The tube-type character of a tube list position (0 "W", 1 "D", 2 "L"),
// "" for any other; and the position of a typed character (-1 for none).
std::string szSpoTubChr(int iPos);
int iSpoTubPos(char32_t c);

// Fin pitch and its code digit: 0 to 8 give 2.1, 2.5, 2.8, 3.0, 3.5, 4.0,
// 4.5, 5.0, 5.5 mm, any other digit 6.0 mm (as the fin-pitch boxes show it);
// a pitch (the text of a fin-pitch box) gives the digit of the first step it
// does not exceed, "9" above 5.5 mm.
std::string szPasAleFromCod(int16_t iCod);
std::string szCodFromPasAle(const std::string &szPitch);

// The text padded with blanks or cut to n characters.
std::string szSpoFit(const std::string &szTxt, int n);
// Puts the first character of x at position k (1-based) of s; an empty x
// leaves s as it is.
void vPutSpoChr(std::string &s, int k, const std::string &x);
