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
#include <cstdint>
#include <string>

#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/selection/air/AirWindow.h"

class CWorkRefill;

class FrmSelConde : public air::AirSelWindow {
    Q_OBJECT
public:
    explicit FrmSelConde(QWidget *parent = nullptr);
    ~FrmSelConde() override;

    QCheckBox *Chk = nullptr;

    // The request of the last "&Calcolo" (SI units). The grid's data array
    // (grid()) holds the grid's columns 1 to 21 in its columns 0 to 20.
    const ST_SEL_CON &selection() const { return stSel_; }

    // Reads and checks one field (the index of its text box) into the
    // selection record; true when it was refused (message shown, focus on
    // the field).
    bool iCheckInput(int index);
    void vCalcolo() override;
    // A header click of the grid.
    void vSortGrid(int iCol);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void vInitForm();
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
    // The rows priced; false when a price could not be read (said once,
    // ItmAppo then empty).
    bool vCalcPrz();
    void vFillGrid();
    void vSetGrdCol(bool bFam8Gam1);
    void vSetGrdSon();
    void vFillTbSort();
    void vPrint() override;

    ST_SEL_CON stSel_;
    ST_OPZ stOpzScam_, stOpzAlim_, stOpzMoto_;
    bool bFam8Gam1_ = false;
    int16_t iFlgStar_ = 0;
    // The calculation whose rows the grid shows: its request, its layout
    // flag and the supply option its print names (the customer texts are
    // asked by the first preview).
    struct Shown {
        ST_SEL_CON sel;
        bool bFam8Gam1 = false;
        ST_OPZ opzAlim;
    } shown_;
};

// Opens the window modally (the main window's condenser button and menu).
void vShowSelConde();
// Gives the main window's condenser button and menu item their window.
void vWireCondenser();
