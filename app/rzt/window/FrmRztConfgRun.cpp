// The configurator between "&Calcolo" and the finished display: the checks
// of every input, the run, the results in the boxes and the grid, and a
// whole configuration written into the controls.
#include "app/rzt/window/FrmRztConfg.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/calc/Rzt.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "app/rzt/window/RztMarks.h"
#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <QApplication>

using namespace rztwin;

namespace {

// The hourglass for the lifetime of the object.
using ui::WaitCursor;

std::string szInt(int v) { return vb::Trim(vb::CStr(v)); }

// The unit kind of the fluid-flow boxes for a flow type.
int iFlowUm(int16_t iType) { return iType == 0 ? UM_LIQ_FLOW : iType == 2 ? UM_LIQ_FLOW_MIN : UM_MASS_FLOW; }

void vShowTxt(QLineEdit *t, const std::string &s) { ui::setBoxText(t, QString::fromStdString(s)); }

} // namespace

std::string FrmRztConfg::szCap(int iLbl) const { return vb::Trim(Lbl[iLbl]->text().toStdString()); }

// ---- Checks before a run -------------------------------------------------

bool FrmRztConfg::bChkBeforeRun()
{
    const bool two = gbStereo != 0;
    auto chk = [this](std::initializer_list<int> boxes) {
        for (int b : boxes)
            if (bChkTxtErr(b))
                return true;
        return false;
    };
    if (chk({0}))
        return false;
    if (two) {
        if (conf_.iCalcType == 0) {
            vBuildSpoCode();
            vShowSpoCode();
            std::string *seg[kSpoSegs] = {&conf_.szSpoCod0, &conf_.szSpoCod1, &conf_.szSpoCod2,
                                          &conf_.szSpoCod3, &conf_.szSpoCod4, &conf_.szSpoCod5};
            for (int s = 0; s < kSpoSegs; ++s)
                *seg[s] = txtOf(Txt[20 + s]);
        } else if (!bUsrLenPac_ && Txt[20]->isEnabled()) {
            if (chk({20, 21, 22, 23, 24, 25}))
                return false;
        }
    }
    if (chk({1, 2, 3}))
        return false;
    // A motor or fan that cannot be read (no longer in the catalogue, or the
    // catalogue not readable now) stops the run: it would rate an empty one.
    const bool bMotOk = bLoadStRztMotoCbo(szCmbText(Cmb[50]), conf_.st_Motore);
    const bool bVenOk = bLoadStRztVentCbo(szCmbText(Cmb[51]), conf_.st_Ventil);
    if (!bMotOk || !bVenOk) {
        vMsgErrRaw(szCap(bMotOk ? 13 : 10) + ": " + szTranslate("non leggibile dal catalogo; calcolo non eseguito"));
        return false;
    }
    bLoadStRztCurv(conf_.st_Motore.pkMoto, conf_.st_Ventil.pkVent, conf_.st__Curve);
    if (chk({4}))
        return false;
    conf_.bConWidth = Chk[0]->isChecked();
    if (chk({5}))
        return false;
    if (two ? chk({100, 200, 101, 201, 103, 203, 102, 202}) : chk({100, 101, 103, 102}))
        return false;
    if (iReadRztFluid(104, conf_.stFluidoL))
        return false;
    if (two && iReadRztFluid(204, conf_.stFluidoH))
        return false;
    vLoadStTubiCmb(105);
    if (two)
        vLoadStTubiCmb(205);
    if (two ? chk({106, 206}) : chk({106}))
        return false;
    vLoadStMAleCmb(109);
    if (two)
        vLoadStMAleCmb(209);
    vLoadStSAleCmb(110);
    if (two) {
        vLoadStSAleCmb(210);
    } else {
        // One circuit: the coil block is the LT circuit alone, and the
        // calculation rates it on the mean of both circuits' tubes and fins.
        conf_.stDiaTubH = conf_.stDiaTubL;
        conf_.stMatAleH = conf_.stMatAleL;
        conf_.stSpeAleH = conf_.stSpeAleL;
    }
    if (conf_.iCalcType == 0)
        return true;

    if (two ? chk({108, 208, 111, 211}) : chk({108, 111}))
        return false;
    if (!Txt[11]->isHidden() && chk({11}))
        return false;
    if (Txt[112]->isEnabled()) {
        if (chk({112}))
            return false;
    } else {
        vShowTxt(Txt[112], "0");
        conf_.iNumTubiL = 0;
    }
    if (two) {
        if (Txt[212]->isEnabled()) {
            if (chk({212}))
                return false;
        } else {
            vShowTxt(Txt[212], "0");
            conf_.iNumTubiH = 0;
        }
    } else {
        conf_.iNumTubiH = 0;
    }
    vLoadStLepaCmb(52);
    // The pack rated is the one the list shows, even where code changed the
    // list after the user's length was chosen (a selection run, the
    // container width's lengths listed anew): a catalogue one has its code.
    vSetUsrLenPacFromCbo();
    if (lGetCboKey(szCmbText(Cmb[52])) != kLenPacUsr && conf_.i_Massica != 1 && !bChkLenPac_DiaVen_NumMoto()) {
        vMsgErr("Verificare la congruenza di Diametro Ventilatori, lunghezza pacco e numero motori");
        return false;
    }
    if (conf_.iNumTubiL == 0 && conf_.flPerCaML <= 0) {
        vMsgErrRaw("0 < " + szCap(106));
        return false;
    }
    if (!two)
        return true;
    if (conf_.iNumTubiH == 0 && conf_.flPerCaMH <= 0) {
        vMsgErrRaw("0 < " + szCap(206));
        return false;
    }
    if (conf_.bConWidth) {
        if (conf_.stDiaTubH.pkTubo != conf_.stDiaTubL.pkTubo) {
            vMsgErr("Geometrie Diverse");
            return false;
        }
        const int16_t iMax = conf_.stDiaTubL.pkTubo != 0 ? 52 : 56;
        if (stDag.i_TubAlt > iMax) {
            vMsgErrRaw(szTranslate("Troppi Tubi in altezza") + " (<= " + szInt(iMax) + ")");
            return false;
        }
    }
    return true;
}

