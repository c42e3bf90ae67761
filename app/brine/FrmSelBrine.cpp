/*
 * The brine-cooler window builds its controls in code and keeps the fluid, family, range, model,
 * fin-pitch and option lists in step. It checks each field into calc.stSel, then runs either a
 * catalogue selection or a one-model verification through CBrineCalc, and shows the rows in the
 * grid. vCalcolo is the one road to a result: it drops the old rows, resets the record, checks the
 * fields in a fixed order, reads the fluid and the lists, stops at the first refused option, then
 * calls vSelezione or vVerifica. The prints, the print file and the cart read `shown`, which
 * vFillGrid sets only after a priced fill, so they follow the rows on screen rather than the
 * calculation being made.
 */
#include "app/brine/FrmSelBrine.h"

#include "app/brine/PrtBrine.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/OpzCbo.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/FrmDefCus.h"
#include "app/core/Units.h"
#include "app/output/PrtLayout.h"
#include "app/selection/Limits.h"
#include "app/selection/Pictures.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterGrid.h"
#include "app/selection/water/WaterScan.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

namespace {

// The rows of the thermal data: caption, y, unit kind at set-up.
struct Row {
    // Index of the row's caption label and text box; its unit label is 60 + index.
    int index;
    const char *caption;
    // Top of the text box in twips within the frame; both labels sit 15 lower.
    int y;
};
// Row 2 gets no caption: the mode list Cmb[0] stands in its place and names the field, as outlet
// temperature or fluid flow.
const Row kRows[] = {{0, "Capacita' richiesta", 300},         {1, "Temperatura ingresso fluido", 660},
                     {2, "", 1020},                           {3, "Temperatura aria", 1380},
                     {4, "Umidita' relativa", 1740},          {5, "Max perdita di carico", 2640},
                     {6, "Riserva di resa in %", 3060}};

// The option lists: list, caption label, caption, option type.
const H2OOptList kOpts[] = {{7, 107, "Scambiatore", 1},
                         {8, 108, "Carrozzeria", 2},
                         {9, 109, "Alimentazione motoventilatori", 3},
                         {10, 110, "Tipo motoventilatori", 4},
                         {11, 111, "Sbrinamento", 5}};

using ui::vBoldCaption;

using ui::WaitCursor;

// Five option lists, passed with kOpts to the frame builder and to the list loader.
constexpr int kNumOpts = static_cast<int>(std::size(kOpts));

} // namespace

// Kind 8 given to the base is the same kind every family, range and model list loader here is
// called with.
FrmSelBrine::FrmSelBrine(QWidget *parent)
    : FrmSelH2O(parent, {.iKind = 8, .iFrmTitle = FRM_SEL_BRINE, .szImgDir = "H2OF"})
{
    setObjectName(QStringLiteral("FrmSelBrine"));
    setWindowTitle(QStringLiteral("Selezione Brine Cooler"));
    buildControls();
}

FrmSelBrine::~FrmSelBrine() = default;

