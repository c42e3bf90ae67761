#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"

#include "platform/ui/KeyFilter.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPalette>

namespace ui {

namespace {

constexpr char kBoxText[] = "programText";
constexpr char kBoxValue[] = "programValue";

// Selects the whole text of a box when it receives the focus, the caret at
// its start so that the box shows the start of its text.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (auto *t = qobject_cast<QLineEdit *>(o))
                QMetaObject::invokeMethod(
                    t,
                    [t] {
                        const int n = static_cast<int>(t->text().size());
                        t->setSelection(n, -n);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }
};

QString familyOfProgram()
{
    static const QString family = [] {
        const QString wanted = QStringLiteral("Liberation Sans");
        if (QFontDatabase::families().contains(wanted))
            return wanted;
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

} // namespace

QFont programFont(double pointSize, bool bold)
{
    QFont f(familyOfProgram());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void placeNamed(QWidget *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromUtf8(name));
    place(w, left, top, width, height);
}

QLabel *addLabel(ControlArray<QLabel> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                 int width, int height)
{
    QLabel *l = arr.add(index, parent);
    l->setText(QString::fromUtf8(caption));
    place(l, left, top, width, height);
    return l;
}

QLabel *addLabel(QWidget *parent, const char *name, const char *caption, int left, int top, int width, int height)
{
    auto *l = new QLabel(QString::fromUtf8(caption), parent);
    placeNamed(l, name, left, top, width, height);
    return l;
}

void setUpTextBox(QLineEdit *box, const TextOpts &opts)
{
    box->setAlignment(opts.align | Qt::AlignVCenter);
    setMaxLength(box, opts.maxLength);
    setTag(box, opts.mask);
    installKeyFilter(box);
    if (opts.selectOnEntry)
        box->installEventFilter(new SelectOnEntry(box));
    // Text the program sets (the box is then not modified) shows from its
    // start; what the user types keeps the caret where it is.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified() && !box->hasFocus())
            box->setCursorPosition(0);
    });
}

QLineEdit *addText(ControlArray<QLineEdit> &arr, int index, QWidget *parent, int left, int top, int width,
                   int height, const TextOpts &opts)
{
    QLineEdit *t = arr.add(index, parent);
    setUpTextBox(t, opts);
    place(t, left, top, width, height);
    return t;
}

QLineEdit *addText(QWidget *parent, const char *name, int left, int top, int width, int height, const TextOpts &opts)
{
    auto *t = new QLineEdit(parent);
    setUpTextBox(t, opts);
    placeNamed(t, name, left, top, width, height);
    return t;
}

QPushButton *addButton(ControlArray<QPushButton> &arr, int index, QWidget *parent, const char *caption, int left,
                       int top, int width, int height)
{
    QPushButton *b = arr.add(index, parent);
    b->setText(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    place(b, left, top, width, height);
    return b;
}

QRadioButton *addOption(ControlArray<QRadioButton> &arr, int index, QWidget *parent, const char *caption, int left,
                        int top, int width, int height)
{
    QRadioButton *o = arr.add(index, parent);
    o->setText(QString::fromUtf8(caption));
    place(o, left, top, width, height);
    return o;
}

QCheckBox *addCheck(ControlArray<QCheckBox> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                    int width, int height)
{
    QCheckBox *c = arr.add(index, parent);
    c->setText(QString::fromUtf8(caption));
    place(c, left, top, width, height);
    return c;
}

QGroupBox *addFrame(ControlArray<QGroupBox> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                    int width, int height)
{
    QGroupBox *f = arr.add(index, parent);
    f->setTitle(QString::fromUtf8(caption));
    place(f, left, top, width, height);
    return f;
}

QGroupBox *addFrame(QWidget *parent, const char *name, const char *caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(QString::fromUtf8(caption), parent);
    placeNamed(f, name, left, top, width, height);
    return f;
}

QComboBox *addCombo(ControlArray<QComboBox> &arr, int index, QWidget *parent, int left, int top, int width, int height)
{
    QComboBox *c = arr.add(index, parent);
    place(c, left, top, width, height);
    return c;
}

QComboBox *addCombo(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *c = new ListBox(parent);
    placeNamed(c, name, left, top, width, height);
    return c;
}

void setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

void setBoxValue(QLineEdit *box, const QString &text, double value)
{
    setBoxText(box, text);
    box->setProperty(kBoxText, text);
    box->setProperty(kBoxValue, value);
}

std::optional<double> boxValue(const QLineEdit *box)
{
    const QVariant text = box->property(kBoxText);
    if (!text.isValid() || text.toString() != box->text())
        return std::nullopt;
    return box->property(kBoxValue).toDouble();
}

void refuseBox(QLineEdit *box)
{
    box->setFocus();
    box->clear();
}

void setBackColor(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

void vBoldCaption(QGroupBox *frm)
{
    frm->setFont(programFont(8.25, true));
    for (QWidget *w : frm->findChildren<QWidget *>())
        w->setFont(programFont());
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

} // namespace ui
