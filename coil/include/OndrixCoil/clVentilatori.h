#pragma once
// clVentilatori: the fans and their curve (Calcoli.Vent): four curve points
// (flow per fan m3/h, pressure Pa) or a polynomial, margins, search bounds.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clVentilatori : public Object {
public:
    // ---- Properties, in the order of the interface.
    // Reference air of the dual-outlet density ratio: relative humidity (%)
    // and temperature (degC); a Get of a stored 0 stores and returns 20.
    float Uraria_Ref() const;
    void setUraria_Ref(float v) { m_Uraria_Ref = v; }
    float Taria_Ref() const;
    void setTaria_Ref(float v) { m_Taria_Ref = v; }
    // Air of the dual-outlet coil: relative humidity (%) and temperature (degC).
    float UrariaUscDual() const { return m_UrariaUscDual; }
    void setUrariaUscDual(float v) { m_UrariaUscDual = v; }
    float TariaUscDual() const { return m_TariaUscDual; }
    void setTariaUscDual(float v) { m_TariaUscDual = v; }
    // Margins on the pressure the fan must overcome: PercPa in Pa, PercBatt
    // in % of the coil's air pressure drop; PercCurva scales the curve's
    // flows and pressures by (1 + PercCurva/100). Port1, Port2: bounds of the
    // operating-point search, air flow of all fans in m3/h.
    float PercPa() const { return m_PercPa; }
    void setPercPa(float v) { m_PercPa = v; }
    float PercBatt() const { return m_PercBatt; }
    void setPercBatt(float v) { m_PercBatt = v; }
    float PercCurva() const { return m_PercCurva; }
    void setPercCurva(float v) { m_PercCurva = v; }
    float Port2() const { return m_Port2; }
    void setPort2(float v) { m_Port2 = v; }
    float Port1() const { return m_Port1; }
    void setPort1(float v) { m_Port1 = v; }
    // Fan position (-): 0 the fan moves the air leaving the coil, 1 the air
    // entering it, 2 the entering air with the density ratio taken as 1.
    uint8_t Orientvent() const { return m_Orientvent; }
    void setOrientvent(uint8_t v) { m_Orientvent = v; }
    // Constant term of the polynomial curve, Pa.
    float A0() const { return m_A0; }
    void setA0(float v) { m_A0 = v; }
    // Fan diameter and two more sizes, mm (stored only).
    int16_t Diametro() const { return m_Diametro; }
    void setDiametro(int16_t v) { m_Diametro = v; }
    int16_t Lm() const { return m_Lm; }
    void setLm(int16_t v) { m_Lm = v; }
    int16_t Cm() const { return m_Cm; }
    void setCm(int16_t v) { m_Cm = v; }
    // Fan code (text).
    const std::string &Mn() const { return m_Mn; }
    void setMn(const std::string &v) { m_Mn = v; }
    // Polynomial curve: pressure (Pa) = A0 + A1 x + ... + A6 x^6, x the flow
    // per fan in m3/h. Four-point curve: Mc1..Mc4 flow per fan (m3/h),
    // Pa1..Pa4 pressure (Pa), point 1 at the lowest flow.
    float A6() const { return m_A6; }
    void setA6(float v) { m_A6 = v; }
    float A5() const { return m_A5; }
    void setA5(float v) { m_A5 = v; }
    float A4() const { return m_A4; }
    void setA4(float v) { m_A4 = v; }
    float A3() const { return m_A3; }
    void setA3(float v) { m_A3 = v; }
    float A2() const { return m_A2; }
    void setA2(float v) { m_A2 = v; }
    float A1() const { return m_A1; }
    void setA1(float v) { m_A1 = v; }
    float Pa4() const { return m_Pa4; }
    void setPa4(float v) { m_Pa4 = v; }
    float Mc4() const { return m_Mc4; }
    void setMc4(float v) { m_Mc4 = v; }
    float Pa3() const { return m_Pa3; }
    void setPa3(float v) { m_Pa3 = v; }
    float Mc3() const { return m_Mc3; }
    void setMc3(float v) { m_Mc3 = v; }
    float Pa2() const { return m_Pa2; }
    void setPa2(float v) { m_Pa2 = v; }
    float Mc2() const { return m_Mc2; }
    void setMc2(float v) { m_Mc2 = v; }
    float Pa1() const { return m_Pa1; }
    void setPa1(float v) { m_Pa1 = v; }
    float Mc1() const { return m_Mc1; }
    void setMc1(float v) { m_Mc1 = v; }
    // Model, name and kind of the fan (text).
    const std::string &Modello() const { return m_Modello; }
    void setModello(const std::string &v) { m_Modello = v; }
    const std::string &Nome() const { return m_Nome; }
    void setNome(const std::string &v) { m_Nome = v; }
    const std::string &TipoVent() const { return m_TipoVent; }
    void setTipoVent(const std::string &v) { m_TipoVent = v; }

    // ---- Methods. X is a flow per fan in m3/h; results are pressures in Pa.
    // Straight pieces of the four-point curve through points 1-2, 2-3, 3-4.
    float tratto1(float X) const;
    float tratto2(float X) const;
    float tratto3(float X) const;
    // The four-point curve scaled by PercCurva (%); 0 outside Mc1 < x <= Mc4.
    float Tratto(float X, float PercCurva) const;
    // One step of the operating-point search (driver's fan loop): 0 the
    // present flow Batt.Portaria is the operating point, 2 a bound moved
    // (Port1 up or Port2 down to the present flow), 1 no operating point
    // within the step bound.
    uint8_t gestvent();
    // Density ratio of (Taria degC, uraria %) to (Taria_Ref, ur_aria_ref) at Batt.Patm.
    float radd1(float Taria, float &uraria, float &Taria_Ref, float &ur_aria_ref) const;
    // Fan pressure (Pa) of the four-point curve for the coil's mass flow at
    // that air state, per fan.
    float dpvent1(float Taria, float &uraria) const;

private:
    mutable float m_Uraria_Ref{0};
    mutable float m_Taria_Ref{0};
    float m_UrariaUscDual{0};
    float m_TariaUscDual{0};
    float m_PercPa{0};
    float m_PercBatt{0};
    float m_PercCurva{0};
    float m_Port2{0};
    float m_Port1{0};
    uint8_t m_Orientvent{0};
    float m_A0{0};
    int16_t m_Diametro{0};
    int16_t m_Lm{0};
    int16_t m_Cm{0};
    std::string m_Mn;
    float m_A6{0};
    float m_A5{0};
    float m_A4{0};
    float m_A3{0};
    float m_A2{0};
    float m_A1{0};
    float m_Pa4{0};
    float m_Mc4{0};
    float m_Pa3{0};
    float m_Mc3{0};
    float m_Pa2{0};
    float m_Mc2{0};
    float m_Pa1{0};
    float m_Mc1{0};
    std::string m_Modello;
    std::string m_Nome;
    std::string m_TipoVent;
};

} // namespace OndrixCoil
