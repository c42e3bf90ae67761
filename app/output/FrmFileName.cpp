#include "app/output/FrmFileName.h"

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/PrtFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

FrmFileName::FrmFileName(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmFileName"));
    setWindowTitle(QStringLiteral("Definizione Nome File di Stampa"));
    ui::setClientSizeTwips(this, 7800, 1515);

    ui::addButton(Cmd, CMD_USCITA, this, "&Uscita", 60, 60, 1500, 300);
    ui::addButton(Cmd, CMD_OK, this, "&Ok", 1800, 60, 1500, 300);
    Cmd.onClick([this](int i) { vCmdClick(i); });

    Frm = ui::addFrame(this, "Frm", "", 60, 480, 7695, 915);
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);

    ui::addLabel(Lbl, 0, Frm, "Nome del file di output", 300, 420, 2505);
    // The name offered is taken whole or replaced whole: what the user types
    // never lands after the old name.
    ui::addText(Txt, 0, Frm, 2820, 360, 4635, 315, {.align = Qt::AlignLeft, .maxLength = 100});
}

void FrmFileName::Form_Load()
{
    vTranslateFrm(this);
    Txt[0]->setText(QString::fromStdString(gszFilePrt));
    Txt[0]->selectAll();
    Txt[0]->setFocus();
}

void FrmFileName::Form_Activate() { vSetStsBar(FRM_FILE_NAME); }

bool FrmFileName::iOn_Check()
{
    const std::string name = szVar2Str(Txt[0]->text().toStdString());
    std::string why;
    if (name.empty() || !bPrtFileNameOk(name, why)) {
        if (name.empty())
            vMsgErrRaw(szBlankFieldMsg(Lbl[0]->text().toStdString()));
        else
            vMsgErr(why);
        Txt[0]->setFocus();
        return false;
    }
    return true;
}

bool FrmFileName::Form_Ok()
{
    gszFilePrt = szVar2Str(Txt[0]->text().toStdString());
    return true;
}

void FrmFileName::vCmdClick(int index) { vCmdClose(index); }
