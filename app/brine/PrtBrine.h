#pragma once
// The brine-cooler sheet: the preview on screen and the template of the
// printed page. Header band, the inputs in two halves, the chosen model and
// its note, the result rows, the circuits, the technical block and drawing,
// the dimension letters and the notes; labels named by their keys.
#include "app/output/PrtLayout.h"

class PrtBrine : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtBrine(QWidget *parent = nullptr);
    // The logos and the drawing at (140, 6200), 10130 x 5065 twips, under
    // the labels.
    void vPrintPictures() override;
};
