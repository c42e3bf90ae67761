#include "platform/ui/KeyFilter.h"

#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

namespace {

std::function<QString()> &sepProvider()
{
    static std::function<QString()> f;
    return f;
}

bool contains(const QString &text, const QString &part)
{
    // An empty separator counts as found, so it is never accepted as a key.
    return part.isEmpty() || text.contains(part);
}

bool isMark(int code) { return code == '.' || code == ','; }

int numericKey(int code, const KeyBoxState &s, const QString &decSep, bool *refusedMark)
{
    const NumericPlaces places = numericPlaces(s, decSep);
    // Either decimal mark: the decimal mark where the box takes decimals,
    // shown as the symbol in effect; refused where it takes none.
    if (isMark(code)) {
        if (places.decimals < 1 || decSep.size() != 1) {
            if (refusedMark)
                *refusedMark = true;
            return 0;
        }
        code = decSep.at(0).unicode();
    }

    QString accepted = QStringLiteral("-0123456789");
    if (!contains(s.text, decSep) && places.decimals >= 1)
        accepted += decSep;
    const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
    if (code < 32 || !accepted.contains(typed))
        return 0;
    if (code == '-' && s.selStart != 0 && s.text.size() > 1)
        return 0;

    const int caret = std::clamp(s.selStart, 0, static_cast<int>(s.text.size()));
    QString cand = s.text.left(caret) + typed + s.text.mid(caret);
    if (cand.startsWith(QLatin1Char('-')))
        cand.remove(0, 1);
    const int sepPos = decSep.isEmpty() ? -1 : cand.indexOf(decSep);
    const int decimals = sepPos >= 0 ? static_cast<int>(cand.size()) - sepPos - static_cast<int>(decSep.size()) : -1;
    int integers = sepPos >= 0 ? sepPos : static_cast<int>(cand.size());
    if (cand.contains(QLatin1Char('-')))
        --integers;
    if (s.selLength == 0 && (decimals > places.decimals || integers > places.integers))
        return 0;
    return code;
}

// Whether `text`, a whole numeric text, fits the box's places and length.
bool fitsBox(const QString &text, const KeyBoxState &s, const QString &decSep)
{
    const NumericPlaces places = numericPlaces(s, decSep);
    if (s.maxLength > 0 && text.size() > s.maxLength)
        return false;
    QString body = text;
    if (body.startsWith(QLatin1Char('-')))
        body.remove(0, 1);
    if (body.contains(QLatin1Char('-')))
        return false;
    const int sepPos = decSep.isEmpty() ? -1 : body.indexOf(decSep);
    if (sepPos >= 0 && body.indexOf(decSep, sepPos + 1) >= 0)
        return false;
    const int decimals = sepPos >= 0 ? static_cast<int>(body.size()) - sepPos - static_cast<int>(decSep.size()) : 0;
    const int integers = sepPos >= 0 ? sepPos : static_cast<int>(body.size());
    return integers <= places.integers && decimals <= places.decimals && (sepPos < 0 || places.decimals >= 1);
}

std::function<void()> &beepHook()
{
    static std::function<void()> f;
    return f;
}

std::function<void(const std::string &, const std::string &)> &refusalHook()
{
    static std::function<void(const std::string &, const std::string &)> f;
    return f;
}

void refuse(const std::string &italian, const std::string &tail)
{
    if (refusalHook())
        refusalHook()(italian, tail);
    else
        msgService().show(std::string(), italian + tail, MsgIcon::Critical, MsgButtons::Ok);
}

// The refusal of a number that does not fit the box, naming its places.
void refuseFit(const KeyBoxState &s, const QString &decSep)
{
    const NumericPlaces p = numericPlaces(s, decSep);
    refuse("Il numero non entra nella casella. Cifre intere, decimali:",
           " " + std::to_string(p.integers) + ", " + std::to_string(p.decimals) + " (\"" + decSep.toStdString() + "\")");
}

// The mark the user typed for the decimal mark a box holds: kept on the box
// while its text is the user's (the program's text clears it).
constexpr char kTypedMark[] = "typedDecimalMark";

QChar heldMark(const QLineEdit *box, const QString &decSep)
{
    const QString m = box->property(kTypedMark).toString();
    return m.size() == 1 ? m.at(0) : decSep.at(0);
}

// A mark typed into a box that holds its decimal mark already, of the other
// kind than the one typed for it: the box holds both marks and is read as a
// pasted text ("1.234" then "," is 1234 and the decimal mark). A text that
// does not read so, or does not fit, keeps the box as it was with a beep.
// True when the key was handled here.
bool typeSecondMark(QLineEdit *box, int code, const QString &decSep)
{
    if (!isMark(code) || decSep.size() != 1)
        return false;
    const KeyBoxState s = KeyFilter::stateOf(box);
    if (!s.mask.startsWith(QLatin1Char('#')) || numericPlaces(s, decSep).decimals < 1 || !s.text.contains(decSep))
        return false;
    const QChar held = heldMark(box, decSep);
    const QChar typed(code);
    if (held == typed)
        return false;
    const int from = std::clamp(s.selStart, 0, static_cast<int>(s.text.size()));
    QString before = s.text.left(from);
    QString after = s.text.mid(from + s.selLength);
    before.replace(decSep, held);
    after.replace(decSep, held);
    const QString raw = before + typed + after;
    const NumberText n = readNumberText(raw, decSep);
    const QString whole = n.text + (n.trailingMark ? decSep : QString());
    if (!n.ok() || !fitsBox(whole, s, decSep)) {
        beep();
        return true;
    }
    // The caret stays after the digits typed before it, and after the
    // decimal mark when the new mark is it.
    const bool newIsDecimal = !after.contains(QLatin1Char('.')) && !after.contains(QLatin1Char(','));
    int digits = 0;
    for (QChar c : before)
        digits += c.isDigit() ? 1 : 0;
    int caret = 0;
    for (int seen = 0; caret < whole.size() && seen < digits; ++caret)
        seen += whole.at(caret).isDigit() ? 1 : 0;
    if (newIsDecimal && caret < whole.size() && whole.mid(caret, decSep.size()) == decSep)
        caret += static_cast<int>(decSep.size());
    box->setSelection(0, static_cast<int>(s.text.size()));
    box->insert(whole);
    box->setCursorPosition(caret);
    box->setProperty(kTypedMark, QString(newIsDecimal ? typed : held));
    return true;
}

} // namespace

