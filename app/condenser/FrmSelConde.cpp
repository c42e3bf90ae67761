#include "app/condenser/FrmSelConde.h"
#include "app/catalog/CatKeys.h"

#include <QApplication>
#include <QButtonGroup>

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/FamGamItmCbo.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/calc/ConGrid.h"
#include "app/condenser/calc/ConInputs.h"
#include "app/condenser/calc/ConPrint.h"
#include "app/condenser/calc/ConRating.h"
#include "app/condenser/PrtConde.h"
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
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

using namespace condenser;

namespace {

std::string txt(const QLineEdit *t) { return t->text().toStdString(); }
std::string cap(const QLabel *l) { return l->text().toStdString(); }
std::string cmbText(const QComboBox *c) { return vb::Trim(c->currentText().toStdString()); }
std::string cell(const std::vector<std::string> &cells, int k)
{
    return k >= 0 && k < static_cast<int>(cells.size()) ? vb::Trim(cells[static_cast<size_t>(k)]) : std::string();
}
QString qs(const std::string &s) { return QString::fromStdString(s); }

// The pale cyan of a locked field (&HFFFFB4).
const QColor kLocked(180, 255, 255);

// Field rows of the "Dati Termici" frame: text-box index, caption.
const struct {
    int index;
    const char *caption;
} kFields[] = {
    {0, "Capacita' frigorifera"},        {1, "Temperatura di evaporazione"}, {2, "Capacita' del condensatore"},
    {3, "Temperatura aria esterna"},     {4, "Temperatura di condensazione"}, {5, "Altitudine"},
};

using ui::WaitCursor;

// Two options of the window that exclude each other, whatever their parent.
void vPair(QObject *owner, QRadioButton *a, QRadioButton *b)
{
    auto *g = new QButtonGroup(owner);
    g->addButton(a);
    g->addButton(b);
}

} // namespace

FrmSelConde::FrmSelConde(QWidget *parent) : air::AirSelWindow(parent)
{
    setObjectName(QStringLiteral("FrmSelConde"));
    setWindowTitle(QStringLiteral("Selezione del condensatore"));
    buildControls();
}

FrmSelConde::~FrmSelConde() = default;

