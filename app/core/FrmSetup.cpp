#include "app/core/FrmSetup.h"

#include "app/core/CConfig.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/FrmSetupExt.h"
#include "app/core/Helpers.h"
#include "app/core/SetupCommon.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/UsrCfg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

namespace {
std::string text(const QLineEdit *t) { return vb::Trim(t->text().toStdString()); }
} // namespace

FrmSetup::FrmSetup(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmSetup"));
    setWindowTitle(QStringLiteral("Setup Applicazione"));
    ui::setClientSizeTwips(this, 9375, 6090);

    const struct {
        int index;
        const char *caption;
        int left;
    } btns[] = {{100, "&Uscita", 120}, {101, "&Ok", 1440}, {0, "&Limiti", 7800}};
    for (const auto &b : btns)
        ui::addButton(Cmd, b.index, this, b.caption, b.left, 120, 1215, 375);
    Cmd.onClick([this](int i) { Cmd_Click(i); });

    Frm = ui::addFrame(this, "Frm", "Setup dell'Applicazione", 120, 600, 9135, 5370);
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);

    const struct {
        int lbl;
        const char *caption;
        int txt;
        int maxLen;
    } rows[] = {
        {0, "Societa'", 0, 100},        {1, "Indirizzo", 1, 100}, {2, "Cap", 2, 100},
        {3, "Citta'", 3, 100},          {4, "Paese", 4, 100},     {5, "Persona di Riferimento", 5, 100},
        {6, "Indirizzo E-Mail", 6, 100},
    };
    int top = 360;
    QFont normal = font();
    normal.setBold(false); // explicit, so the frame's bold does not reach its children
    const ui::TextOpts free{.align = Qt::AlignLeft, .maxLength = 100, .selectOnEntry = false};
    for (const auto &r : rows) {
        ui::addLabel(Lbl, r.lbl, Frm, r.caption, 120, top + 45, 2400, 285)->setFont(normal);
        ui::addText(Txt, r.txt, Frm, 2640, top, 6300, 315, free)->setFont(normal);
        top += 420;
    }
    // Telephone and fax share a row.
    ui::TextOpts phone = free;
    phone.maxLength = 50;
    ui::addLabel(Lbl, 7, Frm, "Telefono", 120, top + 45, 2400, 285)->setFont(normal);
    ui::addText(Txt, 7, Frm, 2640, top, 2700, 315, phone)->setFont(normal);
    ui::addLabel(Lbl, 8, Frm, "Fax", 5460, top + 45, 720, 285)->setFont(normal);
    ui::addText(Txt, 8, Frm, 6240, top, 2700, 315, phone)->setFont(normal);
    top += 420;

    const struct {
        int lbl;
        const char *caption;
        int cmb;
        int left, width;
    } lists[] = {
        {9, "Sistema Metrico", 0, 2640, 3000},
        {10, "Lingua", 1, 2640, 3000},
        {11, "Stampante Preferita", 2, 2640, 3000},
    };
    for (const auto &r : lists) {
        ui::addLabel(Lbl, r.lbl, Frm, r.caption, 120, top + 45, 2400, 285)->setFont(normal);
        ui::addCombo(Cmb, r.cmb, Frm, r.left, top, r.width, 315)->setFont(normal);
        top += 420;
    }
    top -= 420;
    ui::addLabel(Lbl, 13, Frm, "Simbolo decimale", 5880, top + 45, 1800, 285);
    ui::addCombo(Cmb, 3, Frm, 7800, top, 1140, 315);
}

void FrmSetup::Form_Load()
{
    vTranslateFrm(this);
    vInitForm();
}

void FrmSetup::Form_Activate() { vSetStsBar(FRM_SETUP); }

