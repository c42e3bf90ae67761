#include "app/coldroom/FrmDefCell.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/coldroom/FrmDefPro.h"
#include "app/coldroom/FrmSelIso.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

using namespace coldroom;

namespace {

// The two company names of the maker's group that may use the free
// calculation (9 and 10 characters, compared exactly).
const char *const kGroupNames[2] = {"OXU Group", "OXU S.p.A."};

const char *const kSurfaceBtn[6] = {"Parete &A", "Parete &B", "Parete &C", "Parete &D", "&Pavimento", "&Soffitto"};

} // namespace

FrmDefCell::FrmDefCell(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefCell"));
    setWindowTitle(QStringLiteral("Definizione della cella frigo"));
    buildControls();
}

void FrmDefCell::buildControls()
{
    ui::setClientSizeTwips(this, 11160, 7920);

    QGroupBox *dim = ui::addFrame(Frm, 0, this, "Dimensioni", 120, 60, 5400, 1980);
    const char *dimCaps[5] = {"Lunghezza", "Larghezza", "Altezza", "Temperatura aria esterna",
                              "Umidita' aria esterna"};
    for (int n = 0; n < 5; ++n) {
        const int y = 300 + n * 315;
        ui::addLabel(Lbl, n, dim, dimCaps[n], 120, y, 2400);
        ui::addText(Txt, n, dim, 2580, y - 15, 1080);
        ui::addLabel(Lbl, 60 + n, dim, "", 3720, y, 840);
    }
    // The room with its three dimensions marked.
    QLabel *pic = ui::addLabel(dim, "Img", "", 4620, 300, 600, 1000);
    pic->setScaledContents(true);
    pic->setPixmap(QPixmap(QString::fromStdString(sys::programFolder() + "/Img/Cella/DimCel.png")));

    QGroupBox *trf = ui::addFrame(Frm, 1, this, "Traffico", 5640, 60, 2640, 1080);
    ui::addOption(Opt, 2, trf, "Scarso", 120, 240, 2400);
    ui::addOption(Opt, 3, trf, "Medio", 120, 510, 2400);
    ui::addOption(Opt, 4, trf, "Intenso", 120, 780, 2400);
    QGroupBox *ubi = ui::addFrame(Frm, 2, this, "Ubicazione", 5640, 1200, 2640, 840);
    ui::addOption(Opt, 0, ubi, "Interna", 120, 240, 2400);
    ui::addOption(Opt, 1, ubi, "Esterna", 120, 510, 2400);
    QGroupBox *app = ui::addFrame(Frm, 3, this, "Applicazione", 8400, 60, 2640, 1980);
    const char *appCaps[6] = {"Conservazione del fresco", "Conservazione del congelato", "Lunga conservazione",
                              "Congelamento", "Abbattimento", "Calcolo libero"};
    for (int k = 0; k < 6; ++k)
        ui::addOption(Opt, 5 + k, app, appCaps[k], 120, 240 + k * 285, 2440);

    QGroupBox *iso = ui::addFrame(Frm, 4, this, "Isolamento", 120, 2100, 10920, 2700);
    ui::addLabel(Lbl, 100, iso, "Isolante", 1800, 240, 4200);
    ui::addLabel(Lbl, 130, iso, "Conduttivita'", 6120, 240, 1440)->setAlignment(Qt::AlignRight);
    ui::addLabel(Lbl, 120, iso, "Spessore", 7680, 240, 1440)->setAlignment(Qt::AlignRight);
    ui::addLabel(Lbl, 110, iso, "Temp. est.", 9240, 240, 1440)->setAlignment(Qt::AlignRight);
    ui::addLabel(Lbl, 131, iso, "", 6120, 480, 1440);
    ui::addLabel(Lbl, 121, iso, "", 7680, 480, 1440);
    ui::addLabel(Lbl, 111, iso, "", 9240, 480, 1440);
    for (int i = 0; i < 6; ++i) {
        const int y = 780 + i * 315;
        ui::addButton(Cmd, i, iso, kSurfaceBtn[i], 120, y - 15, 1560, 300);
        QLineEdit *name = ui::addText(Txt, 100 + i, iso, 1800, y - 15, 4200);
        name->setAlignment(Qt::AlignLeft);
        name->setReadOnly(true);
        ui::setMaxLength(name, 50);
        ui::addText(Txt, 130 + i, iso, 6120, y - 15, 1440);
        ui::addText(Txt, 120 + i, iso, 7680, y - 15, 1440);
        ui::addText(Txt, 110 + i, iso, 9240, y - 15, 1440);
    }

    QGroupBox *pro = ui::addFrame(Frm, 5, this, "Prodotti", 120, 4860, 10920, 2400);
    Cmb = ui::addCombo(pro, "Cmb", 120, 300, 4200);
    connect(Cmb, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { Cmb_Click(); });
    TG = ui::addControl<ui::Grid>(pro, "TG", 4440, 240, 6360, 2040);
    TG->setColumns({QStringLiteral("Descrizione")});
    ui::addButton(Cmd, 6, pro, "Nuovo prodotto", 120, 780, 2400);

    ui::addButton(Cmd, 100, this, "&Uscita", 120, 7380, 1500);
    ui::addButton(Cmd, 7, this, "&Carico ultimo calcolo", 4080, 7380, 3000);
    ui::addButton(Cmd, 101, this, "&Ok", 9540, 7380, 1500);
    Cmd.onClick([this](int i) { Cmd_Click(i); });
    Txt[3]->installEventFilter(this);
}

