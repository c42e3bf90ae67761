#pragma once
// "Selezione Brine Cooler": the duty of a brine cooler (thermal data, fluid,
// options), the selection from the catalogue or the verification of one
// model, each candidate rated by the coil engine, and the result grid with
// its print, print file and cart.
//
// Every catalogue list does nothing when clicked while it is hidden; the
// list fillers hide a list while they fill it, so refilling never runs a
// list's handler. Opened modally by the main window's brine-cooler button.
#include "app/brine/BrineCalc.h"
#include "app/brine/BrineResults.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/FamGamItmCbo.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class FrmSelBrine : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSelBrine(QWidget *parent = nullptr);
    ~FrmSelBrine() override;

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    QCheckBox *Chk = nullptr;
    QLabel *Img = nullptr;
    ui::Grid *TG = nullptr;

    // The calculation being made: record, options, engine object.
    CBrineCalc calc;
    // The calculation whose rows the grid shows (what the prints and the
    // cart read), and the grid's array.
    BrineShown shown;
    ui::XArray arr;
    // The reason of the last marked row of the grid (0 none, 1, 3).
    int16_t iStarKind = 0;
    // Records of the lists.
    ST_FAM stFam;
    ST_GAM stGam;
    ST_ITEM stItm;

    // Set-up, on load and at every switch to "Selezione".
    void vInitForm();
    void vSetFieldUm(int i, int iUm);
    void vShowField(int i, bool bHide);
    void vShowRHField(bool bShow);
    void vLoadOptions();
    void vLoadModels();
    void vFindModel();
    void vSetPicture();
    bool bLoadPicture(const std::string &szName);
    void vSetOptSfx(int iLabel);

    // One field checked into the record by its index: -1 when it failed
    // (message shown, field emptied, focus in it), else 0.
    int16_t iCheckInput(int index);
    // The calculation road of "&Calcolo" (1) and "Calcolo &Fuori Catalogo" (2).
    void vCalcolo(int16_t iCatMode);
    bool bGetFluid();
    void vSelezione(int16_t iCatMode);
    void vVerifica();

    // Result grid and row actions.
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
    void Chk_Click();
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
