/*
 * Fills the condenser's print record ST_PRT, whose numbered fields each hold one printed text.
 * vPrtInput writes the inputs, vPrtColCap the result column captions, and vPrtResult the texts of
 * one grid row, returning the distance text of its sound column. vPrtSheetLabels reads fields 60,
 * 138 and 435 set by those three, plus that returned distance, so it must run after them.
 */
#include "app/condenser/calc/ConPrint.h"

#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/condenser/calc/ConGrid.h"
#include "app/selection/RowMarks.h"
#include "app/selection/SelHelpers.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace condenser {

namespace {

std::string um(int iUm) { return vb::Trim(stUm[static_cast<size_t>(iUm)].szUm); }
// Columns are counted from 1 here: cell(cells, 1) is grid column 0, and kConColNote + 1 is the
// note. Any column out of range gives an empty text.
std::string cell(const std::vector<std::string> &cells, int col)
{
    return col >= 1 && col <= static_cast<int>(cells.size()) ? vb::Trim(cells[static_cast<size_t>(col - 1)])
                                                              : std::string();
}
bool startsWith(const std::string &s, const std::string &p) { return s.compare(0, p.size(), p) == 0; }

void replaceAll(std::string &s, const std::string &from, const std::string &to)
{
    // Each search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

// A capacity text without its last two decimals.
std::string cutCap(const std::string &s)
{
    if (s == "0")
        return s;
    const size_t dec = s.find(gszDecSep.empty() ? std::string(".") : gszDecSep);
    // Only a text with at least three decimals is cut: "12.345" gives "12.3", while "12.34" and a
    // text without a separator stay as they are. When gszDecSep is empty, "." is used as the
    // separator.
    if (dec == std::string::npos || s.size() - dec - 1 < 3)
        return s;
    return s.substr(0, s.size() - 2);
}

} // namespace

void vPrtInput(ST_PRT &p, const ST_SEL_CON &st, const ConInputCaps &caps)
{
    // A refrigeration-based selection (iSelBase 1) also prints the evaporating temperature, the
    // refrigeration capacity and the compressor kind.
    const bool fri = st.iSelBase == 1;
    p[5] = caps.szTemAri;
    p[6] = um(UM_TEMP);
    p[7] = szFmtUm(st.flTemAri, UM_TEMP);
    if (fri) {
        p[11] = caps.szTemEva;
        p[12] = um(UM_TEMP);
        p[13] = szFmtUm(st.flTemEva, UM_TEMP);
    }
    if (caps.bTemConShown) {
        p[17] = caps.szTemCon;
        p[18] = um(UM_TEMP);
        p[19] = szFmtUm(st.flTemCon, UM_TEMP);
    }
    if (fri) {
        p[23] = caps.szCapFri;
        p[24] = um(UM_POWER_KW);
        p[25] = szFmtUm(st.flCapFri, UM_POWER_KW);
        p[29] = szTranslate("Compressore");
        p[30] = szTranslate(st.flCompr == 1 ? "Aperto" : "(Semi)ermetico");
    }
    p[35] = szTranslate("Refrigerante");
    p[37] = vb::Trim(st.szFreDes);
    p[41] = szTranslate("Altitudine");
    p[42] = um(UM_DIST);
    p[43] = szFmtUm(st.flAltitud, UM_DIST);
    p[47] = szTranslate("Flusso Aria");
    p[49] = st.iFluAri == 1 ? "V" : "H";
    if (st.iSonType != 0) {
        // The distance in the units it was typed in.
        p[53] = st.iSonType == 1 ? gszGrdCap[20]
                                 : gszGrdCap[21] + " " + vb::Format(flSI2Um(st.flSonDst, UM_LENGTH), "##") +
                                       (stUsrCfg.iImperial != 0 ? um(UM_LENGTH) : std::string("mt"));
        p[54] = um(UM_DBA);
        p[55] = vb::Format(st.flSonReq, "###");
    }
    p[59] = caps.szScam;
    p[60] = st.szOpzScam;
    p[65] = caps.szAlim;
    p[66] = st.szOpzAlim;
    p[71] = caps.szMoto;
    p[72] = st.szOpzMoto;
    p[77] = szTranslate("Capacita' del condensatore");
    p[78] = um(UM_POWER_KW);
    // flCapRic is divided by 1000 before the same kW formatting that flCapCon gets unscaled.
    p[79] = szFmtUm(st.iSelBase == 2 ? st.flCapCon : st.flCapRic / 1000, UM_POWER_KW);
}

void vPrtColCap(ST_PRT &p, const ST_SEL_CON &st)
{
    const bool power = st.iSonType == 1;
    p[142] = gszGrdCap[0];
    p[143] = gszGrdCap[1];
    p[133] = gszGrdCap[3];
    p[144] = um(UM_POWER_KW);
    p[134] = gszGrdCap[4];
    p[145] = um(UM_PCT_1);
    p[135] = gszGrdCap[5];
    p[146] = um(UM_TEMP);
    p[136] = gszGrdCap[9];
    p[147] = um(UM_AIR_FLOW);
    p[137] = gszGrdCap[15];
    p[138] = power ? gszGrdCap[13] : gszGrdCap[12];
    p[149] = um(UM_DBA);
    p[139] = power ? std::string() : gszGrdCap[14];
    p[150] = power ? std::string() : um(UM_LENGTH);
    // The clearing must come before field 148 is written, or the fan-diameter unit would be wiped.
    for (int f : {131, 132, 140, 141, 148, 151})
        p[static_cast<size_t>(f)].clear();
    p[148] = szFanDiaUm(); // the fans' diameter: inches in imperial mode
}

std::vector<std::pair<std::string, std::string>> vPrtSheetLabels(const ST_PRT &stPrt, const ST_SEL_CON &st,
                                                                  const ConPrtRow &row)
{
    std::vector<std::pair<std::string, std::string>> out;
    if (gbMotoEC)
        out.emplace_back("H091", szTranslate(stPrt[60]));
    out.emplace_back("H131", szTranslate("Desurriscaldamento"));
    out.emplace_back("H133", szFmtUm(st.flDesurr, UM_TEMP_DIFF));
    out.emplace_back("B007", stPrt[138] + " " + row.szSonDist);
    out.emplace_back("B008", szTranslate(gszGrdCap[24]));
    out.emplace_back("F018", szFmtUm(st.flTemCon + st.flDesurr, UM_TEMP));
    out.emplace_back("F155", stPrt[435]);
    return out;
}

std::string szSfxForModel(const std::string &szSfx, const std::string &szCod)
{
    const std::string cod = vb::Trim(szCod);
    std::string s = szSfx;
    // The suffix is only edited for models whose code starts with "JVD" or contains "MF". For
    // these, "MF" is removed along with the separators it leaves behind: "A - MF - B" becomes "A -
    // B", "MF - A" becomes "A", and "A - MF" becomes "A".
    if (!(startsWith(cod, "JVD") || cod.find("MF") != std::string::npos))
        return s;
    replaceAll(s, "MF", "");
    if (startsWith(s, " -"))
        s = s.substr(std::min<size_t>(3, s.size()));
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, "- ") == 0)
        s = s.substr(0, s.size() >= 3 ? s.size() - 3 : 0);
    // The pair of separators left where the suffix stood in the middle.
    replaceAll(s, "-  -", "-");
    return s;
}

