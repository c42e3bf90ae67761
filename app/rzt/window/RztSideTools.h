#pragma once
// The side windows the configurator opens: the motor and fan editor, the
// additional-data and pack-length dialogs, the history picker, the print
// dialog and the three layouts of the RZT sheet. They live in a folder of
// their own; whoever builds them hands them to the configurator here (the
// program does it at start-up), so the configurator needs nothing of theirs
// but these entry points. A tool left empty opens nothing.
//
// Before a tool runs the configurator sets giRetCmd to "&Uscita" (100), so a
// dialog that closes without choosing leaves no stale code behind. What each
// tool hands back:
//   defMot   true when the editor changed the motor or fan catalogue
//            (bRztCatChg cleared before it opens, read after it closes)
//   datAgg   edits stDag in place (the tube keys pkTubo_L / pkTubo_H are set
//            by the configurator before it opens)
//   defLenPac stDag.flLenPac and stDag.i_TubAlt
//   story    stDag.szPkSKey ("" for no choice) and stDag.iStoReCo (2 print,
//            3 recall)
//   askPrt   giRetCmd 0 ("Pagina 1") or 1 ("Pagina 2") and the texts in
//            gszCus, gszNo0, gszNo1; any other giRetCmd prints nothing
//   layout   a new, empty layout of page 1 (PrtRZN1), 2 (PrtRZN2, with the
//            images TechImgDx, TechImgCe, TechImgSx) or 4 (PrtRZN4)
#include <functional>
#include <memory>

class PrtLayout;

struct RztSideTools {
    std::function<bool()> defMot;
    std::function<void()> datAgg;
    std::function<void()> defLenPac;
    std::function<void()> story;
    std::function<void()> askPrt;
    std::function<std::unique_ptr<PrtLayout>(int iPage)> layout;
};

// The tools in use (all empty until set).
RztSideTools &rztSideTools();
void vSetRztSideTools(RztSideTools tools);

// Pages of the RZT sheet as the layout tool names them.
inline constexpr int kRztPage1 = 1; // PrtRZN1
inline constexpr int kRztPage2 = 2; // PrtRZN2
inline constexpr int kRztPage4 = 4; // PrtRZN4
