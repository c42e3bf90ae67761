#pragma once
// A drop-down list whose items carry, in one text, the words the user sees
// followed by columns of keys and values that the windows read back at fixed
// positions. Only the words show, in the closed box and in the open list;
// the open list is as wide as the widest words need (never narrower than
// the box) and no wider, so the columns after them stay out of sight.
//
//   auto *c = new ui::ListBox(parent);      // control arrays of lists make these
//   ui::setShownChars(c, 50);               // a list whose words take 50 characters
//   c->addItem(words100 + "-    3-    1");  // shows the words alone
#include <QComboBox>
#include <QString>

namespace ui {

// Characters of an item that hold its words: the text column of 100 that
// begins every catalogue item.
constexpr int kShownChars = 100;

// What shows of an item text: its first `shownChars` characters without
// the blanks that pad them.
QString shownItemText(const QString &item, int shownChars = kShownChars);

// The characters of the items of `list` that show (kShownChars unless set).
void setShownChars(QComboBox *list, int shownChars);
int shownChars(const QComboBox *list);

class ListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // The text the closed box shows: the words of the chosen item.
    QString shownText() const;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
