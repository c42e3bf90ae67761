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

std::string txt(const QLineEdit *t) { return t->text().toStdString(); }

void setTxt(QLineEdit *t, const std::string &s) { ui::setBoxText(t, QString::fromStdString(s)); }

std::string cap(const QLabel *l) { return l->text().toStdString(); }

void setCap(QLabel *l, const std::string &s) { l->setText(QString::fromStdString(s)); }

void appendMainCaption(const std::string &text) { vAppendMainCaption(text); }

void doEvents() { QCoreApplication::processEvents(); }

void setPaleCyan(QWidget *w) { ui::setBackColor(w, QColor(180, 255, 255)); }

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
    QGroupBox *pro = ui::addFrame(frm, 0, parent, "Prodotto: ", 120, 60, 11400, 1260);
    for (int k = 0; k < 6; ++k) {
        const int col = k / 3, row = k % 3;
        const int x = 120 + col * 5760, y = 240 + row * kRowH;
        ui::addLabel(lbl, 20 + k, pro, kProduct[k].caption, x, y, 3000);
        QLabel *v = ui::addLabel(lbl, 100 + k, pro, "", x + 3060, y, 900);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setPaleCyan(v);
        ui::addLabel(lbl, 80 + k, pro, "", x + 4000, y, 1000);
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
    ui::addLabel(lbl, index, frame, caption, 120, y, 3060);
    ui::addText(txt, index, frame, 3240, y - 15, 1140);
    ui::addLabel(lbl, 60 + index, frame, "", 4440, y, 1080);
}

} // namespace coldroom
