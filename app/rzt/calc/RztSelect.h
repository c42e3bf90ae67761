#pragma once
// Selection of an RZT unit for a duty: from the required capacity (of the LT
// circuit, or of the LT and the HT circuit in one coil block), the fluid
// flows and temperatures, the air inlet state, the fan with its curve and
// motor, the tubes, fins and collectors and the additional data, the search
// finds the number of units (iModelli), the fans per unit (iNumVent), the
// pack length and the rows and fin pitch of each circuit, and leaves the
// engine's rating of the chosen unit in the results part of the
// configuration. The record's own pack length, unit and fan counts, rows,
// pitches and tubes in series are not read.
//
// The search rates four one-fan reference modules, then makes passes of a
// block run (the air the fans move through the coil) and candidate runs (the
// engine chooses the rows for the capacity per unit), changing pack length,
// fans, units, rows and fin pitch until the capacity surplus is at most 6 %.
// Every loop of it is bounded.
#include "app/catalog/RztConf.h"

#include <cstdint>

// Results of the selections.
inline constexpr int16_t kRztSelOk = 0;
// The air inlet is warmer than the fluid inlet the selection worked out from
// the given outlet: of the LT circuit (1), of the HT circuit (2).
inline constexpr int16_t kRztSelAirAboveInletL = 1;
inline constexpr int16_t kRztSelAirAboveInletH = 2;
// No unit found: the reason has been shown (the engine's code and text of a
// rejected run, the entry and feasibility messages, a search bound reached).
inline constexpr int16_t kRztSelFailed = 3;

// The most units a selection tries before it gives up.
inline constexpr int16_t kRztMaxUnits = 50;

int16_t iCalcSelRzt1(ST_RZT_CONF &p, ST_RZT_DAGG &dag);
int16_t iCalcSelRzt2(ST_RZT_CONF &p, ST_RZT_DAGG &dag);
