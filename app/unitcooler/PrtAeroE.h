#pragma once
// The printed sheet of a chosen unit cooler: the header band, the inputs
// of the selection, the chosen model with its results, the technical
// drawing with its dimension letters, the technical data and the notes.
#include "app/output/PrtLayout.h"

class PrtAeroE : public PrtLayout {
    Q_OBJECT
public:
    explicit PrtAeroE(QWidget *parent = nullptr);
    // The two logos (when gbLogoPrt) and the drawing at its place on paper,
    // under the labels.
    void vPrintPictures() override;
};
