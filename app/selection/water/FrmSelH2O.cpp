/*
 * The shared base of the brine-cooler and dry-cooler selection windows: it builds the controls
 * both lines place alike, dispatches the buttons, reads and refuses input boxes, checks fluid
 * temperatures against the mixture's freezing point and the engine's range, reports a
 * verification's outcome, and hands grid, sort, cart and print labels to shared helpers. A derived
 * window supplies vInitForm, vCalcolo, vFillGrid, the prints and the suffix label. Every check
 * shows its own message and places the focus before returning -1, so a calculation that gets -1
 * only has to stop.
 */
#include "app/selection/water/FrmSelH2O.h"

#include "app/catalog/ComboItems.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/FrmHlp.h"
#include "app/output/PrtLayout.h"
#include "app/output/TecData.h"
#include "app/selection/FrmDefRef.h"
#include "app/selection/FrmLmtDim.h"
#include "app/selection/Limits.h"
#include "app/selection/Pictures.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterGrid.h"
#include "app/selection/water/WaterScan.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <QHeaderView>
#include <QImageReader>

// line_ is a const copy; every place the two lines differ in this file reads it (context kind,
// title, picture folder, cart type).
FrmSelH2O::FrmSelH2O(QWidget *parent, const Line &line) : ui::Form(parent), line_(line) {}

FrmSelH2O::~FrmSelH2O() = default;

// ---- Controls ------------------------------------------------------------------

QGroupBox *FrmSelH2O::addCalcFrame()
{
    // Positions and sizes are twips. Checking Opt[0] here makes bSelMode true until the user picks
    // "Verifica".
    QGroupBox *calcFrame = ui::addFrame(Frm, 1, this, "Calcolo", 60, 420, 4215, 675);
    ui::addOption(Opt, 0, calcFrame, "Selezione", 240, 300, 1800);
    ui::addOption(Opt, 1, calcFrame, "Verifica", 2160, 300, 1800);
    Opt[0]->setChecked(true);
    return calcFrame;
}

void FrmSelH2O::vAddPicture(int y)
{
    Img = ui::addControl<QLabel>(this, "Img", 4320, y, 3915, 2715);
    Img->setScaledContents(true);
    Img->setFrameShape(QFrame::Box);
}

QGroupBox *FrmSelH2O::addOptionsFrame(const H2OOptList *opts, int n, int height, int sfxY)
{
    QGroupBox *opz = ui::addFrame(Frm, 2, this, "Opzioni / Specialita'", 8280, 420, 3615, height);
    // Each option takes 720 twips: caption at y, list 240 below; for k = 2 the caption sits at
    // 1680 and the list at 1920.
    for (int k = 0; k < n; ++k) {
        const int y = 240 + k * 720;
        ui::addLabel(Lbl, opts[k].lbl, opz, opts[k].caption, 60, y, 3480);
        ui::addCombo(Cmb, opts[k].cmb, opz, 60, y + 240, 3480);
    }
    // Label 30 is the one vSetOptSfx(30) fills in vLoadOptionLists and Form_Activate.
    QLabel *sfx = ui::addLabel(Lbl, 30, opz, "Suffissi delle Opzioni Selezionate", 60, sfxY, 3465);
    ui::setBackColor(sfx, QColor(180, 255, 255));
    sfx->setFrameShape(QFrame::Box);
    return opz;
}

void FrmSelH2O::vConnectControls(const std::function<void(int)> &cmbClick, const std::function<void(int)> &headClick)
{
    Cmd.onClick([this](int i) { Cmd_Click(i); });
    // A list's click runs on every change of its item (by the program too)
    // and when the user picks the item it already shows.
    Cmb.onClick(cmbClick);
    connect(TG->horizontalHeader(), &QHeaderView::sectionClicked, this, headClick);
}

// ---- Set-up ------------------------------------------------------------------

void FrmSelH2O::Form_Load()
{
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[line_.iFrmTitle].szTitle);
    // The out-of-catalogue button (vCalcolo(2)) is shown only when bit 4 of the feature mask is
    // set.
    Cmd[103]->setHidden((stApp.iFeatMask & 4) == 0);
    // The dimension limits are reset before vInitForm runs, so a derived set-up already sees them
    // reset.
    vResetStLmtDim(stLmtDim);
    vInitForm();
}

