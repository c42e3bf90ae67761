#include "app/core/Units.h"

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// How an entered imperial value becomes SI.
enum class Conv { Same, Mul, Div, Fahrenheit };

struct UmDef {
    const char *siUm;
    int siInt, siDec;
    const char *siFmt2;
    const char *imUm;
    int imInt, imDec;
    const char *imFmt2;
    Conv conv;
    double factor;
};

// Kinds 32, 38, 47 and 49: the imperial caption and factor name the same
// unit (a heat-transfer coefficient in Btu/(ft2*h*°F); a fouling factor in
// ft2*s*K/Btu, the unit of the factor 11.357; air flows in ft3/min).
// Imperial temperatures read in °F; the air throw (kind 4) is shown in feet
// like every other length; a specific heat near 1 Btu/(lb*°F) keeps three
// decimals, so that water's 0.998 is neither rounded to 1 nor cut to 0.99.
const UmDef kUmDefs[kUmKinds] = {
    {"°C", 3, 1, "###", "°F", 3, 1, "###", Conv::Fahrenheit, 0},
    {"kg", 7, 3, "#######.000", "lb", 4, 3, "####.0", Conv::Mul, 0.45359237},
    {"m", 3, 3, "###.000", "ft", 3, 3, "###.0", Conv::Mul, 0.3048},
    {"mm", 5, 0, "#####", "in", 4, 1, "####.0", Conv::Mul, 25.4},
    {"m", 4, 1, "####.0", "ft", 4, 1, "###.0", Conv::Mul, 0.3048},
    {"m", 4, 0, "####", "ft", 4, 0, "####.0", Conv::Mul, 0.3048},
    {"m/sec", 5, 3, "#####.000", "ft/sec", 4, 3, "####.0", Conv::Mul, 0.3048},
    {"kcal", 4, 3, "####.000", "Btu/h", 4, 3, "####.0", Conv::Mul, 0.25199576},
    {"kJ/(kg*°C)", 5, 2, "#####0.0", "Btu/(lb*°F)", 3, 3, "###.0", Conv::Mul, 4.1868},
    {"kJ/kg", 3, 2, "###.00", "Btu/lb", 3, 2, "###.0", Conv::Mul, 2.3260001},
    {"W/kg*24h", 3, 2, "###.00", "Btu/lb*24h", 3, 2, "###.0", Conv::Mul, 0.6453489},
    {"W/(m*°C)", 5, 3, "#####.000", "Btu/(ft*h*°F)", 5, 3, "#####.0", Conv::Mul, 1.7307347},
    {"kg/m3", 4, 2, "##.00", "lb/ft3", 7, 2, "#######.0", Conv::Mul, 16.0184634},
    {"m2", 4, 2, "####", "ft2", 4, 2, "####", Conv::Mul, 0.09290304},
    {"m3/h", 4, 2, "####.00", "ft3/min", 4, 2, "####.0", Conv::Mul, 1.6990108},
    {"m3/h", 4, 0, "####", "ft3/min", 4, 0, "####.0", Conv::Mul, 1.6990108},
    {"dm3", 4, 2, "####", "in3", 4, 2, "####", Conv::Mul, 0.01638706},
    {"m3", 4, 3, "####.000", "ft3", 4, 3, "####.0", Conv::Mul, 0.02831685},
    {"W/m2", 3, 0, "###", "Btu/(ft2*h)", 3, 0, "###.0", Conv::Mul, 3.1545907},
    {"Watt", 7, 0, "#######", "Btu/h", 7, 0, "#######.0", Conv::Mul, 0.29307107},
    {"kW", 6, 3, "######.000", "Btu/h", 7, 0, "#######.0", Conv::Mul, 0.29307107 / 1000},
    {"kg/m3", 4, 2, "####.00", "lb/ft3", 2, 2, "##.0", Conv::Mul, 16.018463},
    {"%", 2, 0, "##", "%", 2, 0, "##.0", Conv::Same, 0},
    {"dB(A)", 3, 0, "###", "dB(A)", 3, 0, "###.0", Conv::Same, 0},
    {"%", 2, 2, "##.0", "%", 2, 2, "##.0", Conv::Same, 0},
    {"%", 2, 1, "##.0", "%", 2, 1, "##.0", Conv::Same, 0},
    {"kPa", 3, 1, "###.0", "lbf/in2", 3, 2, "###.0", Conv::Mul, 6.8947573},
    {"kPa", 3, 0, "###", "lbf/in2", 3, 2, "###.0", Conv::Mul, 6.8947573},
    {"l/h", 6, 0, "######", "gallUS/h", 6, 0, "######.0", Conv::Mul, 3.7854118},
    {"h", 2, 2, "##.00", "h", 2, 2, "##.0", Conv::Same, 0},
    {"mm2/s", 6, 2, "######.00", "in2/h", 12, 3, "############.0", Conv::Mul, 0.179211},
    {"J/(kg*°C)", 6, 2, "######.00", "Btu/(lb*°F)", 6, 3, "######.0", Conv::Mul, 4186.8},
    {"W/m2°C", 6, 4, "######.0000", "Btu/(ft2*h*°F)", 6, 2, "######.0", Conv::Mul, 5.6782633},
    {"EUR", 6, 2, "######.00", "EUR", 6, 2, "######.0", Conv::Same, 0},
    {"°C", 3, 1, "###.0", "°F", 3, 1, "###.0", Conv::Div, 1.8},
    {"mm", 4, 1, "####.0", "mm", 4, 0, "####.0", Conv::Same, 0},
    {"mm", 4, 1, "####.0", "mm", 4, 1, "####.0", Conv::Same, 0},
    {"kg/s", 4, 1, "####.0", "lb/s", 4, 1, "####.0", Conv::Div, 2.20462},
    {"m2*K/kW", 4, 1, "####.0", "ft2*s*K/Btu", 4, 1, "####.0", Conv::Div, 11.357},
    {"Volt", 4, 0, "####", "Volt", 4, 0, "####.0", Conv::Same, 0},
    {"Hz", 4, 0, "####", "Hz", 4, 0, "####.0", Conv::Same, 0},
    {"°", 3, 0, "###", "°", 3, 0, "###.0", Conv::Same, 0},
    {"Pa", 6, 0, "######", "Pa", 6, 0, "######.0", Conv::Same, 0},
    {"m/s", 5, 3, "#####.000", "ft/s", 4, 3, "####.0", Conv::Mul, 0.3048},
    {"K°", 5, 0, "#####", "K°", 5, 0, "#####.0", Conv::Same, 0},
    {"W/m2*K", 5, 0, "#####", "Btu/ft2.hK", 5, 0, "#####.0", Conv::Div, 0.17611},
    {"Bar", 5, 0, "#####", "psi", 5, 0, "#####", Conv::Div, 14.5038},
    {"m3/h", 6, 2, "######.00", "ft3/min", 7, 2, "#######.0", Conv::Mul, 1.6990108},
    {"l/m", 5, 1, "#####.0", "gal/min", 5, 1, "#####.0", Conv::Div, 0.264172},
    {"m3/h", 6, 0, "######", "ft3/min", 7, 0, "#######", Conv::Mul, 1.6990108},
    {"A", 5, 1, "#####.0", "A", 5, 1, "#####.0", Conv::Same, 0},
    {"kg", 7, 0, "#######", "lb", 4, 0, "####", Conv::Mul, 0.45359237},
};

