/*
 * Gives a dialog a frame whose caption is bold, then hands the controls already inside it the
 * normal font back, so only the caption stands out.
 */
#include "app/selection/DialogParts.h"

#include "platform/ui/Controls.h"

QGroupBox *frmBoldFrame(QWidget *dlg, const char *caption, int left, int top, int width, int height)
{
    QGroupBox *frm = ui::addFrame(dlg, "Frm", caption, left, top, width, height);
    QFont bold = frm->font();
    bold.setBold(true);
    frm->setFont(bold);
    return frm;
}

void vNormalFontInside(QGroupBox *frm)
{
    QFont normal = frm->font();
    normal.setBold(false);
    for (QWidget *w : frm->findChildren<QWidget *>())
        w->setFont(normal);
}
