/*
 * Dialog that edits the additional data of an RZT unit. Form_Load copies the global stDag into the
 * working copy dag_, and every box, check, option and list reads from and writes to that copy. The
 * global is written only when Save passes validation. The seven numeric boxes are driven by the
 * kBoxes table, which gives each one its field, its unit and its accepted range. Each circuit has
 * collector lists (indices 100–103 for LT, 200–203 for HT) and tube lists (300/301 and 400/401),
 * and a single click handler makes each list refill the ones that depend on it. Calculation-type
 * items hold the code in fixed columns, and parsing reads it back from those same columns.
 */
#include "app/rzt/side/FrmRztDatAgg.h"

#include "platform/ui/ListBox.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/catalog/CatalogSupport.h"
#include "app/rzt/side/RztSide.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

namespace {

// The seven boxes: caption, unit kind, field, accepted range.
struct Box {
    // Shown on the box's label and quoted in the invalid-value message.
    const char *caption;
    int iUm;
    // Pointer to the member of the working copy that this box shows and fills.
    double ST_RZT_DAGG::*field;
    double lo;
    // When true, lo itself is accepted; when false, the value must be strictly above it.
    bool loIn;
    double hi;
    // When true, hi itself is accepted; when false, the value must be strictly below it.
    bool hiIn;
};
// The index in this table is also the index of the box's text and label, and its unit label sits
// at 60 plus that index. The bound 1e300 leaves the first box with practically no upper limit.
const Box kBoxes[7] = {
    {"Perdite di carico aggiuntive", UM_PASCAL, &ST_RZT_DAGG::flPcaAgg, 0, true, 1e300, true},
    {"Perdite di carico batteria aggiuntive", UM_PCT_2, &ST_RZT_DAGG::flPcaBat, -100, true, 100, true},
    {"Sovradimensionamento superficie", UM_PCT_2, &ST_RZT_DAGG::flSovSup, -50, true, 100, false},
    {"Riserva di Resa", UM_PCT_2, &ST_RZT_DAGG::flRisRes, -50, false, 100, false},
    {"Fattore di sporcamento esterno", UM_FOULING, &ST_RZT_DAGG::flSpoEst, 0, true, 500, false},
    {"Fattore di sporcamento interno", UM_FOULING, &ST_RZT_DAGG::flSpoInt, 0, true, 500, false},
    {"Velocità", UM_SPEED_2, &ST_RZT_DAGG::flVelMax, 0, true, 500, false},
};

// For example, surface oversizing accepts −50 but rejects 100, while the yield reserve rejects −50
// itself.
bool bInRange(const Box &b, double v)
{
    const bool loOk = b.loIn ? v >= b.lo : v > b.lo;
    const bool hiOk = b.hiIn ? v <= b.hi : v < b.hi;
    return loOk && hiOk;
}

std::string szItem(const QComboBox *cmb) { return szCmbText(cmb); }

} // namespace

std::string szRztCalTypItem(const std::string &szName, int32_t lCode)
{
    // Padding and then cutting gives every column an exact width, so a longer name is shortened to
    // 50 characters.
    auto pad = [](const std::string &s, long n) { return vb::Left(szCmbPad(s, n), n); };
    // This gives 50 characters of name, 8 of code starting at character 51, and then two
    // 10-character "0" columns.
    return pad(szName, 50) + pad(std::to_string(lCode), 8) + pad("0", 10) + pad("0", 10);
}

void vParseCalTypCbo(const std::string &szItem, ST_RZT_CALC &st)
{
    // The code is read from characters 51 to 58, when parsing and when
    // looking for a stored code alike.
    st.pkCodCal = lCmbGetLng(szItem, 51, 8);
    // The first 50 characters are read as the name.
    st.szDesCal = szCmbGetTxt(szItem, 1, 50);
    st.fl000Cal = 0;
    st.i_000Cal = 0;
}

