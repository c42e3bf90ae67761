#include "app/core/FrmAbout.h"

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "platform/ui/MsgService.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>

FrmAbout::FrmAbout(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("Informazioni su..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setClientSizeTwips(this, 4710, 3630);
    setFixedSize(size());

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Pic"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    ui::place(icon, 240, 240, 540, 540);

    const struct {
        int index;
        const char *text;
        int left, top, width;
    } labels[] = {
        {1, "", 1050, 240, 3000},
        {0, "Version:", 1050, 600, 1000},        {3, "", 2100, 600, 2400},
        {8, "Release:", 1050, 900, 1000},        {4, "2017, March 16", 2100, 900, 2400},
        {9, "Author:", 1050, 1200, 1000},        {2, "OXU Group - Ufficio Tecnico", 2100, 1200, 2500},
        {10, "Software: sviluppo applicazioni", 2100, 1470, 2500},
        {11, "Calcolo: dipartimento R&D", 2100, 1740, 2500},
        {12, "Catalogo: ufficio prodotto", 2100, 2010, 2500},
        {13, "", 2100, 2280, 2500},
        {14, "", 2100, 2550, 2500},
        {5, "Running on:", 240, 2880, 1000},     {6, "?????????", 1260, 2880, 3300},
        {7, "", 240, 3150, 2000},
    };
    for (const auto &l : labels) {
        QLabel *c = Lbl.add(l.index, this);
        c->setText(QString::fromUtf8(l.text));
        c->setTextFormat(Qt::PlainText);
        ui::place(c, l.left, l.top, l.width, 255);
    }
    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line(%1)").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        ui::place(line, 120, 2820 - i * 2040, 4470, 30);
    }
    QPushButton *ok = Cmd.add(0, this);
    ok->setText(QStringLiteral("&OK"));
    ui::place(ok, 3360, 3150, 1215, 345);
    ok->setDefault(true);
    QPushButton *si = Cmd.add(1, this);
    si->setText(QStringLiteral("&SysInfo"));
    ui::place(si, 2040, 3150, 1215, 345);
    Cmd.onClick([this](int i) {
        if (i == 0)
            accept();
        else if (i == 1)
            vSysInfo();
    });
}

void FrmAbout::Form_Load()
{
    vTranslateFrm(this);
    setWindowTitle(QStringLiteral("About Varnel32"));
    Lbl[1]->setText(QStringLiteral("Varnel32"));
    Lbl[3]->setText(QStringLiteral("3.14.2"));
    Lbl[6]->setText(QString::fromStdString(szGetWinVer()));
    vSetStsBarTxt(szTranslate("Informazioni"), "");
}

void FrmAbout::vSysInfo()
{
    ui::msgService().show("", "System Information Is Unavailable At This Time", ui::MsgIcon::None, ui::MsgButtons::Ok);
}
