#pragma once
// Combo items: every catalogue list box holds plain texts made of the words
// the user sees, in a 100-character column, followed by the row's keys as
// fixed-width number columns. Parsers read the chosen item back at fixed
// positions (1-based character positions).
//
// Number column: "-" and the number's text right-aligned in W characters
// (W = 5 for a 16-bit integer, 9 for a 32-bit integer, 20 for a double).
// A number whose text does not fit is refused (vb::RuntimeError 6 Overflow):
// it never shifts the columns after it. Doubles are written with as many
// significant digits as fit, so any double fits.
#include <cstdint>
#include <string>

class QComboBox;

// Widths of the number columns, without the dash.
inline constexpr int kCmbWidInt = 5;
inline constexpr int kCmbWidLng = 9;
inline constexpr int kCmbWidDbl = 20;

// Text column of `width` characters; translated first when bTranslate is not
// 0 (an empty text is not looked up). Longer texts are cut.
std::string szCmbPadTxt(const std::string &szTxt, int16_t width, int16_t bTranslate);
// Number columns: 6, 10 and 21 characters.
std::string szCmbColInt(int16_t value);
std::string szCmbColLng(int32_t value);
std::string szCmbColDbl(double value);
// Dashless 5-character column of a 16-bit integer (never longer than 5:
// the text of any 16-bit integer but -32768..-10000 fits; those are refused).
std::string szCmbPadInt(int16_t value);

// The trimmed translation of "Tutti", the all-entries item.
std::string szCmbTutti();
// True when a real entry is chosen: the list is visible, has items, has one
// selected, and that item is not the all-entries item.
bool bCmbNoTutti(const QComboBox *cmb);

// ---- Reading columns (every parser follows these rules) -----------------
// The list box's Text: the selected item's text, "" when none is selected.
std::string szCmbText(const QComboBox *cmb);
// The text padded with blanks to at least `len` characters.
std::string szCmbPad(const std::string &szItem, long len);
// `width` characters from position `pos` (1-based), as a trimmed text.
std::string szCmbGetTxt(const std::string &szItem, long pos, long width);
// A 16-bit integer, 32-bit integer or double column read leniently: a text
// that is not a number reads 0.
int16_t iCmbGetInt(const std::string &szItem, long pos, long width = kCmbWidInt);
int32_t lCmbGetLng(const std::string &szItem, long pos, long width = kCmbWidLng);
double flCmbGetDbl(const std::string &szItem, long pos, long width = kCmbWidDbl);
// A 16-bit integer column read strictly: blanks around the digits are
// allowed, anything else raises vb::RuntimeError 13 (Type mismatch).
int16_t iCmbGetIntStrict(const std::string &szItem, long pos, long width = kCmbWidInt);

// ---- List-box operations in the manner of the platform's list box --------
// Visible is the control's own flag (not whether its window is shown).
bool bCmbVisible(const QComboBox *cmb);
void vCmbSetVisible(QComboBox *cmb, bool bVisible);
// Selects an item (raises the list's change signal as a user's choice does);
// an index outside the list selects nothing.
void vCmbSetIndex(QComboBox *cmb, int index);
void vCmbAddItem(QComboBox *cmb, const std::string &szItem);