// ---- The run --------------------------------------------------------------

void FrmRztConfg::vRunCalc()
{
    WaitCursor wait;
    bool ok = false;
    try {
        vChkTubData();
        vClearResGrid();
        ok = conf_.iCalcType == 0 ? bRunSelezione() : bRunVerifica();
    } catch (const vb::RuntimeError &e) {
        vMsgErrRaw(e.message());
        ok = false;
    }
    bRunDone_ = ok;
    // The results go into the boxes only when there are some: a failed run
    // leaves the user's inputs in place. The product code describes the unit
    // the boxes show once the results are there.
    if (ok) {
        vShowCalcInputs();
        vShowResults();
        if (!bUsrLenPac_) {
            vBuildSpoCode();
            vShowSpoCode();
        } else if (conf_.iCalcType != 0) {
            // A unit of the user's pack length has no product code.
            vClrSpoCode();
        }
        vFillResGrid();
        vKeepRunRecord();
    }
}

bool FrmRztConfg::bRunSelezione()
{
    // The search works an inlet temperature out of a given outlet and keeps
    // it; the duty stays as the user gave it (the worked-out inlet is a
    // result).
    const double tinL = conf_.flTemIngL, tinH = conf_.flTemIngH;
    const int16_t r = gbStereo != 0 ? iCalcSelRzt2(conf_, stDag) : iCalcSelRzt1(conf_, stDag);
    conf_.flTemIngL = tinL;
    conf_.flTemIngH = tinH;
    if (r == kRztSelOk) {
        ST_RZT_CAL_OUT &o = conf_.stCalOut;
        // The noise and the shaft power are those of the selected unit's fans
        // (the fan-count box takes no input in a selection).
        if (o.iNumVent > 0)
            conf_.iNumVenti = o.iNumVent;
        conf_.flPreSono = flGetRumore(conf_.st__Curve, o.flMassic, conf_.iNumVenti) - 32.0;
        o.flShaPwr = flGetShaPwr(conf_.st__Curve, o.flMassic, conf_.iNumVenti);
        vTakeSelectedUnit(conf_);
        vSelLenPacByMm(52, lVar2Lng(vb::Variant(o.flLenPak * 1000)));
        vLoadStLepaCmb(52);
        // The unit found is on a catalogue pack, whatever length the list
        // held before: its code is built after the run.
        vSetUsrLenPacFromCbo();
        return true;
    }
    if (r == kRztSelAirAboveInletL || r == kRztSelAirAboveInletH)
        vMsgErrRaw(szCap(1) + " < " + szCap(r == kRztSelAirAboveInletH ? 202 : 102));
    vClearResGrid();
    vMsgErr("Nessun prodotto rispondente");
    return false;
}

