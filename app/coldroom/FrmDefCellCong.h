#pragma once
// Second step of the cold-room calculation for freezing (application 3) and
// blast chilling (4): shift conditions, Ok runs the heat-load formulas over
// the shift and shows the report; for freezing, "Calcolo approssimato del
// turno" opens the estimate section whose "Calcola" proposes a shift time.
#include "app/output/PrtRecord.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

class PrtCelProc;

class FrmDefCellCong : public ui::Form {
    Q_OBJECT
public:
    explicit FrmDefCellCong(QWidget *parent = nullptr);
    ~FrmDefCellCong() override;

    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};

    int16_t iChkFld(int16_t index);
    int16_t iChkAll();
    int16_t iCalcCella();
    // The shift estimate ("Calcola").
    void vCalcTurno();
    bool estimateShown() const;

protected:
    // "&Ok": the run.
    bool Form_Ok() override { return iCalcCella() == 0; }
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void Cmd_Click(int index);
    void Opt_Click(int index);
    void vSetUmAll();
    void vSetFldUm(int index, int16_t iUm);
    void vShowPro();
    void vShowFld(int index, bool shown);
    void vLoadUlt();
    void vToggleEstimate();
    bool isBlastChilling() const;

    void vPrint();
    void vPrtHead(ST_PRT &p, bool section);
    void vPrtCond(ST_PRT &p, bool section);
    void vPrtLoads(ST_PRT &p);
};

// Shift display of the estimate: the four times, "&Ok" keeps the minimum,
// "&Uscita" sets it to 0.
class FrmDefTrn : public ui::Form {
    Q_OBJECT
public:
    explicit FrmDefTrn(QWidget *parent = nullptr);

    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};

protected:
    void Form_Load() override;
};
