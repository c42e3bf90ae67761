#pragma once
// clRefrigeranti: the fluid inside the tubes (Calcoli.Refrig): its operating
// data, its validity range and texts, and thirteen property polynomials of
// seven coefficients loaded from table Refrigeranti of the engine database.
// Refral evaluates them at a temperature and writes the fluid properties
// into the current engine object (oCalcoli()).
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clRefrigeranti : public Object {
public:
    // ---- Operating data (temperatures degC, mass flows kg/s, PortVolFlu l/h).
    uint8_t gol() const { return m_gol; }
    void setgol(uint8_t v)
    {
        m_gol = v;
        changed();
    }
    float desurr() const { return m_desurr; }
    void setdesurr(float v) { m_desurr = v; }
    float tevaingr() const { return m_tevaingr; }
    void settevaingr(float v) { m_tevaingr = v; }
    float tmedioglide() const { return m_tmedioglide; }
    void settmedioglide(float v) { m_tmedioglide = v; }
    float xi() const { return m_xi; }
    void setxi(float v) { m_xi = v; }
    float xu() const { return m_xu; }
    void setxu(float v) { m_xu = v; }
    float d19() const { return m_d19; }
    void setd19(float v) { m_d19 = v; }
    float teva() const { return m_teva; }
    void setteva(float v) { m_teva = v; }
    float surr() const { return m_surr; }
    void setsurr(float v) { m_surr = v; }
    float sott() const { return m_sott; }
    void setsott(float v) { m_sott = v; }
    float tcond() const { return m_tcond; }
    void settcond(float v) { m_tcond = v; }
    float Portglo10() const { return m_Portglo10; }
    void setPortglo10(float v) { m_Portglo10 = v; }
    float TempDesurrisc() const { return m_TempDesurrisc; }
    void setTempDesurrisc(float v) { m_TempDesurrisc = v; }
    float Portglo() const { return m_Portglo; }
    void setPortglo(float v) { m_Portglo = v; }
    float PortVolFlu() const { return m_PortVolFlu; }
    void setPortVolFlu(float v) { m_PortVolFlu = v; }
    float TempOut() const { return m_TempOut; }
    void setTempOut(float v) { m_TempOut = v; }
    float tuscfl() const { return m_tuscfl; }
    void settuscfl(float v) { m_tuscfl = v; }
    float tingrfl() const { return m_tingrfl; }
    void settingrfl(float v) { m_tingrfl = v; }
    uint8_t ConcentGlicole() const { return m_ConcentGlicole; }
    void setConcentGlicole(uint8_t v) { m_ConcentGlicole = v; }

    // ---- Property polynomials: coefficient i multiplies t^i (t in degC).
    // Units of the liquid families as the engine consumes them: condl
    // W/(m K), Denl kg/m3, Viscl m2/s (kinematic; its natural logarithm
    // where lnviscl), cpl J/(kg K), hl in the unit of the fluid table; dt K;
    // the vapour families (condv, viscv, denv kg/m3, pcr, cpv, hv, psat) in
    // the units of the fluid table.
    float condv6() const { return coef_[k_condv][6]; }
    void setcondv6(float v) { coef_[k_condv][6] = v; changed(); }
    float condv5() const { return coef_[k_condv][5]; }
    void setcondv5(float v) { coef_[k_condv][5] = v; changed(); }
    float condv4() const { return coef_[k_condv][4]; }
    void setcondv4(float v) { coef_[k_condv][4] = v; changed(); }
    float condv3() const { return coef_[k_condv][3]; }
    void setcondv3(float v) { coef_[k_condv][3] = v; changed(); }
    float condv2() const { return coef_[k_condv][2]; }
    void setcondv2(float v) { coef_[k_condv][2] = v; changed(); }
    float condv1() const { return coef_[k_condv][1]; }
    void setcondv1(float v) { coef_[k_condv][1] = v; changed(); }
    float condv0() const { return coef_[k_condv][0]; }
    void setcondv0(float v) { coef_[k_condv][0] = v; changed(); }
    float viscv6() const { return coef_[k_viscv][6]; }
    void setviscv6(float v) { coef_[k_viscv][6] = v; changed(); }
    float viscv5() const { return coef_[k_viscv][5]; }
    void setviscv5(float v) { coef_[k_viscv][5] = v; changed(); }
    float viscv4() const { return coef_[k_viscv][4]; }
    void setviscv4(float v) { coef_[k_viscv][4] = v; changed(); }
    float viscv3() const { return coef_[k_viscv][3]; }
    void setviscv3(float v) { coef_[k_viscv][3] = v; changed(); }
    float viscv2() const { return coef_[k_viscv][2]; }
    void setviscv2(float v) { coef_[k_viscv][2] = v; changed(); }
    float viscv1() const { return coef_[k_viscv][1]; }
    void setviscv1(float v) { coef_[k_viscv][1] = v; changed(); }
    const std::string &viscv0() const { return viscv0_; }
    void setviscv0(const std::string &v)
    {
        viscv0_ = v;
        changed();
    }
    float denv6() const { return coef_[k_denv][6]; }
    void setdenv6(float v) { coef_[k_denv][6] = v; changed(); }
    float denv5() const { return coef_[k_denv][5]; }
    void setdenv5(float v) { coef_[k_denv][5] = v; changed(); }
    float denv4() const { return coef_[k_denv][4]; }
    void setdenv4(float v) { coef_[k_denv][4] = v; changed(); }
    float denv3() const { return coef_[k_denv][3]; }
    void setdenv3(float v) { coef_[k_denv][3] = v; changed(); }
    float denv2() const { return coef_[k_denv][2]; }
    void setdenv2(float v) { coef_[k_denv][2] = v; changed(); }
    float denv1() const { return coef_[k_denv][1]; }
    void setdenv1(float v) { coef_[k_denv][1] = v; changed(); }
    float denv0() const { return coef_[k_denv][0]; }
    void setdenv0(float v) { coef_[k_denv][0] = v; changed(); }
    float pcr6() const { return coef_[k_pcr][6]; }
    void setpcr6(float v) { coef_[k_pcr][6] = v; changed(); }
    float pcr5() const { return coef_[k_pcr][5]; }
    void setpcr5(float v) { coef_[k_pcr][5] = v; changed(); }
    float pcr4() const { return coef_[k_pcr][4]; }
    void setpcr4(float v) { coef_[k_pcr][4] = v; changed(); }
    float pcr3() const { return coef_[k_pcr][3]; }
    void setpcr3(float v) { coef_[k_pcr][3] = v; changed(); }
    float pcr2() const { return coef_[k_pcr][2]; }
    void setpcr2(float v) { coef_[k_pcr][2] = v; changed(); }
    float pcr1() const { return coef_[k_pcr][1]; }
    void setpcr1(float v) { coef_[k_pcr][1] = v; changed(); }
    float pcr0() const { return coef_[k_pcr][0]; }
    void setpcr0(float v) { coef_[k_pcr][0] = v; changed(); }
    float cpv6() const { return coef_[k_cpv][6]; }
    void setcpv6(float v) { coef_[k_cpv][6] = v; changed(); }
    float cpv5() const { return coef_[k_cpv][5]; }
    void setcpv5(float v) { coef_[k_cpv][5] = v; changed(); }
    float cpv4() const { return coef_[k_cpv][4]; }
    void setcpv4(float v) { coef_[k_cpv][4] = v; changed(); }
    float cpv3() const { return coef_[k_cpv][3]; }
    void setcpv3(float v) { coef_[k_cpv][3] = v; changed(); }
    float cpv2() const { return coef_[k_cpv][2]; }
    void setcpv2(float v) { coef_[k_cpv][2] = v; changed(); }
    float cpv1() const { return coef_[k_cpv][1]; }
    void setcpv1(float v) { coef_[k_cpv][1] = v; changed(); }
    float cpv0() const { return coef_[k_cpv][0]; }
    void setcpv0(float v) { coef_[k_cpv][0] = v; changed(); }
    float cpl6() const { return coef_[k_cpl][6]; }
    void setcpl6(float v) { coef_[k_cpl][6] = v; changed(); }
    float cpl5() const { return coef_[k_cpl][5]; }
    void setcpl5(float v) { coef_[k_cpl][5] = v; changed(); }
    float cpl4() const { return coef_[k_cpl][4]; }
    void setcpl4(float v) { coef_[k_cpl][4] = v; changed(); }
    float cpl3() const { return coef_[k_cpl][3]; }
    void setcpl3(float v) { coef_[k_cpl][3] = v; changed(); }
    float cpl2() const { return coef_[k_cpl][2]; }
    void setcpl2(float v) { coef_[k_cpl][2] = v; changed(); }
    float cpl1() const { return coef_[k_cpl][1]; }
    void setcpl1(float v) { coef_[k_cpl][1] = v; changed(); }
    float cpl0() const { return coef_[k_cpl][0]; }
    void setcpl0(float v) { coef_[k_cpl][0] = v; changed(); }
    float denl6() const { return coef_[k_denl][6]; }
    void setdenl6(float v) { coef_[k_denl][6] = v; changed(); }
    float denl5() const { return coef_[k_denl][5]; }
    void setdenl5(float v) { coef_[k_denl][5] = v; changed(); }
    float denl4() const { return coef_[k_denl][4]; }
    void setdenl4(float v) { coef_[k_denl][4] = v; changed(); }
    float denl3() const { return coef_[k_denl][3]; }
    void setdenl3(float v) { coef_[k_denl][3] = v; changed(); }
    float denl2() const { return coef_[k_denl][2]; }
    void setdenl2(float v) { coef_[k_denl][2] = v; changed(); }
    float denl1() const { return coef_[k_denl][1]; }
    void setdenl1(float v) { coef_[k_denl][1] = v; changed(); }
    float denl0() const { return coef_[k_denl][0]; }
    void setdenl0(float v) { coef_[k_denl][0] = v; changed(); }
    float viscl6() const { return coef_[k_viscl][6]; }
    void setviscl6(float v) { coef_[k_viscl][6] = v; changed(); }
    float viscl5() const { return coef_[k_viscl][5]; }
    void setviscl5(float v) { coef_[k_viscl][5] = v; changed(); }
    float viscl4() const { return coef_[k_viscl][4]; }
    void setviscl4(float v) { coef_[k_viscl][4] = v; changed(); }
    float viscl3() const { return coef_[k_viscl][3]; }
    void setviscl3(float v) { coef_[k_viscl][3] = v; changed(); }
    float viscl2() const { return coef_[k_viscl][2]; }
    void setviscl2(float v) { coef_[k_viscl][2] = v; changed(); }
    float viscl1() const { return coef_[k_viscl][1]; }
    void setviscl1(float v) { coef_[k_viscl][1] = v; changed(); }
    float viscl0() const { return coef_[k_viscl][0]; }
    void setviscl0(float v) { coef_[k_viscl][0] = v; changed(); }
    float condl6() const { return coef_[k_condl][6]; }
    void setcondl6(float v) { coef_[k_condl][6] = v; changed(); }
    float condl5() const { return coef_[k_condl][5]; }
    void setcondl5(float v) { coef_[k_condl][5] = v; changed(); }
    float condl3() const { return coef_[k_condl][3]; }
    void setcondl3(float v) { coef_[k_condl][3] = v; changed(); }
    float condl4() const { return coef_[k_condl][4]; }
    void setcondl4(float v) { coef_[k_condl][4] = v; changed(); }
    float condl2() const { return coef_[k_condl][2]; }
    void setcondl2(float v) { coef_[k_condl][2] = v; changed(); }
    float condl1() const { return coef_[k_condl][1]; }
    void setcondl1(float v) { coef_[k_condl][1] = v; changed(); }
    float condl0() const { return coef_[k_condl][0]; }
    void setcondl0(float v) { coef_[k_condl][0] = v; changed(); }
    float hv6() const { return coef_[k_hv][6]; }
    void sethv6(float v) { coef_[k_hv][6] = v; changed(); }
    float hv5() const { return coef_[k_hv][5]; }
    void sethv5(float v) { coef_[k_hv][5] = v; changed(); }
    float hv4() const { return coef_[k_hv][4]; }
    void sethv4(float v) { coef_[k_hv][4] = v; changed(); }
    float hv3() const { return coef_[k_hv][3]; }
    void sethv3(float v) { coef_[k_hv][3] = v; changed(); }
    float hv2() const { return coef_[k_hv][2]; }
    void sethv2(float v) { coef_[k_hv][2] = v; changed(); }
    float hv1() const { return coef_[k_hv][1]; }
    void sethv1(float v) { coef_[k_hv][1] = v; changed(); }
    float hv0() const { return coef_[k_hv][0]; }
    void sethv0(float v) { coef_[k_hv][0] = v; changed(); }
    float hl6() const { return coef_[k_hl][6]; }
    void sethl6(float v) { coef_[k_hl][6] = v; changed(); }
    float hl5() const { return coef_[k_hl][5]; }
    void sethl5(float v) { coef_[k_hl][5] = v; changed(); }
    float hl4() const { return coef_[k_hl][4]; }
    void sethl4(float v) { coef_[k_hl][4] = v; changed(); }
    float hl3() const { return coef_[k_hl][3]; }
    void sethl3(float v) { coef_[k_hl][3] = v; changed(); }
    float hl2() const { return coef_[k_hl][2]; }
    void sethl2(float v) { coef_[k_hl][2] = v; changed(); }
    float hl1() const { return coef_[k_hl][1]; }
    void sethl1(float v) { coef_[k_hl][1] = v; changed(); }
    float hl0() const { return coef_[k_hl][0]; }
    void sethl0(float v) { coef_[k_hl][0] = v; changed(); }
    float psat6() const { return coef_[k_psat][6]; }
    void setpsat6(float v) { coef_[k_psat][6] = v; changed(); }
    float psat5() const { return coef_[k_psat][5]; }
    void setpsat5(float v) { coef_[k_psat][5] = v; changed(); }
    float psat4() const { return coef_[k_psat][4]; }
    void setpsat4(float v) { coef_[k_psat][4] = v; changed(); }
    float psat3() const { return coef_[k_psat][3]; }
    void setpsat3(float v) { coef_[k_psat][3] = v; changed(); }
    float psat2() const { return coef_[k_psat][2]; }
    void setpsat2(float v) { coef_[k_psat][2] = v; changed(); }
    float psat1() const { return coef_[k_psat][1]; }
    void setpsat1(float v) { coef_[k_psat][1] = v; changed(); }
    float psat0() const { return coef_[k_psat][0]; }
    void setpsat0(float v) { coef_[k_psat][0] = v; changed(); }
    float dt6() const { return coef_[k_dt][6]; }
    void setdt6(float v) { coef_[k_dt][6] = v; changed(); }
    float dt5() const { return coef_[k_dt][5]; }
    void setdt5(float v) { coef_[k_dt][5] = v; changed(); }
    float dt4() const { return coef_[k_dt][4]; }
    void setdt4(float v) { coef_[k_dt][4] = v; changed(); }
    float dt3() const { return coef_[k_dt][3]; }
    void setdt3(float v) { coef_[k_dt][3] = v; changed(); }
    float dt2() const { return coef_[k_dt][2]; }
    void setdt2(float v) { coef_[k_dt][2] = v; changed(); }
    float dt1() const { return coef_[k_dt][1]; }
    void setdt1(float v) { coef_[k_dt][1] = v; changed(); }
    float dt0() const { return coef_[k_dt][0]; }
    void setdt0(float v) { coef_[k_dt][0] = v; changed(); }
    // True when the viscl polynomial gives the natural logarithm of the
    // kinematic viscosity in m2/s (the viscosity is its exponential): a
    // liquid row whose viscosity spans too many decades for a polynomial of
    // its own. Loaded with the row; false for a gas row's viscosity.
    bool lnviscl() const { return m_lnviscl; }
    void setlnviscl(bool v)
    {
        m_lnviscl = v;
        changed();
    }

    // ---- Validity range (degC) and texts.
    float tempmax() const { return m_tempmax; }
    void settempmax(float v) { m_tempmax = v; }
    float tempmin() const { return m_tempmin; }
    void settempmin(float v) { m_tempmin = v; }
    // "G" for a row whose vapour coefficients may serve as a gas (text).
    const std::string &gas() const { return m_gas; }
    void setgas(const std::string &v) { m_gas = v; }
    // True for a glycol solution (flag).
    bool glicole() const { return m_glicole; }
    void setglicole(bool v) { m_glicole = v; }
    // Fluid name (text).
    const std::string &Nome() const { return m_Nome; }
    void setNome(const std::string &v) { m_Nome = v; }
    // Fluid kind (text; "<New>" for a fluid the caller defines).
    const std::string &tiporef() const { return m_tiporef; }
    void settiporef(const std::string &v) { m_tiporef = v; }
    // Fluid outlet temperature at nominal conditions, degC (result).
    float tuscflx() const { return m_tuscflx; }
    void settuscflx(float v) { m_tuscflx = v; }
    // Position code of the fluid, key of table Refrigeranti ("-01": a fluid
    // the caller defines). A one-character code gains a leading "0".
    const std::string &Posrefr() const { return m_Posrefr; }
    void setPosrefr(const std::string &v) { m_Posrefr = padPosition(v); }

    // ---- Methods.
    // Loads the row of Posrefr when it is not the engine's loaded row, then
    // (unless Refr is "-01") writes dt, condl, Denl, Viscl, cpl, hl and, for
    // a coil type other than "W", hv, cpv, psat, pcr, condv, viscv, denv into
    // oCalcoli() at Temp (degC; the liquid families at Temp - dt).
    void Refral(float Temp, const std::string &Refr);
    // The polynomials of the coefficients passed, at X.
    double calc_hv(double X, double hv6, double hv5, double hv4, double hv3, double hv2,
                   double hv1, double hv0) const;
    double calc_dt(double X, double dt6, double dt5, double dt4, double dt3, double dt2,
                   double dt1, double dt0) const;

    // Number of rows this object has read from the engine database (for
    // tests of the loading rule).
    int loadCount() const { return loads_; }

private:
    friend struct FluidRowRecord;
    enum Family { k_condv, k_viscv, k_denv, k_pcr, k_cpv, k_cpl, k_denl, k_viscl, k_condl, k_hv, k_hl, k_psat, k_dt, k_count };
    void CaricaRefrigerante(const std::string &Posizione);
    double poly(Family f, double x) const;
    float calc_viscl(float x) const;
    // The coefficients, viscv0 or gol changed: the last evaluation no longer holds.
    void changed() { last_.valid = false; }

    // The properties of the last evaluation and what they depend on besides
    // the row: the temperature taken, the coil type and gol. Refral at the
    // same temperature writes them again without working them out.
    struct Evaluation {
        bool valid = false;
        float t = 0;
        bool typeW = false, typeAnyW = false;
        uint8_t gol = 0;
        float dt = 0, condl = 0, Denl = 0, Viscl = 0, cpl = 0, hl = 0;
        float hv = 0, cpv = 0, psat = 0, pcr = 0, condv = 0, viscv = 0, denv = 0;
    };
    Evaluation last_;

    float coef_[k_count][7] = {};
    std::string viscv0_;
    // Position of the row whose coefficients this object holds ("" none),
    // and the name its loading wrote (a name the caller sets stays).
    std::string loaded_;
    std::string loadedName_;
    int loads_ = 0;
    uint8_t m_gol{0};
    float m_desurr{0};
    float m_tevaingr{0};
    float m_tmedioglide{0};
    float m_xi{0};
    float m_xu{0};
    float m_d19{0};
    float m_teva{0};
    float m_surr{0};
    float m_sott{0};
    float m_tcond{0};
    float m_Portglo10{0};
    float m_TempDesurrisc{0};
    float m_Portglo{0};
    float m_PortVolFlu{0};
    float m_TempOut{0};
    float m_tuscfl{0};
    float m_tingrfl{0};
    uint8_t m_ConcentGlicole{0};
    float m_tempmax{0};
    float m_tempmin{0};
    bool m_lnviscl{false};
    std::string m_gas;
    bool m_glicole{false};
    std::string m_Nome;
    std::string m_tiporef;
    float m_tuscflx{0};
    std::string m_Posrefr;
};

} // namespace OndrixCoil