void FrmSelH2O::Form_Activate()
{
    vSetStsBar(static_cast<int16_t>(line_.iFrmTitle));
    vSetOptSfx(30);
    // On each activation the limit button reflects stLmtDim.gbLmtDim as it stands then.
    vSetBtnLmtDim(Cmd[104], stLmtDim.gbLmtDim != 0);
}

bool FrmSelH2O::bSelMode() const { return Opt[0]->isChecked(); }

std::string FrmSelH2O::szCap(int iLabel) const { return Lbl[iLabel]->text().toStdString(); }

void FrmSelH2O::vSetFieldUm(int i, int iUm) { vSetLblTxtUm(Lbl[60 + i], iUm, Txt[i]); }

// Example: nShown 10, iColNote 14 gives captions in 0-9, empty hidden key columns 10-13, and the
// note in 14; iColNote must not be below nShown.
void FrmSelH2O::vSetGridColumns(const std::vector<std::string> &captions, const int *widths, int nShown, int iColNote)
{
    std::vector<QString> caps;
    for (int c = 0; c < nShown; ++c)
        caps.push_back(QString::fromStdString(captions[static_cast<size_t>(c)]));
    // The keys between the results and the note have no caption and stay hidden.
    while (static_cast<int>(caps.size()) < iColNote)
        caps.emplace_back();
    // The note caption begins with a line break, so its text falls on the second line of the
    // 510-twip header.
    caps.push_back(QString::fromStdString("\n" + szTranslate("Note")));
    TG->setColumns(caps);
    // The design widths, widened where a caption would be cut.
    for (int c = 0; c <= iColNote; ++c) {
        const bool key = c >= nShown && c < iColNote;
        TG->setColumnHidden(c, key);
        if (!key)
            TG->setColumnWidthForCaption(c, ui::twipsToPx(c < nShown ? widths[c] : kNoteWidth));
    }
    TG->horizontalHeader()->setMinimumHeight(ui::twipsToPx(510));
}

void FrmSelH2O::vFillFluidSideList()
{
    Cmb[0]->clear();
    // Item 0 is the outlet-temperature mode and item 1 the flow mode; box 2's caption in the
    // checks is this list's text, so box 2 means whichever is chosen.
    Cmb[0]->addItem(QString::fromStdString(szTranslate("Temperatura uscita fluido")));
    Cmb[0]->addItem(QString::fromStdString(szTranslate("Portata fluido")));
    vCmbSetIndex(Cmb[0], 0);
}

void FrmSelH2O::vLoadOptionLists(const H2OOptList *opts, int n, const int16_t *masks, const int16_t *presets)
{
    for (int k = 0; k < n; ++k) {
        int16_t preset = presets[k];
        vLoadOpzCbo(Cmb[opts[k].cmb], opts[k].type, masks[k], preset);
    }
    vSetOptSfx(30);
}

bool FrmSelH2O::bLoadPicture(const std::string &szName)
{
    // False on a blank name, a missing file or an unreadable image; in each case Img keeps the
    // picture it had and its "picture" property is left unchanged.
    if (vb::Trim(szName).empty())
        return false;
    const std::string path = szFindPicture(sys::programFolder() + "/Img/" + line_.szImgDir, vb::Trim(szName));
    if (path.empty() || !bFileExist(path))
        return false;
    const QImage pic = QImageReader(QString::fromStdString(path)).read();
    if (pic.isNull())
        return false;
    Img->setPixmap(QPixmap::fromImage(pic));
    Img->setProperty("picture", QString::fromStdString(vb::Trim(szName)));
    return true;
}

// ---- Events ------------------------------------------------------------------

void FrmSelH2O::Cmd_Click(int index)
{
    // The line kind is set as context before any action, so dialogs and prints started here see
    // it.
    giCtxType = line_.iKind;
    switch (index) {
    case 0:
        // The row actions do nothing while the grid's array has no rows.
        if (arr.rowCount() > 0)
            vTecSheet();
        break;
    case 1:
        if (arr.rowCount() > 0)
            vPrint();
        break;
    case 2:
        if (arr.rowCount() > 0)
            vAddToCart();
        break;
    case 3:
        if (arr.rowCount() > 0)
            vPrintFile();
        break;
    case 100: closeWith(ui::kCmdUscita); break;
    case 101: vCalcolo(1); break;
    case 103: vCalcolo(2); break;
    case 104: {
        FrmLmtDim f(this);
        f.showModal();
        break;
    }
    case 110: {
        FrmHlp f(this);
        f.showModal();
        break;
    }
    default: break;
    }
}

