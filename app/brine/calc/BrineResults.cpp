/*
 * Turns ItmAppo rows and a BrineShown calculation into what the brine-cooler window shows and
 * prints. vBrineCells fills the 17 array cells of one row from its recordset and multiplies the
 * per-unit figures by the unit count. vBrineCaptions and kBrineWidths describe the twelve shown
 * columns in the same order as those cells. stBrinePrt fills the print record in a fixed order:
 * inputs, then column captions, then the chosen array row. stBrinePrintFile turns that record and
 * the array's first ten columns into the print file.
 */
#include "app/brine/calc/BrineResults.h"

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/WaterGrid.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace {

std::string tr(const std::string &s) { return szTranslate(s); }
std::string um(int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); }
std::string fmt(double x, int k) { return szFmtUm(x, k); }
// Fluid-side mode 1 means the flow is given, so the grid and the print show the fluid outlet
// temperature. In any other mode they show the flow that all the units need.
bool flowGiven(const ST_SEL_BRI &s) { return s.flFluMod == 1.0; }
const auto row = vH2OPrtRow;

} // namespace

// Widths in twips, one per shown column, in the order of vBrineCaptions and of cells 0 to 11.
const int kBrineWidths[kBrineShown] = {450, 1650, 950, 900, 700, 700, 900, 1100, 1100, 900, 900, 950};

void vBrineCells(const db::Recordset &rs, const ST_SEL_BRI &sel, std::vector<std::string> &c, double flCapTop)
{
    // The whole row is reset to kBrineCols empty strings, so a reused vector keeps nothing from
    // the previous row.
    c.assign(kBrineCols, std::string());
    const int16_t n = iVar2Int(rs["iNumUnit"]);
    const double resa = flVar2Dbl(rs["flResaUn"]);
    // A row is marked for frost when the limit temperature of its fin pitch (flLimTem, stored with
    // the row) lies above the air temperature.
    const bool frost = flVar2Dbl(rs["flLimTem"]) > sel.flTemAri;
    const double dp = flVar2Dbl(rs["flDtReal"]);
    CSelMarks marks = stH2OMarks(frost, SelLimit::Frost, sel.iSelMode, sel.flMaxDP, dp,
                                 bH2OCapOverBand(sel.iSelMode, flCapTop, n, resa));
    // flPorMin is per unit, so the remark names the smaller flow of all the units: 3 units at 0.5
    // give 1.5.
    if (const double porMin = flVar2Dbl(rs["flPorMin"]); porMin > 0)
        marks.vAddRemark(szH2OSmallerFlowRemark(n * porMin));
    c[0] = marks.szSign() + std::to_string(n) + " x";
    c[1] = szVar2Str(rs["szDes"]);
    c[2] = szVar2Str(rs["szPasAle"]);
    // The capacity is per unit in kW. For example, 3 units of 4.2 kW show 12.6 kW, or 12600 W when
    // imperial units are set.
    c[3] = stUsrCfg.iImperial != 0 ? fmt(n * resa * 1000.0, UM_POWER_W) : fmt(n * resa, UM_POWER_KW);
    // A verification asks for no capacity: it has no margin.
    c[4] = sel.iSelMode != 0 ? std::string() : fmt(flVar2Dbl(rs["flMargin"]), UM_PCT_1);
    c[5] = fmt(flVar2Dbl(rs["flDtReal"]), UM_PRESS_KPA);
    c[6] = flowGiven(sel) ? fmt(flVar2Dbl(rs["flTUsFlu"]), UM_TEMP) : fmt(n * flVar2Dbl(rs["flPorFlu"]), UM_LIQ_FLOW);
    c[7] = fmt(n * flVar2Dbl(rs["flPorAri"]), UM_AIR_FLOW_0);
    c[8] = fmt(n * flVar2Dbl(rs["flSupUni"]), UM_AREA);
    c[9] = fmt(flVar2Dbl(rs["flFrecci"]), UM_METRE);
    c[10] = szFmtWatt(flVar2Dbl(rs["flAsWatt"]));
    // A row with no total price shows its list price after an asterisk; otherwise the price column
    // holds flPzoApp.
    c[11] = flVar2Dbl(rs["flPzoTot"]) == 0 ? "* " + vb::Trim(fmt(flVar2Dbl(rs["flPzoLis"]), UM_PRICE))
                                           : fmt(flVar2Dbl(rs["flPzoApp"]), UM_PRICE);
    // Columns 12 to 15 are not among the twelve shown columns; they carry the row's family, range,
    // code and header variant beside the shown cells.
    c[12] = szVar2Str(rs["iFami"]);
    c[13] = szVar2Str(rs["iGamm"]);
    c[14] = szVar2Str(rs["szCod"]);
    c[15] = szVar2Str(rs["iCollNdx"]);
    c[kBrineColNote] = marks.szNote();
}

std::vector<std::string> vBrineCaptions(bool bFlowGiven)
{
    // The captions index gszGrdCap out of sequence (16 for the pressure drop, 7 or 8 for the fluid
    // column, 19 for the power, 23 for the price), so this order must stay in step with the cells
    // of vBrineCells.
    return {"\n" + gszGrdCap[0],
            "\n" + gszGrdCap[1],
            szCapUm(gszGrdCap[2], UM_FIN_PITCH), // the catalogue's pitch text, in mm
            szCapUm(gszGrdCap[3], UM_POWER_KW),
            szCapUm(gszGrdCap[4], UM_PCT_2),
            szCapUm(gszGrdCap[16], UM_PRESS_KPA),
            bFlowGiven ? szCapUm(gszGrdCap[8], UM_TEMP) : szCapUm(gszGrdCap[7], UM_LIQ_FLOW),
            szCapUm(gszGrdCap[9], UM_AIR_FLOW_0),
            szCapUm(gszGrdCap[10], UM_AREA),
            szCapUm(gszGrdCap[11], UM_METRE),
            szCapWatt(szCapOneUnit(gszGrdCap[19])), // one unit's; the columns before it are all the units'
            szCapUm(gszGrdCap[23], UM_PRICE)};
}