void FrmSelBrine::buildControls()
{
    // All sizes and positions in this window are in twips.
    ui::setClientSizeTwips(this, 11925, 7800);

    ui::addButton(Cmd, 100, this, "&Uscita", 180, 60, 1935, 315);
    ui::addButton(Cmd, 101, this, "&Calcolo", 2504, 60, 1935, 315);
    ui::addButton(Cmd, 104, this, "&Limiti dimensionali", 6120, 60, 2775, 315);
    ui::addButton(Cmd, 103, this, "Calcolo &Fuori Catalogo", 9120, 60, 2775, 315);

    QGroupBox *calcFrame = addCalcFrame();

    // Thermal data: caption, unit and value of seven rows; the fluid lists.
    QGroupBox *data = ui::addFrame(Frm, 0, this, "Dati Termici", 60, 1140, 4215, 3615);
    // The unit labels take indexes 60 to 66, which vShowField and vShowRHField rely on.
    for (const Row &r : kRows) {
        if (r.index != 2)
            ui::addLabel(Lbl, r.index, data, r.caption, 120, r.y + 15, 2400);
        QLabel *unit = ui::addLabel(Lbl, 60 + r.index, data, "", 2100, r.y + 15, 960);
        unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::addText(Txt, r.index, data, 3120, r.y, 1000, 285);
    }
    ui::addCombo(Cmb, 0, data, 120, 1005, 2400);
    // The check box sits on the humidity row; Cmb_Click shows it only in outlet-temperature mode,
    // where ticking it shows the humidity field.
    Chk = ui::addControl<QCheckBox>(data, "Chk", 2580, 1800, 255, 255);
    ui::addLabel(data, "LblFluido", "Fluido", 120, 2040, 2655);
    // The fluid and its mixture share the row; the mixture takes the room
    // its names need to show the concentration.
    ui::addCombo(Cmb, 1, data, 120, 2220, 1875);
    ui::addCombo(Cmb, 2, data, 2055, 2220, 2100);
    // The humidity box and its unit start hidden; their caption stays, and iCheckInput fills the
    // hidden box with a default.
    Txt[4]->setHidden(true);
    Lbl[64]->setHidden(true);

    // The model: families, ranges, fin pitches, fan speed; in "Verifica"
    // the models, their header variants and the search.
    QGroupBox *mod = ui::addFrame(Frm, 4, this, "Modello", 4320, 420, 3915, 1575);
    ui::addCombo(Cmb, 3, mod, 60, 240, 3075);
    ui::addCombo(Cmb, 4, mod, 60, 660, 1695);
    // The fin-pitch list and the model list (next but one) share one place; Opt_Click keeps only
    // one of them visible per mode.
    ui::addCombo(Cmb, 13, mod, 1800, 660, 2055);
    ui::addCombo(Cmb, 6, mod, 60, 1140, 2175);
    ui::addCombo(Cmb, 5, mod, 1800, 660, 2055);
    ui::addCombo(Cmb, 12, mod, 2280, 1140, 1095);
    ui::addLabel(Lbl, 9, mod, "Ricerca modello", 60, 1170, 1695);
    ui::addText(Txt, 9, mod, 1800, 1140, 1500, 285, {.align = Qt::AlignLeft, .maxLength = 20, .mask = "X"});
    ui::addButton(Cmd, 110, mod, "?", 3480, 1140, 375, 315);
    // The model list, the circuit list and the search stay hidden until Opt_Click switches to
    // verification.
    for (int i : {5, 12})
        Cmb[i]->setHidden(true);
    Lbl[9]->setHidden(true);
    Txt[9]->setHidden(true);

    vAddPicture(2040);

    // Options and the suffixes of the chosen ones.
    QGroupBox *opz = addOptionsFrame(kOpts, kNumOpts, 4335, 3960);

    // Products: the grid and the row buttons.
    QGroupBox *prod = ui::addFrame(Frm, 5, this, "Prodotti", 60, 4860, 11835, 2835);
    TG = ui::addControl<ui::Grid>(prod, "TG", 120, 240, 11595, 2145);
    ui::addButton(Cmd, 0, prod, "Scheda &Tecnica", 840, 2460, 1935, 315);
    ui::addButton(Cmd, 1, prod, "&Stampa", 5400, 2460, 1935, 315);
    ui::addButton(Cmd, 2, prod, "&Aggiungi al Carrello", 9000, 2460, 2175, 315);
    ui::addButton(Cmd, 3, this, "Stampa su &File", 2400, 7320, 1935, 315);
    for (int i : {0, 2, 3})
        Cmd[i]->setHidden(true);

    for (QGroupBox *f : {calcFrame, data, mod, opz, prod})
        vBoldCaption(f);

    // Lists and grid headers are wired by the base; the radio buttons, check box and search box
    // are wired here.
    vConnectControls([this](int i) { Cmb_Click(i); }, [this](int c) { TG_HeadClick(c); });
    for (int i : {0, 1})
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    connect(Chk, &QCheckBox::clicked, this, [this] { Chk_Click(); });
    // The search refills the model list on every keystroke, but only while the box is shown
    // (Txt_Change).
    connect(Txt[9], &QLineEdit::textChanged, this, [this] { Txt_Change(9); });
}

