/*
 * Builds and runs the window that selects or verifies unit coolers. In "Selezione", eSelezione
 * picks models from the room temperature, delta T or evaporating temperature, required capacity,
 * minimum units, family, range and options; in "Verifica", eVerifica rates the one model picked in
 * Cmb[3]. The temperature boxes are linked: delta T and evaporating temperature follow each other
 * through the room temperature, and the humidity follows delta T. The family, range and model
 * lists drive one another, and the picture, refrigerant and option lists follow them. "&Calcolo"
 * checks the boxes, the refrigerant and the options before calculating, and shown_ keeps the
 * inputs of the rows on screen for sorting and printing. "&Rese" opens FrmReseAeroe modally, and
 * vOnActivate runs when it closes.
 */
#include "app/unitcooler/FrmSelAeroe.h"
#include "app/catalog/CatKeys.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cmath>
#include <utility>

#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/FrmSetupExt.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/PrtLayout.h"
#include "app/output/TecData.h"
#include "app/selection/Corrections.h"
#include "app/selection/Limits.h"
#include "app/selection/Pictures.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/air/AirGrid.h"
#include "app/selection/air/AirPrint.h"
#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/PrtAeroE.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/AerGrid.h"
#include "app/unitcooler/calc/AerPrint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

using namespace unitcooler;

namespace {

// Used to read the minimum-units box.
std::string txt(const QLineEdit *t) { return t->text().toStdString(); }
std::string cap(const QLabel *l) { return l->text().toStdString(); }
std::string cmbText(const QComboBox *c) { return vb::Trim(c->currentText().toStdString()); }

// Field rows of the "Dati" frame: index, caption.
const struct {
    int index;
    const char *caption;
} kFields[] = {
    {0, "Temperatura cella"},         {1, "Delta T"},
    {2, "Temperatura evaporazione"},  {3, "Umidita' rel. cella"},
    {4, "Capacita'"},                 {5, "Minimo numero di unita' in cella"},
};

// One caption for each option list Cmb[5] to Cmb[9], shown in the labels Lbl[105] to Lbl[109].
const char *const kOpzCaps[5] = {"Scambiatore", "Carrozzeria", "Alimentazione motoventilatori", "Tipo motoventilatori",
                                 "Sbrinamento"};

using ui::WaitCursor;

} // namespace

FrmSelAeroe::FrmSelAeroe(QWidget *parent) : air::AirSelWindow(parent)
{
    setObjectName(QStringLiteral("FrmSelAeroe"));
    setWindowTitle(QStringLiteral("Selezione Aeroevaporatore"));
    buildControls();
}

FrmSelAeroe::~FrmSelAeroe() = default;

