#pragma once
// clAletta: the fin geometry (Calcoli.Aletta), loaded from table Aletta, and
// the fin-efficiency functions. Lengths in m unless noted.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clAletta : public Object {
public:
    // ---- Fin-efficiency functions (coil/props/FinEfficiency.cpp).
    // Modified Bessel functions I0, I1, K0, K1 by piecewise fits; 0 for X <= 0.
    float bi0(float X) const;
    float bi1(float X) const;
    float bk0(float X) const;
    float bk1(float X) const;
    // Fin-pitch factor and exponent factor of the air-side correlation;
    // PassoAlette in m, TipoAl the fin type code (exact). For "0722cold"
    // calc_cpa_fpaal also sets oCalcoli().Aletta()->A.
    float calc_cpa_fpaal(float PassoAlette, const std::string &TipoAl);
    float calc_npa_fpaal(float PassoAlette, const std::string &TipoAl) const;
    // Polynomial in d27 chosen by Config; may write a default into d27.
    float calc_cpaavalut(float &Config, float &d27) const;

    // ---- Properties, in the order of the interface.
    // Correction factors on the air-side pressure drop and heat-transfer
    // coefficient (-); a Get of a stored 0 stores and returns 1.
    float fkdpv() const;
    void setfkdpv(float v) { m_fkdpv = v; }
    float fkalfa() const;
    void setfkalfa(float v) { m_fkalfa = v; }
    // Fin-pitch limits (mm) of the limit sets: 1 aluminium "A", 2 copper "C"
    // and "T", 3 pre-painted "P", 4 hydrophilic "H"; 0 = not offered.
    float minpassoal4() const { return m_minpassoal4; }
    void setminpassoal4(float v) { m_minpassoal4 = v; }
    float maxpassoal4() const { return m_maxpassoal4; }
    void setmaxpassoal4(float v) { m_maxpassoal4 = v; }
    float minpassoal3() const { return m_minpassoal3; }
    void setminpassoal3(float v) { m_minpassoal3 = v; }
    float maxpassoal3() const { return m_maxpassoal3; }
    void setmaxpassoal3(float v) { m_maxpassoal3 = v; }
    float minpassoal2() const { return m_minpassoal2; }
    void setminpassoal2(float v) { m_minpassoal2 = v; }
    float maxpassoal2() const { return m_maxpassoal2; }
    void setmaxpassoal2(float v) { m_maxpassoal2 = v; }
    float minpassoal1() const { return m_minpassoal1; }
    void setminpassoal1(float v) { m_minpassoal1 = v; }
    float maxpassoal1() const { return m_maxpassoal1; }
    void setmaxpassoal1(float v) { m_maxpassoal1 = v; }
    // Fin materials offered, letters separated by commas (text).
    const std::string &materialialette() const { return m_materialialette; }
    void setmaterialialette(const std::string &v) { m_materialialette = v; }
    // Row limits; pack-length limits minlp/maxlp in mm; tube-count limits.
    int16_t minranghi() const { return m_minranghi; }
    void setminranghi(int16_t v) { m_minranghi = v; }
    int16_t maxranghi() const { return m_maxranghi; }
    void setmaxranghi(int16_t v) { m_maxranghi = v; }
    int16_t minlp() const { return m_minlp; }
    void setminlp(int16_t v) { m_minlp = v; }
    int16_t maxlp() const { return m_maxlp; }
    void setmaxlp(int16_t v) { m_maxlp = v; }
    int16_t mintubi() const { return m_mintubi; }
    void setmintubi(int16_t v) { m_mintubi = v; }
    int16_t maxtubi() const { return m_maxtubi; }
    void setmaxtubi(int16_t v) { m_maxtubi = v; }
    // Row-pitch and inside-diameter codes of the designation (text).
    const std::string &ptr_st() const { return m_ptr_st; }
    void setptr_st(const std::string &v) { m_ptr_st = v; }
    const std::string &dit_st() const { return m_dit_st; }
    void setdit_st(const std::string &v) { m_dit_st = v; }
    // Position of the geometry in the program's lists (-).
    uint8_t poscombo() const { return m_poscombo; }
    void setposcombo(uint8_t v) { m_poscombo = v; }
    // Air-side law: j = raa0at^B * Config * fkconf * Cgrande * Re^(npa N) * cpa + A;
    // pressure drop dp = u^Nn * rho * Config * fkconf * Cc * nr / (2 Dh) (Pa).
    // Exponents and constants of the air-side laws below (-).
    float B() const { return m_B; }
    void setB(float v) { m_B = v; }
    // Fin conductivity, W/(m K).
    float condal() const { return m_condal; }
    void setcondal(float v) { m_condal = v; }
    // Fin type code, trimmed and in lower case (text).
    const std::string &TipoAletta() const { return m_TipoAletta; }
    void setTipoAletta(const std::string &v) { m_TipoAletta = v; }
    // Stored only (-).
    float Npae() const { return m_Npae; }
    void setNpae(float v) { m_Npae = v; }
    float Npax() const { return m_Npax; }
    void setNpax(float v) { m_Npax = v; }
    float Npa0() const { return m_Npa0; }
    void setNpa0(float v) { m_Npa0 = v; }
    float Cpae() const { return m_Cpae; }
    void setCpae(float v) { m_Cpae = v; }
    float Cpax() const { return m_Cpax; }
    void setCpax(float v) { m_Cpax = v; }
    float Cpa0() const { return m_Cpa0; }
    void setCpa0(float v) { m_Cpa0 = v; }
    float Nn() const { return m_Nn; }
    void setNn(float v) { m_Nn = v; }
    float Cc() const { return m_Cc; }
    void setCc(float v) { m_Cc = v; }
    float N() const { return m_N; }
    void setN(float v) { m_N = v; }
    float Cgrande() const { return m_Cgrande; }
    void setCgrande(float v) { m_Cgrande = v; }
    float Cpiccolo() const { return m_Cpiccolo; }
    void setCpiccolo(float v) { m_Cpiccolo = v; }
    float Bb() const { return m_Bb; }
    void setBb(float v) { m_Bb = v; }
    float Aa() const { return m_Aa; }
    void setAa(float v) { m_Aa = v; }
    float A() const { return m_A; }
    void setA(float v) { m_A = v; }
    // Coil-type code of the designation (text).
    const std::string &Tipbatt_st() const { return m_Tipbatt_st; }
    void setTipbatt_st(const std::string &v) { m_Tipbatt_st = v; }
    // Tube arrangement factor: 1 staggered, 0.75 or 0.8 in line (-).
    float Config() const { return m_Config; }
    void setConfig(float v) { m_Config = v; }
    // Stored only (text).
    const std::string &Gpred() const { return m_Gpred; }
    void setGpred(const std::string &v) { m_Gpred = v; }
    // Arrangement code of the fin table (-).
    uint8_t Conf_St() const { return m_Conf_St; }
    void setConf_St(uint8_t v) { m_Conf_St = v; }
    // Name of the geometry, trimmed and in lower case (text).
    const std::string &Nome() const { return m_Nome; }
    void setNome(const std::string &v) { m_Nome = v; }
    // Geometry code, e.g. "1022" (text).
    const std::string &Geometria() const { return m_Geometria; }
    void setGeometria(const std::string &v) { m_Geometria = v; }
    // Tube pitch in the coil height, m.
    float Palt() const { return m_Palt; }
    void setPalt(float v) { m_Palt = v; }
    // Row pitch, m.
    float Ptr() const { return m_Ptr; }
    void setPtr(float v) { m_Ptr = v; }
    // Fin thickness, m.
    float Spal() const { return m_Spal; }
    void setSpal(float v) { m_Spal = v; }
    // Fin material letter "A", "C", "P", "H", "T" or "I".
    const std::string &Matale() const { return m_Matale; }
    void setMatale(const std::string &v) { m_Matale = v; }

    // ---- Loaders (table Aletta of the engine database).
    // Loads the row of a geometry position for the coil type TipoBatt (its
    // column must hold 'X' unless Calcoli.vf1) and the tube material of the
    // engine's clTubi: this object, the tube data, Calcoli.Ottim and, when
    // the row's fin code equals the coil's TypAll, Matale and condal.
    // 0 loaded, 1 no such row (nothing changed).
    int16_t CaricaGeometria(const std::string &Posizione, const std::string &TipoBatt);
    // Name of the position's first row as stored; "" when none.
    std::string CaricaNome(const std::string &Posizione);

