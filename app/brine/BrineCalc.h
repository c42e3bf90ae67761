#pragma once
// The calculation of the brine-cooler selection without its window: the
// selection record, the chosen options, the engine object, the catalogue
// scan of a selection and the rating of a verification. The window fills
// the record from its fields and lists (FrmSelBrine), then calls these.
//
//   CBrineCalc c;                         // one per window
//   c.stSel = ...; c.stOpzScam = ...;     // filled by the field checks
//   if (c.bSelezione(1)) ...              // ItmAppo holds the rows
//   int16_t r = c.iVerifica(item, 1);     // 0: ItmAppo holds the row
#include "app/catalog/CatItem.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/selection/water/CoilH2O.h"
#include "app/selection/water/WaterScan.h"

#include <cstdint>
#include <string>

// Largest number of units of a brine-cooler candidate (setting LMTNUMH2OBRI,
// rounded), set by the window at every set-up.
extern int16_t giMaxUniBri;
// True when the last check of the humidity field filled it with its default.
extern bool gbRHDefault;

// Default air relative humidity (%, 0 to 100) for air at tAir cooled by a
// fluid from tIn to tOut (°C).
int16_t iGetRHDefault(double tAir, double tIn, double tOut);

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

    // The duty the engine rates, from the record and the exchanger option.
    ST_H2O_DUTY stDuty() const;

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
    // engine's code.
    int16_t iVerifica(ST_ITEM &st);
};
