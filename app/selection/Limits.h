#pragma once
// Capacity band of a product kind, the dimension-limit filter of the
// catalogue scans and the look of the windows' "Limiti dimensionali" button.
// The limits themselves live in stLmtDim (app/catalog/ColdRoomRecords.h),
// written by FrmLmtDim and reset by each selection window when it loads.
#include "app/core/State.h"

#include <cstdint>
#include <string>

class QPushButton;

// The highest altitude a selection takes, m (32 805 ft): the air-density
// deratings of the lines are meant for no more.
inline constexpr double kAltMaxSel = 9999;

// The capacity tolerance band of the kind loaded last, gflLmtInf and
// gflLmtSup, is the program's shared state (State.h).

// Loads the band of a product kind (1 unit coolers, 2 condensers, 8 brine
// coolers, 4 dry coolers) from the settings as they stand now (stUsrCfg,
// per cent / 100). Call it at the start of every catalogue scan. Another
// kind leaves the band unchanged.
void vSetLmtDelta(int16_t iKind);
// The dimension limits of stLmtDim as clauses to append to a WHERE clause
// that already has a condition, in the order height, length, depth, volume,
// fan diameter: " AND iVerDimH <=1500" (iHorDim... when bVertical is false),
// " AND flVolInt <=..." and " AND flDiaVen >=...". Only limits that are not 0
// give a clause; "" when none is set. Numbers are written with "." whatever
// the regional settings. Append it only when stLmtDim.gbLmtDim is set.
std::string szGetLmtDimSql(bool bVertical);
// The look of a window's limits button: the translated title "Limiti
// dimensionali" (no access key), bold and underlined with the inactive
// title-bar colour while limits are in force (bOn), the normal font and the
// button-face colour otherwise. Each selection window calls it when it is
// activated, with stLmtDim.gbLmtDim.
void vSetBtnLmtDim(QPushButton *cmd, bool bOn);
