#include "app/drycooler/FrmSelDryCo.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/OpzCbo.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/FrmDefCus.h"
#include "app/core/Units.h"
#include "app/drycooler/PrtDryCo.h"
#include "app/output/PrtLayout.h"
#include "app/selection/Limits.h"
#include "app/selection/Pictures.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterGrid.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

namespace {

// The rows of the thermal data: index, caption, y.
struct Row {
    int index;
    const char *caption;
    int y;
};
// The first seven rows from 300, 345 apart: the first clear of the frame's
// title, the seventh above the air-flow row at 2700.
const Row kRows[] = {{0, "Capacita' richiesta", 300}, {1, "Temperatura ingresso fluido", 645}, {2, "", 990},
                     {3, "Temperatura aria", 1335},   {4, "Umidita' relativa", 1680},          {5, "Max perdita di carico", 2025},
                     {6, "Altitudine", 2370},         {7, "Numero minimo di motori", 3060},    {8, "Riserva di resa in %", 3900}};

// The option lists: list, caption label, caption, option type.
const H2OOptList kOpts[] = {{5, 105, "Scambiatore", 1}, {6, 106, "Alimentazione motoventilatori", 3}, {7, 107, "Motori / Ventilatori", 4}};

using ui::vBoldCaption;

using ui::WaitCursor;

constexpr int kNumOpts = static_cast<int>(std::size(kOpts));

} // namespace

FrmSelDryCo::FrmSelDryCo(QWidget *parent)
    : FrmSelH2O(parent, {.iKind = 4, .iFrmTitle = FRM_SEL_DRYCO, .szImgDir = "H2OH"})
{
    setObjectName(QStringLiteral("FrmSelDryCo"));
    setWindowTitle(QStringLiteral("Selezione Dry Cooler"));
    buildControls();
}

FrmSelDryCo::~FrmSelDryCo() = default;

