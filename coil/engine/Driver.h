#pragma once
// The rating of one coil: the calculation driver of Calcoli::Calcolo and the
// stages it runs. Private to the engine library.
//
// Every function works on the engine object it is given, which is also the
// current engine (oCalcoli()) for the duration of the calculation; shared
// working values live in that engine's run state (runState(c)).
//
// Result codes of a run: 0 success, the codes of the input and geometry
// checks, and those of the driver:
//   1024  a run-time error during the calculation (the phase text fase says
//         where); the error box is shown only when TypeErrorOutput is 1
//   1027  the nominal capacity cannot be reached (circuit check)
//   1028  a fluid temperature outside the fluid's range
//   1036  more rows needed than the fin geometry allows (circuit check)
//   1043  no operating point of the fan
//   1049  steam-table air leaving supersaturated
//   1053  the relative humidity from dry and wet bulb is not valid
//   1060  the relative humidity from the humidity ratio is not valid
//   1061  an air-handling unit's given air density is out of 0.4 .. 2 kg/m3
//   1062  the standard header table has no header depth for the row count
//         ("Nr > 12"); the calculation is not finished
//   1063  the calculation did not settle: a repetition of the driver (regime
//         switches, fan passes, restarts, capacity iterations in all)
//         reached its bound, a capacity iteration (the partly wet step's
//         included) ended at its pass limit with its last estimates apart,
//         or the result is not physical (checkSoundResult)
//   1064  more circuits than usable tubes (before the capacity is rated)
//   1065  the circuit-count search ended at its circuit limit with the
//         fluid pressure drop above MaxDPR; the results are filled
//   1066  the headers are not determined by the rating's own inputs: header
//         mode 1 with no header given for it (refused before the run), mode
//         3 with no standard header
//   1070  the air velocity lies outside the range of the air-side
//         correlations (no coefficient above zero, or no finite value)
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "platform/vb/RuntimeError.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OndrixCoil::drv {

inline constexpr int16_t kCodeRuntime = 1024;
inline constexpr int16_t kCodeNominalTooHigh = 1027;
inline constexpr int16_t kCodeFluidRange = 1028;
inline constexpr int16_t kCodeTooManyRows = 1036;
inline constexpr int16_t kCodeNoFanPoint = 1043;
inline constexpr int16_t kCodeSupersaturated = 1049;
inline constexpr int16_t kCodeWetBulb = 1053;
inline constexpr int16_t kCodeHumidityRatio = 1060;
inline constexpr int16_t kCodeDensity = 1061;
inline constexpr int16_t kCodeHeaderRows = ErrNoHeaderDepthForRows;
inline constexpr int16_t kCodeNoSettle = ErrNotSettled;
inline constexpr int16_t kCodeNoHeader = ErrHeaderNotDetermined;
inline constexpr int16_t kCodeTooManyCircuits = ErrMoreCircuitsThanTubes;
inline constexpr int16_t kCodeNoCircuitFits = ErrTubesPerCircuitAboveTubes;
inline constexpr int16_t kCodeCircuitLimit = ErrCircuitLimitDropAboveMax;
inline constexpr int16_t kCodeAirVelocity = ErrAirVelocityOutOfRange;

// Bounds of the repetitions that have no limit of their own.
inline constexpr int kMaxRegimePasses = 60;  // regime switches within one fan pass
inline constexpr int kMaxFanPasses = 100;    // fan-loop passes of one restart
inline constexpr int kMaxRestarts = 400;     // restarts of the whole rating
inline constexpr int kMaxIterations = 50000; // capacity iterations of one run in all
// The capacity iterations stop themselves after this many passes, taking
// the mean of the last two estimates.
inline constexpr int kMaxCapacityPasses = 150;

// Ends the run with a code (thrown by a stage, caught by the driver).
struct RunExit {
    int16_t code;
};

// Shows the text of a code as an error box when the engine is not silent.
void reportCode(Calcoli &c, int32_t code);
// reportCode, then ends the run with the code.
[[noreturn]] void stopRun(Calcoli &c, int16_t code);

