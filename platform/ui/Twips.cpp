#include "platform/ui/Twips.h"

#include "platform/ui/Controls.h"

#include <QLineEdit>
#include <QWidget>

namespace ui {

namespace {
constexpr char kTag[] = "vbTag";
constexpr char kMaxLen[] = "vbMaxLength";
constexpr char kLeft[] = "twLeft";
constexpr char kTop[] = "twTop";
constexpr char kWidth[] = "twWidth";
constexpr char kHeight[] = "twHeight";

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
    w->setProperty(kTop, top);
    w->setProperty(kWidth, width);
    w->setProperty(kHeight, height);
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

void moveTopTwips(QWidget *w, int deltaTwips)
{
    const int top = topTwips(w) + deltaTwips;
    w->move(w->x(), twipsToPx(top));
    w->setProperty(kTop, top);
}

int leftTwips(const QWidget *w) { return storedOr(w, kLeft, w->x()); }
int topTwips(const QWidget *w) { return storedOr(w, kTop, w->y()); }
int widthTwips(const QWidget *w) { return storedOr(w, kWidth, w->width()); }
int heightTwips(const QWidget *w) { return storedOr(w, kHeight, w->height()); }

void setClientSizeTwips(QWidget *w, int width, int height)
{
    w->resize(twipsToPx(width), twipsToPx(height));
    w->setProperty(kWidth, width);
    w->setProperty(kHeight, height);
}

QString tag(const QWidget *w) { return w->property(kTag).toString(); }

void setTag(QWidget *w, const QString &text) { w->setProperty(kTag, text); }

int maxLength(const QLineEdit *t)
{
    const QVariant v = t->property(kMaxLen);
    if (v.isValid())
        return v.toInt();
    constexpr int kQtNoLimit = 32767;
    return t->maxLength() == kQtNoLimit ? 0 : t->maxLength();
}

// The limit is the key filter's: it holds back what the user types, while
// the program's own text is never cut by it.
void setMaxLength(QLineEdit *t, int length) { t->setProperty(kMaxLen, length); }

void setSansFont(QWidget *w, double pointSize, bool bold) { w->setFont(programFont(pointSize, bold)); }

} // namespace ui
