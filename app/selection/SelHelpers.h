#pragma once
// Helpers every selection shares: header variants of the coil-engine
// selections, the fan-speed choice, the out-of-catalogue question, the limit
// temperature of a fin pitch, the energy-efficiency class and the fans'
// electrical data of a rated candidate.
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/State.h"

class QComboBox;
class QLineEdit;

// The EC motors' flag gbMotoEC and the highest EC current and power
// gflMaxAmpEC, gflMaxWattEC are the program's shared state (State.h).

// Makes header variant n (0-9) current: iCollNdx = n, iCollett and iCircuit
// from the variant; clears flDtReal and flResaUn. Returns iCircuit (for n
// outside 0-9 the present one, unchanged).
int16_t iSetCollVar(ST_ITEM &st, int16_t n);
// The header code, circuits and header count of variant n (0 for n outside 0-9).
int16_t iCollVarCode(const ST_ITEM &st, int n);
int16_t iCollVarCircuits(const ST_ITEM &st, int n);
int16_t iCollVarCount(const ST_ITEM &st, int n);

// The range record of a chosen model's options: every option flag and
// default reset, then the model's own option flags, and its standard supply
// as the supply default.
void vGamOpzOfItm(ST_GAM &gam, const ST_ITEM &itm);

// Resets the result slot n + 1 of a per-variant array (slots 0 to 10) and
// tells whether variant n is the model's last: for n 0 to 8 true when
// iCollet(n + 1) is 0; n = 9 true; any other n false (nothing reset).
bool bEndCollVar(int16_t n, const ST_ITEM &st, ST_COL_CALC (&arr)[11]);

// A box that must hold a value and was left blank (nothing but blanks): it
// is refused with its own message, never read as 0.
bool bBoxBlank(const QLineEdit *box);
// That message: the field's caption, ": " and "Campo obbligatorio".
std::string szBlankFieldMsg(const std::string &szCaption);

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

// Energy-efficiency class of capacity / absorbed fan power (W / W):
// >= 240 "A++", 160 "A+", 110 "A", 70 "B", 45 "C", 30 "D", else "E".
std::string szClsEff(double flRatio);
// The class of one unit from its capacity and its own fans' absorbed power
// (W each, SI whatever the display): "" when the power is 0 or below, as
// the ratio then has no value.
std::string szClsEffUnit(double flCapW, double flFanW);

// The fans' current, power, highest EC current and power, speed and supply
// text of the rated candidate szCod in ItmAppo (its first row); 0 and ""
// without a row.
void vGetEleItm(double &flAmp, double &flWatt, double &flAmpMax, double &flWattMax, double &flRpm,
                const std::string &szCod, std::string &szAlim);

// The number in a szQuotaX / szQuotaY text, whichever decimal symbol it was
// written with ("0,45", ",45", "0.45" and ".45" all give 0.45); 0 for a text
// that holds no number.
double flQuotaNum(const std::string &szTxt);

// The fans' electrical power (and a defrost heater's) in watts in both unit
// systems: an electrical figure, never a heat flow in Btu/h. The figure as
// UM_POWER_W shows it in SI, its unit, and a grid caption with that unit.
std::string szFmtWatt(double flW);
std::string szWattUm();
std::string szCapWatt(const std::string &szCaption);

// A fan diameter (mm) in a grid's "n x diameter" cell and on a sheet: the
// millimetres as the catalogue holds them in SI, inches in imperial mode;
// the unit a caption gives it ("" in SI, where the caption never had one).
std::string szFmtFanDia(double flDiaMm);
std::string szFanDiaUm();

// A catalogue dimension or connection (szQuotaA..., "12 mm") as a sheet
// shows it: the catalogue's text in SI; in imperial mode millimetres,
// with or without their unit, become inches with their unit; any other
// text ("G 1") stays as written.
std::string szFmtQuota(const std::string &szQuota);
