/*
 * Dialog for the dimension limits of a selection: rows for height, length, depth, internal volume
 * and fan diameter, each tied by a table to a unit kind and a field of ST_LMT_DIM. Form_Load notes
 * the opening window and shows the limits of stLmtDim; Form_Activate uses that window to pick the
 * rows shown. On "&Ok", iOn_Check refuses shown boxes that are not numbers. Form_Ok then reads
 * every row into a copy, sets gbLmtDim and stores the copy in stLmtDim.
 */
#include "app/selection/FrmLmtDim.h"

#include <cmath>

#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/DialogParts.h"
#include "app/selection/SelHelpers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/Twips.h"

namespace {

struct Row {
    const char *caption;
    int iUm;
    double ST_LMT_DIM::*limit;
};
const Row kRows[5] = {
    {"Altezza massima", UM_THICK, &ST_LMT_DIM::gflLmtH},
    {"Lunghezza massima", UM_THICK, &ST_LMT_DIM::gflLmtL},
    {"Profondita' massima", UM_THICK, &ST_LMT_DIM::gflLmtP},
    {"Volume interno", UM_VOL_DM3, &ST_LMT_DIM::gflLmtVol},
    {"Diametro minimo ventilatore", UM_THICK, &ST_LMT_DIM::gflLmtDiaVen},
};

} // namespace

FrmLmtDim::FrmLmtDim(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmLmtDim"));
    setWindowTitle(QStringLiteral("Limiti dimensionali"));
    ui::setClientSizeTwips(this, 4410, 2730);

    ui::addButton(Cmd, ui::kCmdUscita, this, "&Uscita", 60, 60, 1500, 300);
    ui::addButton(Cmd, ui::kCmdOk, this, "&Ok", 1680, 60, 1500, 300);
    Cmd.onClick([this](int i) { vCmdClose(i); });

    Frm = frmBoldFrame(this, "Dimensioni", 60, 480, 4290, 2190);
    for (int i = 0; i < 5; ++i) {
        const int top = 300 + 360 * i;
        ui::addLabel(Lbl, i, Frm, kRows[i].caption, 120, top + 45, 2640);
        ui::addText(Txt, i, Frm, 2790, top, 855, 315);
        QLabel *um = ui::addLabel(Lbl, 60 + i, Frm, "", 3675, top + 45, 555);
        um->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    vNormalFontInside(Frm);
}

void FrmLmtDim::Form_Load()
{
    // The window that opens the dialog is still the one activated last.
    iOpener_ = giFrmAct;
    vTranslateFrm(this);
    vInitForm();
}

void FrmLmtDim::vSetFldUm(int i, int iUm) { vSetLblTxtUm(Lbl[60 + i], iUm, Txt[i]); }

void FrmLmtDim::vInitForm()
{
    for (int i = 0; i < 5; ++i) {
        vSetFldUm(i, kRows[i].iUm);
        const double fl = stLmtDim.*kRows[i].limit;
        // A limit of 0 (no limit) shows as a blank box; any other limit is shown in the row's
        // unit. The exact SI value travels with the box, so Form_Ok can keep it when the text is
        // left alone.
        ui::setBoxValue(Txt[i], fl != 0 ? QString::fromStdString(szFmtUm(fl, kRows[i].iUm)) : QString(), fl);
    }
}

void FrmLmtDim::vShowRow(int i, bool bShow)
{
    Lbl[i]->setHidden(!bShow);
    Lbl[60 + i]->setHidden(!bShow);
    Txt[i]->setHidden(!bShow);
}

void FrmLmtDim::Form_Activate()
{
    vSetStsBar(FRM_LMT_DIM);
    vShowRow(4, iOpener_ == FRM_SEL_CONDE || iOpener_ == FRM_SEL_DRYCO);
    vShowRow(3, false);
}

bool FrmLmtDim::iOn_Check()
{
    // Read as 0, such a text would lift the limit the user believes set.
    for (int i = 0; i < 5; ++i) {
        if (Txt[i]->isHidden() || !bBoxNotNumber(Txt[i]))
            continue;
        vMsgErrRaw(szNotNumberFieldMsg(Lbl[i]->text().toStdString()));
        Txt[i]->setFocus();
        Txt[i]->selectAll();
        return false;
    }
    return true;
}

bool FrmLmtDim::Form_Ok()
{
    ST_LMT_DIM st = stLmtDim;
    for (int i = 0; i < 5; ++i) {
        // A box left as it was shown keeps its limit exactly (the display
        // rounding of imperial units never moves a limit); any other is read
        // as the number it shows, in the row's unit.
        double fl = 0;
        if (const auto kept = ui::boxValue(Txt[i]))
            fl = *kept;
        else if (const auto typed = ui::readNumber(Txt[i]->text(), ui::decimalSeparator()))
            fl = std::fabs(flUm2SI(vb::Variant(*typed), kRows[i].iUm));
        // A typed -1500 mm becomes 1500; a text that yields infinity or NaN is stored as 0,
        // meaning no limit.
        st.*kRows[i].limit = std::isfinite(fl) ? fl : 0;
    }
    // Any positive limit turns the flag on as -1, the true value callers test with != 0; with all
    // five limits at 0 it is 0. Example: typing only a height of 1500 gives -1.
    st.gbLmtDim =
        st.gflLmtH > 0 || st.gflLmtL > 0 || st.gflLmtP > 0 || st.gflLmtDiaVen > 0 || st.gflLmtVol > 0 ? -1 : 0;
    stLmtDim = st;
    return true;
}
