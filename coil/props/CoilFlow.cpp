// Coil flow and surface formulas of clCalcComuni: lengths in m, air volume
// flow in m3/h, mass flow in kg/s, velocity in m/s, density in kg/m3; pi is
// num::kPi.
#include "OndrixCoil.h"
#include "coil/base/Num.h"

namespace OndrixCoil {

using namespace num;

float clCalcComuni::calc_vf(float Portaria, float af) const
{
    return sng(div(Portaria, static_cast<double>(af) * 3600.0));
}

float clCalcComuni::calc_superficiealetta(float Ntubi, float passoaltezza, float nranghi,
                                          float passotraranghi) const
{
    return sng(static_cast<double>(Ntubi) * passoaltezza * nranghi * passotraranghi);
}

float clCalcComuni::calc_suptubi(float Ntubi, float nranghi, float lungpacco, float dtc) const
{
    return sng(static_cast<double>(Ntubi) * nranghi * (lungpacco * 1000.0) * kPi * dtc / 1000.0);
}

float clCalcComuni::calc_supint(float diamintubo, float lungpacco, float Ntubi, float nranghi,
                                float ntsalt) const
{
    return sng((static_cast<double>(Ntubi) * nranghi - ntsalt) *
               (static_cast<double>(diamintubo) * kPi * lungpacco));
}

float clCalcComuni::calc_supfront(float AltPacco, float lungpacco) const
{
    return sng(static_cast<double>(AltPacco) * lungpacco);
}

float clCalcComuni::calc_massica(float Portaria, float denaria) const
{
    return sng(Portaria / 3600.0 * denaria);
}

float clCalcComuni::calc_portaria(float Massica, float denaria) const
{
    return sng(div(Massica, denaria) * 3600.0);
}

float clCalcComuni::calc_portariavf(float Vf, float af) const
{
    return sng(static_cast<double>(Vf) * af * 3600.0);
}

float clCalcComuni::calc_umf(float pa, float Vf, float Palt, float dtc, float Spal) const
{
    if (pa == 0)
        return sng(div(static_cast<double>(Vf) * Palt, static_cast<double>(Palt) - dtc));
    return sng(div(static_cast<double>(pa) * Palt * Vf,
                   (static_cast<double>(Palt) - dtc) * (static_cast<double>(pa) - Spal)));
}

float clCalcComuni::calc_AcquaCond(float m1, float d1, float X1, float X2) const
{
    return sng(div(m1, d1) * (static_cast<double>(X1) - X2) / 1000.0 * 1000.0 * 1000.0 * 3600.0);
}

} // namespace OndrixCoil
