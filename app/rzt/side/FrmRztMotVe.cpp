/*
 * Shows one motor of the catalogue, read-only, above a grid of every fan that has a curve with it.
 * lRztMotVe clears lRztVenKey and loads the form. Form_Load fills the unit labels and calls
 * vLoadMotVe, which reads the motor by lRztMotKey, shows it in the disabled boxes and lists the
 * fans through iLoadVentList. The form is shown modally only when rows were listed. A double click
 * writes the row's fan key into lRztVenKey and closes; deleting a curve reloads the list and
 * closes once no row is left.
 */
#include "app/rzt/side/FrmRztMotVe.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/side/RztSide.h"
#include "app/rzt/side/RztSortGrid.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

#include <QHeaderView>
#include <QTimer>

namespace {

// xArr holds eight columns while the grid has seven captions: column 6 is the motor key and column
// 7 the fan key. vDelCurvRow reads both keys; vPickFan reads only the fan key.
constexpr int kCols = 8; // description, blades, orientation, angle, diameter, on line, motor, fan

} // namespace

FrmRztMotVe::FrmRztMotVe(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztMotVe"));
    setWindowTitle(QStringLiteral("Visualizzazione Motori/Ventilatori"));
    // The title bar has no close button, so the viewer is left through "&Uscita", a pick or an
    // empty list.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::setClientSizeTwips(this, 9360, 7200);
    setFixedSize(size());

    ui::addButton(Cmd, 100, this, "&Uscita", 120, 60, 2000, 315);
    ui::addButton(Cmd, 0, this, "&Cancellazione Riga", 2280, 60, 2400, 315);
    // Index 100 closes with code 100; index 0 deletes the curve of the current row.
    Cmd.onClick([this](int i) {
        if (i == 100)
            closeWith(100);
        else if (i == 0)
            vDelCurvRow();
    });

    Frm = ui::addFrame(this, "Frm", "Motore", 120, 480, 9120, 1860);
    struct Box {
        int index;
        const char *caption;
        int left, top, width;
    };
    const Box boxes[] = {
        // Three columns 3000 twips apart: caption, box and unit label each
        // clear of the next column's caption.
        {0, "Descrizione", 120, 300, 5400}, {1, "Nr Poli", 120, 660, 900},    {2, "Rpm", 3120, 660, 900},
        {3, "T Max", 6120, 660, 900},       {4, "Volt", 120, 1020, 900},      {5, "Hz", 3120, 1020, 900},
        {6, "CosFi", 6120, 1020, 900},      {8, "Assorbimento", 120, 1380, 900},
    };
    for (const Box &b : boxes) {
        ui::addLabel(Lbl, b.index, Frm, b.caption, b.left, b.top + 30, 1140);
        QLineEdit *t = ui::addText(Txt, b.index, Frm, b.left + 1200, b.top, b.width, 285,
                                   {.align = b.index == 0 ? Qt::AlignLeft : Qt::AlignRight, .maxLength = 50});
        t->setEnabled(false);
        // Unit labels are Lbl[60 + index], for boxes 3, 4, 5 and 8. Example: box 3 has left 6120
        // and width 900, so its label sits at 6120 + 900 + 1260 = 8280. Lbl[68] keeps "[A]";
        // Form_Load fills Lbl[63] to Lbl[65].
        if (b.index >= 3 && b.index != 6) {
            QLabel *um = ui::addLabel(Lbl, 60 + b.index, Frm, b.index == 8 ? "[A]" : "", b.left + b.width + 1260,
                                      b.top + 30, 720);
            um->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    TG = ui::addControl<ui::Grid>(this, "TG", 120, 2460, 9120, 4620);
    TG->setColumns({QStringLiteral("Descrizione"), QStringLiteral("Nr.Pale"), QStringLiteral("Orientamento"),
                    QStringLiteral("Angolo"), QStringLiteral("Diametro"), QStringLiteral("In Linea"),
                    QStringLiteral("pkKey")});
    // The array starts with no rows and columns 0 to 7. iLoadVentList fills it.
    xArr.ReDim(-1, kCols - 1);
    TG->setArray(&xArr);
    connect(TG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 0)
            vSortGrid(c);
    });
    connect(TG, &QTableView::doubleClicked, this, [this] { vPickFan(); });
}

void FrmRztMotVe::Form_Load()
{
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[FRM_RZT_MOT_VE].szTitle);
    // Only the six visible data columns get a width, converted from twips to pixels; the key
    // column keeps its default width.
    const int widths[6] = {2000, 1200, 1600, 1200, 1200, 600};
    for (int c = 0; c < 6; ++c)
        TG->setColumnWidth(c, widths[c] / ui::kTwipsPerPixel);
    vSetLblUm(Lbl[63], UM_TEMP);
    vSetLblUm(Lbl[64], UM_VOLT);
    vSetLblUm(Lbl[65], UM_HERTZ);
    vLoadMotVe();
}