// ---- Set-up ------------------------------------------------------------------

void FrmSelBrine::vShowField(int i, bool bHide)
{
    // A field is its caption, unit label and box, shown or hidden together.
    Lbl[i]->setHidden(bHide);
    Lbl[60 + i]->setHidden(bHide);
    Txt[i]->setHidden(bHide);
}

void FrmSelBrine::vShowRHField(bool bShow)
{
    Txt[4]->setHidden(!bShow);
    Lbl[64]->setHidden(!bShow);
}

void FrmSelBrine::vInitForm()
{
    vResetStFluUsr(stFluUsr);
    vResetStSelBri(calc.stSel);
    vClrTbSort();
    // The unit limit is read again from the user settings at every set-up.
    giMaxUniBri = iBrineMaxUnits(stUsrCfg.flLmtNumH2OBri);
    // When the cold-room calculation succeeded, its air temperature and its load seed the form;
    // the load is divided by 1000 because the box is in kW.
    if (stCella.bCalcOk != 0) {
        vShowBox(3, stCella.flTemCell, UM_TEMP);
        vShowBox(0, stCella.flCarOrar / 1000.0, UM_POWER_KW);
    }
    vSetFieldUm(0, UM_POWER_KW);
    vSetFieldUm(1, UM_TEMP);

    // The mode list is hidden while its item is chosen: its handler leaves the
    // humidity field and the check box as they are.
    vCmbSetVisible(Cmb[0], false);
    vFillFluidSideList();
    vCmbSetVisible(Cmb[0], true);

    vSetFieldUm(2, UM_TEMP);
    vSetFieldUm(3, UM_TEMP);
    vSetFieldUm(4, UM_PCT);
    vSetFieldUm(5, UM_PRESS_KPA);
    vLoadH2oCbo(Cmb[1]);
    vLoadH2oMixCbo(Cmb[1], Cmb[2]);
    vLoadFamCbo(Cmb[3], 8, -1);
    vLoadGamCbo(Cmb[4], 8, 0, 0, 0);

    // The fan-speed list is filled while hidden and stays hidden until a range asks for it
    // (Cmb_Click case 4).
    vCmbSetVisible(Cmb[6], false);
    vFillVelVen(Cmb[6]);
    vCmbSetVisible(Cmb[12], false);

    vSetFieldUm(6, UM_PCT_2);
    Lbl[30]->clear();
    // Default largest pressure drop: 10 with imperial units, 70 otherwise.
    ui::setBoxText(Txt[5], QStringLiteral("%1").arg(stUsrCfg.iImperial != 0 ? 10 : 70));
    ui::setBoxText(Txt[6], QStringLiteral("0"));
    // Signals are blocked so that emptying the search does not run vFindModel.
    Txt[9]->blockSignals(true);
    Txt[9]->clear();
    Txt[9]->blockSignals(false);

    vSetGridColumns(vBrineCaptions(false), kBrineWidths, kBrineShown, kBrineColNote);

    vLoadOptions();
    vSetPicture();
    // No rows, kBrineCols columns: the grid array is empty before vClearGrid.
    arr.ReDim(-1, kBrineCols - 1);
    vClearGrid();
}

