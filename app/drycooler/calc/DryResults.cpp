/*
 * Turns one calculation into what the dry-cooler window shows and prints. vDryCells builds a grid
 * row from a record of ItmAppo, with the hidden key, note and plain capacity columns after the
 * shown ones. stDryPrt fills the print record from the calculation and one grid row, in a fixed
 * order: inputs, then column captions, then the chosen row. vDrySheetLabels and stDryPrintFile
 * then read that record and the grid's array. Each one reads the sound kind and the fluid-side
 * mode from the same record, so captions and cells always agree.
 */
#include "app/drycooler/calc/DryResults.h"

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h" // gflResaPrt
#include "app/selection/SelHelpers.h"
#include "app/selection/water/WaterGrid.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <cstdlib>

namespace {

std::string tr(const std::string &s) { return szTranslate(s); }
std::string um(int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); }
std::string fmt(double x, int k) { return szFmtUm(x, k); }
bool flowGiven(const ST_SEL_DRY &s) { return s.iFluMod == 1; }
// The print record's input rows go through the shared water-coil row writer.
const auto row = vH2OPrtRow;

// Every occurrence of `from` in s replaced by `to`.
std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
    // The search starts again after the inserted text, so a replacement that contains `from` is
    // not matched again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

// One width per shown column, in the order vDryCaptions gives the captions.
const int kDryWidths[kDryShown] = {450, 1400, 750, 750, 650, 850, 900, 1000, 850, 850, 850, 900, 700, 300, 850};

// Cells 2 and 5 to 7 are multiplied by the unit count n, so they are the figures of all the units;
// resa is one unit's kW.
void vDryCells(const db::Recordset &rs, const ST_SEL_DRY &sel, std::vector<std::string> &c, double flCapTop)
{
    c.assign(kDryCols, std::string());
    const int16_t n = iVar2Int(rs["iNumUnit"]);
    const double resa = flVar2Dbl(rs["flResaPu"]);
    const double tOut = flVar2Dbl(rs["flTArUsc"]);
    // The row is hot when its outlet air is warmer than the motors' limit, flTMaxMo.
    const bool hot = tOut > flVar2Dbl(rs["flTMaxMo"]);
    const double dp = flVar2Dbl(rs["flDtReal"]);
    const double son = flVar2Dbl(rs["flSonTot"]);
    // The capacity band check takes n and one unit's capacity against flCapTop; a flCapTop of 0 is
    // passed on when there is no band.
    CSelMarks marks =
        stH2OMarks(hot, SelLimit::MotorAir, sel.iSelMode, sel.flMaxDP, dp, bH2OCapOverBand(sel.iSelMode, flCapTop, n, resa));
    // The sound check applies only to a selection; a verification never gets this mark.
    if (sel.iSelMode == 0 && bSonOverLimit(sel.iSonType, son, sel.flSonReq))
        marks.vAdd(SelLimit::SoundOverMax);
    // Example: a flPorMin of 1.5 with 4 units names a flow of 6 in the note.
    if (const double porMin = flVar2Dbl(rs["flPorMin"]); porMin > 0)
        marks.vAddRemark(szH2OSmallerFlowRemark(n * porMin));
    // The mark sign goes before the count, e.g. the sign then "3 x".
    c[0] = marks.szSign() + std::to_string(n) + " x";
    c[1] = szVar2Str(rs["szDes"]);
    // Only fluid type 3 takes an orientation suffix, V when iFluAri is 1, else H.
    if (iVar2Int(rs["iFluType"]) == 3)
        c[1] += sel.iFluAri == 1 ? " V" : " H";
    // In imperial mode the kW figure becomes watts (×1000) before it is formatted.
    c[2] = stUsrCfg.iImperial != 0 ? fmt(n * resa * 1000.0, UM_POWER_W) : fmt(n * resa, UM_POWER_KW);
    // A verification asks for no capacity: it has no margin.
    c[3] = sel.iSelMode != 0 ? std::string() : fmt(flVar2Dbl(rs["flMargin"]), UM_PCT_2);
    c[4] = fmt(flVar2Dbl(rs["flDtReal"]), UM_PRESS_KPA);
    // When the flow is given (iFluMod 1), this column shows the outlet fluid temperature;
    // otherwise it shows the flow of all the units.
    c[5] = flowGiven(sel) ? fmt(flVar2Dbl(rs["flTUsFlu"]), UM_TEMP) : fmt(n * flVar2Dbl(rs["flPorFlu"]), UM_LIQ_FLOW);
    c[6] = fmt(n * flVar2Dbl(rs["flPorAri"]), UM_AIR_FLOW_0);
    c[7] = fmt(n * flVar2Dbl(rs["flSupUni"]), UM_AREA);
    c[8] = fmt(tOut, UM_TEMP);
    c[9] = szVar2Str(rs["iNumMoto"]) + " x " + szFmtFanDia(flVar2Dbl(rs["flDiaVen"]));
    c[10] = fmt(son, UM_DBA);
    // For the power kind (1) this cell stays empty, since a power level has no distance. Otherwise
    // it reads like "61 (5 m)", which szDryDistSon takes apart again.
    if (sel.iSonType != 1)
        c[11] = fmt(son, UM_DBA) + " (" + vb::Format(flSI2Um(flVar2Dbl(rs["flDbaMet"]), UM_LENGTH), "###") +
                um(UM_LENGTH) + ")";
    const double watt = flVar2Dbl(rs["flAsWatt"]);
    c[12] = szFmtWatt(watt);
    // The energy class takes one unit's capacity in W and its absorbed watts.
    if (sel.iGamm != 1001)
        c[13] = szClsEffUnit(resa * 1000.0, watt);
    // When there is no total price, the list price is shown with a "* " prefix. Otherwise the
    // applied price is shown with two spaces, so the figures stay aligned.
    c[14] = flVar2Dbl(rs["flPzoTot"]) == 0 ? "* " + vb::Trim(fmt(flVar2Dbl(rs["flPzoLis"]), UM_PRICE))
                                           : "  " + vb::Trim(fmt(flVar2Dbl(rs["flPzoApp"]), UM_PRICE));
    // Columns 15 to 18 are hidden; they let a chosen row name its catalogue model again.
    c[15] = szVar2Str(rs["iFami"]);
    c[16] = szVar2Str(rs["iGamm"]);
    c[17] = szVar2Str(rs["szCod"]);
    c[18] = szVar2Str(rs["iCollNdx"]);
    c[kDryColNote] = marks.szNote();
    // The unformatted kW of one unit, which vDryPrtResult reads into gflResaPrt.
    c[kDryColCapSI] = vb::numberText(resa);
}

