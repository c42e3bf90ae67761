#pragma once
// "Carrello della Spesa": the cart's rows (quantity, model, options,
// customer), with buttons to delete the current row, empty the cart and
// print the order form. Opened modally by vAddCart and by the main window's
// "&Carrello" item.
#include <QGroupBox>
#include <QPushButton>
#include <vector>

#include "app/output/Cart.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

class PrtCart;

class FrmCart : public ui::Form {
    Q_OBJECT
public:
    explicit FrmCart(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QGroupBox *Frm = nullptr;
    ui::Grid *TG = nullptr;
    // The grid's rows: quantity, model, options, customer, then the hidden
    // family, range, kind and row number.
    ui::XArray xArr;

    void vLoadCart();
    void vDelRow();
    void vEmptyCart();
    void vClearGrid();
    void vPrintOrder();
    // The rows behind the grid, in grid order.
    const std::vector<CartRow> &rows() const { return rows_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void vCmdClick(int index);

    std::vector<CartRow> rows_;
};

// Fills the order form with the cart's first rows in model-code order, the
// header of the print record and no customer of its own; the number of rows
// it leaves out (beyond the form's ten slots) comes back in iLeftOut.
bool bFillOrderForm(PrtCart *layout, int &iLeftOut);
