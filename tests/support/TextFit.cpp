/*
 * Checks whether each shown control under a window has room for its text. cutTexts walks every
 * descendant widget, skips those hidden below the window, and measures the text by type in the
 * control's own font, adding the style's margins, indicators and frame widths. Drop-down lists and
 * grids have helpers: checkList opens the list to measure each row and closes it again, and
 * checkGrid fits column captions by word and by wrapped height. Each finding is one line in the
 * returned list, led by pathOf's slash-joined names, and an empty list means everything fits.
 */
#include "support/TextFit.h"

#include "platform/ui/ListBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QRegularExpression>
#include <QStyleOption>

namespace testsupport {

namespace {

// Walks up from the control to the window, prepending each name; a widget without an object name
// adds its class name. The window's own name leads, as in "FrmX/QGroupBox/Txt(1)".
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
        // "&&Save" gives "&Save", and "&File" gives "File". A lone "&" at the very end is kept,
        // because no character follows it.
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
    // Any kind of line break splits the text, so "ab\ncdef" is as wide as "cdef".
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// A control is shown when neither it nor a container up to the window is
// hidden.
bool shown(const QWidget *w, const QWidget *window)
{
    // The walk stops below the window, so the window's own hidden state is not consulted, and a
    // window not yet shown can still be checked.
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden())
            return false;
    return true;
}

void check(QStringList &out, const QWidget *w, const QWidget *window, const QString &what, int need, int room)
{
    // Only a text wider than its room is reported; a text exactly as wide passes.
    if (need > room)
        out << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(pathOf(w, window), what).arg(need).arg(room);
}

// Whether a text shows a column of keys of a list item: a padded column
// followed by another ("Brine cooler      -    8"), or number columns side
// by side ("- 8- 3- 0- 0", "-    1-    1-").
bool showsKeyColumn(const QString &text)
{
    // Matches a non-space, three or more spaces, then a non-space, as in "cooler      -".
    static const QRegularExpression padded(QStringLiteral("\\S {3,}\\S"));
    static const QRegularExpression numbers(QStringLiteral("-\\s*-?\\d+\\s*-"));
    static const QRegularExpression trailing(QStringLiteral("\\s-\\s*-?\\d+$"));
    return padded.match(text).hasMatch() || numbers.match(text).hasMatch() || trailing.match(text).hasMatch();
}

// What the open list shows of a row: the delegate's text of the row.
QString rowText(const QAbstractItemView *view, const QModelIndex &index)
{
    // The delegate's displayText is used so the formatting matches what the list paints. A view
    // without a styled delegate falls back to the plain string.
    const QVariant value = index.data(Qt::DisplayRole);
    if (auto *d = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(index)))
        return d->displayText(value, view->locale());
    return value.toString();
}

// The closed box and every row of the open list of a drop-down list: no
// column of keys shows, and no text is cut.
void checkList(QStringList &out, QComboBox *c, const QWidget *window)
{
    auto *list = qobject_cast<ui::ListBox *>(c);
    // A ui::ListBox reports its own shownText, which may differ from currentText.
    const QString closed = list ? list->shownText() : c->currentText();
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    // The style's edit-field rectangle is the area where the closed text is painted.
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QString path = pathOf(c, window);
    if (showsKeyColumn(closed))
        out << QStringLiteral("%1: closed list shows key columns \"%2\"").arg(path, closed);
    check(out, c, window, QStringLiteral("closed ") + closed, c->fontMetrics().horizontalAdvance(closed),
          field.width() - 2); // the label is drawn 1 px in from each side of the field
    // An empty list opens no popup.
    if (c->count() == 0)
        return;
    // The popup is shown and events are processed so that the viewport has its laid-out width
    // before it is measured.
    c->showPopup();
    QApplication::processEvents();
    QAbstractItemView *view = c->view();
    const int room = view->viewport()->width();
    for (int r = 0; r < c->count(); ++r) {
        const QModelIndex index = view->model()->index(r, c->modelColumn(), view->rootIndex());
        const QString text = rowText(view, index);
        if (showsKeyColumn(text))
            out << QStringLiteral("%1: open list row %2 shows key columns \"%3\"").arg(path).arg(r).arg(text);
        // A 100 px text with a 1 px focus-frame margin needs 100 + 2 × (1 + 1) = 104 px.
        const int need = view->fontMetrics().horizontalAdvance(text) + 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        if (need > room)
            out << QStringLiteral("%1: open list row %2 \"%3\" needs %4 px, has %5").arg(path).arg(r).arg(text).arg(need).arg(room);
    }
    // The popup is hidden again, with events processed, so it does not stay open over the window
    // for the rest of the walk.
    c->hidePopup();
    QApplication::processEvents();
}