void FrmSelDryCo::buildControls()
{
    ui::setClientSizeTwips(this, 11940, 7740);

    ui::addButton(Cmd, 100, this, "&Uscita", 180, 60, 1935, 315);
    ui::addButton(Cmd, 101, this, "&Calcolo", 2397, 60, 1935, 315);
    ui::addButton(Cmd, 104, this, "&Limiti dimensionali", 6120, 60, 2775, 315);
    ui::addButton(Cmd, 103, this, "Calcolo &Fuori Catalogo", 9300, 60, 2535, 315);

    QGroupBox *calcFrame = addCalcFrame();

    // Thermal data: caption, unit and value of the rows; orientation; fluid.
    QGroupBox *data = ui::addFrame(Frm, 0, this, "Dati Termici", 60, 1140, 4215, 4275);
    for (const Row &r : kRows) {
        if (r.index != 2)
            ui::addLabel(Lbl, r.index, data, r.caption, 120, r.y + 15, 2400);
        if (r.index != 7) {
            QLabel *unit = ui::addLabel(Lbl, 60 + r.index, data, "", 2220, r.y + 15, 885);
            unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        ui::addText(Txt, r.index, data, 3120, r.y, 1000, 285);
    }
    ui::setUpTextBox(Txt[7], {.align = Qt::AlignRight, .maxLength = 2, .mask = "##"});
    ui::addCombo(Cmb, 0, data, 120, 975, 2400); // beside row 2
    QGroupBox *orient = new QGroupBox(data);
    orient->setObjectName(QStringLiteral("FrmOrient"));
    orient->setFlat(true);
    orient->setStyleSheet(QStringLiteral("QGroupBox#FrmOrient { border: none; }"));
    ui::place(orient, 60, 2700, 4080, 330);
    ui::addLabel(Lbl, 31, orient, "Flusso aria", 60, 75, 1995);
    ui::addOption(Opt, 6, orient, "H", 2160, 45, 795);
    ui::addOption(Opt, 7, orient, "V", 3060, 45, 795);
    Opt[7]->setChecked(true);
    ui::addLabel(Lbl, 101, data, "Fluido", 120, 3360, 2655);
    // The fluid and its mixture share the row; the mixture takes the room
    // its names need to show the concentration.
    ui::addCombo(Cmb, 1, data, 120, 3540, 1875);
    ui::addCombo(Cmb, 2, data, 2055, 3540, 2100);

    // The model: ranges in "Selezione", models in "Verifica"; the header
    // variants, the noise requirement and the model search.
    QGroupBox *mod = ui::addFrame(Frm, 4, this, "Modello", 4320, 420, 3915, 2235);
    ui::addCombo(Cmb, 3, mod, 60, 240, 3075);
    ui::addButton(Cmd, 110, mod, "&Help", 3180, 240, 675, 315);
    ui::addCombo(Cmb, 4, mod, 60, 660, 3075);
    ui::addLabel(Lbl, 35, mod, "Rumore", 120, 720, 1800);
    QGroupBox *noise = new QGroupBox(mod);
    noise->setObjectName(QStringLiteral("FrmNoise"));
    noise->setStyleSheet(QStringLiteral("QGroupBox#FrmNoise { border: none; }"));
    ui::place(noise, 1920, 690, 1935, 285);
    ui::addOption(Opt, 2, noise, "No", 60, 0, 900);
    ui::addOption(Opt, 3, noise, "Si", 1080, 0, 795);
    Opt[3]->setChecked(true);
    QGroupBox *sound = ui::addFrame(Frm, 3, mod, "", 15, 960, 3795, 1215);
    sound->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    ui::addOption(Opt, 4, sound, "Livello pressione sonora", 105, 45, 3600);
    ui::addOption(Opt, 5, sound, "Livello potenza sonora", 105, 330, 3600);
    Opt[4]->setChecked(true);
    ui::addLabel(Lbl, 9, sound, "dB(A)", 105, 645, 1335);
    ui::addText(Txt, 9, sound, 1500, 615, 900, 285);
    ui::addLabel(Lbl, 10, sound, stUsrCfg.iImperial != 0 ? "piedi" : "metri", 105, 945, 1335);
    ui::addText(Txt, 10, sound, 1500, 915, 900, 285);
    ui::addLabel(Lbl, 12, mod, "Ricerca modello", 120, 1140, 3000);
    ui::addText(Txt, 12, mod, 120, 1440, 1800, 285, {.align = Qt::AlignLeft, .maxLength = 15, .mask = "X"});

    vAddPicture(2700);

    // Options and the suffixes of the chosen ones.
    QGroupBox *opz = addOptionsFrame(kOpts, kNumOpts, 3795, 3360);

    // Connection and number of units.
    QGroupBox *conn = ui::addFrame(Frm, 6, this, "", 8280, 4200, 3615, 1215);
    ui::addLabel(Lbl, 2, conn, "Collegamento", 120, 450, 1395);
    ui::addCombo(Cmb, 8, conn, 1560, 420, 1935);
    ui::addLabel(Lbl, 11, conn, "Numero unita'", 120, 810, 2355);
    ui::addText(Txt, 11, conn, 2520, 780, 975, 285, {.align = Qt::AlignRight, .maxLength = 2, .mask = "##"});

    // Products: the grid and the row buttons.
    QGroupBox *prod = ui::addFrame(Frm, 5, this, "Prodotti", 60, 5400, 11835, 2295);
    TG = ui::addControl<ui::Grid>(prod, "TG", 120, 240, 11595, 1605);
    ui::addButton(Cmd, 0, prod, "Scheda &Tecnica", 840, 1920, 1935, 315);
    ui::addButton(Cmd, 3, prod, "Stampa su &File", 2160, 1920, 1935, 315);
    ui::addButton(Cmd, 1, prod, "&Stampa", 5400, 1920, 1935, 315);
    ui::addButton(Cmd, 2, prod, "&Aggiungi al Carrello", 9000, 1920, 2175, 315);
    for (int i : {0, 2, 3})
        Cmd[i]->setHidden(true);

    for (QGroupBox *f : {calcFrame, data, mod, opz, conn, prod})
        vBoldCaption(f);

    vConnectControls([this](int i) { Cmb_Click(i); }, [this](int c) { TG_HeadClick(c); });
    for (int i = 0; i <= 7; ++i)
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    connect(Txt[12], &QLineEdit::textChanged, this, [this] { Txt_Change(12); });
}

// ---- Set-up ------------------------------------------------------------------

int16_t FrmSelDryCo::iOrientBit() const { return Opt[7]->isChecked() ? 1 : 2; }

void FrmSelDryCo::vShowField(int i, int16_t show)
{
    Txt[i]->setHidden(show == 0);
    Lbl[i]->setHidden(show == 0);
    if (QLabel *unit = Lbl[60 + i])
        unit->setHidden(show == 0);
}

void FrmSelDryCo::vInitForm()
{
    vResetStFluUsr(stFluUsr);
    vResetStSelDry(calc.stSel);
    giMaxResDry = iDryResultsSetting(stUsrCfg.flLmtNumH2ODry);
    vClrTbSort();
    if (stCella.bCalcOk != 0) {
        // The room's outside air is the air of the dry cooler.
        vShowBox(3, stCella.flTemEste, UM_TEMP);
        vShowBox(0, stCella.flCarOrar / 1000.0, UM_POWER_KW);
    }
    vSetFieldUm(0, UM_POWER_KW);
    vSetFieldUm(1, UM_TEMP);

    vFillFluidSideList();

    vSetFieldUm(2, UM_TEMP);
    vSetFieldUm(3, UM_TEMP);
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl[4], Lbl[64], Txt[4]})
        w->setHidden(true);
    Lbl[12]->setHidden(true);
    Txt[12]->setHidden(true);
    vSetFieldUm(5, UM_PRESS_KPA);
    vSetFieldUm(6, UM_DIST);
    vLoadH2oCbo(Cmb[1]);
    vLoadH2oMixCbo(Cmb[1], Cmb[2]);
    vSetFieldUm(8, UM_PCT_2);
    vSetTxtUm(Txt[9], UM_TEMP);
    vSetTxtUm(Txt[10], UM_LENGTH);
    Lbl[30]->clear();
    vCmbSetVisible(Cmb[4], false);

    vCmbSetVisible(Cmb[8], true);
    Cmb[8]->clear();
    for (const char *c : {"Standard", "Delta", "Star"})
        Cmb[8]->addItem(QString::fromStdString(szTranslate(c)));
    vCmbSetIndex(Cmb[8], 0);

    ui::setBoxText(Txt[8], QStringLiteral("0"));
    ui::setBoxText(Txt[7], QStringLiteral("1"));
    ui::setBoxText(Txt[6], QStringLiteral("0"));
    ui::setBoxText(Txt[5], QStringLiteral("%1").arg(stUsrCfg.iImperial != 0 ? 10 : 70));
    ui::setBoxText(Txt[11], QStringLiteral("1"));

    vSetGridColumns(vDryCaptions(false, 0), kDryWidths, kDryShown, kDryColNote);
    vSetSonCols();

    vLoadRangeModel();
    vSetPicture();
    arr.ReDim(-1, kDryCols - 1);
    vClearGrid();
}

