#pragma once
// The condenser sheet "Selezione condensatore": the preview and the printed
// page of a chosen result row. Inputs from the top, the selected model and
// its results, the technical drawing, the dimension letters, the technical
// block and the notes; the logos only when the print asks for them.
#include "app/output/PrtLayout.h"

class PrtConde : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtConde(QWidget *parent = nullptr);

    // The logos when asked and the drawing at its print place, under the
    // labels.
    void vPrintPictures() override;

protected:
    void Form_Activate() override;
};
