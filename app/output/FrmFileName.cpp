#include "app/output/FrmFileName.h"

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/PrtFile.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Twips.h"

FrmFileName::FrmFileName(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmFileName"));
    setWindowTitle(QStringLiteral("Definizione Nome File di Stampa"));
    ui::setClientSizeTwips(this, 7800, 1515);

    auto *exit = Cmd.add(CMD_USCITA, this);
    exit->setText(QStringLiteral("&Uscita"));
    ui::place(exit, 60, 60, 1500, 300);
    auto *ok = Cmd.add(CMD_OK, this);
    ok->setText(QStringLiteral("&Ok"));
    ui::place(ok, 1800, 60, 1500, 300);
    Cmd.onClick([this](int i) { vCmdClick(i); });

    Frm = new QGroupBox(this);
    Frm->setObjectName(QStringLiteral("Frm"));
    ui::place(Frm, 60, 480, 7695, 915);
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);

    auto *l0 = Lbl.add(0, Frm);
    l0->setText(QStringLiteral("Nome del file di output"));
    ui::place(l0, 300, 420, 2505, 255);
    auto *t = Txt.add(0, Frm);
    ui::place(t, 2820, 360, 4635, 315);
    ui::setTag(t, QStringLiteral("x"));
    ui::setMaxLength(t, 100);
    ui::installKeyFilter(t);
}

void FrmFileName::Form_Load()
{
    vTranslateFrm(this);
    Txt[0]->setText(QString::fromStdString(gszFilePrt));
}

void FrmFileName::Form_Activate() { vSetStsBar(FRM_FILE_NAME); }

bool FrmFileName::iOn_Check()
{
    const std::string name = szVar2Str(Txt[0]->text().toStdString());
    std::string why;
    if (name.empty() || !bPrtFileNameOk(name, why)) {
        vMsgErr(name.empty() ? std::string("Campo obbligatorio") : why);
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