void FrmSelDryCo::vLoadRangeModel()
{
    const int16_t b = iOrientBit();
    if (bSelMode()) {
        vLoadGamCbo(Cmb[3], 4, 0, b, 0);
        Lbl[35]->setHidden(false);
        Opt[2]->setHidden(false);
        Opt[3]->setHidden(false);
    } else {
        vLoadItmCbo(Cmb[3], 4, 0, 0, b, vb::Trim(Txt[12]->text().toStdString()), -1);
        vParseItmCbo(Cmb[3], stItm);
        vLoadCircuiCbo(Cmb[4], stItm);
    }
    vLoadOptions();
}

void FrmSelDryCo::vLoadOptions()
{
    Cmd[2]->setHidden(true);
    vResetStGamOpz(stGam);
    if (!bSelMode()) {
        vParseItmCbo(Cmb[3], stItm);
        if (stItm.iGamm != 0)
            vGamOpzOfItm(stGam, stItm);
    } else {
        vParseGamCboAll(Cmb[3], 4, stGam);
        if (stGam.iGamm == 0)
            vResetStGamOpz(stGam);
    }
    const int16_t masks[3] = {stGam.iFlgScam, stGam.iFlgAlim, stGam.iFlgMoto};
    const int16_t presets[3] = {stGam.iDefScam, stGam.iDefAlim, stGam.iDefMoto};
    vLoadOptionLists(kOpts, kNumOpts, masks, presets);
}

