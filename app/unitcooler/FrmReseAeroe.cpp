/*
 * Builds and runs the window for capacity tables. Form_Load resets the table record and fills the
 * lists, and the three options set stRese_.iMode (0 for "Gamma", 1 for "Modello Delta T", 2 for
 * "Modello T Cella"), which decides which boxes and lists show. Each box is checked and stored
 * into stRese_ by iCheckInput. "&Calcolo" checks all six boxes, the refrigerant against the
 * family, and the range, then fills the item work table, runs stCalcRese and fills the grid.
 * shown_ keeps the inputs of the table on screen, so "Stampa su &File" writes those inputs even
 * after the boxes change, and vDropRows clears shown_ and the grid together.
 */
#include "app/unitcooler/FrmReseAeroe.h"

#include <QApplication>
#include <QEvent>

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/FamGamItmCbo.h"
#include "app/catalog/OpzCbo.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/FrmSetupExt.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/PrtFile.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/air/AirGrid.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

using namespace unitcooler;

namespace {

// Used to name a field in error messages by the caption its label shows.
std::string cap(const QLabel *l) { return l->text().toStdString(); }
// Gives the trimmed refrigerant description that is stored in stFre_ and stSel_.
std::string cmbText(const QComboBox *c) { return vb::Trim(c->currentText().toStdString()); }

using ui::WaitCursor;

// A plain number mask with two decimals in the regional form (the step and
// "to" boxes).
QString stepMask() { return QStringLiteral("###") + QString::fromStdString(gszDecSep) + QStringLiteral("##"); }

} // namespace

// Only the controls are built here; the lists and the starting values come later, from Form_Load
// through vInitForm.
FrmReseAeroe::FrmReseAeroe(QWidget *parent) : air::AirWindow(parent)
{
    setObjectName(QStringLiteral("FrmReseAeroe"));
    setWindowTitle(QStringLiteral("Selezione Rese Aeroevaporatore"));
    buildControls();
}

FrmReseAeroe::~FrmReseAeroe() = default;

void FrmReseAeroe::buildControls()
{
    // The client size is given in twips.
    ui::setClientSizeTwips(this, 11520, 7620);

    QGroupBox *calc = ui::addFrame(Frm, 1, this, "Calcolo", 120, 60, 3600, 1320);
    ui::addOption(Opt, 0, calc, "Gamma", 180, 270, 3300);
    ui::addOption(Opt, 1, calc, "Modello Delta T", 180, 600, 3300);
    ui::addOption(Opt, 2, calc, "Modello T Cella", 180, 930, 3300);
    // "Gamma" starts checked, and every option routes its click to Opt_Click with the option's
    // index.
    Opt[0]->setChecked(true);
    Opt.onClick([this](int i) { Opt_Click(i); });

    QGroupBox *mod = ui::addFrame(Frm, 4, this, "Modello", 3840, 60, 7560, 1320);
    ui::addLabel(Lbl, 6, mod, "Refrigerante", 120, 300, 1560);
    // Cmb[4] holds the refrigerants, Cmb[2] the ranges, and Cmb[3] and Cmb[1] share one position,
    // so at most one of them is visible at a time.
    ui::addCombo(Cmb, 4, mod, 1740, 270, 1800);
    ui::addCombo(Cmb, 2, mod, 120, 630, 7320);
    ui::addCombo(Cmb, 3, mod, 120, 960, 3600);
    ui::addCombo(Cmb, 1, mod, 120, 960, 3600);
    Cmb[3]->setHidden(true);
    Cmb[1]->setHidden(true);
    Cmb.onClick([this](int i) { Cmb_Click(i); });

    QGroupBox *dati = ui::addFrame(Frm, 0, this, "Dati Termici", 120, 1440, 7560, 1260);
    ui::addLabel(Lbl, 3, dati, "da", 2760, 270, 1080)->setAlignment(Qt::AlignCenter);
    ui::addLabel(Lbl, 4, dati, "a", 3960, 270, 1080)->setAlignment(Qt::AlignCenter);
    ui::addLabel(Lbl, 5, dati, "step", 5160, 270, 1080)->setAlignment(Qt::AlignCenter);
    ui::addLabel(Lbl, 0, dati, "Temperatura cella", 120, 585, 2580);
    ui::addLabel(Lbl, 1, dati, "Delta T", 120, 915, 2580);
    // Each pass adds one column: k=0 is "da", k=1 is "a" and k=2 is "step". Txt 0 to 2 form the
    // room temperature row and Txt 3 to 5 the delta T row. Each column sits 1200 twips to the
    // right of the one before, so k=1 lands at x 3960, under the "a" label.
    for (int k = 0; k < 3; ++k) {
        ui::addText(Txt, k, dati, 2760 + 1200 * k, 570, 1080, 285,
                    {Qt::AlignRight, 6, QStringLiteral("###.##")});
        ui::addText(Txt, 3 + k, dati, 2760 + 1200 * k, 900, 1080, 285, {Qt::AlignRight, 20, QStringLiteral("x")});
    }
    // These empty labels sit to the right of the step column, in the room temperature row and the
    // delta T row.
    ui::addLabel(Lbl, 60, dati, "", 6360, 585, 1080)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::addLabel(Lbl, 63, dati, "", 6360, 915, 1080)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ui::addButton(Cmd, 101, this, "&Calcolo", 7800, 1560, 1680);
    ui::addButton(Cmd, 100, this, "&Uscita", 9720, 1560, 1680);

    QGroupBox *prod = ui::addFrame(Frm, 5, this, "Prodotti", 120, 2760, 11280, 4740);
    vAddGrid(prod, 120, 270, 11040, 3900);
    ui::addButton(Cmd, 3, prod, "Stampa su &File", 120, 4260, 1920);
    Cmd.onClick([this](int i) { Cmd_Click(i); });

    // Only the two "from" boxes react to losing focus. The "to" and step boxes are checked only
    // when "&Calcolo" runs.
    Txt[0]->installEventFilter(this);
    Txt[3]->installEventFilter(this);
}