void FrmSelH2O::vFluidClick()
{
    // Choosing the user-defined fluid opens its property dialog first; the mixture list is
    // reloaded after it, whichever fluid was chosen.
    if (iCmbGetInt(szCmbPad(szCmbText(Cmb[1]), 106), 102) == iCodFluUsr) {
        FrmDefRef f(this);
        f.showModal();
    }
    vLoadH2oMixCbo(Cmb[1], Cmb[2]);
}

// ---- Input checks ------------------------------------------------------------

void FrmSelH2O::vShowBox(int i, double v, int iUm) { vSetTxtVal(Txt[i], v, iUm); }

double FrmSelH2O::flPeekBox(int i, int iUm) const { return flTxtVal(Txt[i], iUm); }

double FrmSelH2O::flReadBox(int i, int iUm)
{
    // Writing the value back keeps it, so a later flPeekBox returns this exact value while the box
    // still shows it.
    const double v = flPeekBox(i, iUm);
    vShowBox(i, v, iUm);
    return v;
}

int16_t FrmSelH2O::iRefuseNotNumber(int i, const std::string &szCaption)
{
    // 0 for a box that holds a number or is left to its field's own rule.
    if (!bBoxNotNumber(Txt[i]))
        return 0;
    return iBlameBox(i, szNotNumberFieldMsg(szCaption));
}

int16_t FrmSelH2O::iRefuseBox(int i, const std::string &msg)
{
    vMsgErrRaw(msg);
    // Unlike iBlameBox, the box is emptied, for a value that is wrong on its own.
    ui::refuseBox(Txt[i]);
    return -1;
}

int16_t FrmSelH2O::iBlameBox(int i, const std::string &msg)
{
    vMsgErrRaw(msg);
    Txt[i]->setFocus();
    // The text is kept and selected, so the user can mend it in place.
    Txt[i]->selectAll();
    return -1;
}

int16_t FrmSelH2O::iRefuseTempBox(int i, const std::string &szCaption)
{
    // A text message (blank, not a number) takes precedence; only a readable value is checked
    // against absolute zero.
    std::string msg = szBoxTextMsg(Txt[i], szCaption);
    if (msg.empty()) {
        double t = flTxtVal(Txt[i], UM_TEMP);
        msg = szLowerBoundRefusal(t, kAbsZeroC, false, szCaption, UM_TEMP);
    }
    if (msg.empty())
        return 0;
    vMsgErrRaw(msg);
    Txt[i]->setFocus();
    return -1;
}

int16_t FrmSelH2O::iCheckFluidTemps(COndrix &ondrix, int16_t iCodFlu, double flMixF0, double flMixF2,
                                    const std::string &szMix, double flTemIng, const double *pflTemUsc)
{
    // The user-defined fluid has no freezing point or engine range here, so it passes.
    if (iCodFlu == iCodFluUsr)
        return 0;
    struct Temp {
        int box;
        std::string caption;
        double t;
    };
    // The inlet is always checked; the outlet only in outlet mode (pflTemUsc non-null), after the
    // inlet.
    std::vector<Temp> temps{{1, szCap(1), flTemIng}};
    if (pflTemUsc)
        temps.push_back({2, szCmbText(Cmb[0]), *pflTemUsc});
    // At or below its freezing point the fluid freezes in the tubes (the
    // point as the message shows it in the units shown).
    for (const Temp &t : temps)
        if (double v = t.t; !bRangeTakes(v, flMixF2, false, kNoBound, true, UM_TEMP))
            return iBlameBox(t.box, szMix + " - " + szTranslate("Punto di congelamento") + ": " +
                                        szFmtUm(flMixF2, UM_TEMP) + " " + vb::Trim(stUm[UM_TEMP].szUm) + "\r\n" +
                                        szCondMsg(flMixF2, t.caption, " < ", UM_TEMP, false));
    // Above it, the engine rates the fluid only within its range.
    float tMin = 0, tMax = 0;
    try {
        // No range from the engine leaves both temperatures accepted.
        if (!bH2OFluidRange(ondrix, iCodFlu, flMixF0, tMin, tMax))
            return 0;
    } catch (const vb::RuntimeError &e) {
        // An engine refusal is reported with its number and text, and the check fails without
        // blaming a box.
        vMsgErrRaw(std::to_string(e.number()) + " " + e.what());
        return -1;
    }
    // The first temperature outside [tMin, tMax] gets the blame and the engine's own message.
    for (const Temp &t : temps)
        if (bH2OOutOfRange(t.t, tMin, tMax))
            return iBlameBox(t.box, szH2OEngineText(ondrix, 1028) + "\r\n" +
                                        szH2OFluidRange(szMix, tMin, tMax, t.caption));
    return 0;
}

