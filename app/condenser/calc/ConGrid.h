#pragma once
// The condenser result grid: its columns and the texts of one row, built
// from a rated and priced row of ItmAppo. The grid shows array column k as
// its column k; columns 16 to 20 carry the keys the preview reads back and
// stay hidden; column 21, shown after them, is the note that names the
// reasons of the row's mark.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/selection/air/AirGrid.h"
#include "platform/db/Database.h"

namespace condenser {

// Array columns of the grid (the grid's columns 0 to 21).
inline constexpr int kConCols = 22;
inline constexpr int kConColNote = 21;
// Grid columns the sort orders as text: units, model, motors, energy class, note.
inline const std::set<int> kConTextCols{0, 1, 9, 14, kConColNote};

// The figures of one row of ItmAppo the grid shows.
struct ConGridRow {
    int16_t iNumUnit = 0, iFluType = 0, iNumMoto = 0, iFami = 0, iGamm = 0, iCollNdx = 0;
    std::string szCod;
    double flResaPu = 0, flFrecci = 0, flMargin = 0, flDtReal = 0, flLimTem = 0, flPorAri = 0, flSupUni = 0;
    double flDiaVen = 0, flSonTot = 0, flDbaMet = 0, flAsWatt = 0, flVolInt = 0, flPzoTot = 0, flGirMin = 0;
    double flTMaxMo = 0;
};
ConGridRow conGridRow(const db::Recordset &rs);

// What the whole grid shares: the condensing temperature (°C), the air
// flow of the request (1 vertical), its sound criterion, whether the range
// is range 1 of family 8 (the second capacity), and the sound limit a
// selection (iSelMode 0) asked: the level typed (dB(A)) at its distance (m).
struct ConGridCtx {
    double flTemCon = 0;
    int16_t iFluAri = 1;
    int16_t iSonType = 0;
    bool bFam8Gam1 = false;
    int16_t iSelMode = 0;
    double flSonReq = 0, flSonDst = 0;
};

// The texts of one grid row; bMarked when the model's motors are not rated
// for the condensing temperature, or a selection's row is louder than the
// level asked (the row begins with "* ", its note names why).
std::vector<std::string> vConGridCells(const ConGridRow &r, const ConGridCtx &c, bool &bMarked);

// The rows of the grid after a calculation, from the priced rows of ItmAppo,
// cheapest first: at most giNumGamCon × giMaxRowCon + 1 of them (one more
// than the ranges read times the rows per range, so that a verification
// made before any selection still shows its model).
struct ConGridFill {
    bool bRead = false; // false: the work table could not be read
    int iRows = 0;      // rows of ItmAppo
    // The texts of the rows shown, kConCols each.
    std::vector<std::vector<std::string>> cells;
    bool bMarked = false; // some row shown carries the motors' mark
};
ConGridFill conGridFill(const ConGridCtx &c);

// Captions, widths and visibility of the 21 columns: the second capacity
// only for range 1 of family 8 (the air-flow column narrower then), the
// sound-pressure column for criteria 0 and 2, the sound-power column for 1.
std::vector<air::GridCol> vConGridCols(bool bFam8Gam1, int16_t iSonType);

// The capacity of one unit (kW) of the rated row of a model in ItmAppo, from
// its SI figures; 0 without a row.
double flRowCapUnitKW(const std::string &szCod);

} // namespace condenser