// Dispatches the focus loss of the watched boxes, then hands every event on to the base class so
// that normal handling still runs.
bool FrmReseAeroe::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        if (o == Txt[0])
            Txt_LostFocus(0);
        else if (o == Txt[3])
            Txt_LostFocus(3);
    }
    return ui::Form::eventFilter(o, e);
}

void FrmReseAeroe::Form_Load()
{
    // The order matters: translate the window, set the caption, clear the table record, then fill
    // the form.
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[FRM_RESE_AEROE].szTitle);
    vResetRese(stRese_);
    vInitForm();
}

void FrmReseAeroe::Form_Activate() { vSetStsBar(FRM_RESE_AEROE); }

// Opt_Click(0) runs before bInitDone_ is set in this method, so it drops no rows, and its
// Cmb_Click(3) returns at once.
void FrmReseAeroe::vInitForm()
{
    vResetStSelAer(stSel_);
    giMaxUnitEva = iLmtNum(stUsrCfg.flLmtNumGasEva);
    Opt[0]->setChecked(true);
    Opt_Click(0);
    vSetUmFld(0, UM_TEMP);
    vSetUmFld(3, UM_TEMP_DIFF);
    // The "to" values read as the "from" ones; the steps are differences in
    // the unit of their row, with two decimals in the regional form.
    vSetTxtUm(Txt[1], UM_TEMP);
    vSetTxtUm(Txt[4], UM_TEMP_DIFF);
    for (int i : {2, 5}) {
        ui::setTag(Txt[i], stepMask());
        ui::setMaxLength(Txt[i], 6);
    }
    vLoadGamCbo(Cmb[2], kKindAer, 0, 0, 0);
    vFillVelVen(Cmb[1]);
    air::vSetGridCols(TG, vReseGridCols());
    bInitDone_ = true;
    vLoadCmbSql(kDbVarnel, Cmb[4], szFreCboSql(false));
    // The starting values are a room temperature of 0 and a delta T of 4, each in its own unit.
    vSetTxtVal(Txt[0], 0, UM_TEMP);
    vSetTxtVal(Txt[3], 4, UM_TEMP_DIFF);
    xArrGrd_ = ui::XArray(-1, kReseCols - 1);
    vClearGrid();
}