void FrmSelConde::buildControls()
{
    ui::setClientSizeTwips(this, 11880, 7440);

    QGroupBox *calc = ui::addFrame(Frm, 0, this, "Calcolo", 120, 60, 2700, 600);
    ui::addOption(Opt, 0, calc, "Selezione", 120, 255, 1260);
    ui::addOption(Opt, 1, calc, "Verifica", 1440, 255, 1200);
    Opt[0]->setChecked(true);
    ui::addButton(Cmd, 101, this, "&Calcolo", 2880, 180, 1200);
    ui::addButton(Cmd, 104, this, "&Limiti dimensionali", 4140, 180, 1620);

    QGroupBox *dati = ui::addFrame(Frm, 1, this, "Dati Termici", 120, 720, 5640, 2880);
    ui::addCombo(Cmb, 0, dati, 120, 240, 5400);
    for (const auto &f : kFields) {
        const int y = 600 + f.index * 315;
        ui::addLabel(Lbl, f.index, dati, f.caption, 120, y + 15, 2760);
        ui::addText(Txt, f.index, dati, 3180, y, 1080);
        ui::addLabel(Lbl, 60 + f.index, dati, "", 4320, y + 15, 1200)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ui::addLabel(Lbl, 10, dati, "Desurriscaldamento", 120, 2505, 2640);
    Chk = ui::addControl<QCheckBox>(dati, "Chk", 2880, 2505, 240, 255);
    ui::addText(Txt, 10, dati, 3180, 2490, 1080);
    ui::addLabel(Lbl, 70, dati, "", 4320, 2505, 1200)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    vAddImg(120, 3660, 1800, 720);
    ui::addLabel(Lbl, 8, this, "Numero unita'", 2040, 3675, 1440);
    ui::addText(Txt, 8, this, 3540, 3660, 480, 285, {Qt::AlignRight, 2, QStringLiteral("##")});
    ui::addLabel(Lbl, 9, this, "Collegamento", 2040, 4035, 1440);
    ui::addCombo(Cmb, 4, this, 3540, 4005, 1500);
    ui::addButton(Cmd, 110, this, "&?", 5160, 3660, 600);

    QGroupBox *mod = ui::addFrame(Frm, 2, this, "Modello", 5880, 60, 5880, 1440);
    ui::addLabel(Lbl, 31, mod, "Refrigerante", 120, 270, 1200);
    ui::addCombo(Cmb, 2, mod, 1380, 240, 1440);
    ui::addLabel(Lbl, 32, mod, "Compressore", 2940, 270, 1140);
    ui::addCombo(Cmb, 1, mod, 4140, 240, 1620);
    ui::addLabel(Lbl, 34, mod, "Flusso aria", 120, 615, 1200);
    ui::addOption(Opt, 6, mod, "H", 1380, 600, 600);
    ui::addOption(Opt, 7, mod, "V", 2040, 600, 600);
    Opt[7]->setChecked(true);
    ui::addLabel(Lbl, 12, mod, "Ricerca modello", 2940, 615, 1320);
    ui::addText(Txt, 12, mod, 4320, 600, 1440, 285, {Qt::AlignLeft, 15, QStringLiteral("X")});
    ui::addCombo(Cmb, 3, mod, 120, 960, 5640);

    ui::addLabel(Lbl, 35, this, "Rumore", 6000, 1575, 900);
    ui::addOption(Opt, 2, this, "No", 6960, 1560, 660);
    ui::addOption(Opt, 3, this, "Si", 7680, 1560, 660);
    Opt[3]->setChecked(true);
    QGroupBox *son = ui::addFrame(Frm, 3, this, "", 5880, 1860, 5880, 900);
    ui::addOption(Opt, 4, son, "Livello pressione sonora", 120, 240, 2760);
    ui::addOption(Opt, 5, son, "Livello potenza sonora", 120, 555, 2760);
    Opt[4]->setChecked(true);
    ui::addLabel(Lbl, 6, son, "dB(A)", 3000, 255, 1080);
    ui::addText(Txt, 6, son, 4140, 240, 720);
    ui::addLabel(Lbl, 7, son, stUsrCfg.iImperial != 0 ? "Piedi" : "Metri", 3000, 570, 1080);
    ui::addText(Txt, 7, son, 4140, 555, 720);
    vPair(this, Opt[0], Opt[1]);
    vPair(this, Opt[2], Opt[3]);
    vPair(this, Opt[4], Opt[5]);
    vPair(this, Opt[6], Opt[7]);

    QGroupBox *opz = ui::addFrame(Frm, 4, this, "Opzioni / Specialita'", 5880, 2820, 5880, 1560);
    const char *const opzCaps[3] = {"Scambiatore", "Alimentazione", "Motori / Ventilatori"};
    for (int k = 0; k < 3; ++k) {
        const int y = 240 + k * 330;
        ui::addLabel(Lbl, 105 + k, opz, opzCaps[k], 120, y + 30, 1800);
        ui::addCombo(Cmb, 5 + k, opz, 1980, y, 3780);
    }
    ui::addLabel(Lbl, 30, opz, "Suffissi delle Opzioni Selezionate", 120, 1245, 5640);
    ui::setBackColor(Lbl[30], kLocked);

    QGroupBox *prod = ui::addFrame(Frm, 5, this, "Prodotti", 120, 4440, 11640, 2520);
    vAddGrid(prod, 120, 240, 11400, 2160, [this](int c) { vSortGrid(c); });

    vAddGridButtons(7020, "&Aggiungi al Carrello", 10260);

    Cmd.onClick([this](int i) { Cmd_Click(i); });
    Cmb.onClick([this](int i) { Cmb_Click(i); });
    Opt.onClick([this](int i) { Opt_Click(i); });
    connect(Chk, &QCheckBox::clicked, this, [this] { Chk_Click(); });
    connect(Txt[12], &QLineEdit::textChanged, this, [this] { Txt_Change(12); });
}

// ---- Set-up -----------------------------------------------------------------

void FrmSelConde::Form_Load()
{
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[FRM_SEL_CONDE].szTitle);
    Chk->setChecked(false);
    vResetStLmtDim(stLmtDim);
    vInitForm();
    Cmb[0]->setCurrentIndex(1);
    // After a cold-room calculation its hourly load is the duty, as in the
    // other selections: the refrigeration capacity the condenser serves.
    if (stCella.bCalcOk != 0) {
        Cmb[0]->setCurrentIndex(0);
        vSetTxtVal(Txt[0], stCella.flCarOrar / 1000, UM_POWER_KW);
    }
    QApplication::processEvents();
    if (!Txt[2]->isHidden() && Txt[2]->isEnabled())
        Txt[2]->setFocus();
}

void FrmSelConde::Form_Activate()
{
    vSetStsBar(FRM_SEL_CONDE);
    vSetSfxOpz(30);
    if (!Txt[2]->isHidden() && Txt[2]->isEnabled())
        Txt[2]->setFocus();
    vSetBtnLmtDim(Cmd[104], stLmtDim.gbLmtDim != 0);
}

