/*
 * Edits the customer, the two note lines and the printer used for the RZT sheet. Form_Load copies
 * gszCus, gszNo0 and gszNo1 into the boxes, lists the installed printers and selects the preferred
 * one. Either page button records its index in giRetCmd, writes the boxes and printer back through
 * vOk, then closes with that index.
 */
#include "app/rzt/side/FrmRztPrt.h"

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/FrmDefCus.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

FrmRztPrt::FrmRztPrt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztPrt"));
    setWindowTitle(QStringLiteral("Stampa Rzt"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setClientSizeTwips(this, 9750, 2400);
    setFixedSize(size());

    ui::addButton(Cmd, 0, this, "Pagina 1", 240, 240, 1500, 300);
    ui::addButton(Cmd, 1, this, "Pagina 2", 2040, 240, 1500, 300);
    Cmd.onClick([this](int i) {
        // giRetCmd is set before vOk and the close, so the caller can read which page was asked
        // for.
        giRetCmd = static_cast<int16_t>(i);
        vOk();
        closeWith(i);
    });
    ui::addLabel(Lbl, 11, this, "Stampa su", 3780, 300, 2865)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Cmb = ui::addCombo(this, "Cmb", 6780, 240, 2655, 315);

    Frm = ui::addFrame(this, "Frm", "", 240, 660, 9255, 1635);
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);
    ui::addLabel(Lbl, 0, Frm, "Cliente", 300, 420, 2400);
    ui::addLabel(Lbl, 1, Frm, "Note", 300, 840, 1200);
    const int places[3][4] = {{2820, 360, 6195, 315}, {1560, 780, 7455, 315}, {1560, 1200, 7455, 315}};
    for (int i = 0; i < 3; ++i)
        ui::addText(Txt, i, Frm, places[i][0], places[i][1], places[i][2], places[i][3],
                    {.align = Qt::AlignLeft, .maxLength = i == 0 ? kCustomerMax : 100, .selectOnEntry = false});
    // The child widgets inherited the frame's bold font. Resetting them leaves only the frame's
    // own title bold.
    QFont normal = Frm->font();
    normal.setBold(false);
    for (QWidget *w : Frm->findChildren<QWidget *>())
        w->setFont(normal);
}

void FrmRztPrt::Form_Load()
{
    vTranslateFrm(this);
    ui::setBoxText(Txt[0], QString::fromStdString(gszCus));
    ui::setBoxText(Txt[1], QString::fromStdString(gszNo0));
    ui::setBoxText(Txt[2], QString::fromStdString(gszNo1));
    for (const std::string &name : prt::installedPrinters())
        Cmb->addItem(QString::fromStdString(name));
    // Each item is selected in turn, and the loop stops at the preferred printer. If none matches,
    // the last printer stays selected and the message is shown. An empty list also shows the
    // message.
    for (int i = 0; i < Cmb->count(); ++i) {
        Cmb->setCurrentIndex(i);
        if (Cmb->itemText(i).toStdString() == stUsrCfg.szPrnPref)
            return;
    }
    vMsgErr("Definire la stampante preferita");
}

void FrmRztPrt::Form_Activate() { vSetStsBar(FRM_DEF_CUS); }

void FrmRztPrt::vOk()
{
    gszCus = szVar2Str(Txt[0]->text().toStdString());
    gszNo0 = szVar2Str(Txt[1]->text().toStdString());
    gszNo1 = szVar2Str(Txt[2]->text().toStdString());
    // The printer picked here becomes the user's new preferred printer.
    stUsrCfg.szPrnPref = Cmb->currentText().toStdString();
}
