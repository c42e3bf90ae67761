#include "platform/ui/KeyFilter.h"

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

int numericKey(int code, const KeyBoxState &s, const QString &decSep)
{
    const QString &mask = s.mask;
    int intPlaces = 0;
    int decPlaces = 0;
    const int sepInMask = decSep.isEmpty() ? -1 : mask.indexOf(decSep);
    if (sepInMask >= 0) {
        intPlaces = sepInMask;
        decPlaces = static_cast<int>(mask.size()) - sepInMask - static_cast<int>(decSep.size());
    } else {
        intPlaces = s.maxLength;
    }

    QString accepted = QStringLiteral("-0123456789");
    if (!contains(s.text, decSep) && decPlaces >= 1)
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
    if (s.selLength == 0 && (decimals > decPlaces || integers > intPlaces))
        return 0;
    return code;
}

} // namespace

int filterKey(int code, const KeyBoxState &s, const QString &decSep)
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
        return numericKey(code, s, decSep);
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

void KeyFilter::pasteFiltered(QLineEdit *box, const QString &text)
{
    if (box->isReadOnly())
        return;
    const QString sep = decimalSeparator();
    for (char32_t c : text.toUcs4()) {
        const int code = static_cast<int>(c);
        if (code < 32)
            continue; // line ends and tabs of the pasted text are dropped
        const int out = filterKey(code, stateOf(box), sep);
        if (out == 0)
            continue;
        const char32_t ch = static_cast<char32_t>(out);
        box->insert(QString::fromUcs4(&ch, 1));
    }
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
        pasteFiltered(box, ime->commitString());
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
    const int out = filterKey(code, stateOf(box), decimalSeparator());
    if (out == 0)
        return true;
    if (out == code)
        return false;
    const char32_t ch = static_cast<char32_t>(out);
    box->insert(QString::fromUcs4(&ch, 1));
    return true;
}

void installKeyFilter(QLineEdit *box)
{
    static KeyFilter *filter = new KeyFilter(qApp);
    box->installEventFilter(filter);
}

} // namespace ui
