#pragma once
// OndrixCoil: the coil engine library. This is the one header its callers
// include; it brings in the nine public classes.
//
//   OndrixCoil::setDefaultMessageSink(OndrixCoil::CreateWindowMessageSink());
//   auto engine = OndrixCoil::CreateObjectAs<OndrixCoil::Calcoli>("OndrixCoil.Calcoli");
//   engine->Batt()->setLpacco(1200);               // mm in, m stored
//   ...
//   int16_t rc = engine->Calcolo();                // 0, or an error code
//   std::string code = engine->siglaal();          // designation code
//
// Both fluid temperatures given (Calcoli::poscmbbatacqua 0): the fluid flow is
// the unknown. Across the laminar/turbulent transition of the tubes several
// flows can meet the outlet temperature given; the rating returns the one
// with the largest flow (the branch continuous with the fully turbulent
// range), a laminar flow only where no other meets the outlet, and 1063 only
// where no flow is found to meet it: the flow that the same coil, rated with
// each flow given, shows leaving at the outlet asked for, the largest of
// them. What the search guarantees, and what it finds only where tested:
// - Wherever the rating rates flows with the flow given (where a larger or
//   a smaller flow may meet the outlet, and on every laminar rating, below
//   Reynolds 2300, on coils that work dry at every flow as on those that
//   can condense), the flow returned has been given back: given, it leaves
//   within 0.01 K (at most 0.5 % of the fluid's change of temperature) of
//   the outlet asked for. Where the flow of the regime passes does not (at
//   the tip of a fold of the outlet over the flows, or on a laminar coil
//   whose outlet bends or jumps near it), the largest flow found that does
//   is returned instead; where the search finds none or cannot rate its
//   flows, 1063. At a tip the flows up to a tenth above the regime passes'
//   own are rated too (a tip further above, where the foresight below sees
//   it): as the outlet asked for moves past the tip's, away from the
//   fluid's inlet, a flow at the tip is returned (the smaller flow named)
//   while the tip leaves within the tolerance, then the smaller flow, and
//   the tip's does not come back (on the engine's tests).
// - Giving the flow back costs a rating with the flow given (a dry laminar
//   rating takes about a quarter more instructions for it). Elsewhere (in
//   the transition and the turbulent range) the flow is the regime passes'
//   own solution, which given back leaves at the outlet to their tolerance
//   (on two lists of 20 000 random inputs, 0 and 2 ratings left 0.0105 and
//   0.045 K off).
// - Over the transition the outlet of the flows given can rise above the one
//   asked for in a narrow bump. Larger flows are rated where the dry and the
//   wet pass foresee the outlet above the rating's flow within 0.75 K of the
//   one asked for; a bump narrower than a tenth of the flow, or that the
//   foresight misses by more, can go unfound. On the engine's tests every
//   bump that rises 0.02 K above the outlet is found.
// Calcoli::SeveralFlows says that a smaller flow meets the outlet as well,
// Calcoli::SmallerFlow which (kg/s; given, it rates and leaves within 0.05 K
// of the outlet); Refrig.Portglo is the flow chosen. A smaller flow is
// sought where the regime passes met one, or where the foresight sees the
// outlet at the foot of the transition (Reynolds 2300) within 0.75 K of
// short of the one asked for: between the foot and the flow returned or,
// where the outlet jumps over the one asked for there, among the laminar
// flows below the foot. Where the foresight misses the foot by more a
// smaller flow can go unnamed (on the lists above, 2 and 3 in 20 000).
// What follows from the rule: with both temperatures given the capacity
// jumps where such a crossing appears or vanishes (on some coils by a factor
// of two or more for 0.25 % more inlet humidity or an outlet 0.05 K
// further; where the larger flow is chosen the smaller one is reported). A
// humid parallel-flow coil can be refused with 1063 over a band of inlet
// humidity (or of flows given), where the two-zone model of its partly wet
// surface has no solution; a crossing among such flows can go unfound.
//
// The fluid's range (clRefrigeranti tempmin to tempmax): a rating whose
// fluid enters outside it, or whose outlet given lies outside it, is
// refused with 1028 (ErrFluidOutOfRange). With the flow given, the outlet
// is judged where the rating settles: the capacity estimates on the way
// may put it outside the range for a while; a rating that settles with the
// fluid leaving outside its range is refused with 1028.
#include "OndrixCoil/Calcoli.h"
#include "OndrixCoil/Database.h"
#include "OndrixCoil/clAletta.h"
#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clCalcComuni.h"
#include "OndrixCoil/clCollettori.h"
#include "OndrixCoil/clRefrigeranti.h"
#include "OndrixCoil/clTubi.h"
#include "OndrixCoil/clVentilatori.h"
#include "OndrixCoil/clbundle.h"

#include <memory>
#include <string>

namespace OndrixCoil {

// Raises the run-time error of that number (vb::RuntimeError).
[[noreturn]] void raiseError(int number);

// Creates a public class of the library by its program identifier,
// "OndrixCoil.<class>" ("OndrixCoil.Calcoli", "OndrixCoil.clBatteria", ...).
// Raises run-time error 429 for a name the library does not know; creating
// "OndrixCoil.Calcoli" runs the engine object's creation (Calcoli::Create).
std::shared_ptr<Object> CreateObject(const std::string &progId);

// The same, as the class asked for; raises 13 (type mismatch) when the
// created object is not a T.
template <class T>
std::shared_ptr<T> CreateObjectAs(const std::string &progId)
{
    auto p = std::dynamic_pointer_cast<T>(CreateObject(progId));
    if (!p)
        raiseError(13);
    return p;
}

// The flow in the tubes (Reynolds number Calcoli::rel): laminar up to
// kReynoldsLaminar, fully turbulent from kReynoldsTurbulent; between the two
// the inside coefficient climbs from the laminar value to the turbulent one.
inline constexpr double kReynoldsLaminar = 2300.0;
inline constexpr double kReynoldsTurbulent = 10000.0;

// Environment variable naming the engine database file to use instead of
// data/OndrixCoil.db beside the library (tests point it at a copy).
inline constexpr const char *kEngineDbEnv = "ONDRIXCOIL_DB";

} // namespace OndrixCoil