bool FrmRztConfg::bRunVerifica()
{
    const bool two = gbStereo != 0;
    // A circuit whose fluid enters colder than the air reaching it would
    // take heat from the air: refused as a selection refuses it. The LT
    // circuit gets the outdoor air; the HT circuit the air leaving the LT
    // circuit, which is never colder than the outdoor air, so an HT inlet
    // below the outdoor air is refused before the rating.
    auto colderThanAir = [this](double tin, double air, int iLbl) {
        if (!(tin < air))
            return false;
        vMsgErrRaw(szCap(1) + " < " + szCap(iLbl));
        return true;
    };
    if (colderThanAir(conf_.flTemIngL, conf_.flTemAria, 102) ||
        (two && colderThanAir(conf_.flTemIngH, conf_.flTemAria, 202)))
        return false;
    // The flow boxes hold the flow of all the units, as a selection takes
    // it: one unit is rated on its share.
    ST_RZT_CONF one = conf_;
    if (one.iNumUnita > 1) {
        one.flPorFluL /= one.iNumUnita;
        one.flPorFluH /= one.iNumUnita;
    }
    const int16_t r = two ? iCalcVerRzt2(one, stDag) : iCalcVerRzt1(one, stDag);
    conf_.stCalOut = one.stCalOut;
    if (r != 0) {
        ST_RZT_CAL_OUT &o = conf_.stCalOut;
        if (two && colderThanAir(conf_.flTemIngH, o.flTArUsL, 202))
            return false;
        conf_.flPreSono = flGetRumore(conf_.st__Curve, o.flMassic, conf_.iNumVenti);
        o.flShaPwr = flGetShaPwr(conf_.st__Curve, o.flMassic, conf_.iNumVenti);
        o.iModelli = conf_.iNumUnita;
        o.iNumVent = conf_.iNumVenti;
        // The tubes in series typed are the rating's start: where the
        // fluid ran too fast the rating took fewer, and the unit is the one
        // rated. (None typed: the maximum drop leaves them to each run.)
        if (conf_.iNumTubiL != 0 && o.iNumTuSL > 0)
            conf_.iNumTubiL = o.iNumTuSL;
        if (two && conf_.iNumTubiH != 0 && o.iNumTuSH > 0)
            conf_.iNumTubiH = o.iNumTuSH;
        return true;
    }
    vClearResGrid();
    vMsgErr("Nessun prodotto rispondente");
    return false;
}

// ---- Record values into the boxes ------------------------------------------
//
// One rule for a run, a recall and the opening: the duty boxes (required
// capacity, flow, inlet and outlet temperature as given, maximum pressure
// drop) show the duty of the record; the unit boxes (units, fans, rows, fin
// pitch, tubes in series, pack length) show the unit of the record, which
// after a selection is the selected unit; the result boxes (pressure drop,
// water velocity, sound level) show the results, and are empty without
// any. The flows and outlet temperatures per unit are in the grid.

void vTakeSelectedUnit(ST_RZT_CONF &p)
{
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    if (p.iCalcType != 0 || o.flLenPak == 0)
        return;
    p.iNumUnita = o.iModelli > 0 ? o.iModelli : 1;
    if (o.iNumVent > 0)
        p.iNumVenti = o.iNumVent;
    p.iNumRangL = static_cast<int16_t>(o.flNumRaL);
    // The pitch in mm as the engine's Single gives it back, to its step.
    p.flPasAleL = vb::Round(o.flPasAlL * 1000, 2);
    p.iNumTubiL = o.iNumTuSL;
    if (gbStereo != 0) {
        p.iNumRangH = static_cast<int16_t>(o.flNumRaH);
        p.flPasAleH = vb::Round(o.flPasAlH * 1000, 2);
        p.iNumTubiH = o.iNumTuSH;
    }
}

