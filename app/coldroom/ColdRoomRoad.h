#pragma once
// The cold-room road of the main window: the room definition, then the
// second step that suits the application (the help picture first for
// freezing). The main window runs the road; this module gives it the
// windows.

namespace coldroom {

// Gives the main window's "Cella" button and menu item their windows.
void vWireColdRoom();
// Resets stCella and stCellaUlt and clears their bUltCalc flags (main
// window load).
void vResetCellaRecords();

// The windows of the road, each shown modally; each leaves the button that
// closed it in giRetCmd (a close by the frame counts as "&Uscita"), so a
// value left by an inner dialog never decides the next step.
//
// A road left without a finished calculation (the room definition or the
// second step closed by anything but a finished "&Ok") puts the last
// finished room back in stCella, whole: the selections never take a room
// temperature and a load that did not belong together, nor lose the last
// room because a new one was begun and left.
void vShowDefCell();
void vShowDefCellCong();
void vShowDefCellCons();
void vShowHlp();

} // namespace coldroom
