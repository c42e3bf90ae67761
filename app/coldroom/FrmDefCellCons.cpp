/*
 * Runs the storage cold-room window: the room, load, other loads, packaging and compressor boxes
 * fill the shared stCella, while stPro supplies the product. Form_Load sets units and defaults,
 * then reloads the last run's values when stCellaUlt marks one. Focus changes reach Txt_GotFocus
 * and Txt_LostFocus through eventFilter, and leaving some boxes recomputes the derived ones. On
 * "&Ok", iCalcCella checks every box through iChkFld in a fixed order and stops at the first
 * refusal. It then runs the heat-load formulas on a copy, stores the result and its copy in
 * stCellaUlt, and prints the report.
 */
#include "app/coldroom/FrmDefCellCons.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/coldroom/FrmDefImb.h"
#include "app/coldroom/calc/HeatLoad.h"
#include "app/coldroom/PrtCelCons.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

using namespace coldroom;

namespace {

// Boxes of the window and their unit kinds (-1: no unit label).
struct FieldDef {
    // Shared index of the Txt box and its Lbl caption; the unit label sits at Lbl[60 + index].
    int index;
    const char *caption;
};

// Rows are laid out in array order, each kRowH below the last.
const FieldDef kCella[] = {{0, "Temperatura cella"},
                           {1, "Umidita' relativa cella"},
                           {2, "Temperatura di carico"},
                           {3, "Ore a disposizione per il raffreddamento"}};
const FieldDef kCarico[] = {{4, "Densita' di carico"},
                            {5, "Capienza cella"},
                            {6, "Carico giornaliero"},
                            {7, "Carico giornaliero di acqua"},
                            {8, "Temperatura introduzione acqua"}};
const FieldDef kAltri[] = {{9, "Numero persone in cella"},
                           {10, "Ore di permanenza"},
                           {11, "Illuminazione"},
                           {12, "Altro carico per ora"}};
const FieldDef kImballo[] = {{13, "Incidenza imballo in percentuale"},
                             {14, "Prodotto immesso giornalmente"},
                             {15, "Imballo immesso giornalmente"}};



// Bit 0 of the product flags decides whether the water boxes 7 and 8 are shown and checked.
bool hasBit0(int16_t flags) { return (flags & 1) != 0; }

} // namespace

FrmDefCellCons::FrmDefCellCons(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefCellCons"));
    setWindowTitle(QStringLiteral("Umidita' relativa"));
    buildControls();
}

FrmDefCellCons::~FrmDefCellCons() = default;

void FrmDefCellCons::buildControls()
{
    ui::setClientSizeTwips(this, 11640, 7200);

    addProductFrame(Frm, Lbl, this);
    auto row = [this](QWidget *frame, const FieldDef &f, int y) { addFieldRow(Lbl, Txt, frame, f.index, f.caption, y); };

    QGroupBox *cella = ui::addFrame(Frm, 1, this, "Cella", 120, 1380, kRowFrameW, 1500);
    for (int k = 0; k < 4; ++k)
        row(cella, kCella[k], 300 + k * kRowH);
    QGroupBox *carico = ui::addFrame(Frm, 2, this, "", 120, 2940, kRowFrameW, 1800);
    for (int k = 0; k < 5; ++k)
        row(carico, kCarico[k], 240 + k * kRowH);
    QGroupBox *altri = ui::addFrame(Frm, 3, this, "", kRightColumn, 1380, kRowFrameW, 1500);
    for (int k = 0; k < 4; ++k)
        row(altri, kAltri[k], 300 + k * kRowH);
    QGroupBox *imb = ui::addFrame(Frm, 4, this, "Imballaggio", kRightColumn, 2940, kRowFrameW, 3120);
    TG = ui::addControl<ui::Grid>(imb, "TG", 120, 240, 5400, 1380);
    TG->setColumns({QStringLiteral("Descrizione"), QString()});
    ui::addButton(Cmd, 0, imb, "Nuovo imballo", 120, 1680, 1800, 330);
    for (int k = 0; k < 3; ++k)
        row(imb, kImballo[k], 2100 + k * kRowH);
    // Built only to hold box 16, the compressor hours.
    QGroupBox *comp = ui::addFrame(Frm, 157, this, "Compressore", 120, 4800, kRowFrameW, 660);
    row(comp, {16, "Ore funzionamento compressore"}, 270);

    // Indices 100 and 101 go to vCmdClose; only index 0 opens the packaging dialog.
    ui::addButton(Cmd, 100, this, "&Uscita", kRightColumn, 6240, 1500);
    ui::addButton(Cmd, 101, this, "&Ok", 10020, 6240, 1500);
    Cmd.onClick([this](int i) { Cmd_Click(i); });

    Img = ui::addLabel(this, "Img", "", kRightColumn, 1380, 4500, 2700);
    Img->setScaledContents(true);
    Img->setHidden(true);

    // These boxes are results, not inputs: 5 is the capacity from vCalcVolCel, and 14 and 15 are
    // the split of the daily load by the packaging percentage.
    Txt[5]->setEnabled(false);
    Txt[14]->setEnabled(false);
    Txt[15]->setEnabled(false);
    // Each box gets the filter, so any focus change reaches eventFilter with its index.
    for (const auto &[i, t] : Txt.items())
        t->installEventFilter(this);
    // Selecting another packaging row shows or hides boxes 13 to 15.
    connect(TG, &ui::Grid::rowChanged, this, [this](int) { vShowImb(); });
}

