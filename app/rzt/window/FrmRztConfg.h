#pragma once
// "Configurazione RZT": the configurator of the configurable dry-cooler line
// RZT, with one fluid circuit (LT) or two (LT and HT) in one coil block, as
// the main window's button chose (gbStereo: -1 two circuits, 0 one). The
// user describes the unit, chooses selection ("Selezione": a unit for a
// required capacity) or verification ("Verifica": the unit as described),
// runs the calculation ("&Calcolo"), reads the results in the boxes, the
// result grid and the product code, saves the calculation in the history,
// recalls one ("Storia") and prints the RZT sheet ("Stampa").
//
// The window owns its configuration record (the record below) and works on
// the additional data stDag. Captions and units follow the dictionary and
// the unit system; the side dialogs come through rztSideTools().
#include "app/catalog/RztConf.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/XArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

namespace ui {
class Grid;
}
struct RztPrtCaptions;

class FrmRztConfg : public ui::Form {
public:
    explicit FrmRztConfg(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    ui::ControlArray<QCheckBox> Chk{QStringLiteral("Chk")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::Grid *TG = nullptr;  // results: rows "LT" and "HT"
    ui::Grid *TGb = nullptr; // coil-load rows

    // The configuration being edited, with the results of the last run.
    const ST_RZT_CONF &conf() const { return conf_; }
    bool bUsrLenPac() const { return bUsrLenPac_; }

    // ---- run and results ----------------------------------------------------
    bool bChkBeforeRun();
    void vRunCalc();
    void vShowResults();
    void vShowCalcInputs();
    void vShowDutyBoxes();
    void vShowSelInputs();
    void vSelLenPacCbo();
    void vSelLenPacByMm(int iCmb, int32_t lMm);
    void vClearResGrid();
    void vClearBattGrid();
    void vFillResGrid();
    void vSetDefaultConf(ST_RZT_CONF &p, ST_RZT_DAGG &dag);
    void vShowConf(ST_RZT_CONF &p, ST_RZT_DAGG &dag, int16_t iLists);
    void vSelCboByLngKey(int iCmb, int32_t lKey);
    void vSelCboByIntKey(int iCmb, int16_t iKey);
    void vSelCboByTextKey(int iCmb, const std::string &szText, int16_t iKey, double flF0);

    // ---- input fields -------------------------------------------------------
    // Checks one box: true when refused (message shown, box emptied and
    // focused).
    bool bChkTxtErr(int i);
    void vLoadPoFlTypCbo(int iCmb);
    void vChkPerCaMEnab(int i);
    void vEnabTubiCod(bool bEnab);
    void vEnabTubi(bool bEnab);
    // The enabling of the tubes-in-series and product-code boxes for the
    // mode and the maximum pressure drops shown: after every load.
    void vApplyEnabRule();
    void vClrSpoCodTxt();
    // No product code: its boxes, the record's segments and the note beside
    // it emptied (a unit of the user's pack length has no code).
    void vClrSpoCode();
    // What a run that did not finish leaves: no results, no print data, and
    // in a selection no product code of an earlier unit.
    void vDropRun();

    // ---- catalogue lists ----------------------------------------------------
    void vLoadFluCbo(int iCmb);
    void vLoadTubiCbo(int iCmb);
    void vLoadMAleCbo(int iCmb);
    void vLoadSAleCbo(int iCmb);
    void vLoadStTubiCmb(int iCmb);
    void vLoadStMAleCmb(int iCmb);
    void vLoadStSAleCmb(int iCmb);
    void vLoadStLepaCmb(int iCmb);
    void vReloadMotVenLepa();
    // The motor, fan and pack lists filled again after the editor changed
    // the catalogue, each keeping its choice while it is still listed; the
    // user is told of a choice that is gone.
    void vKeepMotVenLepa();
    // True when a motor or fan deleted from the catalogue after the first
    // `iDeletedBefore` deletes is the motor or fan the run on screen was
    // made with, or the one the record a save would write holds (a deleted
    // motor against the motors, a fan against the fans, by key).
    bool bRunPartDeleted(size_t iDeletedBefore) const;
    void vLoadLenPacCbo(bool bConWidth);
    void vReloadLenPacCbo(bool bConWidth);
    int32_t lParseRztCmbVentVal() const;
    bool bChkLenPac_DiaVen_NumMoto();
    void vChkTubData();
    void vLoadLastConf();
    void vRefreshFromConf();

    // ---- coil-load frame and command row ------------------------------------
    void vLoadGammaCbo();
    void vLoadDiaVenCbo();
    void vLoadBattGrid(bool bReloadTube);
    void vToggleBattFrm();
    void vApplyBatt();
    bool bSelVentDiam(int16_t iDiam);
    bool bFindMotVent(int16_t iDiam);
    void vPlaceCmd();

    // ---- product code ---------------------------------------------------------
    void vBuildSpoCode();
    void vShowSpoCode();
    void vUpdSpoCode(int iCtl);
    std::string szBuildSpoCod(int iSeg);
    // Beside the code (Lbl(19)): why a character is blank, when a control
    // holds a value the code has no character for.
    void vShowSpoGaps();
    // A segment's text with the blank it leaves for such a value filled with
    // a character its check takes; "" when it has no such blank.
    std::string szSpoGapFilled(int iSeg, const std::string &szSeg) const;
    void vSetDefColl();

    // ---- fluid ------------------------------------------------------------------
    // True when the circuit's fluid or mixture is not chosen.
    bool iReadRztFluid(int iCmb, ST_RZT_FLUI &flu) const;
    void vCopyFluUsr(ST_FLU_USR &usr);

    // ---- printing -----------------------------------------------------------
    void vAskRztPrt();
    RztPrtCaptions prtCaptions() const;

    // ---- buttons and events -------------------------------------------------
    void vCmdClick(int index);
    void vShowHistory();
    void vSetCalcMode(bool bSel);
    void vSetMassicaAvail(bool bSel);
    void vSetMassicaMode(bool bOn);
    void vCmbClick(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void vBuildControls();
    void vBuildCircuit(QGroupBox *frm, int d);
    void vInitForm();
    void vResetConf();
    void vSetUmBox(int i, int iUm);
    void vSetFlowUm(int iUm);
    void vChk0Click();
    void vTxtLostFocus(int i);
    // The product-code filter of a key typed into box 20 to 25: true when the
    // key was taken (inserted or refused) by it.
    bool bKeySpoCod(int iBox, char32_t key);
    void vPrintRzt();
    void vPrintPage(int iPage);
    void vMsgFluPorTem(double v, int iLbl);
    bool bChkFlow(int i);
    bool bChkTemIn(int i);
    bool bChkTemOut(int i);
    bool bRunSelezione();
    bool bRunVerifica();
    void vSetUsrLenPac();
    void vSetUsrLenPacFromCbo();
    bool bSelCboWhere(int iCmb, bool bHide, const std::function<bool(const std::string &)> &match);
    std::string szCap(int iLbl) const;
    int16_t iFluCode(int iCmb) const;

    ST_RZT_CONF conf_;
    bool bUsrLenPac_ = false;
    bool bBattPick_ = false;
    bool bBattAvail_ = false;
    bool bTypingCode_ = false; // a typed code character is setting its control
    // The record holds the results of a run that finished (or of a saved
    // calculation shown): only then may it be saved.
    bool bRunDone_ = false;
    // The record and the additional data as the results on screen left them
    // (a finished run, or a saved calculation shown): what a save of those
    // results writes. Lists, boxes and dialogs that set the record between
    // runs leave the results on screen, as a typed box does; the save then
    // finds them no longer the inputs of those results.
    ST_RZT_CONF runConf_;
    ST_RZT_DAGG runDag_;
    void vKeepRunRecord();
    // True when a save would write the inputs the results on screen were
    // worked out from (and those results), and the motor and fan lists
    // still show the run's motor and fan as the catalogue has them.
    bool bRecordIsRun() const;
    std::string szBattFilter_;
    ui::XArray xaResGrid_;
    ui::XArray xaBattGrid_;
};

// After a selection with results: the selected unit (units, fans, rows,
// fin pitches, tubes in series) into the record's unit fields, as a
// following verification reads them.
void vTakeSelectedUnit(ST_RZT_CONF &p);

// Opens the configurator from the main window's buttons "Ventilatori"
// (Cmd(8), two circuits) and "Vent Mono" (Cmd(9), one circuit).
void vWireRztConfg();