void FrmSelBrine::vLoadOptions()
{
    Cmd[2]->setHidden(true);
    // Options follow the chosen model's range; without a model they follow the range list, and
    // with no range either the range record is reset.
    vParseItmCbo(Cmb[5], stItm);
    if (stItm.iGamm != 0) {
        vGamOpzOfItm(stGam, stItm);
    } else {
        vParseGamCboAll(Cmb[4], 8, stGam);
        if (stGam.iGamm == 0)
            vResetStGamOpz(stGam);
    }
    // Fin pitches depend on family, range and fan speed, so they are refilled with the options,
    // and only in selection.
    if (bSelMode())
        vLoadPasAleCbo(Cmb[13], stGam.iFami, stGam.iGamm, iGetVelVen(Cmb[6]),
                       stGam.iFami == 3 && stGam.iGamm == 73 ? -1 : 0);
    // Masks and presets are in kOpts order: exchanger, casing, fan supply, fan motors, defrost.
    const int16_t masks[5] = {stGam.iFlgScam, stGam.iFlgCarr, stGam.iFlgAlim, stGam.iFlgMoto, stGam.iFlgSbri};
    const int16_t presets[5] = {stGam.iDefScam, stGam.iDefCarr, stGam.iDefAlim, stGam.iDefMoto, stGam.iDefSbri};
    vLoadOptionLists(kOpts, kNumOpts, masks, presets);
}

void FrmSelBrine::vLoadModels()
{
    vParseFamCbo(Cmb[3], 8, stFam);
    vParseGamCbo(Cmb[4], 8, stGam);
    // Without a chosen family, or with a chosen range, the range's family is used. Example: family
    // 2 and no range give 2, and a range of family 3 gives 3.
    const int16_t fam = stFam.iFami == 0 || stGam.iGamm != 0 ? stGam.iFami : stFam.iFami;
    vLoadItmCbo(Cmb[5], 8, fam, stGam.iGamm, iGetVelVen(Cmb[6]), "", -1);
    vParseItmCbo(Cmb[5], stItm);
    vLoadCircuiCbo(Cmb[12], stItm);
}

void FrmSelBrine::vFindModel()
{
    // The search lists models of every family and range that match the trimmed text.
    vLoadItmCbo(Cmb[5], 8, 0, 0, 3, vb::Trim(Txt[9]->text().toStdString()), 0);
    vParseItmCbo(Cmb[5], stItm);
    vLoadCircuiCbo(Cmb[12], stItm);
    vLoadOptions();
    if (Cmb[5]->count() == 0) {
        // An empty model keeps the old circuit counts: the list is emptied.
        Cmb[12]->clear();
        Cmb[12]->update();
    }
}

void FrmSelBrine::vSetPicture()
{
    // The picture is tried from the most specific record down: model, range, family, then the
    // default file. Each step runs only when its record is set and its picture loads.
    if (stItm.iGamm != 0 && bLoadPicture(szGetImgItm(8, stItm.iFami, stItm.iGamm, stItm.szCod)))
        return;
    ST_GAM gam;
    vParseGamCbo(Cmb[4], 8, gam);
    if (gam.iGamm != 0 && bLoadPicture(szGetImgGam(gam)))
        return;
    ST_FAM fam;
    vParseFamCbo(Cmb[3], 8, fam);
    if (fam.iFami != 0 && bLoadPicture(szGetImgFam(fam)))
        return;
    bLoadPicture("DefH2OF.jpg");
}

void FrmSelBrine::vSetOptSfx(int iLabel)
{
    // The suffix label joins the codes of the five chosen options.
    Lbl[iLabel]->setText(
        QString::fromStdString(szJoinCodCmb(5, Cmb[7], Cmb[8], Cmb[9], Cmb[10], Cmb[11])));
}

// ---- Events ------------------------------------------------------------------

