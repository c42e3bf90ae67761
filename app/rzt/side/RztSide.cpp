#include "app/rzt/side/RztSide.h"

#include "app/rzt/side/FrmRztDatAgg.h"
#include "app/rzt/side/FrmRztDefLenPac.h"
#include "platform/ui/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

bool bRztCatChg = false;
int32_t lRztMotKey = 0;
int32_t lRztVenKey = kRztNoVen;

void vRztBoxOn(QLineEdit *box)
{
    box->setEnabled(true);
    ui::setBackColor(box, QApplication::palette().color(QPalette::Base));
}

void vRztBoxOff(QLineEdit *box)
{
    box->setEnabled(false);
    ui::setBackColor(box, QColor(180, 255, 255));
}

void vRztDatAgg(QWidget *parent)
{
    FrmRztDatAgg f(parent);
    f.showModal();
}

void vRztDefLenPac(QWidget *parent)
{
    FrmRztDefLenPac f(parent);
    f.showModal();
}
