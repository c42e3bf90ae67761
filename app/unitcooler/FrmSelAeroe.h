#pragma once
// "Selezione Aeroevaporatore": unit coolers for a cold room. The room's
// temperature and hourly load arrive as the duty when the room calculation is
// valid; "&Calcolo" selects the models that meet it (or rates the chosen
// model in "Verifica"), the grid lists them cheapest first, a header click
// sorts it, "&Stampa" previews the chosen row on PrtAeroE, "&Rese" opens the
// capacity tables.
#include <cstdint>
#include <string>

#include "app/catalog/FamGamItmCbo.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/output/PrtRecord.h"
#include "app/selection/air/AirWindow.h"

class PrtAeroE;

class FrmSelAeroe : public air::AirSelWindow {
    Q_OBJECT
public:
    explicit FrmSelAeroe(QWidget *parent = nullptr);
    ~FrmSelAeroe() override;

    // The calculation request of the last "&Calcolo" (SI units, W).
    const ST_SEL_AER &selection() const { return stSel_; }
    // Highest delta T accepted by the last delta-T check, K.
    double flDtMax() const { return flDtMax_; }

    // Checks one field (index 0 to 5) into the selection record; -1 after
    // the field was refused (message shown, field emptied and focused), else 0.
    int16_t iCheckInput(int index);
    void vCalcolo() override;
    // A header click of the grid.
    void vSortGrid(int iCol);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildControls();
    void vInitForm();
    void vInitOpz();
    void vLoadModCbo();
    void vShowImgGam();
    void vSetSfxOpz(int iLbl);
    bool bLoadImg(const std::string &szName);
    void vSetFreByFam(int which);
    bool bChkFreFam();
    void vOnActivate();

    void Cmd_Click(int index);
    void Cmb_Click(int index);
    void Opt_Click(int index);
    void Txt_LostFocus(int index);
    void TG_HeadClick(int iCol);

    // The check of one field: the value read into the record (and shown
    // back), and the message of its refusal, "" when accepted.
    std::string szCheckField(int index);
    // A refusal: the message, the field emptied and focused.
    void vRefuseField(int index, const std::string &msg);

    void vSelezione();
    void vVerifica();
    // The rows priced; false when a price could not be read (said once,
    // ItmAppo then empty).
    bool vCalcPrz();
    void vFillGrid();
    void vFillTbSort();
    void vPrint() override;

    // "&Calcolo" drops the rows of the calculation before (grid and sort copy).
    void vDropRows();

    ST_SEL_AER stSel_;
    // The calculation whose rows the grid shows: its request and the options
    // its print names (the customer texts are asked by the first preview).
    struct Shown {
        ST_SEL_AER sel;
        ST_OPZ opzSbri, opzAlim;
    } shown_;
    // The range list's handling ran for the item picked just now.
    bool bGamRan_ = false;
    ST_FAM stFam_;
    ST_OPZ stOpzScam_, stOpzCarr_, stOpzAlim_, stOpzMoto_, stOpzSbri_;
    double flDtMax_ = 10.1;
    std::string szPreSta_;
};

// Opens the window modally (the main window's unit-cooler button and menu).
void vShowSelAeroe();
// Gives the main window's unit-cooler button and menu item their window.
void vWireUnitCooler();