std::vector<std::string> vDryCaptions(bool bFlowGiven, int16_t iSonType)
{
    // The sound column's caption follows the sound kind: 13 for power, 12 for pressure. Column 11
    // always uses the pressure caption.
    return {"\n" + gszGrdCap[0],
            "\n" + gszGrdCap[1],
            szCapUm(gszGrdCap[3], UM_POWER_KW),
            szCapUm(gszGrdCap[4], UM_PCT_2),
            szCapUm(gszGrdCap[16], UM_PRESS_KPA),
            bFlowGiven ? szCapUm(gszGrdCap[8], UM_TEMP) : szCapUm(gszGrdCap[7], UM_LIQ_FLOW),
            szCapUm(gszGrdCap[9], UM_AIR_FLOW_0),
            szCapUm(gszGrdCap[10], UM_AREA),
            szCapUm(gszGrdCap[22], UM_TEMP),
            szFanDiaUm().empty() ? "\n" + gszGrdCap[15] : szCapUmTxt(gszGrdCap[15], szFanDiaUm()),
            szCapUm(iSonType == 1 ? gszGrdCap[13] : gszGrdCap[12], UM_DBA),
            // The level in dB(A), its distance with its own unit in the cell.
            szCapUm(gszGrdCap[12], UM_DBA),
            szCapWatt(szCapOneUnit(gszGrdCap[19])), // one unit's; the columns before it are all the units'
            gszGrdCap[28],
            szCapUm(gszGrdCap[23], UM_PRICE)};
}

// Columns 1, 9, 13 and the note column 19 sort as text.
bool bDrySortsAsText(int iCol) { return iCol == 1 || iCol == 9 || iCol == 13 || iCol == kDryColNote; }

std::string szDrySfxClean(const std::string &szDes, const std::string &szSfx)
{
    // Any other description keeps its suffix unchanged.
    if (vb::Left(szDes, 3) != "JVD" && szDes.find("MF") == std::string::npos)
        return szSfx;
    // Example: "EC - MF - 400V" becomes "EC -  - 400V" here, and the last replacement turns it
    // into "EC - 400V".
    std::string s = replaceAll(szSfx, "MF", "");
    // A leading " -" drops the first three characters; vb::Mid is 1-based.
    if (vb::Left(s, 2) == " -")
        s = vb::Mid(s, 4);
    // A trailing "- " drops the last three characters.
    if (vb::Right(s, 2) == "- ")
        s = vb::Left(s, static_cast<long>(vb::Len(s)) - 3);
    return replaceAll(s, "-  -", "-");
}