// A grid: every column caption whole in its column (its words each on a
// line of the column, its lines within the header's height), and every
// column in view without scrolling sideways (a vertical scroll bar taking
// its room).
void checkGrid(QStringList &out, QTableView *g, const QWidget *window)
{
    QHeaderView *h = g->horizontalHeader();
    // Nothing is checked without a visible header or a model.
    if (!h || h->isHidden() || !g->model())
        return;
    const QString path = pathOf(g, window);
    const QFontMetrics fm = h->fontMetrics();
    // The header margin counts on both sides.
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    // The larger of the actual and minimum height is used, so a header not yet laid out still gets
    // its minimum.
    const int height = std::max(h->height(), h->minimumHeight());
    int total = 0;
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        // Hidden and zero-width sections are neither measured nor added to the total.
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
            continue;
        const int w = h->sectionSize(c);
        total += w;
        QString text = g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // "\r\n" becomes "\n" so that wrapping and splitting see one break.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.trimmed().isEmpty())
            continue;
        // Breaks show as "|" so that each report stays on one line.
        const QString shown = QString(text).replace(QLatin1Char('\n'), QLatin1Char('|'));
        // Word wrap cannot split a word, so each word must fit whole. An 80 px word with a 6 px
        // margin fails in an 84 px column, since 86 > 84.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) + margin > w)
                out << QStringLiteral("%1: column %2 caption \"%3\": \"%4\" needs %5 px, has %6")
                           .arg(path)
                           .arg(c)
                           .arg(shown, word)
                           .arg(fm.horizontalAdvance(word) + margin)
                           .arg(w);
        // The caption is wrapped into the column less the margin, at least 1 px wide. The 10000 px
        // height keeps the bounding rectangle from being clipped.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, w - margin), 10000), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (r.height() + margin > height)
            out << QStringLiteral("%1: column %2 caption \"%3\" needs %4 px of height, the header has %5")
                       .arg(path)
                       .arg(c)
                       .arg(shown)
                       .arg(r.height() + margin)
                       .arg(height);
    }
    // The room is the width less the frame on both sides, less the vertical header when it is
    // visible, and less one scroll bar's extent whether a bar shows or not.
    const int room = g->width() - 2 * g->frameWidth() -
                     (g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0) -
                     g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    if (total > room)
        out << QStringLiteral("%1: columns need %2 px, the grid shows %3").arg(path).arg(total).arg(room);
}

} // namespace

QStringList cutTexts(QWidget *window)
{
    QStringList out;
    // findChildren is recursive, so the children of nested frames are checked too.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w, window))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // Labels that are empty, show a pixmap, or wrap their words are skipped, since they
            // are not cut on one line.
            if (l->text().isEmpty() || !l->pixmap().isNull() || l->wordWrap())
                continue;
            // Rich text is measured as empty, so its markup never counts as width.
            const QString text = l->textFormat() == Qt::RichText ? QString() : l->text();
            check(out, w, window, text, widest(fm, text), l->contentsRect().width() - 2 * l->margin());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            const QString text = shownCaption(g->title());
            // The title needs its width plus 16 px, compared with the whole box width.
            check(out, w, window, text, fm.horizontalAdvance(text) + 16, g->width());
            // No control of the frame drawn over its title.
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // The style gives the title's rectangle; any shown direct child whose geometry
            // overlaps it is reported.
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            for (QWidget *c : g->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (shown(c, window) && c->geometry().intersects(label))
                    out << QStringLiteral("%1: drawn over the title of its frame \"%2\"").arg(pathOf(c, window), text);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            const QString text = shownCaption(b->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            // The button margin plus the frame width on both sides.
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
            // The indicator's width plus the spacing before the text, added to the text and
            // compared with the whole control width.
            const int ind = b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                    &opt, b) +
                            b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                          : QStyle::PM_CheckBoxLabelSpacing,
                                                    &opt, b);
            check(out, w, window, text, fm.horizontalAdvance(text) + ind, b->width());
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            checkList(out, c, window);
        } else if (auto *g = qobject_cast<QTableView *>(w)) {
            checkGrid(out, g, window);
        } else if (auto *t = qobject_cast<QLineEdit *>(w)) {
            QStyleOptionFrame opt;
            opt.initFrom(t);
            // The frame width counts only when the box has a frame, so the contents rectangle
            // matches how the box is drawn.
            opt.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, t) : 0;
            const QRect r = t->style()->subElementRect(QStyle::SE_LineEditContents, &opt, t);
            const QMargins m = t->textMargins();
            const int room = r.width() - m.left() - m.right() - 4; // the line edit's own margin of 2 px a side
            // An empty box is not measured.
            if (!t->text().isEmpty())
                check(out, w, window, t->text(), fm.horizontalAdvance(t->text()), room);
            // The widest value of the box's unit: its display pattern with
            // every digit place filled.
            const QString pattern = t->property("umPattern").toString();
            if (!pattern.isEmpty()) {
                QString sample = pattern;
                // The pattern "###.##" is measured as "000.00".
                sample.replace(QLatin1Char('#'), QLatin1Char('0'));
                check(out, w, window, QStringLiteral("pattern ") + sample, fm.horizontalAdvance(sample), room);
            }
        }
    }
    // Findings come in findChildren order, and a control may appear more than once, for example
    // for both a cut text and an overlapped title.
    return out;
}

} // namespace testsupport
