#include "app/coldroom/FrmDefCellCong.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/coldroom/calc/FreezeTime.h"
#include "app/coldroom/calc/HeatLoad.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>

using namespace coldroom;

FrmDefCellCong::FrmDefCellCong(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefCellCong"));
    setWindowTitle(QStringLiteral("Definizione della cella di congelamento"));
    buildControls();
}

FrmDefCellCong::~FrmDefCellCong() = default;

void FrmDefCellCong::buildControls()
{
    ui::setClientSizeTwips(this, 11640, 7560);

    addProductFrame(Frm, Lbl, this);
    auto row = [this](QWidget *frame, int index, const char *caption, int y) {
        addFieldRow(Lbl, Txt, frame, index, caption, y);
    };

    QGroupBox *cella = ui::addFrame(Frm, 1, this, "Cella", 120, 1380, kRowFrameW, 1860);
    row(cella, 0, "Temperatura cella", 300);
    row(cella, 1, "Temperatura di carico", 300 + kRowH);
    row(cella, 2, "Temperatura finale al centro del prodotto", 300 + 2 * kRowH);
    row(cella, 3, "Carico per turno", 300 + 3 * kRowH);
    row(cella, 4, "Altro carico termico", 300 + 4 * kRowH);
    QGroupBox *turno = ui::addFrame(Frm, 2, this, "Turno", 120, 3300, kRowFrameW, 1140);
    row(turno, 5, "Durata del turno", 300);
    ui::addButton(Cmd, 1, turno, "Calcolo approssimato del turno", 120, 660, 5400, 360);

    QGroupBox *forma = ui::addFrame(Frm, 3, this, "Forma e dimensioni", kRightColumn, 1380, kRowFrameW, 1860);
    ui::addOption(Opt, 2, forma, "Piastra", 120, 260, 1500);
    ui::addOption(Opt, 1, forma, "Cilindro", 1680, 260, 1500);
    ui::addOption(Opt, 0, forma, "Sfera", 3240, 260, 1500);
    row(forma, 6, "Altezza / Diametro", 260 + kRowH);
    row(forma, 7, "Lunghezza", 260 + 2 * kRowH);
    row(forma, 8, "Profondità", 260 + 3 * kRowH);
    QGroupBox *flusso = ui::addFrame(Frm, 4, this, "Flusso d'aria", kRightColumn, 3300, kRowFrameW, 1140);
    ui::addOption(Opt, 3, flusso, "Unidirezionale", 120, 260, 2300);
    ui::addOption(Opt, 4, flusso, "Pluridirezionale", 2520, 260, 2300);
    row(flusso, 9, "Velocita'", 260 + kRowH);
    QGroupBox *prodotto = ui::addFrame(Frm, 5, this, "Prodotto", kRightColumn, 4500, kRowFrameW, 1000);
    row(prodotto, 10, "Conducibilita' del prodotto congelato", 300);
    row(prodotto, 11, "Peso specifico", 300 + kRowH);

    ui::addButton(Cmd, 0, this, "Calcola", kRightColumn, 5640, 1500);
    ui::addButton(Cmd, 100, this, "&Uscita", 120, 6840, 1500);
    ui::addButton(Cmd, 101, this, "&Ok", 10020, 6840, 1500);
    Cmd.onClick([this](int i) { Cmd_Click(i); });
    Opt.onClick([this](int i) { Opt_Click(i); });
    for (int i = 0; i <= 2; ++i)
        connect(Opt[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Opt_Click(i);
        });
}

bool FrmDefCellCong::isBlastChilling() const { return stCella.iApplica == 4; }

bool FrmDefCellCong::estimateShown() const { return !Frm[3]->isHidden(); }

void FrmDefCellCong::Form_Load()
{
    if (isBlastChilling())
        Lbl[10]->setText(QStringLiteral("Conducibilita' del prodotto"));
    vTranslateFrm(this);
    Cmd[0]->setHidden(true);
    for (int f : {3, 4, 5})
        Frm[f]->setHidden(true);
    if (isBlastChilling())
        Cmd[1]->setHidden(true);
    appendMainCaption(stApplica[stCella.iApplica].szDes);
    // The caption and the name with a blank between them, whatever the
    // translation of the caption ends with.
    Frm[0]->setTitle(Frm[0]->title().trimmed() + QLatin1Char(' ') + QString::fromStdString(CPro::instance().szGetDesPro()));
    vSetUmAll();
    vShowPro();
    if (stCellaUlt.bUltCalc == -1)
        vLoadUlt();
}

void FrmDefCellCong::Form_Activate() { vSetStsBar(FRM_DEF_CELL_CONG); }

