#pragma once
// The cart's order form: header, ten slots of quantity, model with options
// and customer, the program's three logos (shown, never printed).
#include "app/output/PrtLayout.h"

class PrtCart : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtCart(QWidget *parent = nullptr);
    // The page and its lines, no logo.
    void vPrintPage() override;
    // The order form prints no picture.
    void vPrintPictures() override {}

    QLabel *Logo2 = nullptr; // the sub-brand logo

protected:
    void Form_Activate() override;
};
