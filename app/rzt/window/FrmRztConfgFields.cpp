// The configurator's input boxes: each box's conversion into the record,
// its rule and its message; the flow-type list; the enabling of the
// tubes-in-series and product-code boxes; the circuit fluid.
#include "app/rzt/window/FrmRztConfg.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/OpzCbo.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

using namespace rztwin;

namespace {

// Maps a flow type to its unit in the order vLoadPoFlTypCbo fills the list: 0 is volume flow, 2 is
// volume flow per minute, and 1 or any other value is mass flow.
int iFlowUm(int16_t iType) { return iType == 0 ? UM_LIQ_FLOW : iType == 2 ? UM_LIQ_FLOW_MIN : UM_MASS_FLOW; }

} // namespace

// ---- Fluid temperatures: 0 is "not given" ---------------------------------

double rztwin::flTemBoxVal(const QLineEdit *t)
{
    // The test is made on the box as typed, before any conversion: an empty
    // box or a typed 0 is not given in either unit system (0 degF would be
    // -17.8 degC).
    const std::string s = vb::Trim(txtOf(t));
    if (s.empty() || (vb::IsNumeric(vb::Variant(s)) && flVar2Dbl(vb::Variant(s)) == 0))
        return 0;
    // Anything else, including text that is not a number, is converted from the unit the box
    // shows.
    return flTxtVal(t, UM_TEMP);
}

void rztwin::vSetTemBox(QLineEdit *t, double v)
{
    vSetTxtVal(t, v, UM_TEMP);
    // A stored 0 means "not given", so the box shows a literal 0 rather than 0 converted into the
    // displayed temperature unit.
    if (v == 0)
        ui::setBoxValue(t, QStringLiteral("0"), 0.0);
}

// ---- Messages -------------------------------------------------------------

void FrmRztConfg::vMsgFluPorTem(double v, int iLbl)
{
    // A negative value names only the box's own caption; any other value gets the two-of-three
    // message.
    if (v < 0) {
        vMsgErrRaw("0 < " + szCap(iLbl));
        return;
    }
    // Two of flow, inlet and outlet temperature must be given.
    vMsgErrRaw(szTranslate("Indicare 2 voci tra") + " " + szCap(101) + ", " + szCap(102) + " " + szTranslate("e") +
               " " + szCap(103));
}

namespace {

// Highest altitude of a configuration, m.
constexpr double kRztAltMax = 9999;

// Builds the translated "caption between lo and hi" message shared by the range checks below.
std::string szRange(const std::string &szCap, const std::string &lo, const std::string &hi)
{
    return szCap + " " + szTranslate("compreso tra") + " " + lo + " " + szTranslate("e") + " " + hi;
}

} // namespace

// ---- One box ----------------------------------------------------------------