void FrmDefCellCong::vSetFldUm(int index, int16_t iUm) { vSetLblTxtUm(Lbl[60 + index], iUm, Txt[index]); }

void FrmDefCellCong::vSetUmAll()
{
    vSetProductUnits(Lbl);
    vSetFldUm(0, UM_TEMP);
    vSetFldUm(1, UM_TEMP);
    vSetFldUm(2, UM_TEMP);
    vSetFldUm(3, UM_MASS);
    vSetFldUm(5, UM_HOURS);
    vSetFldUm(4, UM_POWER_W);
    Opt[2]->setChecked(true);
    vSetFldUm(6, UM_THICK);
    vSetFldUm(7, UM_THICK);
    vSetFldUm(8, UM_THICK);
    Opt[3]->setChecked(true);
    vSetFldUm(9, UM_SPEED);
    vSetFldUm(10, UM_CONDUCT);
    vSetFldUm(11, UM_DENSITY_2);
}

void FrmDefCellCong::vShowPro()
{
    setCap(Lbl[100], szFmtUm(stPro.flTConge, UM_TEMP));
    setCap(Lbl[101], szFmtUm((stPro.flCalSp0 - 0.837) / 0.0335, UM_PCT));
    setCap(Lbl[102], szFmtUm(stPro.flCalRes, UM_RESP_HEAT));
    setCap(Lbl[103], szFmtUm(stPro.flCalSp0, UM_SPEC_HEAT));
    setCap(Lbl[104], szFmtUm(stPro.flCalSp1, UM_SPEC_HEAT));
    setCap(Lbl[105], szFmtUm(stPro.flCalLat, UM_LAT_HEAT));
    if (isBlastChilling())
        Txt[10]->clear();
    else
        vSetTxtVal(Txt[10], stPro.flConCgl, UM_CONDUCT);
    vSetTxtVal(Txt[11], stPro.flPesSpe, UM_DENSITY_2);
}

void FrmDefCellCong::vShowFld(int index, bool shown)
{
    Txt[index]->setHidden(!shown);
    Lbl[index]->setHidden(!shown);
    Lbl[60 + index]->setHidden(!shown);
}

void FrmDefCellCong::Opt_Click(int index)
{
    switch (index) {
    case 0: // Sfera
        vShowFld(7, false);
        vShowFld(8, false);
        break;
    case 1: // Cilindro
        vShowFld(7, true);
        vShowFld(8, false);
        break;
    case 2: // Piastra
        vShowFld(7, true);
        vShowFld(8, true);
        break;
    default: break; // the air-flow options do nothing on click
    }
}

void FrmDefCellCong::vToggleEstimate()
{
    const bool shown = Frm[3]->isHidden();
    Frm[3]->setHidden(!shown);
    Frm[4]->setHidden(!shown);
    Frm[5]->setHidden(!shown);
    Cmd[0]->setHidden(!shown);
}

void FrmDefCellCong::vLoadUlt()
{
    const ST_CELLA &c = stCella;
    vSetTxtVal(Txt[0], c.flTemCell, UM_TEMP);
    vSetTxtVal(Txt[1], c.flTemCari, UM_TEMP);
    vSetTxtVal(Txt[2], c.flTemFina, UM_TEMP);
    vSetTxtVal(Txt[3], c.flCarGior, UM_MASS);
    vSetTxtVal(Txt[4], c.flAltroCar, UM_POWER_W);
    setTxt(Txt[5], vb::CStr(c.flOreRaff));
    vSetTxtVal(Txt[7], c.flProdLun, UM_THICK);
    vSetTxtVal(Txt[8], c.flProdPrf, UM_THICK);
    vSetTxtVal(Txt[6], c.flProdAlt, UM_THICK);
    vSetTxtVal(Txt[9], c.flVelAria, UM_SPEED);
    vSetTxtVal(Txt[10], c.flConProd, UM_CONDUCT);
    vSetTxtVal(Txt[11], c.flPesProd, UM_DENSITY_2);
    switch (c.iForma) {
    case 2: Opt[0]->setChecked(true); break;
    case 3: Opt[1]->setChecked(true); break;
    default: Opt[2]->setChecked(true); break;
    }
    if (c.iFlusso == 1)
        Opt[3]->setChecked(true);
    else
        Opt[4]->setChecked(true);
}

void FrmDefCellCong::Cmd_Click(int index)
{
    switch (index) {
    case 1: vToggleEstimate(); break;
    case 0: vCalcTurno(); break;
    default: vCmdClose(index); break;
    }
}

