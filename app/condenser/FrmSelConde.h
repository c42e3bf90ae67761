#pragma once
// "Selezione del condensatore": air-cooled condensers for the duty of a
// plant, given as the condenser capacity or as the compressor's
// refrigeration capacity, with the refrigerant, the condensing and air
// temperatures, the altitude, the air flow and a noise limit. "&Calcolo"
// selects the models that meet it (or rates the chosen model in
// "Verifica"), the grid lists them cheapest first with their energy class
// and sound level, a header click sorts it, "&Stampa" previews the chosen
// row on PrtConde.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

class CWorkRefill;

class FrmSelConde : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSelConde(QWidget *parent = nullptr);
    ~FrmSelConde() override;

    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    QCheckBox *Chk = nullptr;
    QLabel *Img = nullptr;
    ui::Grid *TG = nullptr;

    // The request of the last "&Calcolo" (SI units).
    const ST_SEL_CON &selection() const { return stSel_; }
    // The grid's data array (columns 0 to 20 hold the grid's columns 1 to 21).
    const ui::XArray &grid() const { return xArrGrd_; }

    // Reads and checks one field (the index of its text box) into the
    // selection record; true when it was refused (message shown, focus on
    // the field).
    bool iCheckInput(int index);
    // "&Calcolo".
    void vCalcolo();
    // A header click of the grid.
    void vSortGrid(int iCol);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void vInitForm();
    void vSetUmFld(int index, int iUm);
    void vSetTipSel(bool bFri);
    void vLoadModCbo();
    void vInitOpz();
    void vSetSfxOpz(int iLbl);
    void vShowImgGam();
    bool bLoadImg(const std::string &szName);
    void vSetFlusso();
    void vSetFreByFam();
    void vOnFreChange();
    void vLoadGamByFre(bool bR410A);
    bool bR410AOtherFam();
    void vSetDesurr();
    void vLockDesurr();
    int16_t iFluBit() const;

    void Cmd_Click(int index);
    void Cmb_Click(int index);
    void Opt_Click(int index);
    void Chk_Click();
    void Txt_Change(int index);

    void vSelezione(const std::string &szFilter, CWorkRefill &refill);
    void vVerifica(CWorkRefill &refill);
    void vCalcPrz();
    void vFillGrid();
    void vClearGrid();
    void vSetGrdCol(bool bFam8Gam1);
    void vSetGrdSon();
    void vFillTbSort();
    void vPrint();

    ST_SEL_CON stSel_;
    ST_GAM stGam_;
    ST_ITEM stItm_;
    ST_FRE stFre_;
    ST_OPZ stOpzScam_, stOpzAlim_, stOpzMoto_;
    bool bFam8Gam1_ = false;
    int16_t iFlgStar_ = 0;
    ui::XArray xArrGrd_;
    bool bInitDone_ = false;
};

// Opens the window modally (the main window's condenser button and menu).
void vShowSelConde();
// Gives the main window's condenser button and menu item their window.
void vWireCondenser();
