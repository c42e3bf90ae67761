/*
 * Edits the RZT catalogue of motors and fans, and the fan curve of each motor–fan pair, in one
 * dialog of three frames. Picking a motor or fan in its list loads the shared record stMoto or
 * stVent, then loads the curve stored for the current pair into stCurv. The vLock methods switch
 * each frame between browsing and editing. Saving checks every box of a frame into its record,
 * refuses a duplicate name and writes through the catalogue calls, restoring the records if the
 * write fails. Deleting asks first and counts the saved calculations that use the part. bRztCatChg
 * tells the caller of bRztDefMot whether the catalogue changed.
 */
#include "app/rzt/side/FrmRztDefMot.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/side/FrmRztMotVe.h"
#include "app/rzt/side/RztSide.h"
#include "platform/ui/Controls.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/NumberText.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Motor boxes in the order they are checked and locked; 8 comes before 7, so the notes box, lowest
// in the frame, is checked last.
const int kMotoBoxes[] = {0, 1, 2, 3, 4, 5, 6, 8, 7};
const int kVentBoxes[] = {100, 101, 102, 103, 104};

// The unit kind a number box is shown and read in (-1: a plain number).
int iUmOf(int i)
{
    switch (i) {
    case 3: return UM_TEMP;
    case 4: return UM_VOLT;
    case 5: return UM_HERTZ;
    case 8: return UM_AMPERE;
    case 101: return UM_THICK;
    case 103: return UM_ANGLE;
    default: break;
    }
    // Curve boxes are numbered 300 + 100 × sub-frame + point, so each hundred holds one quantity
    // for points 0 to 3.
    if (i >= 300 && i <= 303)
        return UM_VOL_FLOW_2;
    if (i >= 400 && i <= 403)
        return UM_PASCAL;
    if (i >= 500 && i <= 503)
        return UM_DBA;
    if (i >= 600 && i <= 603)
        return UM_POWER_W;
    return -1;
}

std::string szItemOf(const QComboBox *c) { return szCmbText(c); }

// A question whose text is made of translated pieces and numbers, shown as it is.
bool bAskRaw(const std::string &szText)
{
    // True only when the user answers Yes.
    return ui::msgService().show("Varnel", szText, ui::MsgIcon::Question, ui::MsgButtons::YesNo) == ui::kYes;
}

} // namespace

