#pragma once
// clTubi: the tubes (Calcoli.Tubi): outside diameter dia (mm), wall Sptub
// and inside diameter Dit (m), material, conductivity (W/m K), inner-surface
// type.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clTubi : public Object {
public:
    // ---- Properties, in the order of the interface.
    // Coefficients of the inner-surface types (-), loaded with TipoTubo.
    float nsaha() const { return m_nsaha; }
    void setnsaha(float v) { m_nsaha = v; }
    float csaha() const { return m_csaha; }
    void setcsaha(float v) { m_csaha = v; }
    float nakers() const { return m_nakers; }
    void setnakers(float v) { m_nakers = v; }
    float cakers() const { return m_cakers; }
    void setcakers(float v) { m_cakers = v; }
    float btipo() const { return m_btipo; }
    void setbtipo(float v) { m_btipo = v; }
    float atipo() const { return m_atipo; }
    void setatipo(float v) { m_atipo = v; }
    float ntipo() const { return m_ntipo; }
    void setntipo(float v) { m_ntipo = v; }
    float catipo() const { return m_catipo; }
    void setcatipo(float v) { m_catipo = v; }
    // Inner-surface type as text, written at the end of a run (text).
    const std::string &TipoTuboS() const { return m_TipoTuboS; }
    void setTipoTuboS(const std::string &v) { m_TipoTuboS = v; }
    // Row-pitch code of the designation (text, from the fin table).
    const std::string &ptr_st() const { return m_ptr_st; }
    void setptr_st(const std::string &v) { m_ptr_st = v; }
    // Tubes of the differentiated fin-pitch zones (-).
    float NumeroTubiPasso3() const { return m_NumeroTubiPasso3; }
    void setNumeroTubiPasso3(float v) { m_NumeroTubiPasso3 = v; }
    float NumeroTubiPasso1() const { return m_NumeroTubiPasso1; }
    void setNumeroTubiPasso1(float v) { m_NumeroTubiPasso1 = v; }
    float NumeroTubiPasso2() const { return m_NumeroTubiPasso2; }
    void setNumeroTubiPasso2(float v) { m_NumeroTubiPasso2 = v; }
    // Inner-surface type: 0 smooth, 1 rifled, 2 grooved, 3 smooth with
    // turbulators. Outside the free-geometry mode 1 and 3 are refused with a
    // message box; an accepted type loads its coefficients from tipotubo.
    uint8_t TipoTubo() const { return m_TipoTubo; }
    void setTipoTubo(uint8_t v);
    // Tube conductivity, W/(m K).
    float condtubi() const { return m_condtubi; }
    void setcondtubi(float v) { m_condtubi = v; }
    // Feed position, surface codes and description (text; stored only).
    const std::string &PosizAliment() const { return m_PosizAliment; }
    void setPosizAliment(const std::string &v) { m_PosizAliment = v; }
    uint8_t Suptub_st() const { return m_Suptub_st; }
    void setSuptub_st(uint8_t v) { m_Suptub_st = v; }
    const std::string &Suptub() const { return m_Suptub; }
    void setSuptub(const std::string &v) { m_Suptub = v; }
    const std::string &DescrTubo() const { return m_DescrTubo; }
    void setDescrTubo(const std::string &v) { m_DescrTubo = v; }
    // Inside diameter, m.
    float Dit() const { return m_Dit; }
    void setDit(float v) { m_Dit = v; }
    // Wall thickness, m.
    float Sptub() const { return m_Sptub; }
    void setSptub(float v) { m_Sptub = v; }
    // Outside diameter, mm.
    float dia() const { return m_dia; }
    void setdia(float v) { m_dia = v; }
    // Tube material: "C" copper, "A" aluminium, "S" steel.
    const std::string &Mattub() const { return m_Mattub; }
    void setMattub(const std::string &v) { m_Mattub = v; }
    // Name (text).
    const std::string &Nome() const { return m_Nome; }
    void setNome(const std::string &v) { m_Nome = v; }

    // ---- Methods.
    // Diameter over the fin collars: Dit + 2 Sptub, plus 2 Spal when pa is
    // not 0 (lengths in one unit, m in the calculation).
    float calc_dtc(float pa, float Dit, float Sptub, float Spal) const;

private:
    float m_nsaha{0};
    float m_csaha{0};
    float m_nakers{0};
    float m_cakers{0};
    float m_btipo{0};
    float m_atipo{0};
    float m_ntipo{0};
    float m_catipo{0};
    std::string m_TipoTuboS;
    std::string m_ptr_st;
    float m_NumeroTubiPasso3{0};
    float m_NumeroTubiPasso1{0};
    float m_NumeroTubiPasso2{0};
    uint8_t m_TipoTubo{0};
    float m_condtubi{0};
    std::string m_PosizAliment;
    uint8_t m_Suptub_st{0};
    std::string m_Suptub;
    std::string m_DescrTubo;
    float m_Dit{0};
    float m_Sptub{0};
    float m_dia{0};
    std::string m_Mattub;
    std::string m_Nome;
};

} // namespace OndrixCoil
