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
    // Copies the window into stUsrCfg and checks it.
    bool iOn_Check() override;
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
    // Every attempt to close, by Ok or by the frame, checks and saves.
    bool Form_QueryUnload() override { return vCheckSave(); }
    int Form_FrameClose() override { return ui::kCmdOk; }
};