int16_t FrmSelH2O::iCheckCapacity(double &flCapReq)
{
    if (iRefuseNotNumber(0, szCap(0)) != 0)
        return -1;
    flCapReq = flReadBox(0, UM_POWER_KW);
    // Zero is refused as well, emptying the box.
    if (flCapReq <= 0)
        return iRefuseBox(0, "0 < " + szCap(0));
    return 0;
}

int16_t FrmSelH2O::iCheckFluidSide(bool bFlowGiven, double &flFluPor, double &flTemUsc)
{
    if (bFlowGiven) {
        if (iRefuseNotNumber(2, szCmbText(Cmb[0])) != 0)
            return -1;
        flFluPor = flReadBox(2, UM_LIQ_FLOW);
        if (flFluPor <= 0)
            return iRefuseBox(2, "0 < " + szCmbText(Cmb[0]));
    } else {
        // In outlet mode the value is only read here; its limits come from iCheckFluidTemps.
        flTemUsc = flReadBox(2, UM_TEMP);
    }
    return 0;
}

int16_t FrmSelH2O::iCheckMaxDP(double &flMaxDP)
{
    if (iRefuseNotNumber(5, szCap(5)) != 0)
        return -1;
    flMaxDP = flReadBox(5, UM_PRESS_KPA);
    // The accepted range is above 0 up to and including 150 kPa: 150 passes, 150.1 is refused.
    if (flMaxDP <= 0 || flMaxDP > 150)
        return iRefuseBox(5, "0 < " + szCap(5) + " <= " + szFmtUm(150, UM_PRESS_KPA));
    return 0;
}

void FrmSelH2O::vFluidOf(std::string &szFluDes, std::string &szMixDes, ST_REF_H2O &mix)
{
    vParseH2oMixCbo(Cmb[2], mix);
    // The texts are cut to 30 and 50 characters before trimming; bGetFluidOf fails when either
    // ends empty.
    szFluDes = vb::Trim(vb::Left(szCmbText(Cmb[1]), 30));
    szMixDes = vb::Trim(vb::Left(szCmbText(Cmb[2]), 50));
}

// ---- Calculation road ------------------------------------------------------------

void FrmSelH2O::vShowVerifica(int16_t r, COndrix &ondrix, const ST_H2O_DUTY &d, const std::string &szMix)
{
    // The read failure was already reported, so only the grid is cleared.
    if (r == kH2OReadFailed) {
        vClearGrid(); // the file that could not be read was named already
    } else if (r == -1) {
        vClearGrid();
        vMsgErr(kH2OMsgNoProduct);
    } else if (r != 0) {
        // The engine refused the model for this duty: no row, and why in the
        // engine's own words.
        vClearGrid();
        std::string why;
        try {
            why = szH2OEngineText(ondrix, r, d, szMix, true);
        } catch (const vb::RuntimeError &) {
            // When even the engine's text cannot be obtained, the generic no-product text is shown
            // with the code in parentheses.
            why = szTranslate(kH2OMsgNoProduct) + " (" + std::to_string(r) + ")";
        }
        vMsgErrRaw(why);
    } else {
        vFillGrid();
    }
}

// Both the grid and the copy its sorting reads are cleared, so a header click cannot bring back
// rows of the earlier calculation.
void FrmSelH2O::vDropRows()
{
    vClearGrid();
    vClrTbSort();
}

// ---- Result grid and row actions -------------------------------------------------

int FrmSelH2O::iFillGridRows(int nCols, int iFluidCol, bool bFlowGiven,
                             const std::function<void(const db::Recordset &, std::vector<std::string> &)> &cells)
{
    // The fluid column shows whichever side was not given: outlet temperature when the flow was
    // given, flow when the outlet was.
    TG->model()->setCaption(iFluidCol, QString::fromStdString(bFlowGiven ? szCapUm(gszGrdCap[8], UM_TEMP)
                                                                         : szCapUm(gszGrdCap[7], UM_LIQ_FLOW)));
    return iH2OFillFromItmAppo(arr, nCols, cells);
}