FrmRztDefMot::FrmRztDefMot(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztDefMot"));
    setWindowTitle(QStringLiteral("Definizione Motori"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setClientSizeTwips(this, 12360, 7260);
    setFixedSize(size());

    ui::addButton(Cmd, 0, this, "Uscita", 120, 60, 1500, 315);

    // ---- motors
    QGroupBox *fm = ui::addFrame(Frm, 0, this, "Motori", 120, 480, 6000, 4200);
    ui::addLabel(Lbl, 50, fm, "Ricerca", 120, 270, 1140);
    ui::addText(Txt, 50, fm, 1320, 240, 2400, 285, {.align = Qt::AlignLeft, .maxLength = 50});
    ui::addCombo(Cmb, 0, fm, 120, 600, 5760);
    // Salva and Esci sit where the list is; vLockMoto shows them only while the list is hidden for
    // editing.
    ui::addButton(Cmd, 2, fm, "Salva", 120, 600, 1500, 315);
    ui::addButton(Cmd, 1, fm, "Esci", 1740, 600, 1500, 315);
    ui::addButton(Cmd, 3, fm, "Aggiungi", 120, 1020, 1380, 315);
    ui::addButton(Cmd, 4, fm, "Modifica", 1560, 1020, 1380, 315);
    ui::addButton(Cmd, 6, fm, "Combinazioni", 3000, 1020, 1560, 315);
    ui::addButton(Cmd, 7, fm, "Elimina", 4620, 1020, 1260, 315);
    ui::setBackColor(Cmd[7], QColor(255, 0, 0));
    struct Box {
        int index;
        const char *caption;
        int left, top, width;
    };
    const Box motoBoxes[] = {
        {0, "Descrizione", 120, 1440, 4560}, {1, "Nr Poli", 120, 1800, 960},  {2, "Rpm", 3060, 1800, 960},
        {3, "T Max", 120, 2160, 960},        {4, "Volt", 3060, 2160, 960},    {5, "Hz", 120, 2520, 960},
        {6, "CosFi", 3060, 2520, 960},       {8, "Assorbimento", 120, 2880, 960}, {7, "Note", 120, 3600, 4560},
    };
    for (const Box &b : motoBoxes) {
        ui::addLabel(Lbl, b.index, fm, b.caption, b.left, b.top + 30, 1140);
        ui::addText(Txt, b.index, fm, b.left + 1200, b.top, b.width, 285,
                    {.align = b.index == 0 || b.index == 7 ? Qt::AlignLeft : Qt::AlignRight, .maxLength = 50});
        if (iUmOf(b.index) >= 0)
            // The unit label ends before the caption of the next column.
            ui::addLabel(Lbl, 60 + b.index, fm, "", b.left + 1200 + b.width + 60, b.top + 30, 600);
    }
    ui::addCheck(Chk, 10, fm, "Online", 3060, 2910, 1500);
    ui::addOption(Opt, 0, fm, "EC", 120, 3270, 900)->setChecked(true);
    ui::addOption(Opt, 1, fm, "AC", 1320, 3270, 900);
    // The motor type goes into stMoto as soon as an option is clicked: 0 for EC, 1 for AC.
    Opt.onClick([this](int) { stMoto.i_Flag = Opt[0]->isChecked() ? 0 : 1; });

    // ---- fans
    QGroupBox *fv = ui::addFrame(Frm, 1, this, "Ventilatori", 6240, 480, 6000, 4200);
    ui::addLabel(Lbl, 150, fv, "Ricerca", 120, 270, 1140);
    ui::addText(Txt, 150, fv, 1320, 240, 2400, 285, {.align = Qt::AlignLeft, .maxLength = 50});
    // Cmb 3 lists the fan diameters and filters the fan list Cmb 1 beside it.
    ui::addCombo(Cmb, 3, fv, 120, 600, 1200);
    ui::addCombo(Cmb, 1, fv, 1380, 600, 4500);
    ui::addButton(Cmd, 102, fv, "Salva", 120, 600, 1500, 315);
    ui::addButton(Cmd, 101, fv, "Esci", 1740, 600, 1500, 315);
    ui::addButton(Cmd, 103, fv, "Aggiungi", 120, 1020, 1380, 315);
    ui::addButton(Cmd, 104, fv, "Modifica", 1560, 1020, 1380, 315);
    ui::addButton(Cmd, 107, fv, "Elimina", 4620, 1020, 1260, 315);
    ui::setBackColor(Cmd[107], QColor(255, 0, 0));
    const Box ventBoxes[] = {
        {100, "Descrizione", 120, 1440, 4560}, {101, "Diametro", 120, 1800, 960}, {102, "Nr pale", 3060, 1800, 960},
        {103, "Angolo pala", 120, 2160, 960},  {104, "Note", 120, 3600, 4560},
    };
    for (const Box &b : ventBoxes) {
        ui::addLabel(Lbl, b.index, fv, b.caption, b.left, b.top + 30, 1140);
        ui::addText(Txt, b.index, fv, b.left + 1200, b.top, b.width, 285,
                    {.align = b.index == 100 || b.index == 104 ? Qt::AlignLeft : Qt::AlignRight, .maxLength = 50});
        if (iUmOf(b.index) >= 0)
            ui::addLabel(Lbl, 60 + b.index, fv, "", b.left + 1200 + b.width + 60, b.top + 30, 600);
    }
    ui::addCheck(Chk, 110, fv, "Online", 3060, 2190, 1500);
    ui::addLabel(Lbl, 25, fv, "Orientamento", 120, 2550, 1140);
    ui::addCombo(Cmb, 2, fv, 1320, 2520, 1800);

    // ---- curves
    QGroupBox *fc = ui::addFrame(Frm, 2, this, "Curve", 120, 4800, 12120, 2340);
    ui::addLabel(Lbl, 200, fc, "Curva", 120, 330, 960);
    ui::addText(Txt, 200, fc, 1140, 300, 960, 285);
    // Modifica shares its place with Esci; vLockCurv shows one or the other.
    ui::addButton(Cmd, 204, fc, "Modifica", 2400, 285, 1500, 315);
    ui::addButton(Cmd, 201, fc, "Esci", 2400, 285, 1500, 315);
    ui::addButton(Cmd, 202, fc, "Salva", 4020, 285, 1500, 315);
    const char *subs[4] = {"Mc", "Pa", "Db", "Wa"};
    for (int s = 0; s < 4; ++s) {
        // For sub-frame s and point k the box is 300 + 100·s + k on a two-by-two grid: s = 1, k =
        // 2 gives box 402 at left 120, top 780.
        QGroupBox *f = ui::addFrame(Frm, 3 + s, fc, subs[s], 120 + 2985 * s, 780, 2895, 1440);
        for (int k = 0; k < 4; ++k) {
            const int i = 300 + 100 * s + k;
            const int left = 120 + (k % 2) * 1380;
            const int top = 300 + (k / 2) * 480;
            ui::addLabel(Lbl, i, f, std::to_string(k + 1).c_str(), left, top + 30, 180);
            ui::addText(Txt, i, f, left + 240, top, 1080, 285);
        }
    }

    Cmd.onClick([this](int i) { vCmdClick(i); });
    Cmb.onClick([this](int i) { vCmbClick(i); });
    // Each change of a search text reloads its list at once, filtered by that text.
    connect(Txt[50], &QLineEdit::textChanged, this, [this] { vLoadMotoList(); });
    connect(Txt[150], &QLineEdit::textChanged, this, [this] { vLoadVentList(); });
}

void FrmRztDefMot::Form_Load()
{
    vTranslateFrm(this);
    vInitEditor();
    const struct {
        int frm;
        int iUm;
    } subs[4] = {{3, UM_VOL_FLOW_2}, {4, UM_PASCAL}, {5, UM_DBA}, {6, UM_POWER_W}};
    // The unit names are added after translation, so only the quantity words go through the
    // dictionary.
    for (const auto &s : subs)
        Frm[s.frm]->setTitle(Frm[s.frm]->title() + QStringLiteral(" ") +
                             QString::fromStdString(stUm[static_cast<size_t>(s.iUm)].szUm));
}

void FrmRztDefMot::Form_Activate() { vSetStsBar(FRM_RZT_DEF_MOT); }

// ---- lists ---------------------------------------------------------------------

void FrmRztDefMot::vLoadMotoList() { vLoadRztMotoCbo(Cmb[0], 0, vb::Trim(Txt[50]->text().toStdString())); }

void FrmRztDefMot::vLoadVentList()
{
    // The fan list is filtered both by the search text and by the diameter chosen in Cmb 3.
    vLoadRztVentCbo(Cmb[1], 0, 0, vb::Trim(Txt[150]->text().toStdString()), szGetDiamSel());
}

std::string FrmRztDefMot::szGetDiamSel() const { return vb::Trim(szItemOf(Cmb[3])); }

void FrmRztDefMot::vLoadDiamCbo()
{
    QComboBox *c = Cmb[3];
    vCmbSetVisible(c, false);
    {
        // Signals are blocked while the list is refilled, so clearing and adding do not run the
        // selection reaction for every entry.
        const QSignalBlocker b(c);
        c->clear();
        for (const int16_t iDiam : vecRztVentDiams())
            vCmbAddItem(c, szCmbPadInt(iDiam));
    }
    if (c->count() > 0) {
        // Starting from no selection makes choosing the first entry a change even when it was
        // already current.
        c->setCurrentIndex(-1);
        vCmbSetIndex(c, 0);
    }
    vCmbSetVisible(c, true);
}

void FrmRztDefMot::vCmbClick(int index)
{
    switch (index) {
    case 0:
        // A new motor or fan changes the pair, so the pair's curve is reloaded before the record
        // is shown.
        vLoadStRztMotoCbo(szItemOf(Cmb[0]), stMoto);
        vLoadCurv();
        vShowMoto();
        break;
    case 1:
        vLoadStRztVentCbo(szItemOf(Cmb[1]), stVent);
        vLoadCurv();
        vShowVent();
        break;
    case 3: {
        // A new diameter clears the search text without firing its reload; the fan list is then
        // reloaded once for the new diameter.
        const QSignalBlocker b(Txt[150]);
        Txt[150]->clear();
        vLoadVentList();
        break;
    }
    default:
        break;
    }
}

void FrmRztDefMot::vInitEditor()
{
    // Both frames start in browse mode; button 0 matches neither reset branch, so the records stay
    // as they are.
    vLockMoto(true, 0);
    vLockVent(true, 0);
    {
        const QSignalBlocker b(Cmb[2]);
        Cmb[2]->clear();
        // Read back by position: the words go through the dictionary.
        Cmb[2]->addItem(QString::fromStdString(szTranslate("Aspirante")));
        Cmb[2]->addItem(QString::fromStdString(szTranslate("Soffiante")));
        Cmb[2]->setCurrentIndex(0);
    }
    // The unit labels of the motor and fan boxes and the units of the sixteen curve boxes are set
    // here, once per reset.
    for (int i : {3, 4, 5, 8, 101, 103})
        vSetLblTxtUm(Lbl[60 + i], iUmOf(i), Txt[i]);
    for (int i = 300; i <= 603; ++i)
        if (Txt.has(i))
            vSetTxtUm(Txt[i], iUmOf(i));
    vLoadDiamCbo();
    vLoadMotoList();
    vLoadVentList();
    // Every frame leaves edit mode whenever the editor is reset, including after a save or a
    // delete.
    iModeMoto = iModeVent = iModeCurv = kRztModeBrowse;
}

// ---- showing -----------------------------------------------------------------

void FrmRztDefMot::vShowMoto()
{
    auto set = [this](int i, const std::string &s) { ui::setBoxText(Txt[i], QString::fromStdString(s)); };
    set(0, stMoto.szDesc);
    set(1, std::to_string(stMoto.iNumPo));
    set(2, szVar2Str(vb::Variant(stMoto.fl_Rpm)));
    // Unit boxes are written through vSetTxtVal, so the value shows in the unit in use.
    vSetTxtVal(Txt[3], stMoto.flTMax, UM_TEMP);
    vSetTxtVal(Txt[4], stMoto.flVolt, UM_VOLT);
    vSetTxtVal(Txt[5], stMoto.flFreq, UM_HERTZ);
    set(6, szVar2Str(vb::Variant(stMoto.flCosF)));
    set(8, szVar2Str(vb::Variant(stMoto.flAmpe)));
    set(7, stMoto.szNote);
    Chk[10]->setChecked(stMoto.bMotOn != 0);
    // The loaded motor's type.
    Opt[stMoto.i_Flag == 0 ? 0 : 1]->setChecked(true);
}

void FrmRztDefMot::vShowVent()
{
    ui::setBoxText(Txt[100], QString::fromStdString(stVent.szDesc));
    vSetTxtVal(Txt[101], stVent.flDiam, UM_THICK);
    ui::setBoxText(Txt[102], QString::number(stVent.iNumPa));
    vSetTxtVal(Txt[103], stVent.flAngl, UM_ANGLE);
    ui::setBoxText(Txt[104], QString::fromStdString(stVent.szNote));
    // Any orientation but sucking (0) blows.
    Cmb[2]->setCurrentIndex(stVent.iOrien != 0 ? 1 : 0);
    Chk[110]->setChecked(stVent.bVenOn != 0);
}

void FrmRztDefMot::vShowCurv()
{
    ui::setBoxText(Txt[200], QString::fromStdString(szVar2Str(vb::Variant(stCurv.flSc))));
    const double m[4] = {stCurv.flM0, stCurv.flM1, stCurv.flM2, stCurv.flM3};
    const double p[4] = {stCurv.flP0, stCurv.flP1, stCurv.flP2, stCurv.flP3};
    const int16_t d[4] = {stCurv.i_D0, stCurv.i_D1, stCurv.i_D2, stCurv.i_D3};
    const double w[4] = {stCurv.flW0, stCurv.flW1, stCurv.flW2, stCurv.flW3};
    for (int k = 0; k < 4; ++k) {
        vSetTxtVal(Txt[300 + k], m[k], UM_VOL_FLOW_2);
        vSetTxtVal(Txt[400 + k], p[k], UM_PASCAL);
        vSetTxtVal(Txt[500 + k], d[k], UM_DBA);
        vSetTxtVal(Txt[600 + k], w[k], UM_POWER_W);
    }
}

void FrmRztDefMot::vLoadCurv()
{
    // bCurvFound_ records whether the pair has a stored curve; bSaveCurv passes it on to the
    // write.
    bCurvFound_ = bLoadStRztCurv(stMoto.pkMoto, stVent.pkVent, stCurv);
    if (!bCurvFound_)
        vResetStRztCurv(stCurv);
    // A pair without a stored curve shows reset values, and its curve boxes come up open with
    // Salva and Esci because the lock is taken off.
    vLockCurv(bCurvFound_);
    vShowCurv();
}

// ---- states ------------------------------------------------------------------

void FrmRztDefMot::vLockMoto(bool bLock, int iBtn)
{
    // With bLock true the frame browses: the list, the search box, Aggiungi, Modifica, Elimina and
    // Combinazioni show. With false these are hidden and Salva and Esci show in place of the list.
    Cmb[0]->setHidden(!bLock);
    Txt[50]->setHidden(!bLock);
    Lbl[50]->setHidden(!bLock);
    for (int i : {3, 4, 7, 6})
        Cmd[i]->setHidden(!bLock);
    Cmd[2]->setHidden(bLock);
    Cmd[1]->setHidden(bLock);
    Opt[0]->setEnabled(!bLock);
    Opt[1]->setEnabled(!bLock);
    Chk[10]->setEnabled(!bLock);
    for (int i : kMotoBoxes)
        bLock ? vRztBoxOff(Txt[i]) : vRztBoxOn(Txt[i]);
    if (iBtn == 1) {
        // Leaving an edit shows the motor selected again.
        if (Cmb[0]->count() > 0) {
            vLoadStRztMotoCbo(szItemOf(Cmb[0]), stMoto);
            vLoadCurv();
        }
        vShowMoto();
    } else if (iBtn == 3) {
        // A new motor starts from its own defaults: on line, EC, listed last.
        stMoto = ST_RZT_MOTO{};
        stMoto.szDesc.clear();
        vShowMoto();
        // The boxes are blanked after the defaults are shown, so only the check box and the
        // options keep the defaults.
        for (int i : kMotoBoxes)
            Txt[i]->clear();
    }
}

void FrmRztDefMot::vLockVent(bool bLock, int iBtn)
{
    Cmb[1]->setHidden(!bLock);
    // The diameter filter is hidden together with the fan list while a fan is edited.
    Cmb[3]->setHidden(!bLock);
    Txt[150]->setHidden(!bLock);
    Lbl[150]->setHidden(!bLock);
    for (int i : {103, 104, 107})
        Cmd[i]->setHidden(!bLock);
    Cmd[102]->setHidden(bLock);
    Cmd[101]->setHidden(bLock);
    Cmb[2]->setEnabled(!bLock);
    Chk[110]->setEnabled(!bLock);
    for (int i : kVentBoxes)
        bLock ? vRztBoxOff(Txt[i]) : vRztBoxOn(Txt[i]);
    // Esci discards the edit, and the fan selected in the list is loaded again with its curve.
    if (iBtn == 101) {
        if (Cmb[1]->count() > 0) {
            vLoadStRztVentCbo(szItemOf(Cmb[1]), stVent);
            vLoadCurv();
        }
        vShowVent();
    } else if (iBtn == 103) {
        // A new fan starts from a default record and blank boxes.
        stVent = ST_RZT_VENT{};
        vShowVent();
        for (int i : kVentBoxes)
            Txt[i]->clear();
    }
}

void FrmRztDefMot::vLockCurv(bool bLock)
{
    Cmd[204]->setHidden(!bLock);
    Cmd[202]->setHidden(bLock);
    Cmd[201]->setHidden(bLock);
    // Only the boxes that exist from 200 (the shift) to 603 are switched.
    for (int i = 200; i <= 603; ++i)
        if (Txt.has(i))
            bLock ? vRztBoxOff(Txt[i]) : vRztBoxOn(Txt[i]);
}

// ---- checks ------------------------------------------------------------------

namespace {

// The range a number box takes, in SI; an open bound is excluded.
struct Range {
    // lo and hi bound the value in SI; loOpen excludes lo, and hi is always included.
    double lo, hi;
    bool loOpen;
    bool whole; // an integer field
};

// Boxes with no range are text or check fields; bChkField uses this to tell the kinds apart.
std::optional<Range> rangeOf(int i)
{
    switch (i) {
    case 1: return Range{2, 64, false, true};        // poles
    case 2: return Range{0, 10000, true, false};     // rpm
    case 3: return Range{0, 200, false, false};      // highest temperature, °C
    case 4: return Range{0, 1000, true, false};      // V
    case 5: return Range{0, 400, true, false};       // Hz
    case 6: return Range{0, 1, true, false};         // cos phi
    case 8: return Range{0, 1000, true, false};      // A
    case 101: return Range{0, 5000, true, false};    // fan diameter, mm
    case 102: return Range{1, 20, false, true};      // blades
    case 103: return Range{0, 90, false, false};     // blade angle, °
    case 200: return Range{-100, 100, false, false}; // curve shift, %
    default: break;
    }
    if (i >= 300 && i <= 303)
        return Range{0, 1e6, true, false}; // air flow, m3/h
    if (i >= 400 && i <= 403)
        return Range{0, 1e4, false, false}; // static pressure, Pa
    if (i >= 500 && i <= 503)
        return Range{0, 150, false, true}; // dB(A)
    if (i >= 600 && i <= 603)
        return Range{0, 1e5, false, false}; // shaft power, W
    return std::nullopt;
}

} // namespace

bool FrmRztDefMot::bReadNum(int i, double &v)
{
    const int um = iUmOf(i);
    // Callers pass only boxes that have a range, so the optional is not empty here.
    const Range r = *rangeOf(i);
    const std::string cap = vb::Trim(Lbl[i]->text().toStdString());
    // The bounds in the unit the box shows (0 °C is 32 °F).
    auto bound = [um](double b) { return vb::Trim(vb::CStr(vb::Round(um >= 0 ? flSI2Um(b, um) : b, 2))); };
    // For box 4 this gives "0 < Volt <= 1000", and for box 1 "2 <= Nr Poli <= 64".
    const std::string range = bound(r.lo) + (r.loOpen ? " < " : " <= ") + cap + " <= " + bound(r.hi);
    const QString sep = ui::decimalSeparator();
    const ui::NumberText n = ui::readNumberText(Txt[i]->text(), sep);
    // Only unit boxes can take this path; a plain-number box is always parsed from its text.
    if (um >= 0 && ui::boxValue(Txt[i])) {
        // The value the editor showed, unchanged.
        v = flTxtVal(Txt[i], um);
    } else if (n.ok()) {
        const vb::Variant t(n.text.toStdString());
        v = um >= 0 ? flUm2SI(t, um) : flVar2Dbl(t);
    } else {
        // Blank, not a number, or thousands-or-decimals: nothing is read.
        vMsgErrRaw(n.kind == ui::NumberKind::Blank ? range
                                                   : szTranslate(ui::numberRefusalText(n.kind)) + " \"" +
                                                         sep.toStdString() + "\"" + vb::vbCrLf + range);
        return false;
    }
    // With an open bound of 0, a value of 0 counts as below: 0 rpm is refused while 0 °C is taken.
    const bool below = r.loOpen ? !(v > r.lo) : !(v >= r.lo);
    // The comparisons are written negated so a NaN fails them; a whole field refuses 2.5 poles.
    if (!std::isfinite(v) || below || !(v <= r.hi) || (r.whole && v != std::floor(v))) {
        vMsgErrRaw(range);
        return false;
    }
    return true;
}

// Returns true when box i is refused, after its message and with focus on the box. Returns false
// when the value is stored or when i is not a field.
bool FrmRztDefMot::bChkField(int i)
{
    if (!Txt.has(i) && i != 10 && i != 110)
        return false;
    const std::string text = i == 10 || i == 110 ? std::string() : Txt[i]->text().toStdString();
    bool bad = false;
    double v = 0;
    if (rangeOf(i)) {
        // A number: read by the program's rule, within its field's range, or
        // refused with the range; nothing is stored for a refused box.
        if (!bReadNum(i, v)) {
            Txt[i]->setFocus();
            return true;
        }
        // Only whole fields use this, and their ranges reach at most 150, so the 16-bit cast drops
        // nothing.
        const auto whole = [v] { return static_cast<int16_t>(v); };
        switch (i) {
        case 1: stMoto.iNumPo = whole(); break;
        case 2: stMoto.fl_Rpm = v; break;
        case 3: stMoto.flTMax = v; break;
        case 4: stMoto.flVolt = v; break;
        case 5: stMoto.flFreq = v; break;
        case 6: stMoto.flCosF = v; break;
        case 8: stMoto.flAmpe = v; break;
        case 101: stVent.flDiam = v; break;
        case 102: stVent.iNumPa = whole(); break;
        case 103: stVent.flAngl = v; break;
        case 200: stCurv.flSc = v; break;
        default: {
            // The last two digits pick the point: box 402 sets flP2.
            const int k = i % 100;
            double *m[4] = {&stCurv.flM0, &stCurv.flM1, &stCurv.flM2, &stCurv.flM3};
            double *p[4] = {&stCurv.flP0, &stCurv.flP1, &stCurv.flP2, &stCurv.flP3};
            int16_t *d[4] = {&stCurv.i_D0, &stCurv.i_D1, &stCurv.i_D2, &stCurv.i_D3};
            double *w[4] = {&stCurv.flW0, &stCurv.flW1, &stCurv.flW2, &stCurv.flW3};
            if (i >= 300 && i <= 303)
                *m[k] = v;
            else if (i >= 400 && i <= 403)
                *p[k] = v;
            else if (i >= 500 && i <= 503)
                *d[k] = whole();
            else if (i >= 600 && i <= 603)
                *w[k] = v;
            break;
        }
        }
        return false;
    }
    switch (i) {
    // Descriptions and notes are refused when empty; the text is stored before the test.
    case 0: stMoto.szDesc = szVar2Str(vb::Variant(text)); bad = stMoto.szDesc.empty(); break;
    case 7: stMoto.szNote = szVar2Str(vb::Variant(text)); bad = stMoto.szNote.empty(); break;
    case 100: stVent.szDesc = szVar2Str(vb::Variant(text)); bad = stVent.szDesc.empty(); break;
    case 104: stVent.szNote = szVar2Str(vb::Variant(text)); bad = stVent.szNote.empty(); break;
    // Check boxes store -1 when ticked and 0 otherwise, and are never refused.
    case 10: stMoto.bMotOn = Chk[10]->isChecked() ? -1 : 0; break;
    case 110: stVent.bVenOn = Chk[110]->isChecked() ? -1 : 0; break;
    default: break;
    }
    if (!bad)
        return false;
    vMsgErrRaw("0 < " + Lbl[i]->text().toStdString());
    Txt[i]->setFocus();
    return true;
}

bool FrmRztDefMot::bChkMoto()
{
    // The first refused box stops the check, so one message shows at a time.
    for (int i : kMotoBoxes)
        if (bChkField(i))
            return false;
    bChkField(10);
    return true;
}

bool FrmRztDefMot::bChkVent()
{
    for (int i : kVentBoxes)
        if (bChkField(i))
            return false;
    bChkField(110);
    // Blowing keeps the stored blowing code of the fan; a new blowing fan gets 2.
    if (Cmb[2]->currentIndex() == 1)
        stVent.iOrien = stVent.iOrien != 0 ? stVent.iOrien : int16_t(2);
    else
        stVent.iOrien = 0;
    return true;
}

bool FrmRztDefMot::bChkCurv()
{
    if (bChkField(200))
        return false;
    // All four quantities of all four points are read, in the order Mc, Pa, Db, Wa.
    for (int s = 300; s <= 600; s += 100)
        for (int k = 0; k < 4; ++k)
            if (bChkField(s + k))
                return false;
    // A fan curve delivers its flows against some pressure.
    if (!(std::max({stCurv.flP0, stCurv.flP1, stCurv.flP2, stCurv.flP3}) > 0)) {
        vMsgErrRaw(szTranslate("Curva senza pressione: almeno un punto con") + " " +
                   vb::Trim(Frm[4]->title().toStdString()) + " > 0");
        Txt[400]->setFocus();
        return false;
    }
    return true;
}

// ---- writes ------------------------------------------------------------------

bool FrmRztDefMot::bSavePart(bool bMoto, bool bInsert)
{
    bRztCatChg = true;
    // The records are copied before the check, so a failed write can put them back as they were.
    const ST_RZT_MOTO keepMoto = stMoto;
    const ST_RZT_VENT keepVent = stVent;
    if (!(bMoto ? bChkMoto() : bChkVent()))
        return false;
    // One name, one motor (fan): another row of that name is refused.
    const std::string desc = vb::Trim(bMoto ? stMoto.szDesc : stVent.szDesc);
    // The part's own key is left out of the name test, so a part being modified may keep its name;
    // a new part has no key yet.
    const int32_t own = bInsert ? 0 : (bMoto ? stMoto.pkMoto : stVent.pkVent);
    if (bRztNameUsed(bMoto, desc, own)) {
        const int box = bMoto ? 0 : 100;
        vMsgErrRaw(vb::Trim(Lbl[box]->text().toStdString()) + " \"" + desc + "\": " + szTranslate("nome già in uso"));
        Txt[box]->setFocus();
        return false;
    }
    if (!(bMoto ? bRztSaveMoto(stMoto, bInsert) : bRztSaveVent(stVent, bInsert))) {
        stMoto = keepMoto;
        stVent = keepVent;
        vMsgErr("Salvataggio non riuscito: nulla è stato cambiato.");
        return false;
    }
    return true;
}

bool FrmRztDefMot::bSaveCurv()
{
    bRztCatChg = true;
    if (!bChkCurv())
        return false;
    // A curve belongs to a motor and a fan of the lists.
    if (Cmb[0]->count() == 0 || Cmb[1]->count() == 0)
        return false;
    // The curve is keyed to the motor and fan currently loaded.
    stCurv.pkMoto = stMoto.pkMoto;
    stCurv.pkVent = stVent.pkVent;
    // bCurvFound_ tells the write whether the pair already has a stored curve.
    const bool ok = bRztSaveCurv(stCurv, bCurvFound_);
    if (!ok) {
        vMsgErr("Salvataggio non riuscito: nulla è stato cambiato.");
        return false;
    }
    // After a successful write the pair has a curve, so a later save is treated like one for a
    // found curve.
    bCurvFound_ = true;
    return true;
}

// ---- deletes -----------------------------------------------------------------

namespace {

// The message of a delete that did not go through.
void vMsgDel(int16_t iRes, bool bMoto)
{
    // Any result other than these two shows no message.
    if (iRes == kRztDelNone)
        vMsgErr("Eliminazione non riuscita: nulla è stato cambiato.");
    else if (iRes == kRztDelCatalogueOnly)
        vMsgErr(bMoto ? "Motore eliminato dal catalogo; i calcoli salvati che lo usano non sono stati eliminati."
                      : "Ventola eliminata dal catalogo; i calcoli salvati che la usano non sono stati eliminati.");
}

} // namespace

bool FrmRztDefMot::bAskDelPart(bool bMoto, int32_t lKey)
{
    // The saved calculations that use it are counted with the history
    // readable, and only those the question names are deleted with it.
    std::vector<int64_t> keys;
    // The keys of the saved calculations that use the part are gathered first; if they cannot be
    // read, nothing is asked and nothing is deleted.
    if (!bRztSavedUsing(bMoto, lKey, keys)) {
        vMsgErr("Archivio dei calcoli salvati non leggibile: nulla è stato eliminato.");
        return false;
    }
    std::string q = szTranslate(bMoto ? "Confermi l'eliminazione del motore ?" : "Confermi l'eliminazione del ventilatore ?");
    if (!keys.empty())
        q += "\n" + szTranslate("Elimina anche i calcoli salvati che lo usano:") + " " + std::to_string(keys.size());
    // Answering No leaves the catalogue and the saved calculations untouched.
    if (!bAskRaw(q))
        return false;
    bRztCatChg = true;
    // vMsgDel reports the result, and true is returned even after a failed delete, so the caller
    // reloads the lists either way.
    vMsgDel(iDelRztPart(bMoto, lKey, keys), bMoto);
    return true;
}

// ---- selection by key --------------------------------------------------------

void FrmRztDefMot::vSelMotoKey(int32_t lKey)
{
    // Selects the first motor whose key matches; with no match the selection stays as it was.
    QComboBox *c = Cmb[0];
    for (int i = 0; i < c->count(); ++i)
        if (lGetCboKey(c->itemText(i).toStdString()) == lKey) {
            vCmbSetIndex(c, i);
            return;
        }
}

void FrmRztDefMot::vSelVentKey(int32_t lKey)
{
    std::string szDiam;
    // The fan list shows one diameter at a time, so the fan's diameter is looked up first and
    // picked in Cmb 3.
    if (int16_t iDiam = 0; bRztVentDiam(lKey, iDiam))
        szDiam = std::to_string(iDiam);
    bool found = false;
    if (!szDiam.empty()) {
        QComboBox *d = Cmb[3];
        for (int i = 0; i < d->count() && !found; ++i)
            if (vb::Trim(d->itemText(i).toStdString()) == szDiam) {
                vCmbSetIndex(d, i);
                found = true;
            }
    }
    {
        // The search text is cleared without its reload, so the fan is searched for in an
        // unfiltered list.
        const QSignalBlocker b(Txt[150]);
        Txt[150]->clear();
    }
    // When the diameter is not listed, the current diameter is kept and no key is searched for.
    vLoadRztVentCbo(Cmb[1], 0, 0, "", found ? szDiam : szGetDiamSel());
    if (found) {
        QComboBox *c = Cmb[1];
        for (int i = 0; i < c->count(); ++i)
            if (lGetCboKey(c->itemText(i).toStdString()) == lKey) {
                vCmbSetIndex(c, i);
                break;
            }
    }
    // The fan now selected is loaded with its curve.
    vLoadStRztVentCbo(szItemOf(Cmb[1]), stVent);
    vLoadCurv();
    vShowVent();
}

void FrmRztDefMot::vCombinazioni()
{
    // The motor reaches the combinations dialog through lRztMotKey; a fan key that comes back is
    // selected in the fan frame.
    lRztMotKey = stMoto.pkMoto;
    const int32_t k = lRztMotVe(this);
    if (k != kRztNoVen)
        vSelVentKey(k);
}

// ---- buttons -----------------------------------------------------------------

void FrmRztDefMot::vCmdClick(int index)
{
    // giRetCmd keeps the last button pressed.
    giRetCmd = static_cast<int16_t>(index);
    switch (index) {
    case 0:
        closeWith(0);
        break;
    case 3:
    case 4:
        if (!bNoEditMode())
            return;
        vLockMoto(false, index);
        // Buttons 3 and 4 double as the mode numbers, which are later compared with kRztModeAdd.
        iModeMoto = static_cast<int16_t>(index);
        break;
    case 2:
        if (bSavePart(true, iModeMoto == kRztModeAdd)) {
            // The key and name are taken before vInitEditor, which reloads the lists.
            const int32_t key = stMoto.pkMoto;
            vLockMoto(true, 2);
            iModeMoto = kRztModeBrowse;
            const std::string desc = stMoto.szDesc;
            vInitEditor();
            // Setting the search to the saved name reloads the list through its textChanged link,
            // so the saved motor can then be selected by key.
            Txt[50]->setText(QString::fromStdString(desc));
            vSelMotoKey(key);
        }
        break;
    case 1:
        vLockMoto(true, 1);
        iModeMoto = kRztModeBrowse;
        break;
    case 7: {
        if (Cmb[0]->count() == 0)
            return;
        if (!bAskDelPart(true, lGetCboKey(szItemOf(Cmb[0]))))
            return;
        // The editor is reset so both lists are reloaded after the delete.
        vInitEditor();
        break;
    }
    case 6:
        if (!bNoEditMode())
            return;
        vCombinazioni();
        iModeMoto = kRztModeBrowse;
        break;
    case 103:
    case 104:
        if (!bNoEditMode())
            return;
        vLockVent(false, index);
        // Subtracting 100 gives the fan buttons the same mode numbers as the motor buttons.
        iModeVent = static_cast<int16_t>(index - 100);
        break;
    case 102:
        if (bSavePart(false, iModeVent == kRztModeAdd)) {
            const int32_t key = stVent.pkVent;
            vLockVent(true, 102);
            iModeVent = kRztModeBrowse;
            vInitEditor();
            // The saved fan is selected through its diameter, because the fan list is filtered by
            // diameter.
            vSelVentKey(key);
        }
        break;
    case 101:
        vLockVent(true, 101);
        iModeVent = kRztModeBrowse;
        break;
    case 107: {
        // Nothing to delete in an empty list: no question.
        if (Cmb[1]->count() == 0)
            return;
        if (!bAskDelPart(false, lGetCboKey(szItemOf(Cmb[1]))))
            return;
        vInitEditor();
        break;
    }
    case 204:
        if (!bNoEditMode())
            return;
        vLockCurv(false);
        // iModeCurv holds the edit mode while the curve boxes are open.
        iModeCurv = kRztModeEdit;
        break;
    case 202:
        // A refused or failed save keeps the curve boxes open for correction.
        if (bSaveCurv()) {
            vLockCurv(true);
            iModeCurv = kRztModeBrowse;
        }
        break;
    case 201:
        // Leaving shows the stored curve again (all "0" for a pair without one).
        bCurvFound_ = bLoadStRztCurv(stMoto.pkMoto, stVent.pkVent, stCurv);
        if (!bCurvFound_)
            vResetStRztCurv(stCurv);
        vShowCurv();
        vLockCurv(true);
        iModeCurv = kRztModeBrowse;
        break;
    default:
        break;
    }
}

bool bRztDefMot(QWidget *parent)
{
    // The flag is cleared before the dialog runs, so the result tells only whether this session
    // changed the catalogue.
    bRztCatChg = false;
    FrmRztDefMot f(parent);
    f.showModal();
    return bRztCatChg;
}
