#pragma once
// The catalogue and history queries of the configurable RZT line's windows:
// the configurator's lists and coil-load frame, the additional-data dialog,
// the motor, fan and curve editor with its viewer, the history picker and
// the save of a calculation into the history database RZTLCL. Values are
// bound as parameters; a query that fails gives what an empty result gives
// unless said otherwise.
#include "app/catalog/RztConf.h"
#include "app/catalog/RztParts.h"
#include "platform/db/Database.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;

// ---- Code lists (item: description, key), in display order ----------------

// Tubes (TbRztTubi), fin materials (TbRztMAle), collector materials
// (TbRztMate) and collector numbers (TbRztNumC): every row.
void vLoadRztTubiCbo(QComboBox *cmb);
void vLoadRztMAleCbo(QComboBox *cmb);
void vLoadRztMateCbo(QComboBox *cmb);
void vLoadRztNumCCbo(QComboBox *cmb);
// The fin thicknesses of a fin material on a tube.
void vLoadRztSAleCbo(QComboBox *cmb, int32_t lMatAle, int32_t lTubo);
// The collector diameters of a collector material.
void vLoadRztDiamCbo(QComboBox *cmb, int32_t lCodMat);
// Every pack length.
void vLoadRztLePaCbo(QComboBox *cmb);
// The pack lengths for a fan of 1250 mm (bDia1250) or of another diameter,
// with or without a constant width, of the circuits' kind iStereo (the
// bit set bStereo: 1 two circuits, 2 one circuit).
void vLoadRztLePaCbo(QComboBox *cmb, bool bDia1250, bool bConWidth, int64_t iStereo);

// ---- Tubes -------------------------------------------------------------------

// A key and its description.
struct ST_RZT_COD_ROW {
    int32_t lKey = 0;
    std::string szDes;
};
// The materials of a tube (TbRztTubM through TbRztTubX), by description; a
// material is listed once for each of its thicknesses.
std::vector<ST_RZT_COD_ROW> vecRztTubM(int32_t lTubo);
// The thicknesses of a tube in a material (TbRztTubS), by description.
std::vector<ST_RZT_COD_ROW> vecRztTubS(int32_t lTubo, int32_t lTubM);
// The first material of a tube and the first thickness of a tube in a
// material, by key; 0 for none.
int32_t lRztFirstTubM(int32_t lTubo);
int32_t lRztFirstTubS(int32_t lTubo, int32_t lTubM);
// The inner diameter of a tube in a material and thickness, the thickness
// of a thickness key and the wall kind of a material; 0 or "" for none.
double flRztTubDInt(int32_t lTubo, int32_t lTubM, int32_t lTubS);
double flRztTubSpes(int32_t lTubS);
std::string szRztTubTPar(int32_t lTubM);

// ---- Collectors -----------------------------------------------------------------

// The first collector material and number, and the first diameter of a
// collector material, in display order; 0 for none.
int32_t lRztFirstMate();
int32_t lRztFirstNumC();
int32_t lRztFirstDiam(int32_t lCodMat);

// ---- Ready coils (TbRztBatt) ----------------------------------------------------

// The condition that admits the coil groups of a build's feature mask (bits
// 7 to 10: the groups 1, 2, 4 and 8), "" when it admits none of them.
std::string szRztBattFilter(int16_t iFeatMask);
// The coil ranges under that condition, by name.
std::vector<std::string> vecRztGammas(const std::string &szFilter);
// The fan diameters of a coil range, smallest first.
std::vector<int16_t> vecRztBattDiams(const std::string &szGamma);
// What picks the ready coils of a range: fan diameter, number of fans (0:
// any), casing (1 with, 0 without) and tube geometry.
struct ST_RZT_BATT_KEY {
    std::string szGamma;
    int16_t iDiaVen = 0;
    int16_t iNumVen = 0;
    int16_t iContai = 0;
    double flGeomet = 0;
};
// A ready coil as the coil-load grid lists it.
struct ST_RZT_BATT_ROW {
    std::string szModel;
    int16_t iTubAlt = 0, iNumRan = 0, iLenPac = 0;
    int32_t pkBatte = 0;
};
// The ready coils of the key into rows; false (rows empty) when the query
// failed.
bool bRztBattRows(const ST_RZT_BATT_KEY &key, std::vector<ST_RZT_BATT_ROW> &rows);
// The first on-line fan of a diameter that has a curve, with the curve's
// motor (fan display order); false when there is none.
bool bRztFirstMotVent(int16_t iDiam, int32_t &lMoto, int32_t &lVent);

// ---- Motors, fans and curves --------------------------------------------------------

