#pragma once
// clCalcComuni: the engine's shared calculations (Calcoli.CalcComuni):
// moist air and steam, saturation and charge formulas, air-side
// correlations and pressure drop, coil surfaces and flows, standard sizes,
// layout rules, input checks and result texts. It keeps no calculation state
// of its own: members that need the coil, the fluid or the results reach
// them through oCalcoli(), and shared working values live in the run state
// of that engine.
//
// Units: temperatures degC; relative humidity %; humidity ratio kg/kg dry
// air; enthalpy kJ/kg dry air; pressures as stated per member (the outer
// moist-air members take kPa, the inner equations Pa); lengths m.
// Arguments the member writes back are taken by reference.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clCalcComuni : public Object {
public:
    // ---- Switches.
    // False: the input checks reload the fin geometry before a calculation.
    bool ChangeAletta() const { return m_ChangeAletta; }
    void setChangeAletta(bool v) { m_ChangeAletta = v; }
    // True: moist-air enthalpy and its inversions from the steam tables.
    bool Air_superH() const { return m_Air_superH; }
    void setAir_superH(bool v) { m_Air_superH = v; }

    // ---- Fin-pitch fits of table constants (pa in m; 0 for another code).
    float calc_Cgrande(const std::string &Geom, float pa) const;
    float calc_A(const std::string &Geom, float pa) const;
    float calc_cc(const std::string &Geom, float pa) const;
    float calc_nn(const std::string &Geom, float pa) const;

    // ---- Refrigerant charge (g, with Volint in l and densities in kg/m3).
    float CaricaCondFunc(float xi, float xu, float dev, float den, float Volint, float nr,
                         float rrcond, float rrsott) const;
    float CaricaEVAFunc(float xi, float xu, float dev, float den, float Volint, float nr,
                        float nreva, float nrsurr) const;

    // ---- Result-sheet texts.
    const std::string &CodeId() const { return m_CodeId; }
    void setCodeId(const std::string &v) { m_CodeId = v; }
    const std::string &Socety() const { return m_Socety; }
    void setSocety(const std::string &v) { m_Socety = v; }
    const std::string &ClientCode() const { return m_ClientCode; }
    void setClientCode(const std::string &v) { m_ClientCode = v; }
    const std::string &OptStampa() const { return m_OptStampa; }
    void setOptStampa(const std::string &v) { m_OptStampa = v; }
    std::string Version() const;
    // Printer of the result sheet (text).
    const std::string &PrtName() const { return m_PrtName; }
    void setPrtName(const std::string &v) { m_PrtName = v; }

    // ---- Moist air (ASHRAE psychrometrics).
    // Air temperature (degC) from enthalpy (kJ/kg) and humidity ratio.
    float calc_daentt(float entusc, float xusc) const;
    // Enthalpy of water vapour at tariausc, kJ/kg.
    float calc_calcaaa1(float tariausc) const;

    // ---- Layout rules and standard sizes (coil/geometry).
    int16_t calc_nrTubi(float Alt1Pacco, float Palt);
    int16_t calc_nrRanghi(int16_t Ntubi, int16_t Nalim, uint8_t posalim);
    float Aggdit(float dia, float Sptub, float pa);
    int16_t verifica(bool BlackBox);
    void Verifica2();

    // Altitude (m, whole) for an atmospheric pressure in kPa.
    double altitude(float pressatm) const;
    // Temperature between tr and ts at which saturated air has enthalpy h
    // (kJ/kg); ptot in Pa.
    float umido(float ts, float tr, float h, float ptot) const;
    // Wet-bulb and dew-point temperatures; ptot in kPa.
    float Calc_tbu(float Temp, float ur, float ptot) const;
    float calc_trug(float Temp, float ur, float ptot) const;
    // Relative humidity (%) from humidity ratio; ptot in kPa.
    float urx(float Temp, float X, float ptot) const;
    // Humidity ratio from relative humidity; ptot in kPa.
    float uspec(float Temp, float ur, float ptot) const;
    // Dynamic viscosity of air, Pa s.
    float calc_viscdinaria(float Temp) const;
    // Dew point from humidity ratio; ptot in Pa.
    float rugi(float Temp, float X, float ptot) const;
    // Relative humidity (%) from degree of saturation; p, ptot in one unit.
    float equ23(float gs, float p, float ptot) const;
    // Temperature of saturated air of enthalpy entmediasup; Patm in kPa.
    float entinv(float entmediasup, float Patm) const;
    // Enthalpy of moist air from temperature and relative humidity; Patm kPa.
    float calc_ent(float Temp, float ur, float Patm) const;
    // Density (kg/m3) from temperature and humidity ratio; ptot in kPa.
    float denariaumus(float Temp, float urus, float ptot) const;
    // Enthalpy from temperature and humidity ratio.
    float equ30(float Temp, float X) const;
    // Specific volume, m3/kg dry air; ptot in Pa.
    float equ26(float Temp, float X, float ptot) const;
    // Humidity ratio from vapour pressure (both in one unit).
    float equ20(float pv, float ptot) const;
    // Density (kg/m3) from temperature and relative humidity; ptot in kPa.
    float denariaum(float Temp, float ur, float ptot) const;
    // Specific heat of moist air, J/(kg K).
    float cparial(float urus) const;
    // Thermal conductivity of air, W/(m K).
    float calc_condarial(float Temp) const;
    // Saturation pressure of water vapour (Pa) over water (Temp >= 0) or ice,
    // and its slope (Pa/K).
    float pst(float Temp) const;
    float dpst(float Temp) const;

    // ---- Standard sizes and surfaces (coil/geometry).
    float Tab19(const std::string &Geometria);
    float TabS05(float dia, float Ntubi, const std::string &TipoTubo, std::string &Mattub);
    // Face velocity, m/s, from m3/h and m2.
    float calc_vf(float Portaria, float af) const;
    float TabS06(const std::string &matal, float pa10, const std::string &Geometria, float nr,
                 float Ntubi);
    float calc_Curva(float X, float PercCurva);
    float calc_diametroequivalente(float supaletta, float Ntubiutilizzati);
    // Plate area of one fin, m2.
    float calc_superficiealetta(float Ntubi, float passoaltezza, float nranghi,
                                float passotraranghi) const;
    float calc_diametroidraulico(float PassoAlette, float spessorealetta, float passoaltezza,
                                 float dtc, float passotraranghi);
    float calc_supscambioalette(float lungpacco, float PassoAlette, float Ntubi, float nranghi,
                                float passotraranghi, float passoinaltezza, float dtc,
                                float spessorealetta, float ntsalt);
    // Outer and inner tube surfaces and face area, m2.
    float calc_suptubi(float Ntubi, float nranghi, float lungpacco, float dtc) const;
    float calc_supalette(float lungpacco, float PassoAlette, float Ntubi, float nranghi,
                         float passotraranghi, float Palt, float dtc);
    float calc_supint(float diamintubo, float lungpacco, float Ntubi, float nranghi,
                      float ntsalt) const;
    float calc_supfront(float AltPacco, float lungpacco) const;
    float calc_port1(float Mc1, int16_t PercCurva, int16_t NumeroFans);
    float calc_port2(float Mc4, int16_t PercCurva, int16_t NumeroFans);
    float calc_stdalette(uint8_t TipoEvap);
    float calc_stdtubi(uint8_t TipoEvap);
    // Air mass flow (kg/s) from m3/h and kg/m3, and back.
    float calc_massica(float Portaria, float denaria) const;
    float calc_portaria(float Massica, float denaria) const;
    // Air volume flow (m3/h) from face velocity and face area.
    float calc_portariavf(float Vf, float af) const;
    float calc_volint(float Dit, float Lpacco, float Ntubiutil, float Palt, float Nalim);
    // Air velocity in the narrowest section, m/s.
    float calc_umf(float pa, float Vf, float Palt, float dtc, float Spal) const;

    // ---- Saturation (the fluid of oCalcoli().Refrig()).
    // Saturation temperature at pres (the fluid's psat / 100), or -500.
    float invtp(const std::string &Posrefr, float pres) const;

    // ---- Input checks and error texts (coil/engine).
    int32_t ControlloValoriCTA();
    int32_t Controlli();
    std::string InsertErrors(int32_t nrError);
    void MyMsgBox(const std::string &TextErrore, int32_t TypeError, const std::string &TitleError);

    // Dew-point temperature whose glide has the mean tgas, or tgas.
    float calc_tgasdatmedioglide(const std::string &Posrefr, float tgas) const;
    // Air-side pressure drop: writes oCalcoli().dpv, DpvSecca and the run
    // state's rapsens.
    void calc_dpv(float f_hum, bool bTwoZone, float flZoneFactor);
    uint8_t CheckNrRetus(bool &bTwoZone, float &flZoneFactor, float &t_air_conf);

    // ---- Result sheet (coil/report).
    void OutputVideo();
    std::string siglaalCom();
    void CaricaLogo(uint8_t Cippo);

    // Condensate flow, l/h.
    float calc_AcquaCond(float m1, float d1, float X1, float X2) const;
    float calc_profSTD(uint8_t SelDiaCol, float Ptr, float nr, float DcollExt);
    float calc_VolintColl(uint8_t SelDiaCol, float Palt, float Ntubi, float Dcoll);
    float calc_PesoAppr(float Dit, float Sptub, float Ntubi, float nr, float Lpacco, float Palt,
                        float pa, float Ptr, float Spall, uint8_t TypAll);
    // FKCorr of the coil from the optimisation code Ottim.
    void SetFKCorrOttim() const;
    float FindThickness(float dia);

    // ---- Air-side Colburn and friction factors (Re on the collar diameter).
    double j1022c(float Re) const;
    double j1327c(float Re) const;
    double j1016c(float Re) const;
    float j1022t(float pa, float Redc, float dc, float nranghi, float Dh) const;
    // For a "C" coil, nranghi above 4 is set to 4 (written back).
    float j1535qda(float pa, float Redc, float dc, float &nranghi) const;
    float j0713sp(float pa, float Redc, float dc, float nranghi) const;
    float j1032(float pa, float Redc, float dc, float nranghi) const;
    // pa is clamped to 0.0015 ... 0.0025 m (written back).
    float j0722intake(float &pa, float Redc, float dc, float nranghi, float Dh) const;
    float f0722intake(float &pa, float Redc, float dc, float nranghi) const;
    float f1032(float pa, float Redc, float dc) const;
    float f0713sp(float pa, float Redc, float dc, float nranghi) const;
    float f0722intake_old(float pa, float Redc, float dc, float nranghi) const;
    // nranghi above 8 is set to 8 (written back).
    float j1228qld(float pa, float Redc, float dc, float &nranghi) const;
    // Writes A, Cgrande, N of the fin and npa, cpa of the engine.
    void j1226(float pa) const;

    // ---- Steam-table variants.
    // Saturation pressure of water, kPa (IAPWS-IF97 region 4).
    float psat_steam(float Temp) const;
    // Saturation temperature, degC, at psat1 MPa.
    float t_sat_steam(float psat1) const;
    float entinv_2(float entmediasup, float Patm) const;
    // True when water at Temp does not boil at Patm (kPa).
    bool check_sat(float Temp, float Patm) const;
    // Specific heat of dry air, kJ/(kg K).
    float cparia_secca(double Temp) const;
    // Enthalpy of saturated water vapour, kJ/kg.
    double h_sat_steam(float Temp) const;
    float calc_ent2(float Temp, float x_air) const;
    float calc_daentt2(float entusc, float xusc) const;
    // Relative humidity (whole %) from dry and wet bulb; 110 above
    // saturation, -100 for a negative humidity ratio. Patm in kPa.
    int16_t Det_UR(float DryB, float WetB, float Patm) const;

private:
    bool m_ChangeAletta{false};
    bool m_Air_superH{false};
    std::string m_CodeId;
    std::string m_Socety;
    std::string m_ClientCode;
    std::string m_OptStampa;
    std::string m_PrtName;
};

} // namespace OndrixCoil
