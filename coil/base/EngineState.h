#pragma once
// What an engine object keeps besides its public properties: the run state
// of a calculation, its connection to the engine database, the in-memory
// tables of that database, its dictionary. One set per engine object: two
// engine objects never share calculation state.
//
// The routines of the engine reach the state of the engine they work for:
//     RunState &rs = runState(oCalcoli()); rs.rapsens = ...; rs.marca = "ok";
// Tests reach it through this header too.
#include "OndrixCoil/Calcoli.h"
#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clCollettori.h"
#include "OndrixCoil/clRefrigeranti.h"
#include "coil/base/EngineDb.h"
#include "coil/base/EngineTables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace OndrixCoil {

// The air-side law of a fin, as its type and geometry codes name it:
// the general law of the fin table, or one of the fins with a law of
// their own.
enum class FinLaw : uint8_t { General, J0713sp, J1535qda, J0722intake, Law1026, Law1226, Law1643, J1032 };

class cDizioDLL;

// The engine's working values of a calculation, one set per engine object,
// 0 / "" / false when the engine is created; nothing resets it except the
// routines that write it. Where two names are used for one value, the first
// is the one in the code: fdispo (fkconf), passolong (ptreff), nts1min
// (ntsAlim), marca (LoopMark), tfluidorif (TRif), posrefrcaricata
// (sLastPosrefr).
struct RunState {
    // Fluid row: position code of the row loaded last into the engine's
    // fluid object; "" forces the next property evaluation to load.
    std::string posrefrcaricata;
    // Reference fluid temperature of the last calculation, degC
    // (tingrfl for "W", teva for "E", tcond for "C").
    float tfluidorif = 0;
    // Limit capacity of the circuit-count check, kW.
    float ResaMax = 0;
    // Circuiting: tubes per circuit from the feed side / lower bound of nts1,
    // and the feed count before its last reduction.
    float nts1min = 0;
    float NalimPrec = 0;
    // Air side: arrangement factor, row pitch of the wet hydraulic diameter
    // (m), sensible-to-total capacity ratio, j factor.
    float fdispo = 0;
    float passolong = 0;
    float rapsens = 0;
    float jcolburn = 0;
    // Fan search: calls of gestvent since the last reset, last fan pressure (Pa).
    int32_t contavent = 0;
    float pressvent = 0;

