#include "app/coldroom/ColdRoomUi.h"

#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/Units.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPalette>

namespace coldroom {

namespace {

// Selects the whole text of a box when it receives the focus.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (auto *t = qobject_cast<QLineEdit *>(o))
                QMetaObject::invokeMethod(t, [t] { vSelTxt(t); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

QLabel *addLabel(ui::ControlArray<QLabel> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                 int width, int height)
{
    QLabel *l = arr.add(index, parent);
    l->setText(QString::fromUtf8(caption));
    ui::place(l, left, top, width, height);
    return l;
}

QLineEdit *addText(ui::ControlArray<QLineEdit> &arr, int index, QWidget *parent, int left, int top, int width,
                   int height)
{
    QLineEdit *t = arr.add(index, parent);
    t->setAlignment(Qt::AlignRight);
    ui::setMaxLength(t, 20);
    ui::setTag(t, QStringLiteral("x"));
    ui::place(t, left, top, width, height);
    ui::installKeyFilter(t);
    t->installEventFilter(new SelectOnFocus(t));
    return t;
}

QPushButton *addButton(ui::ControlArray<QPushButton> &arr, int index, QWidget *parent, const char *caption, int left,
                       int top, int width, int height)
{
    QPushButton *b = arr.add(index, parent);
    b->setText(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    ui::place(b, left, top, width, height);
    return b;
}

QRadioButton *addOption(ui::ControlArray<QRadioButton> &arr, int index, QWidget *parent, const char *caption,
                        int left, int top, int width, int height)
{
    QRadioButton *o = arr.add(index, parent);
    o->setText(QString::fromUtf8(caption));
    ui::place(o, left, top, width, height);
    return o;
}

QGroupBox *addFrame(ui::ControlArray<QGroupBox> &arr, int index, QWidget *parent, const char *caption, int left,
                    int top, int width, int height)
{
    QGroupBox *f = arr.add(index, parent);
    f->setTitle(QString::fromUtf8(caption));
    ui::place(f, left, top, width, height);
    return f;
}

std::string txt(const QLineEdit *t) { return t->text().toStdString(); }

void setTxt(QLineEdit *t, const std::string &s) { t->setText(QString::fromStdString(s)); }

void refuseBox(QLineEdit *t)
{
    t->setFocus();
    t->clear();
}

std::string cap(const QLabel *l) { return l->text().toStdString(); }

void setCap(QLabel *l, const std::string &s) { l->setText(QString::fromStdString(s)); }

void appendMainCaption(const std::string &text) { vAppendMainCaption(text); }

void doEvents() { QCoreApplication::processEvents(); }

void setPaleCyan(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(180, 255, 255));
    p.setColor(QPalette::Base, QColor(180, 255, 255));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

namespace {

struct ProductValue {
    const char *caption;
    int16_t iUm;
};

const ProductValue kProduct[6] = {{"Punto di congelamento", UM_TEMP},
                                  {"Contenuto acqua in %", UM_PCT},
                                  {"Calore di respirazione", UM_RESP_HEAT},
                                  {"Calore specifico prima del congelamento", UM_SPEC_HEAT},
                                  {"Calore specifico dopo il congelamento", UM_SPEC_HEAT},
                                  {"Calore latente di congelamento", UM_LAT_HEAT}};

} // namespace

QGroupBox *addProductFrame(ui::ControlArray<QGroupBox> &frm, ui::ControlArray<QLabel> &lbl, QWidget *parent)
{
    QGroupBox *pro = addFrame(frm, 0, parent, "Prodotto: ", 120, 60, 10320, 1260);
    for (int k = 0; k < 6; ++k) {
        const int col = k / 3, row = k % 3;
        const int x = 120 + col * 5160, y = 240 + row * kRowH;
        addLabel(lbl, 20 + k, pro, kProduct[k].caption, x, y, 3000);
        QLabel *v = addLabel(lbl, 100 + k, pro, "", x + 3060, y, 900);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setPaleCyan(v);
        addLabel(lbl, 80 + k, pro, "", x + 4000, y, 1000);
    }
    return pro;
}

void vSetProductUnits(ui::ControlArray<QLabel> &lbl)
{
    for (int k = 0; k < 6; ++k)
        vSetLblUm(lbl[80 + k], kProduct[k].iUm);
}

void addFieldRow(ui::ControlArray<QLabel> &lbl, ui::ControlArray<QLineEdit> &txt, QWidget *frame, int index,
                 const char *caption, int y)
{
    addLabel(lbl, index, frame, caption, 120, y, 2880);
    addText(txt, index, frame, 3060, y - 15, 900);
    addLabel(lbl, 60 + index, frame, "", 4000, y, 960);
}

} // namespace coldroom