void FrmSelAeroe::buildControls()
{
    ui::setClientSizeTwips(this, 11520, 8640);

    QGroupBox *calc = ui::addFrame(Frm, 0, this, "Calcolo", 120, 60, 3000, 615);
    ui::addOption(Opt, 0, calc, "Selezione", 180, 270, 1320);
    ui::addOption(Opt, 1, calc, "Verifica", 1620, 270, 1260);
    Opt[0]->setChecked(true);
    Opt.onClick([this](int i) { Opt_Click(i); });

    QGroupBox *dati = ui::addFrame(Frm, 1, this, "Dati", 120, 720, 5520, 2460);
    for (const auto &f : kFields) {
        const int y = 300 + f.index * 345;
        ui::addLabel(Lbl, f.index, dati, f.caption, 120, y + 15, 3180);
        ui::addText(Txt, f.index, dati, 3360, y, 1080);
        // The minimum-units row is a count, so it gets no label to its right.
        if (f.index != 5)
            ui::addLabel(Lbl, 60 + f.index, dati, "", 4500, y + 15, 900)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Humidity is computed from delta T and never typed, so its box takes no input or focus.
    Txt[3]->setEnabled(false);
    Txt[3]->setFocusPolicy(Qt::NoFocus);
    // The minimum-units box takes at most two digits.
    ui::setUpTextBox(Txt[5], {Qt::AlignRight, 2, QStringLiteral("##")});

    QGroupBox *mod = ui::addFrame(Frm, 2, this, "Modello", 5760, 60, 5640, 1860);
    ui::addLabel(Lbl, 6, mod, "Refrigerante", 120, 300, 1560);
    ui::addCombo(Cmb, 0, mod, 1740, 270, 1800);
    ui::addLabel(Lbl, 110, mod, "Applicazione", 3660, 300, 1800);
    ui::addCombo(Cmb, 10, mod, 3660, 270, 1860);
    ui::addCombo(Cmb, 1, mod, 120, 660, 5400);
    ui::addCombo(Cmb, 2, mod, 120, 1020, 5400);
    ui::addCombo(Cmb, 3, mod, 120, 1380, 3480);
    ui::addCombo(Cmb, 4, mod, 3720, 1380, 1800);
    // Picking the range the list already shows runs its handling too: the
    // list itself reports only a change of its item.
    connect(Cmb[2], &QComboBox::activated, this, [this] {
        // std::exchange reads the flag and clears it in one step. If case 2 of Cmb_Click already
        // ran for this pick, the flag is set and this activation only clears it; otherwise, as
        // when the item already shown is picked again, the handling runs here.
        if (!std::exchange(bGamRan_, false))
            Cmb_Click(2);
    });
    // The model list shows only in "Verifica", and the fan speed list only for a range whose iFlgF
    // is above 1.
    Cmb[3]->setHidden(true);
    Cmb[4]->setHidden(true);

    QGroupBox *opz = ui::addFrame(Frm, 3, this, "Opzioni / Specialita'", 5760, 1980, 5640, 2280);
    for (int k = 0; k < 5; ++k) {
        // The option rows are 330 twips apart, so k=4 sits at y 1590.
        const int y = 270 + k * 330;
        ui::addLabel(Lbl, 105 + k, opz, kOpzCaps[k], 120, y + 30, 2460);
        ui::addCombo(Cmb, 5 + k, opz, 2640, y, 2880);
    }
    // This label later shows the joined suffix codes of the five option lists.
    ui::addLabel(Lbl, 30, opz, "Suffissi delle Opzioni Selezionate", 120, 1950, 5400);
    Cmb.onClick([this](int i) { Cmb_Click(i); });

    vAddImg(120, 3300, 2160, 960);

    ui::addButton(Cmd, 101, this, "&Calcolo", 2400, 3420, 1260);
    ui::addButton(Cmd, 104, this, "&Limiti dimensionali", 3780, 3420, 1860);
    ui::addButton(Cmd, 105, this, "&Rese", 2400, 3870, 1260);
    ui::addButton(Cmd, 110, this, "?", 3780, 3870, 600);

    QGroupBox *prod = ui::addFrame(Frm, 4, this, "Prodotti", 120, 4380, 11280, 3660);
    // Clicks on column headers go to TG_HeadClick.
    vAddGrid(prod, 120, 270, 11040, 3270, [this](int c) { TG_HeadClick(c); });

    vAddGridButtons(8160, "&Aggiungi al carrello", 9900);
    Cmd.onClick([this](int i) { Cmd_Click(i); });

    // Only the four temperature and humidity boxes react to losing focus; capacity and minimum
    // units are checked by "&Calcolo".
    for (int i = 0; i <= 3; ++i)
        Txt[i]->installEventFilter(this);
}

bool FrmSelAeroe::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut)
        for (int i = 0; i <= 3; ++i)
            if (o == Txt[i])
                Txt_LostFocus(i);
    return ui::Form::eventFilter(o, e);
}

// ---- Set-up -----------------------------------------------------------------

void FrmSelAeroe::Form_Load()
{
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[FRM_SEL_AEROE].szTitle);
    vResetStLmtDim(stLmtDim);
    vInitForm();
}

void FrmSelAeroe::Form_Activate() { vOnActivate(); }

// Runs from Form_Activate and again after the "&Rese" window closes. It restarts the form only
// when giFrmAct is FRM_RESE_AEROE, and it always refreshes the status bar, the suffix label and
// the limits button.
void FrmSelAeroe::vOnActivate()
{
    // Back from the capacity tables: the window starts afresh.
    if (giFrmAct == FRM_RESE_AEROE) {
        vAppendMainCaption(stFrmTitle[FRM_SEL_AEROE].szTitle);
        vResetStLmtDim(stLmtDim);
        vInitForm();
    }
    vSetStsBar(FRM_SEL_AEROE);
    vSetSfxOpz(30);
    vSetBtnLmtDim(Cmd[104], stLmtDim.gbLmtDim != 0);
}

