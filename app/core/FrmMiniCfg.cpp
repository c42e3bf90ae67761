#include "app/core/FrmMiniCfg.h"

#include "app/core/CConfig.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/SetupCommon.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/UsrCfg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

FrmMiniCfg::FrmMiniCfg(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmMiniCfg"));
    setWindowTitle(QStringLiteral("Setup Applicazione"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setClientSizeTwips(this, 9375, 3105);

    ui::addButton(Cmd, 101, this, "&Ok", 120, 120, 1215, 375);
    // Ok only asks to close: every close (Ok or the frame) checks and saves.
    Cmd.onClick([this](int i) {
        if (i == CMD_OK)
            closeWith(CMD_OK);
    });

    Frm = ui::addFrame(this, "Frm", "Setup dell'Applicazione", 120, 600, 9135, 2385);
    QFont normal = font();
    normal.setBold(false); // explicit, so the frame's bold does not reach its children
    QFont bold = normal;
    bold.setBold(true);
    Frm->setFont(bold);

    auto label = [&](int i, const char *caption, int left, int top, int width, bool isBold = false) {
        ui::addLabel(Lbl, i, Frm, caption, left, top + 45, width, 285)->setFont(isBold ? bold : normal);
    };
    label(0, "Societa'", 120, 360, 2400);
    ui::addText(Txt, 0, Frm, 2640, 360, 6300, 315, {.align = Qt::AlignLeft, .maxLength = 100, .selectOnEntry = false})
        ->setFont(normal);
    label(10, "Lingua", 120, 780, 2400);
    ui::addCombo(Cmb, 1, Frm, 2640, 780, 3000, 315)->setFont(normal);
    label(11, "Stampante Preferita", 120, 1200, 2400);
    ui::addCombo(Cmb, 2, Frm, 2640, 1200, 3000, 315)->setFont(normal);
    label(13, "Simbolo decimale", 5880, 1200, 1800, true);
    ui::addCombo(Cmb, 3, Frm, 7800, 1200, 1140, 315);
}

void FrmMiniCfg::Form_Load()
{
    vTranslateFrm(this);
    vInitForm();
}

void FrmMiniCfg::Form_Activate() { vSetStsBar(FRM_SETUP); }

void FrmMiniCfg::vInitForm()
{
    Txt[0]->setText(QString::fromStdString(stUsrCfg.szSocieta));
    vLoadLngCmb(Cmb[1], stUsrCfg.iLingua);
    vLoadPrnCmb(Cmb[2]);
    Cmb[2]->setCurrentIndex(Cmb[2]->count() > 0 ? 0 : -1);
    Cmb[3]->clear();
    Cmb[3]->addItem(QStringLiteral(","));
    Cmb[3]->addItem(QStringLiteral("."));
    Cmb[3]->setCurrentIndex(-1);
}

bool FrmMiniCfg::iOn_Check()
{
    const std::string societa = vb::Trim(Txt[0]->text().toStdString());
    const std::string sep = Cmb[3]->currentIndex() >= 0 ? Cmb[3]->currentText().toStdString() : std::string();
    if (societa.empty()) {
        vMsgErrRaw(szBlankFieldMsg(Lbl[0]->text().toStdString()));
        Txt[0]->setFocus();
        return false;
    }
    if (sep.empty()) {
        vMsgErrRaw(szBlankFieldMsg(Lbl[13]->text().toStdString()));
        Cmb[3]->setFocus();
        return false;
    }
    stUsrCfg.szSocieta = societa;
    stUsrCfg.iLingua = iLngOfCmb(Cmb[1], stUsrCfg.iLingua);
    stUsrCfg.szPrnPref = Cmb[2]->currentText().toStdString();
    stUsrCfg.szSepDec = sep;
    return true;
}

void FrmMiniCfg::vStoreCfg()
{
    CConfig &cfg = CConfig::instance();
    cfg.SetCfg("SOCIETA", stUsrCfg.szSocieta);
    cfg.SetCfg("SEPARATORE DECIMALE", stUsrCfg.szSepDec);
    cfg.SetCfg("LINGUA", std::to_string(stUsrCfg.iLingua));
    cfg.SetCfg("DEFAULT PRINTER", stUsrCfg.szPrnPref);
}

bool FrmMiniCfg::vCheckSave()
{
    if (!iOn_Check())
        return false;
    vStoreCfg();
    if (bSaveUsrCfg())
        vMsgInfo(kMsgRestart);
    // A symbol the machine overrides: the user learns it now.
    vChkDecSep();
    return true;
}