bool validKind(int iUm) { return iUm >= 0 && iUm < kUmKinds; }

double readNumber(const vb::Variant &v)
{
    if (v.isNumber())
        return v.toNumber();
    if (v.isBool())
        return v.toBool() ? -1.0 : 0.0;
    if (v.isText()) {
        double x = 0;
        if (vb::parseRegional(v.toText(), x) && std::isfinite(x))
            return x;
    }
    return 0.0;
}

bool imperial() { return stUsrCfg.iImperial != 0; }

std::string fmtSI(double flVal, int iUm, const std::string &pattern)
{
    const double v = imperial() ? flSI2Um(flVal, iUm) : flVal;
    if (!std::isfinite(v))
        return "";
    if (v == 0)
        return "0";
    return vb::Format(v, pattern);
}

const std::string &fmtOf(int iUm)
{
    static const std::string none;
    return validKind(iUm) ? stUm[static_cast<size_t>(iUm)].szFmt : none;
}

std::string generalText(double x) { return std::isfinite(x) ? vb::Trim(vb::CStr(x)) : std::string(); }

} // namespace

void vSetUm(int iUm, const std::string &szUm, int iInt, int iDec, const std::string &szFmt2, int iTypInt)
{
    if (!validKind(iUm))
        return;
    ST_UM &u = stUm[static_cast<size_t>(iUm)];
    u.szUm = szUm;
    u.szFmt2 = szFmt2;
    const int ints = iInt < 1 ? 1 : iInt;
    const int typed = iTypInt < 1 ? ints : iTypInt;
    u.szFmt = std::string(static_cast<size_t>(ints - 1), '#') + "0";
    u.szMask = std::string(static_cast<size_t>(typed - 1), '#') + "0";
    if (iDec > 0) {
        u.szFmt += "." + std::string(static_cast<size_t>(iDec), '0');
        u.szMask += gszDecSep + std::string(static_cast<size_t>(iDec), '#');
    }
    u.iLen = static_cast<int16_t>(vb::Len(u.szMask));
}

