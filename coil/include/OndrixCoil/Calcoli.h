#pragma once
// Calcoli: the engine object of OndrixCoil. A client creates it (Create, or
// CreateObject("OndrixCoil.Calcoli")), sets the coil, air, fluid and option
// properties on it and on its sub-objects, calls Calcolo and reads the results.
//
// Units at the interface: temperatures in degC, relative humidity in %,
// humidity ratio in kg/kg of dry air, atmospheric pressure in kPa, air-side
// pressure drops in Pa, air volume flow in m3/h, air mass flow in kg/s,
// capacities in kW, fluid-side pressure drops in kPa, enthalpy in kJ/kg of dry
// air. Stored quantities are Single (float); expressions are evaluated in
// double and rounded where stored.
//
// ---- Engine state: one set per engine object ------------------------------
// Every value that the engine's routines share across calls (the connection
// to the engine database, the fluid position loaded last, the run state of
// the calculation, the dictionary, ...) belongs to one Calcoli object: two
// engine objects never share calculation state, so the configurable line can
// run several engines one after another, each on its own values. Engine
// objects may rate on several threads at once, each object on one thread at
// a time.
//
//  * The current engine, oCalcoli(), is the engine through which the
//    sub-objects reach the coil, the fluid, the options and the results. An
//    engine becomes current when it is created (and stays current, kept
//    alive, until a newer one is created on the thread) and, for the
//    duration of the call, on entry to every public method of Calcoli. The
//    Scope restores the previous current engine when the call ends, also
//    when it ends by an exception. oCalcoli() raises run-time error 91 when
//    no engine exists on the thread.
//  * The engine reads its database's tables once, when it is created, into
//    memory shared by the engines of the same database file: a rating reads
//    no database.
//  * Message boxes of the engine go to messages(): the engine object's own
//    sink, else the library's default sink (the program sets
//    CreateWindowMessageSink() at start-up), else nothing is shown.
//  * Texts are translated by the engine object's own dictionary, which
//    follows the language of its coil (Batt()->setLanguage).
//  * A sub-object (Coll(), Tubi(), Batt(), ...) belongs to its engine: a
//    member of it that reaches engine state (a Let with a side effect, a
//    loader), called from outside any engine call, acts on the engine that
//    owns it, not on the engine created last on the thread. Inside an
//    engine call (a rating, a Scope) it acts on the engine of that call. A
//    sub-object keeps a weak reference to its engine; one created on its
//    own (CreateObject) acts on the current engine.
#include <cstdint>
#include <memory>
#include <string>

namespace OndrixCoil {

class clBatteria;
class clRefrigeranti;
class clCollettori;
class clVentilatori;
class clTubi;
class clAletta;
class clCalcComuni;
class clbundle;
class Calcoli;
struct EngineState;
namespace drv {
// The rating stages of the calculation (coil/engine/Driver.h).
int32_t geometryLimits(Calcoli &c);
class SavedRating;
}

// The properties and working figures an engine object holds itself (its
// sub-objects and its run state apart): one block, so that the rating can
// keep them and put them back whole.
struct CalcoliValues {
    float m_myvartbuusc{0};
    float m_tbuing{0};
    float m_Volumetrica{0};
    uint8_t m_DenariaCTA{0};
    bool m_CTA{false};
    bool m_ModCostData{false};
    std::string m_Price;
    float m_PesoAppr{0};
    float m_DpvSecca{0};
    float m_AcquaCond{0};
    float m_ugas0{0};
    std::string m_Project;
    std::string m_Customer;
    uint8_t m_Varnel{0};
    float m_tcusc{0};
    float m_portspec{0};
    float m_ugas{0};
    float m_effsupersurr{0};
    float m_unmenomegasurr{0};
    float m_csisurr{0};
    uint8_t m_gas{0};
    uint8_t m_device{0};
    uint8_t m_tempobar{0};
    float m_firstloopresa{0};
    float m_condv{0};
    float m_viscv{0};
    float m_denv{0};
    float m_dt{0};
    float m_pcr{0};
    float m_psat{0};
    float m_cpv{0};
    float m_hl{0};
    float m_hv{0};
    float m_urariausc10{0};
    uint8_t m_TypeErrorOutput{0};
    float m_A0{0};
    float m_xusc{0};
    float m_urariausc{0};
    float m_tariausc{0};
    float m_dpv{0};
    uint8_t m_typeoutput{0};
    std::string m_Media;
    std::string m_Calcol;
    uint8_t m_TipoVent{0};
    float m_rearia{0};
    std::string m_matal;
    std::string m_Ottim;
    std::string m_Ottim2;
    uint8_t m_tipotubisalt{0};
    float m_qqsens{0};
    bool m_SeveralFlows{false};
    float m_SmallerFlow{0};
    float m_deltat{0};
    float m_leq{0};
    float m_dpr{0};
    float m_hil{0};
    float m_nul{0};
    float m_rel{0};
    float m_prl{0};
    float m_Ul{0};
    float m_portpercirc{0};
    float m_volglo{0};
    float m_tempmax{0};
    float m_tempmin{0};
    float m_cpl{0};
    float m_Denl{0};
    float m_Viscl{0};
    float m_condl{0};
    float m_t{0};
    float m_ub{0};
    float m_ue{0};
    float m_tmediasup{0};
    float m_entusc{0};
    float m_entingr{0};
    int16_t m_d28{0};
    uint8_t m_Applicazione{0};
    int16_t m_d29{0};
    bool m_vf1{false};
    float m_npa{0};
    float m_cpa{0};
    uint8_t m_PosGeometrie{0};
    float m_tr{0};
    float m_praria{0};
    float m_condaria{0};
    float m_tmediaass{0};
    uint8_t m_Lambri{0};
    float m_tuscresa{0};
    float m_dtc{0};
    float m_umf{0};
    float m_cparia{0};
    float m_viscaria{0};
    float m_Port2{0};
    float m_Port1{0};
    std::string m_TipoAletta;
    bool m_BlackBox{false};
    std::string m_Geometria;
    float m_largpacco{0};
    float m_denaria{0};
    float m_xingr{0};
    float m_gir{0};
    float m_stp{0};
    float m_resa{0};
    float m_raa0at{0};
    float m_raala0{0};
    float m_deq{0};
    float m_a1aletta{0};
    float m_Dh{0};
    float m_ai{0};
    float m_af{0};
    float m_Patm{0};
    float m_qqsens10{0};
    float m_volx{0};
    uint8_t m_poscmbbatacqua{0};
    uint8_t m_Ncoll{0};
};

// Base of the library's public classes (for creation by class name).
class Object {
public:
    virtual ~Object() = default;

private:
    friend class Calcoli;
    friend class OwnerScope;
    // The engine a sub-object belongs to: the engine that created it, or
    // the engine it was last handed to by a set (Calcoli::setColl, ...).
    std::weak_ptr<Calcoli> owner_;
};

// VB's message-box flags and answers used by the engine.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbCritical = 16,
    vbExclamation = 48,
    vbInformation = 64,
};
enum MsgBoxResult : int { vbOK = 1 };