void FrmSelConde::vInitForm()
{
    bFam8Gam1_ = false;
    Lbl[12]->setHidden(true);
    Txt[12]->setHidden(true);
    vClrTbSort();
    giMaxRowCon = iLmtNum(stUsrCfg.flLmtNumGasCon);
    vResetStSelCon(stSel_);
    if (stCella.bCalcOk != 0)
        ui::setBoxText(Txt[3], qs(szFmtUm(stCella.flTemEste, UM_TEMP)));
    {
        const QSignalBlocker block(Cmb[0]);
        Cmb[0]->clear();
        Cmb[0]->addItem(qs(szTranslate("Selezione da capacita' frigorifera")));
        Cmb[0]->addItem(qs(szTranslate("Selezione da capacita' del condensatore")));
    }
    vSetUmFld(0, UM_POWER_KW);
    vSetUmFld(1, UM_TEMP);
    vSetUmFld(2, UM_POWER_KW);
    vSetUmFld(3, UM_TEMP);
    vSetUmFld(4, UM_TEMP);
    vSetUmFld(5, UM_DIST);
    vSetUmFld(10, UM_TEMP_DIFF);
    vLoadCmbSql(kDbVarnel, Cmb[2], szFreCboSql(true));
    stFre_.szDes = cmbText(Cmb[2]);
    vSetDesurr();
    {
        const QSignalBlocker block(Cmb[1]);
        Cmb[1]->clear();
        Cmb[1]->addItem(qs(szTranslate("(Semi)ermetico")));
        Cmb[1]->addItem(qs(szTranslate("Aperto")));
        Cmb[1]->setCurrentIndex(0);
    }
    Cmb[1]->setHidden(true);
    {
        const QSignalBlocker block(Cmb[4]);
        Cmb[4]->clear();
        for (const char *c : {"Standard", "Delta", "Star"})
            Cmb[4]->addItem(qs(szTranslate(c)));
        Cmb[4]->setCurrentIndex(0);
    }
    Cmb[4]->setHidden(false);
    vSetTxtUm(Txt[6], UM_DBA);
    vSetTxtUm(Txt[7], UM_LENGTH);
    Lbl[30]->clear();
    ui::setBoxText(Txt[5], QStringLiteral("0"));
    ui::setBoxText(Txt[8], QStringLiteral("1"));
    xArrGrd_ = ui::XArray(-1, kConCols - 1);
    vSetGrdCol(false);
    for (QWidget *w : {static_cast<QWidget *>(Lbl[35]), static_cast<QWidget *>(Opt[2]),
                       static_cast<QWidget *>(Opt[3]), static_cast<QWidget *>(Frm[3])})
        w->setHidden(false);
    bInitDone_ = true;
    vLoadModCbo();
    vShowImgGam();
    vClearGrid();
}

int16_t FrmSelConde::iFluBit() const { return Opt[7]->isChecked() ? 1 : 2; }

void FrmSelConde::vSetTipSel(bool bFri)
{
    for (QWidget *w : {static_cast<QWidget *>(Lbl[60]), static_cast<QWidget *>(Lbl[0]),
                       static_cast<QWidget *>(Txt[0]), static_cast<QWidget *>(Lbl[61]),
                       static_cast<QWidget *>(Lbl[1]), static_cast<QWidget *>(Txt[1]),
                       static_cast<QWidget *>(Lbl[32]), static_cast<QWidget *>(Cmb[1])})
        w->setHidden(!bFri);
    Txt[2]->setEnabled(!bFri);
    if (bFri) {
        ui::setBackColor(Txt[2], kLocked);
        for (int i : {2, 0, 1})
            Txt[i]->clear();
        Txt[0]->setFocus();
    } else {
        ui::setBackColor(Txt[2], palette().color(QPalette::Base));
        Txt[2]->setHidden(false);
        Txt[2]->setEnabled(true);
        Txt[2]->setFocus();
    }
    const QWidget *order[] = {Txt[0], Txt[1], Txt[2], Txt[3], Txt[4], Txt[5], Opt[7], Cmb[1], Cmb[2], Cmb[3], Opt[2],
                              Opt[4], Opt[5], Txt[6], Txt[7], Cmb[5], Cmb[6], Cmb[7], Cmb[4], Txt[10], Txt[8]};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i - 1]), const_cast<QWidget *>(order[i]));
}

void FrmSelConde::vLoadModCbo()
{
    if (Opt[0]->isChecked())
        vLoadGamCbo(Cmb[3], kKindCon, 0, iFluBit(), 0);
    else
        vLoadItmCbo(Cmb[3], kKindCon, 0, 0, iFluBit(), vb::Trim(txt(Txt[12])), -1);
    vInitOpz();
}