void FrmSelAeroe::vInitForm()
{
    vResetStSelAer(stSel_);
    vClrTbSort();
    // The lists are refilled: nothing of an earlier choice is left.
    stFam_ = ST_FAM{};
    stGam_ = ST_GAM{};
    vResetStItm(stItm_);
    giMaxUnitEva = iLmtNum(stUsrCfg.flLmtNumGasEva);
    // When the cold room calculation holds a result, its room temperature and load are filled in.
    // The load is divided by 1000 for the kW box: 3500 shows as 3.5.
    if (stCella.bCalcOk != 0) {
        vSetTxtVal(Txt[0], stCella.flTemCell, UM_TEMP);
        vSetTxtVal(Txt[4], stCella.flCarOrar / 1000, UM_POWER_KW);
    }
    Cmb[10]->setHidden(true);
    Lbl[110]->setHidden(true);
    Cmd[105]->setHidden(false);
    vSetUmFld(0, UM_TEMP);
    vSetUmFld(1, UM_TEMP_DIFF);
    vSetUmFld(4, UM_POWER_KW);
    vSetUmFld(2, UM_TEMP);
    // The humidity row shows only when that calculation exists and its iApplica is 0 or 5.
    const bool rh = stCella.bCalcOk != 0 && (stCella.iApplica == 0 || stCella.iApplica == 5);
    for (QWidget *w : {static_cast<QWidget *>(Txt[3]), static_cast<QWidget *>(Lbl[3]), static_cast<QWidget *>(Lbl[63])})
        w->setHidden(!rh);
    if (rh)
        vSetUmFld(3, UM_PCT);
    // The minimum number of units starts at 1.
    ui::setBoxText(Txt[5], QStringLiteral("1"));
    vLoadCmbSql(kDbVarnel, Cmb[0], szFreCboSql(false));
    vLoadFamCbo(Cmb[1], kKindAer, -1);
    vLoadGamCbo(Cmb[2], kKindAer, 0, 0, 0);
    vFillVelVen(Cmb[4]);
    Cmb[4]->setHidden(true);
    Lbl[30]->clear();
    air::vSetGridCols(TG, vAerGridCols());
    vInitOpz();
    vShowImgGam();
    xArrGrd_ = ui::XArray(-1, kAerCols - 1);
    vClearGrid();
    // The flag is set before the Cmb_Click(2) below, which would otherwise return at once. Only
    // the refrigerant list (index 0) is handled before this point.
    bInitDone_ = true;
    // The window opens on the range its list shows: the family list, the
    // options and the picture follow that range as when it is picked, so
    // that "&Calcolo" selects in what the window shows.
    if (Cmb[2]->count() > 0)
        Cmb_Click(2);
}

// Options come from the range of the parsed model when that model has a range. Otherwise they come
// from the range list, and with no range they fall back to reset defaults. Each of the five lists
// is loaded with its range flag and default.
void FrmSelAeroe::vInitOpz()
{
    Cmd[2]->setHidden(true);
    vParseItmCbo(Cmb[3], stItm_);
    if (stItm_.iGamm != 0) {
        vGamOpzOfItm(stGam_, stItm_);
    } else {
        vParseGamCboAll(Cmb[2], kKindAer, stGam_);
        if (stGam_.iGamm == 0)
            vResetStGamOpz(stGam_);
    }
    vLoadOpzCbo(Cmb[5], 1, stGam_.iFlgScam, stGam_.iDefScam);
    vLoadOpzCbo(Cmb[6], 2, stGam_.iFlgCarr, stGam_.iDefCarr);
    vLoadOpzCbo(Cmb[7], 3, stGam_.iFlgAlim, stGam_.iDefAlim);
    vLoadOpzCbo(Cmb[8], 4, stGam_.iFlgMoto, stGam_.iDefMoto);
    vLoadOpzCbo(Cmb[9], 5, stGam_.iFlgSbri, stGam_.iDefSbri);
    vSetSfxOpz(30);
}

void FrmSelAeroe::vSetSfxOpz(int iLbl)
{
    // Joins the codes picked in the five option lists into the label whose index is passed in,
    // here always 30.
    Lbl[iLbl]->setText(QString::fromStdString(szJoinCodCmb(5, Cmb[5], Cmb[6], Cmb[7], Cmb[8], Cmb[9])));
}

void FrmSelAeroe::vLoadModCbo()
{
    vParseFamCbo(Cmb[1], kKindAer, stFam_);
    vParseGamCbo(Cmb[2], kKindAer, stGam_);
    const int16_t vel = iGetVelVen(Cmb[4]);
    // The range's family is used when no family is picked or when a range is picked. Example:
    // family 0 and range 0 give stGam_.iFami, while family 3 and range 0 give 3.
    const int16_t fam = stFam_.iFami == 0 || stGam_.iGamm != 0 ? stGam_.iFami : stFam_.iFami;
    vLoadItmCbo(Cmb[3], kKindAer, fam, stGam_.iGamm, vel, "", -1);
}