bool FrmDefCell::eventFilter(QObject *o, QEvent *e)
{
    if (o == Txt[3] && e->type() == QEvent::FocusOut) {
        // Empty surface temperatures take the outside temperature as typed.
        for (int i = 0; i < 6; ++i)
            if (Txt[110 + i]->text().isEmpty())
                Txt[110 + i]->setText(Txt[3]->text());
    }
    return ui::Form::eventFilter(o, e);
}

void FrmDefCell::Form_Load()
{
    stCellaUlt.bUltCalc = 0;
    Cmd[7]->setHidden(stCellaUlt.bCalcOk == 0);
    vResetStCella(stCella);
    vTranslateFrm(this);
    appendMainCaption(stFrmTitle[FRM_DEF_CELL].szTitle);
    CCat::instance().vLoadCatCbo(Cmb);
    Cmb_Click();
    for (int k = 0; k < 6; ++k)
        Opt[5 + k]->setText(QString::fromStdString(stApplica[k].szDes));
    Opt[10]->setHidden(true);
    for (const char *name : kGroupNames)
        if (stUsrCfg.szSocieta == name)
            Opt[10]->setHidden((stApp.iFeatMask & 1) == 0);
    vSetLblTxtUm(Lbl[61], UM_LENGTH, Txt[1]);
    vSetLblTxtUm(Lbl[60], UM_LENGTH, Txt[0]);
    vSetLblTxtUm(Lbl[62], UM_LENGTH, Txt[2]);
    vSetLblTxtUm(Lbl[63], UM_TEMP, Txt[3]);
    vSetLblTxtUm(Lbl[64], UM_PCT, Txt[4]);
    vSetLblUm(Lbl[131], UM_CONDUCT);
    vSetLblUm(Lbl[121], UM_THICK);
    vSetLblUm(Lbl[111], UM_TEMP);
    for (int i = 0; i < 6; ++i) {
        vSetTxtUm(Txt[130 + i], UM_CONDUCT);
        vSetTxtUm(Txt[120 + i], UM_THICK);
        vSetTxtUm(Txt[110 + i], UM_TEMP);
    }
    Opt[0]->setChecked(true);
    Opt[3]->setChecked(true);
    Opt[5]->setChecked(true);
}

void FrmDefCell::Form_Activate() { vSetStsBar(FRM_DEF_CELL); }