void FrmSelBrine::Cmb_Click(int index)
{
    QComboBox *cmb = Cmb[index];
    if (!bCmbVisible(cmb))
        return;
    // An empty family, range or model list has nothing to parse.
    if ((index == 3 || index == 4 || index == 5) && cmb->count() == 0)
        return;
    switch (index) {
    case 0:
        // A mode change clears the check box and empties field 2, whose unit changes. Outlet mode
        // offers the check box and hides humidity; flow mode shows humidity.
        Chk->setChecked(false);
        if (szCmbText(Cmb[0]) == szTranslate("Temperatura uscita fluido")) {
            vSetFieldUm(2, UM_TEMP);
            Chk->setHidden(false);
            vShowRHField(false);
        } else {
            vSetFieldUm(2, UM_LIQ_FLOW);
            Chk->setHidden(true);
            vShowRHField(true);
        }
        Txt[2]->clear();
        break;
    case 1: vFluidClick(); break;
    case 3:
        vParseFamCbo(Cmb[3], 8, stFam);
        vLoadGamCbo(Cmb[4], 8, stFam.iFami, 0, 0);
        vSetPicture();
        // The speed list hides on a family change until a range is chosen.
        vCmbSetVisible(Cmb[6], false);
        vLoadOptions();
        break;
    case 4:
        vParseGamCbo(Cmb[4], 8, stGam);
        // Speeds are offered only for a range whose iFlgF is above 1.
        vCmbSetVisible(Cmb[6], stGam.iFlgF > 1);
        vSetFamCbo(Cmb[3], 8, stGam.iFami);
        vSetPicture();
        vLoadOptions();
        break;
    case 5:
        vParseItmCbo(Cmb[5], stItm);
        vSetGamCbo(Cmb[4], 8, stItm, stItm.iGamm);
        vSetFamCboItm(Cmb[3], 8, stItm);
        vParseGamCbo(Cmb[4], 8, stGam);
        vSetVelCbo(Cmb[6], stGam.iFlgF, stItm.iFluType);
        vLoadCircuiCbo(Cmb[12], stItm);
        vLoadOptions();
        vSetPicture();
        // These lists were just set from the model; hidden, their handlers do nothing.
        for (int i : {3, 4, 6})
            vCmbSetVisible(Cmb[i], false);
        break;
    case 6: vLoadOptions(); break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: vSetOptSfx(30); break;
    default: break;
    }
}

// Both radio buttons share this handler; bSelMode tells the mode. Switching to selection sets the
// form up again.
void FrmSelBrine::Opt_Click(int)
{
    const bool sel = bSelMode();
    if (sel)
        vInitForm();
    vCmbSetVisible(Cmb[5], !sel);
    vCmbSetVisible(Cmb[13], sel);
    // Capacity, largest pressure drop and reserve are hidden in verification, and hidden boxes
    // count as zero in iCheckInput.
    for (int i : {0, 6, 5})
        vShowField(i, !sel);
    Cmd[2]->setHidden(!sel);
    if (sel)
        vCmbSetVisible(Cmb[12], false);
    else
        vLoadModels();
    vLoadOptions();
    if (sel) {
        // In verification the model list and circuit list take the places of the family and range
        // lists, which are hidden.
        ui::place(Cmb[5], 1800, 660, 2055, 315);
        ui::place(Cmb[12], 2280, 1140, 1095, 315);
    } else {
        ui::place(Cmb[5], 60, 240, 3075, 315);
        ui::place(Cmb[12], 60, 660, 1095, 315);
        vCmbSetVisible(Cmb[6], false);
    }
    vCmbSetVisible(Cmb[3], sel);
    vCmbSetVisible(Cmb[4], sel);
    Lbl[9]->setHidden(sel);
    Txt[9]->setHidden(sel);
}

void FrmSelBrine::Chk_Click()
{
    // In flow mode the humidity field always shows; in outlet mode it follows the check box.
    if (szCmbText(Cmb[0]) != szTranslate("Temperatura uscita fluido"))
        vShowRHField(true);
    else
        vShowRHField(Chk->isChecked());
}

void FrmSelBrine::Txt_Change(int index)
{
    if (index != 9 || Txt[9]->isHidden())
        return;
    vFindModel();
}

