#pragma once
// Units of measure: every quantity is held in SI; the user sees and types it
// in SI or imperial units, chosen by stUsrCfg.iImperial. The units table
// holds, for the unit system chosen at start-up, each kind's caption, display
// patterns, input mask and input length.
#include "app/core/State.h"
#include "platform/vb/Variant.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

class QLabel;
class QLineEdit;

struct ST_UM {
    std::string szUm;   // caption
    std::string szFmt;  // display pattern of szFmtUm
    std::string szMask; // input mask (the text box's tag)
    int16_t iLen = 0;   // maximum input length = length of szMask
    std::string szFmt2; // display pattern of szFmtUm2
};

enum UmKind : int16_t {
    UM_TEMP = 0, UM_MASS, UM_LENGTH, UM_THICK, UM_METRE, UM_DIST, UM_SPEED, UM_KCAL_H, UM_SPEC_HEAT,
    UM_LAT_HEAT, UM_RESP_HEAT, UM_CONDUCT, UM_DENSITY, UM_AREA, UM_AIR_FLOW, UM_AIR_FLOW_0, UM_VOL_DM3,
    UM_VOLUME, UM_HEAT_FLUX, UM_POWER_W, UM_POWER_KW, UM_DENSITY_2, UM_PCT, UM_DBA, UM_PCT_2, UM_PCT_1,
    UM_PRESS_KPA, UM_PRESS_KPA_0, UM_LIQ_FLOW, UM_HOURS, UM_VISCOSITY, UM_SPEC_HEAT_J, UM_HTC, UM_PRICE,
    UM_TEMP_DIFF, UM_MM, UM_FIN_PITCH, UM_MASS_FLOW, UM_FOULING, UM_VOLT, UM_HERTZ, UM_ANGLE, UM_PASCAL,
    UM_SPEED_2, UM_KELVIN, UM_HTC_2, UM_BAR, UM_VOL_FLOW_2, UM_LIQ_FLOW_MIN, UM_VOL_FLOW_0, UM_AMPERE,
    UM_MASS_0,
};
// The units table stUm lives with the program's shared state (State.h).
static_assert(UM_MASS_0 + 1 == kUmKinds);

// Builds one entry: iInt integer digits (at least 2) and iDec decimals shown;
// a box of the kind takes iTypInt integer digits (iInt when 0 or less).
void vSetUm(int iUm, const std::string &szUm, int iInt, int iDec, const std::string &szFmt2, int iTypInt = 0);
// Integer digits a box of the kind takes in the unit system in use: the
// largest value of the kind (its SI integer places all filled) in the unit
// shown, and one digit more, so that a value beyond a field's range is typed
// in full and refused with the range by the window's check, never cut into it.
int iUmTypInt(int iUm);
// Builds the whole table for the unit system of stUsrCfg (needs gszDecSep).
void vInitUm();

// Entered value (a text box's text, or a number) to SI; Empty for an
// invalid kind in imperial mode. A text that is not a number counts as 0.
vb::Variant varUm2SI(const vb::Variant &vValue, int iUm);
// The same as a number (0 for an invalid kind).
double flUm2SI(const vb::Variant &vValue, int iUm);
// SI value to the units in use.
double flSI2Um(double flVal, int iUm);

// Display text of an SI value: "0" for exactly 0, else the value in the
// units in use formatted with the kind's pattern.
std::string szFmtUm(double flVal, int iUm);
// A figure as szFmtUm writes it, read back: in the unit shown, rounded as shown.
double flAsShown(double flVal, int iUm);
std::string szFmtUm2(double flVal, int iUm);
std::string szFmtUmFmt(double flVal, int iUm, const std::string &szPattern);
std::string szFmtUmInt(int16_t iVal, int iUm);

// Right-aligned "[unit]" caption on the label.
void vSetLblUm(QLabel *lbl, int iUm);
// The label as vSetLblUm, and the text box's mask and length.
void vSetLblTxtUm(QLabel *lbl, int iUm, QLineEdit *txt);
void vSetTxtUm(QLineEdit *txt, int iUm);
// The property where vSetTxtUm leaves a box's unit kind.
inline constexpr char kUmKindProperty[] = "umKind";

