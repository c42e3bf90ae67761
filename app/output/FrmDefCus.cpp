#include "app/output/FrmDefCus.h"

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

FrmDefCus::FrmDefCus(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefCus"));
    setWindowTitle(QStringLiteral("Definizione Cliente"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setClientSizeTwips(this, 9375, 2190);
    setFixedSize(size());

    ui::addButton(Cmd, 101, this, "&Ok", 120, 60, 1500, 300);
    Cmd.onClick([this](int i) { vCmdClick(i); });

    ui::addLabel(Lbl, 11, this, "Stampa su", 3600, 120, 2865)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Cmb = ui::addCombo(this, "Cmb", 6600, 60, 2655);

    Frm = ui::addFrame(this, "Frm", "", 60, 480, 9255, 1635);
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);

    ui::addLabel(Lbl, 0, Frm, "Cliente", 300, 420, 2865);
    ui::addLabel(Lbl, 1, Frm, "Note", 300, 840, 2865);
    const int places[3][4] = {{2820, 360, 6195, 315}, {1560, 780, 7455, 315}, {1560, 1200, 7455, 315}};
    for (int i = 0; i < 3; ++i)
        ui::addText(Txt, i, Frm, places[i][0], places[i][1], places[i][2], places[i][3],
                    {.align = Qt::AlignLeft, .maxLength = i == 0 ? kCustomerMax : 100, .selectOnEntry = false});
    Txt[2]->hide(); // the second note is never shown
}

void FrmDefCus::Form_Load()
{
    vTranslateFrm(this);
    Txt[0]->setText(QString::fromStdString(gszCus));
    if (giCtxType == 16) {
        Lbl[1]->hide();
        Txt[1]->hide();
        Txt[2]->hide();
    } else {
        Txt[1]->setText(QString::fromStdString(gszNo0));
        Txt[2]->setText(QString::fromStdString(gszNo1));
    }
    for (const std::string &name : prt::installedPrinters())
        Cmb->addItem(QString::fromStdString(name));
    vSelPrinter();
}

void FrmDefCus::vSelPrinter()
{
    for (int i = 0; i < Cmb->count(); ++i) {
        Cmb->setCurrentIndex(i);
        if (Cmb->itemText(i).toStdString() == stUsrCfg.szPrnPref)
            return;
    }
    vMsgErr("Definire la stampante preferita");
}

void FrmDefCus::Form_Activate() { vSetStsBar(FRM_DEF_CUS); }

bool FrmDefCus::Form_Ok()
{
    gszCus = szVar2Str(Txt[0]->text().toStdString());
    gszNo0 = szVar2Str(Txt[1]->text().toStdString());
    gszNo1 = szVar2Str(Txt[2]->text().toStdString());
    stUsrCfg.szPrnPref = Cmb->currentText().toStdString();
    return true;
}

void FrmDefCus::vCmdClick(int index) { vCmdClose(index); }

void FrmDefCus::keyPressEvent(QKeyEvent *e)
{
    // Esc gives the print up; it never stands for "&Ok".
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        closeWith(kCmdEsc);
        return;
    }
    ui::Form::keyPressEvent(e);
}
