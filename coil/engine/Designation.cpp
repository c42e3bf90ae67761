// Designation code of the coil (siglaal).
#include "OndrixCoil.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>

namespace OndrixCoil {

namespace {

// Number text: "." as the decimal point, no blanks, a whole value without
// a decimal point.
std::string num(double x)
{
    return vb::numberText(static_cast<float>(x));
}

// Number text with a "0" in front of a value below 10.
std::string num0(double x)
{
    const std::string text = num(x);
    return x < 10 ? std::string(1, '0').append(text) : text;
}

// "(a+b)": the tubes split in two halves, the larger one second.
std::string splitTubes(float n)
{
    const double half = static_cast<double>(n) / 2;
    const double a = vb::Int(half);
    const double b = half == a ? a : a + 1;
    std::string text(1, '(');
    text += num(a);
    text += '+';
    text += num(b);
    text += ')';
    return text;
}

// A zone value of the differentiated fin pitch: "0" in front below 10.
std::string zoneList(const float *values, int zones)
{
    std::string s = "(";
    for (int i = 0; i < zones; ++i) {
        if (i > 0)
            s += "/";
        s += num0(values[i]);
    }
    return s + ")";
}

} // namespace

std::string Calcoli::siglaal()
{
    Scope scope(*this);
    return CalcComuni()->siglaalCom();
}

std::string clCalcComuni::siglaalCom()
{
    Calcoli &engine = oCalcoli();
    const auto aletta = engine.Aletta();
    const auto batt = engine.Batt();
    const auto tubi = engine.Tubi();

    const float ntubi = batt->Ntubi();
    const float nr = batt->nr();
    const float nalim = batt->Nalim();
    const float pa = batt->pa();
    const float lpacco = batt->Lpacco();
    const bool paDiff = batt->PaDiff() == 1;
    const int zones = std::clamp<int>(batt->NumPassiDifferenziati(), 1, 3);

    // 1. Tubes.
    std::string tubes = num0(ntubi);
    if (aletta->TipoAletta() == "1332c" && ntubi > 64)
        tubes = splitTubes(ntubi);
    if (aletta->TipoAletta() == "1022c" && ntubi > 96)
        tubes = splitTubes(ntubi);

    // 2. Fin pitch in tenths of a mm, from the stored value in metres (a
    // half to the even neighbour); the zones' pitches (mm) when differentiated.
    std::string pitch;
    if (paDiff) {
        const float p[3] = {vb::CSng(vb::Round(batt->PassoAlette1() * 10.0)),
                            vb::CSng(vb::Round(batt->PassoAlette2() * 10.0)),
                            vb::CSng(vb::Round(batt->PassoAlette3() * 10.0))};
        pitch = zoneList(p, zones);
    } else {
        const double p = vb::Round(static_cast<double>(pa) * 10000);
        pitch = vb::Right(num(p), p < 100 ? 2 : 3);
    }

    // 3. Length in mm.
    const float length = vb::CSng(static_cast<double>(lpacco) * 1000);
    std::string lengthText = num(length);
    if (length < 10)
        lengthText = "000" + lengthText;
    else if (length < 100)
        lengthText = "00" + lengthText;
    else if (length < 1000)
        lengthText = "0" + lengthText;

    // 4. Rows (the zones' tubes when differentiated).
    std::string rows;
    if (paDiff) {
        const float t[3] = {batt->PassoNumTubiAlt1(), batt->PassoNumTubiAlt2(),
                            batt->PassoNumTubiAlt3()};
        rows = zoneList(t, zones);
    } else {
        rows = num0(nr);
    }

    // 5. Fin material.
    std::string material = aletta->Matale();
    if (pa == 0) {
        pitch = "XX";
        material = "X";
    }

    // 6. Circuiting by the number of headers.
    std::string circuits;
    const int ncoll = engine.Ncoll();
    if (ncoll == 1) {
        circuits = num0(nalim);
    } else if (ncoll >= 2 && ncoll <= 4) {
        const double part = vb::Int(static_cast<double>(nalim) / ncoll);
        circuits = "(";
        for (int i = 0; i < ncoll - 1; ++i)
            circuits += num(part) + "+";
        circuits += num(static_cast<double>(nalim) - part * (ncoll - 1)) + ")";
    } else {
        circuits = "(BOO)";
    }

    // 7. Row pitch.
    const bool noGeometry = aletta->Geometria().empty();
    std::string rowPitch = (aletta->Geometria() == "1022" && nr == 1) ? "25" : aletta->ptr_st();

    // 8.-12. Missing values.
    if (ntubi == 0)
        tubes = "XX";
    if (lpacco == 0)
        lengthText = "XXXX";
    if (tubi->Dit() == 0 || noGeometry)
        aletta->setdit_st("XX");
    if (aletta->Ptr() == 0 || noGeometry)
        rowPitch = "XX";
    if (nr == 0)
        rows = "XX";

    // 13. The ten fields.
    return aletta->dit_st() + rowPitch + material + tubes + rows + lengthText + pitch +
           batt->TipoBatt() + "XX" + circuits;
}

} // namespace OndrixCoil