// ---- The run --------------------------------------------------------------
// Everything after the checks of Calcoli::Calcolo have passed (start of the
// run, input checks, options, geometry limits, first fan flows and the
// air-handling-unit checks): geometry, iterations, restarts, end-of-run
// results. Returns 0 or a code; a run-time error ends it with 1024 (its box,
// number, description and phase, only when TypeErrorOutput is 1). The tray
// icon is shown while it runs and removed on every exit.
int16_t rateAfterChecks(Calcoli &c);

// ---- Coil geometry -----------------------------------------------------------
void tubesInHeight(Calcoli &c);        // Ntubi from the finned height
void standardSizes(Calcoli &c);        // standard tube and fin sizes
void finOverrideCTA(Calcoli &c);       // air-handling-unit fin
void lengthsAndSurfaces(Calcoli &c);   // lengths, volumes, surfaces, A0/ai

// ---- One iteration ----------------------------------------------------------
void inletAir(Calcoli &c);             // "Inizio Loop": humidity, density, flows
void airConstants(Calcoli &c);         // specific heat, dew point, enthalpy, fin-pitch factors
void airProperties(Calcoli &c);        // "Portate": estimated outlet, mean air properties
// The fin's air-side law and condensing fins, from its type and geometry
// codes: once a run starts, before its first pass.
void readFinCodes(Calcoli &c);
void airSideCoefficient(Calcoli &c);   // "Portaria": j factor and alfaest
// Runs an air-side correlation (coefficient, pressure drop): an overflow or
// an argument out of its domain there (a power of a negative base and the
// like, from a Reynolds number far outside what it was fitted on) stops the
// run with 1070, the air velocity outside the correlations' range.
template <class F>
void withinAirSideRange(Calcoli &c, F &&correlation)
{
    try {
        correlation();
    } catch (const vb::RuntimeError &e) {
        if (e.number() != vb::errOverflow && e.number() != vb::errInvalidCall)
            throw;
        stopRun(c, kCodeAirVelocity);
    }
}
void surfaceState(Calcoli &c);         // "Passo Alette": surface and fin efficiency
// The finned surface at the air-side coefficient of the pass: the fin's ub
// and ue and the surface efficiency (1, ub and ue 0, without fins), dry or
// wet at a surface temperature ts (degC). Nothing is stored.
struct FinEfficiency {
    float ub = 0, ue = 0, effsup = 1;
    double tip = 1; // the tip's temperature excess over the air, as a share of the root's
};
FinEfficiency dryFinEfficiency(Calcoli &c);
FinEfficiency wetFinEfficiency(Calcoli &c, float ts);
void fluidAndHeaders(Calcoli &c);      // "Passo alette 2": fluid side, headers
// Its fluid side: 1028 where the inlet lies outside the fluid's range, or
// the outlet where it is given. With the flow given, an estimate's outlet
// outside the range does not end the run: the regime loop ends it with 1028
// where the outlet it settles on lies outside (settledOutletInRange).
void fluidOfPass(Calcoli &c);
void settledOutletInRange(Calcoli &c);
void headersOfPass(Calcoli &c);        // its headers (1062 "Nr > 12")
// Dry condition: the fluid enters warmer than the air, or colder on a coil
// treated as dry.
bool dryCondition(Calcoli &c);
// The state of one pass of the capacity iteration at a capacity estimate
// (kW): the air and its side's coefficient, the surface state and the fluid
// side, with the headers when withHeaders.
void passState(Calcoli &c, float estimate, bool withHeaders);
// One regime pass of the capacity iteration (converged or forced); returns
// the number of iterations it ran.
int capacityIteration(Calcoli &c);
// One pass of the capacity iteration at a capacity estimate (kW): the air
// and surface states, the fluid side, the capacity rates, the overall
// coefficient and the effectiveness. Returns the capacity they give. The
// headers are sized for the pass's flow when withHeaders.
float capacityPass(Calcoli &c, float estimate, bool withHeaders);
// The regime loop of one fan pass: capacity iterations and regime
// decisions from a dry start until a regime is accepted (bounded). Adds the
// capacity iterations it ran to iterations (1063 past kMaxIterations); with
// the flow given, 1028 where the outlet it settles on lies outside the
// fluid's range.
void regimeLoop(Calcoli &c, int &iterations);
// Effectiveness of a coil or zone by its flow arrangement: counter-flow (ec
// 0), parallel flow (other ec), and the cross-flow form (the smaller capacity
// rate unmixed) for cross-flow (ec 2) or single-row coils.
double effectiveness(uint8_t ec, float nr, double ntu, double cmin, double cmax);