void FrmSelAeroe::vShowImgGam()
{
    // The model's picture, the range's, the family's, the default one: the
    // first that loads.
    if (bCmbVisible(Cmb[3]) && Cmb[3]->count() > 0) {
        ST_ITEM itm;
        vParseItmCbo(Cmb[3], itm);
        if (bLoadImg(szGetImgItm(kKindAer, itm.iFami, itm.iGamm, itm.szCod)))
            return;
    }
    ST_GAM gam;
    vParseGamCbo(Cmb[2], kKindAer, gam);
    if (gam.iGamm != 0 && bLoadImg(szGetImgGam(gam)))
        return;
    ST_FAM fam;
    vParseFamCbo(Cmb[1], kKindAer, fam);
    if (fam.iFami != 0 && bLoadImg(szGetImgFam(fam)))
        return;
    bLoadImg("DefFreF.jpg");
}

// Every picture of this window is looked up in the "FreF" group.
bool FrmSelAeroe::bLoadImg(const std::string &szName) { return bShowImg("FreF", szName); }

void FrmSelAeroe::vSetFreByFam(int which)
{
    // The refrigerant list is left alone while it holds fewer than 7 entries.
    if (Cmb[0]->count() < 7)
        return;
    // which 2 takes the range's family, which 1 the picked family, and any other value 0.
    // iFreIdxOfFam turns the family into the entry to pick.
    const int16_t fam = which == 2 ? stGam_.iFami : which == 1 ? stFam_.iFami : 0;
    const int idx = iFreIdxOfFam(fam);
    vCmbSetVisible(Cmb[0], false);
    vCmbSetIndex(Cmb[0], idx);
    vCmbSetVisible(Cmb[0], true);
}

// Returns true only when at least one message was shown. A refrigerant record that fails to load
// returns false with no message.
bool FrmSelAeroe::bChkFreFam()
{
    stFre_.szDes = cmbText(Cmb[0]);
    if (!bLoadStFre(stFre_))
        return false;
    const std::vector<std::string> msgs = vFreFamMsgs(stFre_.szDes, stGam_.iFami, stFam_.iFami);
    for (const std::string &m : msgs)
        vMsgErr(m);
    return !msgs.empty();
}

// ---- Handlers ---------------------------------------------------------------

void FrmSelAeroe::Cmb_Click(int index)
{
    // The refrigerant list is handled even before initialisation. Any other list is handled only
    // after it, and none while hidden.
    if (!bInitDone_ && index != 0)
        return;
    if (Cmb[index]->isHidden())
        return;
    switch (index) {
    case 0: bChkFreFam(); break;
    case 1:
        if (Cmb[1]->count() > 0) {
            vParseFamCbo(Cmb[1], kKindAer, stFam_);
            // A new family reloads its ranges, the models when their list is visible, the
            // refrigerant and the picture. The fan speed list hides and the options are reset even
            // when the family list is empty.
            vLoadGamCbo(Cmb[2], kKindAer, stFam_.iFami, 0, 0);
            if (bCmbVisible(Cmb[3]))
                vLoadModCbo();
            vSetFreByFam(1);
            vShowImgGam();
        }
        Cmb[4]->setHidden(true);
        vInitOpz();
        break;
    case 2:
        if (Cmb[2]->count() > 0) {
            // A pick of the user raises the list's activation after this:
            // the handling has run for it.
            bGamRan_ = true;
            // The timer clears the flag once the current event is done. When this call did not
            // come from a user pick, so no activation follows, the next real pick is therefore not
            // swallowed.
            QTimer::singleShot(0, this, [this] { bGamRan_ = false; });
            vParseGamCbo(Cmb[2], kKindAer, stGam_);
            Cmb[4]->setHidden(!(stGam_.iFlgF > 1));
            vSetFamCbo(Cmb[1], kKindAer, stGam_.iFami);
            vParseFamCbo(Cmb[1], kKindAer, stFam_);
            // The range list is refilled with the ranges of that family, then the picked range is
            // selected again by its key.
            vLoadGamCbo(Cmb[2], kKindAer, stGam_.iFami, 0, 0);
            ST_ITEM keys;
            keys.iFami = stGam_.iFami;
            vSetGamCbo(Cmb[2], kKindAer, keys, stGam_.iGamm);
            if (Opt[1]->isChecked())
                vLoadModCbo();
            vShowImgGam();
            vInitOpz();
            vSetFreByFam(2);
        }
        break;
    case 3:
        if (Cmb[3]->count() > 0) {
            vParseItmCbo(Cmb[3], stItm_);
            vSetFamCbo(Cmb[1], kKindAer, stItm_.iFami);
            vSetGamCbo(Cmb[2], kKindAer, stItm_, stItm_.iGamm);
            vParseGamCbo(Cmb[2], kKindAer, stGam_);
            // The fan speed list is set from the range's iFlgF and the model's iFluType.
            vSetVelCbo(Cmb[4], stGam_.iFlgF, stItm_.iFluType);
            vInitOpz();
            vShowImgGam();
        }
        break;
    case 4: vLoadModCbo(); break;
    default:
        // Any change in the option lists 5 to 9 rewrites the suffix label.
        if (index >= 5 && index <= 9)
            vSetSfxOpz(30);
        break;
    }
}