int iUmTypInt(int iUm)
{
    if (!validKind(iUm))
        return 0;
    const UmDef &d = kUmDefs[iUm];
    if (!imperial())
        return d.siInt + 1;
    // The largest SI value of the kind (every integer place a 9) in the
    // imperial unit.
    const double largest = std::pow(10.0, d.siInt) * (1 - 1e-9);
    double shown = largest;
    switch (d.conv) {
    case Conv::Same: break;
    case Conv::Mul: shown = largest / d.factor; break;
    case Conv::Div: shown = largest * d.factor; break;
    case Conv::Fahrenheit: shown = largest * 9 / 5 + 32; break;
    }
    int digits = 1;
    for (double v = std::fabs(shown); v >= 10 && digits < 15; v /= 10)
        ++digits;
    return std::max(d.imInt, digits) + 1;
}

void vInitUm()
{
    const bool im = imperial();
    for (int k = 0; k < kUmKinds; ++k) {
        const UmDef &d = kUmDefs[k];
        if (im)
            vSetUm(k, d.imUm, d.imInt, d.imDec, d.imFmt2, iUmTypInt(k));
        else
            vSetUm(k, d.siUm, d.siInt, d.siDec, d.siFmt2, iUmTypInt(k));
    }
}

vb::Variant varUm2SI(const vb::Variant &vValue, int iUm)
{
    const double v = readNumber(vValue);
    if (!imperial())
        return v;
    if (!validKind(iUm))
        return vb::Variant();
    const UmDef &d = kUmDefs[iUm];
    switch (d.conv) {
    case Conv::Same: return v;
    case Conv::Mul: return v * d.factor;
    case Conv::Div: return v / d.factor;
    case Conv::Fahrenheit: return (v - 32) * 5 / 9;
    }
    return v;
}

double flUm2SI(const vb::Variant &vValue, int iUm)
{
    const vb::Variant r = varUm2SI(vValue, iUm);
    return r.isNumber() ? r.toNumber() : 0.0;
}

double flSI2Um(double flVal, int iUm)
{
    if (!imperial())
        return flVal;
    if (!validKind(iUm))
        return 0;
    const UmDef &d = kUmDefs[iUm];
    double r = flVal;
    switch (d.conv) {
    case Conv::Same: break;
    case Conv::Mul: r = flVal / d.factor; break;
    case Conv::Div: r = flVal * d.factor; break;
    case Conv::Fahrenheit: r = flVal * 9 / 5 + 32; break;
    }
    if (iUm == UM_CONDUCT)
        r = std::floor(r * 1000000) / 1000000;
    return r;
}

std::string szFmtUm(double flVal, int iUm) { return fmtSI(flVal, iUm, fmtOf(iUm)); }

std::string szFmtUm2(double flVal, int iUm)
{
    return fmtSI(flVal, iUm, validKind(iUm) ? stUm[static_cast<size_t>(iUm)].szFmt2 : std::string());
}

std::string szFmtUmFmt(double flVal, int iUm, const std::string &szPattern) { return fmtSI(flVal, iUm, szPattern); }

std::string szFmtUmInt(int16_t iVal, int iUm) { return fmtSI(iVal, iUm, fmtOf(iUm)); }

void vSetLblUm(QLabel *lbl, int iUm)
{
    if (!validKind(iUm) || !lbl)
        return;
    lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl->setText(QString::fromStdString("[" + vb::Trim(stUm[static_cast<size_t>(iUm)].szUm) + "]"));
}

void vSetTxtUm(QLineEdit *txt, int iUm)
{
    if (!validKind(iUm) || !txt)
        return;
    const ST_UM &u = stUm[static_cast<size_t>(iUm)];
    ui::setTag(txt, QString::fromStdString(vb::Trim(u.szMask)));
    ui::setMaxLength(txt, u.iLen);
    txt->setProperty(kUmKindProperty, iUm);
    txt->setProperty("umPattern", QString::fromStdString(u.szFmt));
}

namespace {
constexpr char kValueKind[] = "umKindOfValue";
}