// The next estimate of a capacity iteration. While the estimates move one
// way, the capacity worked out is the next estimate (direct substitution).
// Once the change turns its sign without shrinking to less than half (an
// alternation that does not die out by itself) the iteration is damped: the
// estimate moves by half the change, and by half as much again at every
// further such turn.
class CapacitySettler {
public:
    float next(float estimate, float computed);
    bool alternating() const { return alternating_; }

private:
    static constexpr double kShrink = 0.5;
    static constexpr double kFirstDamping = 0.5;
    static constexpr double kLeastDamping = 1.0 / 64.0;
    bool have_ = false;
    bool alternating_ = false;
    double lastChange_ = 0;
    double damping_ = 1;
};
// At the pass limit the mean of the last two estimates stands when they lie
// this close (relative); farther apart the iteration has not settled (1063).
inline constexpr double kSettledAtLimit = 0.005;
// The mean of the last two estimates at the pass limit, or the stop 1063.
float meanAtPassLimit(Calcoli &c, float estimate, float computed);

// ---- Both fluid temperatures given: the largest flow ------------------------
// With both fluid temperatures given (poscmbbatacqua 0) the flow is the
// unknown: the capacity fixes it, and across the laminar/turbulent
// transition of the tubes several flows can meet the outlet asked for. The
// rating returns the largest of them and says whether a smaller one met it
// too (RunState severalFlows, smallerFlow).
//
// Within one regime pass: the largest capacity the pass gives back (its
// largest fixed point), found after the iteration from its small start
// settled below Reynolds 10000 (evaluated: the estimate of its last pass).
// Returns the passes it ran; the pass's state is that of the capacity
// chosen (where no larger one is found, the first one's: where any pass was
// tried, its last pass is worked out again and its figures put back).
int largestRootOfPass(Calcoli &c, float evaluated);
// Over the regimes: the rating with both temperatures given. After the
// regime loop, for a coil that can condense, the dry and the wet pass
// foresee the outlet at the foot of the transition (Reynolds 2300) and, for
// one rated below the fully turbulent range, of the flows of the transition
// (up to 10000) above the rating's flow; where a larger flow may meet the
// outlet, the flows there are rated with the flow given (the regime loop): the peak of
// their outlet is sought, and beyond it the largest flow whose outlet meets
// the one asked for within the tolerance stands in the rating's place with
// the rating of that flow. Wherever the flows are rated, the rating's own
// flow is given back too, and where it leaves more than the tolerance off
// the outlet, the largest flow found that meets it stands instead (1063
// where none is found); a laminar rating's own flow is given back even
// where nothing else is sought. A smaller flow is named only where, given,
// it leaves within 0.05 K of the outlet. Adds the capacity iterations of its
// regime loop to iterations.
void rateWithBothTemperatures(Calcoli &c, int &iterations);
// A rating kept while other flows are rated on the same engine object, and
// put back whole: the engine object's own values, its run state and the
// sub-objects a regime loop writes figures of the flow in (fluid, headers,
// the common routines' figures). The coil's air flows and inlet humidity
// and the fin's coefficients it sets are those of the inputs, the same at
// every flow. What follows the regime loop reads nothing else of it.
class SavedRating {
public:
    explicit SavedRating(Calcoli &c);
    void restore(Calcoli &c) const;

private:
    CalcoliValues values_;
    RunState run_;
    clRefrigeranti refrig_;
    clCollettori coll_;
    clCalcComuni common_;
};
// A second solution of the capacity within this share of the first is the
// first one.
inline constexpr double kSameSolution = 0.002;
// The solution a capacity iteration settled on, kept while others are
// sought: stand() puts its figures back once its last pass has been worked
// out again.
struct SolutionFound {
    explicit SolutionFound(Calcoli &c);
    void stand(Calcoli &c) const;
    float capacity;   // kW
    float next;       // the capacity its last pass gave back
    float flow;       // kg/s
    double same;      // a solution within this of it (kW) is it
    int32_t contagiri;
    int16_t contaloop;
    float stp;
};
// The flow returned, given, leaves within this of the outlet asked for (K;
// at most half a per cent of the fluid's change of temperature) wherever
// flows are rated with the flow given: the engine's outlet tolerance. A
// flow whose outlet peaks within it of the outlet asked for meets it.
inline constexpr double kOutletTolerance = 0.01;
// The foresight looks kForesightWidth (of the logarithm of the flow) above
// the rating's own flow to see whether the outlet falls from there, and
// rates the top of its parabola only where that lies more than half of it
// from the highest flow rated (a band above the rating narrower than it is
// not foreseen). The flows above a rating are rated where the foreseen peak
// lies within kForesightMiss (K) of the outlet asked for (on the engine's
// random test inputs it fell short of the peak of the rated outlet by 0.3 K
// at most), or where the top of the band lies kForesightTop (K) past it,
// from kPastRating above the rating's flow. A rating on a flow of the
// transition is checked against larger flows where the foreseen peak lies
// above its flow by more than kPastRating (a rating on the dry pass) or
// kRising (another regime) of the logarithm of the flow. A rating more than
// kRising above the foot of the transition is checked for a smaller flow
// where the outlet at the foot is foreseen less than kForesightMiss past
// the one asked for: between a flow kPastRating below the foot and one
// kRising below the rating's, else beside the first, below it.
inline constexpr double kForesightWidth = 0.1;
inline constexpr double kForesightMiss = 0.75;
inline constexpr double kForesightTop = 0.5;
inline constexpr double kPastRating = 0.02;
inline constexpr double kRising = 0.1;
// The peak of the rated outlet: first steps, the flows' resolution (of the
// logarithm of the flow) and the most flows rated; the steps from a flow on
// one side of the outlet asked for to one on the other, doubling.
inline constexpr double kPeakStep = 0.06;
inline constexpr double kPeakResolution = 0.01;
inline constexpr int kMaxPeakProbes = 8;
inline constexpr double kRootStep = 0.05;
inline constexpr int kMaxRootSteps = 8;
// The parabola through three points (x1 < x2 < x3, values e1, e2, e3):
// where it bends down, its top, kept within [x1, x3]; else the middle
// point. Its value there.
struct ParabolaTop {
    bool bends = false;
    double x = 0, e = 0;
};
inline ParabolaTop parabolaTop(double x1, double e1, double x2, double e2, double x3, double e3)
{
    const double s12 = (e2 - e1) / (x2 - x1), s23 = (e3 - e2) / (x3 - x2);
    const double curve = (s23 - s12) / (x3 - x1);
    ParabolaTop top;
    top.bends = curve < 0;
    top.x = top.bends ? std::clamp((x1 + x2) / 2 - s12 / (2 * curve), x1, x3) : x2;
    top.e = e1 + s12 * (top.x - x1) + curve * (top.x - x1) * (top.x - x2);
    return top;
}
// After the regime loop, the flows rated with the flow given
// (DrvFlowsGiven.cpp), and what they are rated for: a larger flow than the
// rating's whose outlet meets the one asked for, its peak sought over band
// (logarithms of the flow, kg/s) from start; the regime pass's smaller flow
// (smaller), a smaller flow the foresight sees between the foot of the
// transition xa and the rating's flow x0 (foreseenBelow); the rating's own
// flow (flow, kg/s), given back. rise: the fluid's change of temperature
// asked for; tolerance: the outlet's (K).
struct PeakBand {
    double lo = 0, hi = 0, start = 0;
};
struct FlowSearch {
    std::optional<PeakBand> band;
    bool smaller = false;
    float passSmaller = 0;
    bool foreseenBelow = false;
    double xa = 0, x0 = 0;
    float flow = 0, rise = 0;
    double tolerance = 0;
};
// The flow that stands where a flow other than the rating's does
// (replaced; the engine's state is then that flow's rating, else that of
// the last flow rated), and the smaller flow (kg/s, 0 for none) met below
// the flow that stands. 1063 where a flow was found to reach the outlet but
// none above it to meet it, or the rating's own flow misses the outlet and
// no flow found meets it.
struct FlowsFound {
    bool replaced = false;
    float smaller = 0;
};
FlowsFound rateFlowsGiven(Calcoli &c, const FlowSearch &s);
// The smaller flow a regime pass met the outlet with, given: that flow where
// it leaves within 0.05 K of the outlet, or the flow beside it that does
// (below the larger flow, kg/s); 0 where none does. The engine's state is
// that of the last flow given.
float smallerFlowGivenBack(Calcoli &c, float smaller, float larger);

