#pragma once
// clBatteria: the coil being rated (Calcoli.Batt): pack dimensions, tubes,
// rows and circuits, fin pitch and material, coil type, inlet air state and
// flow, altitude and pressure, options and the results at nominal
// conditions. Lengths in m (pa, Lpacco and Alt1Pacco are set in mm),
// temperatures in degC, Patm in kPa, Portaria in m3/h, Massica in kg/s.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clBatteria : public Object {
public:
    // ---- Properties, in the order of the interface.
    bool Dual() const { return m_Dual; }
    void setDual(bool v) { m_Dual = v; }
    // Fouling resistances fluid side / air side, m2 K/W; surface oversizing, %.
    float fouling_internal() const { return m_fouling_internal; }
    void setfouling_internal(float v) { m_fouling_internal = v; }
    float fouling_external() const { return m_fouling_external; }
    void setfouling_external(float v) { m_fouling_external = v; }
    float SurfaceOverDim() const { return m_SurfaceOverDim; }
    void setSurfaceOverDim(float v) { m_SurfaceOverDim = v; }
    // Language of the engine's texts: 0 Italian, 1 English, 2 French,
    // 3 German, 4 Spanish. The Let also switches the engine dictionary.
    uint8_t Language() const { return m_Language; }
    void setLanguage(uint8_t v);
    const std::string &OxuCode() const { return m_OxuCode; }
    void setOxuCode(const std::string &v) { m_OxuCode = v; }
    const std::string &CodiceCliente() const { return m_CodiceCliente; }
    void setCodiceCliente(const std::string &v) { m_CodiceCliente = v; }
    const std::string &Campo10() const { return m_Campo10; }
    void setCampo10(const std::string &v) { m_Campo10 = v; }
    const std::string &Campo9() const { return m_Campo9; }
    void setCampo9(const std::string &v) { m_Campo9 = v; }
    const std::string &Campo8() const { return m_Campo8; }
    void setCampo8(const std::string &v) { m_Campo8 = v; }
    const std::string &Campo7() const { return m_Campo7; }
    void setCampo7(const std::string &v) { m_Campo7 = v; }
    const std::string &Campo6() const { return m_Campo6; }
    void setCampo6(const std::string &v) { m_Campo6 = v; }
    const std::string &Campo5() const { return m_Campo5; }
    void setCampo5(const std::string &v) { m_Campo5 = v; }
    const std::string &Campo4() const { return m_Campo4; }
    void setCampo4(const std::string &v) { m_Campo4 = v; }
    const std::string &Campo3() const { return m_Campo3; }
    void setCampo3(const std::string &v) { m_Campo3 = v; }
    const std::string &Campo2() const { return m_Campo2; }
    void setCampo2(const std::string &v) { m_Campo2 = v; }
    const std::string &Campo1() const { return m_Campo1; }
    void setCampo1(const std::string &v) { m_Campo1 = v; }
    // Forced nominal rating whatever NrReTus says.
    bool NrReTusForce() const { return m_NrReTusForce; }
    void setNrReTusForce(bool v) { m_NrReTusForce = v; }
    // 0: the Altitudine Let also sets Patm.
    uint8_t PatmoAlt() const { return m_PatmoAlt; }
    void setPatmoAlt(uint8_t v) { m_PatmoAlt = v; }
    // Header mode: 0 no headers, 1 given by the caller, 2 chosen by the engine.
    uint8_t Seldiacoll() const { return m_Seldiacoll; }
    void setSeldiacoll(uint8_t v) { m_Seldiacoll = v; }
    // Unused-tube mode; 0 or 2 also clears ntsalt.
    uint8_t TubiNoUtil() const { return m_TubiNoUtil; }
    void setTubiNoUtil(uint8_t v);
    // Fin material code: 1 "A" 200 W/m K, 2 "C" 300, 3 "P" 170, 4 "H" 200, 5 "T" 250, 6 "I" 58.
    uint8_t TypAll() const { return m_TypAll; }
    void setTypAll(uint8_t v) { m_TypAll = v; }
    // Air flow given as: 0 Portaria, 1 Massica, 2 Vf, 3 from the fan curve.
    uint8_t Mass() const { return m_Mass; }
    void setMass(uint8_t v) { m_Mass = v; }
    // 0: Ntubi = Alt1Pacco / Palt rounded; other: Ntubi as given.
    uint8_t Flag1() const { return m_Flag1; }
    void setFlag1(uint8_t v) { m_Flag1 = v; }
    // Circuiting: 0 feeds Nalim given, 1 tubes per circuit nts, 2 largest
    // fluid pressure drop MaxDPR (kPa), 3 left to the circuit-count check.
    uint8_t NalimNts() const { return m_NalimNts; }
    void setNalimNts(uint8_t v) { m_NalimNts = v; }
    // Rows: 0 nr given, 1 from Resa10 (kW), 2 from TariaUsc10 (degC).
    uint8_t NrReTus() const { return m_NrReTus; }
    void setNrReTus(uint8_t v) { m_NrReTus = v; }
    // Fixed air density, kg/m3 (0: from the air state).
    float Normal() const { return m_Normal; }
    void setNormal(float v) { m_Normal = v; }
    // Internal volume of the tubes, l.
    float Volint() const { return m_Volint; }
    void setVolint(float v) { m_Volint = v; }
    // Feed side: 0 inlet and outlet on one side (even tubes per circuit), else opposite.
    uint8_t LatoAlim() const { return m_LatoAlim; }
    void setLatoAlim(uint8_t v) { m_LatoAlim = v; }
    // Fin thickness / tube wall given by the caller (text); empty: standard.
    const std::string &spalSTD() const { return m_spalSTD; }
    void setspalSTD(const std::string &v) { m_spalSTD = v; }
    const std::string &sptubSTD() const { return m_sptubSTD; }
    void setsptubSTD(const std::string &v) { m_sptubSTD = v; }
    // Tube counts: skipped, in use, total, per row (in the height).
    //
    // Skipped tubes: the caller's count (its Let, cleared by the TubiNoUtil
    // Let with 0 or 2) until a rating writes the count it used. A rating
    // starts from the caller's count, never from the count an earlier
    // rating worked out: with the circuits given (NalimNts 0) it skips the
    // caller's tubes (none unless set after TubiNoUtil) or, with TubiNoUtil
    // 2, the tubes left over by the feeds.
    float ntsalt() const { return m_ntsalt; }
    void setntsalt(float v)
    {
        m_ntsalt = v;
        m_ntsaltGiven = v;
    }
    // Flow arrangement 0 to 2; a value above 2 is refused with a message box
    // and the old value stays.
    uint8_t ec() const { return m_ec; }
    void setec(uint8_t v);
    uint8_t por() const { return m_por; }
    void setpor(uint8_t v) { m_por = v; }
    float NumeroTubiPasso3() const { return m_NumeroTubiPasso3; }
    void setNumeroTubiPasso3(float v) { m_NumeroTubiPasso3 = v; }
    float NumeroTubiPasso2() const { return m_NumeroTubiPasso2; }
    void setNumeroTubiPasso2(float v) { m_NumeroTubiPasso2 = v; }
    float NumeroTubiPasso1() const { return m_NumeroTubiPasso1; }
    void setNumeroTubiPasso1(float v) { m_NumeroTubiPasso1 = v; }
    float Ntubiutilizzati() const { return m_Ntubiutilizzati; }
    void setNtubiutilizzati(float v) { m_Ntubiutilizzati = v; }
    float Ntubitot() const { return m_Ntubitot; }
    void setNtubitot(float v) { m_Ntubitot = v; }
    float Ntubi() const { return m_Ntubi; }
    void setNtubi(float v) { m_Ntubi = v; }
    // Number of fans; atmospheric pressure Patm in kPa.
    float NumeroFans() const { return m_NumeroFans; }
    void setNumeroFans(float v) { m_NumeroFans = v; }
    float Patm() const { return m_Patm; }
    void setPatm(float v) { m_Patm = v; }
    // Flow-arrangement flags: setting one clears the other two.
    float ConfigFlussiIncrociati() const { return m_ConfigFlussiIncrociati; }
    void setConfigFlussiIncrociati(float v);
    float ConfigEquicorrente() const { return m_ConfigEquicorrente; }
    void setConfigEquicorrente(float v);
    float ConfigControCorrente() const { return m_ConfigControCorrente; }
    void setConfigControCorrente(float v);
    // Extra equivalent length of a circuit, m; FKCorr air-side correction (-).
    float Lungeqagg() const { return m_Lungeqagg; }
    void setLungeqagg(float v) { m_Lungeqagg = v; }
    float FKCorr() const { return m_FKCorr; }
    void setFKCorr(float v) { m_FKCorr = v; }
    // Altitude, m; with PatmoAlt 0 the Let also sets Patm = pressatm(v).
    float Altitudine() const { return m_Altitudine; }
    void setAltitudine(float v);
    // Air: face velocity Vf m/s, mass flow Massica kg/s, volume flow Portaria
    // m3/h, inlet relative humidity %, wet bulb and dry bulb degC.
    float Vf() const { return m_Vf; }
    void setVf(float v) { m_Vf = v; }
    float Massica() const { return m_Massica; }
    void setMassica(float v) { m_Massica = v; }
    float Portaria() const { return m_Portaria; }
    void setPortaria(float v) { m_Portaria = v; }
    float Urariaingr() const { return m_Urariaingr; }
    void setUrariaingr(float v) { m_Urariaingr = v; }
    float TbUmido() const { return m_TbUmido; }
    void setTbUmido(float v) { m_TbUmido = v; }
    float Tariaingr() const { return m_Tariaingr; }
    void setTariaingr(float v) { m_Tariaingr = v; }
    // Largest fluid pressure drop, kPa; tubes per circuit; feeds (circuits).
    float MaxDPR() const { return m_MaxDPR; }
    void setMaxDPR(float v) { m_MaxDPR = v; }
    float nts() const { return m_nts; }
    void setnts(float v) { m_nts = v; }
    float Nalim() const { return m_Nalim; }
    void setNalim(float v) { m_Nalim = v; }
    const std::string &FluidoInterno() const { return m_FluidoInterno; }
    void setFluidoInterno(const std::string &v) { m_FluidoInterno = v; }
    int16_t TubiSaltati() const { return m_TubiSaltati; }
    void setTubiSaltati(int16_t v) { m_TubiSaltati = v; }
    // Nominal conditions: outlet air degC, capacity reserve %, capacity kW; rows.
    // The outlet air and the capacity at nominal conditions: the caller's
    // (their Lets) until a rating writes what it worked out. A rating starts
    // from the caller's values of its nominal mode (NrReTus 1 the capacity,
    // 2 the outlet air, NrReTusForce both), never from what an earlier
    // rating worked out.
    float TariaUsc10() const { return m_TariaUsc10; }
    void setTariaUsc10(float v)
    {
        m_TariaUsc10 = v;
        m_TariaUsc10Given = v;
    }
    float RiservaDiResa() const { return m_RiservaDiResa; }
    void setRiservaDiResa(float v) { m_RiservaDiResa = v; }
    float Resa10() const { return m_Resa10; }
    void setResa10(float v)
    {
        m_Resa10 = v;
        m_Resa10Given = v;
    }
    float nr() const { return m_nr; }
    void setnr(float v) { m_nr = v; }
    // Differentiated fin-pitch zones (designation code only): tubes and pitches.
    float PassoNumTubiAlt3() const { return m_PassoNumTubiAlt3; }
    void setPassoNumTubiAlt3(float v) { m_PassoNumTubiAlt3 = v; }
    float PassoNumTubiAlt2() const { return m_PassoNumTubiAlt2; }
    void setPassoNumTubiAlt2(float v) { m_PassoNumTubiAlt2 = v; }
    float PassoNumTubiAlt1() const { return m_PassoNumTubiAlt1; }
    void setPassoNumTubiAlt1(float v) { m_PassoNumTubiAlt1 = v; }
    float PassoAlette3() const { return m_PassoAlette3; }
    void setPassoAlette3(float v) { m_PassoAlette3 = v; }
    float PassoAlette2() const { return m_PassoAlette2; }
    void setPassoAlette2(float v) { m_PassoAlette2 = v; }
    float PassoAlette1() const { return m_PassoAlette1; }
    void setPassoAlette1(float v) { m_PassoAlette1 = v; }
    int16_t PassoAletteMinore() const { return m_PassoAletteMinore; }
    void setPassoAletteMinore(int16_t v) { m_PassoAletteMinore = v; }
    uint8_t NumPassiDifferenziati() const { return m_NumPassiDifferenziati; }
    void setNumPassiDifferenziati(uint8_t v) { m_NumPassiDifferenziati = v; }
    uint8_t PaDiff() const { return m_PaDiff; }
    void setPaDiff(uint8_t v) { m_PaDiff = v; }
    uint8_t PaCost() const { return m_PaCost; }
    void setPaCost(uint8_t v) { m_PaCost = v; }
    const std::string &Nome() const { return m_Nome; }
    void setNome(const std::string &v) { m_Nome = v; }
    // Fin pitch, m (0: bare tubes).
    float pa() const { return m_pa; }
    // Takes millimetres, stores metres.
    void setpa(float v) { m_pa = static_cast<float>(static_cast<double>(v) / 1000.0); }
    // Coil type: "W" liquid, "E" evaporator, "C" condenser.
    const std::string &TipoBatt() const { return m_TipoBatt; }
    void setTipoBatt(const std::string &v) { m_TipoBatt = v; }
    // Finned pack length, m.
    float Lpacco() const { return m_Lpacco; }
    // Takes millimetres, stores metres.
    void setLpacco(float v) { m_Lpacco = static_cast<float>(static_cast<double>(v) / 1000.0); }
    // Pack height Ntubi x Palt, m (written by the calculation); finned height Alt1Pacco, m.
    float AltPacco() const { return m_AltPacco; }
    void setAltPacco(float v) { m_AltPacco = v; }
    float Alt1Pacco() const { return m_Alt1Pacco; }
    // Takes millimetres, stores metres.
    void setAlt1Pacco(float v) { m_Alt1Pacco = static_cast<float>(static_cast<double>(v) / 1000.0); }
    // Fluid pressure drop at nominal conditions, kPa; tubes per circuit of the water-coil circuiting.
    float Dpr10() const { return m_Dpr10; }
    void setDpr10(float v) { m_Dpr10 = v; }
    float nts1() const { return m_nts1; }
    void setnts1(float v) { m_nts1 = v; }
    // Inlet humidity given as: 0 relative humidity, 1 wet bulb, other humidity ratio.
    uint8_t UrBu() const { return m_UrBu; }
    void setUrBu(uint8_t v) { m_UrBu = v; }

    // ---- Methods.
    // Atmospheric pressure (kPa) at an altitude in m (ISA fit):
    // 101.325 (1 - (0.0001164149 z - 4.450828e-9 z^2)); Overflow (6) when
    // the result does not fit a Single.
    float pressatm(float &metri) const;