bool FrmDefCellCons::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        for (const auto &[i, t] : Txt.items()) {
            // The watched object is matched to its box index; the event still goes on to the base
            // filter.
            if (t == o) {
                if (e->type() == QEvent::FocusIn)
                    Txt_GotFocus(i);
                else
                    Txt_LostFocus(i);
                break;
            }
        }
    }
    return ui::Form::eventFilter(o, e);
}

void FrmDefCellCons::Form_Load()
{
    vTranslateFrm(this);
    // Fills the packaging grid together with arr_, whose column 1 iCalcCella later reads as the
    // packaging's specific heat.
    CImb::instance().vLoadImbGrd(TG, arr_, 0);
    // The caption and the name with a blank between them, whatever the
    // translation of the caption ends with.
    Frm[0]->setTitle(Frm[0]->title().trimmed() + QLatin1Char(' ') + QString::fromStdString(CPro::instance().szGetDesPro()));
    vSetUmAll();
    // Runs after vSetUmAll, so the stored values replace the defaults it wrote (density,
    // illumination) and appear in the current units.
    if (stCellaUlt.bUltCalc != 0)
        vLoadUlt();
    vShowPro();
    vShowImb();
    doEvents();
    appendMainCaption(stApplica[stCella.iApplica].szDes);
}

void FrmDefCellCons::Form_Activate() { vSetStsBar(FRM_DEF_CELL_CONS); }

void FrmDefCellCons::vSetFldUm(int index, int16_t iUm)
{
    vSetLblTxtUm(Lbl[60 + index], iUm, Txt[index]);
}

void FrmDefCellCons::vShowFld(int index, bool shown)
{
    Txt[index]->setHidden(!shown);
    Lbl[index]->setHidden(!shown);
    // A unit label is hidden only where one exists.
    if (Lbl.has(60 + index))
        Lbl[60 + index]->setHidden(!shown);
}

bool FrmDefCellCons::fldShown(int index) const { return !Txt[index]->isHidden(); }

