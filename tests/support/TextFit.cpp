#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QStyleOption>

namespace testsupport {

namespace {

QString pathOf(const QWidget *w, const QWidget *window)
{
    QStringList names;
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return window->objectName() + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

// The text as shown: "&&" is an ampersand, a lone "&" marks the access key.
QString shownCaption(const QString &caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

int widest(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// A control is shown when neither it nor a container up to the window is
// hidden.
bool shown(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden())
            return false;
    return true;
}

void check(QStringList &out, const QWidget *w, const QWidget *window, const QString &what, int need, int room)
{
    if (need > room)
        out << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(pathOf(w, window), what).arg(need).arg(room);
}

} // namespace

QStringList cutTexts(QWidget *window)
{
    QStringList out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w, window))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull() || l->wordWrap())
                continue;
            const QString text = l->textFormat() == Qt::RichText ? QString() : l->text();
            check(out, w, window, text, widest(fm, text), l->contentsRect().width() - 2 * l->margin());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            const QString text = shownCaption(g->title());
            check(out, w, window, text, fm.horizontalAdvance(text) + 16, g->width());
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            const QString text = shownCaption(b->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                               2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
            check(out, w, window, text, fm.horizontalAdvance(text) + margin, b->width());
        } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            auto *b = static_cast<QAbstractButton *>(w);
            const QString text = shownCaption(b->text());
            if (text.isEmpty())
                continue;
            const bool radio = qobject_cast<QRadioButton *>(w) != nullptr;
            QStyleOptionButton opt;
            opt.initFrom(b);
            const int ind = b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                    &opt, b) +
                            b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                          : QStyle::PM_CheckBoxLabelSpacing,
                                                    &opt, b);
            check(out, w, window, text, fm.horizontalAdvance(text) + ind, b->width());
        } else if (auto *t = qobject_cast<QLineEdit *>(w)) {
            QStyleOptionFrame opt;
            opt.initFrom(t);
            opt.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, t) : 0;
            const QRect r = t->style()->subElementRect(QStyle::SE_LineEditContents, &opt, t);
            const QMargins m = t->textMargins();
            const int room = r.width() - m.left() - m.right() - 4; // the line edit's own margin of 2 px a side
            if (!t->text().isEmpty())
                check(out, w, window, t->text(), fm.horizontalAdvance(t->text()), room);
            // The widest value of the box's unit: its display pattern with
            // every digit place filled.
            const QString pattern = t->property("umPattern").toString();
            if (!pattern.isEmpty()) {
                QString sample = pattern;
                sample.replace(QLatin1Char('#'), QLatin1Char('0'));
                check(out, w, window, QStringLiteral("pattern ") + sample, fm.horizontalAdvance(sample), room);
            }
        }
    }
    return out;
}

} // namespace testsupport
