#pragma once
// First step of the cold-room calculation: the room's inner dimensions, the
// outside air, location and door traffic, the application, the insulation
// of the six surfaces and the product. Ok checks and stores them in stCella;
// "&Carico ultimo calcolo" reloads the last finished calculation.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

class FrmDefCell : public ui::Form {
    Q_OBJECT
public:
    explicit FrmDefCell(QWidget *parent = nullptr);

    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    QComboBox *Cmb = nullptr;
    ui::Grid *TG = nullptr;

    // Ok's store-and-check: true when every entry was accepted.
    bool iOn_Check() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildControls();
    void Cmd_Click(int index);
    void Cmb_Click();
    void vChooseIso(int slot);
    void vFillSurface(int slot);
    void vNewProduct();
    void vLoadLast();
    int16_t iChkRoomFld(int n);
    bool bStoreSurface(int i);

    ui::XArray arr_;
};
