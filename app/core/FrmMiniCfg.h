#pragma once
// The first-run window: company, language, preferred printer and decimal
// symbol; it cannot be closed until the company and the symbol are given.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class FrmMiniCfg : public ui::Form {
    Q_OBJECT
public:
    explicit FrmMiniCfg(QWidget *parent = nullptr);

    void vInitForm();
    bool iOn_Check();
    void vStoreCfg();
    // Checks, stores and saves; false refuses the closing.
    bool vCheckSave();

    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QGroupBox *Frm = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override { return vCheckSave(); }
};