// The option index is ignored: the method reads which option is checked.
void FrmReseAeroe::Opt_Click(int)
{
    // Another kind of table: the rows of the one before go.
    if (bInitDone_)
        vDropRows();
    // "Gamma" keeps one room temperature and one delta T. "Modello Delta T" opens the delta T "to"
    // and step boxes, and "Modello T Cella" opens the room temperature ones.
    const bool gamma = Opt[0]->isChecked();
    Cmb[3]->setHidden(gamma);
    // In "Gamma" the model list is hidden, so this call does nothing. Otherwise it takes the model
    // the list currently shows into stItm_ and moves the range list to that model's range.
    Cmb_Click(3);
    for (int i : {3, 4, 5})
        Lbl[i]->setHidden(gamma);
    if (gamma) {
        stRese_.iMode = 0;
        vShowVelVen();
        for (int i : {1, 2, 4, 5})
            Txt[i]->setHidden(true);
    } else if (Opt[1]->isChecked()) {
        stRese_.iMode = 1;
        Txt[1]->setHidden(true);
        Txt[2]->setHidden(true);
        Txt[4]->setHidden(false);
        Txt[5]->setHidden(false);
        Cmb[1]->setHidden(true);
        vLoadModelList();
    } else {
        stRese_.iMode = 2;
        Txt[1]->setHidden(false);
        Txt[2]->setHidden(false);
        Txt[4]->setHidden(true);
        Txt[5]->setHidden(true);
        Cmb[1]->setHidden(true);
        vLoadModelList();
    }
}

// Reads the range picked in Cmb[2] into stGam_ first, then fills the model list with the items of
// that family and range.
void FrmReseAeroe::vLoadModelList()
{
    vParseGamCbo(Cmb[2], kKindAer, stGam_);
    vLoadItmCbo(Cmb[3], kKindAer, stGam_.iFami, stGam_.iGamm, 3, "", 0);
}

// Works on a local ST_GAM, so stGam_ is left as it was. Example: in mode 0 with a range picked
// whose iFlgF is 2, the fan speed list shows; with iFlgF 1 it hides.
void FrmReseAeroe::vShowVelVen()
{
    ST_GAM gam;
    vParseGamCbo(Cmb[2], kKindAer, gam);
    const bool chosen = gam.iFami != 0 || gam.iGamm != 0;
    Cmb[1]->setHidden(!(stRese_.iMode == 0 && chosen && gam.iFlgF > 1));
}

// Does nothing when the refrigerant record fails to load or its bFlag is 0. Otherwise it shows the
// message and moves the list back to its first entry.
void FrmReseAeroe::vChkFre()
{
    if (!bLoadStFre(stFre_) || stFre_.bFlag == 0)
        return;
    vMsgErr("Contattare Uff. Tecnico OXU");
    if (Cmb[4]->currentIndex() != 0)
        vCmbSetIndex(Cmb[4], 0);
}

// Clicks are ignored until the form is initialised, and for lists that are hidden.
void FrmReseAeroe::Cmb_Click(int index)
{
    if (!bInitDone_ || Cmb[index]->isHidden())
        return;
    switch (index) {
    case 2:
        if (Cmb[2]->count() > 0) {
            vParseGamCbo(Cmb[2], kKindAer, stGam_);
            // A new range refills the model list. The fan speed list is then shown or hidden
            // again, even when the range list is empty.
            vLoadModelList();
        }
        vShowVelVen();
        break;
    case 3:
        if (Cmb[3]->count() > 0) {
            // A picked model pulls the range list to that model's range, and stGam_ is then read
            // back from the list.
            vParseItmCbo(Cmb[3], stItm_);
            vSetGamCbo(Cmb[2], kKindAer, stItm_, stItm_.iGamm);
            vParseGamCbo(Cmb[2], kKindAer, stGam_);
        }
        break;
    case 4:
        stFre_.szDes = cmbText(Cmb[4]);
        vChkFre();
        break;
    default: break;
    }
}

// Keeps stSel_ in step with the two "from" boxes once they hold an accepted value.
void FrmReseAeroe::Txt_LostFocus(int index)
{
    // A box left blank is refused by "&Calcolo"; leaving it says nothing.
    if (!bInitDone_ || bBoxBlank(Txt[index]) || iCheckInput(index))
        return;
    if (index == 0)
        stSel_.flTemCel = flTxtVal(Txt[0], UM_TEMP);
    else if (index == 3)
        stSel_.flDeltaT = flTxtVal(Txt[3], UM_TEMP_DIFF);
}

