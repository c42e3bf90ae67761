#pragma once
// What the side windows of the configurable RZT line share with the
// configurator that opens them, and the plain entry points through which it
// opens them: each shows its window modally and returns when it closes.
#include "app/catalog/RztQueries.h"
#include "app/core/State.h"

#include <cstdint>
#include <memory>

class PrtLayout;
class QWidget;

// The editor's and the viewer's answers (bRztCatChg, lRztMotKey,
// lRztVenKey) are program state, declared in State.h.

// The motor, fan and curve editor; true when it changed the catalogue
// (bRztCatChg).
bool bRztDefMot(QWidget *parent = nullptr);
// The additional-data dialog: edits stDag in place on "Salva".
void vRztDatAgg(QWidget *parent = nullptr);
// The pack-length dialog: stDag.flLenPac and stDag.i_TubAlt.
void vRztDefLenPac(QWidget *parent = nullptr);
// The history picker: stDag.szPkSKey and stDag.iStoReCo (0 none, 2 print,
// 3 recall).
void vRztStory(QWidget *parent = nullptr);
// The print dialog: giRetCmd 0 ("Pagina 1") or 1 ("Pagina 2"), the texts in
// gszCus, gszNo0, gszNo1 and the printer in stUsrCfg.szPrnPref.
void vRztAskPrt(QWidget *parent = nullptr);
// A new, empty layout of the RZT sheet: page 1 (PrtRZN1), 2 (PrtRZN2) or 4
// (PrtRZN4); nullptr for any other page.
std::unique_ptr<PrtLayout> rztLayout(int iPage, QWidget *parent = nullptr);

// Deleting a motor or a fan (iDelRztPart) is a catalogue query.

// Hands these entry points to the configurator (the program does it at
// start-up).
void vWireRztSide();

// Boxes of the side windows: enabled on the window colour, or disabled on
// the pale cyan of values that cannot be typed.
class QLineEdit;
void vRztBoxOn(QLineEdit *box);
void vRztBoxOff(QLineEdit *box);