bool FrmRztConfg::bChkTxtErr(int i)
{
    // A box index this form does not have is never an error.
    QLineEdit *t = Txt.has(i) ? Txt[i] : nullptr;
    if (t == nullptr)
        return false;
    const bool two = gbStereo != 0;
    // Calc type 0 is a selection; other types rate a given coil and relax several rules below.
    const bool sel = conf_.iCalcType == 0;
    // Reads a box of a unit kind into its field and shows the stored value.
    auto unitBox = [t](double &field, int iUm, bool bWriteBack) {
        field = flTxtVal(t, iUm);
        if (bWriteBack)
            vSetTxtVal(t, field, iUm);
        return field;
    };
    // The message uses the box's caption; it also serves rules that are not "above zero", such as
    // an empty code.
    auto M = [this](int iLbl) { vMsgErrRaw("0 < " + szCap(iLbl)); };
    bool bad = false;

    switch (i) {
    case 0:
        conf_.szSpoCode = vb::Trim(txtOf(t));
        if ((bad = conf_.szSpoCode.empty()))
            M(0);
        break;
    case 1:
        if ((bad = unitBox(conf_.flTemAria, UM_TEMP, true) < 0))
            M(1);
        break;
    case 2: {
        // The interval is open, so 0 and 100 are both refused.
        const double v = unitBox(conf_.flUmiRela, UM_PCT_2, true);
        if ((bad = !(v > 0 && v < 100)))
            M(2);
        break;
    }
    case 3:
        // The altitudes the box has always taken, 0 to 9999 m: a value
        // beyond them is refused with the range, not cut into it.
        if ((bad = unitBox(conf_.flAltitud, UM_DIST, true) < 0))
            M(3);
        else if ((bad = conf_.flAltitud > kRztAltMax))
            vMsgErrRaw(szRange(szCap(3), "0", szFmtUm(kRztAltMax, UM_DIST)));
        break;
    case 4:
        // Only negative counts are refused here; 0 passes.
        conf_.iNumUnita = iVar2Int(vb::Variant(txtOf(t)));
        if ((bad = conf_.iNumUnita < 0))
            M(4);
        break;
    case 5:
        conf_.iNumVenti = iVar2Int(vb::Variant(txtOf(t)));
        if ((bad = conf_.iNumVenti < 0))
            M(5);
        break;
    case 11:
        // The air mass flow in the unit its caption shows, kept in kg/s.
        if ((bad = !(unitBox(conf_.flMassica, UM_MASS_FLOW, false) > 0.001 && conf_.flMassica < 1000)))
            vMsgErrRaw(szCap(11) + " " + szTranslate("fuori gamma ammessa"));
        break;
    case 20: case 21: case 22: case 23: case 24: case 25: {
        std::string *seg[kSpoSegs] = {&conf_.szSpoCod0, &conf_.szSpoCod1, &conf_.szSpoCod2,
                                      &conf_.szSpoCod3, &conf_.szSpoCod4, &conf_.szSpoCod5};
        const std::string raw = txtOf(t);
        *seg[i - 20] = vb::Trim(raw);
        // A blank the code leaves for a count it has no character for is
        // no fault of the code: the count's own box holds it.
        const std::string filled = szSpoGapFilled(i - 20, raw);
        // When a gap was filled, the field keeps the raw text fitted to the segment's length, and
        // the filled text is what gets validated.
        if (!filled.empty())
            *seg[i - 20] = szSpoFit(raw, kSpoSegLen[i - 20]);
        if ((bad = bChkSpoCod(i - 20, filled.empty() ? *seg[i - 20] : filled)))
            vMsgErr("Codice parlante NON valido");
        break;
    }
    case 100:
    case 200: {
        // A selection needs a capacity above 0; a rating accepts 0 but not a negative value.
        const double v = unitBox(i == 100 ? conf_.flCapReqL : conf_.flCapReqH, UM_POWER_KW, true);
        if ((bad = sel ? v <= 0 : v < 0))
            M(i);
        break;
    }
    case 101:
    case 201:
        bad = bChkFlow(i);
        break;
    case 102:
    case 202:
        bad = bChkTemIn(i);
        break;
    case 103:
    case 203:
        bad = bChkTemOut(i);
        break;
    case 106:
    case 206: {
        const bool lt = i == 106;
        const double v = unitBox(lt ? conf_.flPerCaML : conf_.flPerCaMH, UM_PRESS_KPA, true);
        if (!sel) {
            int16_t &tubes = lt ? conf_.iNumTubiL : conf_.iNumTubiH;
            // Box i+6 is the tubes-in-series box (112 or 212). A rating needs either a pressure
            // drop or a tube count.
            tubes = iVar2Int(vb::Variant(txtOf(Txt[i + 6])));
            if ((bad = v == 0 && tubes == 0))
                vMsgErrRaw(szTranslate("Specificare un valore tra") + " " + szCap(i) + " " + szTranslate("e") + " " +
                           szCap(i + 6));
        } else if ((bad = !(v > 0 && v < 150))) {
            vMsgErrRaw("0 < " + szCap(i) + " < 150");
        }
        break;
    }
    case 108:
        conf_.iNumRangL = iVar2Int(vb::Variant(txtOf(t)));
        if ((bad = conf_.iNumRangL < 1 || conf_.iNumRangL > 8))
            vMsgErrRaw(szRange(szCap(108), "1", "8"));
        break;
    case 208: {
        // LT and HT rows together at most 9.
        conf_.iNumRangH = iVar2Int(vb::Variant(txtOf(t)));
        // This uses the LT row count already stored by box 108, so 108 must be checked first. For
        // example, with 3 LT rows the HT box accepts 1 to 6.
        const int iMax = 9 - conf_.iNumRangL;
        if ((bad = conf_.iNumRangH < 1 || conf_.iNumRangH > iMax))
            vMsgErrRaw(szRange(szCap(208), "1", vb::Trim(vb::CStr(iMax))));
        break;
    }
    case 111:
    case 211: {
        // The fin pitch is checked inclusively from 2.1 to 6 and is not written back to the box.
        const double v = unitBox(i == 111 ? conf_.flPasAleL : conf_.flPasAleH, UM_FIN_PITCH, false);
        if ((bad = v < 2.1 || v > 6))
            vMsgErrRaw(szRange(szCap(i), vb::CStr(2.1), "6"));
        break;
    }
    case 112:
    case 212: {
        const bool lt = i == 112;
        int16_t &tubes = lt ? conf_.iNumTubiL : conf_.iNumTubiH;
        tubes = iVar2Int(vb::Variant(txtOf(t)));
        const double perCaM = lt ? conf_.flPerCaML : conf_.flPerCaMH;
        // With a pressure drop given, only a count of 0 is refused; without one, the count must be
        // at least 1.
        if ((bad = perCaM > 0 ? tubes == 0 : tubes < 1))
            M(i);
        break;
    }
    default:
        // Unhandled indices return before refuseBox, so no box is marked.
        return false;
    }
    (void)two;
    if (bad)
        ui::refuseBox(t);
    return bad;
}