// Results of Calcoli::Calcolo: 0, or the code of the refusal or failure. The
// text of a code is row `code` of table InsertErrors (row 1000 for 1001).
enum CalcErrorCodes : int16_t {
    CalcOk = 0,
    // Input checks.
    ErrRowsNotPositive = 1001,
    ErrNominalCapacityNotPositive = 1003,
    ErrFeedsMissing = 1004,
    ErrTubesPerCircuitNotPositive = 1005,
    ErrMaxFluidDropNotPositive = 1006,
    ErrPackLengthNotPositive = 1007,
    ErrHumidityNegative = 1008,
    ErrAirVolumeFlowMissing = 1009,
    ErrAirMassFlowMissing = 1010,
    ErrFaceVelocityMissing = 1011,
    ErrFluidVolumeFlowMissing = 1014,
    ErrFluidMassFlowMissing = 1015,
    ErrFinGeometryNotFound = 1016,
    ErrFinMaterialMissing = 1017,
    ErrFluidMissing = 1018,
    ErrInletTemperaturesEqual = 1019,
    ErrHeatingFluidOutlet = 1020,
    ErrCoolingFluidOutlet = 1021,
    ErrFluidCannotCool = 1022,
    ErrRuntime = 1024,
    ErrNominalCapacityUnreachable = 1027,
    ErrFluidOutOfRange = 1028,
    ErrInletAirImpossible = 1029,
    // Geometry limits of the fin geometry (the limit follows the text).
    ErrTubesAboveMax = 1030,
    ErrTubesBelowMin = 1031,
    ErrHeightAboveMax = 1032,
    ErrHeightBelowMin = 1033,
    ErrLengthAboveMax = 1034,
    ErrLengthBelowMin = 1035,
    ErrRowsAboveMax = 1036,
    ErrRowsBelowMin = 1037,
    ErrNoFinPitchLimits = 1038,
    ErrFinPitchAboveMax = 1039,
    ErrFinPitchBelowMin = 1040,
    // Refrigerant-side temperatures ("Min Value is" follows the text).
    ErrCondensingBelowAir = 1041,
    ErrCondensingBelowEvaporating = 1042,
    ErrNoFanOperatingPoint = 1043,
    ErrAirInletTooCold = 1044,
    ErrHumidityAbove100 = 1045,
    ErrTubeTypeNotAllowed = 1046,
    ErrCoolingAirOutlet = 1047,
    ErrHeatingAirOutlet = 1048,
    ErrOutletSupersaturated = 1049,
    ErrWetBulb = 1053,
    // Air-handling-unit checks; 1055 and 1056 also refuse the target outlet
    // air of condenser and evaporator coils (texts of rows 1155 and 1156).
    ErrTubeDiameter = 1054,
    ErrTubeWall = 1055,
    ErrTubeInsideDiameter = 1056,
    ErrTubeMaterial = 1057,
    ErrFinThickness = 1058,
    ErrFinMaterialNotAllowed = 1059,
    ErrHumidityRatio = 1060,
    ErrAirDensity = 1061,
    // Stops of the rating itself.
    ErrNoHeaderDepthForRows = 1062, // no standard header depth for the rows ("Nr > 12")
    // The rating did not settle: a repetition reached its bound, a capacity
    // iteration ended with its estimates apart, or the result it reached is
    // not physical (a water coil whose rated capacity, air side and fluid
    // side lie more than 2 % apart, or a fluid or air leaving outside the
    // two inlet temperatures). The results are cleared.
    ErrNotSettled = 1063,
    // More circuits than usable tubes: refused before the capacity is rated.
    ErrMoreCircuitsThanTubes = 1064,
    // The circuit-count search (NalimNts 2) reached its circuit limit with the
    // fluid pressure drop still above MaxDPR; the results of that last run
    // are filled so that a client can show them.
    ErrCircuitLimitDropAboveMax = 1065,
    // Headers not determined by this rating's own inputs: header mode 1 with
    // no header (Coll.DcollExt or Dcoll, and Ncoll) set for it, or mode 3
    // with no standard header for the geometry, circuits and rows.
    ErrHeaderNotDetermined = 1066,
    // An evaporator or condenser coil type ("E", "C") given a fluid position
    // that is not a refrigerant (the engine's fluid table holds liquids
    // only, and a fluid of the client's own is a liquid): refused by the
    // input checks after the fluid position is known.
    ErrCoilTypeNotForFluid = 1067,
    // Tubes per circuit given (NalimNts 1) above the tubes of the whole coil:
    // not even one circuit fits. Refused before the capacity is rated.
    ErrTubesPerCircuitAboveTubes = 1068,
    // A temperature given at or below absolute zero (-273.15 degC): the air
    // inlet, its wet bulb, the target outlet air, and the fluid temperatures
    // the coil type reads (refused by the input checks).
    ErrTemperatureBelowAbsoluteZero = 1069,
    // The air velocity lies outside the range of the air-side correlations:
    // they give the fin surface no heat-transfer coefficient above zero, or
    // no finite value at all (a few m3/h, or a flow of hundreds of m/s
    // across the face).
    ErrAirVelocityOutOfRange = 1070,
};