void FrmRztConfg::vShowDutyBoxes()
{
    vSetTxtVal(Txt[100], conf_.flCapReqL, UM_POWER_KW);
    vSetTxtVal(Txt[200], conf_.flCapReqH, UM_POWER_KW);
    const int k = iFlowUm(conf_.iPoFlTypL);
    vSetTxtVal(Txt[101], conf_.flPorFluL, k);
    vSetTxtVal(Txt[201], conf_.flPorFluH, k);
    vSetTemBox(Txt[102], conf_.flTemIngL);
    vSetTemBox(Txt[202], conf_.flTemIngH);
    vSetTemBox(Txt[103], conf_.flTemUscL);
    vSetTemBox(Txt[203], conf_.flTemUscH);
    vSetTxtVal(Txt[106], conf_.flPerCaML, UM_PRESS_KPA);
    vSetTxtVal(Txt[206], conf_.flPerCaMH, UM_PRESS_KPA);
}

void FrmRztConfg::vShowCalcInputs()
{
    const ST_RZT_CAL_OUT &o = conf_.stCalOut;
    const bool rated = o.flLenPak != 0;
    vShowTxt(Txt[4], szInt(conf_.iNumUnita));
    vShowTxt(Txt[5], szInt(conf_.iNumVenti));
    vShowTxt(Txt[108], szInt(conf_.iNumRangL));
    vShowTxt(Txt[208], szInt(conf_.iNumRangH));
    vSetTxtVal(Txt[111], conf_.flPasAleL, UM_FIN_PITCH);
    vSetTxtVal(Txt[211], conf_.flPasAleH, UM_FIN_PITCH);
    // The tubes in series the figures were rated with, given or not.
    vShowTxt(Txt[112], szInt(rated && o.iNumTuSL > 0 ? o.iNumTuSL : conf_.iNumTubiL));
    vShowTxt(Txt[212], szInt(rated && o.iNumTuSH > 0 ? o.iNumTuSH : conf_.iNumTubiH));
}

void FrmRztConfg::vSelLenPacCbo() { vSelCboByLngKey(52, conf_.stLenPacc.pkLenPac); }

void FrmRztConfg::vShowSelInputs()
{
    vShowCalcInputs();
    vSelLenPacCbo();
}

void FrmRztConfg::vShowResults()
{
    const ST_RZT_CAL_OUT &o = conf_.stCalOut;
    if (o.flLenPak == 0) {
        for (int i : {107, 207, 113, 213, 6})
            vShowTxt(Txt[i], "");
        return;
    }
    vShowTxt(Txt[107], szFmtUm(o.flPerCaL, UM_PRESS_KPA));
    vShowTxt(Txt[207], szFmtUm(o.flPerCaH, UM_PRESS_KPA));
    vShowTxt(Txt[113], szFmtUm(o.flVelFlL, UM_SPEED_2));
    vShowTxt(Txt[213], szFmtUm(o.flVelFlH, UM_SPEED_2));
    vShowTxt(Txt[6], szFmtUm(conf_.flPreSono, UM_DBA));
}

// ---- Selecting list items ------------------------------------------------

bool FrmRztConfg::bSelCboWhere(int iCmb, bool bHide, const std::function<bool(const std::string &)> &match)
{
    QComboBox *c = Cmb[iCmb];
    if (c->count() == 0)
        return false;
    const bool wasShown = !c->isHidden();
    if (bHide)
        vCmbSetVisible(c, false);
    bool found = false;
    for (int i = 0; i < c->count() && !found; ++i) {
        vCmbSetIndex(c, i);
        found = match(szCmbText(c));
    }
    if (bHide)
        vCmbSetVisible(c, wasShown);
    return found;
}

void FrmRztConfg::vSelLenPacByMm(int iCmb, int32_t lMm)
{
    bSelCboWhere(iCmb, true, [lMm](const std::string &s) {
        return lVar2Lng(vb::Variant(vb::Trim(vb::Left(s, 100)))) == lMm;
    });
}