void FrmDefCell::Cmb_Click()
{
    if (Cmb->count() == 0 || Cmb->currentIndex() < 0)
        return;
    const std::string item = Cmb->currentText().toStdString();
    CCat::instance().vSetPtr(iVar2Int(vb::Left(item, 3)));
    CPro::instance().vLoadProGrd(TG, arr_);
}

void FrmDefCell::Cmd_Click(int index)
{
    if (index >= 0 && index <= 5) {
        vChooseIso(index);
        return;
    }
    switch (index) {
    case 6: vNewProduct(); break;
    case 7: vLoadLast(); break;
    default: vCmdClose(index); break;
    }
}

void FrmDefCell::vChooseIso(int slot)
{
    FrmSelIso dlg(this);
    if (dlg.showModal() != CMD_OK)
        return;
    if (slot == 0)
        for (int k = 1; k <= 5; ++k)
            if (Txt[100 + k]->text().isEmpty())
                vFillSurface(k);
    vFillSurface(slot);
}

void FrmDefCell::vFillSurface(int k)
{
    setTxt(Txt[100 + k], CIso::instance().szGetDesIso());
    vSetTxtVal(Txt[130 + k], CIso::instance().flGetCondut(), UM_CONDUCT);
    vSetTxtVal(Txt[120 + k], stApp.iSpeIsoDef, UM_THICK);
}

void FrmDefCell::vNewProduct()
{
    FrmDefPro dlg(this);
    if (dlg.showModal() == CMD_OK && Cmb->count() > 0)
        CPro::instance().vLoadProGrd(TG, arr_);
}

void FrmDefCell::vLoadLast()
{
    stCellaUlt.bUltCalc = -1;
    vCopyStCella(stCellaUlt, stCella);
    if (stCella.iNdxCat >= 0 && stCella.iNdxCat < Cmb->count()) {
        if (Cmb->currentIndex() == stCella.iNdxCat)
            Cmb_Click();
        else
            Cmb->setCurrentIndex(stCella.iNdxCat);
    }
    doEvents();
    TG->Refresh(); // (a refresh forgets the current row: it comes first)
    TG->setRow(static_cast<int>(stCella.lRowPro));
    const ST_CELLA &c = stCella;
    vSetTxtVal(Txt[1], c.flLarCell, UM_LENGTH);
    vSetTxtVal(Txt[2], c.flAltCell, UM_LENGTH);
    vSetTxtVal(Txt[0], c.flLunCell, UM_LENGTH);
    vSetTxtVal(Txt[3], c.flTemEste, UM_TEMP);
    vSetTxtVal(Txt[4], c.flUmiEste, UM_PCT);
    if (c.iUbicaz == 0)
        Opt[0]->setChecked(true);
    else if (c.iUbicaz == 1)
        Opt[1]->setChecked(true);
    if (c.iTraffic == 0)
        Opt[2]->setChecked(true);
    else if (c.iTraffic == 2)
        Opt[4]->setChecked(true);
    else
        Opt[3]->setChecked(true);
    if (c.iApplica >= 0 && c.iApplica <= 5)
        Opt[5 + c.iApplica]->setChecked(true);
    for (int i = 0; i < 6; ++i) {
        setTxt(Txt[100 + i], c.szIsolan[i]);
        vSetTxtVal(Txt[130 + i], c.flCondIso[i], UM_CONDUCT);
        vSetTxtVal(Txt[120 + i], c.flSpeIso[i], UM_THICK);
        vSetTxtVal(Txt[110 + i], c.flTemEstP[i], UM_TEMP);
        stCella.flCarPar[i] = 0;
        stCella.flDtPar[i] = 0;
    }
}