void FrmDefCellCons::vSetUmAll()
{
    vSetProductUnits(Lbl);
    Img->setHidden(true);
    Img->setPixmap(QPixmap(QString::fromStdString(sys::programFolder() + "/Img/Cella/UmiDt.png")));
    vSetFldUm(0, UM_TEMP);
    // Humidity applies only to applications 0 and 5; elsewhere box 1 is hidden, and iCalcCella
    // skips it because fldShown is false.
    if (stCella.iApplica == 0 || stCella.iApplica == 5)
        vSetFldUm(1, UM_PCT);
    else
        vShowFld(1, false);
    vSetFldUm(2, UM_TEMP);
    vSetFldUm(3, UM_HOURS);
    vSetFldUm(4, UM_DENSITY);
    // The density is reset to the application's default on every unit set. The capacity follows
    // from it, and the daily load defaults to a tenth of the capacity: 5000 kg gives 500 kg.
    stCella.flDenCari = stApplica[stCella.iApplica].flDenCar;
    vSetTxtVal(Txt[4], stCella.flDenCari, UM_DENSITY);
    vCalcVolCel(stCella);
    vSetTxtVal(Txt[5], stCella.flCapien, UM_MASS);
    vSetTxtVal(Txt[6], stCella.flCapien / 10.0, UM_MASS);
    vSetFldUm(5, UM_MASS);
    vSetFldUm(6, UM_MASS);
    if (hasBit0(stPro.iFlag0)) {
        vSetFldUm(7, UM_MASS);
        vSetFldUm(8, UM_TEMP);
    } else {
        vShowFld(7, false);
        vShowFld(8, false);
    }
    vSetFldUm(10, UM_HOURS);
    vSetFldUm(11, UM_HEAT_FLUX);
    // Illumination starts at 10 in heat-flux units.
    stCella.flIllumin = 10.0;
    vSetTxtVal(Txt[11], stCella.flIllumin, UM_HEAT_FLUX);
    vSetFldUm(12, UM_POWER_W);
    vSetFldUm(13, UM_PCT);
    vSetFldUm(14, UM_MASS);
    vSetFldUm(15, UM_MASS);
    // Column 1 of the grid is headed with the specific-heat unit in brackets.
    TG->model()->setCaption(1, QStringLiteral("[") + QString::fromStdString(stUm[UM_SPEC_HEAT].szUm).trimmed() +
                                   QStringLiteral("]"));
}

void FrmDefCellCons::vShowPro()
{
    setCap(Lbl[100], szFmtUm(stPro.flTConge, UM_TEMP));
    // The water percentage is derived from the specific heat above freezing: 3.517 gives (3.517 -
    // 0.837) / 0.0335 = 80 %.
    setCap(Lbl[101], szFmtUm((stPro.flCalSp0 - 0.837) / 0.0335, UM_PCT));
    setCap(Lbl[102], szFmtUm(stPro.flCalRes, UM_RESP_HEAT));
    setCap(Lbl[103], szFmtUm(stPro.flCalSp0, UM_SPEC_HEAT));
    setCap(Lbl[104], szFmtUm(stPro.flCalSp1, UM_SPEC_HEAT));
    setCap(Lbl[105], szFmtUm(stPro.flCalLat, UM_LAT_HEAT));
}

void FrmDefCellCons::vShowImb()
{
    // The packaging boxes appear only while the grid's current row is above 0.
    const bool shown = TG->row() > 0;
    for (int i = 13; i <= 15; ++i)
        vShowFld(i, shown);
}

void FrmDefCellCons::vLoadUlt()
{
    TG->Refresh(); // (a refresh forgets the current row: it comes first)
    TG->setRow(static_cast<int>(stCella.lRowImb));
    doEvents();
    vSetTxtVal(Txt[0], stCella.flTemCell, UM_TEMP);
    vSetTxtVal(Txt[1], stCella.flUmiCell, UM_PCT);
    vSetTxtVal(Txt[2], stCella.flTemCari, UM_TEMP);
    setTxt(Txt[3], vb::CStr(stCella.flOreRaff));
    vSetTxtVal(Txt[4], stCella.flDenCari, UM_DENSITY);
    stCella.flCarGior = 0.0;
    vSetTxtVal(Txt[7], stCella.flAcqGior, UM_MASS);
    vSetTxtVal(Txt[8], stCella.flTemAcqu, UM_TEMP);
    setTxt(Txt[9], vb::CStr(stCella.iNumPers));
    setTxt(Txt[10], vb::CStr(stCella.flOrePerm));
    vSetTxtVal(Txt[11], stCella.flIllumin, UM_HEAT_FLUX);
    vSetTxtVal(Txt[12], stCella.flAltroCar, UM_POWER_W);
    setTxt(Txt[13], szFmtUmInt(stCella.iPerImba, UM_PCT));
    stCella.flImbGior = stCella.iPerImba * stCella.flCarGior / 100.0;
    stCella.flProGior = stCella.flCarGior - stCella.flImbGior;
    vSetTxtVal(Txt[15], stCella.flImbGior, UM_MASS);
    vSetTxtVal(Txt[14], stCella.flProGior, UM_MASS);
    setTxt(Txt[16], vb::CStr(stCella.flOreComp));
}

