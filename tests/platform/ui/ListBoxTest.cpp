// Lists of catalogue items: the words show, closed and open, while the
// keys written after them stay out of sight yet remain in the item's text
// for the windows that read them back; the text-fit walk opens every list
// and tells a list that shows its keys.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "support/TextFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QString item(const QString &words, const QString &keys)
{
    return words.leftJustified(ui::kShownChars, QLatin1Char(' ')) + keys;
}

} // namespace

TEST(ListBox, WordsShowAndKeysStayOutOfSightOpenOrClosed)
{
    QWidget w;
    w.setObjectName("Frm");
    w.setFont(ui::programFont()); // the font of the windows
    ui::ControlArray<QComboBox> cmb("Cmb");
    QComboBox *listBox = ui::addCombo(cmb, 0, &w, 120, 120, 2100);
    auto *plain = new QComboBox(&w);
    plain->setObjectName("Plain");
    ui::place(plain, 120, 600, 2100, 315);
    const QStringList items = {item("Glicole etilenico 10%", "-   11-   -3.4"), item("Acqua", "-    1-     0"),
                               item("Glicole propilenico 40%", "-   24-  -21.3")};
    for (QComboBox *c : {listBox, plain})
        c->addItems(items);
    w.resize(400, 200);
    w.show();

    // The item texts stay whole for the parsers.
    EXPECT_EQ(listBox->currentText(), items[0]);

    const QStringList found = testsupport::cutTexts(&w);
    const QString all = found.join('\n');
    EXPECT_FALSE(all.contains("Cmb(0)")) << all.toStdString();
    EXPECT_TRUE(all.contains("Plain: closed list shows key columns")) << all.toStdString();
    EXPECT_TRUE(all.contains("Plain: open list row 2 shows key columns")) << all.toStdString();

    // Open, the list is as wide as its widest words need, not as its texts.
    listBox->showPopup();
    QApplication::processEvents();
    const int popup = listBox->view()->window()->width();
    const int words = listBox->fontMetrics().horizontalAdvance("Glicole propilenico 40%");
    const int whole = listBox->fontMetrics().horizontalAdvance(items[2]);
    EXPECT_GE(popup, listBox->width());
    EXPECT_GE(listBox->view()->viewport()->width(), words);
    EXPECT_LT(popup, whole);
    listBox->hidePopup();
}

TEST(ListBox, AListMayShowFewerCharactersThanTheTextColumn)
{
    QWidget w;
    ui::ControlArray<QComboBox> cmb("Cmb");
    QComboBox *c = ui::addCombo(cmb, 0, &w, 120, 120, 2100);
    ui::setShownChars(c, 50);
    c->addItem(QString("Automatico").leftJustified(50) + QString("2").leftJustified(8) + "0         0");
    EXPECT_EQ(static_cast<ui::ListBox *>(c)->shownText(), "Automatico");
    EXPECT_TRUE(testsupport::cutTexts(&w).isEmpty()) << testsupport::cutTexts(&w).join('\n').toStdString();
}

TEST(ListBox, OpensUnderItsBoxFromItsLeftEdge)
{
    // Items whose keys make the whole text far wider than the box and than
    // the room on the screen right of it: the list still opens at the box's
    // left edge, as wide as its words.
    QWidget w;
    w.setFont(ui::programFont());
    ui::ControlArray<QComboBox> cmb("Cmb");
    QComboBox *list = ui::addCombo(cmb, 0, &w, 120, 120, 2100);
    QString keys;
    for (int k = 0; k < 40; ++k)
        keys += QStringLiteral("-  %1").arg(k, 4);
    list->addItems({item("Glicole etilenico 10%", keys), item("Acqua", keys)});
    const QRect area = w.screen()->availableGeometry();
    w.setGeometry(area.left() + area.width() / 2, area.top() + 50, 400, 200);
    w.show();
    QApplication::processEvents();
    list->showPopup();
    QApplication::processEvents();
    const QWidget *popup = list->view()->window();
    EXPECT_EQ(popup->geometry().left(), list->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_LT(popup->width(), area.width() / 2);
    list->hidePopup();
}
