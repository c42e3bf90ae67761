#pragma once
// "Selezione Dry Cooler": the duty of a dry cooler (thermal data, altitude,
// air-flow orientation, fluid, options, connection, units, sound), the
// selection from one range or the verification of one model, each
// candidate rated by the coil engine, and the result grid with its print,
// print file and cart.
//
// Every catalogue list does nothing when clicked while it is hidden; the
// list fillers hide a list while they fill it, so refilling never runs a
// list's handler. Opened modally by the main window's dry-cooler button.
#include "app/catalog/CatRecords.h"
#include "app/catalog/FamGamItmCbo.h"
#include "app/drycooler/calc/DryCalc.h"
#include "app/drycooler/calc/DryResults.h"
#include "app/selection/water/FrmSelH2O.h"

class FrmSelDryCo : public FrmSelH2O {
    Q_OBJECT
public:
    explicit FrmSelDryCo(QWidget *parent = nullptr);
    ~FrmSelDryCo() override;

    // The calculation being made: record, options, engine object.
    CDryCalc calc;
    // The calculation whose rows the grid shows (what the prints and the
    // cart read).
    DryShown shown;

    // Set-up, on load only.
    void vInitForm() override;
    void vShowField(int i, int16_t show);
    void vSetOrient();
    void vLoadRangeModel();
    void vLoadOptions();
    void vSetPicture();
    void vSetOptSfx(int iLabel) override;
    // The air-flow bit of the orientation: 1 "V", 2 "H".
    int16_t iOrientBit() const;

    // One field checked into the record by its index: -1 when it failed
    // (message shown, field emptied, focus in it), else 0.
    int16_t iCheckInput(int index);
    // The calculation road of "&Calcolo" (1) and "Calcolo &Fuori Catalogo" (2).
    void vCalcolo(int16_t iCatMode) override;
    bool bGetFluid();
    void vSelezione(int16_t iCatMode);
    void vVerifica();

    // Result grid and row actions.
    void vSetSonCols();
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
    void Txt_Change(int index);
    void TG_HeadClick(int iCol);

private:
    void buildControls();
};
