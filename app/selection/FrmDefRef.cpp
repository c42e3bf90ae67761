/*
 * Dialog that edits the user-defined fluid: a description and four physical properties, each row
 * driven by a table giving its caption, unit kind, the ST_FLU_USR field it fills and its upper
 * bound. Form_Load fills the boxes from stFluUsr in display units. On "&Ok", iOn_Check copies
 * stFluUsr into a working fluid and checks the fields in order through iChkFld, converting each
 * number to SI. Only when all of them pass does Form_Ok copy the working fluid back into stFluUsr.
 */
#include "app/selection/FrmDefRef.h"

#include <cmath>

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
#include "platform/vb/Text.h"

namespace {

// One row of the dialog; row 0, the description, has no unit (-1), no field and no bound.
struct Row {
    const char *caption;
    int iUm;
    double ST_FLU_USR::*field;
    double flMax; // accepted: above 0 and below this (SI)
};
const Row kRows[5] = {
    {"Descrizione", -1, nullptr, 0},
    {"Densita'", UM_DENSITY, &ST_FLU_USR::flDen, 10000},
    {"Calore specifico", UM_SPEC_HEAT_J, &ST_FLU_USR::flCSp, 10000},
    {"Conduttivita'", UM_CONDUCT, &ST_FLU_USR::flCon, 1000},
    {"Viscosita'", UM_VISCOSITY, &ST_FLU_USR::flVis, 10000},
};

} // namespace

FrmDefRef::FrmDefRef(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefRef"));
    setWindowTitle(QStringLiteral("Inserimento refrigerante"));
    ui::setClientSizeTwips(this, 6855, 2730);

    ui::addButton(Cmd, ui::kCmdUscita, this, "&Uscita", 60, 60, 1500, 300);
    ui::addButton(Cmd, ui::kCmdOk, this, "&Ok", 1680, 60, 1500, 300);
    Cmd.onClick([this](int i) { vCmdClose(i); });
    Frm = frmBoldFrame(this, "Categoria :", 60, 480, 6735, 2190);

    // Rows sit 360 twips apart starting at 300, so row 4 starts at 1740 and ends at 2055, inside
    // the frame's 2190. Label i is the caption; label 60 + i is the unit caption of the number
    // rows.
    for (int i = 0; i < 5; ++i) {
        const int top = 300 + 360 * i;
        ui::addLabel(Lbl, i, Frm, kRows[i].caption, 120, top + 45, 1935);
        if (i == 0) {
            ui::addText(Txt, 0, Frm, 2100, top, 4455, 315, {.align = Qt::AlignLeft, .maxLength = 50});
            continue;
        }
        ui::addText(Txt, i, Frm, 2100, top, 1215, 315);
        QLabel *um = ui::addLabel(Lbl, 60 + i, Frm, "", 3360, top + 45, 1935);
        um->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Called after every row exists: Qt passes the frame's bold font on to children without a font
    // of their own, so a control added after this call would be bold.
    vNormalFontInside(Frm);
}

void FrmDefRef::Form_Load()
{
    vTranslateFrm(this);
    vInitForm();
}

void FrmDefRef::Form_Activate() { vSetStsBar(FRM_DEF_REF); }

void FrmDefRef::vSetFldUm(int i, int iUm) { vSetLblTxtUm(Lbl[60 + i], iUm, Txt[i]); }

void FrmDefRef::vInitForm()
{
    Txt[0]->setText(QString::fromStdString(vb::Trim(stFluUsr.szDes)));
    for (int i = 1; i < 5; ++i) {
        Txt[i]->setText(QString::fromStdString(szFmtUm(stFluUsr.*kRows[i].field, kRows[i].iUm)));
        vSetFldUm(i, kRows[i].iUm);
    }
}

bool FrmDefRef::iChkFld(int i)
{
    bool bFail = false;
    if (i == 0) {
        st_.szDes = vb::Trim(Txt[0]->text().toStdString());
        if (st_.szDes.empty()) {
            vMsgErr("Campo obbligatorio");
            bFail = true;
        }
    } else if (i >= 1 && i <= 4 && bBoxNotNumber(Txt[i])) {
        // Not read as 0: the range message would name a bound the user did
        // not miss.
        vMsgErrRaw(szNotNumberFieldMsg(Lbl[i]->text().toStdString()));
        bFail = true;
    } else if (i >= 1 && i <= 4) {
        const Row &r = kRows[i];
        // The number the box shows, in its unit; a blank box is 0 and is
        // refused by the range.
        const auto typed = ui::readNumber(Txt[i]->text(), ui::decimalSeparator());
        double fl = typed ? flUm2SI(vb::Variant(*typed), r.iUm) : 0;
        if (!std::isfinite(fl))
            fl = 0;
        // Both bounds are refused: the message says so, in the units and
        // decimals of the box.
        const std::string range = szRangeRefusal(fl, 0, false, r.flMax, false, Lbl[i]->text().toStdString(), r.iUm);
        // The value and the reformatted box are written even when the range refuses the value; st_
        // is rebuilt from stFluUsr at each check, so a refused number never outlives it. Example:
        // a density of 12000 kg/m³ is stored in st_ and shown back, then refused because it is not
        // below 10000.
        st_.*r.field = fl;
        ui::setBoxText(Txt[i], QString::fromStdString(szFmtUm(fl, r.iUm)));
        if (!range.empty()) {
            vMsgErrRaw(range);
            bFail = true;
        }
    }
    if (bFail)
        ui::refuseBox(Txt[i]);
    return bFail;
}

bool FrmDefRef::iOn_Check()
{
    // The fluid is built apart: a refused value never reaches stFluUsr.
    st_ = stFluUsr;
    for (int i = 0; i < 5; ++i)
        if (iChkFld(i))
            return false;
    return true;
}

bool FrmDefRef::Form_Ok()
{
    stFluUsr = st_;
    return true;
}