void vPrtInputs(ST_PRT &p, const BrineShown &shown)
{
    const ST_SEL_BRI &s = shown.sel;
    std::string cap = tr("Temperatura aria");
    std::string val = fmt(s.flTemAri, UM_TEMP);
    // The humidity is printed only for air at or above 0 °C. A default value taken from the checks
    // is printed in parentheses, for example "(85)".
    if (s.flTemAri >= 0.0) {
        cap += " / " + tr("Umidita' relativa");
        const std::string rh = fmt(s.flUmiRel, UM_PCT);
        val += " / " + (shown.bRHDefault ? "(" + rh + ")" : rh);
    }
    row(p, 0, cap, um(UM_TEMP), val);
    vH2OPrtFluidRows(p, stH2OFluidInputs(s, flowGiven(s), shown.fluUsr), 6);
    row(p, 4, tr("Max perdita di carico"), um(UM_PRESS_KPA), fmt(s.flMaxDP, UM_PRESS_KPA));
    // The "##" format prints the reserve as a whole number.
    row(p, 5, tr("Riserva di resa in %"), "%", vb::Format(s.flRiserva, "##"));
    row(p, 9, tr("Scambiatore"), s.szOpzScam, "");
    row(p, 10, tr("Carrozzeria"), s.szOpzCarr, "");
    row(p, 11, tr("Alimentazione motoventilatori"), s.szOpzAlim, "");
    row(p, 12, tr("Tipo motoventilatori"), s.szOpzMoto, "");
    row(p, 13, tr("Sbrinamento"), s.szOpzSbri, "");
    row(p, 14, tr("Capacita' richiesta"), um(UM_POWER_KW), fmt(s.flCapReq, UM_POWER_KW));
}

void vPrtCaptions(ST_PRT &p, const ST_SEL_BRI &sel)
{
    const bool flow = flowGiven(sel);
    // Entry c-1 of both arrays serves print column c. Captions go to slots 131 to 140 and units to
    // slots 142 to 151, so column 1 puts gszGrdCap[0] in 131 and an empty unit in 142.
    const int caps[10] = {0, 1, 2, 3, 4, 16, flow ? 8 : 7, 9, 10, 11};
    // The fin pitch is the catalogue's text in mm; the throw is shown as UM_METRE.
    const int units[10] = {-1, -1, UM_FIN_PITCH, UM_POWER_KW, UM_PCT_2, UM_PRESS_KPA, flow ? UM_TEMP : UM_LIQ_FLOW,
                           UM_AIR_FLOW, UM_AREA, UM_METRE};
    for (int c = 1; c <= 10; ++c) {
        p[static_cast<size_t>(130 + c)] = gszGrdCap[static_cast<size_t>(caps[c - 1])];
        p[static_cast<size_t>(141 + c)] = units[c - 1] < 0 ? std::string() : um(units[c - 1]);
    }
}

void vPrtResult(ST_PRT &p, const ui::XArray &arr, int r, const ST_SEL_BRI &sel)
{
    // A row outside the array leaves the result slots as vInitStPrt set them.
    if (r < 0 || r >= arr.rowCount())
        return;
    auto cell = [&](int c) { return vb::Trim(arr.Value(r, c)); };
    // Slot 307 is the result heading: the units cell (for example "2 x"), the model cell, then the
    // record's capacity suffix.
    p[307] = gszGrdCap[17] + ":  " + cell(0) + "   " + cell(1) + " " + sel.szSfxCap;
    for (int c = 0; c < 10; ++c)
        p[static_cast<size_t>(315 + c)] = cell(c);
    // The footnote is built from the units cell, which carries the mark's sign, and the note in
    // column 16.
    p[435] = szSelFootnote(cell(0), cell(kBrineColNote));
}

ST_PRT stBrinePrt(const BrineShown &shown, const ui::XArray &arr, int r)
{
    ST_PRT p;
    // The second argument is 1 for a selection (iSelMode 0) and 0 for a verification.
    vInitStPrt(p, 8, shown.sel.iSelMode == 0 ? 1 : 0);
    vPrtInputs(p, shown);
    vPrtCaptions(p, shown.sel);
    vPrtResult(p, arr, r, shown.sel);
    return p;
}

H2OPrintFile stBrinePrintFile(const ST_PRT &p, const ui::XArray &arr, const BrineShown &shown)
{
    const ST_SEL_BRI &s = shown.sel;
    H2OPrintFile f = stH2OPrintFileOf(p, FRM_SEL_BRINE, kPrtRowBrin, arr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, s.szCus,
                                      s.szNo0, s.szNo1);
    // All fifteen input rows 0 to 14 are written. Rows 9 to 12 go through szH2OInputRow2 and every
    // other row goes through szPrtHeaderRow.
    for (int r = 0; r <= 14; ++r)
        f.inputLines.push_back(r >= 9 && r <= 12 ? szH2OInputRow2(p, r) : szPrtHeaderRow(p, r));
    return f;
}