std::string szCapPair(const std::string &szCap1, const std::string &szCap2)
{
    // Example: "12.345" and "6.789" give "12.3/6.7".
    return cutCap(vb::Trim(szCap1)) + "/" + cutCap(vb::Trim(szCap2));
}

ConPrtRow vPrtResult(ST_PRT &p, const ST_SEL_CON &st, const std::vector<std::string> &cells, bool bFam8Gam1)
{
    ConPrtRow out;
    const std::string units = cell(cells, 1);
    // The footnote is built from the units text, which carries the "* " mark, and the note column.
    p[435] = szSelFootnote(units, cell(cells, kConColNote + 1));
    const std::string s = szSfxForModel(st.szSfxCap, cell(cells, 2));
    p[307] = gszGrdCap[17] + ":  " + units + "   " + cell(cells, 2) + " " + s;
    p[315] = units;
    p[316] = cell(cells, 2);
    p[317] = cell(cells, 3);
    if (bFam8Gam1)
        p[317] = szCapPair(cell(cells, 3), cell(cells, 4));
    p[318] = cell(cells, 5);
    p[319] = cell(cells, 6);
    // The print skips the outlet-limit column (grid 6) and the area column (grid 8).
    p[320] = cell(cells, 8);
    p[321] = cell(cells, 10);
    p[322] = cell(cells, 11);
    p[323] = st.iSonType == 1 ? std::string() : cell(cells, 12);
    p[324].clear();
    std::string d = cell(cells, 12);
    // Drops the level and its space from the front of the pressure text: "7 x" and "45 x" both
    // give "x". The remainder is the distance text that vPrtSheetLabels prints.
    if (d.size() >= 2 && d[1] == ' ')
        d = d.substr(2);
    else if (!d.empty())
        d = d.size() > 3 ? d.substr(3) : std::string();
    out.szSonDist = d;
    return out;
}

} // namespace condenser