void FrmSelAeroe::Opt_Click(int)
{
    // "Verifica" shows the model list, hides the capacity row and fixes the minimum units at 1.
    // "Selezione" clears the capacity box.
    const bool ver = Opt[1]->isChecked();
    Cmb[3]->setHidden(!ver);
    for (QWidget *w : {static_cast<QWidget *>(Txt[4]), static_cast<QWidget *>(Lbl[4]), static_cast<QWidget *>(Lbl[64])})
        w->setHidden(ver);
    Txt[5]->setEnabled(!ver);
    if (ver) {
        ui::setBoxText(Txt[5], QStringLiteral("1"));
        vLoadModCbo();
    } else {
        Txt[4]->clear();
    }
    vInitOpz();
}

void FrmSelAeroe::Txt_LostFocus(int index)
{
    // Only boxes 0 to 3 are handled, and only after initialisation.
    if (index < 0 || index > 3 || !bInitDone_)
        return;
    // A box left blank is refused by "&Calcolo"; leaving it says nothing, but
    // what was worked out from it no longer holds, nor do the rows.
    if (bBoxBlank(Txt[index])) {
        if (index == 0 || index == 1)
            Txt[2]->clear();
        if (index == 1)
            Txt[3]->clear();
        vDropRows();
        return;
    }
    const std::string msg = szCheckField(index);
    if (!msg.empty()) {
        // Left for "&Calcolo": the calculation refuses the box itself, and
        // no message box here swallows the click.
        if (QApplication::focusWidget() == Cmd[101])
            return;
        vRefuseField(index, msg);
        // What was worked out from the refused value goes with it: the
        // evaporating temperature of the old room, or the evaporating
        // temperature and the humidity of the old delta T; and so do the
        // rows, computed with inputs the boxes no longer hold.
        if (index == 0 || index == 1)
            Txt[2]->clear();
        if (index == 1)
            Txt[3]->clear();
        vDropRows();
        return;
    }
    stSel_.flTemCel = flTxtVal(Txt[0], UM_TEMP);
    // A new room temperature keeps the delta T: the evaporating temperature
    // and the humidity follow it, as they follow a new delta T.
    if (index == 0 && szBoxTextMsg(Txt[1], std::string()).empty())
        index = 1;
    if (index == 1) {
        stSel_.flDeltaT = flTxtVal(Txt[1], UM_TEMP_DIFF);
        // Humidity is derived from delta T through flRHFromDt and shown in percent.
        stSel_.flUmiRel = flRHFromDt(stSel_.flDeltaT);
        vSetTxtVal(Txt[3], stSel_.flUmiRel, UM_PCT);
        vSetTxtVal(Txt[2], stSel_.flTemCel - stSel_.flDeltaT, UM_TEMP);
    } else if (index == 2) {
        stSel_.flTemEva = flTxtVal(Txt[2], UM_TEMP);
        // A typed evaporating temperature sets delta T: room 2 minus evaporating −6 gives 8.
        stSel_.flDeltaT = stSel_.flTemCel - stSel_.flTemEva;
        vSetTxtVal(Txt[1], stSel_.flDeltaT, UM_TEMP_DIFF);
        stSel_.flUmiRel = flRHFromDt(stSel_.flDeltaT);
        vSetTxtVal(Txt[3], stSel_.flUmiRel, UM_PCT);
    }
}

// Returns 0 when the box is accepted and −1 after a refusal.
int16_t FrmSelAeroe::iCheckInput(int index)
{
    const std::string msg = szCheckField(index);
    if (msg.empty())
        return 0;
    vRefuseField(index, msg);
    return -1;
}

void FrmSelAeroe::vRefuseField(int index, const std::string &msg)
{
    vMsgErrRaw(msg);
    ui::refuseBox(Txt[index]);
}