// Returns true after refusing the box. Boxes the current mode does not use pass without any check.
bool FrmReseAeroe::iCheckInput(int index)
{
    if (!bReseFieldUsed(stRese_.iMode, index))
        return false;
    // A temperature or delta T left blank, or any box holding what is not a
    // number ("-", "5-"), is refused with its own message naming the field,
    // never read as 0 (a step box by its row and its column: "Delta T
    // step"). A step left blank is "Step non corretto".
    {
        // The row caption is Lbl[0] for the boxes 0 to 2 and Lbl[1] for 3 to 5. For index 5 this
        // names the field "Delta T" + " " + "step".
        const std::string row = cap(Lbl[index < 3 ? 0 : 1]);
        const bool step = index == 2 || index == 5;
        const std::string msg = !step ? szBoxTextMsg(Txt[index], row)
                                : bBoxNotNumber(Txt[index]) ? szNotNumberFieldMsg(row + " " + cap(Lbl[5]))
                                                            : std::string();
        if (!msg.empty()) {
            vMsgErrRaw(msg);
            ui::refuseBox(Txt[index]);
            vDropRows();
            return true;
        }
    }
    // The box into the record (a temperature shown again in its form).
    switch (index) {
    case 0:
        // The value is stored before the range check, so stChkReseField sees it together with the
        // bounds already stored by earlier boxes.
        stRese_.flTCel0 = flTxtVal(Txt[0], UM_TEMP);
        vSetTxtVal(Txt[0], stRese_.flTCel0, UM_TEMP);
        break;
    case 1:
        stRese_.flTCel1 = flTxtVal(Txt[1], UM_TEMP);
        vSetTxtVal(Txt[1], stRese_.flTCel1, UM_TEMP);
        break;
    case 2: stRese_.flTCelStp = flTxtVal(Txt[2], UM_TEMP_DIFF); break;
    case 3: stRese_.flDt0 = flTxtVal(Txt[3], UM_TEMP_DIFF); break;
    case 4: stRese_.flDt1 = flTxtVal(Txt[4], UM_TEMP_DIFF); break;
    case 5: stRese_.flDtStp = flTxtVal(Txt[5], UM_TEMP_DIFF); break;
    default: return false;
    }
    // The whole record is checked for this index; the two row captions are passed so a message can
    // name both rows.
    const ReseFieldMsg m = stChkReseField(stRese_, index, cap(Lbl[0]), cap(Lbl[1]));
    if (!m.bRefused()) {
        // The value as taken (a bound typed in other units is that bound).
        if (index == 0 || index == 1)
            vKeepTxtVal(Txt[index], index == 0 ? stRese_.flTCel0 : stRese_.flTCel1, UM_TEMP);
        else if (index == 3 || index == 4)
            vKeepTxtVal(Txt[index], index == 3 ? stRese_.flDt0 : stRese_.flDt1, UM_TEMP_DIFF);
        return false;
    }
    // A refusal carries either text ready to show (szRaw) or a message that vMsgErr shows (szMsg).
    if (!m.szRaw.empty())
        vMsgErrRaw(m.szRaw);
    else
        vMsgErr(m.szMsg);
    ui::refuseBox(Txt[index]);
    vDropRows();
    return true;
}

void FrmReseAeroe::Cmd_Click(int index)
{
    // giCtxType is set before any command is dispatched.
    giCtxType = FRM_RESE_AEROE;
    switch (index) {
    case 100: closeWith(ui::kCmdUscita); break;
    case 101: vCalcolo(); break;
    case 3:
        // "Stampa su &File" does nothing while the grid array holds no rows.
        if (air::bXArrNotEmpty(xArrGrd_))
            vPrintFile();
        break;
    default: break;
    }
}

void FrmReseAeroe::vDropRows()
{
    vClearGrid();
    shown_ = Shown{};
}

