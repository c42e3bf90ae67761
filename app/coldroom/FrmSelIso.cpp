#include "app/coldroom/FrmSelIso.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/coldroom/FrmDefImb.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

#include <QApplication>
#include <QKeyEvent>

using namespace coldroom;

// ---- FrmSelIso --------------------------------------------------------------

FrmSelIso::FrmSelIso(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmSelIso"));
    setWindowTitle(QStringLiteral("Selezione Isolanti"));
    ui::setClientSizeTwips(this, 6360, 4320);
    TG = ui::addControl<ui::Grid>(this, "TG", 120, 120, 6120, 3480);
    TG->setColumns({QStringLiteral("Descrizione"), QString()});
    ui::addButton(Cmd, 100, this, "&Uscita", 120, 3780, 1500);
    ui::addButton(Cmd, 102, this, "&Nuovo", 2430, 3780, 1500);
    ui::addButton(Cmd, 101, this, "&Ok", 4740, 3780, 1500);
    Cmd.onClick([this](int i) { Cmd_Click(i); });
    connect(TG, &QAbstractItemView::doubleClicked, this, [this] { vOk(); });
}

void FrmSelIso::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vTranslateFrm(this);
    CIso::instance().vLoadIsoGrd(TG, arr_, stUsrCfg.iIsoDef);
    TG->model()->setCaption(1, QString::fromStdString(vb::Trim(stUm[UM_CONDUCT].szUm)));
    QApplication::restoreOverrideCursor();
}

void FrmSelIso::Form_Activate() { vSetStsBar(FRM_SEL_ISO); }

void FrmSelIso::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && TG->hasFocus()) {
        vOk();
        return;
    }
    ui::Form::keyPressEvent(e);
}

void FrmSelIso::vAddNewIso()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FrmDefIso dlg(this);
    QApplication::restoreOverrideCursor();
    if (dlg.showModal() == CMD_OK)
        CIso::instance().vLoadIsoGrd(TG, arr_, 1);
}

bool FrmSelIso::Form_Ok()
{
    // With an empty list there is nothing to choose: nothing is chosen.
    if (TG->row() < 0 || TG->row() >= arr_.rowCount()) {
        closeWith(CMD_USCITA);
        return false;
    }
    CIso::instance().iSetPtr(static_cast<int16_t>(TG->row()));
    return true;
}

void FrmSelIso::Cmd_Click(int index)
{
    if (index == 102)
        vAddNewIso();
    else
        vCmdClose(index);
}

// ---- FrmDefMaterial ---------------------------------------------------------

FrmDefMaterial::FrmDefMaterial(const char *name, const char *caption, const char *valueCaption, int16_t iUm,
                               int16_t iFrmTitle, QWidget *parent)
    : ui::Form(parent), iUm_(iUm), iFrmTitle_(iFrmTitle)
{
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(caption));
    ui::setClientSizeTwips(this, 6360, 1800);
    ui::addLabel(Lbl, 1, this, "Descrizione", 120, 180, 1800);
    ui::addText(Txt, 0, this, 1980, 165, 4260, 285, {.align = Qt::AlignLeft, .maxLength = 50, .mask = QStringLiteral("X")});
    ui::addLabel(Lbl, 0, this, valueCaption, 120, 600, 1800);
    ui::addText(Txt, 1, this, 1980, 585, 1200);
    ui::addLabel(Lbl, 2, this, "", 3240, 600, 2000);
    ui::addButton(Cmd, 100, this, "&Uscita", 120, 1260, 1500);
    ui::addButton(Cmd, 101, this, "&Ok", 4740, 1260, 1500);
    Cmd.onClick([this](int i) { vCmdClose(i); });
}

void FrmDefMaterial::Form_Load()
{
    vTranslateFrm(this);
    vSetLblUm(Lbl[2], iUm_);
    Lbl[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vSetTxtUm(Txt[1], iUm_);
}

void FrmDefMaterial::Form_Activate() { vSetStsBar(iFrmTitle_); }

bool FrmDefMaterial::iOn_Check()
{
    std::string name = vb::Trim(txt(Txt[0]));
    if (name.empty()) {
        vMsgErrRaw(szBlankFieldMsg(Lbl[1]->text().toStdString()));
        Txt[0]->setFocus();
        return false;
    }
    const std::string msg = szChk(name);
    if (!msg.empty()) {
        vMsgErr(msg);
        Txt[0]->setFocus();
        return false;
    }
    if (bMissingFld(txt(Txt[1]), Lbl[0]->text().toStdString())) {
        Txt[1]->setFocus();
        return false;
    }
    return true;
}

bool FrmDefMaterial::Form_Ok()
{
    vAdd(vb::Trim(txt(Txt[0])), flTxtVal(Txt[1], iUm_));
    return true;
}

FrmDefIso::FrmDefIso(QWidget *parent)
    : FrmDefMaterial("FrmDefIso", "Definizione di un nuovo Isolante", "Conduttivita'", UM_CONDUCT, FRM_DEF_ISO,
                     parent)
{
}

std::string FrmDefIso::szChk(std::string &name) { return CIso::instance().szChkIso(name); }

void FrmDefIso::vAdd(const std::string &name, double value) { CIso::instance().vAddIso(name, value); }