void FrmSelBrine::TG_HeadClick(int iCol)
{
    // Only a selection's grid sorts, and only on a real column.
    if (shown.sel.iSelMode != 0 || iCol < 0)
        return;
    vSortGrid(iCol);
}

// ---- Input checks ------------------------------------------------------------

int16_t FrmSelBrine::iCheckInput(int index)
{
    ST_SEL_BRI &s = calc.stSel;
    auto read = [this](int i, int iUm) { return flReadBox(i, iUm); };
    auto refuse = [this](int i, const std::string &msg) { return iRefuseBox(i, msg); };
    const std::string cmb0 = szCmbText(Cmb[0]);
    switch (index) {
    case 0: return iCheckCapacity(s.flCapReq);
    case 1:
        if (iRefuseTempBox(1, szCap(1)) != 0)
            return -1;
        s.flTemIng = read(1, UM_TEMP);
        // The fluid enters (and, given, leaves) colder than the air: the box
        // named first takes the focus, and neither value is thrown away.
        switch (iBrineAirFault(s)) {
        case 1: return iBlameBox(1, szCap(1) + " < " + szCap(3));
        case 2: return iBlameBox(2, cmb0 + " < " + szCap(3));
        default: return 0;
        }
    case 2:
        // In flow mode field 2 holds a flow, so the temperature check is skipped.
        if (s.flFluMod != 1.0 && iRefuseTempBox(2, cmb0) != 0)
            return -1;
        return iCheckFluidSide(s.flFluMod == 1.0, s.flFluPor, s.flTemUsc);
    case 3:
        if (iRefuseTempBox(3, szCap(3)) != 0)
            return -1;
        s.flTemAri = read(3, UM_TEMP);
        return 0;
    case 4:
        // A shown humidity is checked and typed. A hidden one gets the default from the air, inlet
        // and outlet temperatures, written back to the box; gbRHDefault says which.
        if (!Txt[4]->isHidden()) {
            if (iRefuseNotNumber(4, szCap(4)) != 0)
                return -1;
            s.flUmiRel = read(4, UM_PCT);
            gbRHDefault = false;
            if (!bBrineRHOk(s.flUmiRel))
                return refuse(4, "0 < " + szCap(4) + " <= 100");
        } else {
            s.flUmiRel = iGetRHDefault(s.flTemAri, s.flTemIng, s.flTemUsc);
            vShowBox(4, s.flUmiRel, UM_PCT);
            gbRHDefault = true;
        }
        return 0;
    case 5:
        // A hidden field sets no limit: its value is zero.
        if (Txt[5]->isHidden()) {
            s.flMaxDP = 0;
            return 0;
        }
        return iCheckMaxDP(s.flMaxDP);
    case 6:
        if (Txt[6]->isHidden()) {
            s.flRiserva = 0;
            return 0;
        }
        if (iRefuseNotNumber(6, szCap(6)) != 0)
            return -1;
        s.flRiserva = read(6, UM_PCT_2);
        // A reserve outside 0 to 20 only warns; the calculation keeps the typed value.
        if (!bBrineReserveOk(s.flRiserva))
            ui::msgService().show("Varnel",
                                  "0 <= " + szCap(6) + " <= 20\n\n" + szTranslate("Solo un avviso: il calcolo prosegue con la riserva indicata"),
                                  ui::MsgIcon::Exclamation, ui::MsgButtons::Ok);
        return 0;
    default: return 0;
    }
}

// ---- Calculation road ------------------------------------------------------------

bool FrmSelBrine::bGetFluid() { return bGetFluidOf(calc.stSel); }

