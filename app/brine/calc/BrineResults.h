#pragma once
// What the brine-cooler window shows and prints of a calculation: the cells
// of a grid row, the print record (inputs, column captions, the chosen row)
// and the lines of the print file.
//
// The grid's array has the 16 columns of a row (0 units, 1 model, ... 11
// price, 12 family, 13 range, 14 code, 15 header variant) and one more, 16,
// the note that names the reasons of the row's mark, which the grid shows
// after the price and the print under the chosen row.
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/output/PrtRecord.h"
#include "app/selection/water/WaterPrintFile.h"
#include "platform/db/Database.h"
#include "platform/ui/XArray.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kBrineCols = 17;   // columns of the grid's array
inline constexpr int kBrineShown = 12;  // columns shown
inline constexpr int kBrineColFam = 12; // family, range, code, header variant
inline constexpr int kBrineColNote = 16;

// The calculation whose rows the grid shows: its record (customer and notes
// are given later, by the first print or cart action), the defrost option,
// the user-defined fluid and the humidity default of its checks.
struct BrineShown {
    ST_SEL_BRI sel;
    ST_OPZ opzSbri;
    ST_FLU_USR fluUsr;
    bool bRHDefault = false;
};

// The cells of one ItmAppo row (kBrineCols), the note naming the reasons of
// its mark in the last, each judged on the row's own figures. A selection's
// row whose capacity lies above flCapTop (the top of its capacity band, kW
// of all the units; 0 for none) is marked for it. In a verification the
// margin cell is empty. A row rated on the largest of several flows that
// meet the outlet (flPorMin) names the smaller flow, of all its units, in
// its note.
void vBrineCells(const db::Recordset &rs, const ST_SEL_BRI &sel, std::vector<std::string> &cells,
                 double flCapTop = 0);

// The grid's column captions (kBrineShown) and widths in twips; the fluid
// column's caption follows the fluid-side mode.
std::vector<std::string> vBrineCaptions(bool bFlowGiven);
extern const int kBrineWidths[kBrineShown];

// The print record's inputs (rows 0 to 14), the captions and units of the
// result columns, and the chosen row r of the array.
void vPrtInputs(ST_PRT &stPrt, const BrineShown &shown);
void vPrtCaptions(ST_PRT &stPrt, const ST_SEL_BRI &sel);
void vPrtResult(ST_PRT &stPrt, const ui::XArray &arr, int r, const ST_SEL_BRI &sel);
// The whole record: vInitStPrt and the three above.
ST_PRT stBrinePrt(const BrineShown &shown, const ui::XArray &arr, int r);

// The labels of the sheet a verification leaves empty: it asks for no
// capacity, pressure drop or reserve, and has no margin.
inline constexpr const char *kBrineVerifyBlanks[] = {"H040", "H041", "H042", "H050", "H051", "H052",
                                                     "H140", "H141", "H142", "B004", "B014", "F014"};

// The lines and table of the print file.
H2OPrintFile stBrinePrintFile(const ST_PRT &stPrt, const ui::XArray &arr, const BrineShown &shown);
