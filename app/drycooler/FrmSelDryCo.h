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
#include "app/drycooler/DryCalc.h"
#include "app/drycooler/DryResults.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class FrmSelDryCo : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSelDryCo(QWidget *parent = nullptr);
    ~FrmSelDryCo() override;

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    QLabel *Img = nullptr;
    ui::Grid *TG = nullptr;

    // The calculation being made: record, options, engine object.
    CDryCalc calc;
    // The calculation whose rows the grid shows (what the prints and the
    // cart read), and the grid's array.
    DryShown shown;
    ui::XArray arr;
    // The reason of the last marked row of the grid (0 none, 1, 3).
    int16_t iStarKind = 0;
    // Records of the lists.
    ST_GAM stGam;
    ST_ITEM stItm;

    // Set-up, on load only.
    void vInitForm();
    void vSetFieldUm(int i, int iUm);
    void vShowField(int i, int16_t show);
    void vSetOrient();
    void vLoadRangeModel();
    void vLoadOptions();
    void vSetPicture();
    bool bLoadPicture(const std::string &szName);
    void vSetOptSfx(int iLabel);
    // The air-flow bit of the orientation: 1 "V", 2 "H".
    int16_t iOrientBit() const;

    // One field checked into the record by its index: -1 when it failed
    // (message shown, field emptied, focus in it), else 0.
    int16_t iCheckInput(int index);
    // The calculation road of "&Calcolo" (1) and "Calcolo &Fuori Catalogo" (2).
    void vCalcolo(int16_t iCatMode);
    bool bGetFluid();
    void vSelezione(int16_t iCatMode);
    void vVerifica();

    // Result grid and row actions.
    void vSetSonCols();
    void vCalcPrz();
    void vFillGrid();
    void vClearGrid();
    void vFillTbSort();
    void vSortGrid(int iCol);
    // False when the customer dialog was cancelled.
    bool vDefCus();
    void vAddToCart();
    void vTecSheet();
    void vPrint();
    void vPrintFile();

    // The handlers, by index, as the controls raise them.
    void Cmd_Click(int index);
    void Cmb_Click(int index);
    void Opt_Click(int index);
    void Txt_Change(int index);
    void TG_HeadClick(int iCol);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    bool bSelMode() const;
    std::string szCap(int iLabel) const;
};