void FrmSelBrine::vCalcolo(int16_t iCatMode)
{
    ST_SEL_BRI &s = calc.stSel;
    // No row of an earlier calculation stays under the new inputs, nor is
    // printed with them.
    vDropRows();
    // Resetting `shown` leaves the prints and the cart nothing from the previous grid.
    shown = BrineShown{};
    vResetStSelBri(s);
    // iSelMode is 0 for a selection and 1 for a verification.
    s.iSelMode = bSelMode() ? 0 : 1;
    // flFluMod is 1.0 when the mode list reads fluid flow and 2.0 for outlet temperature; field 2
    // is read by that value.
    s.flFluMod = szCmbText(Cmb[0]) == vb::Trim(szTranslate("Portata fluido")) ? 1.0 : 2.0;

    std::vector<int> order;
    // Capacity is checked only in a selection. Air temperature comes before field 2, inlet and
    // humidity, because the inlet comparison and the humidity default need the values read before
    // them; the first refusal stops everything.
    if (s.iSelMode == 0)
        order.push_back(0);
    for (int i : {3, 2, 1, 4, 5, 6})
        order.push_back(i);
    for (int i : order)
        if (iCheckInput(i) != 0)
            return;
    if (!bGetFluid())
        return;
    switch (iBrineFluidFault(s)) {
    case 1:
        vMsgErrRaw(szFmtUm(0, UM_TEMP) + " <= " + szCap(1));
        Txt[1]->setFocus();
        return;
    case 2:
        vMsgErrRaw(szCap(1) + " < " + szCmbText(Cmb[0]));
        Txt[2]->setFocus();
        return;
    default: break;
    }
    // The outlet temperature takes part only in outlet mode; in flow mode there is none.
    if (iCheckFluidTemps(calc.ondrix, s.iCodFlu, s.flMixF0, s.flMixF2, s.szMixDes, s.flTemIng,
                         s.flFluMod == 2.0 ? &s.flTemUsc : nullptr) != 0)
        return;

    ST_FAM fam;
    ST_GAM gam;
    vParseFamCbo(Cmb[3], 8, fam);
    vParseGamCbo(Cmb[4], 8, gam);
    s.iFami = fam.iFami;
    s.iGamm = gam.iGamm;
    if (s.iSelMode == 1) {
        vParseItmCbo(Cmb[5], stItm);
        s.szCod = stItm.szCod;
    }
    s.iVelVen = iGetVelVen(Cmb[6]);
    // The circuit variant is the index in the circuit list while it is shown, with no choice (-1)
    // taken as 0; when hidden it is 0.
    s.iCollVar = static_cast<int16_t>(bCmbVisible(Cmb[12]) ? std::max(Cmb[12]->currentIndex(), 0) : 0);
    s.szSfxCap = Lbl[30]->text().toStdString();
    // A fin pitch is passed only in a selection with a list choice other than "all"; the empty
    // string means any pitch.
    calc.szPasAle = s.iSelMode == 0 && bCmbNoTutti(Cmb[13]) ? vb::Trim(szCmbText(Cmb[13])) : std::string();

    // The exchanger option is checked and taken before the family test; the other four options are
    // checked after it.
    if (bChkOpzStop(Cmb[7], calc.stOpzScam, szCap(107)))
        return;
    calc.vTakeExchanger();

    // A selection needs a family; a verification names its model instead.
    if (s.iFami == 0 && s.iSelMode == 0) {
        vMsgErr(kH2OMsgNotAllowed);
        return;
    }
    ST_OPZ *opz[4] = {&calc.stOpzCarr, &calc.stOpzAlim, &calc.stOpzMoto, &calc.stOpzSbri};
    // Lists 8 to 11 and captions 108 to 111 pair with opz in kOpts order.
    for (int k = 0; k < 4; ++k)
        if (bChkOpzStop(Cmb[8 + k], *opz[k], szCap(108 + k)))
            return;
    calc.vTakeOtherOptions();
    if (s.iSelMode == 0) {
        // The wait cursor lasts until the scan returns and the grid is filled.
        WaitCursor wait;
        vSelezione(iCatMode);
    } else {
        vVerifica();
    }
}

void FrmSelBrine::vSelezione(int16_t iCatMode)
{
    if (calc.bSelezione(iCatMode))
        vFillGrid();
    else
        vClearGrid();
}