void FrmDefCellCons::Txt_GotFocus(int index)
{
    // The humidity picture is visible only while box 1 has focus.
    if (index == 1)
        Img->setHidden(false);
}

void FrmDefCellCons::Txt_LostFocus(int index)
{
    if (index == 1)
        Img->setHidden(true);
    if (index == 4) {
        // Capacity and the default daily load are recomputed only when the new density passes its
        // check.
        if (iChkFld(4) == 0) {
            vCalcVolCel(stCella);
            vSetTxtVal(Txt[5], stCella.flCapien, UM_MASS);
            vSetTxtVal(Txt[6], stCella.flCapien / 10.0, UM_MASS);
        }
    } else if (index == 13) {
        // Both the percentage and the daily load must pass. At 20 % of 500 kg, packaging is 100 kg
        // and product 400 kg.
        if (iChkFld(13) == 0 && iChkFld(6) == 0) {
            stCella.flImbGior = stCella.iPerImba == 0 ? 0.0 : stCella.iPerImba * stCella.flCarGior / 100.0;
            vSetTxtVal(Txt[15], stCella.flImbGior, UM_MASS);
            stCella.flProGior = stCella.flCarGior - stCella.flImbGior;
            vSetTxtVal(Txt[14], stCella.flProGior, UM_MASS);
        }
    }
}

void FrmDefCellCons::Cmd_Click(int index)
{
    if (index != 0) {
        vCmdClose(index);
        return;
    }
    FrmDefImb dlg(this);
    // The grid is reloaded only when the dialog ends with CMD_OK; the packaging boxes are
    // re-evaluated either way.
    if (dlg.showModal() == CMD_OK)
        CImb::instance().vLoadImbGrd(TG, arr_, 1);
    vShowImb();
}

