#include "app/coldroom/PrtCelCons.h"

#include "app/output/SelLayout.h"
#include "platform/print/LayoutPage.h"

#include <cstdio>
#include <string>

namespace {

constexpr double kFont = 9.75;
constexpr int kRow = 240;

void header(PrtLayout *l)
{
    l->addLabel("Ver", 2760, 480, 2000, 255, kFont);
    l->addLabel("Ute", 120, 960, 1500, 255, kFont);
    l->addLabel("Usr", 1920, 960, 3195, 255, kFont, true);
    // The title takes the room up to the right edge ("Definizione cella di
    // congelamento"); the customer caption the room of "Customer reference".
    l->addLabel("PRT", 5100, 960, 5235, 255, kFont, true);
    l->addLabel("Cli", 120, 1200, 1995, 255, kFont);
    // A long customer takes a smaller font or two lines, down to the rule
    // below the header.
    prt::makeFitting(l->addLabel("Cus", 2160, 1200, 6315, 290, kFont, true), air::kFitMinFont);
    l->addLabel("Dat", 8520, 1200, 1635, 255, kFont, false, false, Qt::AlignRight);
}

// A row of caption, value and unit in the left (half 0) or right (half 1)
// half of the room block: keys H rr c (caption), H rr c+1 (unit),
// H rr c+2 (value).
void roomCell(PrtLayout *l, int row, int col, int half, int y)
{
    const int x = half == 0 ? 120 : 5280;
    l->addLabel(szPrtKey('H', row, col).c_str(), x, y, 2955, 255, kFont);
    // Wide enough for the volume of a large room in ft3 ("254265.570").
    l->addLabel(szPrtKey('H', row, col + 2).c_str(), x + 3000, y, 1275, 255, kFont, false, false, Qt::AlignRight);
    l->addLabel(szPrtKey('H', row, col + 1).c_str(), x + 4320, y, 700, 255, kFont, false, false, Qt::AlignCenter);
}

void roomAndProduct(PrtLayout *l, bool freezing)
{
    // Room: length / volume, width / position, height / traffic.
    int y = 1680;
    for (int r = 0; r < 3; ++r, y += kRow) {
        roomCell(l, r, 0, 0, y);
        if (r == 0)
            roomCell(l, r, 3, 1, y);
        else {
            l->addLabel(szPrtKey('H', r, 3).c_str(), 5280, y, 3195, 255, kFont);
            l->addLabel(szPrtKey('H', r, 5).c_str(), 8520, y, 1815, 255, kFont, false, false, Qt::AlignRight);
        }
    }
    // Surfaces: heads, units, six rows.
    y = 2700;
    const int cx[5] = {120, 1680, 5280, 6960, 8640};
    const int cw[5] = {1500, 3540, 1620, 1620, 1695};
    for (int c = 1; c <= 4; ++c)
        l->addLabel(szPrtKey('H', 3, c).c_str(), cx[c], y, cw[c], 255, kFont, true, false,
                    c == 1 ? Qt::AlignLeft : Qt::AlignRight);
    y += kRow;
    for (int c = 2; c <= 4; ++c)
        l->addLabel(szPrtKey('H', 4, c).c_str(), cx[c], y, cw[c], 255, kFont, false, false, Qt::AlignRight);
    y += kRow;
    for (int r = 5; r <= 10; ++r, y += kRow)
        for (int c = 0; c <= 4; ++c)
            l->addLabel(szPrtKey('H', r, c).c_str(), cx[c], y, cw[c], 255, kFont, c == 0, false,
                        c <= 1 ? Qt::AlignLeft : Qt::AlignRight);
    // Product.
    y = 5160;
    l->addLabel("H110", 120, y, 3195, 255, kFont, true);
    l->addLabel("H111", 3360, y, 6975, 255, kFont, true);
    y += kRow;
    const int lastRow = freezing ? 20 : 17;
    for (int r = 12; r <= lastRow; ++r, y += kRow) {
        l->addLabel(szPrtKey('H', r, 0).c_str(), 120, y, 5000, 255, kFont);
        l->addLabel(szPrtKey('H', r, 2).c_str(), 5280, y, 2500, 255, kFont, false, false, Qt::AlignRight);
        l->addLabel(szPrtKey('H', r, 1).c_str(), 7920, y, 2400, 255, kFont, false, false, Qt::AlignCenter);
    }
}

void conditions(PrtLayout *l, int y, int rows)
{
    for (int r = 0; r < rows; ++r, y += kRow) {
        l->addLabel(szPrtKey('B', r, 0).c_str(), 120, y, 6075, 255, kFont);
        // Wide enough for the room type ("Conservazione del fresco").
        l->addLabel(szPrtKey('B', r, 1).c_str(), 6240, y, 2475, 255, kFont, false, false, Qt::AlignCenter);
        l->addLabel(szPrtKey('B', r, 2).c_str(), 8760, y, 1575, 255, kFont, false, false, Qt::AlignRight);
    }
}

void loadRow(PrtLayout *l, int r, int y, bool bold)
{
    l->addLabel(szPrtKey('F', r, 0).c_str(), 120, y, 6195, 255, kFont, bold);
    l->addLabel(szPrtKey('F', r, 1).c_str(), 6360, y, 1035, 255, kFont, false, false, Qt::AlignCenter);
    l->addLabel(szPrtKey('F', r, 2).c_str(), 7440, y, 1275, 255, kFont, false, false, Qt::AlignCenter);
    l->addLabel(szPrtKey('F', r, 3).c_str(), 8760, y, 1335, 255, kFont, bold, false, Qt::AlignRight);
}

// The cold-room sheets always print their logos, under the labels.
void printColdRoomPictures(PrtLayout *l)
{
    gbLogoPrt = true;
    vPrtLogos(l->Logo0, l->Logo1);
}

} // namespace

PrtCelCons::PrtCelCons(QWidget *parent) : PrtLayout(11100, 16500, parent)
{
    setObjectName(QStringLiteral("PrtCelCons"));
    header(this);
    roomAndProduct(this, false);
    conditions(this, 7320, 13);
    for (int r = 0; r <= 10; ++r)
        loadRow(this, r, 11280 + r * 285, r == 10);
    loadRow(this, 11, 14640, false);
    loadRow(this, 12, 15120, true);
    for (int y : {1500, 2595, 5040, 7200, 11160, 14520, 15000, 15480})
        addLine(120, y, 10335, y);
    vPrtFitLabels(this, air::kFitMinFont);
}

void PrtCelCons::vPrintPictures() { printColdRoomPictures(this); }

PrtCelProc::PrtCelProc(QWidget *parent) : PrtLayout(11100, 16500, parent)
{
    setObjectName(QStringLiteral("PrtCelProc"));
    header(this);
    roomAndProduct(this, true);
    conditions(this, 8280, 9);
    for (int r = 0; r <= 9; ++r)
        loadRow(this, r, 11160 + r * 300, r == 9);
    loadRow(this, 10, 14400, false);
    loadRow(this, 11, 14880, true);
    for (int y : {1500, 2595, 5040, 8100, 11040, 14280, 14760, 15480})
        addLine(120, y, 10335, y);
    vPrtFitLabels(this, air::kFitMinFont);
}

void PrtCelProc::vPrintPictures() { printColdRoomPictures(this); }
