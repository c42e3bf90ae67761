// The fan object: its curve (four points or a polynomial), the density
// ratios and one step of the operating-point search.
#include "OndrixCoil/clVentilatori.h"

#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clCalcComuni.h"
#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"

#include <cmath>

namespace OndrixCoil {

namespace {

// Pressure (Pa) on the straight line through (mcA, paA) and (mcB, paB).
float piece(float X, float mcA, float paA, float mcB, float paB)
{
    // Example: points (1000, 200) and (2000, 100) give a slope of -0.1, so X = 1500 gives 150 Pa.
    const float slope = vb::CSng(vb::div(static_cast<double>(paB) - paA,
                                         static_cast<double>(mcB) - mcA));
    return vb::CSng(paA + static_cast<double>(slope) * (static_cast<double>(X) - mcA));
}

// A search that has not settled within this many narrowing steps ends.
constexpr int32_t kMaxSteps = 10;
// Relative band of the operating point: |1 - fan pressure / needed pressure|.
constexpr float kBand = 0.05f;

} // namespace

// A stored 0 becomes the 20 % reference humidity and is kept.
float clVentilatori::Uraria_Ref() const
{
    if (m_Uraria_Ref == 0)
        m_Uraria_Ref = 20;
    return m_Uraria_Ref;
}

// A stored 0 becomes the 20 degC reference temperature and is kept.
float clVentilatori::Taria_Ref() const
{
    if (m_Taria_Ref == 0)
        m_Taria_Ref = 20;
    return m_Taria_Ref;
}

float clVentilatori::tratto1(float X) const
{
    return piece(X, m_Mc1, m_Pa1, m_Mc2, m_Pa2);
}

float clVentilatori::tratto2(float X) const
{
    return piece(X, m_Mc2, m_Pa2, m_Mc3, m_Pa3);
}

float clVentilatori::tratto3(float X) const
{
    return piece(X, m_Mc3, m_Pa3, m_Mc4, m_Pa4);
}

// The curve is stretched by PercCurva. The flow is divided by k, the segment holding it is
// evaluated, and the pressure is multiplied by k: PercCurva 10 and X 2200 read the curve at 2000.
// A flow at or below Mc1, or above Mc4, gives 0.
float clVentilatori::Tratto(float X, float PercCurva) const
{
    const double k = 1.0 + PercCurva / 100.0;
    const float x = vb::CSng(vb::div(X, k));
    float b = 0;
    if (m_Mc1 < x && x < m_Mc2)
        b = tratto1(x);
    else if (m_Mc2 <= x && x < m_Mc3)
        b = tratto2(x);
    else if (m_Mc3 <= x && x <= m_Mc4)
        b = tratto3(x);
    return vb::CSng(k * b);
}

// Ratio of the air density at (Taria, uraria) to the density at the reference state, both at the
// coil's Patm.
float clVentilatori::radd1(float Taria, float &uraria, float &TariaRef, float &ur_aria_ref) const
{
    Calcoli &engine = oCalcoli();
    auto cc = engine.CalcComuni();
    const float p = engine.Batt()->Patm();
    return vb::CSng(vb::div(cc->denariaum(Taria, uraria, p), cc->denariaum(TariaRef, ur_aria_ref, p)));
}

// Volume flow per fan in m3/h is the mass flow times 3600, divided by the density, divided by the
// fans. It is then read on the four-point curve of the engine's Vent with that object's PercCurva,
// whatever TipoVent says.
float clVentilatori::dpvent1(float Taria, float &uraria) const
{
    Calcoli &engine = oCalcoli();
    auto batt = engine.Batt();
    const double den = engine.CalcComuni()->denariaum(Taria, uraria, batt->Patm());
    const float q =
        vb::CSng(vb::div(vb::div(static_cast<double>(batt->Massica()) * 3600.0, den),
                         batt->NumeroFans()));
    auto vent = engine.Vent();
    return vent->Tratto(q, vent->PercCurva());
}

// One step of the operating-point search. It returns 0 when the fan pressure lies within kBand of
// the needed pressure, and 1 once the step count passes kMaxSteps. Otherwise it returns 2 after
// moving one flow bound to the current Portaria.
uint8_t clVentilatori::gestvent()
{
    Calcoli &engine = oCalcoli();
    auto batt = engine.Batt();
    auto cc = engine.CalcComuni();
    RunState &rs = runState(engine);
    const float patm = batt->Patm();

    auto curve = [&](float q) {
        return engine.TipoVent() == 0 ? Tratto(q, m_PercCurva) : cc->calc_Curva(q, m_PercCurva);
    };
    const bool knownCurve = engine.TipoVent() == 0 || engine.TipoVent() == 1;
    // With an unknown curve type or an orientation above 2, no pressure is computed, and the
    // pressvent of the run state is reused as it stands.
    if (knownCurve && m_Orientvent <= 2) {
        double ratio = 1;
        float pf = 0;
        // In dual mode the density ratio takes the dual outlet air against the reference state,
        // and the pressure always comes from the four-point curve through dpvent1.
        if (m_Orientvent == 0 && batt->Dual()) {
            float ur = m_UrariaUscDual, tRef = Taria_Ref(), urRef = Uraria_Ref();
            ratio = radd1(m_TariaUscDual, ur, tRef, urRef);
            pf = dpvent1(m_TariaUscDual, ur);
        } else if (m_Orientvent == 0) {
            const double rho20 = cc->denariaum(20, 20, patm);
            ratio = vb::div(cc->denariaum(engine.tariausc(), engine.urariausc(), patm), rho20);
            const double den = cc->denariaumus(engine.tariausc(), engine.xusc(), patm);
            pf = curve(vb::CSng(vb::div(vb::div(static_cast<double>(batt->Massica()) * 3600.0, den),
                                        batt->NumeroFans())));
        } else {
            // Orientation 1 scales by the inlet air density against 20 degC / 20 % air;
            // orientation 2 keeps the ratio at 1. Both read the curve at Portaria per fan.
            if (m_Orientvent == 1)
                ratio = vb::div(cc->denariaum(batt->Tariaingr(), batt->Urariaingr(), patm),
                                cc->denariaum(20, 20, patm));
            pf = curve(vb::CSng(vb::div(batt->Portaria(), batt->NumeroFans())));
        }
        rs.pressvent = vb::CSng(pf * ratio);
    }
    const float pf = rs.pressvent;

    rs.contavent += 1;

    // Pressure (Pa) the fan must overcome: the coil's plus the margins.
    const double dpv = engine.dpv();
    // The margins add up: dpv 150 Pa, PercBatt 20 and PercPa 30 need 150 + 30 + 30 = 210 Pa.
    double need = dpv;
    if (m_PercBatt != 0)
        need += m_PercBatt / 100.0 * dpv;
    if (m_PercPa != 0)
        need += m_PercPa;
    // Example: with a need of 200 Pa, a fan pressure of 195 gives |1 - 0.975| = 0.025, which lies
    // inside the band; 180 gives 0.1 and the search goes on.
    if (std::fabs(1.0 - vb::div(pf, need)) <= kBand)
        return 0;
    if (rs.contavent > kMaxSteps)
        return 1; // no operating point: the bounds stay as they are
    // A fan that falls short makes the current flow the upper bound Port2; otherwise it becomes
    // the lower bound Port1.
    if (need > pf)
        m_Port2 = batt->Portaria();
    else
        m_Port1 = batt->Portaria();
    return 2;
}

// A sixth-degree polynomial with coefficients A0 to A6 is evaluated at X / k and multiplied by k,
// the same stretching that Tratto applies.
float clCalcComuni::calc_Curva(float X, float PercCurva)
{
    auto vent = oCalcoli().Vent();
    const double k = 1.0 + PercCurva / 100.0;
    const double x = vb::CSng(vb::div(X, k));
    const double p = vent->A0() + vent->A1() * x + vent->A2() * x * x +
                     vent->A3() * std::pow(x, 3) + vent->A4() * std::pow(x, 4) +
                     vent->A5() * std::pow(x, 5) + vent->A6() * std::pow(x, 6);
    return vb::CSng(k * p);
}

// The first curve point scaled by the curve stretch and the fan count: Mc1 1000, PercCurva 10 and
// 2 fans give 2200. The division by 100.0 is done in double, so PercCurva is not truncated.
float clCalcComuni::calc_port1(float Mc1, int16_t PercCurva, int16_t NumeroFans)
{
    return vb::CSng((1.0 + PercCurva / 100.0) * Mc1 * NumeroFans);
}

// The last curve point Mc4, scaled in the same way as calc_port1.
float clCalcComuni::calc_port2(float Mc4, int16_t PercCurva, int16_t NumeroFans)
{
    return vb::CSng((1.0 + PercCurva / 100.0) * Mc4 * NumeroFans);
}

} // namespace OndrixCoil
