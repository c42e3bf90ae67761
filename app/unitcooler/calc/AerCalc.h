#pragma once
// Selection and verification of unit coolers (product kind 1, table
// ColdItem) for the duty of a room, and the result rows they leave in the
// work table ItmAppo. The window reads and checks its inputs into ST_SEL_AER
// (SI units, the required capacity in W), then calls eSelezione or
// eVerifica and fills its grid from ItmAppo. No message box is shown from
// here, but for a failed write of the work tables or read of the catalogue,
// each said once: otherwise the outcome tells the window what to say.
#include <cstdint>
#include <string>
#include <vector>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/SelRecords.h"

namespace unitcooler {

// Product kind of the unit coolers.
inline constexpr int16_t kKindAer = 1;

// Highest accepted delta T, K: 22 with ammonia and for ranges 1, 2, 3 and 5
// of the CO2 family (6), else 10.1.
double flGetDtMax(const std::string &szFre, int16_t iFami, int16_t iGamm);

// The family and refrigerant rule of the selection window: CO2 only with
// family 6, NH3 only with family 7, R410A only with family 58, and those three
// families only with their own refrigerant. iFamGam and iFamFam are the
// families of the chosen range and of the family list; a family matches when
// either is it. The messages to show, in order (empty: accepted).
std::vector<std::string> vFreFamMsgs(const std::string &szFre, int16_t iFamGam, int16_t iFamFam);
// The rule of the capacity tables, one direction only: family 6, 7 or 58
// with another refrigerant than CO2, NH3, R410A; "" when accepted.
std::string szFreFamMsgRese(const std::string &szFre, int16_t iFami);

// The fixed working points of family 5: range 1 needs -3..3 °C and 5..9 K,
// range 2 -35..-29 °C and 4..7 K. The message naming the first quantity out
// of its span, built with the captions given (already translated); "" when
// the point is accepted or the range is another.
std::string szFam5Msg(int16_t iFami, int16_t iGamm, double flTemCel, double flDeltaT, const std::string &szCapTem,
                      const std::string &szCapDt);
// R450A and R513A are not selected below -10 °C evaporating.
bool bFreLowTempRefused(const std::string &szFre, double flTemEva);
// The place in the refrigerant list of the windows (szFreCboSql(false),
// counted from 0) of the refrigerant a family works with: CO2 (13) for
// family 6, NH3 (14) for family 7, R410A (5) for family 58, the first (0)
// for any other.
int iFreIdxOfFam(int16_t iFami);

// The limits of the selection window's fields. Each gives the message naming
// the accepted span with the field's caption (already translated), or ""
// when the value is accepted (as bRangeTakes takes it: a value taken on a
// bound it passes only by the noise of the unit conversion becomes the bound).
// Room temperature: the span of the room's application when the room
// calculation is valid (bCalcOk, iApplica of the cold-room record), else
// -35 to 18 °C.
std::string szTemCelMsg(double &flTemCel, bool bCalcOk, int iApplica, const std::string &szCap);
// Delta T: kDtMin to flDtMax, K.
std::string szDeltaTMsg(double &flDeltaT, double flDtMax, const std::string &szCap);
// Evaporating temperature: -45.1 to 14.81 °C.
std::string szTemEvaMsg(double &flTemEva, const std::string &szCap);
// Required capacity, kW: above 0.
std::string szCapReqMsg(double flKw, const std::string &szCap);
// Minimum number of units: 1 to the largest count less one (the selection
// searches only counts below iMaxUnit).
std::string szMinUniMsg(int16_t iMinUni, int16_t iMaxUnit, const std::string &szCap);

// One candidate range of a selection.
struct ST_GAM_SEL {
    int16_t iFami = 0, iGamm = 0;
    std::string szDes;
    int16_t iCalc = 1;
    // Before the scan, the count it starts from (iAerStartUnits; 0 when that
    // lies at or past the limit); after it, the count of the range's rows, 0
    // when the range has none (not searched, or no count from the minimum to
    // the one below the limit has a model in its band).
    int16_t iNumUnit = 0;
    double flResa = 0; // largest flResaUn of the range
    double flCorFre = 1;
    double flFatRes = 1;
};

// What a selection run did.
enum class SelOutcome {
    NotAllowed, // no family chosen: "Tipo di selezione non permesso"
    NoRange,    // no range of the family passes the filters: "Nessun prodotto rispondente"
    Done,       // the ranges were scanned; ItmAppo holds the accepted models (maybe none)
    // A work-table write or a catalogue read failed (already reported; a
    // read by "Database non utilizzabile", the file and why); ItmAppo as
    // before, no row of the ranges read before the failure added.
    Failed,
};
struct SelStats {
    long lRanges = 0;  // ranges searched
    long lModels = 0;  // models rated at the design point
    long lRatings = 0; // unit ratings, the search steps included
    long lRows = 0;    // rows written
};

// The selection for the record: every range of the family (or the chosen
// range) passing the option and dimension filters, and the models of each
// that meet the capacity band of its unit count (vSearchCat), with their
// delta-T search. Rows are added to ItmAppo (emptied by the caller), all of
// them or none: a catalogue read that fails (the ranges, a range's row, the
// refrigerant, a range's models) ends the selection as Failed.
// iMaxUnit is the largest number of units per room; only counts below it
// are searched. bLmtDim applies the dimension limits.
SelOutcome eSelezione(const ST_SEL_AER &st, double flDtMax, int16_t iMaxUnit, bool bLmtDim, SelStats *stats = nullptr);
// The unit count of a range: the fewest units from the minimum (st.iMinUni)
// whose largest model (gam.flResa, the largest nominal capacity the size and
// option filters pass, whatever its fan speed) covers the duty, rated at the
// design point by the range's factor (gam.flFatRes, gam.flCorFre, the
// exchanger factor); 0 when that count lies at or past iMaxUnit.
int16_t iAerStartUnits(const ST_GAM_SEL &gam, const ST_SEL_AER &st, int16_t iMaxUnit);
// One range, from its unit count gam.iNumUnit (iAerStartUnits): the models
// that lie in the band of that count and reach their share of the duty are
// written. When none does, the next counts up to the one below iMaxUnit are
// tried, then, when none of those has a model either, the counts down from
// the one below the unit count (or below iMaxUnit when it is 0) to the
// minimum; the first count at which a model meets is written.
// gam.iNumUnit becomes that count, 0 when no count has such a model (or
// when the models could not be read: the read is reported by the database
// object, or kept by a CReadWatch). Each model is rated once at the design
// point; its capacity does not change with the count.
void vSearchCat(ST_GAM_SEL &gam, const ST_SEL_AER &st, double flDtMax, int16_t iMaxUnit, bool bLmtDim,
                SelStats &stats);

// Capacity of one model at the design point of a selection (range kind,
// range factor and correction), with the ammonia factor and the family-5 rule
// of kind 1.
double flResaSelDesign(const ST_ITEM &itm, const ST_GAM_SEL &gam, const ST_SEL_AER &st);
// Capacity of one model in a verification (the model's own kind); family 5
// and then ammonia replace the factor of kind 1.
double flResaVerDesign(const ST_ITEM &itm, double flCorr, const ST_SEL_AER &st);

enum class VerOutcome {
    NoProduct, // refrigerant or model not found, or no exchanger factor
    Done,
    Failed, // a catalogue read failed, or the row could not be written (reported); no row
};
// Rates the model of stItm (iFami, iGamm, szCod preset) and writes its row.
VerOutcome eVerifica(const ST_SEL_AER &st, ST_ITEM &stItm);

} // namespace unitcooler
