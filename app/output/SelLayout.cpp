#include "app/output/SelLayout.h"

#include <cstdio>

#include "app/output/PrtLayout.h"
#include "platform/print/LayoutPage.h"

namespace air {

namespace {

// Caption, value and unit cells of the two halves, twips.
constexpr int kCapX[2] = {120, 5280};
constexpr int kValX[2] = {3360, 8520};
constexpr int kUnitX[2] = {4200, 9360};
constexpr int kH = 255;
// Right end of the frame's rules.
constexpr int kFrameEnd = 10455;

void cell(PrtLayout *l, const std::string &key, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft)
{
    if (!key.empty())
        l->addLabel(key.c_str(), x, y, w, kH, kSelFont, false, false, a);
}

std::string tkey(int rr, int c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "T%02d%d", rr, c);
    return buf;
}

} // namespace

void vSelHeader(PrtLayout *l, int iPrtWidth)
{
    l->addLabel("Ver", 2760, 480, 2000, kH, kSelFont);
    l->addLabel("Ute", 120, 960, 1500, kH, kSelFont);
    l->addLabel("Usr", 1920, 960, 3195, kH, kSelFont, true);
    l->addLabel("PRT", 5100, 960, iPrtWidth, kH, kSelFont, true);
    l->addLabel("Cli", 120, 1200, kCliWidth, kH, kSelFont);
    prt::makeFitting(l->addLabel("Cus", kCusX, 1200, kCusWidth, kCusHeight, kSelFont, true), kFitMinFont);
    l->addLabel("Dat", 8520, 1200, 1635, kH, kSelFont, false, false, Qt::AlignRight);
}

void vSelRow(PrtLayout *l, int half, int y, const std::string &szCap, const std::string &szVal,
             const std::string &szUnit, int iValWidth)
{
    const int extra = iValWidth - 795;
    cell(l, szCap, kCapX[half], y, 3195);
    cell(l, szVal, kValX[half], y, iValWidth, Qt::AlignHCenter);
    // The right half's unit reaches the frame's edge ("ft3/min" beside a
    // wide value).
    const int ux = kUnitX[half] + extra;
    cell(l, szUnit, ux, y, half == 1 ? kFrameEnd - ux : 975 - extra, Qt::AlignRight);
}

void vSelWideRow(PrtLayout *l, int half, int y, const std::string &szCap, const std::string &szVal)
{
    cell(l, szCap, kCapX[half], y, 3195);
    // The right half's value reaches the frame's edge ("Copper / aluminium").
    cell(l, szVal, kValX[half], y, half == 1 ? kFrameEnd - kValX[half] : 1815);
}

void vSelTecRow(PrtLayout *l, int rr, int half, int y, int iValWidth)
{
    const int c = half == 0 ? 0 : 3;
    vSelRow(l, half, y, tkey(rr, c), tkey(rr, c + 2), tkey(rr, c + 1), iValWidth);
}

void vSelDimGrid(PrtLayout *l, int y)
{
    for (int r = 0; r < 4; ++r) {
        const int cells = r == 3 ? 6 : 12;
        for (int k = 0; k < cells; ++k) {
            char key[16];
            std::snprintf(key, sizeof key, "Q%d%02d", r, k);
            const int x = k < 6 ? 120 + 840 * k : 5280 + 840 * (k - 6);
            cell(l, key, x, y + r * kSelRow, 840, k % 2 == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        }
    }
}

void vSelFluidRow(PrtLayout *l, int y)
{
    const int x = kCapX[0];
    // Two lines at the smallest size take the row's full height.
    l->addLabel("H030", x, y, 2400, kSelRow, kSelFont);
    cell(l, "H031", x + 2445, y, 450, Qt::AlignHCenter);
    cell(l, "H032", x + 2940, y, 2115, Qt::AlignRight);
}

void vSelFluidPropRow(PrtLayout *l, int rr, int half, int y)
{
    const int x = kCapX[half];
    cell(l, szPrtKey('H', rr, 0), x, y, 2595);
    cell(l, szPrtKey('H', rr, 1), x + 2640, y, 1395, Qt::AlignHCenter);
    cell(l, szPrtKey('H', rr, 2), x + 4080, y, 975, Qt::AlignRight);
}

void vSelNote(PrtLayout *l, const std::string &szKey, int y)
{
    // The warnings NO2 and NO3 are smaller than the notes of the customer.
    const bool warning = szKey == "NO2" || szKey == "NO3";
    l->addLabel(szKey.c_str(), 120, y, 10335, kH, warning ? kSelWarnFont : kSelFont);
}

} // namespace air
