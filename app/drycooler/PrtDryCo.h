#pragma once
// The dry-cooler sheet: the preview on screen and the template of the
// printed page. Header band, the inputs in two halves, the chosen model and
// its note, the result rows with the sound level at its distance, the
// technical drawing, the dimension letters, the technical block and the
// notes; labels named by their keys.
#include "app/output/PrtLayout.h"

class PrtDryCo : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtDryCo(QWidget *parent = nullptr);
    // The logos and the drawing at (140, 6450), 10130 x 5065 twips, under
    // the labels.
    void vPrintPictures() override;
};
