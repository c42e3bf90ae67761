// Coil geometry formulas: diameters of the air passage, air-side surfaces,
// internal volumes, standard header depth and approximate weight.
// Lengths in m (the header outside diameter in mm); volumes in l, surfaces
// in m2, weight in kg, header depth in mm. pi is 3.142 (3.14 for the return
// bends of the internal volume).
#include "OndrixCoil/clCalcComuni.h"
#include "coil/base/Num.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace OndrixCoil {

using num::kPi;

float clCalcComuni::calc_diametroequivalente(float supaletta, float Ntubiutilizzati)
{
    return vb::CSng(vb::sqrt(vb::div(supaletta, Ntubiutilizzati) * 4.0 / kPi));
}

float clCalcComuni::calc_diametroidraulico(float PassoAlette, float spessorealetta,
                                           float passoaltezza, float dtc, float passotraranghi)
{
    const double g = static_cast<double>(PassoAlette) - spessorealetta;
    const double d = dtc;
    const double num = 4.0 * g * (static_cast<double>(passoaltezza) - d) * passotraranghi;
    const double den =
        2.0 * (static_cast<double>(passoaltezza) * passotraranghi - kPi * d * d / 4.0) +
        g * kPi * d;
    return vb::CSng(vb::div(num, den));
}

float clCalcComuni::calc_supscambioalette(float lungpacco, float PassoAlette, float Ntubi,
                                          float nranghi, float passotraranghi,
                                          float passoinaltezza, float dtc, float spessorealetta,
                                          float ntsalt)
{
    const double d = dtc;
    if (PassoAlette != 0) {
        const double n = vb::div(static_cast<double>(lungpacco) * 1000.0,
                                 static_cast<double>(PassoAlette) * 1000.0) *
                         Ntubi * nranghi;
        const double g = static_cast<double>(PassoAlette) - spessorealetta;
        return vb::CSng(2.0 * n *
                        (static_cast<double>(passotraranghi) * passoinaltezza -
                         kPi * d * d / 4.0 + g * kPi * d / 2.0));
    }
    return vb::CSng((static_cast<double>(Ntubi) * nranghi - ntsalt) * kPi * d * lungpacco);
}

float clCalcComuni::calc_supalette(float lungpacco, float PassoAlette, float Ntubi, float nranghi,
                                   float passotraranghi, float Palt, float dtc)
{
    const double d = dtc;
    return vb::CSng(2.0 *
                    vb::div(static_cast<double>(lungpacco) * 1000.0,
                            static_cast<double>(PassoAlette) * 1000.0) *
                    Ntubi * nranghi *
                    (static_cast<double>(passotraranghi) * Palt - kPi * d * d / 4.0));
}

float clCalcComuni::calc_stdalette(uint8_t /*TipoEvap*/)
{
    return 0;
}

float clCalcComuni::calc_stdtubi(uint8_t /*TipoEvap*/)
{
    return 0;
}

float clCalcComuni::calc_volint(float Dit, float Lpacco, float Ntubiutil, float Palt, float Nalim)
{
    const double d = Dit;
    const double bends = (static_cast<double>(Ntubiutil) - Nalim) * 3.14 * Palt / 2.0;
    return vb::CSng(d * d * kPi / 4.0 * (bends + static_cast<double>(Ntubiutil) * Lpacco) *
                    1000.0);
}

float clCalcComuni::calc_profSTD(uint8_t SelDiaCol, float Ptr, float nr, float DcollExt)
{
    if (SelDiaCol == 0)
        return 0;
    const double depth = static_cast<double>(Ptr) * 1000.0 * nr;
    const float a = vb::CSng(depth);
    const float b = vb::CSng(2.0 * DcollExt + 5.0);
    const double x = b >= a ? 2.0 * DcollExt + 5.0 : depth + DcollExt;
    const int32_t v = vb::CLng(vb::Int(x));
    const double c = vb::Val(vb::Right(std::to_string(v), 2));
    const double base = vb::Int(v / 100.0) * 100.0;
    return vb::CSng(c >= 50 ? base + 100.0 : base + 50.0);
}

float clCalcComuni::calc_VolintColl(uint8_t SelDiaCol, float Palt, float Ntubi, float Dcoll)
{
    if (SelDiaCol == 0)
        return 0;
    const double d = Dcoll;
    return vb::CSng(2.0 * d * d * kPi / 4.0 * Palt * Ntubi * 1000.0);
}

float clCalcComuni::calc_PesoAppr(float Dit, float Sptub, float Ntubi, float nr, float Lpacco,
                                  float Palt, float pa, float Ptr, float Spall, uint8_t TypAll)
{
    const double finDensity = TypAll == 2 ? 8900.0 : 2700.0; // kg/m3, copper or aluminium
    const double tubeLength = static_cast<double>(Lpacco) * 1.04 + 40.0 / 1000.0;
    double mass = tubeLength * Dit * kPi * Sptub * Ntubi * nr * 8900.0;
    if (pa != 0)
        mass += vb::div(static_cast<double>(Palt) * Ntubi * nr * Ptr * Spall * Lpacco, pa) *
                finDensity;
    return vb::CSng(mass);
}

} // namespace OndrixCoil