// Reads box index into its stCella field, usually shows it back formatted, and returns 0 or, after
// a message and refuseBox, -1. Indices 20 to 25 copy product properties into the room without any
// box. Indices with no case, such as 5, 14 and 15, return 0.
int16_t FrmDefCellCons::iChkFld(int16_t index)
{
    ST_CELLA &c = stCella;
    // Null for indices with no box (20 to 25), so refuse then skips refuseBox.
    QLineEdit *box = Txt.has(index) ? Txt[index] : nullptr;
    const std::string caption = Lbl.has(index) ? cap(Lbl[index]) : std::string();
    // raw sends messages built here to vMsgErrRaw; the fixed texts go to vMsgErr.
    auto refuse = [box](const std::string &msg, bool raw) -> int16_t {
        if (raw)
            vMsgErrRaw(msg);
        else
            vMsgErr(msg);
        if (box)
            refuseBox(box);
        return -1;
    };
    auto readUm = [box](int16_t iUm) { return flTxtVal(box, iUm); };
    // A box read into its field, shown back, and checked against a range
    // whose message states which bounds it takes.
    auto checked = [&](double &field, int16_t iUm, double flMin, bool bMinIn, double flMax, bool bMaxIn) {
        field = readUm(iUm);
        const std::string msg = szRangeRefusal(field, flMin, bMinIn, flMax, bMaxIn, caption, iUm);
        vSetTxtVal(box, field, iUm);
        // An empty message means the value is inside the range.
        return msg.empty() ? int16_t{0} : refuse(msg, true);
    };

    switch (index) {
    case 0: {
        c.flTemCell = readUm(UM_TEMP);
        // The value as shown (one decimal) against the application's
        // bounds; a value on a bound but for the noise of the unit
        // conversion is that bound.
        const ST_APPLICA &a = stApplica[c.iApplica];
        double shown = flUm2SI(szFmtUm(c.flTemCell, UM_TEMP), UM_TEMP);
        const std::string range = szLmtRefusal(shown, a.flTemMinSI, a.flTemMaxSI, caption, UM_TEMP);
        if (!range.empty())
            return refuse(range, true);
        double t = c.flTemCell;
        // bRangeTakes may leave t on a bound; only then is that value stored before being shown
        // back.
        if (bRangeTakes(t, a.flTemMinSI, true, a.flTemMaxSI, true, UM_TEMP))
            c.flTemCell = t;
        vSetTxtVal(box, c.flTemCell, UM_TEMP);
        // Application 0 needs the room above the product's freezing temperature; applications 1
        // and 2 need it at or below.
        if (c.iApplica == 0 && !(c.flTemCell > stPro.flTConge))
            return refuse("T Cella > T Congelamento", false);
        if ((c.iApplica == 1 || c.iApplica == 2) && !(c.flTemCell <= stPro.flTConge))
            return refuse("T Cella <= T Congelamento", false);
        return 0;
    }
    case 1:
        c.flUmiCell = readUm(UM_PCT);
        vSetTxtVal(box, c.flUmiCell, UM_PCT);
        // 66 % is refused, 99 % taken: the message says so.
        if (!(c.flUmiCell > 66.0 && c.flUmiCell <= 99.0))
            return refuse("66 < " + caption + " <= 99", true);
        return 0;
    case 2:
        c.flTemCari = readUm(UM_TEMP);
        vSetTxtVal(box, c.flTemCari, UM_TEMP);
        // Compares with the flTemCell that case 0 stored, so index 0 must be checked before 2, as
        // iCalcCella does.
        if (!(c.flTemCari >= c.flTemCell))
            return refuse("T Carico >= T Cella", false);
        if (c.iApplica == 0 && !(c.flTemCari > stPro.flTConge))
            return refuse("T Carico > T Congelamento", false);
        if ((c.iApplica == 1 || c.iApplica == 2) && !(c.flTemCari < stPro.flTConge))
            return refuse("T Carico < T Congelamento", false);
        return 0;
    case 3:
        // Hours are read as a plain number with no unit conversion.
        c.flOreRaff = flVar2Dbl(txt(box));
        if (!(c.flOreRaff > 0.0 && c.flOreRaff <= 24.0))
            return refuse("0 < " + caption + " <= 24", true);
        return 0;
    case 4:
        return checked(c.flDenCari, UM_DENSITY, 0, false, 600, false);
    case 6:
        // The daily load may equal, but not exceed, flCapien; iCalcCella recomputes the capacity
        // just before this check.
        return checked(c.flCarGior, UM_MASS, 0, false, c.flCapien, true);
    case 7:
        return checked(c.flAcqGior, UM_MASS, 0, false, c.flCapien, true);
    case 8:
        // Water temperature must be strictly between 0 and 99.
        return checked(c.flTemAcqu, UM_TEMP, 0, false, 99, false);
    case 9: {
        // A count that does not fit a 16-bit whole number is refused like a
        // negative one, instead of stopping on an overflow.
        const double n = flVar2Dbl(txt(box));
        if (n < 0.0 || n > 32767.0) {
            c.iNumPers = 0;
            return refuse(n < 0.0 ? "0 <= " + caption : "0 <= " + caption + " <= 32767", true);
        }
        c.iNumPers = iVar2Int(txt(box));
        if (c.iNumPers < 0)
            return refuse("0 <= " + caption, true);
        return 0;
    }
    case 10:
        c.flOrePerm = flVar2Dbl(txt(box));
        if (!(c.flOrePerm >= 0.0 && c.flOrePerm <= 24.0))
            return refuse("0 <= " + caption + " <= 24", true);
        return 0;
    case 11:
        c.flIllumin = readUm(UM_HEAT_FLUX);
        vSetTxtVal(box, c.flIllumin, UM_HEAT_FLUX);
        if (!(c.flIllumin > 0.0))
            return refuse("0 < " + caption, true);
        return 0;
    case 12:
        c.flAltroCar = readUm(UM_POWER_W);
        vSetTxtVal(box, c.flAltroCar, UM_POWER_W);
        if (!(c.flAltroCar >= 0.0))
            return refuse("0 <= " + caption, true);
        return 0;
    case 13: {
        const double pct = readUm(UM_PCT);
        vSetTxtVal(box, pct, UM_PCT);
        // Bounds of -0.5 and 99.5 let whole-number rounding land in 0 to 99; the second test
        // refuses anything the rounding still puts outside.
        if (!(pct >= -0.5 && pct <= 99.5))
            return refuse("0 <= " + caption + " <= 99", true);
        c.iPerImba = vb::CInt(pct);
        if (!(c.iPerImba >= 0 && c.iPerImba <= 99))
            return refuse("0 <= " + caption + " <= 99", true);
        return 0;
    }
    case 16:
        c.flOreComp = flVar2Dbl(txt(box));
        if (!(c.flOreComp > 0.0 && c.flOreComp <= 24.0))
            return refuse("0 < " + caption + " <= 24", true);
        return 0;
    case 20: c.flTConge = stPro.flTConge; return 0;
    // Uses the same water-percentage formula as vShowPro, so the stored value matches the shown
    // one.
    case 21: c.flAcqPro = (stPro.flCalSp0 - 0.837) / 0.0335; return 0;
    case 22: c.flCalRes = stPro.flCalRes; return 0;
    case 23: c.flCalSp0 = stPro.flCalSp0; return 0;
    case 24: c.flCalSp1 = stPro.flCalSp1; return 0;
    case 25: c.flCalLat = stPro.flCalLat; return 0;
    default: return 0;
    }
}

