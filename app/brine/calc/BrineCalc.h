#pragma once
// The calculation of the brine-cooler selection without its window: the
// selection record, the chosen options, the engine object, the checks of a
// duty, the catalogue scan of a selection and the rating of a verification.
// The window fills the record from its fields and lists (FrmSelBrine), then
// calls these and shows what they give.
//
//   CBrineCalc c;                         // one per window
//   c.stSel = ...; c.stOpzScam = ...;     // filled by the field checks
//   if (c.bSelezione(1)) ...              // ItmAppo holds the rows
//   int16_t r = c.iVerifica(item, 1);     // 0: ItmAppo holds the row
#include "app/brine/calc/BrineResults.h"
#include "app/catalog/CatItem.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/core/State.h"
#include "app/selection/water/CoilH2O.h"
#include "app/selection/water/WaterScan.h"

#include <cstdint>
#include <string>

// The largest unit count of a candidate (giMaxUniBri) of the setting
// LMTNUMH2OBRI: rounded to an Integer, halves to even, within 0 and 32767.
int16_t iBrineMaxUnits(double flLmtNumH2OBri);

// Default air relative humidity (%, 0 to 100) for air at tAir cooled by a
// fluid from tIn to tOut (°C).
int16_t iGetRHDefault(double tAir, double tIn, double tOut);

// The checks of a duty that need no field; each gives the field to blame, 0
// when the duty passes. The fluid enters colder than the air (else 1) and,
// its outlet given, leaves colder than the air (else 2).
int16_t iBrineAirFault(const ST_SEL_BRI &s);
// Water does not enter below 0 °C (else 1); a given outlet lies above the
// inlet (else 2).
int16_t iBrineFluidFault(const ST_SEL_BRI &s);
// A typed relative humidity lies above 0 and up to 100 %.
bool bBrineRHOk(double flUmiRel);
// The reserve lies from 0 to 20 %; outside, the calculation goes on after a
// warning.
bool bBrineReserveOk(double flRiserva);

// Rows a selection keeps per group when it finds nFamGam families and
// ranges: 3 for one, 2 for two to four, 1 for five or more.
int16_t iRowsPerGroup(long nFamGam);

// The message of a missing largest model.
inline constexpr const char *kMsgNoMaxModel = kH2OMsgNoMaxModel;

class CBrineCalc {
public:
    ST_SEL_BRI stSel; // the record of the calculation, SI
    // The options chosen: exchanger, casing, fan supply, fan motors, defrost.
    ST_OPZ stOpzScam, stOpzCarr, stOpzAlim, stOpzMoto, stOpzSbri;
    std::string szPasAle; // the fin pitch chosen for a selection ("" any)
    COndrix ondrix;       // the window's engine object
    H2OHeaders hdr;       // TbCol, read at the start of each calculation
    H2ORatingTally tally; // what the ratings of the last selection came to
    // The top of the capacity band of the last selection (kW of all the
    // units, which rows above it are marked for); 0 after a verification.
    double flCapTop = 0;

    // The duty the engine rates, from the record and the exchanger option.
    ST_H2O_DUTY stDuty() const;

    // The chosen options into the record: the exchanger's bit and
    // description (taken first: the family is checked after it), then those
    // of the other four, and the fan-motor flags of the calculation
    // (vSetFlgOpzMoto).
    void vTakeExchanger();
    void vTakeOtherOptions();

    // What the grid shows of this calculation: the record, the defrost
    // option, the user-defined fluid and the humidity default of the checks.
    BrineShown stShown() const;

    // A selection: empties H2OAppo, scans the catalogue, moves the best row of
    // each model into ItmAppo. True when ItmAppo holds rows; false after
    // "Tipo di selezione non permesso" (no family), after the reason no row
    // was kept (the engine's refusal, or no model meeting the duty) or after
    // a failure of the engine or of the work tables (reported).
    bool bSelezione(int16_t iCatMode);
    // The scan: the rows written to H2OAppo.
    int16_t iSearchCat(int16_t iCatMode);
    // The largest model of a kind, family and range (tbMaxBrine) into st.
    bool bGetMaxModel(ST_ITEM &st, int16_t iKind, int16_t iType, int16_t iFami, int16_t iGamm);
    // The row of each model with the fewest units from H2OAppo into ItmAppo.
    int16_t vCopyToItmAppo();

    // A verification of the model st (iFami, iGamm, szCod set): one unit,
    // header variant iCollVar of the record, catalogue rating. 0 when the row
    // is in ItmAppo; -1 when the model is not in the catalogue; otherwise the
    // engine's code; kH2OReadFailed when a catalogue read failed
    // (said once; ItmAppo then empty).
    int16_t iVerifica(ST_ITEM &st);
};
