#pragma once
// The three layouts of the RZT sheet: page 1 (PrtRZN1: conditions, circuits,
// exchanger, materials, notes), page 2 (PrtRZN2: fan, motor, noise, model
// dimensions and weight, and three drawings of the unit: left, centre and
// right view, or in their place the note that the unit has no drawing) and
// the reduced page 2 (PrtRZN4: dimensions and weight). The
// configurator fills their labels by key; each is a preview from which
// "&Stampa" prints one page with the two logos when gbLogoPrt is set.
#include "app/output/PrtLayout.h"

// The band of the three drawings of page 2: left view, centre view, right
// view side by side, in twips.
struct RztDrawBand {
    double side = 0;   // width and height of a side view
    double centre = 0; // width of the centre view (its height is `side`)
    double left = 0;   // left edge of the left view
    double top = 0;
    double leftSx() const { return left; }
    double leftCe() const { return left + side; }
    double leftDx() const { return left + side + centre; }
    double end() const { return leftDx() + side; }
};
// On screen, in a frame `frameWidth` wide: from 60/2320 to 2260/2320 of it.
RztDrawBand rztScreenBand(double frameWidth);
// On paper, for a page `pageWidth` wide (the whole twips, less 1300): from
// 30/2260 to 2230/2260 of that width, at 11300.
RztDrawBand rztPaperBand(double pageWidth);

class PrtRzn : public PrtLayout {
    Q_OBJECT
public:
    // A layout with its frame `frameHeight` high.
    PrtRzn(const char *name, int frameHeight, QWidget *parent);

protected:
    void Form_Activate() override;
    // A table row: caption (key ending 0), unit (1), LT value (2) and, on
    // page 1, the HT value (3); `cells` says which of them the row has.
    void addRow(const std::string &key, int top, const char *cells, int valueTop = -1);
    // A section head at the start of a section.
    void addHead(const char *key, int top, int width = 3195);
    void addCell(const std::string &key, int left, int top, int width, Qt::Alignment align = Qt::AlignLeft);
    void addHeader();
    // The unfilled dimension grid: two rows of four groups (letter, unit, value).
    void addDimGrid(int top1, int top2);
};

class PrtRZN1 : public PrtRzn {
    Q_OBJECT
public:
    explicit PrtRZN1(QWidget *parent = nullptr);
};

class PrtRZN2 : public PrtRzn {
    Q_OBJECT
public:
    explicit PrtRZN2(QWidget *parent = nullptr);

    QLabel *TechImgSx = nullptr;
    QLabel *TechImgCe = nullptr;
    QLabel *TechImgDx = nullptr;
    QLabel *Logo2 = nullptr; // the middle logo, shown on screen only

    // The band of the drawings as last laid out on screen.
    const RztDrawBand &screenBand() const { return band_; }
    // The two logos and the three drawings in their band, under the labels.
    void vPrintPictures() override;

protected:
    void Form_Activate() override;

private:
    void vPlaceDrawings();
    RztDrawBand band_;
};

class PrtRZN4 : public PrtRzn {
    Q_OBJECT
public:
    explicit PrtRZN4(QWidget *parent = nullptr);
};