FrmRztDatAgg::FrmRztDatAgg(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztDatAgg"));
    setWindowTitle(QStringLiteral("Rzt Dati Aggiuntivi"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is given in twips and then fixed, so the dialog cannot be resized.
    ui::setClientSizeTwips(this, 10200, 6480);
    setFixedSize(size());

    ui::addButton(Cmd, 0, this, "Uscita", 120, 60, 1500, 315);
    ui::addButton(Cmd, 2, this, "Salva", 1740, 60, 1500, 315);
    // Button index 0 closes at once. Index 2 runs the save, which closes the dialog only when
    // every box is valid.
    Cmd.onClick([this](int i) {
        giRetCmd = static_cast<int16_t>(i);
        if (i == 2)
            vSave();
        else
            closeWith(i);
    });

    QGroupBox *all = ui::addFrame(Frm, 0, this, "Dati Aggiuntivi", 120, 480, 9960, 4560);
    QGroupBox *fan = ui::addFrame(Frm, 1, all, "Ventilatore", 120, 240, 4800, 1020);
    QGroupBox *vel = ui::addFrame(Frm, 2, all, "Velocità fluido", 5040, 240, 3060, 1020);
    QGroupBox *fla = ui::addFrame(Frm, 3, all, "Flange", 8220, 240, 1620, 1020);
    QGroupBox *colL = ui::addFrame(Frm, 4, all, "Collettori LT", 120, 1380, 4800, 1800);
    QGroupBox *colH = ui::addFrame(Frm, 5, all, "Collettori HT", 5040, 1380, 4800, 1800);
    QGroupBox *tubL = ui::addFrame(Frm, 6, all, "Tubi LT", 120, 3300, 4800, 1080);
    QGroupBox *tubH = ui::addFrame(Frm, 7, all, "Tubi HT", 5040, 3300, 4800, 1080);
    QGroupBox *bat = ui::addFrame(Frm, 8, this, "Batteria", 120, 5160, 9960, 1200);

    // Lays out boxes 0–5. Box 6 is placed by hand inside the velocity frame, with its unit label
    // at index 66 so that it matches the 60-plus rule.
    auto box = [this](int i, QWidget *parent, int left, int top, int capW) {
        ui::addLabel(Lbl, i, parent, kBoxes[i].caption, left, top + 30, capW);
        ui::addText(Txt, i, parent, left + capW + 60, top, 900, 285);
        QLabel *um = ui::addLabel(Lbl, 60 + i, parent, "", left + capW + 1020, top + 30, 1020);
        um->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    box(0, fan, 120, 300, 2640);
    box(1, fan, 120, 660, 2640);
    box(2, bat, 120, 300, 2640);
    box(3, bat, 120, 720, 2640);
    box(4, bat, 5040, 300, 2640);
    box(5, bat, 5040, 720, 2640);

    ui::addCheck(Chk, 0, vel, "Velocità massima", 120, 300, 2800);
    ui::addLabel(Lbl, 6, vel, kBoxes[6].caption, 120, 690, 900);
    ui::addText(Txt, 6, vel, 1080, 660, 900, 285);
    ui::addLabel(Lbl, 66, vel, "", 2040, 690, 900);
    Chk.onClick([this](int) { vChkClick(); });

    ui::addOption(Opt, 0, fla, "DIN", 120, 300, 1300)->setChecked(true);
    ui::addOption(Opt, 1, fla, "ANSI", 120, 600, 1300);
    // The working copy follows the option right away: DIN gives 0 and ANSI gives 1.
    Opt.onClick([this](int) { dag_.iAnsiDin = Opt[0]->isChecked() ? 0 : 1; });

    const char *colCaps[4] = {"Tipo Calcolo", "Materiale", "Numero", "Diametro"};
    // The list index is the base plus an offset: 0 for calculation type, 1 for material, 2 for
    // number and 3 for diameter. The click handler and the save both rely on these offsets.
    for (int base : {100, 200}) {
        QGroupBox *f = base == 100 ? colL : colH;
        for (int k = 0; k < 4; ++k) {
            ui::addLabel(Lbl, base + k, f, colCaps[k], 120, 330 + 360 * k, 1380);
            ui::addCombo(Cmb, base + k, f, 1560, 300 + 360 * k, 3120);
        }
    }
    const char *tubCaps[2] = {"Materiale", "Spessore"};
    for (int base : {300, 400}) {
        QGroupBox *f = base == 300 ? tubL : tubH;
        for (int k = 0; k < 2; ++k) {
            ui::addLabel(Lbl, base + k, f, tubCaps[k], 120, 330 + 360 * k, 1380);
            ui::addCombo(Cmb, base + k, f, 1560, 300 + 360 * k, 3120);
        }
    }
    Cmb.onClick([this](int i) { vCmbClick(i); });
}

void FrmRztDatAgg::Form_Load()
{
    dag_ = stDag;
    vTranslateFrm(this);
    vInitDatAgg();
}

void FrmRztDatAgg::Form_Activate() { vSetStsBar(FRM_RZT_DAT_AGG); }

void FrmRztDatAgg::vInitDatAgg()
{
    // With one circuit the HT frames are only hidden; their lists are still loaded and saved.
    const bool two = gbStereo != 0;
    Frm[5]->setHidden(!two);
    Frm[7]->setHidden(!two);
    for (int i = 0; i < 7; ++i)
        vSetLblTxtUm(Lbl[60 + i], kBoxes[i].iUm, Txt[i]);
    // The velocity box starts disabled, and vShowDatAgg turns it back on when the stored limit
    // applies.
    vRztBoxOff(Txt[6]);

    // While the flag is false, vCmbClick ignores the calculation-type lists, so filling them
    // cannot overwrite the stored types before vShowDatAgg selects them.
    bCalTypOn_ = false;
    vLoadCalTypCbo(Cmb[100]);
    vLoadCalTypCbo(Cmb[200]);
    bCalTypOn_ = true;

    for (int base : {100, 200})
        vLoadRztMateCbo(Cmb[base + 1]);
    // The material lists must be filled first, because the diameters are filtered by the selected
    // material's key.
    for (int base : {100, 200})
        vLoadDiamCbo(base);
    for (int base : {100, 200})
        vLoadNumCbo(base);

    // Tubes: the material list of each circuit's tube, then the thicknesses of
    // the stored material (of the first material while none is stored yet).
    vLoadTubMCbo(Cmb[300], dag_.pkTubo_L);
    if (dag_.pkTubM_L == 0)
        dag_.pkTubM_L = lGetCboKey(szItem(Cmb[300]));
    vLoadTubMCbo(Cmb[400], dag_.pkTubo_H);
    if (dag_.pkTubM_H == 0)
        dag_.pkTubM_H = lGetCboKey(szItem(Cmb[400]));

    vShowDatAgg();
    vEnableCol(100);
    vEnableCol(200);
}

void FrmRztDatAgg::vShowDatAgg()
{
    for (int i = 0; i < 7; ++i)
        vSetTxtVal(Txt[i], dag_.*kBoxes[i].field, kBoxes[i].iUm);
    {
        // Blocking the signal stops setChecked from running the handler; it is then called once,
        // explicitly.
        const QSignalBlocker b(Chk[0]);
        Chk[0]->setChecked(dag_.bVeloMax);
    }
    vChkClick();

    // Each vSelByKey moves the list's index, and that can run vCmbClick, which rewrites fields of
    // dag_ and refills dependent lists. The keys are therefore read from this snapshot.
    const ST_RZT_DAGG st = dag_; // the stored keys, before the lists react
    vSelByKey(Cmb[100], st.stCalTypL.pkCodCal, true);
    vSelByKey(Cmb[200], st.stCalTypH.pkCodCal, true);
    vSelByKey(Cmb[101], st.stColMatL.pkCodMat, false);
    vSelByKey(Cmb[201], st.stColMatH.pkCodMat, false);
    vSelByKey(Cmb[102], st.stColNumL.pkCodNum, false);
    vSelByKey(Cmb[202], st.stColNumH.pkCodNum, false);
    vSelByKey(Cmb[103], st.stColDiaL.pkCodDia, false);
    vSelByKey(Cmb[203], st.stColDiaH.pkCodDia, false);
    vSelByKey(Cmb[300], st.pkTubM_L, false);
    // The thickness list depends on the selected material, so it is refilled before the stored
    // thickness is looked up in it.
    vLoadTubSCbo(Cmb[301], dag_.pkTubo_L, lGetCboKey(szItem(Cmb[300])));
    vSelByKey(Cmb[301], st.pkTubS_L, false);
    vSelByKey(Cmb[400], st.pkTubM_H, false);
    vLoadTubSCbo(Cmb[401], dag_.pkTubo_H, lGetCboKey(szItem(Cmb[400])));
    vSelByKey(Cmb[401], st.pkTubS_H, false);

    Opt[dag_.iAnsiDin != 0 ? 1 : 0]->setChecked(true);
    // Checking the option may run its handler. The stored value is restored from the snapshot
    // afterwards, reduced to 0 or 1.
    dag_.iAnsiDin = st.iAnsiDin != 0 ? 1 : 0;
}

void FrmRztDatAgg::vSelByKey(QComboBox *cmb, int32_t lKey, bool bCalType)
{
    // Keys start at 1: a key 0 was never stored, and the list stays on its
    // first entry.
    if (lKey == 0 && !bCalType)
        return;
    const int n = cmb->count();
    // Every step selects the item, so when no key matches, the last item stays selected. For
    // example, key 7 in a list of three items without it leaves index 2.
    for (int i = 0; i < n; ++i) {
        vCmbSetIndex(cmb, i);
        const std::string it = cmb->itemText(i).toStdString();
        // A calculation-type item holds its code in characters 51–58; the other lists read their
        // key with lGetCboKey.
        const int32_t k = bCalType ? lCmbGetLng(it, 51, 8) : lGetCboKey(it);
        if (k == lKey)
            return;
    }
}

void FrmRztDatAgg::vLoadCalTypCbo(QComboBox *cmb)
{
    cmb->clear();
    ui::setShownChars(cmb, 50); // the words take 50 characters, the code follows them
    // Index 0 is automatic (code 2), and the imposed diameter has code 1.
    vCmbAddItem(cmb, szRztCalTypItem(szTranslate("Automatico"), 2));
    vCmbAddItem(cmb, szRztCalTypItem(szTranslate("Diam Imposto"), 1));
    vCmbSetIndex(cmb, 0);
}

void FrmRztDatAgg::vLoadDiamCbo(int base)
{
    const int32_t lMat = lGetCboKey(szItem(Cmb[base + 1]));
    vLoadRztDiamCbo(Cmb[base + 3], lMat);
}

void FrmRztDatAgg::vLoadNumCbo(int base)
{
    vLoadRztNumCCbo(Cmb[base + 2]);
}

void FrmRztDatAgg::vLoadTubMCbo(QComboBox *cmb, int32_t lTubo)
{
    // The signal is blocked so that refilling does not run the handler for list 300 or 400.
    // Callers load the thicknesses themselves.
    const QSignalBlocker b(cmb);
    vCmbSetVisible(cmb, false);
    cmb->clear();
    // A material with several thicknesses is listed once.
    std::string prev = "<";
    for (const ST_RZT_COD_ROW &m : vecRztTubM(lTubo)) {
        if (m.szDes != prev)
            vCmbAddItem(cmb, szCmbPadTxt(m.szDes, 100, -1) + szCmbColLng(m.lKey));
        prev = m.szDes;
    }
    // An empty list gets index −1, which selects nothing.
    vCmbSetIndex(cmb, cmb->count() > 0 ? 0 : -1);
    vCmbSetVisible(cmb, true);
}

void FrmRztDatAgg::vLoadTubSCbo(QComboBox *cmb, int32_t lTubo, int32_t lMat)
{
    vCmbSetVisible(cmb, false);
    cmb->clear();
    for (const ST_RZT_COD_ROW &t : vecRztTubS(lTubo, lMat))
        vCmbAddItem(cmb, szCmbPadTxt(t.szDes, 100, -1) + szCmbColLng(t.lKey));
    vCmbSetIndex(cmb, cmb->count() > 0 ? 0 : -1);
    vCmbSetVisible(cmb, true);
}

void FrmRztDatAgg::vEnableCol(int base)
{
    const ST_RZT_CALC &t = base == 100 ? dag_.stCalTypL : dag_.stCalTypH;
    // Only an imposed diameter (code 1) lets the user pick the number and diameter of collectors.
    const bool on = t.pkCodCal == 1;
    Cmb[base + 2]->setEnabled(on);
    Cmb[base + 3]->setEnabled(on);
}

void FrmRztDatAgg::vCmbClick(int i)
{
    switch (i) {
    case 100:
    case 200: {
        if (!bCalTypOn_)
            return;
        ST_RZT_CALC &t = i == 100 ? dag_.stCalTypL : dag_.stCalTypH;
        vParseCalTypCbo(szItem(Cmb[i]), t);
        // Switching to automatic (code 2) refills the diameter and number lists of that circuit.
        if (t.pkCodCal == 2) {
            vLoadDiamCbo(i);
            vLoadNumCbo(i);
        }
        vEnableCol(i);
        break;
    }
    case 101:
    case 201:
        // Subtracting 1 from the material list's index gives the circuit base, for example 101
        // gives 100.
        vLoadDiamCbo(i - 1);
        break;
    case 300:
        vLoadTubSCbo(Cmb[301], dag_.pkTubo_L, lGetCboKey(szItem(Cmb[300])));
        break;
    case 400:
        vLoadTubSCbo(Cmb[401], dag_.pkTubo_H, lGetCboKey(szItem(Cmb[400])));
        break;
    default:
        break;
    }
}

void FrmRztDatAgg::vChkClick()
{
    const bool on = Chk[0]->isChecked();
    if (on)
        vRztBoxOn(Txt[6]);
    else
        vRztBoxOff(Txt[6]);
    // The flag is kept in the working copy at once, not only on save.
    dag_.bVeloMax = on;
}

bool FrmRztDatAgg::bChkDatAggTxt(int i)
{
    const Box &b = kBoxes[i];
    const double v = flTxtVal(Txt[i], b.iUm);
    // The value is stored before it is checked, which is why vSave restores its snapshot when a
    // box fails. This returns true when the value is invalid.
    dag_.*b.field = v;
    if (bInRange(b, v))
        return false;
    vMsgErrRaw(Lbl[i]->text().toStdString() + ": NON valido");
    Txt[i]->setFocus();
    return true;
}

void FrmRztDatAgg::vSave()
{
    // Snapshot taken so that values already written by earlier valid boxes are undone when a later
    // box fails.
    ST_RZT_DAGG keep = dag_;
    for (int i = 0; i < 7; ++i) {
        // The velocity is read only while its limit applies (its box is
        // enabled); otherwise it keeps its value.
        if (i == 6 && !Chk[0]->isChecked())
            continue;
        if (bChkDatAggTxt(i)) {
            dag_ = keep;
            return;
        }
    }
    dag_.bVeloMax = Chk[0]->isChecked();
    dag_.iAnsiDin = Opt[0]->isChecked() ? 0 : 1;
    for (int base : {100, 200}) {
        const bool lt = base == 100;
        vParseCalTypCbo(szItem(Cmb[base]), lt ? dag_.stCalTypL : dag_.stCalTypH);
        // The collector material, diameter and number records are looked up by the keys of the
        // currently selected items.
        bLoadStRztMate(lt ? dag_.stColMatL : dag_.stColMatH, lGetCboKey(szItem(Cmb[base + 1])));
        bLoadStRztDiam(lt ? dag_.stColDiaL : dag_.stColDiaH, lGetCboKey(szItem(Cmb[base + 3])));
        bLoadStRztNumC(lt ? dag_.stColNumL : dag_.stColNumH, lGetCboKey(szItem(Cmb[base + 2])));
    }
    dag_.pkTubM_L = lGetCboKey(szItem(Cmb[300]));
    dag_.pkTubM_H = lGetCboKey(szItem(Cmb[400]));
    dag_.pkTubS_L = lGetCboKey(szItem(Cmb[301]));
    dag_.pkTubS_H = lGetCboKey(szItem(Cmb[401]));
    // This is the only place where the global additional data is written.
    stDag = dag_;
    closeWith(2);
}
