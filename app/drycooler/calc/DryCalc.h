#pragma once
// The calculation of the dry-cooler selection without its window: the
// selection record, the chosen options, the engine object, the catalogue
// scan of a selection (one range and its largest model, unit counts up to
// 9, a results limit, connection, motors, air flow and sound filters) and
// the rating of a verification. The window fills the record from its fields
// and lists (FrmSelDryCo), then calls these.
//
//   CDryCalc c;                              // one per window
//   c.stSel = ...; c.stOpzScam = ...;        // filled by the field checks
//   if (c.bSelezione(1)) ...                 // ItmAppo holds the rows
//   int16_t r = c.iVerifica(item);           // 0: ItmAppo holds the row
#include "app/catalog/CatItem.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/selection/water/CoilH2O.h"
#include "app/selection/water/WaterScan.h"

#include <cstdint>
#include <string>
#include <vector>

// The unit counts a scan tries stay below this.
inline constexpr int16_t kDryUnitsEnd = 10;

// The results limit the window sets when it opens: the setting
// LMTNUMH2ODRY rounded (halves to even), held within the Integer range.
int16_t iDryResultsSetting(double flLmtNum);

// The results limit of a range: the setting, rounded (halves to even); for
// a duty of 100 kW or less, with D = Int((20 - kW / 5) / 1.25), 20 - D when
// D is below the setting, else 24 - setting; always 6 for the range code 13.
int16_t iDryResultsLimit(double flLmtNum, double flCapReq, int16_t iGamm);

// The sound level of an accepted row of u units (dB(A)) by the sound kind:
// 0 the pressure level of u units, 1 the power level of u units, 2 the
// pressure level of u units at the requested distance (raised in place to
// the curve's least distance). flDbaMet takes the distance for kind 2.
double flDrySonTot(int16_t iSonType, ST_ITEM &st, int16_t u, double &flSonDst);

// The sound limit of the scan (flSonPot, dB(A)) from the level asked
// (flSonReq) by the sound kind, which it writes into iSonType: 1 the power
// level asked; 2 the pressure level asked at flSonDst less the attenuation
// of that distance on the curve of the range iGamm (a fan of 500 mm), the
// level the catalogue's pressure column is held to (the distance raised in
// place to the curve's least distance). Other kinds leave the record as it is.
void vDrySoundLimit(ST_SEL_DRY &s, int16_t iSonType, int16_t iGamm);

class CDryCalc {
public:
    ST_SEL_DRY stSel; // the record of the calculation, SI
    // The options chosen: exchanger, fan supply, fan motors.
    ST_OPZ stOpzScam, stOpzAlim, stOpzMoto;
    COndrix ondrix;       // the window's engine object
    H2OHeaders hdr;       // TbCol, read at the start of each calculation
    H2ORatingTally tally; // what the ratings of the last selection came to
    // The top of the capacity band of the last selection (kW of all the
    // units, which rows above it are marked for); 0 after a verification.
    double flCapTop = 0;

    // The duty the engine rates, from the record and the exchanger option.
    ST_H2O_DUTY stDuty() const;

    // A selection: empties H2OAppo, scans the chosen range, moves every
    // accepted row into ItmAppo. True when ItmAppo holds rows; false after
    // "Tipo di selezione non permesso" (no range), after the reason no row
    // was kept (no largest model, the engine's refusal, or no model meeting
    // the duty) or after a failure of the engine or of the work tables
    // (reported).
    bool bSelezione(int16_t iCatMode);
    // The scan: the rows accepted (rows of EC-only models without the EC
    // motors count, but are not written). With the outlet given each header
    // variant of a model is rated once, for the start count or the first
    // unit count and band that tries it, and given back at the others.
    int16_t iSearchCat(int16_t iCatMode);
    // The largest models of the chosen range (tbMaxDryCo by the range's
    // catalogue description, then Hot_Item by code): the table's entries
    // (two, reset) and the count 1.
    int16_t iLoadMaxModels(std::vector<ST_ITEM> &maxModels);
    // Every row of H2OAppo, in group and index order, into ItmAppo.
    int16_t vCopyToItmAppo();

    // A verification of the model st (iFami, iGamm, szCod set): one unit,
    // header variant iCollVar of the record, catalogue rating. 0 when the row
    // is in ItmAppo; -1 when the model is not in the catalogue; otherwise the
    // engine's code (ItmAppo then empty); kH2OReadFailed when a catalogue
    // read failed (said once; ItmAppo then empty).
    int16_t iVerifica(ST_ITEM &st);

private:
    // The catalogue condition of the scan without family, range and sound.
    std::string szBaseSql() const;
};