// The regime decision after a capacity iteration.
enum class Regime { Restart, Accept };
// A regime pass starts dry. Where the coldest point of the dry coil's
// surface lies below the dew point of the air that reaches it, the coil is
// rated wet throughout (a wet pass); where the warmest point of the wet
// coil's surface then lies above the dew point, where the wet pass did not
// settle, or where rating it wet throughout does not give the air the most
// heat, the coil is rated in two zones, a dry one and a wet one, by
// the partly wet step (gosub90000), whose wet fraction goes from 0, the dry
// rating, to 1, the wet one.
Regime regimeDecision(Calcoli &c);
// Tube-side flow: Nusselt number and the friction factor f of the pressure
// gradient 2 f rho U^2 / d, by the flow's Reynolds number. Laminar
// (Re <= 2300): Hausen's thermal-entry Nusselt number over the circuit
// length L, 3.66 + 0.0668 Gz / (1 + 0.04 Gz^(2/3)) with Gz = Re Pr d / L, and
// the Hagen-Poiseuille gradient (f = 16 / Re, a Darcy factor of 64 / Re).
// Turbulent (Re >= 10000): Nu = 0.025 Re^0.8 Pr^0.33 and the turbulent
// factor fCoef Re^fExp given. Between the two, each is interpolated
// linearly in Re between its values at 2300 and 10000.
inline constexpr double kReLaminar = kReynoldsLaminar;
inline constexpr double kReTurbulent = kReynoldsTurbulent;
double tubeNusselt(double Re, double Pr, double dOverL);
double tubeFriction(double Re, double fCoef, double fExp);