void FrmSelConde::vInitOpz()
{
    Cmd[2]->setHidden(true);
    vResetStGamOpz(stGam_);
    if (Opt[1]->isChecked()) {
        vParseItmCbo(Cmb[3], stItm_);
        if (stItm_.iGamm != 0) {
            vGamOpzOfItm(stGam_, stItm_);
            stGam_.iFami = stItm_.iFami;
        }
    }
    if (stGam_.iFlgScam == 0) {
        vParseGamCboAll(Cmb[3], kKindCon, stGam_);
        if (stGam_.iGamm == 0)
            vResetStGamOpz(stGam_);
    }
    vLoadOpzCbo(Cmb[5], 1, stGam_.iFlgScam, stGam_.iDefScam);
    vLoadOpzCbo(Cmb[6], 3, stGam_.iFlgAlim, stGam_.iDefAlim);
    vLoadOpzCbo(Cmb[7], 4, stGam_.iFlgMoto, stGam_.iDefMoto);
    vSetSfxOpz(30);
}

void FrmSelConde::vSetSfxOpz(int iLbl)
{
    Lbl[iLbl]->setText(qs(szJoinCodCmb(3, Cmb[5], Cmb[6], Cmb[7], nullptr, nullptr)));
}

void FrmSelConde::vShowImgGam()
{
    bool shown = false;
    if (Cmb[3]->count() > 0) {
        if (Opt[0]->isChecked()) {
            vParseGamCbo(Cmb[3], kKindCon, stGam_);
            if (stGam_.iGamm != 0) {
                vSetFlusso();
                shown = bLoadImg(szGetImgGam(stGam_));
            }
        } else {
            vParseItmCbo(Cmb[3], stItm_);
            if (stItm_.iGamm != 0) {
                vSetFlusso();
                shown = bLoadImg(szGetImgItm(kKindCon, stItm_.iFami, stItm_.iGamm, stItm_.szCod));
            }
        }
    }
    if (!shown)
        bLoadImg("DefFreH.jpg");
}

bool FrmSelConde::bLoadImg(const std::string &szName) { return bShowImg("FreH", szName); }

