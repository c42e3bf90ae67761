#pragma once
// "Stampa Rzt": customer reference, two note lines and printer of the RZT
// sheet, with one button per page. "Pagina 1" and "Pagina 2" store the
// three texts, trimmed, in gszCus, gszNo0, gszNo1 and the printer in
// stUsrCfg.szPrnPref, and close with giRetCmd 0 or 1. A close by the frame
// stores nothing and counts as "&Uscita" (giRetCmd 100: no page).
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

class FrmRztPrt : public ui::Form {
    Q_OBJECT
public:
    explicit FrmRztPrt(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QComboBox *Cmb = nullptr;
    QGroupBox *Frm = nullptr;

    // The texts and the printer into the shared print state.
    void vOk();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