// The cooling line of a wet rating (the nominal rating follows it): from the
// inlet air's enthalpy down to from (kJ/kg) its humidity ratio stays the
// inlet's, then it falls as from the enthalpy from to the outlet's (entusc,
// xusc as they stand before a supersaturated outlet is brought back to
// saturation). coolingLineHumidity: the humidity ratio on it at the
// enthalpy h.
void setCoolingLine(Calcoli &c, double from);
double coolingLineHumidity(Calcoli &c, double h);
// Air that enters at ta (degC) with the humidity ratio xin and the enthalpy
// hin (kJ/kg) and leaves with the enthalpy h and the humidity ratio x: its
// outlet temperature, degC, with the sensible heat reckoned on the air's
// specific heat cpa (J/kg K), as a dry rating reckons it, and the water that
// condenses carrying its heat 2501 + 1.805 t kJ/kg (moist-air properties).
double cooledAirTemperature(double ta, double xin, double hin, double cpa, double h, double x);
// A wet outlet whose humidity ratio lies above saturation at its temperature
// becomes the saturated state of the outlet enthalpy entusc (moist-air
// properties; steam-table air has its own stop).
void saturateOutlet(Calcoli &c);
// The humidity ratio x (kg/kg) of a wet outlet of the enthalpy entusc as
// saturateOutlet leaves it: at most what saturated air of that enthalpy
// holds, where x lies above saturation at the outlet's temperature
// (steam-table air keeps x).
float saturatedOutletHumidity(Calcoli &c, float x);
// Steam-table air: an outlet whose humidity ratio xusc lies above saturation
// at its temperature, with the inlet air below the boiling temperature at
// Patm, stops the run with 1049. The humidity ratio itself is compared, since
// the relative humidity urx gives a water coil is capped at 100.
void stopIfSupersaturated(Calcoli &c);

// A cooling coil never adds moisture to the air: an outlet that a wet
// rating puts above the inlet's humidity ratio (its surface above the dew
// point of the air, as the steam-table air of Air_superH can give) leaves
// with the inlet's moisture and the temperature of its outlet enthalpy; the
// capacity stands, all of it sensible.
void keepInletMoistureAtMost(Calcoli &c);