// Returns true when the flow box is refused. Both circuits use the unit of the LT flow type.
bool FrmRztConfg::bChkFlow(int i)
{
    const bool two = gbStereo != 0;
    const bool sel = conf_.iCalcType == 0;
    const int k = iFlowUm(conf_.iPoFlTypL);
    QLineEdit *t = Txt[i];
    if (i == 201) {
        // The HT flow box only matters with two circuits.
        if (!two)
            return false;
        conf_.flPorFluH = flTxtVal(t, k);
        vSetTxtVal(t, conf_.flPorFluH, k);
        if (!sel && conf_.flPorFluH <= 0) {
            vMsgErrRaw("0 < " + szCap(201));
            return true;
        }
        // In a selection only an exact 0 is refused, with a general message followed by the
        // two-of-three message.
        if (sel && conf_.flPorFluH == 0) {
            vMsgErr("Indicare la portata fluido");
            vMsgFluPorTem(conf_.flPorFluH, 201);
            return true;
        }
        return false;
    }
    conf_.flPorFluL = flTxtVal(t, k);
    vSetTxtVal(t, conf_.flPorFluL, k);
    const double flow = conf_.flPorFluL;
    // A one-circuit rating may leave the flow empty or typed as exactly "0" and give both
    // temperatures instead. Text such as "0.0" is not matched here and falls to the flow <= 0
    // check.
    if (!sel && !two) {
        const std::string s = vb::Trim(txtOf(t));
        if (s.empty() || s == "0") {
            // No flow: the two temperatures, ordered air < outlet < inlet.
            conf_.flTemIngL = flTemBoxVal(Txt[102]);
            conf_.flTemUscL = flTemBoxVal(Txt[103]);
            if (conf_.flTemIngL == 0 || conf_.flTemUscL == 0) {
                vMsgErr("Specificare le temperature di ingresso e uscita fluido");
                return true;
            }
            // For example, air 20, outlet 35 and inlet 45 passes; outlet 50 is refused.
            if (!(conf_.flTemAria < conf_.flTemUscL && conf_.flTemUscL < conf_.flTemIngL)) {
                vMsgErrRaw(szCap(1) + " < " + szCap(103) + " < " + szCap(102));
                return true;
            }
            return false;
        }
        if (flow <= 0) {
            vMsgErrRaw("0 < " + szCap(101));
            return true;
        }
        return false;
    }
    if (!sel) {
        if (flow <= 0) {
            vMsgErrRaw("0 < " + szCap(101));
            return true;
        }
        return false;
    }
    if (two) {
        if (flow == 0) {
            vMsgErr("Indicare la portata fluido");
            return true;
        }
        return false;
    }
    // Selection with one circuit: two of flow, inlet and outlet.
    const double a = flTemBoxVal(Txt[102]);
    const double b = flTemBoxVal(Txt[103]);
    bool ok = false;
    // Exactly two of the three values must be given. For example, flow 2 with inlet 45 and outlet
    // empty passes, while flow 2 with both temperatures is refused. A negative flow leaves ok
    // false.
    if (flow == 0)
        ok = a > 0 && b > 0;
    else if (flow > 0)
        ok = (a == 0 && b > 0) || (b == 0 && a > 0);
    if (!ok)
        vMsgFluPorTem(flow, 101);
    return !ok;
}

