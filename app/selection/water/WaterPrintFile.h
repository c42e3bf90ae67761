#pragma once
// The print file of the coil-engine selections: header, user line,
// customer and notes, the input rows, the column captions and units, one
// line per grid row (through the work table TbPrt0), the mark's note and
// the chosen row. The line supplies its lines and cells; the rest is common.
//
//   H2OPrintFile f;
//   f.iFrmTitle = FRM_SEL_BRINE;  f.cells = kPrtRowBrin;
//   f.inputLines = {...};         f.captionLine = szPrtTitleRow(stPrt, 0, f.cells); ...
//   f.tableRows = rows of the grid's array, cut to the cells;
//   bH2OPrintFile(stPrt, f);      // asks for the name, writes, reports
#include "app/catalog/ColdRoomRecords.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtRecord.h"
#include "platform/ui/XArray.h"

#include <cstdint>
#include <string>
#include <vector>

struct H2OPrintFile {
    int16_t iFrmTitle = 0;               // the title line names this window
    std::vector<PrtCell> cells;          // the table's cells
    std::vector<std::string> inputLines; // one line per input row
    std::string captionLine, unitLine;   // the table's two caption lines
    std::vector<std::vector<std::string>> tableRows; // TbPrt0 cells of each grid row
    std::string szCus, szNo0, szNo1;     // customer reference and notes
};

// Input row r of the record: caption (field 5 + 6r), second text (6 + 6r),
// value (7 + 6r).
void vH2OPrtRow(ST_PRT &stPrt, int r, const std::string &szCap, const std::string &szSecond,
                const std::string &szValue);

// The fluid side of a calculation as its input rows print it.
struct H2OFluidInputs {
    double flTemIng = 0, flTemUsc = 0, flFluPor = 0;
    bool bFlowGiven = false;
    int16_t iCodFlu = 0;
    std::string szFluDes, szMixDes;
    ST_FLU_USR fluUsr; // read for the user-defined fluid (iCodFluUsr) only
};
template <class Sel>
H2OFluidInputs stH2OFluidInputs(const Sel &s, bool bFlowGiven, const ST_FLU_USR &fluUsr)
{
    return {s.flTemIng, s.flTemUsc, s.flFluPor, bFlowGiven, s.iCodFlu, s.szFluDes, s.szMixDes, fluUsr};
}
// Rows 1 to 3: the fluid's inlet temperature, its outlet temperature or
// flow, the fluid with its mixture (or, for the user's fluid, its name and
// density); the user's fluid also prints its specific heat, conductivity
// and viscosity in rows iUserRow to iUserRow + 2.
void vH2OPrtFluidRows(ST_PRT &stPrt, const H2OFluidInputs &f, int iUserRow);

// The print file's table and customer: the caption and unit lines of the
// record, one table row per array row made of the cells of `cols` (-1 an
// empty cell), the customer reference and notes. The input lines are the
// line's own.
H2OPrintFile stH2OPrintFileOf(const ST_PRT &stPrt, int16_t iFrmTitle, const std::vector<PrtCell> &cells,
                              const ui::XArray &arr, const std::vector<int> &cols, const std::string &szCus,
                              const std::string &szNo0, const std::string &szNo1);

// An input row of the two-cell form: caption (field 5 + 6r) in 55, the
// option's description (6 + 6r) in 30.
std::string szH2OInputRow2(const ST_PRT &stPrt, int r);

// Writes the lines into an open file. TbPrt0 is refilled with the table
// rows (one transaction) and read back in that order; false when it could
// not be written (reported), the file then without table lines.
bool bH2OWritePrtLines(PrtFile &file, const ST_PRT &stPrt, const H2OPrintFile &f);
// The whole print to file: the file-name dialog, the file in the report
// folder (asking before one is replaced), the lines, the file put in place.
// False when the user stopped or the file was not written (reported).
bool bH2OPrintFile(const ST_PRT &stPrt, const H2OPrintFile &f);
