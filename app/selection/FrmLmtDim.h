#pragma once
// "Limiti dimensionali": the largest height, length and depth and the
// smallest fan diameter of the models of a selection. Opened modally by the
// four selection windows' limits button; hands back giRetCmd and stLmtDim
// (SI: mm, dm³), which the window turns into the catalogue filter
// (szGetLmtDimSql) and the button's look (vSetBtnLmtDim).
//
//   { FrmLmtDim f; f.showModal(); }
//   vSetBtnLmtDim(Cmd[104], stLmtDim.gbLmtDim != 0);
//
// The fan-diameter row shows only when the condenser or dry-cooler window
// opened the dialog (giFrmAct 6 or 8 when it loads); the volume row never
// shows but takes part in "&Ok" with the value it was opened with. A box
// left as it was shown keeps its limit exactly; a blank box is no limit; a
// box whose text is not a number ("-", "5-") is refused by its field's name
// and nothing is stored, never read as "no limit".
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

class FrmLmtDim : public ui::Form {
public:
    explicit FrmLmtDim(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QGroupBox *Frm = nullptr;

    // Unit labels, masks and the current limits in display units.
    void vInitForm();
    // Unit caption of row i and the box's mask and length for a unit kind.
    void vSetFldUm(int i, int iUm);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // "&Ok" first: a shown box whose text is not a number is refused with
    // its field's name, the text kept and selected, the focus in the box.
    bool iOn_Check() override;
    // Then every row, hidden ones included, into stLmtDim (a blank box gives
    // 0, a negative number its absolute value).
    bool Form_Ok() override;

private:
    void vShowRow(int i, bool bShow);

    int16_t iOpener_ = 0; // the window that opened the dialog
};
