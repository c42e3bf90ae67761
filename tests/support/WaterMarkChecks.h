#pragma once
// What the mark of a row of the brine-cooler and dry-cooler grids says,
// judged as the user reads it: every reason its note names is true of the
// figures the row shows, and every reason that is true is named; the sign
// "* " stands before the unit count exactly when a reason is named. A
// remark (a smaller flow that meets the outlet too) marks nothing.
#include "OndrixCoil.h"
#include "app/catalog/CatItem.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Startup.h"
#include "app/core/Units.h"
#include "app/selection/Limits.h"
#include "app/selection/water/CoilH2O.h"
#include "app/selection/water/WaterGrid.h"
#include "app/selection/water/WaterScan.h"
#include "platform/vb/Text.h"
#include "support/CatalogueFolder.h"
#include "support/ProgramFolder.h"
#include "support/UserTyping.h"
#include "support/WaterWindowFixture.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace watertest {

// A reason a row may be marked for: its names (the Italian keys of the
// dictionary, full and short) and whether it holds of the row.
struct MarkReason {
    const char *szFull, *szShort;
    bool bHolds;
};

// The reasons' names.
inline constexpr const char *kDpOverMax[] = {"Perdita di carico oltre il massimo", "DP > max"};
inline constexpr const char *kSoundOverMax[] = {"Livello sonoro oltre il limite", "dB(A) > limite"};
inline constexpr const char *kCapOverBand[] = {"Capacit\xC3\xA0 oltre la banda richiesta", "Capacit\xC3\xA0 > banda"};
inline constexpr const char *kDpHigh[] = {"Perdita di carico fluido elevata", "DP elevata"};
inline constexpr const char *kFrost[] = {"Provvedere un sistema e un nr. sbrinamenti adeguato", "Sbrinamento"};
inline constexpr const char *kMotorAir[] = {"Temp. aria troppo elevata per i motori", "Temp. motori"};
inline MarkReason reason(const char *const (&names)[2], bool bHolds) { return {names[0], names[1], bHolds}; }

// The remark of a row rated on one of several flows that meet the outlet.
inline std::string smallerFlowWords() { return szTranslate("Uscita raggiunta anche con"); }

// The parts of a note: its reasons and remarks, joined by "; ".
inline std::vector<std::string> noteParts(const std::string &note)
{
    std::vector<std::string> parts;
    for (size_t at = 0; !note.empty() && at != std::string::npos;) {
        const size_t end = note.find("; ", at);
        parts.push_back(note.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : end + 2;
    }
    return parts;
}

// The note names each reason that holds, and no other (one reason by its
// full name, several by their short names); what else it holds is a
// remark; the units cell carries the sign exactly when a reason holds.
inline void expectMarksTell(const std::string &units, const std::string &note, const std::vector<MarkReason> &reasons)
{
    const std::vector<std::string> parts = noteParts(note);
    const bool several = parts.size() > 1;
    bool any = false;
    for (const MarkReason &r : reasons) {
        const std::string name = szTranslate(several ? r.szShort : r.szFull);
        const bool named = std::find(parts.begin(), parts.end(), name) != parts.end();
        EXPECT_EQ(named, r.bHolds) << (r.bHolds ? "not named: " : "named, but not true: ") << r.szFull;
        any = any || r.bHolds;
    }
    for (const std::string &p : parts) {
        bool known = p.rfind(smallerFlowWords() + " ", 0) == 0;
        for (const MarkReason &r : reasons)
            known = known || p == szTranslate(several ? r.szShort : r.szFull);
        EXPECT_TRUE(known) << "a part of the note that names no reason: " << p;
    }
    EXPECT_EQ(units.substr(0, 2) == "* ", any) << units;
}

// Where a line's grid shows the figures its marks are judged on.
struct MarkColumns {
    int16_t iKind;     // the line's product kind (its limits' table)
    double flBandTop;  // the band's factor over the duty with its reserve
    int iColCap, iColDp, iColNote;
    const char *szPrt; // the line's sheet
};

// Every row of a line's grid as the calculation left it (price order): its
// pressure drop against the largest typed (as the box shows it) and 100 kPa,
// its capacity against the top of the band the duty asks for, and the
// line's own reasons, own(row). With bSheet, the sheet of the first marked
// row prints its note.
template <class Window>
void expectGridMarksTell(Window &w, const MarkColumns &c, const std::function<std::vector<MarkReason>(int)> &own,
                         bool bSheet)
{
    const auto &s = w.calc.stSel;
    const bool sel = s.iSelMode == 0;
    vSetLmtDelta(c.iKind);
    const double top = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, c.flBandTop).flHigh;
    const double topShown = stUsrCfg.iImperial != 0 ? flSI2Um(top * 1000.0, UM_POWER_W) : top;
    const double maxShown = std::stod(textOf(&w, "Txt(5)"));
    const double highShown = flSI2Um(100.0, UM_PRESS_KPA);
    int marked = -1;
    for (int r = 0; r < w.arr.rowCount(); ++r) {
        const std::string units = w.arr.Value(r, 0), note = w.arr.Value(r, c.iColNote);
        SCOPED_TRACE(units + " " + w.arr.Value(r, 1) + " | " + w.arr.Value(r, c.iColCap) + " | " +
                     w.arr.Value(r, c.iColDp) + " | " + note);
        const double dp = std::stod(w.arr.Value(r, c.iColDp)), cap = std::stod(w.arr.Value(r, c.iColCap));
        const bool overMax = sel && dp > maxShown;
        std::vector<MarkReason> reasons = {reason(kDpOverMax, overMax), reason(kDpHigh, !overMax && dp > highShown),
                                           reason(kCapOverBand, sel && cap > topShown)};
        for (const MarkReason &m : own(r))
            reasons.push_back(m);
        expectMarksTell(units, note, reasons);
        if (marked < 0 && units.rfind("* ", 0) == 0)
            marked = r;
    }
    if (bSheet && marked >= 0) {
        w.TG->setRow(marked);
        const auto p = testsupport::sheetLabels(w.Cmd[1], c.szPrt, {"F155"});
        EXPECT_EQ(p.at("F155"), "*  " + w.arr.Value(marked, c.iColNote));
    }
}