    // Calculation driver.
    std::string_view fase;    // phase text of the run (always a literal)
    int32_t ultimocodice = 0; // code last returned by a check
    uint8_t fuoricampo = 0;   // 1: fluid outside its table range
    float espattrito = 0;     // Reynolds exponent of the fluid-side friction factor
    float rapportoaree = 0;   // A0 / ai
    float resanuova = 0;      // next capacity estimate, kW
    int32_t contagiri = 0;
    int16_t contaloop = 0;
    std::string marca;        // circuit-adjustment marker: "", "ok", "ok1", "ok15", "ok16"
    bool secca = false;       // the coil is treated as dry
    float tmediafl = 0;       // mean fluid temperature, degC
    // Heat-capacity rates (W/K dry, kg/s wet), NTU, effectiveness, the wet
    // factors and the overall coefficient of the capacity iteration.
    float caria = 0, cfluido = 0, cmin = 0, cmax = 0, unomenocr = 0, bsat = 0, ktot = 0,
          fumido = 0, frangh = 0, ntu = 0, eps = 0;
    float esse = 0, fcondensa = 0;
    float dptot = 0;          // fluid pressure drop of the circuit adjustment, kPa
    bool circuitLimitHit = false; // the circuit search ended at its limit above MaxDPR
    // Circuit search over the counts the walk in steps of two visits:
    // searchStep 0 none, 1 searching, 2 rating the count found. The largest
    // count known below MaxDPR with its drop, the one below that, the
    // smallest count known to reach MaxDPR with its drop (the top count plus
    // two and 0 while none is known), the top count, the stride while no
    // count is known to reach it, and whether the last step halved the
    // bracket. circuitWalk: every count is walked instead (the engine's tests
    // compare the two).
    uint8_t searchStep = 0;
    float searchLo = 0, searchLoDrop = 0, searchPrev = 0, searchPrevDrop = 0;
    float searchHi = 0, searchHiDrop = 0, searchTop = 0, searchStride = 0;
    bool searchHalve = false;
    bool circuitWalk = false;
    // The engine's tests: with both fluid temperatures given, the flows the
    // rating rates with the flow given past this many are refused, as the
    // flows of a band the two-zone model cannot rate are (-1: none).
    int refuseFlowsGivenPast = -1;
    // The walk's counts rated so far in the run: the longest circuits with
    // their drop, and the count of the least drop with it (kPa). Where the
    // walk would end above MaxDPR at its shortest circuits, it climbs from
    // the longest circuits rated while the drop falls (the header drop can
    // fall as the circuits get fewer): climbStep 0 not yet, 1 climbing,
    // 2 back on the count of the least drop, 3 done.
    float walkTop = 0, walkTopDrop = 0, walkBest = 0, walkBestDrop = 0;
    uint8_t climbStep = 0;
    // Flow from the fluid temperatures: a smaller flow met the outlet
    // temperature as well as the one the capacity iteration returned, and
    // that smaller flow (kg/s).
    bool severalFlows = false;
    float smallerFlow = 0;
    std::string disposizione; // "Sfalsata" or "In linea"
    bool ursatura = false;
    // Tip of the wet fins of the last wet pass: its temperature excess over
    // the air as a share of the root's.
    double fintip = 1;
    // The fin's air-side law, and whether its fins condense on less of
    // their surface (types "1332c" and "1226"): read off the fin's codes
    // once a run starts, not at each pass.
    FinLaw finLaw = FinLaw::General;
    bool partlyCondensingFins = false;
    // The law of geometry "1026" at the coil's fin pitch: its A and
    // Cgrande, set on the fin at each pass.
    float law1026A = 0, law1026Cgrande = 0;
    // Fin efficiency of the wet steps.
    float raggiorel = 0, fattaletta = 0, perdaletta = 0, mlaletta = 0, bsup = 0, cpsup = 0,
          xsup = 0;
    // Fluid side: tube section (m2), friction factor, pressure gradient (Pa/m),
    // nominal outlet humidity ratio.
    float sezionetubo = 0, fattattrito = 0, dpmetro = 0, xusc10 = 0;
    // Regime switch: where a wet zone starts on the coil (drv::WetZone), as
    // the dry pass found it.
    uint8_t wetZone = 0;
    bool wetUnsettled = false; // the wet pass ended at its pass limit, its estimates apart
    // The wet pass that stands wet throughout gave more than the dry coil
    // with the heat of the water it takes: its iteration runs again with
    // each pass's capacity held to that, in the regime chosen.
    bool wetCapped = false;
    // The humidity ratio (kg/kg) of the air leaving the condensing part of
    // the last pass so held, at its wet rating's temperatures.
    float wetCapHumidity = 0;
    bool drySeveralFlows = false; // the dry pass found another flow that met the outlet
    float dryCapacity = 0; // kW, of the dry pass that found the surface below the dew point
    // The cooling line of a wet rating: the air keeps its inlet humidity
    // ratio down to the enthalpy lineFrom (kJ/kg), then loses lineSlope
    // (kg/kg per kJ/kg) of it with every kJ/kg it gives.
    float lineFrom = 0, lineSlope = 0;
    // Partly wet step: wetted fraction, two-zone flag and zone factor
    // (bTwoZone / flZoneFactor), handed to calc_dpv and CheckNrRetus.
    float f_hum = 0;
    bool sub_90000 = false;
    float z_90000 = 0;
    float entmediasup_hum = 0, xmediasup_hum = 0, tmediasup_hum = 0, h_air_conf = 0,
          t_air_conf = 0;
    // Private values of the engine object.
    float effsup = 0, alfaest = 0, entmediasup = 0, supalette = 0, suptubi = 0, qrugiada = 0,
          entusc10 = 0;
    // The largest change of the air temperature a capacity can bring (K):
    // the difference of the two inlet temperatures and the latent heat of
    // the inlet moisture; a bound for the capacity estimates.
    float largestAirChange = 0;
};

