#pragma once
// Second step of the cold-room calculation for the storage applications
// (fresh, frozen and long storage, free calculation): room conditions, daily
// loads, persons, lighting, packaging and compressor hours; Ok checks them,
// runs the heat-load formulas, keeps the calculation and shows its report.
#include "app/output/PrtRecord.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <memory>

class PrtCelCons;

class FrmDefCellCons : public ui::Form {
    Q_OBJECT
public:
    explicit FrmDefCellCons(QWidget *parent = nullptr);
    ~FrmDefCellCons() override;

    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    ui::Grid *TG = nullptr;
    QLabel *Img = nullptr;

    // The run: 0 after a finished calculation, -1 when a field was refused.
    int16_t iCalcCella();
    // Checks and stores one field: 0 accepted, -1 refused.
    int16_t iChkFld(int16_t index);

    // The report of the last run (filled, before it is shown); tests read it.
    PrtCelCons *report() const { return report_; }

protected:
    // "&Ok": the run.
    bool Form_Ok() override { return iCalcCella() == 0; }
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildControls();
    void Cmd_Click(int index);
    void Txt_GotFocus(int index);
    void Txt_LostFocus(int index);
    void vSetUmAll();
    void vSetFldUm(int index, int16_t iUm);
    void vShowPro();
    void vShowImb();
    void vShowFld(int index, bool shown);
    void vLoadUlt();
    bool fldShown(int index) const;

    // Report (storage-room layout).
    void vPrint();
    void vPrtHead(ST_PRT &stPrt);
    void vPrtCond(ST_PRT &stPrt);
    void vPrtLoads(ST_PRT &stPrt);

    ui::XArray arr_;
    PrtCelCons *report_ = nullptr;
};