// Checks the text form first and then the range of the value, and stores the value it read into
// stSel_ as it goes.
std::string FrmSelAeroe::szCheckField(int index)
{
    std::string msg;
    const std::string caption = cap(Lbl[index]);
    // A temperature left blank, and a box holding what is not a number
    // ("-", "5-", "--5"), are refused with their own message, never read as 0.
    if (index >= 0 && index <= 2)
        msg = szBoxTextMsg(Txt[index], caption);
    else if ((index == 4 || index == 5) && bBoxNotNumber(Txt[index]))
        msg = szNotNumberFieldMsg(caption);
    // A refused delta T leaves 6 in stSel_.flDeltaT.
    if (!msg.empty() && index == 1)
        stSel_.flDeltaT = 6;
    // When the text check has already refused the box, the switch takes −1 and the range checks
    // are skipped.
    switch (msg.empty() ? index : -1) {
    case 0: {
        double t = flTxtVal(Txt[0], UM_TEMP);
        msg = szTemCelMsg(t, stCella.bCalcOk != 0, stCella.iApplica, caption);
        stSel_.flTemCel = t;
        vSetTxtVal(Txt[0], t, UM_TEMP);
        break;
    }
    case 1: {
        // The maximum delta T depends on the refrigerant, family and range, and is kept for
        // eSelezione.
        flDtMax_ = flGetDtMax(cmbText(Cmb[0]), stGam_.iFami, stGam_.iGamm);
        double dt = flTxtVal(Txt[1], UM_TEMP_DIFF);
        msg = szDeltaTMsg(dt, flDtMax_, caption);
        stSel_.flDeltaT = msg.empty() ? dt : 6;
        if (msg.empty())
            vKeepTxtVal(Txt[1], dt, UM_TEMP_DIFF);
        break;
    }
    case 2: {
        double t = flTxtVal(Txt[2], UM_TEMP);
        msg = szTemEvaMsg(t, caption);
        stSel_.flTemEva = t;
        if (msg.empty())
            vKeepTxtVal(Txt[2], t, UM_TEMP);
        break;
    }
    case 4: {
        const double kw = flTxtVal(Txt[4], UM_POWER_KW);
        stSel_.flCapReq = kw;
        vSetTxtVal(Txt[4], kw, UM_POWER_KW);
        msg = szCapReqMsg(kw, caption);
        break;
    }
    case 5: {
        double v = 0;
        const std::string t = vb::Trim(txt(Txt[5]));
        // Text that does not parse, a non-finite value, or one beyond 32767 either way becomes 0
        // before CInt, so the count fits int16_t: "40000" is taken as 0.
        if (!vb::parseRegional(t, v) || !std::isfinite(v) || std::fabs(v) > 32767)
            v = 0;
        const int16_t n = vb::CInt(v);
        stSel_.iMinUni = n;
        // The box is rewritten with the whole number that was taken.
        ui::setBoxText(Txt[5], QString::fromStdString(vb::Trim(vb::CStr(n))));
        msg = szMinUniMsg(n, giMaxUnitEva, caption);
        break;
    }
    default: break;
    }
    return msg;
}

void FrmSelAeroe::Cmd_Click(int index)
{
    giCtxType = 1;
    // Commands the base class shares are handled by bCmdShared. Of the rest, only "&Rese" (105)
    // acts here.
    if (bCmdShared(index) || index != 105)
        return;
    {
        // The capacity window is destroyed at the end of this block, before the form refreshes.
        FrmReseAeroe f(this);
        f.showModal();
    }
    vOnActivate();
}

// ---- "&Calcolo" ---------------------------------------------------------------

void FrmSelAeroe::vDropRows()
{
    vClearGrid();
    vClrTbSort();
    shown_ = Shown{};
}

