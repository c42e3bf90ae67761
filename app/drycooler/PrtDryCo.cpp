#include "app/drycooler/PrtDryCo.h"

#include "app/output/SelLayout.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"

#include <string>

namespace {

constexpr double kFont = 9.75;
constexpr int kRow = 285;

int halfX(int half) { return half == 0 ? 120 : 5280; }

// One row of three cells in a half (0 left, 1 right): the caption, the unit
// (centred) and the value (right-aligned). Keys of row rr: c, c + 1, c + 2.
void row3(PrtLayout *l, char block, int rr, int c, int half, int y)
{
    const int x = halfX(half);
    l->addLabel(szPrtKey(block, rr, c).c_str(), x, y, 3195, 255, kFont);
    l->addLabel(szPrtKey(block, rr, c + 1).c_str(), x + 3240, y, 795, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel(szPrtKey(block, rr, c + 2).c_str(), x + 4080, y, 975, 255, kFont, false, false, Qt::AlignRight);
}

// A row whose value is a text: the caption and the text in the wide value
// cell (to the half's end). Keys of row rr: c and c + v.
void row2(PrtLayout *l, char block, int rr, int c, int v, int half, int y)
{
    const int x = halfX(half);
    l->addLabel(szPrtKey(block, rr, c).c_str(), x, y, 3195, 255, kFont);
    l->addLabel(szPrtKey(block, rr, c + v).c_str(), x + 3240, y, 1815, 255, kFont);
}

// An option row: the caption ("Alimentazione motoventilatori") and its
// description ("Copper / aluminium", to the half's end).
void optRow(PrtLayout *l, int rr, int half, int y)
{
    const int x = halfX(half);
    l->addLabel(szPrtKey('H', rr, 0).c_str(), x, y, 2955, 255, kFont);
    l->addLabel(szPrtKey('H', rr, 1).c_str(), x + 3000, y, 2160, 255, kFont);
}

// A row of three cells whose value is a long text (a supply): a narrower
// caption and unit, the value in a wide value cell.
void row3Wide(PrtLayout *l, char block, int rr, int c, int half, int y)
{
    const int x = halfX(half);
    l->addLabel(szPrtKey(block, rr, c).c_str(), x, y, 2550, 255, kFont);
    l->addLabel(szPrtKey(block, rr, c + 1).c_str(), x + 2595, y, 300, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel(szPrtKey(block, rr, c + 2).c_str(), x + 2940, y, 2115, 255, kFont, false, false, Qt::AlignRight);
}

// A result row: caption B00k, unit B01k, value F01k.
void resultRow(PrtLayout *l, int k, int half, int y)
{
    const int x = halfX(half);
    const std::string c = std::to_string(k);
    l->addLabel(("B00" + c).c_str(), x, y, 3195, 255, kFont);
    // The unit holds "gallUS/h".
    l->addLabel(("B01" + c).c_str(), x + 3210, y, 855, 255, kFont, false, false, Qt::AlignHCenter);
    l->addLabel(("F01" + c).c_str(), x + 4080, y, 975, 255, kFont, true, false, Qt::AlignRight);
}

} // namespace

PrtDryCo::PrtDryCo(QWidget *parent) : PrtLayout(10800, 15800, parent)
{
    setObjectName(QStringLiteral("PrtDryCo"));

    addLabel("Ver", 2760, 480, 2000, 255, kFont);
    addLabel("Ute", 120, 960, 1500, 255);
    addLabel("Usr", 1920, 960, 3195, 255, kFont, true);
    addLabel("PRT", 5100, 960, 3375, 255, kFont, true);
    addLabel("Cli", 120, 1200, air::kCliWidth, 255, kFont);
    prt::makeFitting(addLabel("Cus", air::kCusX, 1200, air::kCusWidth, air::kCusHeight, kFont, true), air::kFitMinFont);
    addLabel("Dat", 8520, 1200, 1635, 255, kFont, false, false, Qt::AlignRight);

    // Inputs, left | right: required capacity; air | fluid inlet; outlet or
    // flow | largest pressure drop; reserve | altitude; fewest motors |
    // sound; fluid | specific heat; conductivity | viscosity; the options.
    row3(this, 'H', 16, 0, 0, 1680);
    const int in[6][3] = {{1965, 0, 1}, {2250, 2, 4}, {2535, 5, 6}, {2820, 7, 8}, {3105, 3, 9}, {3390, 10, 11}};
    for (const auto &r : in) {
        for (int half : {0, 1}) {
            const int rr = r[1 + half];
            if (rr == 3)
                air::vSelFluidRow(this, r[0]);
            else if (rr >= 9)
                air::vSelFluidPropRow(this, rr, half, r[0]);
            else
                row3(this, 'H', rr, 0, half, r[0]);
        }
    }
    optRow(this, 13, 0, 3840);
    optRow(this, 14, 1, 3840);
    optRow(this, 15, 0, 4125);
    // The air flow of the technical block.
    row2(this, 'T', 0, 3, 2, 1, 4125);

    // The chosen model and the note of its mark.
    addLabel("F000", 120, 4560, 6015, 255, kFont, true);
    // The note on the model, however long in the sheet's language: smaller, or on two lines.
    prt::makeFitting(addLabel("F155", 6240, 4560, 4095, 345, kFont, true), air::kFitMinFont);

    // Circuits of the chosen variant | the sound level at its distance.
    row3(this, 'T', 14, 0, 0, 4920);
    addLabel("B008", 5280, 4920, 3195, 255, kFont);
    addLabel("B019", 8520, 4920, 795, 255, kFont, false, false, Qt::AlignHCenter);
    addLabel("F019", 9360, 4920, 975, 255, kFont, true, false, Qt::AlignRight);
    // Results: capacity | margin, pressure drop | flow or outlet, air flow |
    // air outlet temperature.
    resultRow(this, 2, 0, 5205);
    resultRow(this, 3, 1, 5205);
    resultRow(this, 4, 0, 5490);
    resultRow(this, 5, 1, 5490);
    resultRow(this, 6, 0, 5775);
    resultRow(this, 7, 1, 5775);

    addTechImg(360, 6240, 9495, 4755);
    addTechNote(5220, 10000);

    // Dimension letters: four rows of twelve cells, a letter and its value.
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < (r == 3 ? 6 : 12); ++k) {
            const int x = k < 6 ? 120 + 840 * k : 5280 + 840 * (k - 6);
            const std::string name = szPrtKey('Q', r * 10 + k / 10, k % 10);
            addLabel(name.c_str(), x, 8040 + r * kRow, 840, 255, kFont, false, false,
                     k % 2 == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        }
    }
    addLabel("P003", 5280, 11170, 5055, 240, kFont);
    addLabel("P013", 5280, 11410, 5055, 220, kFont);

    // Technical data: the weight row between the rules at 11160 and 11640,
    // three rows up to the rule at 12600, the others after it, each row
    // clear of the rules.
    int y = 11295;
    row3(this, 'T', 0, 0, 0, y);
    row3(this, 'T', 2, 0, 1, y);
    y = 11760;
    row2(this, 'T', 2, 3, 2, 0, y);
    row3(this, 'T', 3, 0, 1, y);
    y += kRow;
    row2(this, 'T', 3, 3, 2, 0, y);
    row3(this, 'T', 4, 0, 1, y);
    y += kRow;
    row3(this, 'T', 5, 0, 0, y);
    row3(this, 'T', 8, 0, 1, y);
    y = 12720;
    row3(this, 'T', 8, 3, 0, y);
    row3(this, 'T', 9, 0, 1, y);
    y += kRow;
    row2(this, 'T', 10, 0, 2, 0, y);
    row3(this, 'T', 10, 3, 1, y);
    y += kRow;
    row3Wide(this, 'T', 11, 0, 0, y);
    row3(this, 'T', 11, 3, 1, y);
    y += kRow;
    row3(this, 'T', 12, 0, 0, y);
    row3(this, 'T', 12, 3, 1, y);
    y += kRow;
    row3(this, 'T', 13, 0, 0, y);
    row2(this, 'T', 15, 0, 2, 1, y);
    y += kRow;
    row3(this, 'T', 17, 0, 0, y);
    row3(this, 'T', 17, 3, 1, y);

    for (int k : {0, 2, 3})
        addLabel(("NO" + std::to_string(k)).c_str(), 120, k == 0 ? 14840 : k == 2 ? 15120 : 15420, 10275, 255,
                 k >= 2 ? air::kSelWarnFont : kFont);
    for (int ly : {1560, 3720, 4440, 6060, 11160, 11640, 12600, 14440, 15720})
        addLine(0, ly, ly == 3720 ? 10445 : 10455, ly);
    vPrtFitLabels(this, air::kFitMinFont);
}

void PrtDryCo::vPrintPictures()
{
    vPrtLogos(Logo0, Logo1);
    if (TechImg && !TechImg->pixmap().isNull())
        prt::printer().paintPicture(TechImg->pixmap().toImage(), 140, 6450, 10130, 5065);
}
