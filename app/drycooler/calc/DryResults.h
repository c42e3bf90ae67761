#pragma once
// What the dry-cooler window shows and prints of a calculation: the cells
// of a grid row, the grid's captions, the print record (inputs, column
// captions, the chosen row) and the lines of the print file.
//
// The grid's array has the 19 columns of a row (0 units, 1 model, 2
// capacity, ... 14 price, 15 family, 16 range, 17 code, 18 header variant)
// and two more: 19 the note that names the reasons of the row's mark, which
// the grid shows after the price and the print under the chosen row, and 20
// the capacity of one unit in kW as a plain number, so that a print never
// reads a capacity back from its shown text.
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/output/PrtRecord.h"
#include "app/selection/water/WaterPrintFile.h"
#include "platform/db/Database.h"
#include "platform/ui/XArray.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kDryCols = 21;   // columns of the grid's array
inline constexpr int kDryShown = 15;  // columns shown
inline constexpr int kDryColFam = 15; // family, range, code, header variant
inline constexpr int kDryColNote = 19;
inline constexpr int kDryColCapSI = 20;

// The calculation whose rows the grid shows: its record (customer and notes
// are given later, by the first print or cart action) and the user-defined
// fluid of its checks.
struct DryShown {
    ST_SEL_DRY sel;
    ST_FLU_USR fluUsr;
};

// The cells of one ItmAppo row (kDryCols), the note naming the reasons of
// its mark among them, each judged on the row's own figures (its pressure
// drop, never its distance from the largest, which the row keeps in
// flDeltaP). A selection's row louder than the sound level asked is marked
// for it, and one whose capacity lies above flCapTop (the top of its
// capacity band, kW of all the units; 0 for none). In a verification the
// margin cell is empty; a range 1001 calculation shows no energy class. A
// row rated on the largest of several flows that meet the outlet (flPorMin)
// names the smaller flow, of all its units, in its note.
void vDryCells(const db::Recordset &rs, const ST_SEL_DRY &sel, std::vector<std::string> &cells,
               double flCapTop = 0);

// The grid's column captions (kDryShown) for the fluid-side mode and the
// sound kind, and their widths in twips.
std::vector<std::string> vDryCaptions(bool bFlowGiven, int16_t iSonType);
extern const int kDryWidths[kDryShown];

// The columns a header click sorts as text: the model, the fans, the
// energy class and the note; the others sort by their numbers.
bool bDrySortsAsText(int iCol);

// The option suffixes printed with a model whose description begins with
// "JVD" or holds "MF": without "MF" and without a doubled separator.
std::string szDrySfxClean(const std::string &szDes, const std::string &szSfx);
// The distance of a sound cell "61 (5 m)": the number between "(" and the
// unit; the whole cell when it does not end with ")".
std::string szDryDistSon(const std::string &szCell);

// The print record's inputs (rows 0 to 16), the captions and units of the
// result columns, and the chosen row r of the array.
void vDryPrtInputs(ST_PRT &stPrt, const DryShown &shown);
void vDryPrtCaptions(ST_PRT &stPrt, const ST_SEL_DRY &sel);
void vDryPrtResult(ST_PRT &stPrt, const ui::XArray &arr, int r, const ST_SEL_DRY &sel);
// The whole record: vInitStPrt and the three above.
ST_PRT stDryPrt(const DryShown &shown, const ui::XArray &arr, int r);

// The labels of the sheet that the print record does not fill, in the order
// they are set: key and text. The EC motors' caption of the supply row; in a
// verification the rows it does not ask (largest pressure drop, reserve,
// fewest motors, margin) emptied; the sound caption with the distance of the
// row's sound cell szSoundCell ("55 (100m)"); the row's note.
std::vector<std::pair<std::string, std::string>> vDrySheetLabels(const ST_PRT &stPrt, const ST_SEL_DRY &sel,
                                                                 const std::string &szSoundCell);

// The lines and table of the print file.
H2OPrintFile stDryPrintFile(const ST_PRT &stPrt, const ui::XArray &arr, const DryShown &shown);