void FrmSelConde::vSetFlusso()
{
    const int16_t a = Opt[0]->isChecked() ? stGam_.iFlgF : stItm_.iFluType;
    if ((a & 1) && (a & 2))
        return;
    // Choosing the other air flow refills the list: the list handling must
    // not run for that refill, so the option is set without its click.
    QRadioButton *o = (a & 1) ? Opt[7] : Opt[6];
    if (o->isChecked())
        return;
    {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
}

// ---- Refrigerant, family 58 and desuperheating ------------------------------

void FrmSelConde::vSetFreByFam()
{
    const int16_t fam = Opt[0]->isChecked() ? stGam_.iFami : stItm_.iFami;
    if (Cmb[2]->count() < 7)
        return;
    vCmbSetVisible(Cmb[2], false);
    vCmbSetIndex(Cmb[2], fam == kFamR410A ? 5 : 0);
    vCmbSetVisible(Cmb[2], true);
}

void FrmSelConde::vOnFreChange()
{
    if (!bLoadStFre(stFre_))
        return;
    vLoadGamByFre(stFre_.szDes == "R410A");
}

void FrmSelConde::vLoadGamByFre(bool bR410A)
{
    giGamNdx = static_cast<int16_t>(Cmb[3]->currentIndex());
    if (!Opt[0]->isChecked())
        return;
    vLoadGamCbo(Cmb[3], kKindCon, 0, iFluBit(), bR410A ? 1 : 0);
    // A remembered position beyond the refilled list chooses its first range.
    if (Cmb[3]->count() > 0 && Cmb[3]->currentIndex() < 0) {
        vCmbSetVisible(Cmb[3], false);
        vCmbSetIndex(Cmb[3], 0);
        vCmbSetVisible(Cmb[3], true);
    }
    vParseGamCbo(Cmb[3], kKindCon, stGam_);
    vShowImgGam();
    vInitOpz();
}

bool FrmSelConde::bR410AOtherFam()
{
    ST_FRE f;
    f.szDes = stFre_.szDes;
    return bLoadStFre(f) && f.szDes == "R410A" && stGam_.iFami != kFamR410A;
}

void FrmSelConde::vSetDesurr()
{
    ST_FRE f;
    f.szDes = stFre_.szDes;
    if (!bLoadStFre(f)) {
        vSetTxtVal(Txt[10], 333, UM_TEMP_DIFF);
    } else if (f.bFlag != 0) {
        vMsgErr("Contattare Uff. Tecnico OXU");
        if (Cmb[2]->count() > 0 && Cmb[2]->currentIndex() != 0)
            Cmb[2]->setCurrentIndex(0);
    } else {
        stFre_ = f;
        vSetTxtVal(Txt[10], f.flMDf, UM_TEMP_DIFF);
    }
    vLockDesurr();
}

void FrmSelConde::vLockDesurr()
{
    Chk->setChecked(false);
    ui::setBackColor(Txt[10], kLocked);
    Txt[10]->setEnabled(false);
    Txt[10]->update();
}

// ---- Handlers ---------------------------------------------------------------

void FrmSelConde::Cmd_Click(int index)
{
    giCtxType = 2;
    bCmdShared(index);
}

void FrmSelConde::Cmb_Click(int index)
{
    if (!bInitDone_ || Cmb[index]->isHidden())
        return;
    switch (index) {
    case 0: vSetTipSel(Cmb[0]->currentIndex() == 0); break;
    case 2:
        stFre_.szDes = cmbText(Cmb[2]);
        vOnFreChange();
        vSetDesurr();
        break;
    case 3:
        vParseGamCbo(Cmb[3], kKindCon, stGam_);
        if (Opt[1]->isChecked())
            vParseItmCbo(Cmb[3], stItm_);
        vSetFreByFam();
        vShowImgGam();
        vInitOpz();
        break;
    case 5:
    case 6:
    case 7: vSetSfxOpz(30); break;
    default: break;
    }
}

void FrmSelConde::Opt_Click(int index)
{
    switch (index) {
    case 2:
    case 3: Frm[3]->setHidden(!Opt[3]->isChecked()); break;
    case 4:
    case 5: {
        const bool press = index == 4;
        Lbl[7]->setHidden(!press);
        Txt[7]->setHidden(!press);
        air::vShowGridCol(TG, 11, press);
        TG->model()->setCaption(10, qs(szCapUm(gszGrdCap[press ? 12 : 13], UM_DBA)));
        break;
    }
    case 6:
    case 7:
        vLoadModCbo();
        vShowImgGam();
        break;
    case 0:
    case 1: {
        const bool s = Opt[0]->isChecked();
        Cmb[0]->setHidden(!s);
        if (Cmb[0]->currentIndex() != 1) {
            const QSignalBlocker block(Cmb[0]);
            Cmb[0]->setCurrentIndex(1);
        }
        vSetTipSel(false);
        for (QWidget *w : {static_cast<QWidget *>(Lbl[62]), static_cast<QWidget *>(Lbl[2]),
                           static_cast<QWidget *>(Txt[2]), static_cast<QWidget *>(Lbl[8]),
                           static_cast<QWidget *>(Txt[8])})
            w->setHidden(!s);
        vLoadModCbo();
        for (QWidget *w : {static_cast<QWidget *>(Frm[3]), static_cast<QWidget *>(Lbl[9]),
                           static_cast<QWidget *>(Cmb[4]), static_cast<QWidget *>(Lbl[35]),
                           static_cast<QWidget *>(Opt[3]), static_cast<QWidget *>(Opt[2])})
            w->setHidden(!s);
        Lbl[12]->setHidden(s);
        Txt[12]->setHidden(s);
        vLoadModCbo();
        vShowImgGam();
        break;
    }
    default: break;
    }
}

void FrmSelConde::Chk_Click()
{
    const bool on = Chk->isChecked();
    Txt[10]->setEnabled(on);
    ui::setBackColor(Txt[10], on ? palette().color(QPalette::Base) : kLocked);
    Txt[10]->update();
}

void FrmSelConde::Txt_Change(int index)
{
    if (index != 12 || !bInitDone_)
        return;
    Txt[12]->update();
    vLoadModCbo();
    vShowImgGam();
}

// ---- Input checks -----------------------------------------------------------

bool FrmSelConde::iCheckInput(int index)
{
    // The message names the field and the bounds the check applies, in the
    // units shown; the focus goes back to the field.
    auto refuse = [&](const std::string &msg) {
        vMsgErrRaw(msg);
        Txt[index]->setFocus();
        return true;
    };
    // A temperature left blank is refused with its own message, never read
    // as 0 °C.
    if ((index == 1 || index == 3 || index == 4 || index == 10) && bBoxBlank(Txt[index]))
        return refuse(szBlankFieldMsg(cap(Lbl[index])));
    // Nor is a box that holds what is not a number ("-", "5-", "--5").
    if (index >= 0 && index <= 10 && index != 9 && bBoxNotNumber(Txt[index]))
        return refuse(szNotNumberFieldMsg(cap(Lbl[index])));
    // The value in SI from the units the box shows; the sound level as
    // typed, the unit count as a whole number. The distance is typed in the
    // units shown (feet in imperial mode).
    int um = -1;
    double v = 0;
    switch (index) {
    case 0:
    case 2: um = UM_POWER_KW; break;
    case 1:
    case 3:
    case 4: um = UM_TEMP; break;
    case 5: um = UM_DIST; break;
    case 7: um = UM_LENGTH; break;
    case 10: um = UM_TEMP_DIFF; break;
    case 6: v = flVar2Dbl(vb::Variant(txt(Txt[6]))); break;
    case 8: v = iVar2Int(vb::Variant(txt(Txt[8]))); break;
    default: return false;
    }
    if (um >= 0)
        v = flTxtVal(Txt[index], um);
    ConFieldCaps caps;
    for (int i = 0; i < static_cast<int>(caps.size()); ++i)
        caps[static_cast<size_t>(i)] = cap(Lbl[i]);
    const ConFieldCheck c = chkConField(index, v, stSel_, stFre_, caps);
    // The boxes of figures show back the value as stored.
    if (index == 8)
        ui::setBoxText(Txt[8], qs(std::to_string(stSel_.iNumUni)));
    else if (index != 2 && index != 6 && index != 7)
        vSetTxtVal(Txt[index], c.flVal, um);
    return !c.szRefusal.empty() && refuse(c.szRefusal);
}

// ---- Calculation ------------------------------------------------------------

void FrmSelConde::vCalcolo()
{
    try {
        // No row of an earlier calculation stays under the new inputs, nor
        // is printed with them.
        vClearGrid();
        vClrTbSort();
        shown_ = Shown{};
        iFlgStar_ = 0;
        vResetStSelCon(stSel_);
        stSel_.iSelMode = Opt[1]->isChecked() ? 1 : 0;
        const bool sel = stSel_.iSelMode == 0;
        {
            ST_ITEM keys;
            int16_t fam = stGam_.iFami, gam = stGam_.iGamm;
            if (!sel) {
                vParseItmCbo(Cmb[3], keys);
                fam = keys.iFami;
                gam = keys.iGamm;
            }
            bFam8Gam1_ = fam == 8 && gam == 1;
        }
        stFre_.szDes = cmbText(Cmb[2]);
        if (stFre_.szDes != "R410A" && stGam_.iFami == kFamR410A) {
            vMsgErr("Funzionamento con R410A");
            return;
        }
        stSel_.iSelBase = cmbText(Cmb[0]) == vb::Trim(szTranslate("Selezione da capacita' del condensatore")) ? 2 : 1;
        const std::string coll = cmbText(Cmb[4]);
        stSel_.iCollegam = coll == vb::Trim(szTranslate("Standard")) ? 0 : coll == vb::Trim(szTranslate("Delta")) ? 1 : 2;
        stSel_.iFluAri = Opt[7]->isChecked() ? 1 : 2;
        stSel_.flCompr = cmbText(Cmb[1]) == vb::Trim(szTranslate("Aperto")) ? 1 : 2;
        stSel_.szFreDes = cmbText(Cmb[2]);
        // Without its row the refrigerant has no factors: nothing is rated.
        // A row that cannot be read is no refrigerant missing: the
        // calculation ends with no row, the file and why said once.
        ST_FRE fre;
        fre.szDes = stSel_.szFreDes;
        bool bFreFound = false;
        if (!bCatReads([&] { bFreFound = bLoadStFre(fre); })) {
            vClrItmAppo();
            return;
        }
        if (!bFreFound) {
            vMsgErr("Refrigerante NON trovato");
            return;
        }
        stFre_ = fre;
        // Without a condenser correction of its own no condenser of the
        // catalogue is rated for the refrigerant: the user is told so, not
        // that no product meets the duty.
        if (!bCorrFreConKnown(fre.szDes)) {
            vMsgErrRaw(szTranslate("Nessun condensatore per il refrigerante") + " " + fre.szDes);
            Cmb[2]->setFocus();
            return;
        }

        for (int i : {0, 3, 1, 4, 5, 10}) {
            if ((i == 0 || i == 1) && Txt[i]->isHidden())
                continue;
            if (iCheckInput(i))
                return;
        }
        if (stSel_.iSelBase == 2 && !Txt[2]->isHidden() && iCheckInput(2))
            return;
        vCalcDuty(stSel_, stFre_);

        if (!sel) {
            vParseItmCbo(Cmb[3], stItm_);
            stSel_.iFami = stItm_.iFami;
            stSel_.iGamm = stItm_.iGamm;
            stSel_.szCod = stItm_.szCod;
        } else {
            vParseGamCbo(Cmb[3], kKindCon, stGam_);
            stSel_.iFami = stGam_.iFami;
            stSel_.iGamm = stGam_.iGamm;
            stSel_.szCod.clear();
        }

        if (sel && !Opt[2]->isChecked()) {
            const bool power = Opt[5]->isChecked();
            if (iCheckInput(6) || (!power && iCheckInput(7)))
                return;
            vSetSonRequest(stSel_, power);
        }
        stSel_.szSfxCap = cap(Lbl[30]);

        if (bChkOpzStop(Cmb[5], stOpzScam_, cap(Lbl[105])) || bChkOpzStop(Cmb[7], stOpzMoto_, cap(Lbl[107])) ||
            bChkOpzStop(Cmb[6], stOpzAlim_, cap(Lbl[106])))
            return;
        stSel_.iBitScam = stOpzScam_.iBitP;
        stSel_.szOpzScam = stOpzScam_.szDes;
        stSel_.flCoScam = stOpzScam_.flCo0;
        stSel_.iBitMoto = stOpzMoto_.iBitP;
        stSel_.szOpzMoto = stOpzMoto_.szDes;
        stSel_.iBitAlim = stOpzAlim_.iBitP;
        stSel_.szOpzAlim = stOpzAlim_.szDes;

        vSetGrdSon();
        if (!sel)
            stSel_.iNumUni = 1;
        else if (iCheckInput(8))
            return;

        // From here ItmAppo holds this run's rows only; the grid shows none
        // of an earlier run.
        CWorkRefill refill;
        vClrItmAppo();
        vClearGrid();
        if (!sel) {
            // A refrigerant that cannot be read: no row, the file and why
            // said once.
            bool bOtherFam = false;
            if (!bCatReads([&] { bOtherFam = bR410AOtherFam(); })) {
                refill.bEnd();
                return;
            }
            if (bOtherFam) {
                vMsgErr("Funzionamento con freon");
                return;
            }
            vSetFlgOpzMoto(0, stSel_.iBitMoto);
            vVerifica(refill);
            return;
        }
        if (bChkOpzStop(Cmb[6], stOpzAlim_, cap(Lbl[106])) || bChkOpzStop(Cmb[7], stOpzMoto_, cap(Lbl[107])))
            return;
        WaitCursor wait;
        vSetFlgOpzMoto(0, stSel_.iBitMoto);
        if (stSel_.iSelBase == 1) {
            stSel_.flCapCon = stSel_.flCapReqN / 1000;
            vSetTxtVal(Txt[2], stSel_.flCapCon, UM_POWER_KW);
        }
        vSelezione(szSelFilter(stSel_), refill);
    } catch (const vb::RuntimeError &e) {
        vClearGrid();
        vMsgErrRaw(e.message());
    }
}

void FrmSelConde::vSelezione(const std::string &szFilter, CWorkRefill &refill)
{
    const ConSelResult r = eSelezione(stSel_, szFilter);
    if (r.eOutcome != SelOutcome::Done) {
        refill.bEnd();
        vClearGrid();
        // A failed read was said already: the file, and why.
        if (r.eOutcome == SelOutcome::NotAllowed)
            vMsgErr("Tipo di selezione non permesso\r\n\r\nSelection not allowed");
        return;
    }
    if (!refill.bEnd())
        return;
    // In the refrigeration basis the condenser capacity field shows the duty.
    if (stSel_.iSelBase == 1)
        vSetTxtVal(Txt[2], stSel_.flCapRic / 1000, UM_POWER_KW);
    vFillGrid();
    if (r.flSonRaised > 0 && air::bXArrNotEmpty(xArrGrd_))
        vMsgInfo(szSonRaisedMsg(r.flSonShown, stSel_.iSonType, r.flSonDist));
}

void FrmSelConde::vVerifica(CWorkRefill &refill)
{
    vParseItmCbo(Cmb[3], stItm_);
    const VerOutcome r = eVerifica(stSel_, stItm_);
    if (!refill.bEnd())
        return;
    switch (r) {
    case VerOutcome::Done: vFillGrid(); break;
    case VerOutcome::Failed: vClearGrid(); break;
    case VerOutcome::NoProduct:
        vClearGrid();
        vMsgErr("Nessun prodotto rispondente");
        break;
    case VerOutcome::HotMotors:
        vMsgErr("Temperatura aria uscita troppo elevata per i motori");
        Txt[4]->setFocus();
        break;
    case VerOutcome::HotAir:
        vMsgErr("Temperatura aria uscita troppo elevata");
        Txt[4]->setFocus();
        break;
    }
}

// ---- Result grid ------------------------------------------------------------

bool FrmSelConde::vCalcPrz()
{
    ST_OPZ scam, carr, alim, moto, sbri;
    vParseOpzCbo(Cmb[5], scam);
    vResetStOpz(carr);
    vParseOpzCbo(Cmb[6], alim);
    vParseOpzCbo(Cmb[7], moto);
    vResetStOpz(sbri);
    return bCalcPrzSel(kKindCon, stSel_.iFluAri, scam, carr, alim, moto, sbri);
}

void FrmSelConde::vFillGrid()
{
    const bool bPriced = vCalcPrz();
    vClearGrid();
    if (!bPriced)
        return;
    const ConGridFill fill = conGridFill(ConGridCtx{stSel_.flTemCon, stSel_.iFluAri, stSel_.iSonType, bFam8Gam1_,
                                                    stSel_.iSelMode, stSel_.flSonReq, stSel_.flSonDst});
    if (!fill.bRead)
        return;
    if (fill.iRows < 1) {
        vMsgErr("Nessun prodotto rispondente");
    } else {
        const int m = static_cast<int>(fill.cells.size());
        xArrGrd_.ReDim(m - 1, kConCols - 1);
        if (fill.bMarked)
            iFlgStar_ |= 1;
        for (int i = 0; i < m; ++i)
            for (int c = 0; c < kConCols; ++c)
                xArrGrd_.setValue(i, c, fill.cells[static_cast<size_t>(i)][static_cast<size_t>(c)]);
    }
    // The grid now shows this calculation: its print names these inputs.
    shown_ = Shown{stSel_, bFam8Gam1_, stOpzAlim_};
    vSetGrdCol(bFam8Gam1_);
    air::vShowGrid(TG, xArrGrd_, stSel_.iSelMode == 0);
    vFillTbSort();
}

void FrmSelConde::vSetGrdCol(bool bFam8Gam1)
{
    air::vSetGridCols(TG, vConGridCols(bFam8Gam1, stSel_.iSonType));
    vSetGrdSon();
}

void FrmSelConde::vSetGrdSon()
{
    const bool press = stSel_.iSonType != 1;
    air::vShowGridCol(TG, 11, press);
    air::vShowGridCol(TG, 10, !press);
}

void FrmSelConde::vFillTbSort() { air::bFillTbSort(xArrGrd_, kConCols); }

void FrmSelConde::vSortGrid(int iCol)
{
    vClearGrid();
    switch (air::eSortTbSort(xArrGrd_, iCol, kConCols, kConTextCols)) {
    case air::SortResult::Failed: return;
    case air::SortResult::Empty: vMsgErr("Nessun prodotto rispondente"); break;
    case air::SortResult::Sorted: break;
    }
    air::vShowGrid(TG, xArrGrd_, shown_.sel.iSelMode == 0);
}

// ---- Print preview ----------------------------------------------------------

void FrmSelConde::vPrint()
{
    // The inputs the rows were computed with, whatever the boxes hold now.
    ST_SEL_CON &stSel = shown_.sel;
    const air::CusTexts cus = air::cusOfSel(2, stSel);
    if (cus.bGivenUp)
        return;

    const bool sel = stSel.iSelMode == 0;
    ST_PRT p{};
    vInitStPrt(p, 2, sel ? 1 : 0);
    ConInputCaps caps{cap(Lbl[3]),   cap(Lbl[1]),   cap(Lbl[4]),   cap(Lbl[0]),
                      cap(Lbl[105]), cap(Lbl[106]), cap(Lbl[107]), !Lbl[4]->isHidden()};
    vPrtInput(p, stSel, caps);
    vPrtColCap(p, stSel);
    const int row = air::iGridRow(TG);
    const std::vector<std::string> cells = air::vArrRow(xArrGrd_, row, kConCols);
    const ConPrtRow pr = vPrtResult(p, stSel, cells, shown_.bFam8Gam1);

    PrtConde layout(this);
    air::vPrtBegin(&layout, p, cus);
    static const std::vector<air::PrtLbl> kLabels = {
        {"H000", 5},   {"H001", 6},         {"H002", 7},         {"H010", 11},  {"H011", 12},  {"H012", 13},
        {"H020", 17},  {"H021", 18},        {"H022", 19},        {"H030", 23},  {"H031", 24},  {"H032", 25},
        {"H040", 29},  {"H041", 30},        {"H050", 35},        {"H052", 37},  {"H060", 41},  {"H061", 42},
        {"H062", 43},  {"H080", 53},        {"H081", 54},        {"H082", 55},  {"H090", 59},  {"H091", 60},
        {"H100", 65},  {"H101", 66},        {"H110", 71},        {"H111", 72},  {"H120", 77, true},
        {"H121", 78, true}, {"H122", 79, true}, {"H132", 18},   {"B002", 133}, {"B003", 134, true},
        {"B004", 135}, {"B005", 136},       {"B009", 140},       {"B012", 144}, {"B013", 145, true},
        {"B014", 146}, {"B015", 147},       {"B017", 149},       {"B018", 18},  {"B019", 151},
        {"F000", 307}, {"F012", 317},       {"F013", 318, true}, {"F014", 319}, {"F015", 320},
        {"F017", 322}, {"F019", 324},
    };
    air::vPrtLabels(&layout, p, kLabels, sel);
    for (const auto &[key, text] : vPrtSheetLabels(p, stSel, pr))
        layout.setLbl(key, text);

    ST_ITEM itm = air::stRowItem(cell(cells, 16), cell(cells, 17), cell(cells, 19));
    // The class of the sheet from the row's own figures, in SI.
    gflResaPrt = flRowCapUnitKW(itm.szCod);
    air::vPrtEnd(&layout, itm, kKindCon, stSel.iFluAri, "", "", stSel.iBitAlim, shown_.opzAlim);
}

// ---- Main window ------------------------------------------------------------

void vShowSelConde()
{
    FrmSelConde f;
    f.showModal();
}

void vWireCondenser() { vSetMainTool(2, vShowSelConde); }
