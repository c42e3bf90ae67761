#pragma once
// "Rzt Dati Aggiuntivi": the additional data of the RZT configurator
// (pressure drops, oversizing, reserve, fouling, collectors and tubes of each
// circuit, velocity limit, flanges), edited in the shared record stDag.
//
// The dialog works on a copy of stDag and writes it back only when "Salva"
// passes every check, so "Uscita" (or the frame's close box) leaves the
// additional data as they were. The configurator sets the tube keys
// stDag.pkTubo_L / pkTubo_H before opening it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/catalog/RztConf.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

class FrmRztDatAgg : public ui::Form {
    Q_OBJECT
public:
    explicit FrmRztDatAgg(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    // 100-103 LT collectors (type, material, number, diameter), 200-203 HT;
    // 300-301 LT tubes (material, thickness), 400-401 HT.
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QCheckBox> Chk{QStringLiteral("Chk")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};

    // The record being edited (stDag once saved).
    const ST_RZT_DAGG &dag() const { return dag_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void vInitDatAgg();
    void vShowDatAgg();
    bool bChkDatAggTxt(int i);
    void vSave();
    void vCmbClick(int i);
    void vChkClick();
    void vLoadCalTypCbo(QComboBox *cmb);
    void vLoadColLists(int base);
    void vLoadDiamCbo(int base);
    void vLoadNumCbo(int base);
    void vLoadTubMCbo(QComboBox *cmb, int32_t lTubo);
    void vLoadTubSCbo(QComboBox *cmb, int32_t lTubo, int32_t lMat);
    void vEnableCol(int base);
    void vSelByKey(QComboBox *cmb, int32_t lKey, bool bCalType);

    ST_RZT_DAGG dag_;
    bool bCalTypOn_ = false; // the "Tipo Calcolo" lists react
};

// The "Tipo Calcolo" entries: name in 50 characters, code in 8, two zero
// columns of 10; and the reading of an entry back.
std::string szRztCalTypItem(const std::string &szName, int32_t lCode);
void vParseCalTypCbo(const std::string &szItem, ST_RZT_CALC &st);