void FrmReseAeroe::vCalcolo()
{
    // No row of an earlier table stays under the new inputs, nor goes to
    // the file with them.
    vDropRows();
    vResetStSelAer(stSel_);
    // stSel_.flDeltaT is needed before the checks because szFam5MsgRese reads it further down.
    stSel_.flDeltaT = flTxtVal(Txt[3], UM_TEMP_DIFF);
    // The boxes are checked in index order, and each stores its value into stRese_. Later checks
    // therefore see earlier values, and the first refusal ends the calculation.
    for (int i : {0, 1, 2, 3, 4, 5})
        if (iCheckInput(i))
            return;
    vParseGamCbo(Cmb[2], kKindAer, stGam_);
    const std::string fam = szFreFamMsgRese(stFre_.szDes, stGam_.iFami);
    if (!fam.empty()) {
        vMsgErrRaw(szTranslate(fam));
        return;
    }
    // A range of 0 means no range is picked.
    if (stGam_.iGamm == 0) {
        vMsgErr("Selezionare una Gamma");
        return;
    }
    const std::string fam5 =
        szFam5MsgRese(stGam_.iFami, stGam_.iGamm, stRese_.flTCel0, stSel_.flDeltaT, cap(Lbl[0]), cap(Lbl[1]));
    if (!fam5.empty()) {
        vMsgErrRaw(fam5);
        return;
    }
    // This only warns; the calculation goes on.
    if (bReseUnderDev(stGam_.iFami, stGam_.iGamm))
        vMsgErr("Under developement\r\nPlease contact Brevant Technical Department");

    stSel_.iSelMode = stRese_.iMode;
    stSel_.flTemCel = flTxtVal(Txt[0], UM_TEMP);
    stSel_.flDeltaT = flTxtVal(Txt[3], UM_TEMP_DIFF);
    std::string szCod;
    // In the model modes the code of the picked model is passed on. In "Gamma" szCod stays empty,
    // and the fan speed is read only when its list is visible.
    if (stRese_.iMode != 0) {
        vParseItmCbo(Cmb[3], stItm_);
        szCod = vb::Trim(stItm_.szCod);
    } else if (bCmbVisible(Cmb[1])) {
        stSel_.iVelVen = iGetVelVen(Cmb[1]);
    }
    stSel_.szFreDes = cmbText(Cmb[4]);

    // The wait cursor lasts until the method returns.
    WaitCursor wait;
    vClrItmAppo();
    vSetFlgOpzMoto(0, 0);
    // When the item work table cannot be filled, the grid is cleared and nothing is calculated.
    if (!bFillItmRese(stGam_.iFami, stGam_.iGamm, szCod, stSel_.iVelVen)) {
        vClearGrid();
        return;
    }
    // The evaporating temperature is the first room temperature minus the first delta T: 0 − 4
    // gives −4.
    stRese_.flTEva = stRese_.flTCel0 - stRese_.flDt0;
    vCalcRese();
    vFillGrid();
}

// bMissingShown_ records that the "no product" message has already been shown, so that vFillGrid
// does not show it twice.
void FrmReseAeroe::vCalcRese()
{
    bMissingShown_ = false;
    const ReseRun run = stCalcRese(stRese_, stSel_.szFreDes);
    if (run.lMissing > 0 && run.bWriteOk) {
        vClearGrid();
        vMsgErr("Nessun prodotto rispondente");
        bMissingShown_ = true;
    }
}

void FrmReseAeroe::vFillGrid()
{
    const ST_OPZ none;
    // Prices are worked out with no options picked.
    vCalcPrzItmAppo(kKindAer, 1, none, none, none, none, none);
    vClearGrid();
    const int n = iFillReseArray(xArrGrd_, stRese_.iMode);
    // A negative count leaves the grid cleared and shown_ as vDropRows left it, so printing to
    // file stays off.
    if (n < 0)
        return;
    if (n == 0 && !bMissingShown_)
        vMsgErr("Nessun prodotto rispondente");
    // The grid now shows this table: its file names these inputs.
    shown_ = Shown{stRese_, stSel_.szFreDes, stSel_.iSelMode};
    // Rows can be selected only in "Gamma" and only when there are rows.
    air::vShowGrid(TG, xArrGrd_, stSel_.iSelMode == 0 && n > 0);
}

void FrmReseAeroe::vPrintFile()
{
    PrtFile file;
    if (!bPrtFileBegin(file))
        return;
    // The inputs the rows were computed with, whatever the boxes hold now.
    ST_PRT prt;
    // The print context is −1 for a "Gamma" table and 0 for a model table.
    vInitStPrt(prt, PRT_CTX_RESE, shown_.iSelMode == 0 ? -1 : 0);
    vPrtDatInput(prt, shown_.rese, shown_.szFre);
    vPrtDatCaption(prt);
    if (!bWriteReseFile(file, prt, xArrGrd_)) {
        // The rows could not be staged (reported): no file.
        QApplication::restoreOverrideCursor();
        return;
    }
    // The file is finished only after the rows have been written.
    bPrtFileEnd(file);
}