int16_t FrmDefCellCong::iChkFld(int16_t index)
{
    ST_CELLA &c = stCella;
    QLineEdit *box = index >= 0 && index <= 11 ? Txt[index] : nullptr;
    const std::string caption = box ? cap(Lbl[index]) : std::string();
    auto refuse = [box](const std::string &msg, bool raw) -> int16_t {
        if (raw)
            vMsgErrRaw(msg);
        else
            vMsgErr(msg);
        if (box)
            refuseBox(box);
        return -1;
    };
    auto readUm = [&](double &field, int16_t iUm) {
        field = flTxtVal(box, iUm);
        vSetTxtVal(box, field, iUm);
    };
    const ST_APPLICA &a = stApplica[c.iApplica];
    const double tf = stPro.flTConge;

    switch (index) {
    case 0: {
        readUm(c.flTemCell, UM_TEMP);
        // Everything in °C: the stored value and the application's bounds.
        // Freezing takes the room below the product's freezing point, not
        // at it; blast chilling from it up.
        const std::string msg =
            !isBlastChilling()
                ? szRangeRefusal(c.flTemCell, a.flTemMinSI, true, tf, false, caption, UM_TEMP)
                : szLmtRefusal(c.flTemCell, std::max(a.flTemMinSI, tf), a.flTemMaxSI, caption, UM_TEMP);
        if (!msg.empty())
            return refuse(msg, true);
        vSetTxtVal(box, c.flTemCell, UM_TEMP);
        return 0;
    }
    case 1:
        readUm(c.flTemCari, UM_TEMP);
        // The freezing point itself is taken, as typed in the units shown.
        if (!bRangeTakes(c.flTemCari, tf, true, kNoBound, true, UM_TEMP))
            return refuse("T Carico >= T Congelamento", false);
        vSetTxtVal(box, c.flTemCari, UM_TEMP);
        return 0;
    case 2:
        readUm(c.flTemFina, UM_TEMP);
        // The final temperature may reach the freezing point, or the
        // application's highest temperature, as typed in the units shown.
        if (!isBlastChilling()) {
            if (c.flTemCell > c.flTemFina || !bRangeTakes(c.flTemFina, -kNoBound, true, tf, true, UM_TEMP))
                return refuse("T Cella <= T Finale <= T Congelamento", false);
        } else {
            if (c.flTemCell > c.flTemFina ||
                !bRangeTakes(c.flTemFina, -kNoBound, true, a.flTemMaxSI, true, UM_TEMP))
                return refuse(szTranslate("T Cella <= T Finale") + " <= " + szFmtUm(a.flTemMaxSI, UM_TEMP), true);
            // Blast chilling cools the product from its loading temperature
            // down to the final one: loaded colder, its load would be
            // negative. The loading temperature is at fault, as in the
            // storage rooms ("T Carico >= T Cella").
            if (c.flTemCari < c.flTemFina) {
                vMsgErr("T Carico >= T Finale");
                refuseBox(Txt[1]);
                return -1;
            }
        }
        vSetTxtVal(box, c.flTemFina, UM_TEMP);
        return 0;
    case 3:
        readUm(c.flCarGior, UM_MASS);
        // 0 is taken: the message says so.
        if (c.flCarGior < 0)
            return refuse("0 <= " + caption, true);
        return 0;
    case 4:
        readUm(c.flAltroCar, UM_POWER_W);
        if (c.flAltroCar < 0)
            return refuse("0 <= " + caption, true);
        return 0;
    case 5:
        c.flOreRaff = flVar2Dbl(txt(box));
        setTxt(box, vb::CStr(c.flOreRaff));
        // The shift divides the daily masses: a shift of 0 has no result.
        if (!(c.flOreRaff > 0))
            return refuse("0 < " + caption, true);
        return 0;
    case 6: readUm(c.flProdAlt, UM_THICK); return c.flProdAlt > 0 ? 0 : refuse("0 < " + caption, true);
    case 7: readUm(c.flProdLun, UM_THICK); return c.flProdLun > 0 ? 0 : refuse("0 < " + caption, true);
    case 8: readUm(c.flProdPrf, UM_THICK); return c.flProdPrf > 0 ? 0 : refuse("0 < " + caption, true);
    case 9: readUm(c.flVelAria, UM_SPEED); return c.flVelAria > 0 ? 0 : refuse("0 < " + caption, true);
    case 10: readUm(c.flConProd, UM_CONDUCT); return c.flConProd > 0 ? 0 : refuse("0 < " + caption, true);
    case 11: readUm(c.flPesProd, UM_DENSITY_2); return c.flPesProd > 0 ? 0 : refuse("0 < " + caption, true);
    case 20: c.flTConge = stPro.flTConge; return 0;
    case 21: c.flAcqPro = (stPro.flCalSp0 - 0.837) / 0.0335; return 0;
    case 22: c.flCalRes = stPro.flCalRes; return 0;
    case 23: c.flCalSp0 = stPro.flCalSp0; return 0;
    case 24: c.flCalSp1 = stPro.flCalSp1; return 0;
    case 25: c.flCalLat = stPro.flCalLat; return 0;
    default: return 0;
    }
}

