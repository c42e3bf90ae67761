#pragma once
// The marks of an RZT result. A circuit whose fluid pressure drop lies above
// the largest the user typed for it carries the selections' high-drop mark:
// "* " before the units of its row in the result grid and before its drop on
// the sheet, with one note under the results that names the limit.
#include "app/catalog/RztConf.h"
#include "app/selection/RowMarks.h"

#include <string>

// The reasons that mark a circuit's result (bLt: the LT circuit, else HT):
// its pressure drop above the maximum typed for it, both compared as the
// boxes show them in the user's unit. No maximum (0: the tubes in series
// were given) and no result mark nothing.
CSelMarks stRztMarks(const ST_RZT_CONF &p, bool bLt);

// The note under the results: "*  " and the reasons of every marked circuit
// (the HT circuit only with two circuits), "" when none is marked.
std::string szRztFootnote(const ST_RZT_CONF &p, bool bTwo);