void vSetTxtVal(QLineEdit *txt, double flVal, int iUm)
{
    const std::string text = szFmtUm(flVal, iUm);
    if (!std::isfinite(flVal) || !validKind(iUm)) {
        ui::setBoxText(txt, QString::fromStdString(text));
        return;
    }
    ui::setBoxValue(txt, QString::fromStdString(text), flVal);
    txt->setProperty(kValueKind, iUm);
}

void vKeepTxtVal(QLineEdit *txt, double flVal, int iUm)
{
    if (!txt || !std::isfinite(flVal) || !validKind(iUm) || flTxtVal(txt, iUm) == flVal)
        return;
    ui::setBoxValue(txt, txt->text(), flVal);
    txt->setProperty(kValueKind, iUm);
}

double flTxtVal(const QLineEdit *txt, int iUm)
{
    // The value the program showed stands for the text only in the unit it
    // was shown in: a box whose caption took another unit since reads its
    // text in the new one.
    const std::optional<double> v = ui::boxValue(txt);
    if (v && txt->property(kValueKind).isValid() && txt->property(kValueKind).toInt() == iUm)
        return *v;
    return flUm2SI(txt->text().toStdString(), iUm);
}

void vSetLblTxtUm(QLabel *lbl, int iUm, QLineEdit *txt)
{
    if (!validKind(iUm))
        return;
    vSetLblUm(lbl, iUm);
    vSetTxtUm(txt, iUm);
}

std::string szCapUm(const std::string &szText, int iUm)
{
    return szCapUmTxt(szText, validKind(iUm) ? stUm[static_cast<size_t>(iUm)].szUm : std::string());
}

std::string szCapUmTxt(const std::string &szText, const std::string &szUm)
{
    const std::string u = "[ " + vb::Trim(szUm) + " ]";
    const long lt = vb::Len(szText);
    const long lu = vb::Len(u);
    const long diff = lt > lu ? lt - lu : lu - lt;
    const std::string pad = vb::Space(static_cast<long>(std::nearbyint(diff / 2.0)));
    if (lt == lu)
        return szText + "\r\n" + u;
    if (lu < lt)
        return szText + "\r\n" + pad + u;
    return pad + szText + "\r\n" + u;
}

int iUmDecimals(int iUm)
{
    const std::string &fmt = fmtOf(iUm);
    const size_t dot = fmt.find('.');
    if (fmt.empty())
        return -1;
    return dot == std::string::npos ? 0 : static_cast<int>(fmt.size() - dot - 1);
}

namespace {

// A value of a kind in the units shown.
double shownValue(double flSI, int iUm) { return imperial() ? flSI2Um(flSI, iUm) : flSI; }

// Whether a value scaled to the grid of a box's decimals lies on the point
// near it but for the noise of a conversion or of a Single.
bool onGridPoint(double scaled, double near)
{
    return std::fabs(scaled - near) <= std::min(1e-3, 1e-7 * std::max(1.0, std::fabs(scaled)));
}

// A bound in the units shown, rounded to the decimals of the kind's boxes:
// up or down for a bound off their grid (towards the inside of the range
// for a bound that is accepted, the first or last value a box can hold;
// towards the outside for one that is not); a bound on the grid but for
// noise is that point. Unrounded for a kind without decimals of its own.
double boundShown(double flSI, int iUm, bool bUp)
{
    const double v = shownValue(flSI, iUm);
    const int dec = iUmDecimals(iUm);
    if (dec < 0 || !std::isfinite(v))
        return v;
    const double p = std::pow(10.0, dec);
    const double scaled = v * p;
    const double near = std::round(scaled);
    if (onGridPoint(scaled, near))
        return near / p;
    return (bUp ? std::ceil(scaled) : std::floor(scaled)) / p;
}

std::string boundText(double flSI, int iUm, bool bUp) { return generalText(boundShown(flSI, iUm, bUp)); }

// Whether a value in the units shown is the bound shown, to the decimals
// of the kind's boxes.
bool onShownBound(double flShown, double flBound, int iUm)
{
    const int dec = iUmDecimals(iUm);
    if (dec < 0 || !std::isfinite(flShown) || !std::isfinite(flBound))
        return false;
    const double p = std::pow(10.0, dec);
    return onGridPoint(flShown * p, std::round(flBound * p));
}

// Whether one bound takes a value: bLow for a lower bound; bIn for a bound
// the message shows as accepted.
bool boundTakes(double flSI, double flBound, bool bIn, bool bLow, int iUm)
{
    if (std::isinf(flBound) && (flBound < 0) == bLow)
        return true;
    // The message rounds an accepted lower bound up, a refused one down.
    const double shown = boundShown(flBound, iUm, bLow == bIn);
    if (onShownBound(shownValue(flSI, iUm), shown, iUm))
        return bIn;
    if (bLow)
        return bIn ? flSI >= flBound : flSI > flBound;
    return bIn ? flSI <= flBound : flSI < flBound;
}

} // namespace

