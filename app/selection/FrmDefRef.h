#pragma once
// "Inserimento refrigerante": a heat-transfer fluid of the user's own, its
// description, density, specific heat, conductivity and viscosity. Opened
// modally when the user-defined fluid (code 99) is chosen; hands back
// giRetCmd and stFluUsr (SI: kg/m³, J/(kg·°C), W/(m·°C), mm²/s).
//
// "&Ok" checks every field; only when all are accepted is the fluid stored
// and the dialog closed. A refused field shows its message (a text that is
// not a number, "-" or "5-", is refused as such by the field's name, a blank
// box or a number out of range by the range), gets the focus and is
// emptied; stFluUsr keeps the last valid fluid, also when the dialog is then
// left with "&Uscita".
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/catalog/ColdRoomRecords.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

class FrmDefRef : public ui::Form {
public:
    explicit FrmDefRef(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QGroupBox *Frm = nullptr;

    void vInitForm();
    void vSetFldUm(int i, int iUm);
    // Reads field i into the fluid being entered; true (with its message,
    // the box emptied and focused) when it is refused.
    bool iChkFld(int i);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // Fields 0 to 4 in order, stopping at the first refused one.
    bool iOn_Check() override;
    // Stores the accepted fluid in stFluUsr.
    bool Form_Ok() override;

private:
    ST_FLU_USR st_; // the fluid being entered
};