void FrmSelBrine::vVerifica()
{
    ST_ITEM st;
    vParseItmCbo(Cmb[5], st);
    int16_t r = 0;
    // An engine failure arrives as vb::RuntimeError: its pending messages are taken, the grid is
    // emptied, and the number and text are shown.
    try {
        r = calc.iVerifica(st);
    } catch (const vb::RuntimeError &e) {
        calc.ondrix.takeMessages();
        vClearGrid();
        vMsgErrRaw(std::to_string(e.number()) + " " + e.what());
        return;
    }
    vShowVerifica(r, calc.ondrix, calc.stDuty(), calc.stSel.szMixDes);
}

// ---- Result grid and row actions -------------------------------------------------

bool FrmSelBrine::vCalcPrz()
{
    ST_OPZ o[5];
    for (int k = 0; k < 5; ++k)
        vParseOpzCbo(Cmb[7 + k], o[k]);
    // Prices use the options on screen now, in kOpts order.
    return bCalcPrzSel(8, 1, o[0], o[1], o[2], o[3], o[4]);
}

void FrmSelBrine::vFillGrid()
{
    // The grid is cleared whether or not the pricing succeeded.
    const bool bPriced = vCalcPrz();
    vClearGrid();
    if (!bPriced) {
        // Nor do the candidates of the selection stay.
        vClrH2OAppo();
        return;
    }
    const ST_SEL_BRI &s = calc.stSel;
    const double top = calc.flCapTop;
    // Each row's cells come from the record and the top capacity; the flag tells the cells that
    // field 2 is a flow. A negative count leaves `shown` reset, so the row actions have no
    // calculation.
    const int n = iFillGridRows(kBrineCols, 6, s.flFluMod == 1.0,
                                [&s, top](const db::Recordset &rs, std::vector<std::string> &c) {
                                    vBrineCells(rs, s, c, top);
                                });
    if (n < 0)
        return;
    // The grid now shows this calculation.
    shown = calc.stShown();
    vH2OBindGrid(TG, arr);
    vFillTbSort();
}

void FrmSelBrine::vSortGrid(int iCol) { vSortGridBy(iCol, iCol <= 1 || iCol == kBrineColNote, kBrineCols); }

bool FrmSelBrine::vDefCus() { return vH2ODefCus(8, shown.sel.szCus, shown.sel.szNo0, shown.sel.szNo1); }

void FrmSelBrine::vAddToCart() { vAddToCartOf(kBrineColFam, shown.sel); }

void FrmSelBrine::vPrint()
{
    // A cancel other than Esc still leads to the preview.
    if (!vDefCus() && giRetCmd == kCmdEsc)
        return; // Esc in the customer dialog: no preview
    const int r = TG->row();
    // The print reads the selected row of the shown calculation, not `calc`, which may hold newer
    // inputs.
    const ST_PRT p = stBrinePrt(shown, arr, r);
    const ST_SEL_BRI &s = shown.sel;
    const bool sel = s.iSelMode == 0;

    PrtBrine prt(this);
    vPrtCommon(prt, p, "CLI", s.szCus, s.szNo0);
    prt.setLbl("NO1", vb::Trim(s.szNo1));
    // A verification asks for no capacity, pressure drop or reserve.
    if (!sel)
        for (const char *k : kBrineVerifyBlanks)
            prt.setLbl(k, "");
    // Defrost and fan supply come from the shown options and record.
    vPrtModelAndShow(prt, r, kBrineColFam, 4, shown.opzSbri.szDes, shown.opzSbri.szSfx, s.iBitAlim, s.szOpzAlim);
}

void FrmSelBrine::vPrintFile()
{
    // The print file takes the same record as vPrint, without the customer dialog.
    const ST_PRT p = stBrinePrt(shown, arr, TG->row());
    bH2OPrintFile(p, stBrinePrintFile(p, arr, shown));
}