// Values of pure functions of one temperature (the saturation pressure of
// water vapour, Pa), each worked out once per engine object: a remembered
// value is the value the function gives, so results do not change.
class TemperatureCache {
public:
    TemperatureCache();
    // The remembered value of t; false when there is none.
    bool find(float t, float &value) const
    {
        const uint32_t k = key(t);
        const int i = slot(k);
        if (keys_[i] != k)
            return false;
        value = values_[i];
        return true;
    }
    void store(float t, float value)
    {
        const uint32_t k = key(t);
        const int i = slot(k);
        keys_[i] = k;
        values_[i] = value;
    }

private:
    static constexpr int kBits = 10;
    // The bit pattern of t; every NaN maps to the pattern no slot holds.
    static uint32_t key(float t)
    {
        uint32_t k;
        static_assert(sizeof k == sizeof t);
        __builtin_memcpy(&k, &t, sizeof k);
        return t != t ? kEmpty : k;
    }
    static int slot(uint32_t k) { return static_cast<int>((k * 2654435761u) >> (32 - kBits)); }
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu; // a NaN
    uint32_t keys_[1 << kBits];
    float values_[1 << kBits];
};

// The saturated-air enthalpy (kJ/kg dry air) at the points that the halving
// search of the saturation temperature of an enthalpy tries (entinv): every
// search halves -150 ... 150 degC, so its points form one fixed tree, and the
// enthalpy of a point depends on the point and the pressure only. Node 1 is
// the first midpoint; node k has the children 2k (lower half) and 2k + 1.
class HalvingMemo {
public:
    static constexpr int kNodes = 1 << 14;
    HalvingMemo();
    // Makes the memo hold the points of pressure patm (kPa), forgetting
    // those of another pressure.
    void usePressure(float patm);
    // The enthalpy remembered for a node; false when there is none.
    bool find(unsigned node, float &h) const
    {
        if (node >= kNodes || values_[node] != values_[node])
            return false;
        h = values_[node];
        return true;
    }
    void store(unsigned node, float h)
    {
        if (node < kNodes)
            values_[node] = h;
    }

private:
    uint32_t patmBits_;
    float values_[kNodes];
};

struct EngineState {
    EngineState();
    ~EngineState();

    RunState run;
    // The engine's connection (the dictionary adds its texts through it).
    EngineDb db;
    // The tables a rating reads, shared with the engines of the same file.
    std::shared_ptr<const EngineTables> tables;
    // The engine's dictionary (created on first use).
    std::unique_ptr<cDizioDLL> dizio;
    // Calcoli.Ncoll was set by the caller for the next rating.
    bool ncollGiven = false;
    // The input checks took Batt.FKCorr, not above zero, as 1: the value the
    // caller had set, which the next rating starts from again.
    bool fkcorrTaken = false;
    float fkcorrGiven = 0;
    // The outlet wet bulb the last successful rating wrote into Calcoli's
    // myvartbuusc (a value the caller sets there stays).
    bool tbuuscRated = false;
    float tbuuscWritten = 0;
    // Saturation pressure of water vapour by temperature, Pa.
    TemperatureCache saturation;
    // The saturated-air enthalpies of the saturation-temperature search.
    HalvingMemo halving;
    // Header segments: the sum of (1 - q/n)^1.8 for n segments.
    int segments = 0;
    double segmentSum = 0;
};