void FrmRztMotVe::Form_Activate()
{
    vSetStsBar(FRM_RZT_MOT_VE);
    // The close is queued on a zero-delay timer, so it runs after activation has finished rather
    // than inside it.
    if (bNothing_)
        QTimer::singleShot(0, this, [this] { closeWith(100); });
}

void FrmRztMotVe::vLoadMotVe()
{
    vLoadStRztMoto(lRztMotKey, stMoto_);
    vShowMotore();
    // A recordset that fails to open counts as zero rows, just like a motor with no curves.
    bNothing_ = iLoadVentList(lRztMotKey) <= 0;
}

void FrmRztMotVe::vShowMotore()
{
    auto set = [this](int i, const std::string &s) { ui::setBoxText(Txt[i], QString::fromStdString(s)); };
    set(0, szTranslateKnown(stMoto_.szDesc)); // the catalogue name, as the lists show it
    set(1, vb::Trim(std::to_string(stMoto_.iNumPo)));
    set(2, szVar2Str(vb::Variant(stMoto_.fl_Rpm)));
    set(3, szFmtUm(stMoto_.flTMax, UM_TEMP));
    set(4, szFmtUm(stMoto_.flVolt, UM_VOLT));
    set(5, szFmtUm(stMoto_.flFreq, UM_HERTZ));
    set(6, szVar2Str(vb::Variant(stMoto_.flCosF)));
    set(8, szVar2Str(vb::Variant(stMoto_.flAmpe)));
}

int FrmRztMotVe::iLoadVentList(int32_t lKey)
{
    vRztClearGrid(TG, xArr);
    db::Recordset rs;
    // On failure the grid has already been cleared, so nothing from an earlier load stays on
    // screen.
    if (!bRztOpenMotoVents(lKey, rs))
        return 0;
    return iRztListRows(TG, xArr, kCols, rs, 9, [this](db::Recordset &rec, int r) {
        xArr.setValue(r, 0, szTranslateKnown(szVar2Str(rec["szDesc"])));
        xArr.setValue(r, 1, szVar2Str(rec["iNumPa"]));
        // Orientation 0 reads "Aspirante"; any other value reads "Soffiante". Both are passed
        // through the dictionary.
        xArr.setValue(r, 2, szTranslate(iVar2Int(rec["iOrien"]) == 0 ? "Aspirante" : "Soffiante"));
        xArr.setValue(r, 3, szVar2Str(rec["flAngl"]));
        xArr.setValue(r, 4, szVar2Str(rec["flDiam"]));
        xArr.setValue(r, 5, szVar2Str(rec["bVenOn"]));
        xArr.setValue(r, 6, szVar2Str(rec["pkMoto"]));
        xArr.setValue(r, 7, szVar2Str(rec["pkVent"]));
    });
}

// Description, blades and orientation sort as text (the description is a
// name, not a number); angle, diameter, flag and key as numbers.
void FrmRztMotVe::vSortGrid(int col) { bRztSortTbSort(TG, xArr, szRztSortCol(col, col >= 4)); }

void FrmRztMotVe::vPickFan()
{
    const int r = TG->row();
    // Without a valid current row nothing happens and the viewer stays open.
    if (r < 0 || r >= xArr.rowCount())
        return;
    // The fan key comes from hidden column 7. lRztMotVe returns this key after the modal loop
    // ends.
    lRztVenKey = lVar2Lng(vb::Variant(xArr.Value(r, 7)));
    closeWith(100);
}

void FrmRztMotVe::vDelCurvRow()
{
    const int r = TG->row();
    if (r < 0 || r >= xArr.rowCount())
        return;
    if (iMsgQuestion("Confermi l'eliminazione della riga corrente ?") != ui::kYes)
        return;
    // The flag is raised before the delete, so a refused delete also marks the catalogue as
    // changed.
    bRztCatChg = true;
    // The curve is identified by the motor key in column 6 and the fan key in column 7.
    if (!bRztDelCurv(lVar2Lng(vb::Variant(xArr.Value(r, 6))), lVar2Lng(vb::Variant(xArr.Value(r, 7)))))
        vMsgErr("Eliminazione non riuscita: nulla è stato cambiato.");
    // The list is reloaded whether or not the delete succeeded.
    vLoadMotVe();
    if (bNothing_)
        closeWith(100);
}

int32_t lRztMotVe(QWidget *parent)
{
    lRztVenKey = kRztNoVen;
    FrmRztMotVe f(parent);
    f.load();
    // With zero rows the form is never shown, and the function returns kRztNoVen.
    if (f.iRows() > 0)
        f.showModal();
    return lRztVenKey;
}
