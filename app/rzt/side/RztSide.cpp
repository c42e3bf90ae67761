/*
 * Each entry point builds its dialog on the stack, shows it modally and returns once it closes, so
 * the answers are in stDag and the other program state by then. The history picker is loaded first
 * and is shown only when it lists a row. vWireRztSide packs these calls into an RztSideTools value
 * and hands it to the configurator.
 */
#include "app/rzt/side/RztSide.h"

#include "app/rzt/side/FrmRztDatAgg.h"
#include "app/rzt/side/FrmRztDefLenPac.h"
#include "app/rzt/side/FrmRztStory.h"
#include "app/rzt/side/FrmRztPrt.h"
#include "app/catalog/RztConf.h"
#include "app/output/PrtLayout.h"
#include "app/rzt/window/RztSideTools.h"
#include "app/core/FrmMain.h"
#include "platform/ui/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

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

void vRztStory(QWidget *parent)
{
    FrmRztStory f(parent);
    f.load();
    // Nothing listed: "Nessun prodotto rispondente" has been shown; no choice.
    if (f.iRows() <= 0) {
        // An empty key with iStoReCo 0 is read by vShowHistory as no choice, so it returns without
        // loading anything.
        stDag.szPkSKey.clear();
        stDag.iStoReCo = 0;
        return;
    }
    f.showModal();
}

void vRztAskPrt(QWidget *parent)
{
    FrmRztPrt f(parent);
    f.showModal();
}

void vWireRztSide()
{
    RztSideTools t;
    // The parent is looked up each time a tool runs, not at wiring, so each dialog opens over
    // whatever modal window is active then.
    t.defMot = [] { return bRztDefMot(QApplication::activeModalWidget()); };
    t.datAgg = [] { vRztDatAgg(QApplication::activeModalWidget()); };
    t.defLenPac = [] { vRztDefLenPac(QApplication::activeModalWidget()); };
    t.story = [] { vRztStory(QApplication::activeModalWidget()); };
    t.askPrt = [] { vRztAskPrt(QApplication::activeModalWidget()); };
    t.layout = [](int iPage) { return rztLayout(iPage); };
    vSetRztSideTools(std::move(t));
}
