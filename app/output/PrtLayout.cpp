#include "app/output/PrtLayout.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <QFontMetricsF>
#include <QGroupBox>
#include <QImageReader>
#include <QPalette>

#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/output/PrtFile.h"
#include "platform/sys/FileLookup.h"
#include "platform/print/LayoutPage.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"


namespace {

constexpr int kFormHeight = 8415;
constexpr int kFrameTop = 360;
constexpr int kScrollMax = 8520;
constexpr int kScrollWidth = 255;

bool isCaptionLabel(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    return l && l->pixmap().isNull() && !l->property("prtImage").toBool();
}

QLabel *newImage(QWidget *parent, const QString &name)
{
    auto *img = new QLabel(parent);
    img->setObjectName(name);
    img->setScaledContents(true);
    img->setProperty("prtImage", true);
    return img;
}

} // namespace

PrtLayout::PrtLayout(int widthTw, int frameHeightTw, QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("PrtLayout"));
    setWindowTitle(QStringLiteral("Ouput Video"));
    ui::place(this, 0, 0, widthTw + kScrollWidth, kFormHeight);

    ui::addButton(Cmd, 0, this, "&Uscita", 8640, 0, 1935, 315);
    ui::addButton(Cmd, 1, this, "&Stampa", 5760, 0, 1935, 315);
    Cmd.onClick([this](int i) { vCmdClick(i); });

    fraTop = new QFrame(this);
    fraTop->setObjectName(QStringLiteral("fraTop"));
    ui::place(fraTop, 0, kFrameTop, widthTw, frameHeightTw);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    ui::place(VScroll1, widthTw, 0, kScrollWidth, kFormHeight);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { iScrollVal = iPrtScroll(this, VScroll1, iScrollVal); });
    // The page scrolls under the two buttons, which stay where they are.
    Cmd[0]->raise();
    Cmd[1]->raise();

    Logo0 = newImage(fraTop, QStringLiteral("Logo(0)"));
    ui::place(Logo0, 300, 350 - kFrameTop < 0 ? 0 : 350 - kFrameTop, 2250, 850);
    Logo1 = newImage(fraTop, QStringLiteral("Logo(1)"));
    ui::place(Logo1, 8435, 350 - kFrameTop < 0 ? 0 : 350 - kFrameTop, 2000, 855);
    const QImage l0 = imgProgramPicture("Logo", "Logo0.png");
    const QImage l1 = imgProgramPicture("Logo", "Logo1.png");
    if (!l0.isNull())
        Logo0->setPixmap(QPixmap::fromImage(l0));
    if (!l1.isNull())
        Logo1->setPixmap(QPixmap::fromImage(l1));
}

QLabel *PrtLayout::addLabel(const char *name, int left, int top, int width, int height, double size, bool bold,
                            bool italic, Qt::Alignment align)
{
    auto *l = new QLabel(QString::fromLatin1(name), fraTop);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignTop);
    ui::place(l, left, top, width, height);
    return l;
}

void PrtLayout::addLine(int x1, int y1, int x2, int y2) { new prt::LayoutLine(fraTop, x1, y1, x2, y2); }

QLabel *PrtLayout::addTechImg(int left, int top, int width, int height)
{
    TechImg = newImage(fraTop, QStringLiteral("TechImg"));
    ui::place(TechImg, left, top, width, height);
    return TechImg;
}

QLabel *PrtLayout::addTechNote(int centre, int top)
{
    TechNote = addLabel("TechNote", centre, top, 0, 255, 9.75, false, true);
    TechNote->setProperty("centre", centre);
    return TechNote;
}

QLabel *PrtLayout::lbl(const std::string &key) const
{
    return findChild<QLabel *>(QString::fromStdString(key));
}

void PrtLayout::setLbl(const std::string &key, const std::string &text) const
{
    if (QLabel *l = lbl(key))
        prt::setCaption(l, QString::fromStdString(text));
}

void PrtLayout::Form_Load() { vPrtFormInit(this); }

void PrtLayout::vCmdClick(int index)
{
    if (index == 0)
        closeWith(ui::kCmdUscita);
    else if (index == 1)
        vPrintPage();
}

void PrtLayout::vPrintPage()
{
    vPrtForm(this);
    vPrtEndDoc();
}

void PrtLayout::vPrintPictures()
{
    vPrtLogos(Logo0, Logo1);
    if (TechImg)
        prt::printPictureControl(TechImg, prt::printer());
}

std::string szPrtKey(char block, int row, int col)
{
    char buf[32]; // room for any int, though rows and columns are short
    std::snprintf(buf, sizeof buf, "%c%02d%d", block, row, col);
    return buf;
}

void vPrtClear(PrtLayout *layout)
{
    layout->Cmd[0]->setText(QString::fromStdString(szTranslate("&Uscita")));
    layout->Cmd[1]->setText(QString::fromStdString(szTranslate("&Stampa")));
    for (QLabel *l : layout->findChildren<QLabel *>())
        if (isCaptionLabel(l))
            l->clear();
}

void vPrtWhiteLabels(QWidget *form)
{
    for (QLabel *l : form->findChildren<QLabel *>()) {
        if (!isCaptionLabel(l))
            continue;
        l->setFrameShape(QFrame::NoFrame);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::white);
        l->setPalette(pal);
        l->setAutoFillBackground(true);
    }
}