int16_t FrmDefCellCong::iChkAll()
{
    for (int16_t i : {20, 21, 22, 23, 24, 25, 0, 1, 2, 3, 4, 5})
        if (iChkFld(i) != 0)
            return -1;
    if (estimateShown()) {
        if (Opt[2]->isChecked()) {
            stCella.iForma = 1;
            for (int16_t i : {7, 8})
                if (iChkFld(i) != 0)
                    return -1;
        } else if (Opt[0]->isChecked()) {
            stCella.iForma = 2;
        } else if (Opt[1]->isChecked()) {
            stCella.iForma = 3;
            if (iChkFld(7) != 0)
                return -1;
        }
        for (int16_t i : {6, 9, 10, 11})
            if (iChkFld(i) != 0)
                return -1;
        stCella.iFlusso = Opt[3]->isChecked() ? 1 : 2;
    }
    return 0;
}

int16_t FrmDefCellCong::iCalcCella()
{
    if (iChkAll() != 0)
        return -1;
    // The formulas work on a copy: a run-time error leaves the room as the
    // checks stored it.
    ST_CELLA run = stCella;
    try {
        vCalcFreezing(run, stPro, stUsrCfg.iImperial != 0);
    } catch (const vb::RuntimeError &e) {
        vMsgErrRaw(e.message());
        return -1;
    }
    stCella = run;
    stCella.bCalcOk = -1;
    vCopyStCella(stCella, stCellaUlt);
    vPrint();
    return 0;
}

void FrmDefCellCong::vCalcTurno()
{
    if (iChkAll() != 0)
        return;
    // The sub-cooling goes from the freezing point down to the final
    // temperature, which must stay above the room's air.
    if (!(stCella.flTemFina > stCella.flTemCell)) {
        vMsgErr("T Cella < T Finale < T Congelamento");
        refuseBox(Txt[2]);
        return;
    }
    FreezeTimes t;
    try {
        t = vCalcTimes(stCella, stPro);
    } catch (const vb::RuntimeError &) {
        vMsgErr("Stima del turno non possibile con questi dati");
        return;
    }
    if (t.tCong < 0 || t.tRaff < 0 || t.tMin <= 0) {
        vMsgErr("Stima del turno non possibile con questi dati");
        return;
    }
    gflTCong = t.tCong;
    gflTSott = t.tSott;
    gflTRaff = t.tRaff;
    gflTMin = t.tMin;
    FrmDefTrn trn(this);
    trn.showModal();
    if (gflTMin != 0)
        setTxt(Txt[5], szShiftText(gflTMin));
}

// ---- FrmDefTrn ------------------------------------------------------------

FrmDefTrn::FrmDefTrn(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefTrn"));
    setWindowTitle(QStringLiteral("Definizione durata del turno"));
    ui::setClientSizeTwips(this, 4560, 2520);
    QGroupBox *frame = ui::addFrame(this, "Frm", "", 120, 60, 4320, 1740);
    const char *caps[4] = {"Raffreddamento", "Congelamento", "Sottoraffreddamento", "Tempo minimo stimato"};
    for (int i = 0; i < 4; ++i) {
        ui::addLabel(Lbl, i, frame, caps[i], 120, 240 + i * 360, 2520);
        QLineEdit *t = ui::addText(Txt, i, frame, 2760, 225 + i * 360, 1380);
        t->setAlignment(Qt::AlignCenter);
        t->setEnabled(false);
        setPaleCyan(t);
    }
    ui::addButton(Cmd, 100, this, "&Uscita", 120, 1980, 1500);
    ui::addButton(Cmd, 101, this, "&Ok", 2940, 1980, 1500);
    // A close by the frame runs neither button and so keeps gflTMin.
    Cmd.onClick([this](int i) {
        if (i != CMD_OK)
            gflTMin = 0;
        closeWith(i);
    });
}

namespace {

// Hours and minutes of a time; a negative time (a sub-cooling that the
// fitted method gives below zero) keeps its sign in front.
std::string shownTime(double hours)
{
    if (hours < 0)
        return "-" + vb::Trim(szHourMin(-hours));
    return szHourMin(hours);
}

} // namespace

void FrmDefTrn::Form_Load()
{
    vTranslateFrm(this);
    setTxt(Txt[0], shownTime(gflTRaff));
    setTxt(Txt[1], shownTime(gflTCong));
    setTxt(Txt[2], shownTime(gflTSott));
    setTxt(Txt[3], shownTime(gflTMin));
}
