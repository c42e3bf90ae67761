#pragma once
// What the two small dialogs of the selections share: one bold frame whose
// rows keep the normal font.
#include <QGroupBox>

// The frame "Frm" with a bold caption, placed in twips.
QGroupBox *frmBoldFrame(QWidget *dlg, const char *caption, int left, int top, int width, int height);
// Every control inside the frame takes the normal (not bold) font.
void vNormalFontInside(QGroupBox *frm);