void FrmSelAeroe::vCalcolo()
{
    // No row of an earlier calculation stays under the new inputs, nor is
    // printed with them.
    vDropRows();
    vResetStSelAer(stSel_);
    // The evaporating temperature and delta T are read before the checks, because szCheckField
    // stores into stSel_ only the field it checks.
    stSel_.flTemEva = flTxtVal(Txt[2], UM_TEMP);
    stSel_.flDeltaT = flTxtVal(Txt[1], UM_TEMP_DIFF);
    // Room temperature, delta T and evaporating temperature are checked in that order. The first
    // refusal stops the calculation.
    for (int i : {0, 1, 2}) {
        if (iCheckInput(i) != 0) {
            // No humidity of a delta T that is not accepted.
            if (i == 1)
                Txt[3]->clear();
            return;
        }
    }
    // The humidity of the delta T accepted.
    stSel_.flUmiRel = flRHFromDt(stSel_.flDeltaT);
    vSetTxtVal(Txt[3], stSel_.flUmiRel, UM_PCT);
    const std::string fam5 = szFam5Msg(stGam_.iFami, stGam_.iGamm, stSel_.flTemCel, stSel_.flDeltaT, cap(Lbl[0]),
                                       cap(Lbl[1]));
    if (!fam5.empty()) {
        vMsgErrRaw(fam5);
        return;
    }
    // A refrigerant that cannot be read ends the calculation with no row,
    // the file and why said once: the calculation does not go on unchecked.
    bool bFreRefused = false;
    // bCatReads runs the refrigerant check. A false return clears the item work table and stops,
    // while a refusal the check itself reports stops with no further message.
    if (!bCatReads([&] { bFreRefused = bChkFreFam(); })) {
        vClrItmAppo();
        return;
    }
    if (bFreRefused)
        return;
    if (bFreLowTempRefused(stFre_.szDes, stSel_.flTemEva)) {
        vMsgErr("With evaporating temperatures lower than -10 please contact Brevant's Technical Office");
        return;
    }
    if (Opt[0]->isChecked()) {
        stSel_.iSelMode = 0;
    } else {
        // In "Verifica" the hidden capacity box is set to 1 so that its check passes.
        ui::setBoxText(Txt[4], QStringLiteral("1"));
        stSel_.iSelMode = 1;
    }
    if (iCheckInput(4) != 0)
        return;
    stSel_.flTemCel = flTxtVal(Txt[0], UM_TEMP);
    stSel_.flDeltaT = flTxtVal(Txt[1], UM_TEMP_DIFF);
    // The box holds kW and the record watts: 3.5 becomes 3500.
    stSel_.flCapReq = flTxtVal(Txt[4], UM_POWER_KW) * 1000;
    stSel_.flTemEva = flTxtVal(Txt[2], UM_TEMP);
    if (iCheckInput(5) != 0)
        return;

    stSel_.szFreDes = cmbText(Cmb[0]);
    vParseFamCbo(Cmb[1], kKindAer, stFam_);
    stSel_.iFami = stFam_.iFami;
    vParseGamCbo(Cmb[2], kKindAer, stGam_);
    stSel_.iGamm = stGam_.iGamm;
    if (stSel_.iSelMode != 0) {
        vParseItmCbo(Cmb[3], stItm_);
        stSel_.szCod = stItm_.szCod;
    }
    stSel_.iVelVen = iGetVelVen(Cmb[4]);
    stSel_.szSfxCap = Lbl[30]->text().toStdString();

    // The exchanger option is checked and copied before the item work table is cleared; the other
    // four options are checked in order after it.
    if (bChkOpzStop(Cmb[5], stOpzScam_, cap(Lbl[105])))
        return;
    stSel_.iBitScam = stOpzScam_.iBitP;
    stSel_.szOpzScam = stOpzScam_.szDes;
    stSel_.flCoScam = stOpzScam_.flCo0;
    vClrItmAppo();
    if (bChkOpzStop(Cmb[6], stOpzCarr_, cap(Lbl[106])) || bChkOpzStop(Cmb[7], stOpzAlim_, cap(Lbl[107])) ||
        bChkOpzStop(Cmb[8], stOpzMoto_, cap(Lbl[108])) || bChkOpzStop(Cmb[9], stOpzSbri_, cap(Lbl[109])))
        return;
    stSel_.iBitCarr = stOpzCarr_.iBitP;
    stSel_.iBitAlim = stOpzAlim_.iBitP;
    stSel_.iBitMoto = stOpzMoto_.iBitP;
    stSel_.iBitSbri = stOpzSbri_.iBitP;
    stSel_.szOpzCarr = stOpzCarr_.szDes;
    stSel_.szOpzAlim = stOpzAlim_.szDes;
    stSel_.szOpzMoto = stOpzMoto_.szDes;
    stSel_.szOpzSbri = stOpzSbri_.szDes;
    // The defrost and fan motor option bits are passed on before the calculation.
    vSetFlgOpzMoto(stSel_.iBitSbri, stSel_.iBitMoto);

    WaitCursor wait;
    if (stSel_.iSelMode != 0)
        vVerifica();
    else
        vSelezione();
}

void FrmSelAeroe::vSelezione()
{
    // eSelezione takes the maximum delta T, the maximum number of units and whether the size
    // limits are on.
    switch (eSelezione(stSel_, flDtMax_, giMaxUnitEva, stLmtDim.gbLmtDim != 0)) {
    case SelOutcome::NotAllowed:
        vClearGrid();
        vMsgErr("Tipo di selezione non permesso\r\n\r\nSelection not allowed");
        break;
    case SelOutcome::NoRange:
        vClearGrid();
        vMsgErr("Nessun prodotto rispondente");
        break;
    case SelOutcome::Failed: vClearGrid(); break;
    case SelOutcome::Done: vFillGrid(); break;
    }
}

void FrmSelAeroe::vVerifica()
{
    ST_ITEM itm;
    vParseItmCbo(Cmb[3], itm);
    switch (eVerifica(stSel_, itm)) {
    case VerOutcome::NoProduct:
        vClearGrid();
        vMsgErr("Nessun prodotto rispondente");
        break;
    case VerOutcome::Failed: vClearGrid(); break;
    case VerOutcome::Done: vFillGrid(); break;
    }
}