// Example: "61 (5 m)" becomes inner "5 m", then "5 ", and the function returns "5".
std::string szDryDistSon(const std::string &szCell)
{
    const std::string t = vb::Trim(szCell);
    // A cell with no distance, such as one of the power kind, comes back trimmed but whole.
    if (vb::Right(t, 1) != ")")
        return t;
    const size_t open = t.rfind('(');
    if (open == std::string::npos)
        return t;
    // The text between the last "(" and the closing ")".
    std::string inner = t.substr(open + 1, t.size() - open - 2);
    const std::string unit = um(UM_LENGTH);
    // The length unit is stripped only when it is not empty and ends the text.
    if (!unit.empty() && inner.size() >= unit.size() && inner.compare(inner.size() - unit.size(), unit.size(), unit) == 0)
        inner.erase(inner.size() - unit.size());
    return vb::Trim(inner);
}

void vDryPrtInputs(ST_PRT &p, const DryShown &shown)
{
    const ST_SEL_DRY &s = shown.sel;
    // Largest pressure drop, reserve and fewest motors are inputs of a selection only, so a
    // verification leaves rows 4, 5 and 7 unfilled.
    const bool sel = s.iSelMode == 0;
    row(p, 0, tr("Temperatura aria"), um(UM_TEMP), fmt(s.flTemAri, UM_TEMP));
    vH2OPrtFluidRows(p, stH2OFluidInputs(s, flowGiven(s), shown.fluUsr), 9);
    if (sel) {
        row(p, 4, tr("Max perdita di carico"), um(UM_PRESS_KPA), fmt(s.flMaxDP, UM_PRESS_KPA));
        row(p, 5, tr("Riserva di resa in %"), "%", vb::Format(s.flRiserva, "#0"));
        row(p, 7, tr("Numero minimo di motori"), "#", vb::CStr(s.iMinMot));
    }
    row(p, 6, tr("Altitudine"), um(UM_DIST), fmt(s.flAltitud, UM_DIST));
    // Row 8 holds the sound level asked, and its caption depends on the kind. For the pressure
    // kind it also gives the distance: converted in imperial mode, in metres otherwise.
    if (s.iSonType == 1)
        row(p, 8, gszGrdCap[20], um(UM_DBA), vb::CStr(s.flSonReq));
    else if (s.iSonType == 2)
        row(p, 8,
            gszGrdCap[21] + " " +
                (stUsrCfg.iImperial != 0 ? vb::Format(flSI2Um(s.flSonDst, UM_LENGTH), "0") + " " + um(UM_LENGTH)
                                         : vb::CStr(s.flSonDst) + " m"),
            um(UM_DBA), vb::CStr(s.flSonReq));
    row(p, 13, tr("Scambiatore"), s.szOpzScam, "");
    row(p, 14, tr("Alimentazione motoventilatori"), s.szOpzAlim, "");
    row(p, 15, tr("Motori / Ventilatori"), s.szOpzMoto, "");
    row(p, 16, tr("Capacita' richiesta"), um(UM_POWER_KW), fmt(s.flCapReq, UM_POWER_KW));
}

void vDryPrtCaptions(ST_PRT &p, const ST_SEL_DRY &sel)
{
    const bool flow = flowGiven(sel);
    const bool power = sel.iSonType == 1;
    // Captions of cells 3 to 11 (fields 133 to 141), units of cells 1 to 11 (142 to 152).
    const std::string caps[11] = {"",
                                  "",
                                  gszGrdCap[3],
                                  gszGrdCap[4],
                                  gszGrdCap[16],
                                  flow ? tr("Temperatura uscita fluido") : tr("Portata fluido"),
                                  gszGrdCap[9],
                                  gszGrdCap[22],
                                  gszGrdCap[15],
                                  power ? gszGrdCap[13] : gszGrdCap[12],
                                  power ? std::string() : gszGrdCap[14]};
    // The print has no area column: caption and unit slots run over grid columns 0 to 6, then 8 to
    // 10. Slot 10 holds the distance unit, empty for the power kind.
    const std::string units[11] = {gszGrdCap[0],
                                   gszGrdCap[1],
                                   um(UM_POWER_KW),
                                   um(UM_PCT_2),
                                   um(UM_PRESS_KPA),
                                   flow ? um(UM_TEMP) : um(UM_LIQ_FLOW),
                                   um(UM_AIR_FLOW),
                                   um(UM_TEMP),
                                   szFanDiaUm(),
                                   um(UM_DBA),
                                   power ? std::string() : um(UM_LENGTH)};
    // Slot c goes to field 131+c for its caption and to field 142+c for its unit, so the sound
    // caption lands in field 140.
    for (int c = 0; c < 11; ++c) {
        p[static_cast<size_t>(131 + c)] = caps[c];
        p[static_cast<size_t>(142 + c)] = units[c];
    }
}

