#pragma once
// The framework the one- and two-circuit selections share: the fin-pitch and
// pack-length tables, the working state of the search, the reference runs,
// the block run's hand-over, the pack step and the unit added, the bounds of
// the search, and the fin-pitch tables of the step decision.
//
// Working quantities are Singles and every threshold is compared as a
// Single, as the engine's values.
#include "app/catalog/RztConf.h"
#include "app/rzt/calc/RztEngine.h"
#include "app/rzt/calc/RztFanCurve.h"
#include "app/rzt/calc/RztSelect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace rztcalc {

// Fin pitches of the steps, mm (indices 0 to 9).
inline constexpr std::array<float, 10> kPitchSeries{2.1f, 2.5f, 2.8f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f};

// Pack lengths (mm) by pack index 1 to 12 (index 0 holds 0): fan diameters
// other than 1250 mm; 1250 mm without and with container width (the last
// two entries of the container table are empty). Odd indices are the short
// module, even ones the long module of (index + 1) / 2 fan modules.
std::array<float, 13> packTableOf(double fanDiameter, bool conWidth);

// The next pitch of a step by its pitch and surplus, or nothing (the working
// table keeps its entry). The one-circuit table serves the LT circuit of the
// two-circuit selection too; a pitch of exactly 6.0 is the caller's case.
std::optional<float> nextPitchLt(float pitch, float margin);
std::optional<float> nextPitchHt(float pitch, float margin);
// One place up the series 2.5 .. 6.0 (below 2.5 gives 2.5, 6.0 or more stays).
float pitchOnePlaceUp(float pitch);

// What the search does next: re-start the unit values, begin the next pass,
// or end with the result set.
enum class Go { Restart, Pass, Done };

class Search {
public:
    Search(ST_RZT_CONF &p, ST_RZT_DAGG &dag);

    ST_RZT_CONF &p;
    ST_RZT_DAGG &dag;
    std::array<float, 13> packTable{};
    int packCount = 13;
    int maxFans = 6;
    int fanStep = 2;
    int unitCount = 1;
    int fanCount = 2;
    int packIndex = 1;
    float packLength = 2065;
    int passCount = 0;
    int totalPasses = 0;
    int retryCount = 0;
    int topPitchCount = 0;
    int16_t tubesL = 0;
    int16_t tubesH = 0;
    RztPolyTable densTable{};
    RztPolyTable cpTable{};
    float refAir1 = 0, refAir2 = 0, refAir3 = 0, refAir4 = 0;
    float airRatio = 0;
    float blockAir = 0;
    float refDitH = 0;
    int16_t result = kRztSelOk;

    // The entry check on the LT temperatures: false (with "aria in acqua out
    // controlla") when the inlet is not given and the outlet is not above the
    // air inlet; and the inputs without which there is nothing to search.
    bool entryOk() const;
    // The four one-fan reference modules: rows of runs 3 and 4, and the fluid
    // of run 2. False when the engine rejected one (reported).
    bool referenceRuns(int16_t rows34, const ST_RZT_FLUI &fluid2);
    // The hand-over of a reference or block run from the fluid on.
    void handOverTail(OndrixCoil::Calcoli &e, const ST_RZT_FLUI &fluid, float fans);
    // Geometry of a reference or block run.
    void handOverHead(OndrixCoil::Calcoli &e, float tubes, float rows, float length, float pitch);
    // The hand-over of a candidate (or closing) run of the LT or HT circuit
    // from its fluid on: geometry code, altitude and output switches, fin
    // material, surface oversizing, fouling (the internal one when asked),
    // the capacity reserve (when asked), headers chosen by the engine, the
    // circuit's collector material and its tube and fin data.
    void handOverCandidateTail(OndrixCoil::Calcoli &e, bool lt, bool reserve = true, bool internalFouling = true);