// ---- Result grid ------------------------------------------------------------

bool FrmSelAeroe::vCalcPrz()
{
    // Prices are worked out with the options picked in the five lists. A false result leaves the
    // grid cleared.
    ST_OPZ opz[5];
    for (int i = 0; i < 5; ++i)
        vParseOpzCbo(Cmb[5 + i], opz[i]);
    return bCalcPrzSel(kKindAer, 1, opz[0], opz[1], opz[2], opz[3], opz[4]);
}

void FrmSelAeroe::vFillGrid()
{
    const bool bPriced = vCalcPrz();
    vClearGrid();
    if (!bPriced)
        return;
    const int n = iFillAerArray(xArrGrd_, stSel_.flTemCel, stSel_.iFami);
    // A negative count shows the empty grid and leaves shown_ cleared, so sorting is refused.
    if (n < 0) {
        air::vShowGrid(TG, xArrGrd_, false);
        return;
    }
    if (n == 0)
        vMsgErr("Nessun prodotto rispondente");
    // The grid now shows this calculation: its print names these inputs.
    shown_ = Shown{stSel_, stOpzSbri_, stOpzAlim_};
    air::vShowGrid(TG, xArrGrd_, stSel_.iSelMode == 0 && n > 0);
    vFillTbSort();
}

void FrmSelAeroe::vFillTbSort() { air::bFillTbSort(xArrGrd_, kAerCols); }

void FrmSelAeroe::TG_HeadClick(int iCol)
{
    // Only a "Selezione" table on screen can be sorted, and only by a real column.
    if (shown_.sel.iSelMode == 0 && iCol >= 0)
        vSortGrid(iCol);
}

void FrmSelAeroe::vSortGrid(int iCol)
{
    vClearGrid();
    switch (air::eSortTbSort(xArrGrd_, iCol, kAerCols, {AC_UNITS, AC_MODEL})) {
    case air::SortResult::Failed: break;
    case air::SortResult::Empty: vMsgErr("Nessun prodotto rispondente"); break;
    case air::SortResult::Sorted: air::vShowGrid(TG, xArrGrd_, shown_.sel.iSelMode == 0); break;
    }
}

// ---- Print preview ------------------------------------------------------------

void FrmSelAeroe::vPrint()
{
    // The inputs the rows were computed with, whatever the boxes hold now.
    ST_SEL_AER &stSel = shown_.sel;
    // When the customer texts are given up, nothing is printed.
    const air::CusTexts cus = air::cusOfSel(1, stSel);
    if (cus.bGivenUp)
        return;

    const bool sel = stSel.iSelMode == 0;
    ST_PRT prt;
    vInitStPrt(prt, 1, sel ? -1 : 0);
    AerCaptions caps;
    caps.szTemCel = cap(Lbl[0]);
    caps.szTemEva = cap(Lbl[2]);
    caps.szUmiRel = cap(Lbl[3]);
    caps.szCapReq = cap(Lbl[4]);
    caps.szMinUni = cap(Lbl[5]);
    for (int i = 0; i < 5; ++i)
        caps.szOpz[i] = cap(Lbl[105 + i]);
    // The evaporating temperature is printed only while its label is visible.
    caps.bTemEvaShown = !Lbl[2]->isHidden();
    // The row selected in the grid is the one whose result and picture are printed.
    const int r = air::iGridRow(TG);
    vPrtInput(prt, stSel, caps);
    vPrtColCap(prt);
    vPrtResult(prt, stSel, xArrGrd_, r, szPreSta_);

    PrtAeroE layout(this);
    air::vPrtBegin(&layout, prt, cus);
    air::vPrtLabels(&layout, prt, vAerPrtLabels(), sel);
    for (const AerPrtExtra &x : vAerPrtExtras(prt, stSel.iFami, szPreSta_))
        layout.setLbl(x.szKey, x.szText);

    // Gives an empty text when the selected row lies beyond the array.
    auto cell = [&](int c) { return r < xArrGrd_.rowCount() ? xArrGrd_.Value(r, c) : std::string(); };
    ST_ITEM itm = air::stRowItem(cell(AC_FAMI), cell(AC_GAMM), cell(AC_COD));
    air::vPrtEnd(&layout, itm, kKindAer, 4, stSel.szOpzSbri, shown_.opzSbri.szSfx, stSel.iBitAlim, shown_.opzAlim);
}

// ---- Main window ----------------------------------------------------------------

void vShowSelAeroe()
{
    // Runs the selection window modally and destroys it on return.
    FrmSelAeroe f;
    f.showModal();
}

// Registers the selection window as main tool 1.
void vWireUnitCooler() { vSetMainTool(1, vShowSelAeroe); }
