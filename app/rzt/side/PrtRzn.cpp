#include "app/rzt/side/PrtRzn.h"

#include "app/output/SelLayout.h"
#include "app/rzt/side/RztSide.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"

#include <cmath>

namespace {

constexpr double kFont = 9.75;      // "MS Sans Serif" 9.75
constexpr double kCodeFont = 8.25;  // the designation codes of page 1
constexpr int kFrameLeft = 60;
constexpr int kScroll = 195;
constexpr int kLineEnd = 10455;

// Columns of the table rows. The captions start left of the section heads'
// end (a head has a row of its own) so that the longest caption ("Potenza
// all'albero per ventola (incl. 10% margine)") fits; the unit column holds
// "Btu/ft2.hK".
constexpr int kCapLeft = 2520, kCapW = 4515;
constexpr int kUnitLeft = 7080, kUnitW = 1035;
constexpr int kLtLeft = 8160, kLtW = 975;
constexpr int kHtLeft = 9240, kHtW = 975;
// A circuit's fluid name and, after it, its mixture.
constexpr int kFluidW = 1620;
constexpr int kMixLeft = kUnitLeft + kFluidW + 45;

QLabel *newPicture(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *img = new QLabel(parent);
    img->setObjectName(QString::fromLatin1(name));
    img->setScaledContents(true);
    img->setProperty("prtImage", true);
    ui::place(img, left, top, width, height);
    return img;
}

} // namespace

RztDrawBand rztScreenBand(double frameWidth)
{
    RztDrawBand b;
    b.side = frameWidth * 300 / 2320;
    b.centre = frameWidth * 1600 / 2320;
    b.left = frameWidth * 60 / 2320;
    b.top = 11385;
    return b;
}

RztDrawBand rztPaperBand(double pageWidth)
{
    const double w = std::floor(pageWidth) - 1300;
    RztDrawBand b;
    b.side = w * 300 / 2260;
    b.centre = w * 1600 / 2260;
    b.left = w * 30 / 2260;
    b.top = 11300;
    return b;
}

PrtRzn::PrtRzn(const char *name, int frameHeight, QWidget *parent) : PrtLayout(10515, frameHeight, parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::place(this, 405, 360, kFrameLeft + 10515 + kScroll, 17625);
    ui::place(fraTop, kFrameLeft, 360, 10515, frameHeight);
    ui::place(VScroll1, kFrameLeft + 10515, 0, kScroll, 17625);
    ui::place(Logo0, 120, 0, 2535, 855);
    ui::place(Logo1, 7800, 60, 2535, 855);
    addHeader();
}

void PrtRzn::addCell(const std::string &key, int left, int top, int width, Qt::Alignment align)
{
    addLabel(key.c_str(), left, top, width, 255, kFont, false, false, align);
}

void PrtRzn::addHead(const char *key, int top, int width) { addCell(key, 120, top, width); }

void PrtRzn::addRow(const std::string &key, int top, const char *cells, int valueTop)
{
    const int vTop = valueTop < 0 ? top : valueTop;
    const std::string stem = key.substr(0, key.size() - 1);
    for (const char *c = cells; *c; ++c) {
        switch (*c) {
        case '0': addCell(stem + "0", kCapLeft, top, kCapW); break;
        case '1': addCell(stem + "1", kUnitLeft, vTop, kUnitW, Qt::AlignHCenter); break;
        case '2': addCell(stem + "2", kLtLeft, vTop, kLtW, Qt::AlignRight); break;
        case '3': addCell(stem + "3", kHtLeft, vTop, kHtW, Qt::AlignRight); break;
        default: break;
        }
    }
}

void PrtRzn::addHeader()
{
    addCell("Ver", 2760, 480, 2000);
    addCell("Ute", 120, 960, 1500);
    addCell("Usr", 1920, 960, 3195);
    addCell("PRT", 5100, 960, 3375);
    addCell("CLI", 120, 1200, 1995);
    // A long customer takes a smaller font or two lines, down to the rule below.
    prt::makeFitting(addLabel("Cus", 2160, 1200, 6315, air::kCusHeight, kFont), air::kFitMinFont);
    addCell("Dat", 8520, 1200, 1635);
}

void PrtRzn::addDimGrid(int top1, int top2)
{
    const int groups[4] = {120, 2760, 5280, 7920};
    for (int row = 0; row < 2; ++row) {
        const char letter = row == 0 ? 'E' : 'F';
        const int top = row == 0 ? top1 : top2;
        for (int g = 0; g < 4; ++g) {
            for (int k = 0; k < 3; ++k) {
                const int n = g * 3 + k;
                std::string key = std::string(1, letter) + (n < 10 ? "0" : "") + std::to_string(n);
                if (row == 0 && n == 9)
                    key = "E010"; // the design's name of the tenth label
                const int left = groups[g] + k * 720;
                if (k < 2)
                    addCell(key, left, top, 675, Qt::AlignHCenter);
                else
                    addCell(key, left, top, 975, Qt::AlignRight);
            }
        }
    }
}