bool FrmRztConfg::bChkTemIn(int i)
{
    const bool lt = i == 102;
    // The inlet is written through a reference, so the LT or HT record field is updated before any
    // rule is applied.
    double &tin = lt ? conf_.flTemIngL : conf_.flTemIngH;
    tin = flTemBoxVal(Txt[i]);
    vSetTemBox(Txt[i], tin);
    // In a rating the inlet must be above 0, which means it must be given.
    if (conf_.iCalcType != 0) {
        if (tin <= 0) {
            vMsgErrRaw("0 < " + szCap(i));
            return true;
        }
        return false;
    }
    // The flow comes from the record, set by bChkFlow, while the outlet is read fresh from box
    // i+1.
    const double flow = lt ? conf_.flPorFluL : conf_.flPorFluH;
    const double b = flTemBoxVal(Txt[i + 1]);
    bool ok = true;
    // With no flow both temperatures are needed. With a flow and no inlet, an outlet is needed.
    // With both flow and inlet given this check passes, and over-specification is left to
    // bChkFlow.
    if (flow == 0)
        ok = tin > 0 && b > 0;
    else if (tin == 0)
        ok = b > 0 && flow > 0;
    if (!ok)
        vMsgFluPorTem(tin, i);
    return !ok;
}

bool FrmRztConfg::bChkTemOut(int i)
{
    const bool lt = i == 103;
    double &tout = lt ? conf_.flTemUscL : conf_.flTemUscH;
    tout = flTemBoxVal(Txt[i]);
    vSetTemBox(Txt[i], tout);
    const bool sel = conf_.iCalcType == 0;
    // The LT outlet with one circuit is checked for order against the air and inlet temperatures;
    // the other cases only count given values.
    if (lt && gbStereo == 0) {
        // The inlet is re-read from its box so the check holds even if box 102 was not checked
        // first.
        conf_.flTemIngL = flTemBoxVal(Txt[102]);
        // Given: neither empty nor 0, as every fluid temperature.
        const bool inletTyped = conf_.flTemIngL != 0;
        if (!sel) {
            if (conf_.flTemIngL == 0) {
                vMsgErr("Specificare un valore per la temperatura di ingresso fluido");
                return true;
            }
            if (conf_.flTemUscL >= conf_.flTemIngL) {
                vMsgErrRaw(szCap(103) + " < " + szCap(102));
                return true;
            }
            return false;
        }
        // The air temperature is re-read from box 1 with unit conversion, replacing the stored
        // value.
        conf_.flTemAria = flTxtVal(Txt[1], UM_TEMP);
        // With a flow and no inlet the outlet must exceed the air. For example, air 20 and outlet
        // 35 passes. Otherwise the inlet must exceed the air.
        if (conf_.flPorFluL > 0 && !inletTyped) {
            if (!(conf_.flTemAria < conf_.flTemUscL)) {
                vMsgErr("Controllare temperature uscita aria fluido");
                return true;
            }
        } else if (!(conf_.flTemAria < conf_.flTemIngL)) {
            vMsgErr("Controllare temperature ingresso aria fluido");
            return true;
        }
        // Only a typed inlet constrains the outlet to stay below it.
        if (inletTyped && conf_.flTemUscL >= conf_.flTemIngL) {
            vMsgErrRaw(szCap(103) + " < " + szCap(102));
            return true;
        }
        return false;
    }
    // Other circuits in a rating refuse only a negative outlet.
    if (!sel) {
        if (tout < 0) {
            vMsgErrRaw("0 < " + szCap(i));
            return true;
        }
        return false;
    }
    const double flow = lt ? conf_.flPorFluL : conf_.flPorFluH;
    const double a = flTemBoxVal(Txt[i - 1]);
    bool ok = true;
    // Mirrors bChkTemIn: with no flow both temperatures are needed; with a flow and no outlet, an
    // inlet is needed.
    if (flow == 0)
        ok = a > 0 && tout > 0;
    else if (tout == 0)
        ok = a > 0 && flow > 0;
    else
        ok = tout >= 0;
    if (!ok)
        vMsgFluPorTem(tout, i);
    return !ok;
}

// ---- Flow type and enabling ---------------------------------------------------

void FrmRztConfg::vLoadPoFlTypCbo(int iCmb)
{
    QComboBox *c = Cmb[iCmb];
    // The item order fixes the meaning of the list index, which vCmbClick stores as the flow type
    // and iFlowUm maps back to a unit.
    for (int k : {UM_LIQ_FLOW, UM_MASS_FLOW, UM_LIQ_FLOW_MIN})
        vCmbAddItem(c, vb::Trim(stUm[static_cast<size_t>(k)].szUm));
    vCmbSetIndex(c, 0);
}

