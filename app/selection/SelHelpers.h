#pragma once
// Helpers every selection shares: the end of the header variants of the
// coil-engine selections, the fan-speed choice, the out-of-catalogue
// question and the limit temperature of a fin pitch. Below, for the sheets
// of app/output as well, and included here for the selections: the unit
// texts and the energy class (app/core/UnitTexts.h), the header variants of
// a model (app/catalog/CollVar.h), the EC motors' state (app/core/State.h)
// and the fans' electrical data of a rated candidate (app/catalog/ItmEle.h).
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/CollVar.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/ItmEle.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/UnitTexts.h"

class QComboBox;
class QLineEdit;

// The EC motors' flag gbMotoEC and the highest EC current and power
// gflMaxAmpEC, gflMaxWattEC are the program's shared state (State.h).

// The range record of a chosen model's options: every option flag and
// default reset, then the model's own option flags, and its standard supply
// as the supply default.
void vGamOpzOfItm(ST_GAM &gam, const ST_ITEM &itm);

// Resets the result slot n + 1 of a per-variant array (slots 0 to 10) and
// tells whether variant n is the model's last: for n 0 to 8 true when
// iCollet(n + 1) is 0; n = 9 true; any other n false (nothing reset).
bool bEndCollVar(int16_t n, const ST_ITEM &st, ST_COL_CALC (&arr)[11]);

// The caption of a grid column whose figure is one unit's (the fans' power,
// the internal volume) among columns of all the units of a row: the caption,
// " / " and the translated "unita'" ("Ventil. / unita'").
std::string szCapOneUnit(const std::string &szCaption);

// A box that must hold a value and was left blank (nothing but blanks): it
// is refused with its own message, never read as 0.
bool bBoxBlank(const QLineEdit *box);
// Its message: szBlankFieldMsg (app/core/Helpers.h).
// A box whose text is not a number under the decimal symbol in effect ("-",
// "5-", "--5", letters; see platform/ui/NumberText.h): it is refused with
// its own message, never read as 0. A blank box is not this.
bool bBoxNotNumber(const QLineEdit *box);
// That message: the field's caption, ": ", the translated reason and the
// decimal symbol in effect.
std::string szNotNumberFieldMsg(const std::string &szCaption);
// The message of a box that is blank or not a number, else "".
std::string szBoxTextMsg(const QLineEdit *box, const std::string &szCaption);

// The fan-speed choice of a speed list: 3 when the list is hidden, 1 when it
// shows exactly the trimmed translation of "Alta velocita'", else 2.
int16_t iGetVelVen(const QComboBox *cmb);
// Fills a fan-speed list with the translations of "Alta velocita'" and
// "Bassa velocita'" and chooses the first, without the list's handler.
void vFillVelVen(QComboBox *cmb);
// Asks, untranslated, "Dry Cooler" (kind 4) or "Brine" (any other kind), a
// line break and "Si desidera Continuare???" with Yes and No, through the
// message service; true when the answer is No.
bool bAskNoContinue(int16_t iKind);
// The limit temperature (°C) of a fin pitch (mm) from TabLimTem; 0 when the
// pitch has no row or the query failed.
double flGetLimTem(double flPasAle);
