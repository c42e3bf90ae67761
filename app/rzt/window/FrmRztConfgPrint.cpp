// "Stampa" of the configurator: the print dialog, then the chosen page of
// the RZT sheet filled from the record and previewed.
#include "app/rzt/window/FrmRztConfg.h"

#include "app/core/State.h"
#include "app/output/PrtLayout.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "app/rzt/window/RztPrtFill.h"
#include "app/rzt/window/RztSideTools.h"
#include "platform/vb/Text.h"

#include <QApplication>

using namespace rztwin;

RztPrtCaptions FrmRztConfg::prtCaptions() const
{
    RztPrtCaptions c;
    c.szTemAria = szCap(1);
    c.szUmiRela = szCap(2);
    c.szAltitud = szCap(3);
    c.szNumRang = szCap(108);
    c.szSpessor = szCap(210);
    c.szPasso = szCap(211);
    c.szAlette = vb::Trim(Frm[6]->title().toStdString());
    c.bUsrLenPac = bUsrLenPac_;
    return c;
}

void FrmRztConfg::vAskRztPrt()
{
    giCtxType = kCtxRzt;
    // The dialog shows the record's texts and is asked every time: the page
    // is always the one the user presses now.
    gszCus = conf_.szCus;
    gszNo0 = conf_.szNo0;
    gszNo1 = conf_.szNo1;
    giRetCmd = CMD_USCITA;
    if (rztSideTools().askPrt)
        rztSideTools().askPrt();
    if (giRetCmd == 0 || giRetCmd == 1) {
        conf_.szCus = vb::Trim(gszCus);
        conf_.szNo0 = vb::Trim(gszNo0);
        conf_.szNo1 = vb::Trim(gszNo1);
    }
}

void FrmRztConfg::vPrintRzt()
{
    if (conf_.stCalOut.flLenPak == 0)
        return;
    vAskRztPrt();
    if (giRetCmd == 0)
        vPrintPage(kRztPage1);
    else if (giRetCmd == 1)
        vPrintPage(conf_.i_Massica == 1 ? kRztPage4 : kRztPage2);
}

void FrmRztConfg::vPrintPage(int iPage)
{
    if (!rztSideTools().layout)
        return;
    std::unique_ptr<PrtLayout> lay = rztSideTools().layout(iPage);
    if (!lay)
        return;
    const bool bSel = conf_.iCalcType == 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (iPage == kRztPage1)
        vFillPrtRzn1(*lay, conf_, stDag, bSel, prtCaptions());
    else if (iPage == kRztPage4)
        vFillPrtRzn4(*lay, conf_, stDag, bSel, prtCaptions());
    else
        vFillPrtRzn2(*lay, conf_, stDag, bSel, prtCaptions());
    lay->update();
    QApplication::restoreOverrideCursor();
    lay->showModal();
}