// Shows an SI value in a text box in the units in use (szFmtUm); the box
// keeps the exact value while it shows that text.
void vSetTxtVal(QLineEdit *txt, double flVal, int iUm);
// The SI value of a text box read in the unit kind iUm: the exact value the
// program showed there (vSetTxtVal, vKeepTxtVal) while the box still shows
// its text and the value was shown in that kind, else the text converted
// from the units in use (flUm2SI). A value kept under another kind (the
// box's caption took another unit since) is never used.
double flTxtVal(const QLineEdit *txt, int iUm);
// Keeps an SI value with the text a box shows (the value its text stands
// for, e.g. a bound it was taken as), so that flTxtVal gives it back while
// the box shows that text. Nothing is done when the box gives it already.
void vKeepTxtVal(QLineEdit *txt, double flVal, int iUm);

// Two-line caption: the text and "[ unit ]", the shorter line centred.
std::string szCapUm(const std::string &szText, int iUm);
// The same over a unit caption given as text.
std::string szCapUmTxt(const std::string &szText, const std::string &szUm);
// The decimals a box of the kind shows (its display pattern); -1 for an
// invalid kind or a table not built.
int iUmDecimals(int iUm);
// "min <= name <= max unit": the bounds (SI) in the units in use, rounded to
// the decimals of the kind's boxes so that a bound shown is a value a box
// can hold and the check accepts (bMinIn, bMaxIn: the bound is accepted;
// "<" and the bound rounded outward when it is not), then the unit shown.
std::string szRangeMsg(double flMin, bool bMinIn, double flMax, bool bMaxIn, const std::string &szName, int iUm);
// "name > min unit" (">=" when the bound is accepted): a range open above,
// its bound rounded as szRangeMsg rounds it.
std::string szLowerBoundMsg(double flMin, bool bMinIn, const std::string &szName, int iUm);
// The bound of a range open on that side (-kNoBound below, kNoBound above).
inline constexpr double kNoBound = std::numeric_limits<double>::infinity();
// Absolute zero, °C: a temperature at or below it is no temperature.
inline constexpr double kAbsZeroC = -273.15;
// szRangeMsg with both bounds accepted (the name translated on request).
std::string szLmtMsg(double flMin, double flMax, const std::string &szName, int iUm, bool bTranslate);
// value, operator, name with no blanks added; the value is a bound written
// as szRangeMsg writes it: "<" and ">" say it is refused, "<=" and ">=" that
// it is accepted ("=" and any other operator: to the nearest).
std::string szCondMsg(double flVal, const std::string &szName, const std::string &szOp, int iUm, bool bTranslate);

// Whether the range that szRangeMsg shows takes an SI value, as the message
// reads: compared in the units shown, a value on a bound as the message
// writes it (to the decimals of the kind's boxes, but for the noise of the
// unit conversion) is taken when the message says "<=" and refused when it
// says "<"; any other value is compared with the SI bounds themselves, so no
// value past what they allow is ever taken. A value taken past a bound by
// that noise becomes the bound. An infinite bound is no bound; a value that
// is not a number is refused.
bool bRangeTakes(double &flSI, double flMin, bool bMinIn, double flMax, bool bMaxIn, int iUm);
// The refusal of an SI value by a range: "" when bRangeTakes takes it, else
// szRangeMsg's text of the same range.
std::string szRangeRefusal(double &flSI, double flMin, bool bMinIn, double flMax, bool bMaxIn,
                           const std::string &szName, int iUm);
// The same with both bounds accepted (szLmtMsg's text, the name as given).
std::string szLmtRefusal(double &flSI, double flMin, double flMax, const std::string &szName, int iUm);
// The same for a range open above (szLowerBoundMsg's text).
std::string szLowerBoundRefusal(double &flSI, double flMin, bool bMinIn, const std::string &szName, int iUm);

// (szDbl2Sql, the number text of SQL statements, is in Helpers.h.)
// Hours and minutes: " 5h 30", "12h 15", "123h 30".
std::string szHourMin(double flHours);
// Celsius to Fahrenheit.
double flC2F(double flT);
