#pragma once
// Engine objects of the configurable RZT line and what the four calculation
// procedures share: the creation of an engine object, the hand-over of one
// group of inputs from the configuration (or from the additional data) to one
// engine object, the read-back of an engine's results into the LT or HT
// fields of the results part, the tubes in height of a circuit and three
// small numeric helpers.
//
// Every engine object is created through the coil library's factory and holds
// its own values: a run depends only on what was handed to its own object.
// The hand-overs never start a calculation; iRztCalcolo does.
//
// Units as the engine takes them: temperatures degC, lengths set in mm (the
// engine stores m), tube and fin thicknesses and tube diameters in m, fluid
// volume flow l/h, mass flows kg/s, capacities kW, pressures Pa (air) and kPa
// (fluid). The records hold Doubles; each is narrowed to a Single on its way
// to the engine.
#include "app/catalog/RztConf.h"

#include "OndrixCoil.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// An engine variable: one coil-engine main object, or nothing.
using RztEngine = std::shared_ptr<OndrixCoil::Calcoli>;

// Key of the user-defined fluid of a circuit.
inline constexpr int16_t kRztFluUsr = 99;

// Releases the object the variable holds, creates a fresh engine object into
// it through the library's factory, sets its identification texts, makes its
// message boxes go through the program's message service, and sets
// Batt.Flag1 = 1 (the tubes in height are given).
void vNewRztEngine(RztEngine &engine);
// An engine object opened for one run: a fresh object created into the
// variable (vNewRztEngine), the current engine while the run lasts, with its
// coil (b) and fluid (r) parts at hand:
//     const RztOpenEngine run(engine);
//     const auto &[e, b, r] = run.parts;
class RztOpenEngine {
public:
    explicit RztOpenEngine(RztEngine &engine);
    RztOpenEngine(const RztOpenEngine &) = delete;
    RztOpenEngine &operator=(const RztOpenEngine &) = delete;

    struct Parts {
        OndrixCoil::Calcoli &e;
        std::shared_ptr<OndrixCoil::clBatteria> b;
        std::shared_ptr<OndrixCoil::clRefrigeranti> r;
    };

private:
    OndrixCoil::Calcoli &e_;
    OndrixCoil::Calcoli::Scope scope_;

public:
    const Parts parts;
};
// Sets the variable to nothing (only when it holds an object).
void vFreeRztEngine(RztEngine &engine);

// Rates an engine object on the inputs handed to it (Calcoli::Calcolo, or
// the stand-in a test installed) and returns the engine's code.
int16_t iRztCalcolo(OndrixCoil::Calcoli &e);
// A stand-in for the engine's calculation, for tests of branches the real
// engine cannot reach on demand: called in place of Calcolo with the engine
// object, whose properties it may set as a run would. Empty restores the
// engine.
using RztRater = std::function<int16_t(OndrixCoil::Calcoli &)>;
void setRztRater(RztRater rater);
// Engine objects created and ratings made since the program started.
struct RztEngineCounts {
    long created = 0;
    long rated = 0;
};
RztEngineCounts rztEngineCounts();

// The text the engine gives for the code its inputs were just refused with,
// in the program's language and as the engine's own box shows it: with the
// figure it joins to the code's text (the longest pack of 1034, ...). The
// engine rates the same inputs once more for it, silently; the text of the
// code alone when that rating does not refuse them the same way.
std::string szRztRefusalText(OndrixCoil::Calcoli &e, int16_t code);
// A critical box with the code and that text (through the message service):
// how a rejected run is reported.
void vRztEngineMsg(OndrixCoil::Calcoli &e, int16_t code);
// A plain box with an OK button, the text as written (not translated): the
// calculation's own diagnostic messages.
void vRztMsg(const std::string &text);

// ---- Hand-over ------------------------------------------------------------
// Fluid of a circuit: its position code, or for the user-defined fluid (99)
// the position "-01", the range -1000..1000 degC, its name and its density,
// specific heat, conductivity and viscosity (mm2/s, handed in m2/s).
void vSetRztFluid(OndrixCoil::Calcoli &e, const ST_RZT_FLUI &f);
// Collector material: the material's engine code, "CU" when it has none.
void vSetRztCollMat(OndrixCoil::Calcoli &e, const ST_RZT_MATE &m);
// Tube and fin data of the LT circuit, of the HT circuit, and of the
// combined block (LT tube material, the mean of the two circuits' walls,
// inner diameters and fin thicknesses); air-handling-unit mode on.
void vSetRztTubesL(OndrixCoil::Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
void vSetRztTubesH(OndrixCoil::Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
void vSetRztTubesBlk(OndrixCoil::Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
// The four points of the fan curve (flow per fan m3/h, pressure Pa).
void vSetRztFanCurve(OndrixCoil::Calcoli &e, const ST_RZT_CURV &c);
// Air inlet state, one tube in series, air flow from the fan curve (mode 3).
void vSetRztAirIn(OndrixCoil::Calcoli &e, const ST_RZT_CONF &p);
// Air inlet state with the given air-flow mode (0 volume, 1 mass, 2 face
// velocity, 3 fan curve); a mode outside 0..255 raises 6 (Overflow).
void vSetRztAirInMass(OndrixCoil::Calcoli &e, const ST_RZT_CONF &p, double mode);
// The engine's fluid-side mode for a flow and its type: 0 (outlet
// temperature given) for a flow of 0, else 2 (mass flow) for type 1 and 1
// (volume flow) for any other type. The caller sets the matching property.
void vSetRztFlowMode(OndrixCoil::Calcoli &e, double flow, int16_t type);
// Altitude; no result sheet, no error boxes, finned height 0.
void vSetRztAltOut(OndrixCoil::Calcoli &e, double altitude);

// ---- Read-back ------------------------------------------------------------
// The engine's results into the LT (or HT) fields and the block fields
// flLenPak and flAltPak of the results part.
void vGetRztResL(OndrixCoil::Calcoli &e, ST_RZT_CONF &p);
void vGetRztResH(OndrixCoil::Calcoli &e, ST_RZT_CONF &p);
// Counter-flow log-mean temperature difference of fluid in/out against air
// out/in: 1.0 when the air outlet or the fluid outlet is exactly 0 (no run);
// the common difference when both ends are equal; 0 when the differences
// have opposite signs or one is 0 (a temperature cross: no log-mean).
double flRztLmtd(float tFluIn, float tAirOut, float tFluOut, float tAirIn);

// ---- Tubes in height and numeric helpers ------------------------------------
// 52 with container width and a tube key other than 0, 56 when exactly one
// of the two is set, 60 when neither.
int16_t iGetTubAlt(bool bConWidth, int32_t pkTubo);
// Tubes in height of the LT or HT circuit: the user's tubes in height with
// the user-defined pack length, else iGetTubAlt of the circuit's tube.
int16_t iRztTubAltL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
int16_t iRztTubAltH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
// The larger of a and b (b when they are equal); the smaller (b when equal).
float flMax(float a, float b);
float flMin(float a, float b);
// Specific heat of air at t degC, kJ/(kg K): a fifth-degree polynomial in the
// absolute temperature, summed in single precision.
float flRztCpAria(double t);
// A Double of a record narrowed to the engine's Single.
inline float sng(double x) { return static_cast<float>(x); }
// A Double of a record as the engine's position text ("9" -> "9"; the engine
// adds the leading "0" itself).
std::string szRztPosText(double x);
