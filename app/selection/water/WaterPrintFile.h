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
#include "app/output/PrtFile.h"
#include "app/output/PrtRecord.h"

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
