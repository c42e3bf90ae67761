#pragma once
// The print data of the unit-cooler window: the input block, the captions
// and units of the result columns and the chosen row with its note, in the
// fields of the print record; and the table that copies those fields into
// the labels of the layout PrtAeroE.
#include <cstdint>
#include <string>
#include <vector>

#include "app/catalog/SelRecords.h"
#include "app/output/PrtRecord.h"
#include "app/selection/air/AirPrint.h"
#include "platform/ui/XArray.h"

namespace unitcooler {

// The captions of the window's labels as they stand (translated at load).
struct AerCaptions {
    std::string szTemCel;  // Lbl(0)
    std::string szTemEva;  // Lbl(2)
    std::string szUmiRel;  // Lbl(3)
    std::string szCapReq;  // Lbl(4)
    std::string szMinUni;  // Lbl(5)
    std::string szOpz[5];  // Lbl(105) to Lbl(109)
    bool bTemEvaShown = true;
};

// Fields 5 to 73: room temperature (with the relative humidity above 0 °C),
// delta T, evaporating temperature, refrigerant, minimum units, application
// caption, the five options and, in a selection, the required capacity.
void vPrtInput(ST_PRT &stPrt, const ST_SEL_AER &st, const AerCaptions &caps);
// Fields 131 to 151: captions and units of the result columns.
void vPrtColCap(ST_PRT &stPrt);
// Fields 307 and 315 to 323 from row r of the grid's array, and the note 435
// when that row is marked; szPreSta gets the row's static pressure for
// family 5.
void vPrtResult(ST_PRT &stPrt, const ST_SEL_AER &st, const ui::XArray &arr, int r, std::string &szPreSta);

// The labels of PrtAeroE filled from the print record (the header, notes and
// the family-5 air-flow caption are set apart).
const std::vector<air::PrtLbl> &vAerPrtLabels();

// A label of PrtAeroE written apart from the table: its key and its text.
struct AerPrtExtra {
    std::string szKey, szText;
};
// The labels written after the table, in this order: for family 5 the
// air-flow caption with the chosen row's static pressure (B007: field 138,
// " @ ", szPreSta, " Pa"); for a marked row (field 315 beginning with "*")
// its note (F155: field 435).
std::vector<AerPrtExtra> vAerPrtExtras(const ST_PRT &stPrt, int16_t iFami, const std::string &szPreSta);

} // namespace unitcooler