void FrmSelDryCo::vSetOrient()
{
    const int16_t a = bSelMode() ? stGam.iFlgF : stItm.iFluType;
    if ((a & 1) != 0 && (a & 2) != 0)
        return;
    QRadioButton *o = (a & 1) != 0 ? Opt[7] : Opt[6];
    if (o->isChecked())
        return;
    o->setChecked(true);
    Opt_Click((a & 1) != 0 ? 7 : 6);
}

void FrmSelDryCo::vSetPicture()
{
    bool shownPic = false;
    if (Cmb[3]->count() > 0) {
        if (bSelMode()) {
            vParseGamCbo(Cmb[3], 4, stGam);
            if (stGam.iGamm != 0) {
                vSetOrient();
                shownPic = bLoadPicture(szGetImgGam(stGam));
            }
        } else {
            vParseItmCbo(Cmb[3], stItm);
            if (stItm.iGamm != 0) {
                vSetOrient();
                shownPic = bLoadPicture(szGetImgItm(4, stItm.iFami, stItm.iGamm, stItm.szCod));
            }
        }
    }
    if (!shownPic)
        bLoadPicture("DefH2OH.jpg");
}

void FrmSelDryCo::vSetOptSfx(int iLabel)
{
    Lbl[iLabel]->setText(QString::fromStdString(szJoinCodCmb(3, Cmb[5], Cmb[6], Cmb[7], nullptr, nullptr)));
}

void FrmSelDryCo::vSetSonCols()
{
    const bool power = calc.stSel.iSonType == 1;
    TG->setColumnHidden(10, !power);
    TG->setColumnHidden(11, power);
}

// ---- Events ------------------------------------------------------------------

void FrmSelDryCo::Cmb_Click(int index)
{
    QComboBox *cmb = Cmb[index];
    if (!bCmbVisible(cmb))
        return;
    switch (index) {
    case 0:
        vSetFieldUm(2, szCmbText(Cmb[0]) == szTranslate("Temperatura uscita fluido") ? UM_TEMP : UM_LIQ_FLOW);
        Txt[2]->clear();
        break;
    case 1: vFluidClick(); break;
    case 3:
        if (cmb->count() == 0)
            return;
        if (bSelMode()) {
            vParseGamCbo(Cmb[3], 4, stGam);
        } else {
            vParseItmCbo(Cmb[3], stItm);
            stGam.iType = 4;
            stGam.iGamm = stItm.iGamm;
            vLoadCircuiCbo(Cmb[4], stItm);
        }
        vSetPicture();
        vLoadOptions();
        break;
    case 5:
    case 6:
    case 7: vSetOptSfx(30); break;
    default: break;
    }
}

void FrmSelDryCo::Opt_Click(int index)
{
    switch (index) {
    case 0:
    case 1: {
        const bool s = bSelMode();
        Cmd[2]->setHidden(!s);
        for (int i : {0, 8, 5})
            vShowField(i, s ? 1 : 0);
        Lbl[11]->setHidden(!s);
        Txt[11]->setHidden(!s);
        Txt[7]->setHidden(!s);
        Lbl[7]->setHidden(!s);
        vLoadRangeModel();
        Frm[3]->setHidden(!s);
        vCmbSetVisible(Cmb[4], !s);
        Lbl[2]->setHidden(!s);
        vCmbSetVisible(Cmb[8], s);
        Lbl[35]->setHidden(!s);
        Opt[3]->setHidden(!s);
        Opt[2]->setHidden(!s);
        Lbl[12]->setHidden(s);
        Txt[12]->setHidden(s);
        vSetPicture();
        break;
    }
    case 2:
    case 3: Frm[3]->setHidden(!Opt[3]->isChecked()); break;
    case 4:
    case 5: {
        const bool pressure = Opt[4]->isChecked();
        Lbl[10]->setHidden(!pressure);
        Txt[10]->setHidden(!pressure);
        TG->setColumnHidden(11, !pressure);
        TG->model()->setCaption(10, QString::fromStdString(szCapUm(gszGrdCap[pressure ? 12 : 13], UM_DBA)));
        break;
    }
    case 6:
    case 7:
        vLoadRangeModel();
        vSetPicture();
        break;
    default: break;
    }
}

