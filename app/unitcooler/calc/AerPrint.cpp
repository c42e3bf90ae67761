/*
 * Copies the unit-cooler window's inputs, the result column captions and one chosen grid row into
 * numbered fields of the print record, and lists which layout label takes which field. vPrtInput,
 * vPrtColCap and vPrtResult each fill their own block of fields. vPrtResult also hands back the
 * static pressure that vAerPrtExtras joins to the air-flow caption, so it must run before the
 * extras are built.
 */
#include "app/unitcooler/calc/AerPrint.h"

#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/unitcooler/calc/AerGrid.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace unitcooler {

namespace {

std::string um(int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); }

std::string cell(const ui::XArray &arr, int r, int c)
{
    // A row outside the array or a column past its last gives an empty text, so a print with no
    // valid chosen row leaves the result fields blank.
    if (r < 0 || r >= arr.rowCount() || c >= arr.colCount())
        return {};
    return vb::Trim(arr.Value(r, c));
}

} // namespace

void vPrtInput(ST_PRT &stPrt, const ST_SEL_AER &st, const AerCaptions &caps)
{
    // The relative humidity is printed beside the room temperature only above 0 °C; at 0 °C or
    // below, caption and value are the temperature's alone.
    const bool above0 = st.flTemCel > 0;
    stPrt[5] = caps.szTemCel + (above0 ? " / " + caps.szUmiRel : std::string());
    stPrt[6] = um(UM_TEMP);
    stPrt[7] = szFmtUm(st.flTemCel, UM_TEMP) + (above0 ? " / " + szFmtUm(st.flUmiRel, UM_PCT) : std::string());
    stPrt[11] = szTranslate("Dt(T cella - T evaporazione)");
    stPrt[12] = um(UM_TEMP_DIFF);
    stPrt[13] = szFmtUm(st.flDeltaT, UM_TEMP_DIFF);
    if (caps.bTemEvaShown) {
        stPrt[17] = caps.szTemEva;
        stPrt[18] = um(UM_TEMP);
        stPrt[19] = szFmtUm(st.flTemEva, UM_TEMP);
    }
    stPrt[23] = szTranslate("Refrigerante");
    stPrt[25] = vb::Trim(st.szFreDes);
    stPrt[29] = caps.szMinUni;
    stPrt[31] = vb::Trim(vb::CStr(st.iMinUni));
    stPrt[35] = szTranslate("Applicazione");
    const std::string *des[5] = {&st.szOpzScam, &st.szOpzCarr, &st.szOpzAlim, &st.szOpzMoto, &st.szOpzSbri};
    // The five option captions and descriptions go in pairs six fields apart: 41 and 42, 47 and
    // 48, 53 and 54, 59 and 60, 65 and 66.
    for (int i = 0; i < 5; ++i) {
        stPrt[static_cast<size_t>(41 + 6 * i)] = caps.szOpz[i];
        stPrt[static_cast<size_t>(42 + 6 * i)] = *des[i];
    }
    // Only selection mode 0 prints the required capacity, converted from W to kW: 12500 W prints
    // as 12.5.
    if (st.iSelMode == 0) {
        stPrt[71] = caps.szCapReq;
        stPrt[72] = um(UM_POWER_KW);
        stPrt[73] = szFmtUm(st.flCapReq / 1000, UM_POWER_KW);
    }
}

void vPrtColCap(ST_PRT &stPrt)
{
    const auto &g = gszGrdCap;
    const std::string caps[10] = {g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[9], g[10], std::string()};
    for (int c = 0; c < 10; ++c)
        stPrt[static_cast<size_t>(131 + c)] = caps[c];
    // Each unit sits eleven fields after its column caption (pitch caption 133, its unit 144);
    // caption field 140 and unit field 151 stay empty.
    stPrt[144] = um(UM_FIN_PITCH); // the catalogue's pitch text, in mm
    stPrt[145] = um(UM_POWER_KW);
    stPrt[146] = um(UM_PCT_2);
    stPrt[147] = um(UM_TEMP);
    stPrt[148] = um(UM_TEMP);
    stPrt[149] = um(UM_AIR_FLOW);
    stPrt[150] = um(UM_AREA);
    stPrt[151].clear();
}

void vPrtResult(ST_PRT &stPrt, const ST_SEL_AER &st, const ui::XArray &arr, int r, std::string &szPreSta)
{
    stPrt[307] = air::szSelModelLine(cell(arr, r, AC_UNITS), cell(arr, r, AC_MODEL), st.szSfxCap);
    const int cols[9] = {AC_UNITS, AC_MODEL, AC_PITCH, AC_CAP, AC_MARGIN, AC_DT, AC_TEVA, AC_AIR, AC_SURF};
    for (int i = 0; i < 9; ++i)
        stPrt[static_cast<size_t>(315 + i)] = cell(arr, r, cols[i]);
    // Field 315 holds the trimmed units cell, so an unmarked row begins with its count and only a
    // marked one with "*". The note is cleared otherwise, so an earlier row's note does not
    // remain.
    stPrt[435] = vb::Left(stPrt[315], 1) == "*" ? szTranslate("*  Provvedere un sistema e un nr. sbrinamenti adeguato")
                                                : std::string();
    // For other families szPreSta keeps whatever the caller passed in.
    if (st.iFami == 5)
        szPreSta = cell(arr, r, AC_STATP);
}

const std::vector<air::PrtLbl> &vAerPrtLabels()
{
    // Built on the first call and returned by reference after that; each entry pairs a layout
    // label key with the print-record field whose text it takes.
    static const std::vector<air::PrtLbl> labels = {
        {"H000", 5},   {"H001", 6},   {"H002", 7},         {"H010", 136},       {"H011", 12},  {"H012", 13},
        {"H020", 17},  {"H021", 18},  {"H022", 19},        {"H030", 23},        {"H032", 25},  {"H040", 29},
        {"H042", 31},  {"H050", 35, true}, {"H051", 36, true}, {"H060", 41},    {"H061", 42},  {"H070", 47},
        {"H071", 48},  {"H080", 53},  {"H081", 54},        {"H090", 59},        {"H091", 60},  {"H100", 65},
        {"H101", 66},  {"H110", 71, true}, {"H111", 72, true}, {"H112", 73, true},
        {"B003", 134}, {"B004", 135, true}, {"B005", 136},  {"B006", 17},        {"B007", 138}, {"B008", 139},
        {"B009", 140}, {"B019", 151}, {"B013", 145},       {"B014", 146, true}, {"B015", 147}, {"B016", 148},
        {"B017", 149}, {"B018", 150}, {"F000", 307},       {"F013", 318},       {"F014", 319, true},
        {"F015", 320}, {"F016", 321}, {"F017", 322},       {"F018", 323},
    };
    return labels;
}

std::vector<AerPrtExtra> vAerPrtExtras(const ST_PRT &stPrt, int16_t iFami, const std::string &szPreSta)
{
    std::vector<AerPrtExtra> out;
    if (iFami == 5)
        out.push_back({"B007", stPrt[138] + " @ " + szPreSta + " Pa"});
    if (vb::Left(stPrt[315], 1) == "*")
        out.push_back({"F155", stPrt[435]});
    return out;
}

} // namespace unitcooler