int16_t FrmDefCell::iChkRoomFld(int n)
{
    static const int16_t kinds[5] = {UM_LENGTH, UM_LENGTH, UM_LENGTH, UM_TEMP, UM_PCT};
    double *fields[5] = {&stCella.flLunCell, &stCella.flLarCell, &stCella.flAltCell, &stCella.flTemEste,
                         &stCella.flUmiEste};
    QLineEdit *box = Txt[n];
    const std::string caption = cap(Lbl[n]);
    double &v = *fields[n];
    v = flTxtVal(box, kinds[n]);
    std::string msg;
    if (n <= 2) {
        if (!(v > 0))
            msg = szCondMsg(0, caption, "<", kinds[n], false);
    } else if (n == 3) {
        msg = szLmtRefusal(v, -40, 60, caption, UM_TEMP);
    } else {
        msg = szLmtRefusal(v, 0, 100, caption, UM_PCT);
    }
    vSetTxtVal(box, v, kinds[n]);
    if (msg.empty())
        return 0;
    vMsgErrRaw(msg);
    refuseBox(box);
    return -1;
}

bool FrmDefCell::bStoreSurface(int i)
{
    ST_CELLA &c = stCella;
    c.szIsolan[i] = vb::Trim(txt(Txt[100 + i]));
    c.flCondIso[i] = flTxtVal(Txt[130 + i], UM_CONDUCT);
    c.flSpeIso[i] = flTxtVal(Txt[120 + i], UM_THICK);
    c.flTemEstP[i] = flTxtVal(Txt[110 + i], UM_TEMP);
    c.flCarPar[i] = 0;
    c.flDtPar[i] = 0;
    if (c.szIsolan[i].empty()) {
        vMsgErr("E' necessario definire un isolante");
        Cmd[i]->setFocus();
        return false;
    }
    if (!(c.flCondIso[i] > 0)) {
        vMsgErr("Conduttivita' dell'isolante NON valida");
        Txt[130 + i]->setFocus();
        return false;
    }
    if (!(c.flSpeIso[i] > 0)) {
        vMsgErr("Spessore isolante > 0");
        Txt[120 + i]->setFocus();
        return false;
    }
    const std::string range = szLmtRefusal(c.flTemEstP[i], -40, 60, szTranslate("Temperatura dell'aria Esterna Pareti"), UM_TEMP);
    if (!range.empty()) {
        vMsgErrRaw(range);
        Txt[110 + i]->setFocus();
        return false;
    }
    return true;
}

bool FrmDefCell::iOn_Check()
{
    ST_CELLA &c = stCella;
    // 1. Category and product.
    if (Cmb->count() == 0) {
        c.szCatego.clear();
    } else {
        const std::string item = Cmb->currentText().toStdString();
        c.szCatego = vb::Mid(item, 3, 50);
    }
    c.lRowPro = TG->row();
    c.iNdxCat = static_cast<int16_t>(Cmb->currentIndex() < 0 ? 0 : Cmb->currentIndex());
    // With no product row there is nothing to calculate with: say so
    // rather than reading a row that does not exist.
    if (TG->row() < 0 || TG->row() >= arr_.rowCount()) {
        vMsgErr("Nessun prodotto selezionato");
        return false;
    }
    if (Cmb->count() > 0) {
        const std::string name = arr_.Value(TG->row(), 0);
        CPro::instance().vSetPtr(CCat::instance().iGetCodCat(), name);
    }
    CPro::instance().vLoasStPro();

    // 2. Freezing needs a product that may be frozen.
    if (Opt[8]->isChecked() && stPro.iFlag1 != 1) {
        vMsgErr("Applicazione non compatibile con il prodotto selezionato");
        return false;
    }
    // 3. Room entries: width, length, height, outside temperature, humidity.
    for (int n : {1, 0, 2, 3, 4})
        if (iChkRoomFld(n) != 0)
            return false;
    // 4. Options.
    c.iUbicaz = Opt[0]->isChecked() ? 0 : 1;
    c.iTraffic = Opt[2]->isChecked() ? 0 : (Opt[4]->isChecked() ? 2 : 1);
    c.iApplica = 0;
    for (int k = 0; k < 6; ++k)
        if (Opt[5 + k]->isChecked())
            c.iApplica = static_cast<int16_t>(k);
    // 5. Surfaces.
    for (int i = 0; i < 6; ++i)
        if (!bStoreSurface(i))
            return false;
    return true;
}