void FrmSelDryCo::Txt_Change(int index)
{
    if (index != 12 || Txt[12]->isHidden())
        return;
    vLoadRangeModel();
    if (Cmb[3]->count() == 0) {
        Cmb[4]->clear();
        Cmb[4]->update();
    }
}

void FrmSelDryCo::TG_HeadClick(int iCol)
{
    if (iCol <= 0)
        return;
    vSortGrid(iCol);
}

// ---- Input checks ------------------------------------------------------------

int16_t FrmSelDryCo::iCheckInput(int index)
{
    ST_SEL_DRY &s = calc.stSel;
    auto read = [this](int i, int iUm) { return flReadBox(i, iUm); };
    // Reads a box into SI without writing it back.
    auto peek = [this](int i, int iUm) { return flPeekBox(i, iUm); };
    auto refuse = [this](int i, const std::string &msg) { return iRefuseBox(i, msg); };
    // The capacity, flow and pressure-drop boxes are refused by the shared
    // checks and the temperature boxes by their own rule when they hold
    // what is not a number; the other boxes here, before they are read.
    if (index >= 6 && index <= 11 && iRefuseNotNumber(index, szCap(index)) != 0)
        return -1;
    const std::string cmb0 = szCmbText(Cmb[0]);
    switch (index) {
    case 0: return iCheckCapacity(s.flCapReq);
    case 1:
        // The air and a given outlet are compared here: a blank one is
        // refused in its own box, never read as 0.
        if (iRefuseTempBox(1, szCap(1)) != 0 || iRefuseTempBox(3, szCap(3)) != 0 ||
            (s.iFluMod == 2 && iRefuseTempBox(2, cmb0) != 0))
            return -1;
        s.flTemIng = read(1, UM_TEMP);
        // The fluid enters warmer than the air and leaves colder than it
        // enters: the box at fault takes the focus, and neither value is
        // thrown away.
        s.flTemAri = peek(3, UM_TEMP);
        if (s.flTemAri > s.flTemIng)
            return iBlameBox(1, szCap(3) + " > " + szCap(1));
        if (s.iFluMod == 2) {
            s.flTemUsc = peek(2, UM_TEMP);
            if (s.flTemUsc >= s.flTemIng)
                return iBlameBox(2, szCap(1) + " < " + cmb0);
        }
        return 0;
    case 2:
        if (s.iFluMod != 1 && iRefuseTempBox(2, cmb0) != 0)
            return -1;
        return iCheckFluidSide(s.iFluMod == 1, s.flFluPor, s.flTemUsc);
    case 3:
        if (iRefuseTempBox(3, szCap(3)) != 0)
            return -1;
        s.flTemAri = read(3, UM_TEMP);
        if (s.flTemIng < s.flTemAri)
            return iBlameBox(3, szCap(3) + " > " + szCap(1));
        if (s.iFluMod != 1 && s.flTemAri >= s.flTemUsc)
            return iBlameBox(3, szCap(3) + " >= " + cmb0);
        return 0;
    case 5: return iCheckMaxDP(s.flMaxDP);
    case 6: {
        // The altitudes the box has always taken, 0 to 9999 m; a value
        // beyond them is refused with the range, not cut into it.
        s.flAltitud = read(6, UM_DIST);
        const std::string range = szLmtRefusal(s.flAltitud, 0, kAltMaxSel, szCap(6), UM_DIST);
        return range.empty() ? int16_t{0} : refuse(6, range);
    }
    case 7:
        s.iMinMot = iVar2Int(vb::Variant(Txt[7]->text().toStdString()));
        if (s.iMinMot <= 0)
            return refuse(7, "0 < " + szCap(7));
        return 0;
    case 8:
        s.flRiserva = read(8, UM_PCT_2);
        if (s.flRiserva < -10 || s.flRiserva > 20)
            return refuse(8, "-10 <= " + szCap(8) + " <= 20");
        return 0;
    case 9:
        s.flSonReq = flVar2Dbl(vb::Variant(Txt[9]->text().toStdString()));
        if (s.flSonReq < 2 || s.flSonReq > 120)
            return refuse(9, "2 <= " + szCap(9) + " <= " + vb::Trim(vb::CStr(120)));
        return 0;
    case 10:
        // The distance is typed in the units shown (feet in imperial mode).
        s.flSonDst = flUm2SI(vb::Variant(Txt[10]->text().toStdString()), UM_LENGTH);
        if (s.flSonDst <= 0)
            return refuse(10, "0 < " + szCap(10));
        return 0;
    case 11:
        s.iNumUni = iVar2Int(vb::Variant(Txt[11]->text().toStdString()));
        ui::setBoxText(Txt[11], QString::fromStdString(vb::CStr(s.iNumUni)));
        if (s.iNumUni < 0)
            return refuse(11, "0 <= " + szCap(11));
        return 0;
    default: return 0;
    }
}