private:
    mutable float m_fkdpv{0};
    mutable float m_fkalfa{0};
    float m_minpassoal4{0};
    float m_maxpassoal4{0};
    float m_minpassoal3{0};
    float m_maxpassoal3{0};
    float m_minpassoal2{0};
    float m_maxpassoal2{0};
    float m_minpassoal1{0};
    float m_maxpassoal1{0};
    std::string m_materialialette;
    int16_t m_minranghi{0};
    int16_t m_maxranghi{0};
    int16_t m_minlp{0};
    int16_t m_maxlp{0};
    int16_t m_mintubi{0};
    int16_t m_maxtubi{0};
    std::string m_ptr_st;
    std::string m_dit_st;
    uint8_t m_poscombo{0};
    float m_B{0};
    float m_condal{0};
    std::string m_TipoAletta;
    float m_Npae{0};
    float m_Npax{0};
    float m_Npa0{0};
    float m_Cpae{0};
    float m_Cpax{0};
    float m_Cpa0{0};
    float m_Nn{0};
    float m_Cc{0};
    float m_N{0};
    float m_Cgrande{0};
    float m_Cpiccolo{0};
    float m_Bb{0};
    float m_Aa{0};
    float m_A{0};
    std::string m_Tipbatt_st;
    float m_Config{0};
    std::string m_Gpred;
    uint8_t m_Conf_St{0};
    std::string m_Nome;
    std::string m_Geometria;
    float m_Palt{0};
    float m_Ptr{0};
    float m_Spal{0};
    std::string m_Matale;
};

} // namespace OndrixCoil
