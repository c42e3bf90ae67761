#include "platform/ui/ListBox.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace ui {

namespace {

constexpr char kShownCharsProperty[] = "shownChars";

// Shows the words of an item in the open list.
class WordsDelegate : public QStyledItemDelegate {
public:
    WordsDelegate(QComboBox *list) : QStyledItemDelegate(list), list_(list) {}
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return shownItemText(value.toString(), shownChars(list_));
    }

private:
    QComboBox *list_;
};

} // namespace

QString shownItemText(const QString &item, int chars)
{
    QString s = chars > 0 ? item.left(chars) : item;
    int end = static_cast<int>(s.size());
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    s.truncate(end);
    return s;
}

void setShownChars(QComboBox *list, int chars)
{
    list->setProperty(kShownCharsProperty, chars);
    list->update();
}

int shownChars(const QComboBox *list)
{
    const QVariant v = list->property(kShownCharsProperty);
    return v.isValid() ? v.toInt() : kShownChars;
}

ListBox::ListBox(QWidget *parent) : QComboBox(parent)
{
    view()->setItemDelegate(new WordsDelegate(this));
    view()->setTextElideMode(Qt::ElideNone);
}

QString ListBox::shownText() const { return shownItemText(currentText(), shownChars(this)); }

void ListBox::showPopup()
{
    QComboBox::showPopup();
    // The list opens as wide as its widest words (the box's width at
    // least), never as wide as the whole item texts.
    QWidget *popup = view()->window();
    if (popup == this || popup == window())
        return;
    const int words = view()->sizeHintForColumn(0);
    QScrollBar *bar = view()->verticalScrollBar();
    const int scroll = bar->isVisible() ? bar->sizeHint().width() : 0;
    const int chrome = popup->width() - view()->width(); // the container's own margins
    const int needed = words + 2 * view()->frameWidth() + scroll + chrome;
    // The list opens under the box, from its left edge: the wider list the
    // combo box laid out first (with the keys) may have been moved left to
    // fit the screen.
    QRect g = popup->geometry();
    g.setWidth(std::max(width(), needed));
    int left = mapToGlobal(QPoint(0, 0)).x();
    if (const QScreen *scr = screen()) {
        const QRect area = scr->availableGeometry();
        left = std::max(area.left(), std::min(left, area.right() + 1 - g.width()));
    }
    g.moveLeft(left);
    popup->setGeometry(g);
}

void ListBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = shownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace ui