// Where the engine's message boxes go: a window in the program, a recorder
// in tests. The default sink shows nothing and answers OK.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // text, VB's button/icon flags, title; returns VB's answer (vbOK).
    virtual int MsgBox(const std::string &text, int buttons, const std::string &title) = 0;
};

// A position code of one character gains a leading "0" ("7" -> "07"); any
// other text is kept as it is.
std::string padPosition(const std::string &code);

// The sink that engine objects without a sink of their own use (none: the
// boxes are not shown). The program sets CreateWindowMessageSink() once at
// start-up; tests set a recorder on each engine object.
void setDefaultMessageSink(std::shared_ptr<MessageSink> sink);
std::shared_ptr<MessageSink> defaultMessageSink();
// A sink that shows each box as a modal window (needs a QApplication).
std::shared_ptr<MessageSink> CreateWindowMessageSink();

// Rounding of shown figures by magnitude: no decimals from 100 upwards, one
// from 10, two from 1, three below 1 (|Int(x)| decides; a half rounds away
// from zero). flRoundMag10 keeps one decimal from 10 upwards. Raises 6
// (Overflow) when |Int(x)| does not fit a 32-bit integer.
float flRoundMag(float x);
float flRoundMag10(float x);

class Calcoli : public Object, public std::enable_shared_from_this<Calcoli>, private CalcoliValues {
    struct Token {};

public:
    // Creates an engine object: opens its engine database, sets the coil
    // type Batt.TipoBatt to "W" and makes it the current engine. A database
    // that cannot be opened raises its error and no object is made.
    static std::shared_ptr<Calcoli> Create();
    explicit Calcoli(Token);
    ~Calcoli() override;
    Calcoli(const Calcoli &) = delete;
    Calcoli &operator=(const Calcoli &) = delete;

    // Makes an engine the current one for the duration of a call.
    class Scope {
    public:
        explicit Scope(Calcoli &engine);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        std::shared_ptr<Calcoli> previous_;
    };

    // ---- Sub-objects: created on first get; a set replaces (an empty
    // pointer makes the next get create a fresh one). A get hands out the
    // engine's own pointer, so that the rating's many reads of a sub-object
    // do not each count a reference; copy it to keep the object.
    const std::shared_ptr<clCollettori> &Coll();
    void setColl(std::shared_ptr<clCollettori> v);
    const std::shared_ptr<clVentilatori> &Vent();
    void setVent(std::shared_ptr<clVentilatori> v);
    const std::shared_ptr<clTubi> &Tubi();
    void setTubi(std::shared_ptr<clTubi> v);
    const std::shared_ptr<clRefrigeranti> &Refrig();
    void setRefrig(std::shared_ptr<clRefrigeranti> v);
    const std::shared_ptr<clBatteria> &Batt();
    void setBatt(std::shared_ptr<clBatteria> v);
    const std::shared_ptr<clAletta> &Aletta();
    void setAletta(std::shared_ptr<clAletta> v);
    const std::shared_ptr<clCalcComuni> &CalcComuni();
    void setCalcComuni(std::shared_ptr<clCalcComuni> v);
    const std::shared_ptr<clbundle> &bundle();
    void setbundle(std::shared_ptr<clbundle> v);

