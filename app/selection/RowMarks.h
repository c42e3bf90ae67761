#pragma once
// The mark of a result row and its note: why the row lies outside a limit
// the user typed, or needs attention, named in the user's language. The
// grid shows the sign "* " before the unit count of a marked row and the
// note in a column of its own; the print shows the chosen row's note under
// its model, "*  " before it. Each line gathers its row's reasons and takes
// the texts from here, so that every line names a limit alike.
//
//   CSelMarks m;
//   if (dp > maxDp)  m.vAdd(SelLimit::DpOverMax);
//   if (frost)       m.vAdd(SelLimit::Frost);
//   cells[0] = m.szSign() + "2 x";   cells[note] = m.szNote();
//   p[435] = szSelFootnote(cells[0], cells[note]);
#include <cstdint>
#include <string>
#include <vector>

// What puts a row outside a limit, or asks the user to take care, in the
// order a note names them: the limits the user typed first.
enum class SelLimit : int16_t {
    DpOverMax,    // a fluid pressure drop above the largest the user typed
    SoundOverMax, // a sound level above the level the user typed
    CapOverBand,  // a capacity above the top of the band the duty asks for
    DpHigh,       // a fluid pressure drop above 100 kPa
    Frost,        // the fin pitch's limit temperature above the air: defrost needed
    MotorAir,     // the air too hot for the fan motors
};

class CSelMarks {
public:
    // A reason the row is marked.
    void vAdd(SelLimit what);
    // A remark that marks nothing (already translated), named after the
    // reasons.
    void vAddRemark(const std::string &szText);

    // Some reason marks the row.
    bool bMarked() const { return !items_.empty(); }
    // The reason `what` marks the row.
    bool bHas(SelLimit what) const;
    // "* " for a marked row, two blanks otherwise.
    std::string szSign() const;
    // The reasons and remarks named, translated: one reason by its full
    // name, several by their short names, joined by "; ", so that the note
    // fits the print's line. "" for a row without either.
    std::string szNote() const;

private:
    std::vector<SelLimit> items_;
    std::vector<std::string> remarks_;
};

// The print's note of a row from the cells the grid shows: "*  " and the
// note when the units cell is marked, the note alone otherwise.
std::string szSelFootnote(const std::string &szUnitsCell, const std::string &szNote);

// A row's sound level (dB(A)) louder than the level the user typed, as the
// grid shows both (the level in its display format): the row lies outside
// the limit. False without a sound limit (kind 0, or no level typed).
bool bSonOverLimit(int16_t iSonType, double flSonTot, double flSonReq);

// Every name of the reasons (Italian, the dictionary's keys), full and
// short, for the dictionary's checks.
std::vector<std::string> vSelMarkTexts();
