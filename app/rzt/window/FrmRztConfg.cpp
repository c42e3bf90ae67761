#include "app/rzt/window/FrmRztConfg.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "app/rzt/window/RztHistory.h"
#include "app/rzt/window/RztSideTools.h"
#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>

using namespace rztwin;

namespace {

// Rows of a circuit frame and of the left column, in twips.
constexpr int kRow = 330;
constexpr int kCapLeft = 105, kCapWidth = 1680;
constexpr int kBoxLeft = 1830, kBoxWidth = 1050;
constexpr int kUmLeft = 2910, kUmWidth = 1020;

int rowTop(int k) { return 240 + kRow * k; }

// A grid caption on the header's two lines: one with its unit keeps its
// own break; a single line is broken at the blank nearest its middle, so a
// narrow column shows it whole.
QString capOnTwoLines(const std::string &cap)
{
    QString t = QString::fromStdString(cap);
    if (t.indexOf('\n') > 0)
        return t;
    t = t.trimmed();
    int best = -1;
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == ' ' && (best < 0 || std::abs(i - t.size() / 2) < std::abs(best - t.size() / 2)))
            best = i;
    if (best < 0)
        return QStringLiteral("\n") + t;
    t[best] = '\n';
    return t;
}

// A caption label, a box and (unit label index >= 0) a unit label in one row.
void rowOf(FrmRztConfg &w, QWidget *parent, int iLbl, const char *caption, int iTxt, int iUm, int top,
           int capLeft = kCapLeft, int boxLeft = kBoxLeft, int umLeft = kUmLeft)
{
    ui::addLabel(w.Lbl, iLbl, parent, caption, capLeft, top + 15, boxLeft - capLeft - 45);
    if (iTxt >= 0)
        ui::addText(w.Txt, iTxt, parent, boxLeft, top, kBoxWidth);
    if (iUm >= 0) {
        // The unit label ends inside its frame: right-aligned, a caption
        // beyond the frame's edge would be cut to its first characters.
        const int umWidth = std::min(kUmWidth, ui::widthTwips(parent) - umLeft - 60);
        QLabel *u = ui::addLabel(w.Lbl, iUm, parent, "", umLeft, top + 15, umWidth);
        u->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

FrmRztConfg::FrmRztConfg(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztConfg"));
    setWindowTitle(QStringLiteral("Configurazione RZT"));
    ui::setClientSizeTwips(this, 11820, 8355);
    vBuildControls();
}

void FrmRztConfg::vBuildControls()
{
    // The command row; vPlaceCmd sets each button's place and width.
    const std::pair<int, const char *> cmds[] = {
        {100, "&Uscita"}, {101, "&Calcolo"}, {104, "Dati Aggiuntivi"}, {1, "Stampa"},
        {105, "Salvataggio"}, {106, "Storia"}, {103, "Motori/ventilatori"}, {110, "Load Batt"},
    };
    for (const auto &[i, cap] : cmds)
        ui::addButton(Cmd, i, this, cap, 0, 60, 1500, 375);
    Cmd.onClick([this](int i) { vCmdClick(i); });

    // Identification of the calculation.
    ui::addLabel(Lbl, 0, this, "Id", 180, 525, 1680);
    ui::addText(Txt, 0, this, 1890, 510, kBoxWidth, 285, {.maxLength = 6, .mask = QStringLiteral("###.##")});

    // Calculation mode.
    QGroupBox *f0 = ui::addFrame(Frm, 0, this, "Calcolo", 60, 840, 3540, 555);
    ui::addOption(Opt, 0, f0, "Selezione", 120, 225, 1560);
    ui::addOption(Opt, 1, f0, "Verifica", 1830, 225, 1560);
    Opt[0]->setChecked(true);

    // Air.
    QGroupBox *f1 = ui::addFrame(Frm, 1, this, "Ambiente", 60, 1425, 3540, 1125);
    rowOf(*this, f1, 1, "Temperatura aria", 1, 61, 225, 120, 1770, 2850);
    rowOf(*this, f1, 2, "Umidita' relativa", 2, 62, 540, 120, 1770, 2850);
    rowOf(*this, f1, 3, "Altitudine", 3, 63, 855, 120, 1770, 2850);

    // Motor and fan, or the air mass flow.
    QGroupBox *f2 = ui::addFrame(Frm, 2, this, "Motori", 60, 2580, 3540, 1140);
    ui::addLabel(Lbl, 10, f2, "Motore", 120, 240, 780);
    ui::addCombo(Cmb, 50, f2, 915, 210, 2535);
    rowOf(*this, f2, 11, "Massica", 11, 71, 225, 120, 1770, 2850);
    ui::addLabel(Lbl, 13, f2, "Ventola", 120, 570, 780);
    ui::addCombo(Cmb, 51, f2, 915, 540, 2535);
    ui::addCheck(Chk, 1, f2, "", 120, 870, 255);
    ui::addLabel(Lbl, 7, f2, "Massica", 420, 885, 1500);

    // The unit.
    QGroupBox *f3 = ui::addFrame(Frm, 3, this, "Generale", 60, 3750, 3540, 1440);
    rowOf(*this, f3, 4, "Numero unita'", 4, -1, 225, 120, 1770);
    ui::addLabel(Lbl, 16, f3, "Larghezza container", 120, 555, 1605);
    ui::addCheck(Chk, 0, f3, "", 1770, 540, 255);
    rowOf(*this, f3, 5, "Numero ventilatori", 5, -1, 855, 120, 1770);
    ui::addLabel(Lbl, 12, f3, "Lunghezza pacco", 120, 1185, 1605);
    ui::addCombo(Cmb, 52, f3, 1770, 1155, 1260);
    QLabel *u72 = ui::addLabel(Lbl, 72, f3, "", 3060, 1185, 420);
    u72->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i : {4, 5})
        ui::setTag(Txt[i], QStringLiteral("##")), ui::setMaxLength(Txt[i], 2);

    // Sound level.
    QGroupBox *f4 = ui::addFrame(Frm, 4, this, "", 60, 5220, 3540, 510);
    ui::addLabel(Lbl, 6, f4, "Livello pressione sonora", 120, 210, 1770);
    ui::addText(Txt, 6, f4, 1905, 195, 900, 285, {.maxLength = 20, .mask = QStringLiteral("x")});
    QLabel *u66 = ui::addLabel(Lbl, 66, f4, "", 2835, 210, 645);
    u66->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The circuits.
    vBuildCircuit(ui::addFrame(Frm, 10, this, "Circuito LT", 3660, 480, 4020, 5505), 0);
    vBuildCircuit(ui::addFrame(Frm, 20, this, "Circuito HT", 7740, 480, 4020, 5505), 100);

    // The product code (two circuits).
    QGroupBox *f8 = ui::addFrame(Frm, 8, this, "", 3660, 6000, 8100, 465);
    ui::addLabel(Lbl, 17, f8, "Codice", 120, 165, 780);
    ui::addLabel(Lbl, 18, f8, "RZ", 960, 165, 300);
    for (int s = 0; s < kSpoSegs; ++s)
        ui::addText(Txt, 20 + s, f8, 1320 + 810 * s, 135, 750, 285,
                    {.align = Qt::AlignLeft, .maxLength = 6, .mask = QStringLiteral("###.##")});
    // Why a character of the code is blank, on two lines beside it.
    QLabel *gaps = ui::addLabel(Lbl, 19, f8, "", 6180, 15, 1860, 435);
    gaps->setWordWrap(true);
    gaps->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gaps->setStyleSheet(QStringLiteral("color: #C00000"));

    // The coil-load frame (one circuit), placed where the HT frame stands.
    QGroupBox *f21 = ui::addFrame(Frm, 21, this, "Carico Batterie", 7740, 480, 4020, 3480);
    ui::addLabel(Lbl, 23, f21, "Gamma", 120, 270, 1545);
    ui::addCombo(Cmb, 0, f21, 1680, 240, 2220);
    ui::addLabel(Lbl, 9, f21, "Diametro Ventilatore", 120, 600, 1545);
    ui::addCombo(Cmb, 1, f21, 1680, 570, 1200);
    TGb = ui::addControl<ui::Grid>(f21, "TGb", 120, 930, 3780, 2430);
    f21->setHidden(true);

    // The results.
    QGroupBox *f5 = ui::addFrame(Frm, 5, this, "Prodotti", 60, 6495, 11700, 1800);
    TG = ui::addControl<ui::Grid>(f5, "TG", 120, 240, 11460, 1230);
    // Under the grid, the note of a circuit whose row is marked: the limit
    // its result lies outside.
    QLabel *note = ui::addLabel(Lbl, 14, f5, "", 120, 1500, 11460);
    note->setStyleSheet(QStringLiteral("color: #C00000"));

    // Boxes that only show results.
    for (int i : {6, 107, 207, 113, 213}) {
        Txt[i]->setEnabled(false);
        ui::setBackColor(Txt[i], clrNoInput());
    }

    // Events.
    Cmb.onClick([this](int i) { vCmbClick(i); });
    connect(Opt[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            vSetCalcMode(true);
    });
    connect(Opt[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            vSetCalcMode(false);
    });
    connect(Chk[0], &QCheckBox::toggled, this, [this](bool) { vChk0Click(); });
    connect(Chk[1], &QCheckBox::toggled, this, [this](bool on) { vSetMassicaMode(on); });
    connect(Txt[5], &QLineEdit::textChanged, this, [this] {
        if (!Frm[21]->isHidden())
            vLoadBattGrid(false);
    });
    connect(TGb, &QAbstractItemView::doubleClicked, this, [this] {
        if (xaBattGrid_.rowCount() > 0)
            vApplyBatt();
    });
    for (const auto &[i, t] : Txt.items())
        t->installEventFilter(this);
}

void FrmRztConfg::vBuildCircuit(QGroupBox *frm, int d)
{
    rowOf(*this, frm, 100 + d, "Capacita' richiesta", 100 + d, 160 + d, rowTop(0));
    ui::addLabel(Lbl, 101 + d, frm, "Portata fluido", kCapLeft, rowTop(1) + 15, kBoxLeft - kCapLeft - 45);
    ui::addText(Txt, 101 + d, frm, kBoxLeft, rowTop(1), kBoxWidth);
    if (d == 0) {
        // The flow-type list serves as the unit of both circuits' flow boxes;
        // a little wider than the unit labels, for its arrow beside "gallUS/h".
        ui::addCombo(Cmb, 101, frm, kUmLeft, rowTop(1) - 15, kUmWidth + 30);
    } else {
        QLabel *u = ui::addLabel(Lbl, 261, frm, "", kUmLeft, rowTop(1) + 15, kUmWidth);
        u->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    rowOf(*this, frm, 102 + d, "Temp. ingresso fluido", 102 + d, 162 + d, rowTop(2));
    rowOf(*this, frm, 103 + d, "Temp. uscita fluido", 103 + d, 163 + d, rowTop(3));
    ui::addCombo(Cmb, 104 + d, frm, kCapLeft, rowTop(4) - 15, kUmLeft - kCapLeft - 45);
    ui::addCombo(Cmb, 144 + d, frm, kCapLeft, rowTop(5) - 15, kUmLeft - kCapLeft - 45);
    QLabel *u164 = ui::addLabel(Lbl, 164 + d, frm, "", kUmLeft, rowTop(5) + 15, kUmWidth);
    u164->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::addLabel(Lbl, 105 + d, frm, "Diametro tubo", kCapLeft, rowTop(6) + 15, 1095);
    ui::addCombo(Cmb, 105 + d, frm, 1245, rowTop(6) - 15, 2685);
    rowOf(*this, frm, 106 + d, "Max perdita di carico", 106 + d, 166 + d, rowTop(7));
    rowOf(*this, frm, 107 + d, "Perdita di carico", 107 + d, 167 + d, rowTop(8));
    rowOf(*this, frm, 108 + d, "Nr. ranghi", 108 + d, -1, rowTop(9));

    // The fins, in a frame of their own (Frm(6) for LT, Frm(106) for HT).
    QGroupBox *fins = ui::addFrame(Frm, 6 + d, frm, "Alette", 60, rowTop(10) - 30, 3900, 1230);
    ui::addLabel(Lbl, 109 + d, fins, "Materiale", 60, 240, 1065);
    ui::addCombo(Cmb, 109 + d, fins, 1185, 210, 2655);
    ui::addLabel(Lbl, 110 + d, fins, "Spessore", 60, 555, 1065);
    ui::addCombo(Cmb, 110 + d, fins, 1185, 525, 1245);
    rowOf(*this, fins, 111 + d, "Passo", 111 + d, 171 + d, 840, 60, kBoxLeft - 60, kUmLeft - 60);

    rowOf(*this, frm, 112 + d, "Nr. tubi in serie", 112 + d, -1, rowTop(10) + 1260);
    rowOf(*this, frm, 113 + d, "Velocita' acqua", 113 + d, 173 + d, rowTop(10) + 1590);
    ui::setTag(Txt[108 + d], QStringLiteral("#"));
    ui::setMaxLength(Txt[108 + d], 1);
    // Tubes in series: every count a selection can give (one circuit may
    // take every tube of the coil).
    ui::setTag(Txt[112 + d], QStringLiteral("###"));
    ui::setMaxLength(Txt[112 + d], 3);
}

// ---- Load -----------------------------------------------------------------

void FrmRztConfg::Form_Load()
{
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[FRM_RZT_CONFG].szTitle);
    bBattAvail_ = gbStereo == 0 && (stApp.iFeatMask & 64) != 0;
    Frm[21]->setHidden(true);
    if (bBattAvail_) {
        ui::place(Frm[21], ui::leftTwips(Frm[20]), ui::topTwips(Frm[10]), ui::widthTwips(Frm[21]),
                  ui::heightTwips(Frm[21]));
        szBattFilter_ = szRztBattFilter(stApp.iFeatMask);
        vLoadGammaCbo();
    }
    bBattPick_ = false;
    vPlaceCmd();
    vResetConf();
    vInitForm();
}

void FrmRztConfg::Form_Activate() { vSetStsBar(FRM_RZT_CONFG); }

void FrmRztConfg::vResetConf()
{
    vResetStRztConf(conf_);
    vResetStRztDagg(stDag);
    bRunDone_ = false;
}

void FrmRztConfg::vSetUmBox(int i, int iUm) { vSetLblTxtUm(Lbl[i + 60], iUm, Txt[i]); }

void FrmRztConfg::vInitForm()
{
    const bool two = gbStereo != 0;
    Frm[20]->setHidden(!two);
    Frm[8]->setHidden(!two);
    bUsrLenPac_ = false;
    conf_.iCalcType = 0;

    vSetUmBox(1, UM_TEMP);
    for (int i : {102, 202, 103, 203})
        vSetUmBox(i, UM_TEMP);
    // The relative humidity takes decimals ("99.9"): the percentage kind with
    // two decimals.
    vSetUmBox(2, UM_PCT_2);
    vSetUmBox(3, UM_DIST);
    vSetLblUm(Lbl[66], UM_DBA);
    // The pack lengths are listed in millimetres in either unit system.
    Lbl[72]->setText(QStringLiteral("[mm]"));
    Lbl[72]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vSetUmBox(11, UM_MASS_FLOW);
    vSetUmBox(100, UM_POWER_KW);
    vSetUmBox(200, UM_POWER_KW);
    vSetLblUm(Lbl[164], UM_PCT_2);
    vSetLblUm(Lbl[264], UM_PCT_2);
    for (int i : {106, 206, 107, 207})
        vSetUmBox(i, UM_PRESS_KPA);
    vSetUmBox(111, UM_FIN_PITCH);
    vSetUmBox(211, UM_FIN_PITCH);
    vSetUmBox(113, UM_SPEED_2);
    vSetUmBox(213, UM_SPEED_2);
    if (Cmb[101]->count() == 0) {
        vSetFlowUm(UM_LIQ_FLOW);
        vLoadPoFlTypCbo(101);
    }

    vReloadMotVenLepa();
    vLoadFluCbo(104);
    vLoadFluCbo(204);
    vLoadTubiCbo(105);
    vLoadTubiCbo(205);
    vLoadMAleCbo(109);
    vLoadMAleCbo(209);
    vLoadSAleCbo(110);
    vLoadSAleCbo(210);

    vSetCalcMode(true);

    // Result grid: array column c is grid column c (the first column holds
    // the circuit).
    const int widths[11] = {550, 600, 2250, 950, 850, 950, 950, 1150, 1450, 950, 700};
    TG->setColumns({capOnTwoLines("Tipo"), capOnTwoLines(gszGrdCap[0]), capOnTwoLines(gszGrdCap[1]),
                    QString::fromStdString(szCapUm(gszGrdCap[3], UM_POWER_KW)),
                    QString::fromStdString(szCapUm(gszGrdCap[4], UM_PCT_2)),
                    QString::fromStdString(szCapUm(gszGrdCap[7], UM_LIQ_FLOW)),
                    // The fluid outlet of each unit; the outlet box keeps the
                    // duty as given.
                    QString::fromStdString(szCapUm(gszGrdCap[8], UM_TEMP)),
                    // The air flow of the result is a mass flow: caption and
                    // values in its unit.
                    QString::fromStdString(szCapUm(gszGrdCap[9], UM_MASS_FLOW)),
                    QString::fromStdString(szCapUm(gszGrdCap[10], UM_AREA)),
                    QString::fromStdString(szCapUm(gszGrdCap[22], UM_TEMP)),
                    capOnTwoLines(gszGrdCap[15])});
    for (int c = 0; c < 11; ++c)
        TG->setColumnWidth(c, ui::twipsToPx(widths[c]));
    // The header's two lines and both circuits' rows, whole.
    TG->verticalHeader()->setMinimumSectionSize(18);
    TG->verticalHeader()->setDefaultSectionSize(19);
    TG->setColumnHidden(4, conf_.iCalcType != 0);
    TG->horizontalHeader()->setMinimumHeight(34);
    TG->setArray(&xaResGrid_);
    vClearResGrid();

    TGb->setColumns({QStringLiteral("\nModello"), QStringLiteral("# Tubi Altezza"), QStringLiteral("# Ranghi"),
                     QStringLiteral("Lungh. Pacco"), QStringLiteral("pkBatte")});
    const int bw[4] = {900, 700, 700, 700};
    for (int c = 0; c < 4; ++c)
        TGb->setColumnWidth(c, ui::twipsToPx(bw[c]));
    TGb->setColumnHidden(4, true);
    TGb->setArray(&xaBattGrid_);
    vClearBattGrid();

    vLoadLastConf();
    if (!bUsrLenPac_) {
        vBuildSpoCode();
        vShowSpoCode();
    }
    // The calculation shown on opening, its code built from the controls as
    // after a run.
    vKeepRunRecord();
}

// ---- Modes ----------------------------------------------------------------

void FrmRztConfg::vSetCalcMode(bool bSel)
{
    if (bSel) {
        conf_.iCalcType = 0;
        Cmd[110]->setHidden(true);
        Frm[21]->setHidden(true);
        Frm[2]->setHidden(false);
    } else {
        conf_.iCalcType = 1;
        ui::setBoxText(Txt[100], QString());
        ui::setBoxText(Txt[200], QString());
        if (gbStereo == 0 && bBattAvail_)
            Cmd[110]->setHidden(false);
    }
    for (int i : {100, 200}) {
        Txt[i]->setEnabled(bSel);
        ui::setBackColor(Txt[i], bSel ? clrInput() : clrNoInput());
    }
    for (int i : {108, 208, 111, 211, 5}) {
        Txt[i]->setEnabled(!bSel);
        ui::setBackColor(Txt[i], bSel ? clrNoInput() : clrInput());
    }
    Cmb[52]->setEnabled(!bSel);
    ui::setBackColor(Cmb[52], bSel ? clrNoInput() : clrInput());
    TG->setColumnHidden(4, !bSel);
    if (bSel) {
        vEnabTubiCod(false);
    } else {
        vChkPerCaMEnab(106);
        vChkPerCaMEnab(206);
        // The pack lengths of a verification are listed anew; the chosen
        // pack (the selected unit's) stays chosen when the list holds it.
        const int32_t lKey = lGetCboKey(szCmbText(Cmb[52]));
        vLoadLenPacCbo(conf_.bConWidth);
        const int kept = Cmb[52]->currentIndex();
        if (!bSelCboWhere(52, true, [lKey](const std::string &s) { return lGetCboKey(s) == lKey; }))
            vCmbSetIndex(Cmb[52], kept);
    }
    vSetMassicaAvail(bSel);
}

void FrmRztConfg::vSetMassicaAvail(bool bSel)
{
    Chk[1]->setHidden(bSel);
    Lbl[7]->setHidden(bSel);
    if (bSel)
        Chk[1]->setChecked(false);
    vSetMassicaMode(false);
}

void FrmRztConfg::vSetMassicaMode(bool bOn)
{
    for (QWidget *w : {static_cast<QWidget *>(Cmb[50]), static_cast<QWidget *>(Cmb[51]),
                       static_cast<QWidget *>(Lbl[10]), static_cast<QWidget *>(Lbl[13])})
        w->setHidden(bOn);
    for (QWidget *w : {static_cast<QWidget *>(Lbl[11]), static_cast<QWidget *>(Txt[11]),
                       static_cast<QWidget *>(Lbl[71])})
        w->setHidden(!bOn);
    conf_.i_Massica = bOn ? 1 : 0;
}

void FrmRztConfg::vChk0Click()
{
    conf_.bConWidth = Chk[0]->isChecked();
    vLoadLenPacCbo(conf_.bConWidth);
    if (!bUsrLenPac_)
        vUpdSpoCode(55);
    if (!Frm[21]->isHidden())
        vLoadBattGrid(false);
}

// ---- Buttons --------------------------------------------------------------

void FrmRztConfg::vCmdClick(int index)
{
    giCtxType = kCtxRzt;
    RztSideTools &tools = rztSideTools();
    switch (index) {
    case 100:
        closeWith(ui::kCmdUscita);
        break;
    case 101: {
        // Whatever ends a run early (a refused input, no unit found, an
        // error on the way), it leaves no results of an earlier run behind.
        bRunDone_ = false;
        struct DropUnfinished {
            FrmRztConfg *w;
            ~DropUnfinished()
            {
                if (!w->bRunDone_)
                    w->vDropRun();
            }
        } drop{this};
        if (bChkBeforeRun())
            vRunCalc();
        break;
    }
    case 1:
        vPrintRzt();
        break;
    case 103: {
        giRetCmd = CMD_USCITA;
        const size_t deletedBefore = vecRztDeletedParts().size();
        if (tools.defMot && tools.defMot()) {
            vKeepMotVenLepa();
            // The results on screen belong to a motor or fan that is gone:
            // they can be neither saved nor printed with it any more.
            if (bRunDone_ && bRunPartDeleted(deletedBefore))
                vDropRun();
        }
        break;
    }
    case 104:
        vLoadStTubiCmb(105);
        vLoadStTubiCmb(205);
        stDag.pkTubo_L = conf_.stDiaTubL.pkTubo;
        stDag.pkTubo_H = conf_.stDiaTubH.pkTubo;
        giRetCmd = CMD_USCITA;
        if (tools.datAgg)
            tools.datAgg();
        if (!bUsrLenPac_)
            conf_.szSpoCod5 = szBuildSpoCod(5);
        break;
    case 105:
        // Only results with the inputs they were worked out from: a list,
        // box or dialog that changed the record since leaves nothing to
        // save until the next run.
        if (!bRunDone_ || !bRecordIsRun()) {
            vMsgErr("Nessun calcolo da salvare: eseguire il calcolo");
            break;
        }
        lSaveRztCalc(conf_, stDag);
        break;
    case 106:
        vShowHistory();
        break;
    case 110:
        vToggleBattFrm();
        break;
    default:
        break;
    }
}

void FrmRztConfg::vShowHistory()
{
    if (lRztSavedCount(std::stoi(szGetStereo())) <= 0) {
        vMsgErr("Nessun prodotto rispondente");
        return;
    }
    // The picker's answer, and nothing left from before it.
    stDag.szPkSKey.clear();
    stDag.iStoReCo = 0;
    giRetCmd = CMD_USCITA;
    if (rztSideTools().story)
        rztSideTools().story();
    if (vb::Trim(stDag.szPkSKey).empty())
        return;
    const int16_t code = stDag.iStoReCo;
    if (code != 2 && code != 3)
        return;
    // A chosen entry that cannot be read changes nothing.
    ST_RZT_CONF p = conf_;
    ST_RZT_DAGG dag = stDag;
    if (!bLoadStRztConf(p, dag))
        return;
    conf_ = p;
    stDag = dag;
    vRefreshFromConf();
    if (code == 2) {
        vPrintPage(kRztPage1);
        vResetConf();
    }
}

// ---- Keys and focus ---------------------------------------------------------

bool FrmRztConfg::eventFilter(QObject *o, QEvent *e)
{
    auto *box = qobject_cast<QLineEdit *>(o);
    if (box) {
        int idx = -1;
        for (const auto &[i, t] : Txt.items())
            if (t == box)
                idx = i;
        if (idx >= 0) {
            if (e->type() == QEvent::FocusOut) {
                vTxtLostFocus(idx);
            } else if (idx >= 20 && idx <= 25 && !bUsrLenPac_) {
                // The product-code boxes take their keys through the code's
                // own filter; every other route for text is closed.
                switch (e->type()) {
                case QEvent::KeyPress: {
                    auto *ke = static_cast<QKeyEvent *>(e);
                    if (ke == QKeySequence::Paste ||
                        (ke->key() == Qt::Key_Insert && ke->modifiers() == Qt::ShiftModifier)) {
                        for (char32_t c : QApplication::clipboard()->text().toUcs4())
                            bKeySpoCod(idx, c);
                        return true;
                    }
                    const QList<uint> ucs = ke->text().toUcs4();
                    if (ucs.isEmpty())
                        break;
                    const char32_t c = ucs.front();
                    if (c == 8 || c == 13 || c == '\n' || c == '\t' || c == 27 || c == 127)
                        break;
                    bKeySpoCod(idx, c);
                    return true;
                }
                case QEvent::ContextMenu:
                case QEvent::Drop:
                case QEvent::InputMethod:
                    return true;
                case QEvent::MouseButtonRelease:
                    if (static_cast<QMouseEvent *>(e)->button() == Qt::MiddleButton)
                        return true;
                    break;
                default:
                    break;
                }
            }
        }
    }
    return ui::Form::eventFilter(o, e);
}

void FrmRztConfg::vTxtLostFocus(int i)
{
    if (!bUsrLenPac_ && (i == 5 || i == 108 || i == 111 || i == 112 || i == 208 || i == 211 || i == 212)) {
        vUpdSpoCode(i);
        return;
    }
    if (conf_.iCalcType == 1 && (i == 106 || i == 206))
        vChkPerCaMEnab(i);
}

bool FrmRztConfg::bKeySpoCod(int iBox, char32_t key)
{
    const int seg = iBox - 20;
    QLineEdit *box = Txt[iBox];
    if (vb::Len(vb::Trim(txtOf(box))) >= kSpoSegLen[seg])
        return true; // a full box refuses every key
    const int p = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    auto digit = [key](char lo, char hi) { return key >= static_cast<char32_t>(lo) && key <= static_cast<char32_t>(hi); };
    const std::string d(1, static_cast<char>(key & 0x7f));
    char32_t put = key;
    std::function<void()> act;
    bool ok = false;
    switch (seg) {
    case 0:
        if (p <= 1) {
            const int pos = iSpoTubPos(key);
            ok = pos >= 0;
            if (ok) {
                put = static_cast<char32_t>(szSpoTubChr(pos)[0]);
                act = [this, p, pos] { vCmbSetIndex(Cmb[p == 0 ? 105 : 205], pos); };
            }
        } else {
            ok = true;
        }
        break;
    case 1:
        if (p == 0)
            ok = digit('1', '4');
        else if (p == 1) {
            ok = digit('1', '5');
            if (ok)
                act = [this, key] { Chk[0]->setChecked(key == U'1' || key == U'2'); };
        } else if (p == 2) {
            const int16_t n = iSpoFanCount(key);
            ok = n > 0;
            if (ok) {
                put = static_cast<char32_t>(szSpoFanCount(n)[0]);
                act = [this, n] { ui::setBoxText(Txt[5], QString::number(n)); };
            }
        } else if (p == 3)
            ok = digit('1', '4');
        else
            ok = true;
        break;
    case 2:
    case 3: {
        const int c = seg == 2 ? 0 : 100;
        if (p == 0) {
            ok = digit('1', '8');
            if (ok)
                act = [this, c, d] { ui::setBoxText(Txt[108 + c], QString::fromStdString(d)); };
        } else if (p == 1) {
            ok = digit('0', '9');
            if (ok)
                act = [this, c, key] {
                    ui::setBoxText(Txt[111 + c],
                                   QString::fromStdString(szPasAleFromCod(static_cast<int16_t>(key - U'0'))));
                };
        } else if (p == 2) {
            ok = seg == 2 ? digit('0', '9') : digit('1', '9');
            if (ok)
                act = [this, c, d] { ui::setBoxText(Txt[112 + c], QString::fromStdString(d)); };
        } else {
            ok = true;
        }
        break;
    }
    case 4:
        if (p == 0)
            ok = digit('3', '6');
        else if (p == 1)
            ok = key == U'0' || key == U'1';
        else if (p == 2)
            ok = key == U'2' || key == U'6' || key == U'8';
        else if (p == 3) {
            ok = key == U'1' || key == U'2';
            if (ok)
                act = [this, key] { conf_.st_Motore.i_Flag = key == U'1' ? 0 : 1; };
        } else
            ok = true;
        break;
    case 5:
        if (p <= 1)
            ok = digit('1', '6');
        else if (p == 2) {
            ok = key == U'1' || key == U'2';
            if (ok)
                act = [key] { stDag.iAnsiDin = key == U'1' ? 0 : 1; };
        } else
            ok = true;
        break;
    default:
        break;
    }
    if (!ok)
        return true;
    // The character goes into the box first; the control it sets must not
    // rewrite the code the user is typing.
    bTypingCode_ = true;
    box->insert(QString::fromUcs4(&put, 1));
    if (act)
        act();
    bTypingCode_ = false;
    return true;
}

// ---- Wiring -----------------------------------------------------------------

void vWireRztConfg()
{
    for (int i : {8, 9})
        vSetMainTool(i, [] {
            FrmRztConfg f(pFrmMain());
            f.showModal();
        });
}
