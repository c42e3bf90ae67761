#pragma once
// "Selezione Rese Aeroevaporatore": capacity tables of unit coolers, with no
// duty to meet. "Gamma" rates every model of a range at one room temperature
// and delta T; "Modello Delta T" one model over a span of delta T; "Modello
// T Cella" one model over a span of room temperatures. The table shows in the
// grid and goes to a fixed-width text file with "Stampa su &File".
#include <cstdint>
#include <string>

#include "app/catalog/SelRecords.h"
#include "app/selection/air/AirWindow.h"
#include "app/unitcooler/calc/ReseCalc.h"

class FrmReseAeroe : public air::AirWindow {
    Q_OBJECT
public:
    explicit FrmReseAeroe(QWidget *parent = nullptr);
    ~FrmReseAeroe() override;

    const unitcooler::ST_RESE &rese() const { return stRese_; }

    // True after the field (0 to 5) was refused (message shown, field
    // emptied and focused).
    bool iCheckInput(int index);
    // "&Calcolo".
    void vCalcolo();
    // "Stampa su &File".
    void vPrintFile();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildControls();
    void vInitForm();
    void vLoadModelList();
    void vShowVelVen();
    void vChkFre();
    void Cmd_Click(int index);
    void Opt_Click(int index);
    void Cmb_Click(int index);
    void Txt_LostFocus(int index);
    void vCalcRese();
    void vFillGrid();
    // The rows of the table before go, with the inputs they were computed
    // with: after a refusal and when the table kind changes.
    void vDropRows();

    unitcooler::ST_RESE stRese_;
    ST_SEL_AER stSel_;
    bool bMissingShown_ = false;
    // The table the grid shows: its working points, refrigerant and kind,
    // whatever the boxes hold now (the file names these).
    struct Shown {
        unitcooler::ST_RESE rese;
        std::string szFre;
        int16_t iSelMode = 0;
    } shown_;
};
