/*
 * The cart window: a grid of the stored rows, with buttons to delete one row, empty the cart,
 * print the order form or exit. rows_ and the grid's array are filled from the same read and in
 * the same order. The current grid row therefore indexes rows_ directly. Each change to the
 * database is followed by a reload or a clear, so the two stay in step.
 */
#include "app/output/FrmCart.h"

#include <QApplication>
#include <QHeaderView>

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/FrmDefCus.h"
#include "app/output/PrtCart.h"
#include "app/output/PrtRecord.h"
#include "platform/ui/Controls.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"

namespace {

// Only the first four array columns are shown; the other four carry the key values of each row.
constexpr int kCols = 8; // array columns: the four shown, then family, range, kind, row number

void vFillArray(ui::XArray &arr, const std::vector<CartRow> &rows)
{
    // An empty row list gives an upper bound of -1, which means an array with no rows.
    arr.ReDim(static_cast<int>(rows.size()) - 1, kCols - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CartRow &r = rows[i];
        const std::string *cells[kCols] = {&r.szQta, &r.szCod, &r.szOpt, &r.szCus,
                                           &r.szFami, &r.szGamm, &r.szType, &r.szRowN};
        for (int c = 0; c < kCols; ++c)
            arr.setValue(static_cast<int>(i), c, *cells[c]);
    }
}

} // namespace

FrmCart::FrmCart(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmCart"));
    setWindowTitle(QStringLiteral("Carrello della Spesa"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui::setClientSizeTwips(this, 11940, 7800);

    ui::addButton(Cmd, ui::kCmdUscita, this, "&Uscita", 180, 60, 2000, 300);

    Frm = ui::addFrame(this, "Frm", "Prodotti a Carrello", 60, 540, 11820, 7155);
    // The bold font makes the frame's title bold. The loop at the end gives the controls inside it
    // the normal font again.
    QFont bold = Frm->font();
    bold.setBold(true);
    Frm->setFont(bold);

    TG = ui::addControl<ui::Grid>(Frm, "TG", 120, 240, 11580, 6300);
    TG->setColumns({QStringLiteral("Q.ta'"), QStringLiteral("Modello"), QStringLiteral("Opzioni"),
                    QStringLiteral("Cliente")});
    TG->setArray(&xArr);

    struct Btn {
        int index;
        const char *caption;
        int left;
    };
    for (const Btn &b : {Btn{2, "&Elimina", 2340}, Btn{3, "&Svuota Carrello", 4680}, Btn{1, "S&tampa Ordine", 6960}})
        ui::addButton(Cmd, b.index, Frm, b.caption, b.left, 6660, 2000, 300);
    QFont normal = Frm->font();
    normal.setBold(false);
    for (QWidget *w : Frm->findChildren<QWidget *>())
        w->setFont(normal);
    // Buttons 1 to 3 go to vCmdClick, as does the exit button.
    Cmd.onClick([this](int i) { vCmdClick(i); });
}

void FrmCart::Form_Load()
{
    vTranslateFrm(this);
    // The array starts with no rows before the first read.
    xArr.ReDim(-1, kCols - 1);
    // Appends the translated "Carrello" to the main window's title.
    if (FrmMain *m = pFrmMain())
        m->setWindowTitle(m->windowTitle() + QStringLiteral(" ") + QString::fromStdString(szTranslate("Carrello")));
    // Centres the window on its parent.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    vLoadCart();
}

void FrmCart::Form_Activate() { vSetStsBar(FRM_CART); }

void FrmCart::vLoadCart()
{
    rows_.clear();
    xArr.ReDim(-1, kCols - 1);
    std::vector<CartRow> rows;
    // If the read fails, rows_ stays empty and the grid shows no rows, with no message here. An
    // empty cart shows its own message.
    if (bReadCart(rows)) {
        if (rows.empty())
            vMsgErr("Nessun prodotto nel carrello!");
        else
            rows_ = std::move(rows);
    }
    // The array is filled from rows_, so grid row i is rows_[i].
    vFillArray(xArr, rows_);
    TG->setArray(&xArr);
    TG->ReBind();
    TG->Refresh();
    // After the refresh: a refresh resets the grid's current row.
    if (!rows_.empty())
        TG->setRow(0);
}

void FrmCart::vClearGrid()
{
    // The current row is cleared before the rows go, so it never points past the emptied array.
    TG->setRow(-1);
    rows_.clear();
    xArr.ReDim(-1, 0);
    TG->ReBind();
    TG->Refresh();
}

void FrmCart::vDelRow()
{
    const int r = TG->row();
    // The row must exist both in the array and in rows_.
    if (r < 0 || xArr.UpperBound(1) < 0 || r >= static_cast<int>(rows_.size()))
        return;
    if (iMsgQuestion("Confermi l'eliminazione dal carrello della riga corrente ?") != ui::kYes)
        return;
    // Whatever the result, the cart is read again: a failed or unmatched delete then still shows
    // the row.
    bDelCartRow(rows_[static_cast<size_t>(r)]);
    vLoadCart();
}

void FrmCart::vEmptyCart()
{
    if (iMsgQuestion("Confermi lo svuotamento del carrello ?") != ui::kYes)
        return;
    bEmptyCart();
    // The grid is emptied whatever bEmptyCart returns.
    vClearGrid();
}

// Fills the order form's labels from a fresh read of the cart. iLeftOut reports how many rows did
// not fit. It returns false only when the read failed; an empty cart still returns true.
bool bFillOrderForm(PrtCart *layout, int &iLeftOut)
{
    iLeftOut = 0;
    std::vector<CartRow> rows;
    if (!bReadCart(rows))
        return false;
    if (rows.empty())
        vMsgErr("Nessun prodotto nel carrello!");
    // Only the first kCartOrderSlots rows, in the code order of bReadCart, are written.
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kCartOrderSlots); ++i) {
        const int n = static_cast<int>(i) + 1;
        // Example: row 3 fills "H031" (quantity), "H032" (code and options) and "H033" (customer).
        // Row 10 uses "H10".
        const std::string key = "H" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        layout->setLbl(key + "1", rows[i].szQta);
        layout->setLbl(key + "2", rows[i].szCod + " " + rows[i].szOpt);
        layout->setLbl(key + "3", rows[i].szCus);
    }
    // Example: 13 rows give iLeftOut 3.
    if (rows.size() > static_cast<size_t>(kCartOrderSlots))
        iLeftOut = static_cast<int>(rows.size()) - kCartOrderSlots;
    ST_PRT st;
    // The form's version, user and date labels come from a freshly initialised print record.
    vInitStPrt(st, 1, 1);
    layout->setLbl("Ver", st[0]);
    layout->setLbl("Ute", st[1]);
    layout->setLbl("Usr", st[2]);
    layout->setLbl("PRT", szTranslate("Stampa Modulo d'ordine"));
    layout->setLbl("Dat", st[4]);
    return true;
}

