#include "platform/ui/Twips.h"

#include <QLineEdit>
#include <QWidget>

namespace ui {

namespace {
constexpr char kTag[] = "vbTag";
constexpr char kMaxLen[] = "vbMaxLength";
constexpr int kQtNoLimit = 32767;
constexpr char kLeft[] = "twipsLeft";
constexpr char kWidth[] = "twipsWidth";

// The twips a control was placed at, while its pixels still agree with them.
int storedOr(const QWidget *w, const char *prop, int px)
{
    const QVariant v = w->property(prop);
    if (v.isValid() && twipsToPx(v.toInt()) == px)
        return v.toInt();
    return pxToTwips(px);
}
} // namespace

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
    w->setProperty(kLeft, left);
    w->setProperty(kWidth, width);
}

void setLeftTwips(QWidget *w, int left)
{
    w->move(twipsToPx(left), w->y());
    w->setProperty(kLeft, left);
}

void setWidthTwips(QWidget *w, int width)
{
    w->resize(twipsToPx(width), w->height());
    w->setProperty(kWidth, width);
}

int leftTwips(const QWidget *w) { return storedOr(w, kLeft, w->x()); }

int widthTwips(const QWidget *w) { return storedOr(w, kWidth, w->width()); }

void setClientSizeTwips(QWidget *w, int width, int height)
{
    w->resize(twipsToPx(width), twipsToPx(height));
    w->setProperty(kWidth, width);
}

QString tag(const QWidget *w) { return w->property(kTag).toString(); }

void setTag(QWidget *w, const QString &text) { w->setProperty(kTag, text); }

int maxLength(const QLineEdit *t)
{
    const QVariant v = t->property(kMaxLen);
    if (v.isValid())
        return v.toInt();
    return t->maxLength() == kQtNoLimit ? 0 : t->maxLength();
}

void setMaxLength(QLineEdit *t, int length)
{
    t->setProperty(kMaxLen, length);
    t->setMaxLength(length > 0 ? length : kQtNoLimit);
}

void setSansFont(QWidget *w, double pointSize, bool bold)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

} // namespace ui