void FrmRztConfg::vSelCboByLngKey(int iCmb, int32_t lKey)
{
    bSelCboWhere(iCmb, true, [lKey](const std::string &s) { return lGetCboKey(s) == lKey; });
}

void FrmRztConfg::vSelCboByIntKey(int iCmb, int16_t iKey)
{
    bSelCboWhere(iCmb, true, [iKey](const std::string &s) {
        return iVar2Int(vb::Variant(vb::Mid(szCmbPad(s, 106), 102, 5))) == iKey;
    });
}

void FrmRztConfg::vSelCboByTextKey(int iCmb, const std::string &szText, int16_t iKey, double flF0)
{
    // The mixture list shows its names in the language in use: a mixture
    // saved in another language is found by its position in the engine's
    // fluid table, which its name stands for.
    bSelCboWhere(iCmb, false, [&szText, iKey, flF0](const std::string &s) {
        if (iVar2Int(vb::Variant(vb::Mid(szCmbPad(s, 106), 102, 5))) != iKey)
            return false;
        return vb::Trim(vb::Left(s, 100)) == szText || (flF0 != 0 && flCmbGetDbl(szCmbPad(s, 192), 108) == flF0);
    });
}

// ---- The result grid -------------------------------------------------------

void FrmRztConfg::vClearResGrid()
{
    xaResGrid_.ReDim(-1, 10);
    TG->ReBind();
    TG->Refresh();
    Lbl[14]->clear();
}

void FrmRztConfg::vClearBattGrid()
{
    xaBattGrid_.ReDim(-1, 4);
    TGb->ReBind();
    TGb->Refresh();
}

void FrmRztConfg::vFillResGrid()
{
    vClearResGrid();
    xaResGrid_.ReDim(1, 10);
    const bool two = gbStereo != 0;
    const bool im = stUsrCfg.iImperial != 0;
    ST_RZT_CAL_OUT &o = conf_.stCalOut;
    auto both = [&](int col, const std::string &l, const std::string &h) {
        xaResGrid_.setValue(0, col, l);
        if (two)
            xaResGrid_.setValue(1, col, h);
    };
    auto capacity = [im](double kW) { return im ? szFmtUm(kW * 1000, UM_POWER_W) : szFmtUm(kW, UM_POWER_KW); };
    both(0, "LT", "HT");
    if (o.iModelli == 0)
        o.iModelli = 1;
    // A circuit outside a limit the user typed is marked in its row, and the
    // note under the grid names the limit.
    both(1, stRztMarks(conf_, true).szSign() + szInt(o.iModelli),
         stRztMarks(conf_, false).szSign() + szInt(o.iModelli));
    both(2, o.szSiglaL, o.szSiglaH);
    both(3, capacity(o.flResa_L), capacity(o.flResa_H));
    if (conf_.iCalcType == 0)
        both(4, szFmtUm((o.flDtResL - 1) * 100, UM_PCT_2), szFmtUm((o.flDtResH - 1) * 100, UM_PCT_2));
    if (conf_.iPoFlTypL == 2) {
        TG->model()->setCaption(5, QString::fromStdString(szCapUm(gszGrdCap[7], UM_LIQ_FLOW_MIN)));
        both(5, szFmtUm(o.flFluScL / 60, UM_LIQ_FLOW_MIN), szFmtUm(o.flFluScH / 60, UM_LIQ_FLOW_MIN));
    } else {
        TG->model()->setCaption(5, QString::fromStdString(szCapUm(gszGrdCap[7], UM_LIQ_FLOW)));
        both(5, szFmtUm(o.flFluScL, UM_LIQ_FLOW), szFmtUm(o.flFluScH, UM_LIQ_FLOW));
    }
    both(6, szFmtUm(o.flTemUsL, UM_TEMP), szFmtUm(o.flTemUsH, UM_TEMP));
    // The air mass flow, in the unit its caption names.
    both(7, szFmtUm(o.flPoArSc, UM_MASS_FLOW), szFmtUm(o.flPoArSc, UM_MASS_FLOW));
    both(8, szFmtUm(o.flSupScL, UM_AREA), szFmtUm(o.flSupScH, UM_AREA));
    both(9, szFmtUm(o.flTArUsL, UM_TEMP), szFmtUm(o.flTArUsH, UM_TEMP));
    both(10, szInt(o.iNumVent), szInt(o.iNumVent));
    TG->ReBind();
    TG->Refresh();
    Lbl[14]->setText(QString::fromStdString(szRztFootnote(conf_, two)));
}