void vDryPrtResult(ST_PRT &p, const ui::XArray &arr, int r, const ST_SEL_DRY &sel)
{
    // Reset first, so a row outside the array leaves 0 rather than the previous print's capacity.
    gflResaPrt = 0;
    if (r < 0 || r >= arr.rowCount())
        return;
    auto cell = [&](int c) { return vb::Trim(arr.Value(r, c)); };
    // The heading holds the unit count, the model and the model's cleaned option suffix.
    p[307] = gszGrdCap[17] + ":  " + cell(0) + "   " + cell(1) + " " + szDrySfxClean(cell(1), sel.szSfxCap);
    // These are the same ten grid columns as the captions, again without the area column.
    const int cols[10] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
    for (int k = 0; k < 10; ++k)
        p[static_cast<size_t>(315 + k)] = cell(cols[k]);
    // The distance of the sound level, under its unit in the print file.
    p[325] = sel.iSonType != 1 ? szDryDistSon(cell(11)) : std::string();
    // The footnote is built from the row's mark sign and its note.
    p[435] = szSelFootnote(cell(0), cell(kDryColNote));
    // The efficiency class of the technical block: one unit's capacity, kW.
    gflResaPrt = vb::Val(cell(kDryColCapSI));
}

ST_PRT stDryPrt(const DryShown &shown, const ui::XArray &arr, int r)
{
    ST_PRT p;
    // The three fills run in this order. vDrySheetLabels later reads field 140 (from the captions)
    // and field 435 (from the row).
    vInitStPrt(p, 4, shown.sel.iSelMode == 0 ? 1 : 0);
    vDryPrtInputs(p, shown);
    vDryPrtCaptions(p, shown.sel);
    vDryPrtResult(p, arr, r, shown.sel);
    return p;
}

std::vector<std::pair<std::string, std::string>> vDrySheetLabels(const ST_PRT &p, const ST_SEL_DRY &sel,
                                                                 const std::string &szSoundCell)
{
    std::vector<std::pair<std::string, std::string>> out;
    // Only with EC motors does the supply row get the caption kept in field 96.
    if (gbMotoEC)
        out.emplace_back("H151", szTranslate(p[96]));
    // In a verification these six labels are set to empty text.
    if (sel.iSelMode != 0)
        for (const char *k : {"H160", "H161", "H162", "B003", "B013", "F013"})
            out.emplace_back(k, "");
    // The distance as the grid cell gives it: metres, or feet in imperial mode.
    out.emplace_back("B008", p[140] + " " + szDryDistSon(szSoundCell) +
                                 (stUsrCfg.iImperial != 0 ? " " + um(UM_LENGTH) + "." : std::string(" mt.")));
    // The row's note, as vDryPrtResult put it in field 435.
    out.emplace_back("F155", p[435]);
    return out;
}

H2OPrintFile stDryPrintFile(const ST_PRT &p, const ui::XArray &arr, const DryShown &shown)
{
    const ST_SEL_DRY &s = shown.sel;
    // The distance cell only for the pressure level.
    H2OPrintFile f = stH2OPrintFileOf(p, FRM_SEL_DRYCO, kPrtRowDryC, arr,
                                      {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, s.iSonType != 1 ? 11 : -1}, s.szCus, s.szNo0,
                                      s.szNo1);
    // The distance cell holds the distance, under its unit (the grid's cell
    // gives the level with the distance).
    if (s.iSonType != 1)
        for (auto &row : f.tableRows)
            row[10] = szDryDistSon(row[10]);
    // The input lines are the print record's header rows 0 to 16.
    for (int r = 0; r <= 16; ++r)
        f.inputLines.push_back(szPrtHeaderRow(p, r));
    return f;
}