    // The passes of a search: at every re-start the values per unit are set
    // (unitValues) and the unit bound checked; every pass is counted against
    // the overall bound and leaves the unit count in the results before
    // `pass` runs it. Gives the result.
    int16_t passes(const std::function<void()> &unitValues, const std::function<Go()> &pass);
    // One more pack index: at the end of the table the three-module pack of
    // one unit more (re-start); otherwise the next pack, one more fan module
    // on a short module (next pass).
    Go packStep();
    // One unit more with the first pack and one fan module (re-start).
    Go unitAdded();
    // A re-sized block within the unit: the short (or long) module of n fan
    // modules, or a unit more when that pack is beyond the table.
    Go resized(int index, int modules);
    // The reaction to a block run's code: 1036 resets the rows and takes
    // the next pack; 1043 retries the step's pitch with the next of the
    // series up to 9 times, then takes the next pack; 0 gives nothing (the
    // block is accepted); any other code ends the search with the engine's
    // text.
    std::optional<Go> blockReaction(OndrixCoil::Calcoli &e, int16_t code, const std::function<void()> &resetRows,
                                    const std::function<void(int)> &retryPitch);
    // The block run from the fluid on: rated with the fans, its fan pressure
    // and air mass flow kept, then blockReaction; an accepted block keeps its
    // air mass flow in blockAir and the engine object is let go. Nothing when
    // the block is accepted.
    std::optional<Go> blockRated(RztEngine &blk, const std::function<void()> &resetRows,
                                 const std::function<void(int)> &retryPitch);
    // The reaction to a candidate run's code: capacity out of reach, too
    // many rows or a drop above the maximum at the fewest tubes in series
    // take the next pack; any other code but 0 ends the search
    // with the engine's text; 0 gives nothing.
    std::optional<Go> candidateReaction(OndrixCoil::Calcoli &e, int16_t code);
    // The pressure drop a rated circuit shows: its tubes and its headers at
    // the rated flow, kPa.
    static float shownDrop(OndrixCoil::Calcoli &e);
    // A candidate rated with code 0 keeps the user's maximum pressure drop:
    // the engine's circuit search judges its drop only within a band above
    // the maximum (and, with the capacity given, at the nominal flow), so the
    // drop the candidate shows is compared here. Above the maximum the same
    // candidate is rated again as a verification rates it, its rows given
    // and one tube in series fewer at a time (handOver gives e the
    // candidate's inputs again), and the first rating that keeps the maximum
    // and gives the capacity is kept in e. When none does, the next pack, as
    // for a capacity out of reach. Nothing when e holds the rating to keep.
    std::optional<Go> withinMaxDrop(OndrixCoil::Calcoli &e, float maxDrop, float capacity,
                                    const std::function<void()> &handOver);
    // The fans per fan module a block needs for the air `fanNeed` (in
    // blocks), bounded by the fans the motor's air asks for.
    float fansPerModule(float fanNeed, float motorAirNeed) const;
    // More than two fans per module: the block of n fan modules (its long
    // module or its short one), or a unit more when the fans would exceed
    // what the pack carries.
    Go moreFans(float fanNeed, bool longModule);
    // Whether a fluid would have to leave colder than the air enters to give
    // the capacity with the flow per unit; if so the reason is shown.
    bool colderThanAir(float capacity, float flow, float density, float heatCap, float inletTemp) const;
    // The same test before the fans are sized, with its reason in words:
    // "the fluid would have to leave below the air temperature".
    bool leavesBelowAir(float capacity, float flow, float density, float heatCap, float inletTemp) const;
    // The LT candidate's coil: the LT tubes, one pass, the capacity per unit,
    // the pack length and the pitch.
    void ltGeometry(OndrixCoil::Calcoli &e, float capacity, float pitch);
    // The LT candidate's air (the block's mass flow) and fluid inlet, and the
    // flow per unit in the engine's mode.
    void ltAirAndFlow(OndrixCoil::Calcoli &e, float inletTemp, float unitFlow);
    // The fluid side of a circuit in the engine's mode: the outlet, or the
    // flow per unit (a mass flow as a mass flow).
    void setFlow(OndrixCoil::Calcoli &e, double flow, int16_t type, double tOut, float unitFlow);
    // The common read-back of an LT candidate: capacity and its ratio, air,
    // outlet, pressure drop and the inlet handed over; gives the surplus.
    float readLt(OndrixCoil::Calcoli &e, float inletTemp);
    // A run's capacity over the capacity asked of it, less one (0 when none
    // was asked).
    static float surplus(OndrixCoil::Calcoli &e);
    // Whether a candidate's fluid, fed into all its tubes in parallel, still
    // runs at the limit or faster; if so the flow per unit is cut to what all
    // tubes carry at the limit (in the flow's own unit).
    bool cutToParallel(OndrixCoil::Calcoli &e, double tubes, double rows, float &unitFlow, float density,
                       float limit) const;
    // The end of a search that has rated a candidate (else no result).
    Go succeed(bool rated);
    // The re-start of the unit values; ends the search at the unit bound.
    bool restartOk();
    // The pass head's count; ends the search at the overall pass bound.
    bool passOk();
    // Ends the search with the failure result (the reason has been shown).
    Go fail();
    // Ends it with a message.
    Go fail(const char *message);
    // Reacts to a code that the search does not step on: the engine's text.
    Go failEngine(OndrixCoil::Calcoli &e, int16_t code);

