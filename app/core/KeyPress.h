#pragma once
// The input key filter of the program's text boxes, with the decimal
// separator in use (gszDecSep). Windows install it with
// ui::installKeyFilter(box) and set the mask with the units table
// (vSetTxtUm) or ui::setTag.
class QLineEdit;

// The character to insert for `iKeyAscii` typed into `txt` (0: discarded;
// Enter gives 0 and the caller moves the focus).
int vChkKeyPress(const QLineEdit *txt, int iKeyAscii);
