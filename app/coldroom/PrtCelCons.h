#pragma once
// The two layouts of the cold-room reports: PrtCelCons (storage room) and
// PrtCelProc (freezing and blast-chilling room). Both are one A4 page with
// the header band, the room and its surfaces, the product, the conditions
// and the load rows; their labels are named by their keys.
#include "app/output/PrtLayout.h"

class PrtCelCons : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtCelCons(QWidget *parent = nullptr);
    void vPrintPictures() override;
};

class PrtCelProc : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtCelProc(QWidget *parent = nullptr);
    void vPrintPictures() override;
};
