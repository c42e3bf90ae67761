#pragma once
// The input key filter of the text boxes: Enter moves to the next field, an
// apostrophe becomes an acute accent, and the input mask in the text box's
// tag decides what else may be typed ("x" free text, "X" upper case, "#..."
// a number with the integer and decimal places of the mask), and the box's
// maximum length holds back what is typed beyond it. Pasted text (Ctrl+V,
// Shift+Ins, the context menu, the middle-button paste of the selection),
// dropped text and composed text go through the same rules, one character
// at a time.
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace ui {

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kAcuteAccent = 0x00B4;

// What the filter sees of a text box.
struct KeyBoxState {
    QString text;
    int maxLength = 0;    // 0: no limit
    int selStart = 0;     // caret, in characters from 0
    int selLength = 0;    // characters selected
    QString mask;         // the tag text
};

// The key to insert for `code` typed into a box in `state`: the code itself,
// another code, or 0 when the key is discarded. Enter gives 0 (the caller
// moves the focus).
int filterKey(int code, const KeyBoxState &state, const QString &decSep);

// Decimal separator in use for numeric masks (set by the program at start).
void setDecimalSeparatorProvider(std::function<QString()> provider);
QString decimalSeparator();

// Event filter of one or more text boxes.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyFilter(QObject *parent = nullptr) : QObject(parent) {}
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Inserts `text` at the caret as if each character had been typed.
    static void pasteFiltered(QLineEdit *box, const QString &text);
    static KeyBoxState stateOf(const QLineEdit *box);
};

// Routes the box's keys, pastes, drops and composed text through the filter.
void installKeyFilter(QLineEdit *box);

} // namespace ui
