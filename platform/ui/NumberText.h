#pragma once
// A whole text read as a number under the decimal symbol in effect: what a
// numeric box takes from a paste or a drop, what a window reads from a box,
// what an editor reads from a cell.
//
//   const ui::NumberText n = ui::readNumberText(box->text(), ui::decimalSeparator());
//   if (n.kind == ui::NumberKind::Ambiguous) ... // "1,234" under ".": thousands or decimals?
//
// The rules:
// - blanks around the text are dropped; nothing left is Blank;
// - a "-" in front, then digits and the marks "." and ","; any other
//   character, a sign elsewhere, or no digit at all: NotNumber ("-", "5-",
//   "--5", "12a");
// - one kind of mark: a single mark is the decimal mark ("20,5" is 20.5 under
//   either symbol), except that one mark of the other kind than the symbol in
//   effect, between 1 to 3 integer digits (the first not 0) and exactly three
//   digits, groups thousands as often as it marks decimals ("1,234" under
//   ".", "1.234" under ","): Ambiguous; two or more marks of one kind:
//   NotNumber;
// - both kinds: the last mark is the decimal mark and every other one is of
//   the other kind and groups three digits (the first group one to three):
//   "1,234.5" and "1.234,5" are 1234.5 under either symbol; otherwise
//   NotNumber.
#include <QString>

#include <optional>

namespace ui {

enum class NumberKind {
    Number,    // read: see NumberText::text
    Blank,     // nothing but blanks
    NotNumber, // not a number by the rules above
    Ambiguous, // thousands or decimals: the reader cannot tell
};

struct NumberText {
    NumberKind kind = NumberKind::Blank;
    // The number as a box shows it: "-", the integer digits, and the symbol
    // in effect with the decimals when there are any. Empty unless read.
    QString text;
    // The text ended with its decimal mark ("12," read as "12").
    bool trailingMark = false;
    bool ok() const { return kind == NumberKind::Number; }
};

NumberText readNumberText(const QString &text, const QString &decSep);

// The value of a text that reads as a number; nothing otherwise.
std::optional<double> readNumber(const QString &text, const QString &decSep);

// The Italian text (translated by the caller) of why a text was not read,
// to be followed by the decimal symbol in effect; "" for a number or a
// blank text.
const char *numberRefusalText(NumberKind kind);

} // namespace ui