    // ---- Message boxes (see the top of this file).
    // The engine's sink: its own, else the default sink, else a silent one.
    MessageSink &messages();
    void setMessageSink(std::shared_ptr<MessageSink> sink);

    // ---- Methods.
    // Rates the coil on the inputs set; 0 on success, else an error code
    // (1001 to 1061 refused inputs and limits, 1024 a run-time failure).
    // A refused input leaves the results cleared, never a half-set rating.
    int16_t Calcolo();
    // Designation code of the coil (tube and row-pitch codes, fin material,
    // tubes, rows, length, fin pitch, coil type, "XX", circuiting).
    std::string siglaal();
    // Standard header look-ups of the header sizing.
    void DCollMnDb(const std::string &Mn);
    void DCollMnDb_2(const std::string &Material, int16_t Diametro1, int16_t Diametro2);
    bool DCollExtdb(const std::string &Geometria, float Nalim, float nr,
                    const std::string &MatColl);
    // The partly wet step: the coil in two zones, a dry one and a wet one,
    // the wet zone's share of the surface found where the air gives the
    // coil the most heat. Calcolo runs it after a wet pass of a cooling
    // coil whose surface does not lie below the dew point throughout. It
    // reads the engine's state as the last capacity pass left it (air and
    // fluid sides, surface, the capacity estimate), the inputs, the zone
    // where the wet part lies as the last dry pass found it (behind the dry
    // zone on the air's way, ahead of it, or beside it at the fluid inlet;
    // behind it on an engine whose last rating had no dry pass of a cooling
    // coil) and, with both fluid temperatures given, whether that rating's
    // passes met the outlet with another flow. It rewrites the capacity,
    // the outlet air, the fluid side and the headers, and hands back the
    // wet share f_hum, the wet surface's enthalpy, humidity ratio and
    // temperature, the enthalpy and temperature of the air where it meets
    // the wet zone, and the sensible share of the wet zone's heat z_90000.
    // Called by a client outside a rating it works on what the last rating
    // left: right after a rating that ended partly wet it works that
    // rating's step out again (to its iteration's tolerance); after a
    // heating or dry rating, or on an engine that has not rated, its
    // figures belong to no rating and it can raise a run-time error (5, 6,
    // 11).
    void gosub90000(float &f_hum, float &entmediasup_hum, float &xmediasup_hum,
                    float &tmediasup_hum, float &h_air_conf, float &z_90000, float &t_air_conf);
    // The wet cross-flow step: the whole surface wet, its capacity iterated
    // from 0.1 kW a circuit with the cross-flow effectiveness (the smaller
    // capacity rate unmixed). Calcolo does not run it (a coil whose surface
    // lies below the dew point is rated wet throughout or by the partly wet
    // step); it stays for library callers. It reads the inputs, the air
    // side and the surface as the engine's last pass left them, and the
    // capacity the engine holds, taken as the coil's dry capacity: that dry
    // capacity stands (with its fluid side) where it is the larger or where
    // the wet surface would lie above the inlet dew point; else the wet
    // capacity with its outlet air. It rewrites the capacity, the outlet
    // air, the fluid side and the headers. Outside a rating, as gosub90000.
    void gosub90001();