int16_t FrmDefCellCons::iCalcCella()
{
    // Product values are copied first. Their results are ignored because these cases always return
    // 0.
    for (int16_t i : {20, 21, 22, 23, 24, 25})
        iChkFld(i);
    // The order matters: 0 before 2 for the load-temperature comparison, and the capacity before 6
    // and 7 for their upper bound. The first refusal stops the run.
    if (iChkFld(0) != 0)
        return -1;
    if (fldShown(1) && iChkFld(1) != 0)
        return -1;
    for (int16_t i : {2, 3, 4})
        if (iChkFld(i) != 0)
            return -1;
    vCalcVolCel(stCella);
    vSetTxtVal(Txt[5], stCella.flCapien, UM_MASS);
    for (int16_t i : {5, 6})
        if (iChkFld(i) != 0)
            return -1;
    if (hasBit0(stPro.iFlag0)) {
        for (int16_t i : {7, 8})
            if (iChkFld(i) != 0)
                return -1;
    }
    for (int16_t i : {9, 10, 11, 12})
        if (iChkFld(i) != 0)
            return -1;
    // The selected packaging row is stored so vLoadUlt can select it again later.
    stCella.lRowImb = TG->row();
    if (iChkFld(13) != 0)
        return -1;
    stCella.flImbGior = stCella.iPerImba * stCella.flCarGior / 100.0;
    vSetTxtVal(Txt[15], stCella.flImbGior, UM_MASS);
    stCella.flProGior = stCella.flCarGior - stCella.flImbGior;
    vSetTxtVal(Txt[14], stCella.flProGior, UM_MASS);
    if (iChkFld(16) != 0)
        return -1;

    // The packaging's specific heat as the grid shows it (display units).
    double cp = 0.0;
    // A row outside arr_ leaves the packaging's specific heat at 0.
    if (stCella.lRowImb >= 0 && stCella.lRowImb < arr_.rowCount())
        cp = flVar2Dbl(vb::Trim(arr_.Value(static_cast<int>(stCella.lRowImb), 1)));

    // The formulas work on a copy: a run-time error leaves the room as the
    // checks stored it, never half calculated.
    ST_CELLA run = stCella;
    try {
        // The formulas are told whether the user's configuration is imperial.
        vCalcStorage(run, stPro, cp, stUsrCfg.iImperial != 0);
    } catch (const vb::RuntimeError &e) {
        vMsgErrRaw(e.message());
        return -1;
    }
    stCella = run;
    stCella.bCalcOk = -1;
    // Only a finished run marks the room calculated, copies it to stCellaUlt and prints the
    // report.
    vCopyStCella(stCella, stCellaUlt);
    vPrint();
    return 0;
}