private:
    friend struct TubeCountRecord;
    friend struct NominalRecord;
    // The skipped tubes, the nominal outlet air and capacity the caller set.
    float m_ntsaltGiven{0};
    float m_TariaUsc10Given{0};
    float m_Resa10Given{0};
    bool m_Dual{false};
    float m_fouling_internal{0};
    float m_fouling_external{0};
    float m_SurfaceOverDim{0};
    uint8_t m_Language{0};
    std::string m_OxuCode;
    std::string m_CodiceCliente;
    std::string m_Campo10;
    std::string m_Campo9;
    std::string m_Campo8;
    std::string m_Campo7;
    std::string m_Campo6;
    std::string m_Campo5;
    std::string m_Campo4;
    std::string m_Campo3;
    std::string m_Campo2;
    std::string m_Campo1;
    bool m_NrReTusForce{false};
    uint8_t m_PatmoAlt{0};
    uint8_t m_Seldiacoll{0};
    uint8_t m_TubiNoUtil{0};
    uint8_t m_TypAll{0};
    uint8_t m_Mass{0};
    uint8_t m_Flag1{0};
    uint8_t m_NalimNts{0};
    uint8_t m_NrReTus{0};
    float m_Normal{0};
    float m_Volint{0};
    uint8_t m_LatoAlim{0};
    std::string m_spalSTD;
    std::string m_sptubSTD;
    float m_ntsalt{0};
    uint8_t m_ec{0};
    uint8_t m_por{0};
    float m_NumeroTubiPasso3{0};
    float m_NumeroTubiPasso2{0};
    float m_NumeroTubiPasso1{0};
    float m_Ntubiutilizzati{0};
    float m_Ntubitot{0};
    float m_Ntubi{0};
    float m_NumeroFans{0};
    float m_Patm{0};
    float m_ConfigFlussiIncrociati{0};
    float m_ConfigEquicorrente{0};
    float m_ConfigControCorrente{0};
    float m_Lungeqagg{0};
    float m_FKCorr{0};
    float m_Altitudine{0};
    float m_Vf{0};
    float m_Massica{0};
    float m_Portaria{0};
    float m_Urariaingr{0};
    float m_TbUmido{0};
    float m_Tariaingr{0};
    float m_MaxDPR{0};
    float m_nts{0};
    float m_Nalim{0};
    std::string m_FluidoInterno;
    int16_t m_TubiSaltati{0};
    float m_TariaUsc10{0};
    float m_RiservaDiResa{0};
    float m_Resa10{0};
    float m_nr{0};
    float m_PassoNumTubiAlt3{0};
    float m_PassoNumTubiAlt2{0};
    float m_PassoNumTubiAlt1{0};
    float m_PassoAlette3{0};
    float m_PassoAlette2{0};
    float m_PassoAlette1{0};
    int16_t m_PassoAletteMinore{0};
    uint8_t m_NumPassiDifferenziati{0};
    uint8_t m_PaDiff{0};
    uint8_t m_PaCost{0};
    std::string m_Nome;
    float m_pa{0};
    std::string m_TipoBatt;
    float m_Lpacco{0};
    float m_AltPacco{0};
    float m_Alt1Pacco{0};
    float m_Dpr10{0};
    float m_nts1{0};
    uint8_t m_UrBu{0};
};

} // namespace OndrixCoil