// The circuit adjustment by fluid pressure drop.
enum class Restart { None, A, B };
Restart circuitAdjustment(Calcoli &c);

// End of a successful run: nominal rating, limits check, results, texts.
int16_t endOfRun(Calcoli &c);
// A rating of a liquid coil ("W") that is not physical ends with 1063: the
// capacity rated, the air's (its enthalpy change) and the fluid's (cpl
// Portglo times its temperature change) more than 2 % apart, or a fluid
// leaving outside its inlet and the air's inlet temperature, or air leaving
// outside its inlet and the fluid's inlet temperature. Checked on the
// rating's own results, before the nominal rating replaces the outlet
// humidity of the nominal-outlet mode.
void checkSoundResult(Calcoli &c);
inline constexpr double kBalanceTolerance = 0.02;
inline constexpr double kTemperatureTolerance = 0.05; // K

// ---- Partly wet step, and the wet cross-flow step of the public method -------
// Where the wet zone of a partly wet coil lies: behind a dry zone on the
// air's way (counter-flow, and parallel flow whose surface is coldest at the
// air outlet), ahead of it (parallel flow whose surface is coldest at the
// air inlet), or beside it across the air's way at the fluid inlet
// (cross-flow and single-row coils).
enum class WetZone : uint8_t { AirOutlet, AirInlet, FluidInlet };
// The dry coil's outer surface: at a point where the fluid is at tf and the
// air at ta it lies at tf + (ta - tf) r, r the share of the resistance from
// the fluid to the air that lies between the fluid and the surface the air
// touches (inside film, fouling, tube wall, outside fouling); k is the
// overall coefficient (W/m2 K of A0) and airNtu A0 k over the air's
// capacity rate, by which air that crosses the coil at one fluid
// temperature nears it.
struct DrySurface {
    double k = 0, r = 0, airNtu = 0;
};
DrySurface drySurface(Calcoli &c, float effsup);
// Factor of the air-side exchange of a wet surface: 0.9 for the
// air-handling unit's fins 1226 and 1332c, else 1.
double wetFinFactor(Calcoli &c);
// The part of a wet surface that condenses: its roots, where the fluid at
// tFluid and the air at tAir put the surface (the share r of DrySurface),
// and its fins out to where they meet the inlet air's dew point (the tip at
// tAir less tip times the root's difference to it); fins wet to their tips
// condense at the surface's mean temperature tSurface. The humidity ratio
// of saturated air there (at most the inlet air's) and the share of the
// surface.
struct CondensingSurface {
    double xs = 0, share = 0;
};
CondensingSurface condensingSurface(Calcoli &c, double tFluid, double tAir, double r, double tSurface,
                                    double tip);
// The humidity ratio of air that leaves the surface with the inlet's xin,
// esse the air-side exchange exp(-A alfaest / (cparia Massica)) of the whole
// surface: the water the condensing part takes.
double leavingHumidity(const CondensingSurface &s, double xin, double esse);
// After a dry pass: the coldest point of the surface (degC) and the zone
// that becomes wet first.
struct ColdestPoint {
    WetZone zone = WetZone::AirOutlet;
    double t = 0;
};
ColdestPoint coldestDryPoint(Calcoli &c);
// After a wet pass, with the surface efficiency of the dry fins at its
// air-side coefficient: the whole surface lies below the dew point of the
// air that reaches it (its warmest point, where a dry zone would start,
// included).
bool wetThroughout(Calcoli &c, float effsupDry);
// After a wet pass: rated wet throughout, the coil gives the air more heat
// than with a smaller wet zone (the rest rated dry).
bool wetThroughoutStands(Calcoli &c, float effsupDry);
// After a wet pass: the most heat (kW) it can give air that leaves with the
// humidity ratio x (kg/kg): the dry coil's (the two zones' split with no wet
// zone, at the pass's flows and coefficients) with the heat of the water
// taken. A coil that condenses nothing gives no more than its dry rating.
double wetPassLimit(Calcoli &c, float effsupDry, float x);
// Within a pass of a wet iteration held to that limit (RunState wetCapped):
// the capacity computed (kW), at most the limit at the water the pass's
// outlet air gives up (its condensing part at the wet rating's own
// temperatures, the air at most saturated at the pass's outlet enthalpy).
// Keeps that condensing part's humidity ratio in RunState wetCapHumidity.
float cappedWetCapacity(Calcoli &c, float computed);
// The partly wet step (Calcoli::gosub90000 says what it reads and writes):
// the regime decision runs it after a wet pass; the zone is rs.wetZone, as
// the last dry pass found it.
void gosub90000(Calcoli &c, float &f_hum, float &entmediasup_hum, float &xmediasup_hum,
                float &tmediasup_hum, float &h_air_conf, float &z_90000, float &t_air_conf);