NumericPlaces numericPlaces(const KeyBoxState &s, const QString &decSep)
{
    NumericPlaces p;
    const int sepInMask = decSep.isEmpty() ? -1 : s.mask.indexOf(decSep);
    if (sepInMask >= 0) {
        p.integers = sepInMask;
        p.decimals = static_cast<int>(s.mask.size()) - sepInMask - static_cast<int>(decSep.size());
    } else {
        p.integers = s.maxLength;
    }
    return p;
}

void setBeep(std::function<void()> f) { beepHook() = std::move(f); }

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setRefusalSink(std::function<void(const std::string &, const std::string &)> sink)
{
    refusalHook() = std::move(sink);
}

int filterKey(int code, const KeyBoxState &s, const QString &decSep, bool *refusedMark)
{
    if (code == kKeyBackspace)
        return code;
    if (code == kKeyEnter)
        return 0;
    // The typing limit: a character that would make the text longer than
    // the box's maximum length is held back.
    if (s.maxLength > 0 && s.text.size() - s.selLength >= s.maxLength)
        return 0;
    if (code == '\'')
        return kAcuteAccent;
    if (s.mask.isEmpty())
        return code;
    const QChar kind = s.mask.at(0);
    if (kind == QLatin1Char('x'))
        return code;
    if (kind == QLatin1Char('X'))
        return (code >= 'a' && code <= 'z') ? code - 32 : code;
    if (kind == QLatin1Char('#'))
        return numericKey(code, s, decSep, refusedMark);
    return code;
}

void setDecimalSeparatorProvider(std::function<QString()> provider) { sepProvider() = std::move(provider); }

QString decimalSeparator() { return sepProvider() ? sepProvider()() : QStringLiteral("."); }

KeyBoxState KeyFilter::stateOf(const QLineEdit *box)
{
    KeyBoxState s;
    s.text = box->text();
    s.maxLength = maxLength(box);
    s.mask = tag(box);
    if (box->hasSelectedText()) {
        s.selStart = box->selectionStart();
        s.selLength = static_cast<int>(box->selectedText().size());
    } else {
        s.selStart = box->cursorPosition();
    }
    return s;
}

void KeyFilter::typeFiltered(QLineEdit *box, const QString &text)
{
    if (box->isReadOnly())
        return;
    const QString sep = decimalSeparator();
    for (char32_t c : text.toUcs4()) {
        const int code = static_cast<int>(c);
        if (code < 32)
            continue; // line ends and tabs are dropped
        const int out = filterKey(code, stateOf(box), sep);
        if (out == 0)
            continue;
        const char32_t ch = static_cast<char32_t>(out);
        box->insert(QString::fromUcs4(&ch, 1));
    }
}