// Opened by a member of a sub-object that reaches engine state: called from
// outside any engine call, the engine that owns the sub-object is the
// current engine until the member returns (Calcoli.h); inside an engine call
// the engine of that call stays current.
class OwnerScope {
public:
    explicit OwnerScope(const Object &subObject);
    OwnerScope(const OwnerScope &) = delete;
    OwnerScope &operator=(const OwnerScope &) = delete;

private:
    std::optional<Calcoli::Scope> scope_;
};

// The state of the engine object current on this thread (nullptr when there
// is none), kept beside the current engine by Calcoli.
extern thread_local constinit EngineState *t_currentEngineState
    __attribute__((tls_model("initial-exec")));
inline EngineState *currentEngineState() noexcept
{
    return t_currentEngineState;
}

// The state of an engine object (defined with Calcoli).
EngineState &engineState(Calcoli &c);
inline RunState &runState(Calcoli &c)
{
    return engineState(c).run;
}
inline const EngineTables &engineTables(Calcoli &c)
{
    return *engineState(c).tables;
}
inline EngineDb &engineDb(Calcoli &c)
{
    return engineState(c).db;
}
// The engine's dictionary (created on first use; coil/base/cDizioDLL.h).
cDizioDLL &engineDictionary(Calcoli &c);
// Whether the header record holds a header the caller gave for the next
// rating (header mode 1); a rating and the engine's own header sizing mark
// the header as no longer given.
struct HeaderRecord {
    static bool given(const clCollettori &c) { return c.given_; }
    static void markEngineHeader(clCollettori &c) { c.given_ = false; }
    // Forgets the header an earlier rating sized (a header the caller gave
    // stays): a rating that sizes none leaves none.
    static void forgetEngineHeader(clCollettori &c)
    {
        if (c.given_)
            return;
        c.m_Dcoll = 0;
        c.m_DcollExt = 0;
        c.m_SpColl = 0;
        c.m_Mn.clear();
    }
};

// The skipped tubes of the coil record: the count a rating works out (the
// caller's count stays for the next rating), and the caller's count a
// rating starts from.
struct TubeCountRecord {
    static void setRated(clBatteria &b, float ntsalt) { b.m_ntsalt = ntsalt; }
    static void startRating(clBatteria &b) { b.m_ntsalt = b.m_ntsaltGiven; }
};

// The nominal outlet air and capacity of the coil record: the figures a
// rating works out (the caller's values stay for the next rating), and the
// caller's values of its nominal mode a rating starts from.
struct NominalRecord {
    static void setResa10(clBatteria &b, float v) { b.m_Resa10 = v; }
    static void setTariaUsc10(clBatteria &b, float v) { b.m_TariaUsc10 = v; }
    static void startRating(clBatteria &b)
    {
        const bool force = b.m_NrReTusForce;
        if (!force && b.m_NrReTus > 2)
            return;
        b.m_Resa10 = force || b.m_NrReTus == 1 ? b.m_Resa10Given : 0.0f;
        b.m_TariaUsc10 = force || b.m_NrReTus == 2 ? b.m_TariaUsc10Given : 0.0f;
    }
};

// The fluid row the fluid object holds: a rating starts from none, as on a
// new engine (every rating loads its row), keeping the fluid's name where the
// caller set one.
struct FluidRowRecord {
    static void forget(clRefrigeranti &r)
    {
        for (auto &family : r.coef_)
            for (float &v : family)
                v = 0;
        r.viscv0_.clear();
        r.m_lnviscl = false;
        r.m_tempmin = 0;
        r.m_tempmax = 0;
        r.m_gas.clear();
        r.m_glicole = false;
        if (r.m_Nome == r.loadedName_)
            r.m_Nome.clear();
        r.loadedName_.clear();
        r.loaded_.clear();
        r.changed();
    }
};

// The header count as the engine's own header sizing sets it (not a count
// the caller gave).
inline void setEngineNcoll(Calcoli &c, uint8_t n)
{
    c.setNcoll(n);
    engineState(c).ncollGiven = false;
}

} // namespace OndrixCoil