// ---- Defaults and a whole configuration into the controls -------------------

void FrmRztConfg::vSetDefaultConf(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    p.iCalcType = 0;
    p.bConWidth = false;
    p.iNumUnita = 1;
    p.iNumVenti = 1;
    p.flTemAria = 40.0;
    p.flUmiRela = 80.0;
    p.flAltitud = 30.0;
    // The record holds kPa: the imperial default is 10 psi.
    const double perCaM = stUsrCfg.iImperial != 0 ? 10.0 * 6.8947573 : 70.0;
    p.flCapReqL = 2226.0;
    p.iPoFlTypL = 0;
    p.flPorFluL = 170000.0;
    p.flTemIngL = 58.4;
    p.flTemUscL = 0;
    p.flPerCaML = perCaM;
    p.flPerCarL = 70.0;
    p.iNumRangL = 2;
    p.flPasAleL = 2.1;
    p.iNumTubiL = 0;
    p.flCapReqH = 3247.0;
    p.iPoFlTypH = 0;
    p.flPorFluH = 118000.0;
    p.flTemIngH = 90.0;
    p.flTemUscH = 0;
    p.flPerCaMH = perCaM;
    p.iNumRangH = 5;
    p.flPasAleH = 2.1;
    p.iNumTubiH = 0;
    p.flMassica = 0;
    p.i_Massica = 0;
    dag.flPcaAgg = dag.flPcaBat = dag.flSovSup = dag.flRisRes = dag.flSpoEst = dag.flSpoInt = 0;
    dag.iStoReCo = 0;
    dag.iAnsiDin = 0;
    dag.flLenPac = 0;
    dag.i_TubAlt = 0;
    dag.bVeloMax = false;
    dag.flVelMax = 1.5;
    dag.pkTubM_L = dag.pkTubS_L = dag.pkTubM_H = dag.pkTubS_H = kTubNotChosen;
    dag.flSpes_L = dag.flDInt_L = dag.flSpes_H = dag.flDInt_H = 0;
    dag.szTPar_L = dag.szTPar_H = "0";
    vSetDefColl();
}