void FrmRztConfg::vSetFlowUm(int iUm)
{
    vSetTxtUm(Txt[101], iUm);
    // The HT flow has no unit of its own; its label follows the LT box's unit.
    vSetLblTxtUm(Lbl[261], iUm, Txt[201]);
}

void FrmRztConfg::vChkPerCaMEnab(int i)
{
    bool enab = false;
    if (i == 106 || i == 206) {
        double &v = i == 106 ? conf_.flPerCaML : conf_.flPerCaMH;
        v = flTxtVal(Txt[i], UM_PRESS_KPA);
        // A zero pressure drop on one circuit writes 0 into the other circuit's box, but not into
        // its record field, and enables the tube inputs. Any other value, or an index other than
        // 106 or 206, disables them.
        if (v == 0) {
            ui::setBoxText(Txt[i == 106 ? 206 : 106], QStringLiteral("0"));
            enab = true;
        }
    }
    // With two circuits the product-code segment boxes are enabled and disabled together with the
    // tube boxes.
    if (gbStereo != 0)
        vEnabTubiCod(enab);
    else
        vEnabTubi(enab);
}

void FrmRztConfg::vEnabTubiCod(bool bEnab)
{
    for (int i : {112, 212, 20, 21, 22, 23, 24, 25}) {
        Txt[i]->setEnabled(bEnab);
        // The background colour follows the enabled state so that a disabled box looks read-only.
        ui::setBackColor(Txt[i], bEnab ? clrInput() : clrNoInput());
    }
}

void FrmRztConfg::vEnabTubi(bool bEnab)
{
    for (int i : {112, 212}) {
        Txt[i]->setEnabled(bEnab);
        ui::setBackColor(Txt[i], bEnab ? clrInput() : clrNoInput());
    }
}

void FrmRztConfg::vClrSpoCodTxt()
{
    for (int i = 20; i <= 25; ++i)
        ui::setBoxText(Txt[i], QString());
}

void FrmRztConfg::vClrSpoCode()
{
    vClrSpoCodTxt();
    for (std::string *seg : {&conf_.szSpoCod0, &conf_.szSpoCod1, &conf_.szSpoCod2, &conf_.szSpoCod3,
                             &conf_.szSpoCod4, &conf_.szSpoCod5})
        seg->clear();
    // Label 19 shows the assembled code, and its tooltip is cleared along with its text.
    Lbl[19]->clear();
    Lbl[19]->setToolTip(QString());
}

// ---- The circuit fluid ----------------------------------------------------------

int16_t FrmRztConfg::iFluCode(int iCmb) const
{
    // The text is padded to 106 characters so that Mid, which is 1-based, can take the five
    // characters at positions 102 to 106; these are read as an integer code.
    return iVar2Int(vb::Variant(vb::Mid(szCmbPad(szCmbText(Cmb[iCmb]), 106), 102, 5)));
}

bool FrmRztConfg::iReadRztFluid(int iCmb, ST_RZT_FLUI &flu) const
{
    ST_REF_H2O m;
    // Any index other than 104 reads the HT list pair 204 and 244.
    vParseH2oMixCbo(Cmb[iCmb == 104 ? 144 : 244], m);
    const std::string szItem = szCmbText(Cmb[iCmb == 104 ? 104 : 204]);
    // The description is the first 30 characters of the item, trimmed.
    flu.szDes = vb::Trim(vb::Left(szItem, 30));
    flu.iCodR = iFluCode(iCmb == 104 ? 104 : 204);
    flu.szCon = m.szDes;
    flu.iCodC = m.iCodi;
    flu.flF_0 = m.flF0;
    flu.flF_1 = m.flF1;
    flu.flF_2 = m.flF2;
    flu.flF_3 = m.flF3;
    // Returns true when either the fluid or its mixture description is empty, meaning the fluid is
    // incomplete.
    return flu.szDes.empty() || flu.szCon.empty();
}

void FrmRztConfg::vCopyFluUsr(ST_FLU_USR &usr)
{
    // vCmbClick calls this after the FrmDefRef dialog closes, copying the five properties of
    // stFluUsr into the circuit's user fluid.
    usr.szDes = stFluUsr.szDes;
    usr.flDen = stFluUsr.flDen;
    usr.flCSp = stFluUsr.flCSp;
    usr.flCon = stFluUsr.flCon;
    usr.flVis = stFluUsr.flVis;
}