void FrmCart::vPrintOrder()
{
    {
        // The customer dialog is closed at the end of this block, before the wait cursor is set.
        FrmDefCus cus(this);
        if (cus.showModal() == kCmdEsc)
            return; // Esc: no order form
    }
    // The wait cursor covers loading, clearing and filling the layout. It is restored before any
    // message or the layout window appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrtCart layout(this);
    layout.load();
    vPrtClear(&layout);
    int iLeftOut = 0;
    const bool ok = bFillOrderForm(&layout, iLeftOut);
    QApplication::restoreOverrideCursor();
    if (!ok)
        return;
    // The user is told how many rows did not fit before the form opens.
    if (iLeftOut > 0)
        ui::msgService().show("Varnel",
                              szTranslate("Il modulo d'ordine riporta le prime 10 righe; righe non riportate:") + " " +
                                  std::to_string(iLeftOut),
                              ui::MsgIcon::Information, ui::MsgButtons::Ok);
    layout.showModal();
}

void FrmCart::vCmdClick(int index)
{
    if (index == ui::kCmdUscita) {
        closeWith(ui::kCmdUscita);
        return;
    }
    // With no rows in the array, Print, Delete and Empty do nothing; Exit still works.
    if (xArr.UpperBound(1) < 0)
        return;
    switch (index) {
    case 1: vPrintOrder(); break;
    case 2: vDelRow(); break;
    case 3: vEmptyCart(); break;
    default: break;
    }
}
