#pragma once
// The input key filter of the text boxes: Enter moves to the next field, an
// apostrophe becomes an acute accent, and the input mask in the text box's
// tag decides what else may be typed ("x" free text, "X" upper case, "#..."
// a number with the integer and decimal places of the mask), and the box's
// maximum length holds back what is typed beyond it.
//
// Decimal marks in a numeric box: where the box takes decimals, a typed "."
// or "," is the decimal mark and is shown as the symbol in effect (the
// keypad's mark is the other one on many machines); a mark of the other kind
// than the one typed before makes the box hold both, and the box is then read
// as a pasted text is (NumberText.h): "1.234,5" typed is 1234.5 under either
// symbol. Where the box takes no decimals, a typed mark refuses the whole
// text with a message and empties the box ("520,5" is not 5205). Pasted and
// dropped text (Ctrl+V, Shift+Ins, the context menu, the middle-button paste
// of the selection, drag and drop) is read whole in a numeric box by
// readNumberText; a text that does not read, that reads two ways ("1,234"
// under "."), or whose number does not fit the box is refused whole with a
// message naming the decimal symbol. In other boxes, and for composed text,
// each character goes through the rules of a typed key.
#include "platform/ui/NumberText.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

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
// `refusedMark`, when given, is set when the key is a decimal mark refused
// by a box that takes no decimals (the caller refuses the box's text).
int filterKey(int code, const KeyBoxState &state, const QString &decSep, bool *refusedMark = nullptr);

// The places of a numeric mask: integer characters and decimals.
struct NumericPlaces {
    int integers = 0;
    int decimals = 0;
};
NumericPlaces numericPlaces(const KeyBoxState &state, const QString &decSep);

// The sound of a refused key, and where a refused paste is said. Tests
// install their own; the program translates the message (Italian text
// first, then what follows it untranslated).
void setBeep(std::function<void()> beep);
void beep();
void setRefusalSink(std::function<void(const std::string &italian, const std::string &tail)> sink);

// Decimal separator in use for numeric masks (set by the program at start).
void setDecimalSeparatorProvider(std::function<QString()> provider);
QString decimalSeparator();

// Event filter of one or more text boxes.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyFilter(QObject *parent = nullptr) : QObject(parent) {}
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Inserts pasted or dropped `text` at the caret: read whole in a
    // numeric box, else as if each character had been typed.
    static void pasteFiltered(QLineEdit *box, const QString &text);
    // Inserts `text` as if each character had been typed.
    static void typeFiltered(QLineEdit *box, const QString &text);
    static KeyBoxState stateOf(const QLineEdit *box);
};

// Routes the box's keys, pastes, drops and composed text through the filter.
void installKeyFilter(QLineEdit *box);

} // namespace ui