// The wet cross-flow step (Calcoli::gosub90001): not run by the driver, kept
// for the engine object's public method.
void gosub90001(Calcoli &c);

// ---- Fluid side and headers -------------------------------------------------
// Fluid side of the coil: flows, inside coefficient, pressure drop of one
// circuit (kPa); fuoricampo 1 when a fluid temperature is outside the range.
// A fault inside it raises (the run ends with 1024).
float calc_latofluido(Calcoli &c, uint8_t &fuoricampo);
// Pressure drop of one circuit at nominal conditions, kPa.
float calc_latofluido10(Calcoli &c);
// Header sizing and header pressure drop, kPa (rewrites dpr).
float calc_dpcoll(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                  float Ul, float Viscl, float Portglo, const std::string &MatColl);
// The same at nominal conditions (writes Batt.Dpr10).
float calc_dpcoll10(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                    float Ul, float Viscl, float Portglo, const std::string &MatColl);
// calc_dpcoll with the engine's own values, as every caller passes them.
float headerStep(Calcoli &c);
float headerStep10(Calcoli &c);
// Pressure drop of the headers as they stand (kPa); s is the stub term.
float headerPressureDrop(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit,
                         float Denl, float Ul, float Viscl, float Portglo,
                         const std::string &MatColl, double s);
// Header look-ups of the engine database.
void DCollMnDb(Calcoli &c, const std::string &Mn);
void DCollMnDb_2(Calcoli &c, const std::string &Material, int16_t Diametro1, int16_t Diametro2);
bool DCollExtdb(Calcoli &c, const std::string &Geometria, float Nalim, float nr,
                const std::string &MatColl);

// ---- Nominal rating -----------------------------------------------------------
void calc_nominale(Calcoli &c);
void calc_nominale_force(Calcoli &c);

// ---- Calls into the engine object ------------------------------------------------
// The geometry-limits check of the fin geometry: 0 or its code.
int32_t geometryLimits(Calcoli &c);
// The output a successful run asks for by typeoutput: 1 the result sheet
// (clCalcComuni::OutputVideo), 2 the text dump, other values nothing.
void writeOutput(Calcoli &c);
// The text dump OXUexp.txt in the engine's folder (coil/report); a file that
// cannot be written is told through the engine's message sink.
void vWriteTextDump(Calcoli &c);
// Its 42 lines, without line ends.
std::vector<std::string> textDumpLines(Calcoli &c);

// ---- Helpers ------------------------------------------------------------------
// "Int(|1 - a/b| x 1000) / 10" in the leading-space form followed by "%".
std::string mediaText(float a, float b);
// Rounding of a shown figure by its magnitude (0 decimals from 100, 1 from
// 10, 2 from 1, 3 below), halves away from zero.
float roundMag(float x);
// The air-handling unit's row factor of the overall coefficient.
double rowFactor(Calcoli &c);
// Slope of the saturated-air enthalpy over the fluid's temperatures, J/kg K:
// the secant between the fluid inlet and the outlet the mean fluid
// temperature tmediafl was taken with, or the slope over 2 K about tmediafl
// when the fluid warms or cools by less than 2 K. A wet coil's fluid capacity
// rate is cpl Portglo over this slope: taken at the mean temperature alone,
// the slope of the curved saturation line is too small for a fluid that warms
// by many degrees, and the fluid would leave warmer than the air's wet bulb.
double saturationSlope(Calcoli &c);

} // namespace OndrixCoil::drv
