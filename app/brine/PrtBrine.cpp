#include "app/brine/PrtBrine.h"

#include "app/output/SelLayout.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"

#include <cstdio>
#include <string>

namespace {

constexpr double kFont = 9.75;
constexpr int kRow = 285;

// One row of three cells in a half (0 left, 1 right): the caption, the unit
// (centred) and the value (right-aligned). Keys of row rr: c, c + 1, c + 2.
void row3(PrtLayout *l, char block, int rr, int c, int half, int y)
{
    const int x = half == 0 ? 120 : 5280;
    l->addLabel(szPrtKey(block, rr, c).c_str(), x, y, 3195, 255, kFont);
    l->addLabel(szPrtKey(block, rr, c + 1).c_str(), x + 3240, y, 795, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel(szPrtKey(block, rr, c + 2).c_str(), x + 4080, y, 975, 255, kFont, false, false, Qt::AlignRight);
}

// An option row: the caption ("Alimentazione motoventilatori") and its
// description ("Nessuno sbrinamento", to the half's end).
void row2(PrtLayout *l, int rr, int half, int y)
{
    const int x = half == 0 ? 120 : 5280;
    l->addLabel(szPrtKey('H', rr, 0).c_str(), x, y, 2955, 255, kFont);
    l->addLabel(szPrtKey('H', rr, 1).c_str(), x + 3000, y, 2160, 255, kFont);
}

// The row of the air temperature and relative humidity: a caption for both
// names ("Temperatura aria / Umidita' relativa"), a narrow unit and a value
// for both figures ("68.0 / (68)").
void rowAir(PrtLayout *l, int half, int y)
{
    const int x = half == 0 ? 120 : 5280;
    l->addLabel("H000", x, y, 3480, 255, kFont);
    l->addLabel("H001", x + 3525, y, 450, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel("H002", x + 4020, y, 1095, 255, kFont, false, false, Qt::AlignRight);
}

// A technical row of the left half whose value is a text (defrost, supply):
// a short caption, the code or unit, the value to the half's end.
void rowText(PrtLayout *l, int rr, int y)
{
    l->addLabel(szPrtKey('T', rr, 0).c_str(), 120, y, 1500, 255, kFont);
    l->addLabel(szPrtKey('T', rr, 1).c_str(), 1680, y, 600, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel(szPrtKey('T', rr, 2).c_str(), 2340, y, 2835, 255, kFont, false, false, Qt::AlignRight);
}

// A result row: caption B00k, unit B01k, value F01k.
void resultRow(PrtLayout *l, int k, int half, int y)
{
    const int x = half == 0 ? 120 : 5280;
    const std::string c = std::to_string(k);
    l->addLabel(("B00" + c).c_str(), x, y, 3195, 255, kFont);
    // The unit holds "gallUS/h".
    l->addLabel(("B01" + c).c_str(), x + 3210, y, 855, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel(("F01" + c).c_str(), x + 4080, y, 975, 255, kFont, true, false, Qt::AlignRight);
}

} // namespace

PrtBrine::PrtBrine(QWidget *parent) : PrtLayout(10800, 15800, parent)
{
    setObjectName(QStringLiteral("PrtBrine"));

    addLabel("Ver", 2760, 480, 2000, 255, kFont);
    addLabel("Ute", 120, 960, 1500, 255);
    addLabel("Usr", 1920, 960, 3195, 255, kFont, true);
    addLabel("PRT", 5100, 960, 3375, 255, kFont, true);
    addLabel("CLI", 120, 1200, air::kCliWidth, 255, kFont);
    prt::makeFitting(addLabel("Cus", air::kCusX, 1200, air::kCusWidth, air::kCusHeight, kFont, true), air::kFitMinFont);
    addLabel("Dat", 8520, 1200, 1635, 255, kFont, false, false, Qt::AlignRight);

    // Inputs, left | right: required capacity | reserve; air | fluid inlet;
    // outlet or flow | largest pressure drop; fluid | specific heat;
    // conductivity | viscosity; the five options.
    const int in[5][3] = {{1680, 14, 5}, {1965, 0, 1}, {2250, 2, 4}, {2535, 3, 6}, {2820, 7, 8}};
    for (const auto &r : in) {
        for (int half : {0, 1}) {
            const int rr = r[1 + half];
            if (rr == 0)
                rowAir(this, half, r[0]);
            else if (rr == 3)
                air::vSelFluidRow(this, r[0]);
            else if (rr >= 6)
                air::vSelFluidPropRow(this, rr, half, r[0]);
            else
                row3(this, 'H', rr, 0, half, r[0]);
        }
    }
    row2(this, 9, 0, 3240);
    row2(this, 10, 1, 3240);
    row2(this, 11, 0, 3525);
    row2(this, 12, 1, 3525);
    row2(this, 13, 0, 3810);

    // The chosen model with its option suffixes ("CU - CI - 60 - EC - WD"),
    // and the note of its mark in a cell of its own beside it, as on the
    // dry-cooler sheet: each smaller where it is longer, the note on up to
    // three lines down to the results (the right half of the circuits' row
    // is free).
    addLabel("F000", 120, 4320, 6075, 255, kFont, true);
    prt::makeFitting(addLabel("F155", 6240, 4320, 4095, 540, kFont, true), air::kFitMinFont);
    // Circuits of the chosen variant (technical block).
    row3(this, 'T', 14, 0, 0, 4605);

    // Results: capacity | margin, pressure drop | flow or outlet, air flow;
    // the outer surface is filled but never shown.
    resultRow(this, 3, 0, 4890);
    resultRow(this, 4, 1, 4890);
    resultRow(this, 5, 0, 5175);
    resultRow(this, 6, 1, 5175);
    resultRow(this, 7, 0, 5460);
    resultRow(this, 8, 1, 9540);
    for (const char *k : {"B008", "B018", "F018"})
        lbl(k)->setHidden(true);

    addTechImg(360, 6000, 9495, 4755);
    addTechNote(5220, 9900);
    row3(this, 'T', 17, 0, 0, 6480);
    row3(this, 'T', 17, 3, 1, 6480);

    // Dimension letters: four rows of twelve cells, a letter and its value.
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < (r == 3 ? 6 : 12); ++k) {
            const int x = k < 6 ? 120 + 840 * k : 5280 + 840 * (k - 6);
            const std::string name = szPrtKey('Q', r * 10 + k / 10, k % 10);
            addLabel(name.c_str(), x, 7920 + r * kRow, 840, 255, kFont, false, false,
                     k % 2 == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        }
    }
    addLabel("P003", 5280, 10880, 5055, 240, kFont);
    addLabel("P013", 5280, 11100, 5055, 240, kFont);

    // Technical data.
    row3(this, 'T', 0, 0, 0, 10980);
    int y = 11400;
    for (int rr : {2, 3, 4}) {
        row3(this, 'T', rr, 0, 0, y);
        row3(this, 'T', rr, 3, 1, y);
        y += kRow;
    }
    row3(this, 'T', 5, 0, 0, y);
    rowText(this, 6, 12640);
    row3(this, 'T', 6, 3, 1, 12640);
    y = 13040;
    for (int rr : {8, 9}) {
        row3(this, 'T', rr, 0, 0, y);
        row3(this, 'T', rr, 3, 1, y);
        y += kRow;
    }
    rowText(this, 11, y);
    row3(this, 'T', 10, 3, 1, y);
    y += kRow;
    row3(this, 'T', 12, 0, 0, y);
    row3(this, 'T', 12, 3, 1, y);
    y += kRow;
    addLabel("T150", 120, y, 3195, 255, kFont);
    addLabel("T152", 3360, y, 795, 255, kFont, true, false, Qt::AlignHCenter);
    row3(this, 'T', 15, 3, 1, y);

    for (int k = 0; k < 4; ++k)
        addLabel(("NO" + std::to_string(k)).c_str(), 120, 14580 + k * 280, 10275, 255, k >= 2 ? air::kSelWarnFont : kFont);
    for (int ly : {1560, 3120, 4200, 5780, 10920, 11340, 12580, 12980, 14500, 15720})
        addLine(0, ly, ly == 3120 ? 10445 : 10455, ly);
    vPrtFitLabels(this, air::kFitMinFont);
}

void PrtBrine::vPrintPictures()
{
    vPrtLogos(Logo0, Logo1);
    if (TechImg && !TechImg->pixmap().isNull())
        prt::printer().paintPicture(TechImg->pixmap().toImage(), 140, 6200, 10130, 5065);
}