    // ---- Properties, in the order of the interface.
    // Wet-bulb temperature of the outlet air, degC (result; tbuusc reads it;
    // a client may set it).
    float myvartbuusc() const { return m_myvartbuusc; }
    void setmyvartbuusc(float v) { m_myvartbuusc = v; }
    // Wet-bulb temperature of the inlet air, degC (result).
    float tbuing() const { return m_tbuing; }
    void settbuing(float v) { m_tbuing = v; }
    // Fluid volume flow, l/h, rounded by magnitude (result).
    float Volumetrica() const { return m_Volumetrica; }
    void setVolumetrica(float v) { m_Volumetrica = v; }
    // Wet-bulb temperature of the outlet air, degC: the value of myvartbuusc.
    float tbuusc() const { return m_myvartbuusc; }
    // Air density of the air-handling unit (-): 0 computed, 1 fixed
    // 1.2 kg/m3, other values the client's denaria.
    uint8_t DenariaCTA() const { return m_DenariaCTA; }
    void setDenariaCTA(uint8_t v) { m_DenariaCTA = v; }
    // Air-handling-unit mode: its own input checks and header rows (flag).
    bool CTA() const { return m_CTA; }
    void setCTA(bool v) { m_CTA = v; }
    // Stored only (flag).
    bool ModCostData() const { return m_ModCostData; }
    void setModCostData(bool v) { m_ModCostData = v; }
    // Stored only (text).
    const std::string &Price() const { return m_Price; }
    void setPrice(const std::string &v) { m_Price = v; }
    // Approximate coil weight, kg (result).
    float PesoAppr() const { return m_PesoAppr; }
    void setPesoAppr(float v) { m_PesoAppr = v; }
    // Air-side pressure drop of the dry coil, Pa (result).
    float DpvSecca() const { return m_DpvSecca; }
    void setDpvSecca(float v) { m_DpvSecca = v; }
    // Condensate flow, l/h (result).
    float AcquaCond() const { return m_AcquaCond; }
    void setAcquaCond(float v) { m_AcquaCond = v; }
    // Second gas velocity of the result sheet, m/s (client value).
    float ugas0() const { return m_ugas0; }
    void setugas0(float v) { m_ugas0 = v; }
    // Project text of the result sheet (text).
    const std::string &Project() const { return m_Project; }
    void setProject(const std::string &v) { m_Project = v; }
    // Customer text of the result sheet (text).
    const std::string &Customer() const { return m_Customer; }
    void setCustomer(const std::string &v) { m_Customer = v; }
    // Stored only (-).
    uint8_t Varnel() const { return m_Varnel; }
    void setVarnel(uint8_t v) { m_Varnel = v; }
    // Liquid outlet temperature of condenser coils on the result sheet, degC (client value).
    float tcusc() const { return m_tcusc; }
    void settcusc(float v) { m_tcusc = v; }
    // Stored only (-).
    float portspec() const { return m_portspec; }
    void setportspec(float v) { m_portspec = v; }
    // Gas velocity of the result sheet, m/s (client value).
    float ugas() const { return m_ugas; }
    void setugas(float v) { m_ugas = v; }
    // Stored only (-).
    float effsupersurr() const { return m_effsupersurr; }
    void seteffsupersurr(float v) { m_effsupersurr = v; }
    // Stored only (-).
    float unmenomegasurr() const { return m_unmenomegasurr; }
    void setunmenomegasurr(float v) { m_unmenomegasurr = v; }
    // Stored only (-).
    float csisurr() const { return m_csisurr; }
    void setcsisurr(float v) { m_csisurr = v; }
    // Stored only (-).
    uint8_t gas() const { return m_gas; }
    void setgas(uint8_t v) { m_gas = v; }
    // Refrigerant-side option of evaporator coils: non-zero skips one input check (-).
    uint8_t device() const { return m_device; }
    void setdevice(uint8_t v) { m_device = v; }
    // Stored only (-).
    uint8_t tempobar() const { return m_tempobar; }
    void settempobar(uint8_t v) { m_tempobar = v; }
    // Starting factor of the capacity iteration, kW per circuit (0.1 at every run).
    float firstloopresa() const { return m_firstloopresa; }
    void setfirstloopresa(float v) { m_firstloopresa = v; }
    // Vapour thermal conductivity at the working temperature, in the unit of the fluid table.
    float condv() const { return m_condv; }
    void setcondv(float v) { m_condv = v; }
    // Vapour viscosity at the working temperature, in the unit of the fluid table.
    float viscv() const { return m_viscv; }
    void setviscv(float v) { m_viscv = v; }
    // Vapour density at the working temperature, kg/m3.
    float denv() const { return m_denv; }
    void setdenv(float v) { m_denv = v; }
    // Temperature shift (glide) of the fluid polynomials at the working temperature, K.
    float dt() const { return m_dt; }
    void setdt(float v) { m_dt = v; }
    // Family pcr of the fluid table at the working temperature, in the unit of the table.
    float pcr() const { return m_pcr; }
    void setpcr(float v) { m_pcr = v; }
    // Saturation pressure at the working temperature, in the unit of the
    // fluid table (100 times the pressure invtp takes).
    float psat() const { return m_psat; }
    void setpsat(float v) { m_psat = v; }
    // Vapour specific heat at the working temperature, in the unit of the fluid table.
    float cpv() const { return m_cpv; }
    void setcpv(float v) { m_cpv = v; }
    // Liquid enthalpy at the working temperature, in the unit of the fluid table.
    float hl() const { return m_hl; }
    void sethl(float v) { m_hl = v; }
    // Vapour enthalpy at the working temperature, in the unit of the fluid table.
    float hv() const { return m_hv; }
    void sethv(float v) { m_hv = v; }
    // Outlet air relative humidity at nominal conditions, % (result).
    float urariausc10() const { return m_urariausc10; }
    void seturariausc10(float v) { m_urariausc10 = v; }
    // 1: refusals and failures are shown in message boxes; other values: silent (-).
    uint8_t TypeErrorOutput() const { return m_TypeErrorOutput; }
    void setTypeErrorOutput(uint8_t v) { m_TypeErrorOutput = v; }
    // External (air-side) heat-transfer surface, m2 (result).
    float A0() const { return m_A0; }
    void setA0(float v) { m_A0 = v; }
    // Humidity ratio of the outlet air, kg/kg dry air (result).
    float xusc() const { return m_xusc; }
    void setxusc(float v) { m_xusc = v; }
    // Relative humidity of the outlet air, % (result, at most 100).
    float urariausc() const { return m_urariausc; }
    void seturariausc(float v) { m_urariausc = v; }
    // Outlet air temperature, degC (result).
    float tariausc() const { return m_tariausc; }
    void settariausc(float v) { m_tariausc = v; }
    // Air-side pressure drop, Pa (result).
    float dpv() const { return m_dpv; }
    void setdpv(float v) { m_dpv = v; }
    // Output of a successful calculation: 1 result sheet, 2 text dump, other values none (-).
    uint8_t typeoutput() const { return m_typeoutput; }
    void settypeoutput(uint8_t v) { m_typeoutput = v; }
    // Relative change of the last capacity estimate, "n.n%" (text, result).
    const std::string &Media() const { return m_Media; }
    void setMedia(const std::string &v) { m_Media = v; }
    // Calculation-mode text, "STD" at every run (text).
    const std::string &Calcol() const { return m_Calcol; }
    void setCalcol(const std::string &v) { m_Calcol = v; }
    // Fan curve: 0 four points, other values the polynomial (-).
    uint8_t TipoVent() const { return m_TipoVent; }
    void setTipoVent(uint8_t v) { m_TipoVent = v; }
    // Air-side Reynolds number on the collar diameter (-).
    float rearia() const { return m_rearia; }
    void setrearia(float v) { m_rearia = v; }
    // Stored only (text).
    const std::string &matal() const { return m_matal; }
    void setmatal(const std::string &v) { m_matal = v; }
    // Fin-geometry position, key Posizione of the fin table (text); a
    // one-character code is stored with a leading "0" ("7" -> "07").
    const std::string &Ottim() const { return m_Ottim; }
    void setOttim(const std::string &v) { m_Ottim = padPosition(v); }
    // Stored only, with the same leading "0" (text).
    const std::string &Ottim2() const { return m_Ottim2; }
    void setOttim2(const std::string &v) { m_Ottim2 = padPosition(v); }
    // Stored only (-).
    uint8_t tipotubisalt() const { return m_tipotubisalt; }
    void settipotubisalt(uint8_t v) { m_tipotubisalt = v; }
    // Sensible capacity, kW (result).
    float qqsens() const { return m_qqsens; }
    void setqqsens(float v) { m_qqsens = v; }
    // Driving difference of the capacity step: K (dry), or J/kg dry air (wet).
    float deltat() const { return m_deltat; }
    void setdeltat(float v) { m_deltat = v; }
    // Equivalent length of one circuit, m.
    float leq() const { return m_leq; }
    void setleq(float v) { m_leq = v; }
    // Fluid-side pressure drop of the tubes, kPa (result; headers not included).
    float dpr() const { return m_dpr; }
    void setdpr(float v) { m_dpr = v; }
    // Fluid-side heat-transfer coefficient, W/(m2 K).
    float hil() const { return m_hil; }
    void sethil(float v) { m_hil = v; }
    // Fluid-side Nusselt number (-).
    float nul() const { return m_nul; }
    void setnul(float v) { m_nul = v; }
    // Fluid-side Reynolds number (-).
    float rel() const { return m_rel; }
    void setrel(float v) { m_rel = v; }
    // Fluid-side Prandtl number (-).
    float prl() const { return m_prl; }
    void setprl(float v) { m_prl = v; }
    // Fluid velocity in the tubes, m/s (result).
    float Ul() const { return m_Ul; }
    void setUl(float v) { m_Ul = v; }
    // Fluid mass flow per circuit, kg/s.
    float portpercirc() const { return m_portpercirc; }
    void setportpercirc(float v) { m_portpercirc = v; }
    // Fluid volume flow of the fluid-side step, l/s.
    float volglo() const { return m_volglo; }
    void setvolglo(float v) { m_volglo = v; }
    // Stored only, degC.
    float tempmax() const { return m_tempmax; }
    void settempmax(float v) { m_tempmax = v; }
    // Stored only, degC.
    float tempmin() const { return m_tempmin; }
    void settempmin(float v) { m_tempmin = v; }
    // Fluid specific heat at the mean fluid temperature, J/(kg K) (the
    // client sets it for a fluid of its own).
    float cpl() const { return m_cpl; }
    void setcpl(float v) { m_cpl = v; }
    // Fluid density at the mean fluid temperature, kg/m3 (as cpl).
    float Denl() const { return m_Denl; }
    void setDenl(float v) { m_Denl = v; }
    // Fluid kinematic viscosity at the mean fluid temperature, m2/s (as cpl).
    float Viscl() const { return m_Viscl; }
    void setViscl(float v) { m_Viscl = v; }
    // Fluid thermal conductivity at the mean fluid temperature, W/(m K) (as cpl).
    float condl() const { return m_condl; }
    void setcondl(float v) { m_condl = v; }
    // Stored only (-).
    float t() const { return m_t; }
    void sett(float v) { m_t = v; }
    // Fin-efficiency argument at the fin root, m r (-).
    float ub() const { return m_ub; }
    void setub(float v) { m_ub = v; }
    // Fin-efficiency argument at the equivalent fin radius, ub deq / dtc (-).
    float ue() const { return m_ue; }
    void setue(float v) { m_ue = v; }
    // Mean external surface temperature, degC (result).
    float tmediasup() const { return m_tmediasup; }
    void settmediasup(float v) { m_tmediasup = v; }
    // Outlet air enthalpy, kJ/kg dry air.
    float entusc() const { return m_entusc; }
    void setentusc(float v) { m_entusc = v; }
    // Inlet air enthalpy, kJ/kg dry air.
    float entingr() const { return m_entingr; }
    void setentingr(float v) { m_entingr = v; }
    // 1 for the air-handling-unit application, else 0 (-; set by Applicazione).
    int16_t d28() const { return m_d28; }
    void setd28(int16_t v) { m_d28 = v; }
    // Application (-): 0 generic, 1 fan coil, 2 air-handling unit; the Let
    // also sets Batt.ec, d28, d29 and Batt.Normal; 3 or more is refused with
    // a message box.
    uint8_t Applicazione() const { return m_Applicazione; }
    void setApplicazione(uint8_t v);
    // 1 for the fan-coil application, else 0 (-; set by Applicazione).
    int16_t d29() const { return m_d29; }
    void setd29(int16_t v) { m_d29 = v; }
    // Free-geometry mode: the standard geometry rules are relaxed (flag).
    bool vf1() const { return m_vf1; }
    void setvf1(bool v) { m_vf1 = v; }
    // Fin-pitch exponent factor of the air-side correlation (-).
    float npa() const { return m_npa; }
    void setnpa(float v) { m_npa = v; }
    // Fin-pitch factor of the air-side correlation (-).
    float cpa() const { return m_cpa; }
    void setcpa(float v) { m_cpa = v; }
    // Geometry position index of the wet air-side pressure drop (-).
    uint8_t PosGeometrie() const { return m_PosGeometrie; }
    void setPosGeometrie(uint8_t v) { m_PosGeometrie = v; }
    // Dew-point temperature of the inlet air, degC (result).
    float tr() const { return m_tr; }
    void settr(float v) { m_tr = v; }
    // Air Prandtl number (-).
    float praria() const { return m_praria; }
    void setpraria(float v) { m_praria = v; }
    // Air thermal conductivity at the mean air temperature, W/(m K).
    float condaria() const { return m_condaria; }
    void setcondaria(float v) { m_condaria = v; }
    // Mean air temperature, (inlet + estimated outlet) / 2, degC.
    float tmediaass() const { return m_tmediaass; }
    void settmediaass(float v) { m_tmediaass = v; }
    // 1: no tray icon during the calculation (-).
    uint8_t Lambri() const { return m_Lambri; }
    void setLambri(uint8_t v) { m_Lambri = v; }
    // Outlet air temperature of the present capacity estimate, degC.
    float tuscresa() const { return m_tuscresa; }
    void settuscresa(float v) { m_tuscresa = v; }
    // Tube outside diameter over the fin collars, m.
    float dtc() const { return m_dtc; }
    void setdtc(float v) { m_dtc = v; }
    // Air velocity in the narrowest free section, m/s.
    float umf() const { return m_umf; }
    void setumf(float v) { m_umf = v; }
    // Specific heat of the air, J/(kg K).
    float cparia() const { return m_cparia; }
    void setcparia(float v) { m_cparia = v; }
    // Dynamic viscosity of the air at the mean air temperature, Pa s.
    float viscaria() const { return m_viscaria; }
    void setviscaria(float v) { m_viscaria = v; }
    // Stored only, m3/h.
    float Port2() const { return m_Port2; }
    void setPort2(float v) { m_Port2 = v; }
    // Stored only, m3/h.
    float Port1() const { return m_Port1; }
    void setPort1(float v) { m_Port1 = v; }
    // Stored only (text).
    const std::string &TipoAletta() const { return m_TipoAletta; }
    void setTipoAletta(const std::string &v) { m_TipoAletta = v; }
    // True: the rows are not worked out from the circuiting (flag).
    bool BlackBox() const { return m_BlackBox; }
    void setBlackBox(bool v) { m_BlackBox = v; }
    // Stored only (text).
    const std::string &Geometria() const { return m_Geometria; }
    void setGeometria(const std::string &v) { m_Geometria = v; }
    // Stored only, m.
    float largpacco() const { return m_largpacco; }
    void setlargpacco(float v) { m_largpacco = v; }
    // Density of the inlet air, kg/m3 (result; an input with CTA and DenariaCTA 2).
    float denaria() const { return m_denaria; }
    void setdenaria(float v) { m_denaria = v; }
    // Humidity ratio of the inlet air, kg/kg dry air (result; an input when
    // Batt.UrBu is 2 or more).
    float xingr() const { return m_xingr; }
    void setxingr(float v) { m_xingr = v; }
    // Stored only (-).
    float gir() const { return m_gir; }
    void setgir(float v) { m_gir = v; }
    // Change of the capacity between two passes of the iteration, kW.
    float stp() const { return m_stp; }
    void setstp(float v) { m_stp = v; }
    // Total capacity, kW (result; the running estimate during the iteration).
    float resa() const { return m_resa; }
    void setresa(float v) { m_resa = v; }
    // Flow from the two fluid temperatures (poscmbbatacqua 0): the fluid flow
    // is the unknown, and across the laminar/turbulent transition of the
    // tubes (Reynolds 2300 to 10000) several flows can meet the outlet
    // temperature given. The rating then returns the one with the LARGEST
    // flow: the branch continuous with the fully turbulent range, the one a
    // plant controlled on the air side opens its valve onto. Where only a
    // laminar flow meets the outlet that one is returned; a rating ends with
    // 1063 only where no flow meets it.
    // The flows are those that the same coil, rated with the flow given,
    // shows leaving at the outlet asked for.
    // SeveralFlows is true when a smaller flow meets the outlet as well and
    // the largest was chosen (result; false with one solution and with the
    // flow given); SmallerFlow is that smaller flow, kg/s, the smallest the
    // rating met (result, 0 when SeveralFlows is false): given, it leaves
    // within 0.05 K of the outlet. Refrig.Portglo is the flow chosen.
    bool SeveralFlows() const { return m_SeveralFlows; }
    void setSeveralFlows(bool v) { m_SeveralFlows = v; }
    float SmallerFlow() const { return m_SmallerFlow; }
    void setSmallerFlow(float v) { m_SmallerFlow = v; }
    // Ratio of the external surface to the bare tube surface (-).
    float raa0at() const { return m_raa0at; }
    void setraa0at(float v) { m_raa0at = v; }
    // Ratio of the fin surface to the external surface (-).
    float raala0() const { return m_raala0; }
    void setraala0(float v) { m_raala0 = v; }
    // Equivalent fin diameter, m.
    float deq() const { return m_deq; }
    void setdeq(float v) { m_deq = v; }
    // Plate area of one fin, m2.
    // Plate area of one fin, m2.
    float a1aletta() const { return m_a1aletta; }
    void seta1aletta(float v) { m_a1aletta = v; }
    // Hydraulic diameter of the air passage, m.
    float Dh() const { return m_Dh; }
    void setDh(float v) { m_Dh = v; }
    // Internal (fluid-side) surface, m2 (result).
    float ai() const { return m_ai; }
    void setai(float v) { m_ai = v; }
    // Face area, m2 (result).
    float af() const { return m_af; }
    void setaf(float v) { m_af = v; }
    // Stored only, kPa (the calculation uses Batt.Patm).
    float Patm() const { return m_Patm; }
    void setPatm(float v) { m_Patm = v; }
    // Sensible capacity at nominal conditions, kW (result).
    float qqsens10() const { return m_qqsens10; }
    void setqqsens10(float v) { m_qqsens10 = v; }
    // Fluid volume flow at nominal conditions, l/h (result).
    float volx() const { return m_volx; }
    void setvolx(float v) { m_volx = v; }
    // Fluid quantity given (-): 0 inlet and outlet temperatures, 1 volume
    // flow Refrig.PortVolFlu (l/h), 2 mass flow Refrig.Portglo (kg/s).
    uint8_t poscmbbatacqua() const { return m_poscmbbatacqua; }
    void setposcmbbatacqua(uint8_t v) { m_poscmbbatacqua = v; }
    // Number of headers (-): the caller's with Batt.Seldiacoll 1, else the engine's.
    uint8_t Ncoll() const { return m_Ncoll; }
    // A header count the caller gives for the next rating (header mode 1).
    void setNcoll(uint8_t v);
  private:
    // Geometry limits of the fin geometry: 0, or the code 1030 to 1040 of
    // the first limit broken (reported as the input checks report).
    int32_t ControlloLimiti();
    friend int32_t drv::geometryLimits(Calcoli &c);
    friend EngineState &engineState(Calcoli &c);
    friend class drv::SavedRating;
    // Checks of the calculation, in the driver's order; 0 when all pass.
    int16_t runChecks();
    // Clears the results a rating writes (after a refusal or a failure).
    void clearResults();
    // At the start of a rating: forgets every result and working figure an
    // earlier rating left (inputs the caller set stay), so that a rating,
    // refused or not, reads as on a new engine given the same inputs.
    void forgetEarlierRating();

    std::unique_ptr<EngineState> state_;
    std::shared_ptr<MessageSink> sink_;
    std::shared_ptr<clAletta> Aletta_;
    std::shared_ptr<clBatteria> Batt_;
    std::shared_ptr<clRefrigeranti> Refrig_;
    std::shared_ptr<clTubi> Tubi_;
    std::shared_ptr<clVentilatori> Vent_;
    std::shared_ptr<clCollettori> Coll_;
    std::shared_ptr<clCalcComuni> CalcComuni_;
    std::shared_ptr<clbundle> bundle_;
};

// The current engine object of the thread; raises run-time error 91 when
// there is none.
Calcoli &oCalcoli();
// The current engine object of the thread, or an empty pointer.
std::shared_ptr<Calcoli> currentCalcoli();

} // namespace OndrixCoil
