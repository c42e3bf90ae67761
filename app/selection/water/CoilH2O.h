#pragma once
// Rating one catalogue coil of the brine-cooler and dry-cooler selections
// through the coil engine: header variant, hand-over of every property the
// rating depends on, Calcolo, read-back of capacity, fluid pressure drop,
// fluid flow and outlet temperature, exchanger correction and the
// out-of-catalogue write-back.
//
// One engine object per selection window (COndrix), created on first use;
// every rating sets all the properties it relies on, so no result depends
// on what an earlier rating left on the object.
//
//   COndrix ondrix;                     // a member of the window
//   H2OHeaders hdr;  hdr.bLoad();       // TbCol, once per calculation
//   ST_H2O_DUTY d = ...;                // the window's inputs, SI
//   int16_t r = iCalcCoilH2O(ondrix.engine(), item, n, 1, d, hdr);
//   if (r == 0) ... item.flResaUn, item.flDtReal, item.flPorFlu, item.flTUsFlu
//
// The engine is reached only through its public header. A property that the
// engine refuses raises vb::RuntimeError; the caller ends its calculation.
#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/ColdRoomRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace OndrixCoil {
class Calcoli;
}

// The two hand-overs differ in a few properties and in the read-back.
enum class H2OLine : int16_t { Brine = 8, Dry = 4 };

// The inputs of one rating, in SI units.
struct ST_H2O_DUTY {
    H2OLine line = H2OLine::Brine;
    double flTemIng = 0;   // fluid inlet temperature, °C
    double flTemUsc = 0;   // required fluid outlet temperature, °C (outlet given)
    double flFluPor = 0;   // fluid flow of all units together, l/h (flow given)
    bool bFlowGiven = false;
    double flTemAri = 0;   // air inlet temperature, °C
    double flUmiRel = 0;   // air relative humidity, % (dry coolers hand over 0)
    double flMaxDP = 0;    // largest fluid pressure drop, kPa
    double flRiserva = 0;  // capacity reserve, %
    double flAltitud = 0;  // altitude, m (brine coolers rate at sea level)
    int16_t iCodFlu = 0;   // fluid code; iCodFluUsr (99) is the user-defined fluid
    double flMixF0 = 0;    // the mixture's position in the engine's fluid table
    float flCo0 = 1;       // exchanger option: capacity factor
    float flCo1 = 1;       // exchanger factor (dry coolers: also the fin material)
    ST_FLU_USR stFluUsr;   // the user-defined fluid (mm²/s viscosity)
};

// The duty of a line's selection record `s` (its fluid temperatures, flow,
// air, largest pressure drop, reserve and fluid) with the factors of its
// exchanger option and the user-defined fluid; humidity and altitude, which
// only some lines hand over, are left for the line to set.
template <class Sel, class Opz>
ST_H2O_DUTY stH2ODutyOf(const Sel &s, H2OLine line, bool bFlowGiven, const Opz &opzScam, const ST_FLU_USR &fluUsr)
{
    ST_H2O_DUTY d;
    d.line = line;
    d.flTemIng = s.flTemIng;
    d.flTemUsc = s.flTemUsc;
    d.flFluPor = s.flFluPor;
    d.bFlowGiven = bFlowGiven;
    d.flTemAri = s.flTemAri;
    d.flMaxDP = s.flMaxDP;
    d.flRiserva = s.flRiserva;
    d.iCodFlu = s.iCodFlu;
    d.flMixF0 = s.flMixF0;
    d.flCo0 = opzScam.flCo0;
    d.flCo1 = opzScam.flCo1;
    d.stFluUsr = fluUsr;
    return d;
}

// The header table TbCol, read once per calculation so that no rating
// reads the database.
class H2OHeaders {
public:
    // Reads every row of TbCol; false (nothing kept) when the query failed.
    bool bLoad();
    void vAdd(const ST_COL &col) { rows_.push_back(col); }
    // The row of a header code, nullptr when there is none.
    const ST_COL *find(int16_t iCodColl) const;
    // The code of the row whose outside diameter is `flDia` (to 0.05 mm), 0
    // when no row has it.
    int16_t iCodeOfDiameter(double flDia) const;
    const std::vector<ST_COL> &rows() const { return rows_; }

private:
    std::vector<ST_COL> rows_;
};

// The engine object of a selection window: created through the library's
// factory on first use and kept while the window lives. Message boxes the
// engine would show during a rating are collected and shown once, at the
// end of the calculation (vReportMessages).
class COndrix {
public:
    COndrix();
    ~COndrix();
    COndrix(const COndrix &) = delete;
    COndrix &operator=(const COndrix &) = delete;

    // The engine, created now when it does not exist yet (a failure raises
    // vb::RuntimeError and leaves no object behind).
    OndrixCoil::Calcoli &engine();
    bool bCreated() const { return engine_ != nullptr; }
    // The distinct texts of the boxes collected since the last call, and
    // forgetting them.
    std::vector<std::string> takeMessages();
    // Shows the collected texts in one error box (none when there are none).
    void vReportMessages();

private:
    class Sink;
    std::shared_ptr<OndrixCoil::Calcoli> engine_;
    std::shared_ptr<Sink> sink_;
};

// The engine's database checked at start-up as the program's own databases
// are (its file, its tables and columns, SQLite's quick check): false, after
// the error box that names the file and what is wrong with it, when the
// engine could not rely on it. Run once, by the start (vInstallEngineDbCheck),
// not by each engine object.
bool bCheckEngineDb();
// Makes bCheckEngineDb the start-up's check of the engine database.
void vInstallEngineDbCheck();

// The program's refusal of a rating whose results cannot be used (a fluid
// density of 0, equal temperatures in the exchanger correction, a value that
// is not a number): the candidate is refused as for any engine code.
inline constexpr int16_t kH2ORateUnusable = 1024;

// Rates the item with header variant n (0-9) and iCatMode (1 catalogue, 2
// out of catalogue). 0 when rated, or when variant n has no circuits (then
// the engine is not touched and flResaUn and flDtReal read 0); otherwise the
// engine's code (or kH2ORateUnusable), with flResaUn and flDtReal 0 and the
// other result fields as they were.
int16_t iCalcCoilH2O(OndrixCoil::Calcoli &eng, ST_ITEM &st, int16_t n, int16_t iCatMode, const ST_H2O_DUTY &d,
                     const H2OHeaders &hdr);

// The rating the engine has just made of st (iCalcCoilH2O, code 0): where it
// met the outlet with several flows and rated the largest, the smaller one
// that meets it too, in the terms of the row's own flow (l/h of one unit:
// the same share of st.flPorFlu as the engine's smaller mass flow is of the
// one it rated; no further rating); 0 when it met it with one flow, or the
// flow was given.
double flH2OSmallerFlow(OndrixCoil::Calcoli &eng, const ST_ITEM &st, const ST_H2O_DUTY &d);

// Engine runs (Calcolo) of iCalcCoilH2O since the program started, for the
// benchmarks' ratings per second.
int64_t lH2ORatings();

// The fluid flow (l/h) of a mass flow (kg/s) at a density (kg/m³); false
// when the density is not above 0 or the result is not a finite number.
bool bFlowLh(double flPortglo, double flDenl, double &flLh);
