#include "app/core/UnitTexts.h"

#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

double flQuotaNum(const std::string &szTxt)
{
    // Written with the regional symbol (szQuotaX) or with "." (szQuotaY and
    // the catalogue); never with thousands separators.
    return vb::Val(vb::Replace(szTxt, ",", "."));
}

namespace {

bool imperialUnits() { return stUsrCfg.iImperial != 0; }

// "12 mm" or "12": the millimetres of a catalogue text that is a number
// with or without its unit; false for any other text ("G 1", "1\"1/2").
bool bMmText(const std::string &szTxt, double &flMm)
{
    std::string t = vb::Trim(szTxt);
    if (vb::Right(t, 2) == "mm")
        t = vb::Trim(vb::Left(t, vb::Len(t) - 2));
    if (t.find_first_of("0123456789") == std::string::npos || t.find_first_not_of("0123456789.,") != std::string::npos)
        return false;
    flMm = flQuotaNum(t);
    return true;
}

} // namespace

std::string szFmtWatt(double flW) { return flW == 0 ? "0" : vb::Format(flW, "######0"); }

std::string szWattUm() { return "Watt"; }

std::string szCapWatt(const std::string &szCaption) { return szCapUmTxt(szCaption, szWattUm()); }

std::string szFmtFanDia(double flDiaMm)
{
    return imperialUnits() ? vb::Trim(szFmtUm(flDiaMm, UM_THICK)) : vb::CStr(flDiaMm);
}

std::string szFanDiaUm() { return imperialUnits() ? "n x " + vb::Trim(stUm[UM_THICK].szUm) : std::string(); }

std::string szEnergyUm() { return imperialUnits() ? "Btu" : "kWh"; }

std::string szFmtQuota(const std::string &szQuota)
{
    double mm = 0;
    if (!imperialUnits() || !bMmText(szQuota, mm))
        return szQuota;
    const double in = flSI2Um(mm, UM_THICK);
    return vb::Format(in, in < 10 ? "0.00" : "0.0") + " " + vb::Trim(stUm[UM_THICK].szUm);
}

std::string szClsEffUnit(double flCapW, double flFanW)
{
    if (!(flFanW > 0))
        return {};
    return szClsEff(flCapW / flFanW);
}

std::string szClsEff(double flRatio)
{
    if (flRatio >= 240)
        return "A++";
    if (flRatio >= 160)
        return "A+";
    if (flRatio >= 110)
        return "A";
    if (flRatio >= 70)
        return "B";
    if (flRatio >= 45)
        return "C";
    if (flRatio >= 30)
        return "D";
    return "E";
}