void FrmRztConfg::vShowConf(ST_RZT_CONF &p, ST_RZT_DAGG &dag, int16_t iLists)
{
    (void)dag;
    // A saved selection describes the unit it selected.
    vTakeSelectedUnit(p);
    // The list reactions below write into the record as a user's choice
    // would; the record shown is the one given, so it is put back at the end.
    const ST_RZT_CONF shown = p;
    const std::string *seg[kSpoSegs] = {&shown.szSpoCod0, &shown.szSpoCod1, &shown.szSpoCod2,
                                        &shown.szSpoCod3, &shown.szSpoCod4, &shown.szSpoCod5};
    vShowTxt(Txt[0], shown.szSpoCode);
    for (int s = 0; s < kSpoSegs; ++s)
        vShowTxt(Txt[20 + s], *seg[s]);

    if (iLists != 0) {
        // The motor first, its own fans, then the fan, and the pack lengths
        // of that fan and container width: the pack is looked up in them.
        vSelCboByLngKey(50, shown.st_Motore.pkMoto);
        vLoadRztVentCbo(Cmb[51], lGetCboKey(szCmbText(Cmb[50])), -1, "", "");
        vSelCboByLngKey(51, shown.st_Ventil.pkVent);
        vLoadLenPacCbo(shown.bConWidth);
    }

    if (shown.iCalcType != 0)
        Opt[1]->setChecked(true);
    else
        Opt[0]->setChecked(true);
    vSetTxtVal(Txt[1], shown.flTemAria, UM_TEMP);
    vSetTxtVal(Txt[3], shown.flAltitud, UM_DIST);
    vSetTxtVal(Txt[2], shown.flUmiRela, UM_PCT_2);
    Chk[0]->setChecked(shown.bConWidth);
    // The mass-flow option of a verification, with its value.
    if (shown.iCalcType != 0)
        Chk[1]->setChecked(shown.i_Massica == 1);
    vSetTxtVal(Txt[11], shown.flMassica, UM_MASS_FLOW);

    vCmbSetIndex(Cmb[101], shown.iPoFlTypL);
    vSetFlowUm(iFlowUm(shown.iPoFlTypL));

    p = shown;
    vShowDutyBoxes();
    if (iLists != 0) {
        // A fluid is chosen with its list hidden, so its mixtures are filled
        // here before the mixture is looked up.
        vSelCboByIntKey(104, shown.stFluidoL.iCodR);
        vLoadH2oMixCbo(Cmb[104], Cmb[144]);
        vSelCboByIntKey(204, shown.stFluidoH.iCodR);
        vLoadH2oMixCbo(Cmb[204], Cmb[244]);
        vSelCboByTextKey(144, vb::Trim(shown.stFluidoL.szCon), shown.stFluidoL.iCodC, shown.stFluidoL.flF_0);
        vSelCboByTextKey(244, vb::Trim(shown.stFluidoH.szCon), shown.stFluidoH.iCodC, shown.stFluidoH.flF_0);
        vSelCboByLngKey(105, shown.stDiaTubL.pkTubo);
        vSelCboByLngKey(205, shown.stDiaTubH.pkTubo);
        vSelCboByLngKey(109, shown.stMatAleL.pkMatAle);
        vSelCboByLngKey(209, shown.stMatAleH.pkMatAle);
        vLoadSAleCbo(110);
        vLoadSAleCbo(210);
        vSelCboByLngKey(110, shown.stSpeAleL.pkSpeAle);
        vSelCboByLngKey(210, shown.stSpeAleH.pkSpeAle);
    }
    p = shown;
    vShowSelInputs();
    vShowResults();
    // The boxes the mode and the maximum pressure drops leave open, on the
    // values now shown; the lists filled above stay hidden under a given air
    // mass flow.
    vApplyEnabRule();
    if (Chk[1]->isChecked())
        vSetMassicaMode(true);
    bRunDone_ = p.stCalOut.flLenPak != 0;
    vKeepRunRecord();
}

void FrmRztConfg::vKeepRunRecord()
{
    runConf_ = conf_;
    runDag_ = stDag;
}

bool FrmRztConfg::bRecordIsRun() const
{
    if (!vecRztSaveDiff(conf_, stDag, runConf_, runDag_).empty())
        return false;
    // The motor and fan the lists show, as the catalogue holds them now (a
    // run reads them so): another motor chosen, or the run's motor, fan or
    // curve changed or gone in "Motori/ventilatori", and the results on
    // screen are no longer those of what the window shows.
    ST_RZT_CONF shown = runConf_;
    if (!bLoadStRztMotoCbo(szCmbText(Cmb[50]), shown.st_Motore) ||
        !bLoadStRztVentCbo(szCmbText(Cmb[51]), shown.st_Ventil))
        return false;
    bLoadStRztCurv(shown.st_Motore.pkMoto, shown.st_Ventil.pkVent, shown.st__Curve);
    // The fluids and mixtures the lists show, read as a run reads them:
    // compared by their codes and figures, not by their names.
    if (iReadRztFluid(104, shown.stFluidoL) || (gbStereo != 0 && iReadRztFluid(204, shown.stFluidoH)))
        return false;
    return vecRztSaveDiff(shown, runDag_, runConf_, runDag_).empty();
}

void FrmRztConfg::vDropRun()
{
    vResetStRztCalOut(conf_.stCalOut);
    bRunDone_ = false;
    vShowResults();
    vClearResGrid();
    // In a verification the code is the user's description of the unit and
    // stays; in a selection it described the unit found before.
    if (conf_.iCalcType == 0 && !bUsrLenPac_)
        vClrSpoCode();
}

void FrmRztConfg::vApplyEnabRule()
{
    if (conf_.iCalcType == 0) {
        vEnabTubiCod(false);
        return;
    }
    vChkPerCaMEnab(106);
    vChkPerCaMEnab(206);
}
