/*
 * Builds a fixed-size About dialog laid out in twips, with an icon, an indexed label array, an
 * etched separator and two indexed buttons. Form_Load first translates every caption and then sets
 * the title, product name, version and operating-system label directly, so the dictionary never
 * alters those texts. Button 0 closes the dialog with result 0, and button 1 shows a static
 * message box.
 */
#include "app/core/FrmAbout.h"

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>

FrmAbout::FrmAbout(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("Informazioni su..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The client size is set in twips first, and then the resulting pixel size is fixed so the
    // dialog cannot be resized.
    ui::setClientSizeTwips(this, 4710, 3630);
    setFixedSize(size());

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Pic"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    ui::place(icon, 240, 240, 540, 540);

    // The index field picks the Lbl slot, not the position in this table; labels with empty text
    // are filled in at load time or stay blank.
    const struct {
        int index;
        const char *text;
        int left, top, width;
    } labels[] = {
        {1, "", 1050, 240, 2250},
        {0, "Version:", 1050, 540, 900},         {3, "", 1950, 540, 1350},
        {8, "Release:", 1050, 780, 900},         {4, "2017, March 16", 1950, 780, 1350},
        {9, "Author:", 240, 1140, 900},          {2, "OXU Group - Ufficio Tecnico", 1140, 1140, 3450},
        {10, "Software: sviluppo applicazioni", 1140, 1380, 3450},
        {11, "Calcolo: dipartimento R&D", 1140, 1620, 3450},
        {12, "Catalogo: ufficio prodotto", 1140, 1860, 3450},
        {13, "", 1140, 2100, 3450},
        {14, "", 1140, 2340, 3450},
        {5, "Running on:", 240, 2760, 1500},
        {6, "?????????", 240, 3000, 4350},
        {7, "", 240, 3270, 4350},
    };
    // Plain text format keeps characters such as the ampersand in "R&D" from being read as markup.
    for (const auto &l : labels)
        ui::addLabel(Lbl, l.index, this, l.text, l.left, l.top, l.width, 240)->setTextFormat(Qt::PlainText);
    // The etched separator: a dark and a light line.
    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line(%1)").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(i == 0 ? QFrame::Sunken : QFrame::Plain);
        // The second line sits 15 twips below the first, which together with its different shadow
        // gives the etched look.
        ui::place(line, 120, 2640 + i * 15, 4470, 30);
    }
    // As the default button, OK is the one that Enter triggers.
    ui::addButton(Cmd, 0, this, "&OK", 3360, 240, 1215, 345)->setDefault(true);
    ui::addButton(Cmd, 1, this, "&SysInfo", 3360, 660, 1215, 345);
    Cmd.onClick([this](int i) {
        if (i == 0)
            closeWith(0);
        else if (i == 1)
            vSysInfo();
    });
}

void FrmAbout::Form_Load()
{
    // Translation runs before the fixed texts are written, so it cannot overwrite them.
    vTranslateFrm(this);
    setWindowTitle(QStringLiteral("About Varnel32"));
    Lbl[1]->setText(QStringLiteral("Varnel32"));
    Lbl[3]->setText(QStringLiteral("3.14.2"));
    Lbl[6]->setText(QString::fromStdString(szGetWinVer()));
    // The tooltip repeats the operating-system text, which the fixed label width may cut short.
    Lbl[6]->setToolTip(Lbl[6]->text());
    vSetStsBarTxt(szTranslate("Informazioni"), "");
}

void FrmAbout::vSysInfo()
{
    ui::msgService().show("", "System Information Is Unavailable At This Time", ui::MsgIcon::None, ui::MsgButtons::Ok);
}
