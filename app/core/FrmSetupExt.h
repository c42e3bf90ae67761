#pragma once
// The extended setup window: capacity tolerances and numbers of results of
// the four product selections.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class FrmSetupExt : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSetupExt(QWidget *parent = nullptr);

    void vInitForm();
    // Checks the twelve values (tolerances 0 to 100, numbers of results
    // whole and positive) and, when they pass, copies them into stUsrCfg.
    bool iOn_Check() override;
    void vStoreCfg();

    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QGroupBox *Frm = nullptr;

protected:
    // Confirms the limits and stores them in the configuration table.
    bool Form_Ok() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Cmd_Click(int index);
};

// The twelve limits of stUsrCfg in the order of the text boxes Txt(0) to Txt(11).
double *pLmtField(int i);
const char *szLmtKey(int i);