std::string szRangeMsg(double flMin, bool bMinIn, double flMax, bool bMaxIn, const std::string &szName, int iUm)
{
    std::string unit = validKind(iUm) ? vb::Trim(stUm[static_cast<size_t>(iUm)].szUm) : std::string();
    // A caption that is the unit itself ("dB(A)") does not take it twice.
    if (szName.size() >= unit.size() && szName.compare(szName.size() - unit.size(), unit.size(), unit) == 0)
        unit.clear();
    return boundText(flMin, iUm, bMinIn) + (bMinIn ? " <= " : " < ") + szName + (bMaxIn ? " <= " : " < ") +
           boundText(flMax, iUm, !bMaxIn) + (unit.empty() ? std::string() : " " + unit);
}

std::string szLowerBoundMsg(double flMin, bool bMinIn, const std::string &szName, int iUm)
{
    const std::string unit = validKind(iUm) ? vb::Trim(stUm[static_cast<size_t>(iUm)].szUm) : std::string();
    return szName + (bMinIn ? " >= " : " > ") + boundText(flMin, iUm, bMinIn) + (unit.empty() ? "" : " " + unit);
}

std::string szLmtMsg(double flMin, double flMax, const std::string &szName, int iUm, bool bTranslate)
{
    return szRangeMsg(flMin, true, flMax, true, bTranslate ? szTranslate(szName) : szName, iUm);
}

std::string szCondMsg(double flVal, const std::string &szName, const std::string &szOp, int iUm, bool bTranslate)
{
    const std::string name = bTranslate ? szTranslate(szName) : szName;
    const std::string op = vb::Trim(szOp);
    // "v < name", "v <= name": v bounds name from below, and is rounded up
    // when name may take it, down when not; the other way round for ">".
    std::string value;
    if (op == "<" || op == "<=" || op == ">" || op == ">=")
        value = boundText(flVal, iUm, (op == "<=") || (op == ">"));
    else
        value = generalText(shownValue(flVal, iUm));
    return value + szOp + name;
}

bool bRangeTakes(double &flSI, double flMin, bool bMinIn, double flMax, bool bMaxIn, int iUm)
{
    if (std::isnan(flSI) || std::isinf(flSI))
        return false;
    if (!boundTakes(flSI, flMin, bMinIn, true, iUm) || !boundTakes(flSI, flMax, bMaxIn, false, iUm))
        return false;
    if (flSI < flMin)
        flSI = flMin;
    else if (flSI > flMax)
        flSI = flMax;
    return true;
}

std::string szRangeRefusal(double &flSI, double flMin, bool bMinIn, double flMax, bool bMaxIn,
                           const std::string &szName, int iUm)
{
    return bRangeTakes(flSI, flMin, bMinIn, flMax, bMaxIn, iUm) ? std::string()
                                                                 : szRangeMsg(flMin, bMinIn, flMax, bMaxIn, szName, iUm);
}

std::string szLmtRefusal(double &flSI, double flMin, double flMax, const std::string &szName, int iUm)
{
    return szRangeRefusal(flSI, flMin, true, flMax, true, szName, iUm);
}

std::string szLowerBoundRefusal(double &flSI, double flMin, bool bMinIn, const std::string &szName, int iUm)
{
    return bRangeTakes(flSI, flMin, bMinIn, kNoBound, true, iUm) ? std::string()
                                                             : szLowerBoundMsg(flMin, bMinIn, szName, iUm);
}

std::string szHourMin(double flHours)
{
    if (!std::isfinite(flHours))
        return "";
    const double h = std::floor(flHours);
    const double m = std::floor((flHours - h) * 60);
    const std::string hs = std::to_string(static_cast<long long>(h));
    const std::string ms = "0" + std::to_string(static_cast<long long>(m));
    // Below 100 hours the hour keeps its two-character field; above, every digit shows.
    const std::string hours = (h < 100) ? vb::Right(" " + hs, 2) : hs;
    return hours + "h " + vb::Right(ms, 2);
}

double flC2F(double flT) { return flT * 9 / 5 + 32; }

double flAsShown(double flVal, int iUm) { return flVar2Dbl(vb::Variant(vb::Trim(szFmtUm(flVal, iUm)))); }