void KeyFilter::pasteFiltered(QLineEdit *box, const QString &text)
{
    if (box->isReadOnly())
        return;
    const KeyBoxState s = stateOf(box);
    if (!s.mask.startsWith(QLatin1Char('#'))) {
        typeFiltered(box, text);
        return;
    }
    if (text.trimmed().isEmpty())
        return;
    const QString sep = decimalSeparator();
    const NumberText read = readNumberText(text, sep);
    if (!read.ok()) {
        refuse(read.kind == NumberKind::Ambiguous ? numberRefusalText(read.kind)
                                                  : "Il testo incollato non e´ un numero. Simbolo decimale:",
               " \"" + sep.toStdString() + "\"");
        return;
    }
    const QString number = read.text;
    const int from = std::clamp(s.selStart, 0, static_cast<int>(s.text.size()));
    const QString whole = s.text.left(from) + number + s.text.mid(from + s.selLength);
    if (!fitsBox(whole, s, sep)) {
        refuseFit(s, sep);
        return;
    }
    box->setSelection(from, s.selLength);
    box->insert(number);
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        auto *ce = static_cast<QContextMenuEvent *>(event);
        QPointer<QMenu> menu = box->createStandardContextMenu();
        // The menu's paste becomes a paste through the filter. (Qt names the
        // action "edit-paste" only from 6.5 on; before, its text tells.)
        for (QAction *a : menu->actions()) {
            if (a->objectName() != QLatin1String("edit-paste") && !a->text().startsWith(QLineEdit::tr("&Paste")))
                continue;
            auto *paste = new QAction(a->text(), menu);
            paste->setObjectName(QStringLiteral("edit-paste"));
            paste->setEnabled(a->isEnabled());
            connect(paste, &QAction::triggered, box, [box] { pasteFiltered(box, QApplication::clipboard()->text()); });
            menu->insertAction(a, paste);
            menu->removeAction(a);
            break;
        }
        menu->exec(ce->globalPos());
        delete menu;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
        // The middle-button paste of the selection (X11).
        QClipboard *cb = QApplication::clipboard();
        if (cb->supportsSelection() && !box->isReadOnly()) {
            box->deselect();
            pasteFiltered(box, cb->text(QClipboard::Selection));
        }
        return true;
    }
    if (event->type() == QEvent::Drop) {
        // Dropped text lands where it is dropped, through the same rules.
        auto *de = static_cast<QDropEvent *>(event);
        if (!de->mimeData()->hasText() || box->isReadOnly()) {
            de->ignore();
            return true;
        }
        box->deselect();
        box->setCursorPosition(box->cursorPositionAt(de->position().toPoint()));
        pasteFiltered(box, de->mimeData()->text());
        de->setDropAction(Qt::CopyAction);
        de->accept();
        box->setFocus();
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        // Text composed by an input method (dead keys, compose) goes through
        // the same rules as typed text.
        auto *ime = static_cast<QInputMethodEvent *>(event);
        if (ime->commitString().isEmpty() || !ime->preeditString().isEmpty())
            return false;
        typeFiltered(box, ime->commitString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke == QKeySequence::Paste || (ke->key() == Qt::Key_Insert && ke->modifiers() == Qt::ShiftModifier)) {
        pasteFiltered(box, QApplication::clipboard()->text());
        return true;
    }
    // Keys that move the focus, edit or cancel, rather than type a character.
    switch (ke->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QList<uint> ucs = ke->text().toUcs4();
    if (ucs.isEmpty())
        return false; // keys that type nothing: arrows, Delete, Home, ...
    const int code = static_cast<int>(ucs.front());
    if (code == kKeyBackspace)
        return false;
    if (code == kKeyEnter || code == '\n') {
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return true;
    }
    // A read-only box takes nothing: Qt's own handling ignores the key.
    if (box->isReadOnly())
        return false;
    const QString sep = decimalSeparator();
    if (typeSecondMark(box, code, sep))
        return true;
    bool refusedMark = false;
    const KeyBoxState s = stateOf(box);
    const int out = filterKey(code, s, sep, &refusedMark);
    if (refusedMark) {
        // A decimal in a box of whole numbers: the text typed is refused
        // whole, never read without its mark.
        box->selectAll();
        box->del();
        refuseFit(s, sep);
        return true;
    }
    if (out == 0)
        return true;
    // The mark typed for the box's decimal mark.
    const bool mark = isMark(code) && sep.size() == 1 && out == sep.at(0).unicode();
    if (out == code) {
        if (mark)
            box->setProperty(kTypedMark, QString(QChar(code)));
        return false;
    }
    const char32_t ch = static_cast<char32_t>(out);
    box->insert(QString::fromUcs4(&ch, 1));
    if (mark)
        box->setProperty(kTypedMark, QString(QChar(code)));
    return true;
}

void installKeyFilter(QLineEdit *box)
{
    static KeyFilter *filter = new KeyFilter(qApp);
    box->installEventFilter(filter);
    if (box->property("keyFilterWatch").toBool())
        return;
    box->setProperty("keyFilterWatch", true);
    // The mark typed for the decimal mark holds while the text is the
    // user's and still has that mark.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        const QString sep = decimalSeparator();
        if (!box->isModified() || sep.isEmpty() || !text.contains(sep))
            box->setProperty(kTypedMark, QVariant());
    });
}

} // namespace ui
