#include "platform/print/LayoutPage.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace prt {

namespace {

int px(int tw) { return ui::twipsToPx(tw); }

// A label that carries a picture is an image control, not a caption.
bool isCaptionLabel(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    return l && l->pixmap().isNull();
}

// The container's place on the form, as the layout's print step counts it:
// the direct parent's place, or nothing for a control placed on the form itself.
QPoint containerPlace(const QWidget *w, const QWidget *form)
{
    const QWidget *c = w->parentWidget();
    if (!c || c == form)
        return {0, 0};
    return {ui::leftTwips(c), ui::topTwips(c)};
}

bool containerVisible(const QWidget *w, const QWidget *form)
{
    const QWidget *c = w->parentWidget();
    return !c || c == form || !c->isHidden();
}

} // namespace

LayoutLine::LayoutLine(QWidget *container, int x1, int y1, int x2, int y2) : QWidget(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
}

void LayoutLine::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int l = px(std::min(x1, x2)), t = px(std::min(y1, y2));
    const int r = px(std::max(x1, x2)), b = px(std::max(y1, y2));
    setGeometry(l, t, std::max(1, r - l + 1), std::max(1, b - t + 1));
    update();
}

void LayoutLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    const QPoint o(px(std::min(x1_, x2_)), px(std::min(y1_, y2_)));
    p.drawLine(QPoint(px(x1_), px(y1_)) - o, QPoint(px(x2_), px(y2_)) - o);
}

void makeFitting(QLabel *label, double minSize)
{
    label->setProperty("prtFitMin", minSize);
    label->setProperty("prtFitSize", label->font().pointSizeF());
}

double designSize(const QLabel *label)
{
    const QVariant design = label->property("prtFitSize");
    return design.isValid() ? design.toDouble() : label->font().pointSizeF();
}

void setCaption(QLabel *label, const QString &text)
{
    const QVariant min = label->property("prtFitMin");
    if (!min.isValid() || text.isEmpty()) {
        label->setText(text);
        return;
    }
    QFont f = label->font();
    const TextFont design{f.italic(), f.bold(), label->property("prtFitSize").toDouble()};
    const FittedText fit =
        fitText(text.toStdString(), design, ui::widthTwips(label), ui::heightTwips(label), min.toDouble());
    f.setPointSizeF(fit.size);
    label->setFont(f);
    QStringList lines;
    for (const std::string &l : fit.lines)
        lines << QString::fromStdString(l);
    label->setText(lines.join(QLatin1Char('\n')));
}

void setUpLayoutPage(Printer &p, int formWidthTw)
{
    p.orientation = 1;
    p.paperSize = 9;
    p.scaleLeft = -(p.pageWidth() - formWidthTw) / 2.0;
    p.scaleTop = 0;
}

void printLayout(QWidget *form, Printer &p, const std::function<void()> &underlay)
{
    setUpLayoutPage(p, ui::widthTwips(form));
    if (underlay)
        underlay();
    const auto controls = form->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (isCaptionLabel(w)) {
            if (!containerVisible(w, form) || w->isHidden())
                continue;
            const auto *l = static_cast<QLabel *>(w);
            const QPoint c = containerPlace(w, form);
            const QFont f = l->font();
            p.font.italic = f.italic();
            p.font.bold = f.bold();
            p.font.size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.25;
            const QStringList lines = l->text().split(QLatin1Char('\n'));
            if (lines.size() == 1) {
                const std::string caption = l->text().toStdString();
                if (!caption.empty())
                    p.printText(c.x() + ui::leftTwips(w), c.y() + ui::topTwips(w), caption, ui::widthTwips(w),
                                ui::heightTwips(w));
                continue;
            }
            const double step = lineHeight(p.font);
            for (int k = 0; k < lines.size(); ++k)
                if (!lines[k].isEmpty())
                    p.printText(c.x() + ui::leftTwips(w), c.y() + ui::topTwips(w) + k * step, lines[k].toStdString(),
                                ui::widthTwips(w), step);
        } else if (auto *line = qobject_cast<LayoutLine *>(w)) {
            if (!containerVisible(w, form) || w->isHidden())
                continue;
            const QPoint c = containerPlace(w, form);
            p.line(c.x() + line->x1(), c.y() + line->y1(), c.x() + line->x2(), c.y() + line->y2());
        }
    }
}

void printPicture(const QImage &image, Printer &p, int x, int y, int w, int h)
{
    if (!image.isNull())
        p.paintPicture(image, x, y, w, h);
}

void printPictureControl(const QWidget *image, Printer &p)
{
    const auto *l = qobject_cast<const QLabel *>(image);
    if (!l || l->pixmap().isNull())
        return;
    const QPoint c = containerPlace(image, image->window());
    printPicture(l->pixmap().toImage(), p, c.x() + ui::leftTwips(image), c.y() + ui::topTwips(image), ui::widthTwips(image), ui::heightTwips(image));
}

} // namespace prt
