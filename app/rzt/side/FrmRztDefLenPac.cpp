/*
 * Builds and runs the pack-length dialog. The constructor lays out one Ok button and two number
 * boxes in a frame. Form_Load translates the captions and fills the boxes from stDag. iOn_Check
 * reads both boxes back into stDag, the length first, and refuses the close at the first box that
 * fails.
 */
#include "app/rzt/side/FrmRztDefLenPac.h"

#include "app/catalog/RztConf.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/DialogParts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

#include <cmath>

FrmRztDefLenPac::FrmRztDefLenPac(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztDefLenPac"));
    setWindowTitle(QStringLiteral("Inserimento Lunghezza Pacco"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is given in twips and then frozen, so the fixed dialog cannot be resized.
    ui::setClientSizeTwips(this, 4680, 1800);
    setFixedSize(size());

    ui::addButton(Cmd, ui::kCmdOk, this, "&Ok", 120, 60, 1500, 315);
    Cmd.onClick([this](int i) { vCmdClose(i); });

    Frm = frmBoldFrame(this, "", 120, 480, 4440, 1200);
    ui::addLabel(Lbl, 4, Frm, "Lunghezza pacco", 120, 330, 2040);
    ui::addText(Txt, 4, Frm, 2220, 300, 1140, 285);
    // Lbl 64 holds the unit name of the length box; vShowLenPac fills it for the units in use.
    ui::addLabel(Lbl, 64, Frm, "", 3420, 330, 900);
    ui::addLabel(Lbl, 0, Frm, "Tubi in altezza", 120, 720, 2040);
    ui::addText(Txt, 0, Frm, 2220, 690, 1140, 285, {.maxLength = 50});
    vNormalFontInside(Frm);
}

void FrmRztDefLenPac::Form_Load()
{
    vTranslateFrm(this);
    vShowLenPac();
}

// The dialog has no title entry of its own: it shows the entry the
// configurator's pack-length list has always shown.
void FrmRztDefLenPac::Form_Activate() { vSetStsBar(FRM_DEF_REF); }

void FrmRztDefLenPac::vShowLenPac()
{
    vSetTxtVal(Txt[4], stDag.flLenPac, UM_THICK);
    ui::setBoxText(Txt[0], QString::fromStdString(vb::Trim(std::to_string(stDag.i_TubAlt))));
    vSetLblTxtUm(Lbl[64], UM_THICK, Txt[4]);
}

// Returns true when box i is refused, with its message shown and the box marked by refuseBox, and
// false when the value is accepted; the value read goes into stDag in both cases.
bool FrmRztDefLenPac::bChkLenPacTxt(int i)
{
    const std::string caption = Lbl[i]->text().toStdString();
    if (i == 4) {
        stDag.flLenPac = flTxtVal(Txt[4], UM_THICK);
        // A length of 0 is refused, the longest taken: the message says so.
        const std::string range = szRangeRefusal(stDag.flLenPac, 0, false, kLenPacMax, true, caption, UM_THICK);
        // The box is rewritten from the stored value, so it shows the length as it was read.
        vSetTxtVal(Txt[4], stDag.flLenPac, UM_THICK);
        if (range.empty())
            return false;
        vMsgErrRaw(range);
    } else {
        const double v = flVar2Dbl(vb::Variant(Txt[0]->text().toStdString()));
        // A number beyond the 16-bit range is refused like any other.
        stDag.i_TubAlt = std::fabs(v) < 32767 ? iVar2Int(vb::Variant(v)) : 0;
        if (stDag.i_TubAlt > 0 && stDag.i_TubAlt < 100)
            return false;
        vMsgErrRaw(caption + " " + szTranslate("compreso tra 0 e 100"));
    }
    ui::refuseBox(Txt[i]);
    return true;
}

bool FrmRztDefLenPac::iOn_Check()
{
    // The count is checked only once the length passes, so at most one message shows.
    if (bChkLenPacTxt(4))
        return false;
    return !bChkLenPacTxt(0);
}
