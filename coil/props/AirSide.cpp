// Air-side heat-transfer and friction correlations of clCalcComuni for the
// fin geometries that have their own (Colburn j and friction f factors), the
// fin-pitch fits of table constants, and the heat-transfer correction from
// the optimisation code. pa is the fin pitch in m, Redc / Re the air Reynolds
// number on the collar diameter dc (m), nranghi the rows, Dh the hydraulic
// diameter (m). Constants written with F are held in a Single.
#include "OndrixCoil.h"
#include "coil/base/Num.h"

#include <algorithm>

namespace OndrixCoil {

using namespace num;

namespace {

// Fin pitch in mm as Single, clamped to lo ... hi.
float pitchMm(float pa, float lo, float hi)
{
    float x = sng(1000.0 * pa);
    if (x < lo)
        x = lo;
    if (x > hi)
        x = hi;
    return x;
}

// Clamp of the "0722intake" correlations: 1.5 ... 2.5 mm, written back.
void clampIntake(float &pa)
{
    constexpr float kHi = static_cast<float>(2.5 / 1000);
    constexpr float kLo = static_cast<float>(1.5 / 1000);
    if (pa >= kHi)
        pa = kHi;
    if (pa <= kLo)
        pa = kLo;
}

const std::string &coilType()
{
    return oCalcoli().Batt()->TipoBatt();
}

} // namespace

// ---- Fin-pitch fits -----------------------------------------------------------

float clCalcComuni::calc_Cgrande(const std::string &Geom, float pa) const
{
    if (Geom != "1026")
        return 0;
    const double x = pitchMm(pa, 1.6f, 2.5f);
    return sng(0.767468441 * pow(x, -1.3764421));
}

float clCalcComuni::calc_A(const std::string &Geom, float pa) const
{
    if (Geom != "1026")
        return 0;
    const double x = pitchMm(pa, 1.6f, 2.5f);
    return sng(0.01433331 * log(x) - 0.01535796);
}

float clCalcComuni::calc_cc(const std::string &Geom, float pa) const
{
    const double x = 1000.0 * pa;
    if (Geom == "1022mt")
        return sng(0.0104055717 * pow(x, -0.198562627));
    if (Geom == "0713sp")
        return sng(0.0124906964 * pow(x, -0.251967221));
    return 0;
}

float clCalcComuni::calc_nn(const std::string &Geom, float pa) const
{
    const double x = 1000.0 * pa;
    if (Geom == "1022mt")
        return sng(1.43228833 * pow(x, 0.18271217));
    if (Geom == "0713sp")
        return sng(1.678947 * pow(x, -0.03660183));
    return 0;
}

void clCalcComuni::SetFKCorrOttim() const
{
    Calcoli &c = oCalcoli();
    auto batt = c.Batt();
    batt->setFKCorr(1);
    if (c.Ottim() == "22")
        batt->setFKCorr(0.8f);
    if (c.Ottim() == "23")
        batt->setFKCorr(1.4f);
}

// ---- Single-argument Colburn factors --------------------------------------------

double clCalcComuni::j1022c(float Re) const
{
    return vb::finite(0.3281114f * pow(Re, -0.375) + -0.003085643f);
}

double clCalcComuni::j1327c(float Re) const
{
    return vb::finite(0.17464565 * pow(Re, -0.5140542) + 0.00611077325);
}

double clCalcComuni::j1016c(float Re) const
{
    return vb::finite(0.28053525f * pow(Re, -0.375) + -0.002638224765f);
}

// ---- Colburn factors of geometry codes ----------------------------------------------

float clCalcComuni::j1022t(float pa, float Redc, float dc, float nranghi, float Dh) const
{
    auto fin = oCalcoli().Aletta();
    const double N = nranghi, R = Redc;
    const double lnR = log(R);
    const double P3 = sng(-0.361 - div(0.042 * N, lnR) + 0.158 * N * pow(div(pa, dc), 0.41));
    const double P4 = sng(-1.224 - div(0.076 * pow(div(fin->Ptr(), Dh), 1.42), lnR));
    const double P5 = sng(0.058 * N * lnR - 0.083);
    const double P6 = sng(1.2 * log(div(R, N)) - 5.735);
    return sng(0.018943f * pow(R, -0.242211f * P3) * pow(N, -0.041268f * P4) *
               pow(div(pa, dc), -0.022752f * P5) * pow(div(pa, Dh), 2.155654f * P6) *
               pow(div(pa, fin->Palt()), -0.310543f));
}

float clCalcComuni::j1535qda(float pa, float Redc, float dc, float &nranghi) const
{
    const std::string &type = coilType();
    const double x = div(pa, dc);
    const double R = Redc;
    if (type == "E" || type == "W")
        return sng(pow(R, -0.375) * exp(-2.81010543279066 * x + 0.04565858591194 * nranghi) *
                       0.294212123999099 +
                   0.00155972649821 * x + 0.00131102649817);
    if (type == "C") {
        if (nranghi > 4)
            nranghi = 4;
        return sng(0.017201717 * pow(R, -0.18626946465082) * pow(x, -0.616325892161572) *
                   pow(1.0 + log(nranghi), 0.494728846545685));
    }
    return 0;
}

float clCalcComuni::j0713sp(float pa, float Redc, float dc, float nranghi) const
{
    const std::string &type = coilType();
    double a, b, c, d;
    if (type == "C") {
        a = 1.4955177f;
        b = 0.808763f;
        c = 0.0010345741f;
        d = -0.120808662869255f;
    } else if (type == "E" || type == "W") {
        a = 3.8774478f;
        b = 0.90380156f;
        c = 0.59322333f;
        d = -0.133068437226794f;
    } else {
        return 0;
    }
    const double x = div(pa, dc);
    const double N = nranghi, R = Redc;
    const double lnR = log(R);
    const double J1 = sng(div(0.198 * N, lnR) - 0.647 - 0.458 * x + div(2.52 * N, R));
    const double J2 = sng(div(1.125 * N, lnR) + 0.116 + div(47.6 * N, R));
    const double J3 = sng(div(175.0 * x, R) + 0.5 - div(3.08, lnR));
    const double xs = sng(x);
    return sng(a * pow(R, b * J1) * pow(xs, c * J2) * pow(N, d * J3));
}

float clCalcComuni::j1032(float pa, float Redc, float dc, float nranghi) const
{
    const double N = nranghi;
    return sng(0.123f * pow(div(log(N + 1.0), N + 1.0), -0.31823291f) *
               pow(div(pa, dc), -0.0975f) * pow(Redc, -0.371829062f));
}

float clCalcComuni::j0722intake(float &pa, float Redc, float dc, float nranghi, float Dh) const
{
    clampIntake(pa);
    const std::string &type = coilType();
    double f = 0, g = 0, h = 0, r = 0, l = 0, m = 0, o = 0;
    bool known = true;
    if (type == "C") {
        f = 0.22515051f;
        g = -0.0286810517863091f;
        h = -1.24492313152526f;
        r = -2.20514397678921f;
        l = -0.0939007169617664f;
        m = 1.9398811f;
        o = 0.42005107f;
    } else if (type == "W" || type == "E") {
        f = type == "W" ? 0.0345112f : 0.034856312f;
        g = 0.0194118f;
        h = 0.289601f;
        r = 0;
        l = -0.0310515f;
        m = 1.63688f;
        o = -0.234905f;
    } else {
        known = false;
    }
    float E = 0;
    if (known) {
        const double N = nranghi, R = Redc;
        const double lnR = log(R);
        const double P3 =
            sng(-0.361 - div(0.042 * N, lnR) + 0.158 * N * pow(div(pa, dc), 0.41));
        const double P4 = sng(-1.224 - div(0.076 * pow(div(21.65, 1000.0 * Dh), 1.42), lnR));
        const double P5 = sng(0.058 * N * lnR - 0.083);
        const double P6 = sng(1.2 * log(div(R, N)) - 5.735);
        E = sng(f * pow(R, g * P3) * pow(N, h * P4 + r) * pow(div(pa, dc), l * P5) *
                pow(div(pa, Dh), m * P6) * pow(1000.0 * pa / 25.0, o));
    }
    Calcoli &c = oCalcoli();
    const double Rt = div(static_cast<double>(c.umf()) * c.denaria() * c.dtc(), c.viscaria());
    const float F = sng(0.25 * pow(Rt, -0.375) - 0.00163897);
    return E > F ? E : F;
}

float clCalcComuni::j1228qld(float pa, float Redc, float dc, float &nranghi) const
{
    if (nranghi > 8)
        nranghi = 8;
    return sng(0.1047443 * pow(Redc, -0.421306756330124) * pow(div(pa, dc), -0.581595894463207) *
               pow(1.0 + log(nranghi), 1.03264852507066));
}

// ---- Friction factors ------------------------------------------------------------------

float clCalcComuni::f0722intake(float &pa, float Redc, float dc, float /*nranghi*/) const
{
    clampIntake(pa);
    const double x = div(pa, dc);
    const double F1 = sng(0.656 * x - 1.485 + 0.9872685);
    const double F2 = sng(1.04 - div(125.0, Redc));
    return sng(0.36872452f * pow(Redc, 1.9642332f * F1) *
               pow(sng(x), -2.51709159987508f * F2));
}

float clCalcComuni::f1032(float pa, float Redc, float dc) const
{
    return sng(1.07e-7 * pow(Redc, 1.806) * pow(div(pa, dc), 0.249));
}

float clCalcComuni::f0713sp(float pa, float Redc, float dc, float nranghi) const
{
    const double x = div(pa, dc);
    const double F1 = sng(0.656 * x - 1.485 + 1.413315);
    const double F2 = sng(1.04 - div(125.0, Redc));
    return sng(11.151054f * pow(Redc, -2.00686336932842f * F1) *
               pow(sng(x), 2.3333058f * F2) * pow(nranghi, 0.005792733f));
}

float clCalcComuni::f0722intake_old(float pa, float Redc, float dc, float nranghi) const
{
    const double x = div(pa, dc);
    const double F1 = sng(0.656 * x - 1.485 + 0.9872685);
    const double F2 = sng(1.04 - div(125.0, Redc));
    return sng(0.5795391f * pow(Redc, 2.068308f * F1) * pow(sng(x), -2.771697f * F2) *
               pow(nranghi, -0.07483179f));
}

// ---- Coefficients of the general expression for geometry "1226" ---------------------

void clCalcComuni::j1226(float pa) const
{
    Calcoli &c = oCalcoli();
    auto fin = c.Aletta();
    const std::string type = c.Batt()->TipoBatt();
    const double mm = 1000.0 * pa;
    if (type == "W" || type == "C") {
        float k = 0.95f;
        if (type == "C") {
            const double y = pitchMm(pa, 1.8f, 3.2f);
            k = sng(div(1.610916011, 0.181205461526446 * y + 1.21845387657989));
        }
        fin->setA(sng(k * 0.00596173));
        fin->setCgrande(sng(k * 0.170386));
        c.setnpa(1);
        c.setcpa(sng(div(1.0, exp(3.00107 - 4.6734 * pow(mm, -0.10608)))));
        fin->setN(-0.5140542f);
    } else if (type == "E") {
        fin->setA(0.0001338524f);
        fin->setCgrande(0.9948857f);
        c.setnpa(sng(div(-1.0, 0.8118 * log(mm) + 2.1633)));
        c.setcpa(sng(div(1.0, 4.4872 * log(mm) + 0.9115)));
        fin->setN(1);
    }
}

} // namespace OndrixCoil
