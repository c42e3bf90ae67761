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
    float Uraria_Ref() const { return m_Uraria_Ref; }
    void setUraria_Ref(float v) { m_Uraria_Ref = v; }
    float Taria_Ref() const { return m_Taria_Ref; }
    void setTaria_Ref(float v) { m_Taria_Ref = v; }
    float UrariaUscDual() const { return m_UrariaUscDual; }
    void setUrariaUscDual(float v) { m_UrariaUscDual = v; }
    float TariaUscDual() const { return m_TariaUscDual; }
    void setTariaUscDual(float v) { m_TariaUscDual = v; }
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
    uint8_t Orientvent() const { return m_Orientvent; }
    void setOrientvent(uint8_t v) { m_Orientvent = v; }
    float A0() const { return m_A0; }
    void setA0(float v) { m_A0 = v; }
    int16_t Diametro() const { return m_Diametro; }
    void setDiametro(int16_t v) { m_Diametro = v; }
    int16_t Lm() const { return m_Lm; }
    void setLm(int16_t v) { m_Lm = v; }
    int16_t Cm() const { return m_Cm; }
    void setCm(int16_t v) { m_Cm = v; }
    const std::string &Mn() const { return m_Mn; }
    void setMn(const std::string &v) { m_Mn = v; }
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
    const std::string &Modello() const { return m_Modello; }
    void setModello(const std::string &v) { m_Modello = v; }
    const std::string &Nome() const { return m_Nome; }
    void setNome(const std::string &v) { m_Nome = v; }
    const std::string &TipoVent() const { return m_TipoVent; }
    void setTipoVent(const std::string &v) { m_TipoVent = v; }

private:
    float m_Uraria_Ref{0};
    float m_Taria_Ref{0};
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