void vPrtFitLabels(PrtLayout *layout, double flMinSize)
{
    for (QLabel *l : layout->findChildren<QLabel *>())
        if (isCaptionLabel(l) && l != layout->TechNote && ui::widthTwips(l) > 0)
            prt::makeFitting(l, flMinSize);
}

void vPrtLabelsOverPictures(QWidget *form)
{
    std::vector<QLabel *> pictures;
    for (QLabel *l : form->findChildren<QLabel *>())
        if (!isCaptionLabel(l))
            pictures.push_back(l);
    for (QLabel *pic : pictures)
        pic->lower();
    for (QLabel *l : form->findChildren<QLabel *>()) {
        if (!isCaptionLabel(l))
            continue;
        bool onPicture = false;
        for (const QLabel *pic : pictures)
            onPicture = onPicture || (pic->parentWidget() == l->parentWidget() && pic->geometry().intersects(l->geometry()));
        if (onPicture)
            l->setAutoFillBackground(false);
    }
}

void vPrtTechNote(PrtLayout *layout, const std::string &text)
{
    QLabel *note = layout->TechNote;
    if (!note)
        return;
    note->setText(QString::fromStdString(text));
    // Paper prints a caption from the label's left edge: the label is as
    // wide as the text on paper (or on screen, the wider), about its centre.
    const QFont f = note->font();
    const double paper = prt::textWidth(text, {f.italic(), f.bold(), f.pointSizeF()});
    const double screen = QFontMetricsF(f).horizontalAdvance(note->text()) * ui::kTwipsPerPixel;
    const int width = static_cast<int>(std::ceil(std::max(paper, screen))) + 60;
    const int centre = note->property("centre").toInt();
    ui::place(note, centre - width / 2, ui::topTwips(note), width, ui::heightTwips(note));
}

void vPrtFormInit(PrtLayout *layout)
{
    ui::place(layout, 0, 0, ui::widthTwips(layout), kFormHeight);
    QFrame *fra = layout->fraTop;
    ui::place(fra, ui::leftTwips(fra), kFrameTop, ui::widthTwips(fra), ui::heightTwips(fra));
    QPalette pal = layout->fraTop->palette();
    pal.setColor(QPalette::Window, Qt::white);
    layout->fraTop->setPalette(pal);
    layout->fraTop->setAutoFillBackground(true);
    vPrtWhiteLabels(layout);
    vPrtLabelsOverPictures(layout);
    QScrollBar *sb = layout->VScroll1;
    const QSignalBlocker block(sb);
    ui::place(sb, ui::leftTwips(sb), 0, ui::widthTwips(sb), kFormHeight);
    sb->setMinimum(0);
    sb->setMaximum(kScrollMax);
    sb->setSingleStep(10 * ui::kTwipsPerPixel);
    sb->setPageStep(10 * ui::kTwipsPerPixel);
    sb->setValue(0);
    layout->iScrollVal = 0;
}

int16_t iPrtScroll(QWidget *form, QScrollBar *scroll, int16_t iPrev)
{
    const int v = scroll->value();
    // The frames of the form move; what they hold moves with them.
    for (QWidget *w : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool frame = (qobject_cast<QFrame *>(w) && !qobject_cast<QLabel *>(w) && !qobject_cast<prt::LayoutLine *>(w)) ||
                           qobject_cast<QGroupBox *>(w);
        if (frame)
            ui::moveTopTwips(w, iPrev - v);
    }
    return static_cast<int16_t>(v);
}

void vPrtForm(PrtLayout *layout)
{
    layout->VScroll1->setValue(0);
    prt::Printer &p = prt::printer();
    for (const std::string &name : prt::installedPrinters()) {
        if (name == stUsrCfg.szPrnPref) {
            p.setDeviceName(name);
            break;
        }
    }
    p.setPdfFolder(szReportDir());
    // The pictures first: the texts lie over the drawing, as in the preview.
    prt::printLayout(layout, p, [layout] { layout->vPrintPictures(); });
}

void vPrtLogos(const QLabel *logo0, const QLabel *logo1)
{
    if (!gbLogoPrt)
        return;
    prt::Printer &p = prt::printer();
    if (logo0 && !logo0->pixmap().isNull())
        p.paintPicture(logo0->pixmap().toImage(), 300, 350, 2250, 850);
    if (logo1 && !logo1->pixmap().isNull())
        p.paintPicture(logo1->pixmap().toImage(), 8435, 350, 2000, 855);
}

bool vPrtEndDoc()
{
    const prt::EndDocResult r = prt::printer().endDoc();
    if (!r.ok) {
        const std::string what = r.detail.empty() ? std::string() : " " + r.detail;
        ui::msgService().show("Varnel", szTranslate("Stampa non riuscita") + ": " + szTranslate(r.error) + what + " (" +
                                            prt::printer().deviceName() + ")",
                              ui::MsgIcon::Critical, ui::MsgButtons::Ok);
        return false;
    }
    if (!r.pdfPath.empty())
        ui::msgService().show("Varnel", szTranslate("Stampa salvata nel file") + "\n" + r.pdfPath,
                              ui::MsgIcon::Information, ui::MsgButtons::Ok);
    return true;
}

QImage imgProgramPicture(const std::string &szSub, const std::string &szName)
{
    const std::string folder = sys::programFolder() + "/Img" + (szSub.empty() ? std::string() : "/" + szSub);
    const std::string path = szFindPicture(folder, szName);
    if (path.empty())
        return {};
    QImageReader reader(QString::fromStdString(path));
    return reader.read();
}