void PrtRzn::Form_Activate()
{
    Cmd[1]->setFocus();
    Logo0->setHidden(false);
    Logo1->setHidden(false);
    update();
}

PrtRZN1::PrtRZN1(QWidget *parent) : PrtRzn("PrtRZN1", 16800, parent)
{
    ui::place(fraTop, kFrameLeft, 360, 10500, 16800);
    // The designation codes of the two circuits beside the short head A, up
    // to the frame's edge and a size smaller, so that the longest pair
    // ("Sigla dello scambiatore 1535A60041119025WXX(2+2+2+4) /
    // 1535A60021119025WXX(3+3+4)") is one line.
    addHead("A", 1680, 1635);
    addLabel("A000", 1800, 1680, kLineEnd - 1800, 255, kCodeFont);
    addRow("A010", 2040, "012");
    addRow("A020", 2400, "23");
    addRow("A030", 2655, "0123");
    addRow("A040", 2940, "0123");
    addHead("B", 3480);
    const int bTops[6] = {3720, 4020, 4305, 4605, 4905, 5190};
    for (int i = 0; i < 6; ++i)
        addRow("B0" + std::to_string(i + 1) + "0", bTops[i], "012");
    addHead("C", 5640, 3135);
    // A circuit's fluid and its mixture: the name from the unit column, the
    // mixture after it up to the frame's edge ("Glicole propilenico 30%",
    // "Definito dall´utente"), each smaller where it is longer.
    addCell("C010", kCapLeft, 5895, kCapW);
    addCell("C011", kUnitLeft, 5895, kFluidW);
    addCell("C012", kMixLeft, 5880, kLineEnd - kMixLeft, Qt::AlignRight);
    addCell("C020", kCapLeft, 6195, kCapW);
    addCell("C021", kUnitLeft, 6195, kFluidW);
    addCell("C022", kMixLeft, 6195, kLineEnd - kMixLeft, Qt::AlignRight);
    addRow("C030", 6480, "23");
    addRow("C040", 6795, "0123");
    addRow("C050", 7080, "0123");
    addRow("C060", 7380, "0123");
    addRow("C070", 7680, "0123");
    addHead("D", 8160);
    addRow("D000", 8160, "23");
    addRow("D010", 8565, "0123");
    addRow("D020", 8865, "0123");
    addRow("D030", 9165, "0123");
    addCell("D03A", kCapLeft, 9465, kCapW);
    addCell("D03B", kUnitLeft, 9465, kUnitW, Qt::AlignHCenter);
    addCell("D03C", kLtLeft, 9465, kLtW, Qt::AlignRight);
    addCell("D03D", kHtLeft, 9465, kHtW, Qt::AlignRight);
    addRow("D040", 9765, "0123");
    addRow("D050", 10065, "0123", 10080);
    addRow("D060", 10350, "0123");
    addRow("D070", 10650, "0123");
    addRow("D080", 10950, "0123");
    addRow("D090", 11235, "0123");
    addRow("D100", 11520, "0123", 11535);
    addRow("D110", 11835, "0123");
    addRow("D120", 12120, "0123");
    addRow("D130", 12420, "0123");
    addRow("D140", 12720, "0123");
    addRow("D150", 13005, "0123");
    addHead("E", 13560);
    addCell("E010", kCapLeft, 13800, kCapW);
    addCell("E011", kUnitLeft, 13800, 1875, Qt::AlignHCenter);
    const int eTops[3] = {14100, 14385, 14685};
    for (int i = 0; i < 3; ++i) {
        const std::string k = "E0" + std::to_string(i + 2);
        addCell(k + "0", kCapLeft, eTops[i], kCapW);
        addCell(k + "1", kUnitLeft, eTops[i], 1500, Qt::AlignHCenter);
        addCell(k + "2", 8865, eTops[i], 1500, Qt::AlignHCenter);
    }
    // The notes, and the note of a circuit whose drop is marked, between
    // the rules at 15040 and 16080 (the page's filler, vFillPrtRzn1, gives
    // the notes of the print dialog the room they need).
    addCell("NO0", 120, 15090, 10275);
    addCell("NO1", 120, 15330, 10275);
    addCell("NO2", 120, 15570, 10275);
    addCell("NO3", 120, 15810, 10275);
    for (int y : {1560, 3360, 5610, 8040, 13440, 15040, 16080})
        addLine(0, y, kLineEnd, y);
    // A text longer than its cell takes a smaller size (or more lines where
    // the cell is tall enough) rather than running into its neighbour or off
    // the page.
    vPrtFitLabels(this, air::kFitMinFont);
}

