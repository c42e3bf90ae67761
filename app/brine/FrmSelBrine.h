#pragma once
// "Selezione Brine Cooler": the duty of a brine cooler (thermal data, fluid,
// options), the selection from the catalogue or the verification of one
// model, each candidate rated by the coil engine, and the result grid with
// its print, print file and cart.
//
// Every catalogue list does nothing when clicked while it is hidden; the
// list fillers hide a list while they fill it, so refilling never runs a
// list's handler. Opened modally by the main window's brine-cooler button.
#include "app/brine/calc/BrineCalc.h"
#include "app/brine/calc/BrineResults.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/FamGamItmCbo.h"
#include "app/selection/water/FrmSelH2O.h"

#include <QCheckBox>

class FrmSelBrine : public FrmSelH2O {
    Q_OBJECT
public:
    explicit FrmSelBrine(QWidget *parent = nullptr);
    ~FrmSelBrine() override;

    QCheckBox *Chk = nullptr;

    // The calculation being made: record, options, engine object.
    CBrineCalc calc;
    // The calculation whose rows the grid shows (what the prints and the
    // cart read).
    BrineShown shown;
    // Record of the family list.
    ST_FAM stFam;

    // Set-up, on load and at every switch to "Selezione".
    void vInitForm() override;
    void vShowField(int i, bool bHide);
    void vShowRHField(bool bShow);
    void vLoadOptions();
    void vLoadModels();
    void vFindModel();
    void vSetPicture();
    void vSetOptSfx(int iLabel) override;

    // One field checked into the record by its index: -1 when it failed
    // (message shown, field emptied, focus in it), else 0.
    int16_t iCheckInput(int index);
    // The calculation road of "&Calcolo" (1) and "Calcolo &Fuori Catalogo" (2).
    void vCalcolo(int16_t iCatMode) override;
    bool bGetFluid();
    void vSelezione(int16_t iCatMode);
    void vVerifica();

    // Result grid and row actions.
    // The rows priced; false when a price could not be read (said once,
    // ItmAppo then empty).
    bool vCalcPrz();
    void vFillGrid() override;
    void vSortGrid(int iCol);
    // False when the customer dialog was cancelled.
    bool vDefCus();
    void vAddToCart() override;
    void vPrint() override;
    void vPrintFile() override;

    // The handlers, by index, as the controls raise them.
    void Cmb_Click(int index);
    void Opt_Click(int index);
    void Chk_Click();
    void Txt_Change(int index);
    void TG_HeadClick(int iCol);

private:
    void buildControls();
};