// ---- Calculation road ------------------------------------------------------------

bool FrmSelDryCo::bGetFluid() { return bGetFluidOf(calc.stSel); }

void FrmSelDryCo::vCalcolo(int16_t iCatMode)
{
    ST_SEL_DRY &s = calc.stSel;
    // No row of an earlier calculation stays under the new inputs, nor is
    // printed with them.
    vDropRows();
    shown = DryShown{};
    vResetStSelDry(s);
    s.iSelMode = bSelMode() ? 0 : 1;
    s.iFluMod = szCmbText(Cmb[0]) == vb::Trim(szTranslate("Portata fluido")) ? 1 : 2;
    s.iFluAri = Opt[7]->isChecked() ? 1 : 2;

    if (!Txt[1]->isHidden() && iCheckInput(1) != 0)
        return;
    if (iCheckInput(3) != 0)
        return;
    for (int i : {0, 2, 5, 6, 7, 8})
        if (!Txt[i]->isHidden() && iCheckInput(i) != 0)
            return;
    if (!bGetFluid())
        return;
    if (iCheckFluidTemps(calc.ondrix, s.iCodFlu, s.flMixF0, s.flMixF2, s.szMixDes, s.flTemIng,
                         s.iFluMod == 2 ? &s.flTemUsc : nullptr) != 0)
        return;

    if (s.iSelMode == 1) {
        vParseItmCbo(Cmb[3], stItm);
        s.iFami = stItm.iFami;
        s.iGamm = stItm.iGamm;
        s.szCod = stItm.szCod;
    } else {
        vParseGamCbo(Cmb[3], 4, stGam);
        s.iFami = stGam.iFami;
        s.iGamm = stGam.iGamm;
        s.szCod.clear();
    }
    s.iCollVar = static_cast<int16_t>(bCmbVisible(Cmb[4]) ? std::max(Cmb[4]->currentIndex(), 0) : 0);
    s.flSonDst = s.flSonReq = s.flSonPot = 0;
    s.iSonType = 0;
    vSetSonCols();
    const std::string conn = szCmbText(Cmb[8]);
    s.iCollegam = conn == vb::Trim(szTranslate("Standard")) ? 0 : conn == vb::Trim(szTranslate("Delta")) ? 1 : 2;

    if (s.iSelMode == 0 && !Opt[2]->isChecked()) {
        if (Opt[5]->isChecked()) {
            if (iCheckInput(9) != 0)
                return;
            vDrySoundLimit(s, 1, stGam.iGamm);
        } else if (Opt[4]->isChecked()) {
            if (iCheckInput(9) != 0 || iCheckInput(10) != 0)
                return;
            vDrySoundLimit(s, 2, stGam.iGamm);
        }
    }

    s.szSfxCap = Lbl[30]->text().toStdString();
    if (bChkOpzStop(Cmb[5], calc.stOpzScam, szCap(105)))
        return;
    s.iBitScam = calc.stOpzScam.iBitP;
    s.szOpzScam = calc.stOpzScam.szDes;
    if (bChkOpzStop(Cmb[6], calc.stOpzAlim, szCap(106)) || bChkOpzStop(Cmb[7], calc.stOpzMoto, szCap(107)))
        return;
    s.iBitMoto = calc.stOpzMoto.iBitP;
    s.szOpzMoto = calc.stOpzMoto.szDes;
    s.iBitAlim = calc.stOpzAlim.iBitP;
    s.szOpzAlim = calc.stOpzAlim.szDes;

    if (s.iSelMode == 1)
        s.iNumUni = 1;
    else if (iCheckInput(11) != 0)
        return;

    vSetSonCols();
    vClrItmAppo();
    vSetFlgOpzMoto(0, s.iBitMoto);
    if (s.iSelMode == 1) {
        vVerifica();
    } else {
        WaitCursor wait;
        vSelezione(iCatMode);
    }
}