    // A fluid flow of the record (type 0 l/h, 2 l/min, other kg/s) in the
    // selection's unit (l/h, or kg/s), and as a volume flow in l/h.
    static float totalFlow(double flow, int16_t type);
    static float volumeOf(float flow, int16_t type, float density);
    static float flowOfVolume(float volume, int16_t type, float density);
    // The inlet temperature that gives the capacity with the flow from a
    // given outlet; nothing when the flow, density or heat capacity is 0.
    static std::optional<float> inletFromOutlet(float capacity, float flow, int16_t type, float density,
                                                float heatCap, float tOut);
};

// The one-circuit search. Its state is open to the tests of the step decision.
class Search1 : public Search {
public:
    using Search::Search;
    int16_t run();

    // Steps of the fin pitch: rows and pitch of each step.
    int stepIndex = 0;
    std::array<float, 10> stepRows{6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::array<float, 11> stepPitch{2.1f, 2.5f, 2.8f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 0};
    float margin = 10;
    float minRows = 6;
    float totalFlowL = 0;
    float unitCapacity = 0;
    float unitFlow = 0;
    float propTemp = 0;
    float inletTemp = 0;
    float density = 0;
    float heatCap = 0;
    bool candidateRated = false;

    Go pass();
    Go blockRun();
    // density and heatCap at propTemp, and the inlet temperature handed to
    // the candidate: worked out from the given outlet when the inlet is not
    // given. False (reported) when the flow gives no temperature.
    bool properties();
    Go sizeFans();
    Go candidate();
    Go stepDecision();
    Go end();
};

// The rows and fin pitch of the steps of one circuit.
struct Steps {
    int index = 0;
    std::array<float, 10> rows{};
    std::array<float, 11> pitch{2.1f, 2.5f, 2.8f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 0};
    float &curRows() { return rows[index]; }
    float &curPitch() { return pitch[index]; }
};

// The fluid figures of one circuit in the search.
struct Fluid {
    float totalFlow = 0;    // the record's flow in l/h (or kg/s)
    float unitCapacity = 0; // kW
    float unitFlow = 0;
    float propTemp = 0;     // degC of the properties
    float density = 0, heatCap = 0;
    float inletTemp = 0;
    bool outletGiven = false;
};

// The two-circuit search: LT rows first in the air, HT rows after them.
class Search2 : public Search {
public:
    using Search::Search;
    int16_t run();

    Steps L, H;
    Fluid fL, fH;
    float marginL = 0;
    float marginH = 0;
    float minTotalRows = 9;
    float motorAirNeed = 0;
    float lastResaL = 0, lastResaH = 0;
    float airOutTemp = 0, airOutHum = 0;
    float lastRowsH = 0, lastVelH = 0, lastFeedsH = 0;
    float tubesPerCircuitL = 0, tubesPerCircuitH = 0;
    bool htRated = false;
    RztEngine calc0;

    Go pass();
    Go blockRun();
    // Properties of a circuit's fluid at its temperature, and its inlet
    // temperature from a given outlet. False (reported) when the flow gives
    // no temperature.
    bool properties(Fluid &f, int row, double tIng, double tUsc);
    Go inletTemperatures();
    Go sizeFans();
    Go ltCandidate();
    Go htSizing();
    Go htCandidate();
    Go stepDecision();
    Go ltStep();
    Go finalHt();
    Go outOfPasses();
    // The closing HT run's coil: the HT tubes, no row pass sought, the rows
    // given, the pack length and the HT step's pitch.
    void closingHtGeometry(OndrixCoil::Calcoli &e, float rows);
    // The closing HT run's air (as the LT rows leave it, at the block's mass
    // flow) and its fluid.
    void closingHtAirAndFluid(OndrixCoil::Calcoli &e);
    // The HT fluid side of the closing runs: the flow per unit by the flow type.
    void setHtFlow(OndrixCoil::Calcoli &e);
    void readHt(OndrixCoil::Calcoli &e);
};

} // namespace rztcalc
