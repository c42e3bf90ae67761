#pragma once
// "Definizione Cliente": customer reference, notes and printer of a print.
// Hands back giRetCmd, gszCus, gszNo0, gszNo1 and stUsrCfg.szPrnPref.
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The longest customer reference the print dialogs take; the sheets fit it
// into their customer boxes (smaller, or on two lines).
inline constexpr int kCustomerMax = 100;
// What the dialog closes with on Esc (the key's code): the print or the cart
// that asked is given up, and nothing is stored.
inline constexpr int kCmdEsc = 27;

class FrmDefCus : public ui::Form {
    Q_OBJECT
public:
    explicit FrmDefCus(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QComboBox *Cmb = nullptr;
    QGroupBox *Frm = nullptr;

protected:
    // Stores the boxes and the printer.
    bool Form_Ok() override;
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void vCmdClick(int index);
    void vSelPrinter();
};
