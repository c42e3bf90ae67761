#pragma once
// The setup window: company and contact data, unit system, language,
// preferred printer, decimal symbol; "&Limiti" opens the extended setup.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class FrmSetup : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSetup(QWidget *parent = nullptr);

    void vInitForm();
    // Checks the window's values and, when they pass, copies them into
    // stUsrCfg; false (with the message, focus on the field) otherwise.
    bool iOn_Check() override;
    void vStoreCfg();

    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QGroupBox *Frm = nullptr;

protected:
    // Stores the settings, saves the file and says that a restart is needed.
    bool Form_Ok() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Cmd_Click(int index);
};
