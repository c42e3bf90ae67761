#pragma once
// The extended setup window: capacity tolerances and numbers of results of
// the four product selections.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <string>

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

// Whether the window accepts `v` for limit i: a tolerance from 0 to 100, a
// number of results whole from 1 to 32767.
bool bLmtAccepted(int i, double v);
// One line per limit of stUsrCfg that the window would not accept, with the
// setting's name, its value and the accepted range ("" when all are good).
std::string szLmtOutOfRange();
// A number of results of the settings as a 16-bit whole number: a value
// beyond that range is held at its end before the conversion.
int16_t iLmtNum(double flLmt);