// The fan diameters of the catalogue, smallest first, as whole numbers.
std::vector<int16_t> vecRztVentDiams();
// The diameter of a fan as a whole number; false when there is no such fan.
bool bRztVentDiam(int32_t lVent, int16_t &iDiam);
// Writes a motor: as a new row (bInsert) under the next free key and display
// index, or over the row of st.pkMoto. True when it was written, st then
// holding its key and index; false (st as it was) when no key is free or
// the database refused it.
bool bRztSaveMoto(ST_RZT_MOTO &st, bool bInsert);
// The same for a fan (new fans get the next free key).
bool bRztSaveVent(ST_RZT_VENT &st, bool bInsert);
// Writes the curve of st.pkMoto and st.pkVent: over the stored one when
// bExists, as a new row otherwise. False when the database refused it.
bool bRztSaveCurv(const ST_RZT_CURV &st, bool bExists);
// Deletes the curve of a motor and fan pair; false when it failed.
bool bRztDelCurv(int32_t lMoto, int32_t lVent);
// The keys of the saved calculations that use a motor (bMoto) or a fan;
// false (no keys) when the history could not be read.
bool bRztSavedUsing(bool bMoto, int32_t lKey, std::vector<int64_t> &keys);
// Whether another motor (bMoto) or fan than lExceptKey (0: none) has the
// name, without regard to case; a failed query counts as used.
bool bRztNameUsed(bool bMoto, const std::string &szDesc, int32_t lExceptKey);
// The name of a tube material (TbRztTubM); "" when it has none.
std::string szRztTubMDesc(int32_t lTubM);
// Opens the fans that have a curve with the motor (the curve's motor and
// fan keys, then the fan's columns), in the fans' display order.
bool bRztOpenMotoVents(int32_t lMoto, db::Recordset &rs);

// Deletes a motor (bMoto) or a fan with its curves, and the saved
// calculations named by their keys (those the user was told of; no other):
// the catalogue commits first, then the history. All of it (kRztDelDone),
// nothing (kRztDelNone), or the catalogue alone when the history's commit
// failed (kRztDelCatalogueOnly).
inline constexpr int16_t kRztDelDone = 0;
inline constexpr int16_t kRztDelNone = 1;
inline constexpr int16_t kRztDelCatalogueOnly = 2;
int16_t iDelRztPart(bool bMoto, int32_t lKey, const std::vector<int64_t> &storyKeys);
// The motors and fans deleted from the catalogue since the program started,
// in the order of their deletes (a delete whose catalogue commit failed is
// not one). A key may be given again to a part added later: whoever needs
// to know whether a part it holds was deleted notes the count before and
// reads the parts added after.
struct RztDeletedPart {
    bool bMoto = false;
    int32_t lKey = 0;
};
const std::vector<RztDeletedPart> &vecRztDeletedParts();

// ---- The history of saved calculations ------------------------------------------

// The saved calculations of a kind of circuits (gbStereo); 0 when the
// count failed.
int32_t lRztSavedCount(int64_t iStereo);
// The largest key of the saved calculations of a kind; Null when there is
// none or the query failed.
vb::Variant vRztLastSavedKey(int64_t iStereo);
// Opens the saved calculations of a kind (szStereo as the history stores
// it), oldest first: key, kind, time, product code, motor, fan, capacities.
bool bRztOpenStory(const std::string &szStereo, db::Recordset &rs);
// Deletes a saved calculation, its inputs and its results together; false
// (nothing deleted) when it failed.
bool bRztDelSaved(int32_t lKey);
// Writes a calculation and its results under the next free key, at the
// time szWhen ("YYYY-MM-DD HH:MM:SS"), of the kind iStereo, all or nothing.
// The key it was saved under; kRztNoSaveKey when no key is free, 0 when
// the database refused it.
inline constexpr int32_t kRztNoSaveKey = -1;
int32_t lRztInsertCalc(const ST_RZT_CONF &conf, const ST_RZT_DAGG &dag, int64_t iStereo, const std::string &szWhen);
// The columns of the two rows a save writes (inputs and results) whose
// values differ between two calculations, each with its additional data,
// in the order the save writes them: the numbers, flags and keys, the Id,
// the product code, the material codes the engine is handed and the coils'
// designations. Not compared: the names, notes and list places copied with
// a chosen row (its key and figures are), and the customer and note lines
// of the sheet, which the print dialog sets at any time.
std::vector<std::string> vecRztSaveDiff(const ST_RZT_CONF &a, const ST_RZT_DAGG &dagA, const ST_RZT_CONF &b,
                                        const ST_RZT_DAGG &dagB);

// ---- The sorting table TbSort ----------------------------------------------------------

// Writes rows of texts into the columns sz00, sz01, ... (nCols columns; a
// row's missing texts are written as "").
void vRztWriteTbSort(const std::vector<std::vector<std::string>> &rows, int nCols);
// The first nCols columns of TbSort's rows in the order of szOrder; false
// when the read failed.
bool bRztReadTbSort(const std::string &szOrder, int nCols, std::vector<std::vector<std::string>> &rows);
// The order of a column: "sz" and the column's two digits (text order),
// "val( szNN)" (number order) or "cdate( szNN )" (date order).
std::string szRztSortCol(int col, bool bNumber);
std::string szRztSortDate(int col);