void FrmSelDryCo::vSelezione(int16_t iCatMode)
{
    if (calc.bSelezione(iCatMode))
        vFillGrid();
    else
        vClearGrid();
}

void FrmSelDryCo::vVerifica()
{
    ST_ITEM st;
    vParseItmCbo(Cmb[3], st);
    vShowVerifica(calc.iVerifica(st), calc.ondrix, calc.stDuty(), calc.stSel.szMixDes);
}

// ---- Result grid and row actions -------------------------------------------------

bool FrmSelDryCo::vCalcPrz()
{
    ST_OPZ scam, alim, moto, none;
    vParseOpzCbo(Cmb[5], scam);
    vParseOpzCbo(Cmb[6], alim);
    vParseOpzCbo(Cmb[7], moto);
    vResetStOpz(none);
    return bCalcPrzSel(4, calc.stSel.iFluAri, scam, none, alim, moto, none);
}

void FrmSelDryCo::vFillGrid()
{
    const bool bPriced = vCalcPrz();
    vClearGrid();
    if (!bPriced) {
        // Nor do the candidates of the selection stay.
        vClrH2OAppo();
        return;
    }
    const ST_SEL_DRY &s = calc.stSel;
    const double top = calc.flCapTop;
    const int n = iFillGridRows(kDryCols, 5, s.iFluMod == 1,
                                [&s, top](const db::Recordset &rs, std::vector<std::string> &c) {
                                    vDryCells(rs, s, c, top);
                                });
    if (n < 0)
        return;
    // The grid now shows this calculation.
    shown.sel = s;
    shown.fluUsr = stFluUsr;
    vH2OBindGrid(TG, arr);
    vFillTbSort();
}

void FrmSelDryCo::vSortGrid(int iCol) { vSortGridBy(iCol, bDrySortsAsText(iCol), kDryCols); }

bool FrmSelDryCo::vDefCus() { return vH2ODefCus(4, shown.sel.szCus, shown.sel.szNo0, shown.sel.szNo1); }

void FrmSelDryCo::vAddToCart() { vAddToCartOf(kDryColFam, shown.sel); }

void FrmSelDryCo::vPrint()
{
    if (!vDefCus() && giRetCmd == kCmdEsc)
        return; // Esc in the customer dialog: no preview
    const int r = TG->row();
    const ST_PRT p = stDryPrt(shown, arr, r);
    const ST_SEL_DRY &s = shown.sel;

    PrtDryCo prt(this);
    vPrtCommon(prt, p, "Cli", s.szCus, s.szNo0);
    for (const auto &[key, text] :
         vDrySheetLabels(p, s, r >= 0 && r < arr.rowCount() ? arr.Value(r, 11) : std::string()))
        prt.setLbl(key, text);

    vPrtModelAndShow(prt, r, kDryColFam, s.iFluAri, "", "", s.iBitAlim, s.szOpzAlim);
}

void FrmSelDryCo::vPrintFile()
{
    const ST_PRT p = stDryPrt(shown, arr, TG->row());
    bH2OPrintFile(p, stDryPrintFile(p, arr, shown));
}
