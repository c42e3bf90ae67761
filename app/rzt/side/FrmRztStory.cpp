/*
 * Lists the saved RZT calculations for the current circuit mode and hands the chosen one back
 * through stDag. Form_Load sets the column widths and the LT capacity caption, hides the HT column
 * for one-circuit mode and loads the rows through iLoadStory. "&Uscita" and a frame close clear
 * szPkSKey and set iStoReCo to 0. "&Stampa" and "&Riporta" store the current row's key and set
 * iStoReCo to 2 or 3, then close with their index. "Elimina" deletes the entry after a question
 * and reloads, leaving the picker when nothing remains.
 */
#include "app/rzt/side/FrmRztStory.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztConf.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/side/RztSide.h"
#include "app/rzt/side/RztSortGrid.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

#include <QHeaderView>
#include <QTimer>

namespace {

constexpr int kCols = 7;   // date, id, motor, fan, LT and HT capacity, key
constexpr int kKeyCol = 6; // the entry's key
constexpr int kGrdCapL = 29, kGrdCapH = 30;

// Gives the grid caption at ndx of gszGrdCap with the kW power unit applied by szCapUm.
QString szCapKw(int ndx)
{
    return QString::fromStdString(szCapUm(gszGrdCap[static_cast<size_t>(ndx)], UM_POWER_KW));
}

} // namespace

FrmRztStory::FrmRztStory(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmRztStory"));
    setWindowTitle(QStringLiteral("Configurazione RZT"));
    // No control box: the picker is left through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::setClientSizeTwips(this, 12480, 6420);
    setFixedSize(size());

    Frm = ui::addFrame(this, "Frm", "Prodotti", 60, 60, 12360, 6300);
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);
    TG = ui::addControl<ui::Grid>(Frm, "TG", 120, 240, 12120, 5400);
    TG->setColumns({QStringLiteral("Data"), QStringLiteral("Id"), QStringLiteral("Motore"),
                    QStringLiteral("Ventilatore"), QStringLiteral("Cap.Req.L"), QStringLiteral("Cap.Req.H"),
                    QStringLiteral("pkKey")});
    // The two capacity columns hold numbers, so they are right-aligned.
    TG->model()->setAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    TG->model()->setAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    xArr.ReDim(-1, kCols - 1);
    TG->setArray(&xArr);
    connect(TG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 0)
            vSortGrid(c);
    });

    struct Btn {
        int index;
        const char *caption;
        int left;
    };
    // The buttons sit inside the frame, below the grid. Cmd indices are 100, 3, 1 and 2, which
    // vCmdClick dispatches on.
    for (const Btn &b : {Btn{100, "&Uscita", 120}, Btn{3, "&Riporta", 2280}, Btn{1, "&Stampa", 4440},
                         Btn{2, "Elimina", 6600}})
        ui::addButton(Cmd, b.index, Frm, b.caption, b.left, 5790, 2000, 375);
    // The children inherited the frame's bold font; only the frame's title stays bold.
    QFont normal = Frm->font();
    normal.setBold(false);
    for (QWidget *w : Frm->findChildren<QWidget *>())
        w->setFont(normal);
    Cmd.onClick([this](int i) { vCmdClick(i); });
}

void FrmRztStory::Form_Load()
{
    vTranslateFrm(this);
    vAppendMainCaption(stFrmTitle[FRM_RZT_STORY].szTitle);
    vInitStory();
}

void FrmRztStory::Form_Activate()
{
    vSetStsBar(FRM_RZT_STORY);
    if (bNothing_)
        QTimer::singleShot(0, this, [this] { vStoExit(); });
}

// Without a control box only the buttons close the picker; a close by other
// means (Esc) leaves as "&Uscita" does.
int FrmRztStory::Form_FrameClose()
{
    stDag.szPkSKey.clear();
    stDag.iStoReCo = 0;
    return 100;
}

