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

// The windows of the road, each shown modally with giRetCmd set to
// "&Uscita" first, so that a window closed by its frame, or a value left by
// an earlier dialog, never counts as "&Ok".
void vShowDefCell();
void vShowDefCellCong();
void vShowDefCellCons();
void vShowHlp();

} // namespace coldroom