PrtRZN2::PrtRZN2(QWidget *parent) : PrtRzn("PrtRZN2", 15800, parent)
{
    addHead("A", 1680);
    addCell("A010", kCapLeft, 1920, kCapW);
    addCell("A011", kUnitLeft, 1920, 1815, Qt::AlignHCenter);
    const int aTops[5] = {2220, 2505, 2805, 3105, 3390};
    for (int i = 0; i < 5; ++i)
        addRow("A0" + std::to_string(i + 2) + "0", aTops[i], "012");
    addHead("B", 3840, 3135);
    addCell("B000", kCapLeft, 4080, 2235);
    addCell("B001", 5760, 4080, 3375, Qt::AlignHCenter);
    const int bTops[9] = {4380, 4665, 4965, 5265, 5565, 5865, 6165, 6465, 6765};
    for (int i = 0; i < 9; ++i)
        addRow("B0" + std::to_string(i + 1) + "0", bTops[i], "012");
    addCell("B100", 360, 7080, 3855);
    addCell("B110", 360, 7360, 8775);
    addHead("C", 7800);
    addRow("C000", 8040, "012");
    addRow("C010", 8340, "012");
    addHead("D", 8760);
    const int dTops[5] = {9000, 9300, 9600, 9900, 10200};
    for (int i = 0; i < 5; ++i)
        addRow("D0" + std::to_string(i + 1) + "0", dTops[i], "012");
    addDimGrid(10680, 10980);
    TechImgSx = newPicture(fraTop, "TechImgSx", 60, 11385, 1995, 1500);
    TechImgCe = newPicture(fraTop, "TechImgCe", 2115, 11385, 6045, 1500);
    TechImgDx = newPicture(fraTop, "TechImgDx", 8400, 11385, 1995, 1500);
    // Where the unit has no drawing, the note that says so, alone in the
    // middle of the drawing's band.
    const RztDrawBand band = rztScreenBand(10515);
    addTechNote(static_cast<int>(std::lround(band.leftCe() + band.centre / 2)),
                static_cast<int>(std::lround(band.top + band.side / 2)) - 128);
    for (int y : {1560, 3720, 7680, 8640, 10560})
        addLine(0, y, kLineEnd, y);

    ui::place(Logo1, 7920, 300, 2430, 500);
    Logo2 = newPicture(fraTop, "Logo(2)", 5640, 180, 1358, 600);
    const QImage l2 = imgProgramPicture("Logo", "Logo2.png");
    if (!l2.isNull())
        Logo2->setPixmap(QPixmap::fromImage(l2));
}

void PrtRZN2::vPlaceDrawings()
{
    band_ = rztScreenBand(ui::widthTwips(fraTop));
    band_.top = ui::topTwips(TechImgSx);
    const int top = static_cast<int>(band_.top);
    const int side = static_cast<int>(std::lround(band_.side));
    const int centre = static_cast<int>(std::lround(band_.centre));
    ui::place(TechImgSx, static_cast<int>(std::lround(band_.leftSx())), top, side, side);
    ui::place(TechImgCe, static_cast<int>(std::lround(band_.leftCe())), top, centre, side);
    ui::place(TechImgDx, static_cast<int>(std::lround(band_.leftDx())), top, side, side);
}

void PrtRZN2::Form_Activate()
{
    vPlaceDrawings();
    vPrtLabelsOverPictures(this);
    PrtRzn::Form_Activate();
    Logo2->setHidden(false);
}

void PrtRZN2::vPrintPictures()
{
    vPrtLogos(Logo0, Logo1);
    prt::Printer &p = prt::printer();
    const RztDrawBand b = rztPaperBand(p.pageWidth());
    const struct {
        QLabel *img;
        double left, width;
    } views[3] = {{TechImgSx, b.leftSx(), b.side}, {TechImgCe, b.leftCe(), b.centre}, {TechImgDx, b.leftDx(), b.side}};
    for (const auto &v : views)
        if (!v.img->pixmap().isNull())
            p.paintPicture(v.img->pixmap().toImage(), v.left, b.top, v.width, b.side);
}

PrtRZN4::PrtRZN4(QWidget *parent) : PrtRzn("PrtRZN4", 15800, parent)
{
    addHead("D", 1680);
    const int dTops[5] = {1920, 2220, 2520, 2820, 3120};
    for (int i = 0; i < 5; ++i)
        addRow("D0" + std::to_string(i + 1) + "0", dTops[i], "012");
    addDimGrid(3600, 3900);
    addLine(0, 1560, kLineEnd, 1560);
    addLine(0, 3480, kLineEnd, 3480);
    addLine(120, 4320, 10575, 4320);
}

std::unique_ptr<PrtLayout> rztLayout(int iPage, QWidget *parent)
{
    switch (iPage) {
    case 1: return std::make_unique<PrtRZN1>(parent);
    case 2: return std::make_unique<PrtRZN2>(parent);
    case 4: return std::make_unique<PrtRZN4>(parent);
    default: return nullptr;
    }
}