void FrmRztStory::vInitStory()
{
    const int widths[6] = {1700, 2550, 2550, 2550, 1200, 1200};
    for (int c = 0; c < 6; ++c)
        TG->setColumnWidth(c, widths[c] / ui::kTwipsPerPixel);
    TG->model()->setCaption(4, szCapKw(kGrdCapL));
    // In one-circuit mode (gbStereo 0) the HT capacity column is hidden, and iLoadStory leaves it
    // empty.
    TG->setColumnHidden(5, gbStereo == 0);
    bNothing_ = iLoadStory() <= 0;
}

int FrmRztStory::iLoadStory()
{
    vRztClearGrid(TG, xArr);
    // Unlike column 4, the HT caption is set again on every load, including the reload after a
    // delete.
    TG->model()->setCaption(5, szCapKw(kGrdCapH));
    db::Recordset rs;
    // A failed open leaves the cleared grid and counts as zero rows, which closes the picker after
    // activation.
    if (!bRztOpenStory(szGetStereo(), rs))
        return 0;
    return iRztListRows(TG, xArr, kCols, rs, 10, [this](db::Recordset &rec, int r) {
        xArr.setValue(r, 0, szVar2Str(rec["dtDataIns"]));
        xArr.setValue(r, 1, szVar2Str(rec["szSpoCode"]));
        xArr.setValue(r, 2, szVar2Str(rec["szDescMot"]));
        xArr.setValue(r, 3, szVar2Str(rec["szDescVen"]));
        // Capacities are stored in kW and shown in the capacity unit in use.
        xArr.setValue(r, 4, szFmtUm(flVar2Dbl(rec["flCapReqL"]), UM_POWER_KW));
        // A one-circuit calculation has no HT circuit: its column stays empty.
        if (gbStereo != 0)
            xArr.setValue(r, 5, szFmtUm(flVar2Dbl(rec["flCapReqH"]), UM_POWER_KW));
        xArr.setValue(r, 6, szVar2Str(rec["pkStoKey"]));
    });
}

void FrmRztStory::vSortGrid(int col)
{
    std::string order;
    // The date column has its own order from szRztSortDate. Id, motor and fan sort as text; the
    // capacities and key, from column 4 on, sort as numbers.
    if (col == 0)
        order = szRztSortDate(0);
    else
        order = szRztSortCol(col, col >= 4);
    bRztSortTbSort(TG, xArr, order);
}

void FrmRztStory::vStoExit()
{
    stDag.szPkSKey.clear();
    stDag.iStoReCo = 0;
    closeWith(100);
}

void FrmRztStory::vCmdClick(int index)
{
    giCtxType = 2048;
    if (index == 100) {
        vStoExit();
        return;
    }
    const int r = TG->row();
    // With no valid row the key is cleared and the picker stays open. iStoReCo keeps its previous
    // value.
    if (xArr.rowCount() <= 0 || r < 0 || r >= xArr.rowCount()) {
        stDag.szPkSKey.clear();
        return;
    }
    // The key comes from hidden column 6, trimmed. Every action below uses it.
    stDag.szPkSKey = vb::Trim(xArr.Value(r, kKeyCol));
    switch (index) {
    case 1:
        stDag.iStoReCo = 2;
        closeWith(1);
        break;
    case 3:
        stDag.iStoReCo = 3;
        closeWith(3);
        break;
    case 2: {
        if (iMsgQuestion("Confermi l'eliminazione del calcolo ?") != ui::kYes)
            return;
        stDag.iStoReCo = 1;
        // Both rows of the entry go, or neither.
        if (!bRztDelSaved(lVar2Lng(vb::Variant(stDag.szPkSKey))))
            vMsgErr("Eliminazione non riuscita: nulla è stato cambiato.");
        // The list is reloaded whether or not the delete succeeded. An empty list leaves through
        // vStoExit, which resets stDag.
        if (iLoadStory() <= 0)
            vStoExit();
        break;
    }
    default:
        break;
    }
}
