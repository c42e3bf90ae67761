#include "platform/ui/NumberText.h"

#include <QList>

namespace ui {

namespace {

bool isMark(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

NumberText notNumber()
{
    NumberText r;
    r.kind = NumberKind::NotNumber;
    return r;
}

// The number of integer digits and decimals around the decimal mark at
// `dec` (-1: none), the other marks grouping thousands.
NumberText number(const QString &sign, const QString &body, int dec, const QString &decSep)
{
    QString ints = dec < 0 ? body : body.left(dec);
    ints.remove(QLatin1Char('.'));
    ints.remove(QLatin1Char(','));
    const QString decs = dec < 0 ? QString() : body.mid(dec + 1);
    NumberText r;
    r.kind = NumberKind::Number;
    r.text = sign + ints + (decs.isEmpty() ? QString() : decSep + decs);
    r.trailingMark = dec >= 0 && decs.isEmpty();
    return r;
}

} // namespace

NumberText readNumberText(const QString &text, const QString &decSep)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QString sign;
    if (t.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        t.remove(0, 1);
    }
    QList<int> marks;
    bool digits = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (isMark(c))
            marks << i;
        else if (isDigit(c))
            digits = true;
        else
            return notNumber();
    }
    if (!digits)
        return notNumber();
    if (marks.isEmpty())
        return number(sign, t, -1, decSep);
    // Without a symbol of one character no mark can be shown.
    if (decSep.size() != 1)
        return notNumber();

    const int dec = marks.last();
    const QChar decMark = t.at(dec);
    if (marks.size() == 1) {
        // One mark of the other kind before exactly three digits, after a
        // first group of thousands: the reader cannot tell which it is.
        const int decimals = static_cast<int>(t.size()) - dec - 1;
        const bool group = dec >= 1 && dec <= 3 && t.at(0) != QLatin1Char('0');
        if (decMark != decSep.at(0) && decimals == 3 && group) {
            NumberText r;
            r.kind = NumberKind::Ambiguous;
            return r;
        }
        return number(sign, t, dec, decSep);
    }
    // The last mark is the decimal mark; every other one is of the other
    // kind and groups three digits (the first group one to three).
    int groupStart = -1;
    for (int k = 0; k < marks.size() - 1; ++k) {
        const int m = marks.at(k);
        if (t.at(m) == decMark)
            return notNumber();
        const int before = m - (groupStart < 0 ? 0 : groupStart + 1);
        if (groupStart < 0 ? (before < 1 || before > 3) : before != 3)
            return notNumber();
        groupStart = m;
    }
    if (dec - groupStart - 1 != 3)
        return notNumber();
    return number(sign, t, dec, decSep);
}

std::optional<double> readNumber(const QString &text, const QString &decSep)
{
    const NumberText n = readNumberText(text, decSep);
    if (!n.ok())
        return std::nullopt;
    QString c = n.text;
    if (!decSep.isEmpty())
        c.replace(decSep, QStringLiteral("."));
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v == 0.0 ? 0.0 : v;
}

const char *numberRefusalText(NumberKind kind)
{
    switch (kind) {
    case NumberKind::NotNumber: return "Il testo non e´ un numero. Simbolo decimale:";
    case NumberKind::Ambiguous: return "Migliaia o decimali? Il numero e´ ambiguo. Simbolo decimale:";
    default: return "";
    }
}

} // namespace ui