void FrmSelH2O::vClearGrid() { vH2OClearGrid(TG, arr); }

void FrmSelH2O::vFillTbSort() { bH2OFillTbSort(arr); }

void FrmSelH2O::vSortGridBy(int iCol, bool bText, int nCols)
{
    // The grid is emptied before sorting arr in place and rebinding it, then repainted.
    vClearGrid();
    iH2OSortArray(arr, iCol, bText, nCols);
    vH2OBindGrid(TG, arr);
    update();
}

bool FrmSelH2O::bCartOf(int iColFam, const std::string &szOpt, std::string &szCus, std::string &szNo0,
                        std::string &szNo1)
{
    // Cancelling the customer dialog adds nothing; vAddToCartOf ignores the result either way.
    if (!vH2ODefCus(line_.iKind, szCus, szNo0, szNo1))
        return false;
    H2OCartIn in;
    in.iType = line_.iKind;
    in.iColFam = iColFam;
    in.szOpt = szOpt;
    in.szCus = szCus;
    in.szNo0 = szNo0;
    in.szNo1 = szNo1;
    // The cart row is the grid's current row.
    return bH2OAddToCart(arr, TG->row(), in);
}

void FrmSelH2O::vTecSheet()
{
    // The technical sheet of a row has no content of its own in this program.
}

void FrmSelH2O::vPrtCommon(PrtLayout &prt, const ST_PRT &p, const char *szCliKey, const std::string &szCus,
                           const std::string &szNo0)
{
    // The layout is loaded and cleared before any label is set, so no label of an earlier sheet
    // remains.
    prt.load();
    vPrtClear(&prt);
    vPrtSetLabels(&prt, p);
    prt.setLbl("Ver", p[0] + szGetDbVer());
    const std::string cus = vb::Trim(szCus);
    // The customer caption appears only when a customer reference was entered.
    prt.setLbl(szCliKey, cus.empty() ? std::string() : szTranslate("Riferimento Cliente"));
    prt.setLbl("Cus", cus);
    prt.setLbl("NO0", vb::Trim(szNo0));
    // Motors with electronic commutation get the programming note with NO3 blank; otherwise the
    // disclaimer fills NO2 and NO3.
    if (gbMotoEC) {
        prt.setLbl("NO2", szTranslate("Motoventilatori a Commutazione Elettronica: \xC3\xA8 necessaria la loro programmazione per "
                                      "ottenere le prestazioni sopraindicate."));
        prt.setLbl("NO3", "");
    } else {
        prt.setLbl("NO2", szTranslate("N.B.: non si risponde in alcun modo delle prestazioni e della qualita' dei prodotti "
                                      "venduti, se equipaggiati o connessi a"));
        prt.setLbl("NO3", szTranslate("sistemi di regolazione e controllo della velocita' dei motoventilatori che non siano "
                                      "quelli da noi proposti o installati."));
    }
}

void FrmSelH2O::vPrtModelAndShow(PrtLayout &prt, int r, int iColFam, int16_t iOrient, const std::string &szDesSbr,
                                 const std::string &szCodSbr, int16_t iBitAlim, const std::string &szOpzAlim)
{
    ST_ITEM st;
    // Family, range, code and header variant are read from four consecutive columns starting at
    // iColFam.
    st.iFami = static_cast<int16_t>(iVar2Int(vb::Variant(vb::Trim(arr.Value(r, iColFam)))));
    st.iGamm = static_cast<int16_t>(iVar2Int(vb::Variant(vb::Trim(arr.Value(r, iColFam + 1)))));
    st.szCod = vb::Trim(arr.Value(r, iColFam + 2));
    // The logo flag is global and is set here for each printed model: off for codes that start
    // with "QXH".
    gbLogoPrt = vb::Left(st.szCod, 3) != "QXH";
    // The supply option goes on the sheet only when iBitAlim is non-zero.
    std::string alim = iBitAlim == 0 ? std::string() : szOpzAlim;
    vPrtTecData(&prt, st, line_.iKind, iOrient, szDesSbr, szCodSbr,
                iVar2Int(vb::Variant(vb::Trim(arr.Value(r, iColFam + 3)))), alim);
    prt.showModal();
}
