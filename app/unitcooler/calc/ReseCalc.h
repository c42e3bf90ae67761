#pragma once
// Capacity tables of unit coolers: every model of a range at one working
// point, or one model over a span of delta T or of room temperatures, rated
// as the selection rates them (no exchanger option, no duty to meet). The
// models go through ItmRese, the rated rows through ItmAppo; the grid and
// the fixed-width file show them.
#include <cstdint>
#include <string>
#include <vector>

#include "app/catalog/CatItem.h"
#include "app/catalog/SelRecords.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtRecord.h"
#include "app/selection/air/AirGrid.h"
#include "platform/ui/XArray.h"

namespace unitcooler {

// The table kind and its working points (°C, K).
struct ST_RESE {
    int16_t iMode = 0; // 0 range ("Gamma"), 1 one model over delta T, 2 one model over room temperature
    double flTEva = 0; // evaporating temperature of a range table
    double flTCel0 = 0, flTCel1 = 0, flTCelStp = 0;
    double flDt0 = 0, flDt1 = 0, flDtStp = 0;
};
inline void vResetRese(ST_RESE &st) { st = ST_RESE{}; }

// The most working points one table rates per model; a smaller step is
// refused like a step that is not above 0.
inline constexpr long kMaxResePoints = 2000;

// The working points of a table, each computed from its index (none is lost
// by repeated addition): kind 0 one point; kind 1 the delta T from flDt0 by
// flDtStp up to flDt1; kind 2 the room temperature from flTCel0 by flTCelStp
// up to flTCel1. No point lies past the "to" value; one that misses it only
// by rounding is still rated. The steps are temperature differences, K.
// Each point is (room temperature, delta T). Empty for a step that is not
// above 0 or that gives more than kMaxResePoints points.
struct ResePoint {
    double flTemCel;
    double flDeltaT;
};
std::vector<ResePoint> vResePoints(const ST_RESE &st);
// The number of points vResePoints would give (without building them); -1
// for a step that is not above 0.
long lResePoints(const ST_RESE &st);

// The fields of the capacity-table window: 0 room temperature "da", 1 its
// "a", 2 its step; 3 delta T "da", 4 its "a", 5 its step. Fields 1 and 2
// count for kind 2 only, 4 and 5 for kind 1 only, 0 and 3 for every kind.
bool bReseFieldUsed(int16_t iMode, int index);
// The refusal of one field, its value already read into the record: a span
// message with the field's caption (szCapT for the room temperatures, szCapD
// for the delta Ts), or "Step non corretto" for a step that is not above 0 or
// that gives a table of more than kMaxResePoints points. An "a" below its
// "da" is refused with the span message. Nothing for an accepted or unused
// field; a value taken on a bound it passes only by the noise of the unit
// conversion becomes the bound (bRangeTakes).
struct ReseFieldMsg {
    std::string szRaw; // shown as it stands
    std::string szMsg; // shown translated
    bool bRefused() const { return !szRaw.empty() || !szMsg.empty(); }
};
ReseFieldMsg stChkReseField(ST_RESE &st, int index, const std::string &szCapT, const std::string &szCapD);

// The fixed working points of family 5 in the tables: range 1 is rated at
// 0 °C and 7 K only, range 2 at -32 °C and 6 K. The message naming the first
// that differs ("<caption> = <value>"); "" when both match or for another
// range.
std::string szFam5MsgRese(int16_t iFami, int16_t iGamm, double flTemCel, double flDeltaT, const std::string &szCapT,
                          const std::string &szCapD);
// Range 1 of family 6 is still being developed: the window warns, then rates.
bool bReseUnderDev(int16_t iFami, int16_t iGamm);

// The models to rate: ColdItem rows of the range whose fin pitch has a limit
// temperature, filtered by a model code (tables of one model) or a fan-speed
// bit (1 high, 2 low; 3 none), written into ItmRese. False when the table
// could not be written (reported).
bool bFillItmRese(int16_t iFami, int16_t iGamm, const std::string &szCod, int16_t iVelVen);

// Capacity of one unit at a point: kind 1 flResaUn x flWetf x K (ammonia:
// the ammonia factor in place of flWetf), other kinds flResaUn x 10 x flRiduz
// x K / 0.86 (ammonia: times the ammonia factor).
double flResaRese(const ST_ITEM &itm, double flCorr, const std::string &szFre, double flDeltaT, double flTemCel);

// What a table computation did.
struct ReseRun {
    long lRows = 0;     // rows written into ItmAppo
    long lMissing = 0;  // points not rated (refrigerant or model not found)
    bool bWriteOk = true;
};
// Rates every model of ItmRese at every point of the table and writes one
// ItmAppo row per model and point (ItmAppo emptied first).
ReseRun stCalcRese(const ST_RESE &st, const std::string &szFre);

// Array columns of the capacity-table grid (0-based).
enum ReseCol : int {
    RC_UNITS = 0, RC_MODEL, RC_PITCH, RC_CAP, RC_TCEL, RC_DT, RC_TEVA, RC_AIR, RC_SURF, RC_PRICE, RC_THROW,
    RC_PZOTOT, RC_FAMI, RC_GAMM, RC_COD, kReseCols
};
std::vector<air::GridCol> vReseGridCols();
// Fills the array from ItmAppo in the order of the table kind (models in
// catalogue order, rising delta T or rising room temperature); the number of
// rows, -1 when the query could not be opened.
int iFillReseArray(ui::XArray &arr, int16_t iMode);

// The print record of the file: fields 5 to 25 (room temperature, delta T,
// each a span for its table kind with its step in the unit shown,
// refrigerant) and 131 to 151 (captions and units of the ten columns).
void vPrtDatInput(ST_PRT &stPrt, const ST_RESE &st, const std::string &szFre);
void vPrtDatCaption(ST_PRT &stPrt);
// Every line of the file: title, user, the three input lines, the captions,
// the units and one line per array row (staged through TbPrt0). False when
// the rows could not be staged (reported).
bool bWriteReseFile(PrtFile &file, const ST_PRT &stPrt, const ui::XArray &arr);

} // namespace unitcooler
