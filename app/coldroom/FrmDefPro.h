#pragma once
// "Nuovo prodotto": a new food product of the current category; the water
// content, the specific heat below freezing and the latent heat follow from
// the specific heat above freezing (Siebel's relations) and may be changed.
// The product is added to the product list for the rest of the run.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

class FrmDefPro : public ui::Form {
    Q_OBJECT
public:
    explicit FrmDefPro(QWidget *parent = nullptr);

    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QGroupBox *Frm = nullptr;

    // Checks and stores one box: 0 accepted, -1 refused.
    int16_t iChkFld(int n);

protected:
    // The boxes in the order name, latent heat, respiration heat, specific
    // heat below freezing, freezing point; the list's check of the name; the
    // specific heat above freezing and the water content.
    bool iOn_Check() override;
    // Appends the product to the product list.
    bool Form_Ok() override;
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
