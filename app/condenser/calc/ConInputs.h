#pragma once
// The rules of the condenser window's fields. The window reads a field's
// value in SI from the units its box shows, hands it here, shows back the
// value as stored and, when it is refused, the message with the focus on
// the field. The messages name the fields by the captions the window shows
// and give the bounds in the units shown; they are shown as they stand.
#include <array>
#include <string>

#include "app/catalog/CatRecords.h"
#include "app/catalog/SelRecords.h"

namespace condenser {

// The captions of the fields, by the index of their text box (0 to 10).
using ConFieldCaps = std::array<std::string, 11>;

struct ConFieldCheck {
    double flVal = 0;      // the value as stored (the desuperheating as its rule leaves it)
    std::string szRefusal; // empty when the value is accepted
};

// Stores the value of field `index` in the record and checks it:
//   0 refrigeration capacity (kW) and 2 condenser capacity (kW): above 0;
//   1 evaporating temperature (°C): above absolute zero, not above the air's;
//   3 outside air (°C): above 0 and not above 80;
//   4 condensing temperature (°C): at least 5 K above the air and not above
//     the refrigerant's highest (flMCo);
//   5 altitude (m): 0 to kAltMaxSel, the range of every line;
//   6 sound level (dB(A)): 2 to 120;  7 distance (m): above 0;
//   8 number of units (a whole number): not below 0;
//   10 desuperheating (K): by chkDesurr with the refrigerant's flMSu.
// Any other index is accepted and stores nothing.
ConFieldCheck chkConField(int index, double flVal, ST_SEL_CON &st, const ST_FRE &fre, const ConFieldCaps &caps);

} // namespace condenser
