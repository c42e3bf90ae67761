#pragma once
// "Inserimento Lunghezza Pacco": the user's own pack length (mm, shown in the
// units in use) and number of tubes in height, written into stDag.flLenPac
// and stDag.i_TubAlt. Closes on "&Ok" (giRetCmd 101) when both values pass:
// a length above 0 and up to 15000 mm, 1 to 99 tubes.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

class FrmRztDefLenPac : public ui::Form {
    Q_OBJECT
public:
    explicit FrmRztDefLenPac(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QGroupBox *Frm = nullptr;

    // Largest pack length accepted, mm.
    static constexpr double kLenPacMax = 15000;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool iOn_Check() override;

private:
    void vShowLenPac();
    bool bChkLenPacTxt(int i);
};
