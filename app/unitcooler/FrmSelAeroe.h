#pragma once
// "Selezione Aeroevaporatore": unit coolers for a cold room. The room's
// temperature and hourly load arrive as the duty when the room calculation is
// valid; "&Calcolo" selects the models that meet it (or rates the chosen
// model in "Verifica"), the grid lists them cheapest first, a header click
// sorts it, "&Stampa" previews the chosen row on PrtAeroE, "&Rese" opens the
// capacity tables.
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
#include "app/catalog/FamGamItmCbo.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/SelRecords.h"
#include "app/output/PrtRecord.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

class PrtAeroE;

class FrmSelAeroe : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSelAeroe(QWidget *parent = nullptr);
    ~FrmSelAeroe() override;

    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    QLabel *Img = nullptr;
    ui::Grid *TG = nullptr;

    // The calculation request of the last "&Calcolo" (SI units, W).
    const ST_SEL_AER &selection() const { return stSel_; }
    // The grid's data array.
    const ui::XArray &grid() const { return xArrGrd_; }
    // Highest delta T accepted by the last delta-T check, K.
    double flDtMax() const { return flDtMax_; }

    // Checks one field (index 0 to 5) into the selection record; -1 after
    // the field was refused (message shown, field emptied and focused), else 0.
    int16_t iCheckInput(int index);
    // "&Calcolo".
    void vCalcolo();
    // A header click of the grid.
    void vSortGrid(int iCol);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildControls();
    void vInitForm();
    void vSetUmFld(int index, int iUm);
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

    void vSelezione();
    void vVerifica();
    void vCalcPrz();
    void vFillGrid();
    void vClearGrid();
    void vFillTbSort();
    void vPrint();

    ST_SEL_AER stSel_;
    ST_FAM stFam_;
    ST_GAM stGam_;
    ST_ITEM stItm_;
    ST_FRE stFre_;
    ST_OPZ stOpzScam_, stOpzCarr_, stOpzAlim_, stOpzMoto_, stOpzSbri_;
    double flDtMax_ = 10.1;
    ui::XArray xArrGrd_;
    std::string szPreSta_;
    bool bInitDone_ = false;
};

// Opens the window modally (the main window's unit-cooler button and menu).
void vShowSelAeroe();
// Gives the main window's unit-cooler button and menu item their window.
void vWireUnitCooler();