void FrmSetup::vInitForm()
{
    gbLmtConfirmed = false;
    const ST_USR_CFG &u = stUsrCfg;
    const std::string *texts[] = {&u.szSocieta, &u.szIndirizzo, &u.szCap, &u.szCitta, &u.szNazione,
                                  &u.szReferente, &u.szEMail, &u.szTelefono, &u.szFax};
    for (int i = 0; i < 9; ++i)
        Txt[i]->setText(QString::fromStdString(*texts[i]));

    Cmb[0]->clear();
    Cmb[0]->addItem(qTranslate(QStringLiteral("Metrico / Decimale")));
    Cmb[0]->addItem(qTranslate(QStringLiteral("Anglosassone")));
    Cmb[0]->setCurrentIndex(u.iImperial == 0 || u.iImperial == 1 ? u.iImperial : 0);

    vLoadLngCmb(Cmb[1], u.iLingua);
    vLoadPrnCmb(Cmb[2]);

    Cmb[3]->clear();
    Cmb[3]->addItem(QStringLiteral(","));
    Cmb[3]->addItem(QStringLiteral("."));
    Cmb[3]->setCurrentIndex(u.szSepDec == "." ? 1 : 0);

    const int at = Cmb[2]->findText(QString::fromStdString(u.szPrnPref), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) {
        Cmb[2]->setCurrentIndex(at);
    } else {
        Cmb[2]->setCurrentIndex(Cmb[2]->count() - 1);
        vMsgErr("Definire la stampante preferita");
    }
}

bool FrmSetup::iOn_Check()
{
    if (text(Txt[0]).empty()) {
        vMsgErrRaw(szBlankFieldMsg(Lbl[0]->text().toStdString()));
        Txt[0]->setFocus();
        return false;
    }
    ST_USR_CFG &u = stUsrCfg;
    std::string *texts[] = {&u.szSocieta, &u.szIndirizzo, &u.szCap, &u.szCitta, &u.szNazione,
                            &u.szReferente, &u.szEMail, &u.szTelefono, &u.szFax};
    for (int i = 0; i < 9; ++i)
        *texts[i] = text(Txt[i]);
    u.szSepDec = Cmb[3]->currentText().toStdString();
    u.iImperial = Cmb[0]->currentText().trimmed() == qTranslate(QStringLiteral("Anglosassone")).trimmed() ? 1 : 0;
    u.iLingua = iLngOfCmb(Cmb[1], u.iLingua);
    u.szPrnPref = Cmb[2]->currentText().toStdString();
    return true;
}

void FrmSetup::vStoreCfg()
{
    CConfig &cfg = CConfig::instance();
    const ST_USR_CFG &u = stUsrCfg;
    cfg.SetCfg("SOCIETA", u.szSocieta);
    cfg.SetCfg("INDIRIZZO", u.szIndirizzo);
    cfg.SetCfg("CAP", u.szCap);
    cfg.SetCfg("CITTA", u.szCitta);
    cfg.SetCfg("NAZIONE", u.szNazione);
    cfg.SetCfg("REFERENTE", u.szReferente);
    cfg.SetCfg("E-MAIL", u.szEMail);
    cfg.SetCfg("TELEFONO", u.szTelefono);
    cfg.SetCfg("FAX", u.szFax);
    cfg.SetCfg("SEPARATORE DECIMALE", u.szSepDec);
    cfg.SetCfg("LINGUA", std::to_string(u.iLingua));
    cfg.SetCfg("SISTEMA METRICO", std::to_string(u.iImperial));
    cfg.SetCfg("REPORTDIR", u.szReportDir);
    cfg.SetCfg("DEFAULT PRINTER", u.szPrnPref);
}

bool FrmSetup::Form_Ok()
{
    vStoreCfg();
    if (bSaveUsrCfg())
        vMsgInfo(kMsgRestart);
    // A symbol the machine overrides: the user learns it now.
    vChkDecSep();
    return true;
}

void FrmSetup::Cmd_Click(int index)
{
    if (index == 0) {
        FrmSetupExt f(this);
        f.showModal();
        return;
    }
    vCmdClose(index);
}