// Where a line's grid keeps a row's unit count, key and flow.
struct FlowColumns {
    int16_t iKind; // the line's product kind
    int iColFam;   // family, range, code, header variant
    int iColFlow;  // the fluid flow of all the units
    int iColNote;
};

// The smaller flow a row's note names (in the flow column's unit), 0 when
// it names none.
inline double namedSmallerFlow(const std::string &note)
{
    for (const std::string &p : noteParts(note))
        if (p.rfind(smallerFlowWords() + " ", 0) == 0)
            return std::stod(p.substr(smallerFlowWords().size() + 1));
    return 0;
}

// Every row of a selection whose model, re-rated on a fresh engine (its
// units and header variant, the window's duty), meets the outlet with
// several flows names a smaller one in its note, and no other row names
// one; the flow named, in the row's flow unit, is below the row's and,
// given back to the engine for the row's units, leaves at the outlet asked
// (within 0.05 K). `named` counts the rows that name one; with szPrt, the
// first of them prints its remark on that sheet.
template <class Window>
void expectSmallerFlowsNamed(Window &w, const FlowColumns &g, int &named, const char *szPrt = nullptr)
{
    const ST_H2O_DUTY d = w.calc.stDuty();
    EXPECT_FALSE(d.bFlowGiven);
    H2OHeaders hdr;
    EXPECT_TRUE(hdr.bLoad());
    named = 0;
    int first = -1;
    for (int r = 0; r < w.arr.rowCount(); ++r) {
        const std::string note = w.arr.Value(r, g.iColNote);
        SCOPED_TRACE(w.arr.Value(r, 0) + " " + w.arr.Value(r, 1) + " | " + w.arr.Value(r, g.iColFlow) + " | " + note);
        ST_ITEM st;
        st.iFami = static_cast<int16_t>(std::stoi(w.arr.Value(r, g.iColFam)));
        st.iGamm = static_cast<int16_t>(std::stoi(w.arr.Value(r, g.iColFam + 1)));
        st.szCod = w.arr.Value(r, g.iColFam + 2);
        const int16_t n = iH2OUnits(w.arr.Value(r, 0));
        ASSERT_GT(n, 0);
        const int16_t variant = static_cast<int16_t>(std::stoi(w.arr.Value(r, g.iColFam + 3)));
        EXPECT_TRUE(bFindStItm(st, g.iKind));
        st.iNumUnit = n;
        COndrix fresh;
        OndrixCoil::Calcoli &eng = fresh.engine();
        ASSERT_EQ(iCalcCoilH2O(eng, st, variant, 1, d, hdr), 0);
        const double shown = namedSmallerFlow(note);
        EXPECT_EQ(shown > 0, eng.SeveralFlows());
        if (!(shown > 0))
            continue;
        ++named;
        if (first < 0)
            first = r;
        EXPECT_LT(shown, std::stod(w.arr.Value(r, g.iColFlow)));
        // The flow named, given back for the row's units.
        ST_H2O_DUTY back = d;
        back.bFlowGiven = true;
        back.flFluPor = flUm2SI(vb::Variant(shown), UM_LIQ_FLOW);
        ST_ITEM again = st;
        COndrix other;
        ASSERT_EQ(iCalcCoilH2O(other.engine(), again, variant, 1, back, hdr), 0);
        EXPECT_NEAR(again.flTUsFlu, d.flTemUsc, 0.05);
    }
    if (szPrt && first >= 0) {
        w.TG->setRow(first);
        const auto p = testsupport::sheetLabels(w.Cmd[1], szPrt, {"F155"});
        const bool marked = vb::Trim(w.arr.Value(first, 0)).rfind("*", 0) == 0;
        EXPECT_EQ(p.at("F155"), (marked ? "*  " : "") + w.arr.Value(first, g.iColNote));
    }
}

// The program started again in a language ("0" Italian, "1" English) and a
// unit system, as a user who changed the settings would find it.
inline void restartIn(testsupport::ProgramFolder &folder, const char *lingua, bool imperial)
{
    CDatabase &db = CDatabase::instance();
    db.CloseConnection("DICTIO");
    db.CloseConnection("RZTLCL");
    db.CloseConnection("VARNEL");
    vReleaseInstance();
    folder.setCfg("LINGUA", lingua);
    folder.setCfg("SISTEMA METRICO", imperial ? "1" : "0");
    ASSERT_TRUE(vInitApp());
    ASSERT_TRUE(bOpenDatabases());
    vInitDict();
    vInitGrdCap();
}

} // namespace watertest
