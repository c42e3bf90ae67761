#pragma once
// Selection and verification of air-cooled condensers (product kind 2,
// table Hot_Item) and the result rows they leave in the work table ItmAppo.
// The window reads and checks its inputs into ST_SEL_CON (SI units; the
// duty step of ConRating.h done), then calls eSelezione or eVerifica inside
// one work-table refill and fills its grid from ItmAppo. No message box is
// shown from here, but for a failed read of the catalogue, said once:
// otherwise the outcome tells the window what to say.
#include <cstdint>
#include <string>
#include <vector>

#include "app/catalog/CatItem.h"
#include "app/catalog/SelRecords.h"
#include "app/condenser/calc/ConRating.h"

namespace condenser {

// One candidate range of a selection.
struct ConGamSel {
    int16_t iFami = 0, iGamm = 0;
    std::string szDes;
    int16_t iCalc = 1;    // calculation kind, 1 until the range row is read
    int16_t iNumUnit = 0; // unit count, 0: range skipped
    double flResa = 0;    // largest catalogue capacity of the range, W
};

struct ConSelStats {
    long lRanges = 0;  // ranges searched
    long lRatings = 0; // candidates rated (each model once)
    long lRows = 0;    // rows written
};

enum class SelOutcome {
    NotAllowed, // no range chosen: "Tipo di selezione non permesso"
    Done,       // the ranges were scanned; ItmAppo holds the accepted models (maybe none)
    // A catalogue read failed (already reported by "Database non
    // utilizzabile", the file and why); ItmAppo emptied.
    Failed,
};

struct ConSelResult {
    SelOutcome eOutcome = SelOutcome::Done;
    // The highest sound level (dB(A); sound power, or sound pressure at
    // 10 m) the search had to go to beyond the requested one for a range to
    // yield a model; 0 when every range that yielded did so at the request.
    double flSonRaised = 0;
    // The loudest level of the rows found beyond the request, as the grid
    // shows them (sound power, or sound pressure at flSonDist, m).
    double flSonShown = 0;
    double flSonDist = 0;
    ConSelStats stats;
};

// The selection for the record: every range of the chosen family and range
// (0: any) with the air flow, passing the option, connection and dimension
// filter szFilter (an SQL condition of catalogue columns, beginning with
// " AND "), its unit count (iOfferedUnits), and the models within the
// capacity band with the outlet-air, supply and sound rules. Rows are added
// to ItmAppo (emptied by the caller), all of them or none: a catalogue read
// that fails (the ranges, a range's row, a range's models) ends the
// selection as Failed. Sets giNumGamCon when the query found ranges.
ConSelResult eSelezione(const ST_SEL_CON &st, const std::string &szFilter);

// The catalogue condition of a selection, the szFilter of eSelezione: the
// exchanger, motor and supply options chosen (bits iBitScam, iBitMoto,
// iBitAlim of the columns iFlgScam, iFlgMoto, iFlgAlim), the connection
// (Delta: models with iDelStar 1, Star: with 0) and, when the dimension
// limits are on (stLmtDim), their limits for the air flow of the request.
// Empty, or clauses each beginning with " AND ".
std::string szSelFilter(const ST_SEL_CON &st);

// The sound request of a selection from the level typed (flSonReq, dB(A)):
// as sound power (bPower) it is taken as it stands (iSonType 1); as sound
// pressure at the distance flSonDst it becomes the level at 10 m by the
// attenuation curve of the chosen range (iSonType 2), and a distance below
// the curve's shortest is raised to it in the record.
void vSetSonRequest(ST_SEL_CON &st, bool bPower);

// The note of a selection whose sound search had to go beyond the level
// asked: the level of its rows (dB(A), as the grid shows it) and, for a
// sound-pressure request (iSonType 2), the distance it is heard at (m), in
// the units shown.
std::string szSonRaisedMsg(double flSonLevel, int16_t iSonType, double flDist);

// The models of one range that a selection scans: rows of Hot_Item of the
// range and air flow passing the filter, in description order.
std::vector<ST_ITEM> vRangeModels(const ConGamSel &gam, int16_t iFluAri, const std::string &szFilter);
// A model of a range as a selection scans it: its catalogue row and whether
// it was judged (0: not yet; 1: accepted; -1: refused: it rates nothing,
// moves no air, its outlet air is too hot, or it needs EC fans not chosen).
struct ConModel {
    ST_ITEM itm;
    int8_t iJudged = 0;
};
// The models of a range wrapped for a scan, none judged yet.
std::vector<ConModel> vModelsToJudge(const std::vector<ST_ITEM> &models);
// The count a range offers: its unit count iStart (iUnitCount) when a model
// of the range lies in the capacity band of the required capacity Q (W) and
// is accepted there; else the first such count from iStart + 1 up to 23,
// else from iStart - 1 (23 when iStart is 0) down to the user's minimum
// (st.iNumUni, at least 1); 0 when no count has such a model.
int16_t iOfferedUnits(const ConGamSel &gam, std::vector<ConModel> &models, const ST_SEL_CON &st,
                      const ConFactors &f, double flQ, int16_t iStart, ConSelStats &stats);
// One pass over a range's models for n units, a required capacity Q (W),
// a temperature difference DT (K) and a sound level L (0: no sound filter):
// a model's level from 6 dB below to 1 dB above L, or, without bFloor, any
// level up to 1 dB above it. The distance d of a sound-pressure request may
// be raised in place (to the shortest distance of the attenuation curve).
// True when a row was written; pflLoudest, when given, takes the loudest
// level (flSonTot) of the rows written.
bool bSearchCat(const ConGamSel &gam, std::vector<ConModel> &models, const ST_SEL_CON &st, const ConFactors &f,
                double flQ, double flDt, double flL, double &flDist, int16_t n, ConSelStats &stats,
                bool bFloor = true, double *pflLoudest = nullptr);

enum class VerOutcome {
    NoProduct,  // the model or its range is not in the catalogue, or it rates nothing
    HotAir,     // outlet air above the condensing temperature
    HotMotors,  // outlet air above the motors' highest temperature
    Done,
    Failed, // a catalogue read failed (reported); no row written
};
// Rates one unit of the model of stItm (iFami, iGamm, szCod preset) and
// writes its row when it is accepted; stItm is loaded with the model.
VerOutcome eVerifica(const ST_SEL_CON &st, ST_ITEM &stItm);

} // namespace condenser
