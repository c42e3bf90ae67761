/*
 * Names each reason a row can be marked for with a full and a short Italian text, which
 * szTranslate puts into the user's language when a note is built. CSelMarks keeps the reasons
 * without duplicates, sorted by their order in SelLimit, and keeps free remarks apart so that a
 * note names them after the reasons. szSelFootnote builds the print's note from the cells the grid
 * already holds, and bSonOverLimit compares a level only after rounding it as the grid displays
 * it.
 */
#include "app/selection/RowMarks.h"

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/Units.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>

namespace {

// One reason paired with its two texts: the full one for a note with a single entry, the short one
// for a note with several.
struct Names {
    SelLimit what;
    const char *szFull;
    const char *szShort;
};

// The full name stands alone; the short one is joined with others, so that
// a note of several reasons still fits the print's line.
const Names kNames[] = {
    {SelLimit::DpOverMax, "Perdita di carico oltre il massimo", "DP > max"},
    {SelLimit::SoundOverMax, "Livello sonoro oltre il limite", "dB(A) > limite"},
    {SelLimit::CapOverBand, "Capacit\xC3\xA0 oltre la banda richiesta", "Capacit\xC3\xA0 > banda"},
    {SelLimit::DpHigh, "Perdita di carico fluido elevata", "DP elevata"},
    {SelLimit::Frost, "Provvedere un sistema e un nr. sbrinamenti adeguato", "Sbrinamento"},
    {SelLimit::MotorAir, "Temp. aria troppo elevata per i motori", "Temp. motori"},
};

// A linear search. A reason missing from kNames would take the first entry's texts; each of the
// six SelLimit values has an entry.
const Names &namesOf(SelLimit what)
{
    for (const Names &n : kNames)
        if (n.what == what)
            return n;
    return kNames[0];
}

} // namespace

// Duplicates are dropped. The list is then sorted by enum value, so the order of vAdd calls does
// not matter: adding Frost and then DpOverMax still gives "DP > max; Sbrinamento".
void CSelMarks::vAdd(SelLimit what)
{
    if (std::find(items_.begin(), items_.end(), what) != items_.end())
        return;
    items_.push_back(what);
    std::sort(items_.begin(), items_.end());
}

// An empty remark is dropped, so it neither appears in a note nor makes the note count as several.
void CSelMarks::vAddRemark(const std::string &szText)
{
    if (!szText.empty())
        remarks_.push_back(szText);
}

bool CSelMarks::bHas(SelLimit what) const { return std::find(items_.begin(), items_.end(), what) != items_.end(); }

std::string CSelMarks::szSign() const { return bMarked() ? "* " : "  "; }

std::string CSelMarks::szNote() const
{
    // Remarks count toward "several" as well: one reason plus one remark already switches the
    // reason to its short name.
    const bool several = items_.size() + remarks_.size() > 1;
    std::string note;
    for (SelLimit what : items_) {
        const Names &n = namesOf(what);
        note += (note.empty() ? "" : "; ") + szTranslate(several ? n.szShort : n.szFull);
    }
    for (const std::string &r : remarks_)
        note += (note.empty() ? "" : "; ") + r;
    return note;
}

std::string szSelFootnote(const std::string &szUnitsCell, const std::string &szNote)
{
    if (szNote.empty())
        return {};
    // Only the first non-blank character of the units cell is checked: a trimmed "* 2 x" starts
    // with "*".
    return vb::Left(vb::Trim(szUnitsCell), 1) == "*" ? "*  " + szNote : szNote;
}

std::vector<std::string> vSelMarkTexts()
{
    std::vector<std::string> v;
    for (const Names &n : kNames) {
        v.emplace_back(n.szFull);
        v.emplace_back(n.szShort);
    }
    return v;
}

bool bSonOverLimit(int16_t iSonType, double flSonTot, double flSonReq)
{
    if (iSonType == 0 || flSonReq <= 0)
        return false;
    // The level compared as the grid writes it.
    return flAsShown(flSonTot, UM_DBA) > flSonReq;
}

