#pragma once
// Print to file: fixed-width cells and the text file the selections write
// their results into. Lines end with CR LF; text is UTF-8. The file the user
// names lands in the report folder of the settings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/output/PrtRecord.h"

class QSaveFile;

// The text padded with blanks on the right to n characters; a longer text is
// cut to its first n characters.
std::string szPrtAlignL(const std::string &szTxt, int16_t n);
// The text right-aligned in n characters; a longer text keeps its first n - 1
// characters followed by ".".
std::string szPrtAlignR(const std::string &szTxt, int16_t n);

// A cell of a result row: width and alignment.
struct PrtCell {
    char cAlign; // 'L' or 'R'
    int16_t iWidth;
};
// The texts in the cells, joined with " | ". Missing texts are "".
std::string szPrtRow(const std::vector<PrtCell> &cells, const std::vector<std::string> &texts);

// A print file being written. Lines go to a temporary file that replaces the
// target only when the whole file has been written; a failure leaves any
// earlier file as it was, and error() keeps the reason of the first write
// that failed.
class PrtFile {
public:
    PrtFile();
    ~PrtFile();
    PrtFile(const PrtFile &) = delete;
    PrtFile &operator=(const PrtFile &) = delete;

    bool open(const std::string &szPath);
    bool isOpen() const;
    // One line and its CR LF.
    void printLine(const std::string &szLine);
    // Writes the file in place of the target; false when it could not be
    // written (the target is then untouched).
    bool close();
    const std::string &path() const { return path_; }
    const std::string &error() const { return error_; }

private:
    std::unique_ptr<QSaveFile> file_;
    std::string path_;
    std::string error_;
    bool failed_ = false; // a line was not written whole (error_ says why)
};

// n empty lines; nothing for n <= 0.
void vPrtEmptyLines(PrtFile &file, int16_t n);

// ---- The shared form of the print files ------------------------------------
// Title line: "Stampa", a blank and the writing window's title in 40, three
// blanks, the version (field 0) in 8.
void vPrtFileTitle(PrtFile &file, const ST_PRT &stPrt, int16_t iFrmTitle);
// User line: field 1 in 40, field 2 in 30, field 4 in 10.
void vPrtFileUser(PrtFile &file, const ST_PRT &stPrt);
// Customer reference and notes, each on its line when not empty.
void vPrtFileCustomer(PrtFile &file, const std::string &szCus, const std::string &szNo0, const std::string &szNo1);
// Header row r: caption (field 5 + 6r) left 55, unit (6 + 6r) left 15, value
// (7 + 6r) right 15; with bEmptyUnit the unit cell is 15 blanks.
std::string szPrtHeaderRow(const ST_PRT &stPrt, int r, bool bEmptyUnit = false);

// Result-row layouts of the writers.
extern const std::vector<PrtCell> kPrtRowAero; // unit coolers
extern const std::vector<PrtCell> kPrtRowCond; // condensers
extern const std::vector<PrtCell> kPrtRowBrin; // brine coolers
extern const std::vector<PrtCell> kPrtRowDryC; // dry coolers (11 cells: szA too)
extern const std::vector<PrtCell> kPrtRowRese; // capacity tables
// Column-title row r (0 or 1) of the result table: fields 131 + 11r + c.
std::string szPrtTitleRow(const ST_PRT &stPrt, int r, const std::vector<PrtCell> &cells);
// One line per row of the print work table TbPrt0 (sz0 to sz9, then szA),
// each text trimmed, in the row layout.
void vPrtFileTbPrt0(PrtFile &file, const std::vector<PrtCell> &cells);
// Footer of the product selections: field 435 left in 180, two empty lines,
// field 307 left in 180, and the row of fields 315, 316, ... in the layout.
void vPrtFileFooter(PrtFile &file, const ST_PRT &stPrt, const std::vector<PrtCell> &cells);

// The start of a writer: asks for the file name (FrmFileName), places it in
// the report folder (asking before an existing file is replaced) and opens
// it, with the hourglass on. False when the user stopped or the file cannot
// be created (the user is told).
bool bPrtFileBegin(PrtFile &file);
// The end of a writer: puts the file in place, restores the pointer, and
// tells the user where the file was written, or that it could not be.
// True when written.
bool bPrtFileEnd(PrtFile &file);

// ---- Where the file goes -----------------------------------------------------
// True when the text is a plain file name: not empty, no folder separator,
// not "." or "..", no control character. Otherwise false with the reason.
bool bPrtFileNameOk(const std::string &szName, std::string &szWhy);
// The full path in the report folder (created when missing) for the name
// the user typed, or "" after telling the user why not: a name that is not a
// plain file name, a folder that cannot be made, or an existing file the user
// does not want to replace.
std::string szPrtFileTarget(const std::string &szName);
// The report folder of the settings, a relative one inside the program
// folder (the program folder itself when it is not set).
std::string szReportDir();
