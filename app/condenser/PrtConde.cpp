#include "app/condenser/PrtConde.h"

#include <cstdio>

#include "app/output/SelLayout.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"

using namespace air;

namespace {

// Rows of the technical block: the row number of its keys and the half of
// the keys (0 caption, 2 value, 1 unit; or 3, 5, 4), placed in a half of the
// page at a height.
struct TecCell {
    int rr, keyHalf, pageHalf, y;
};

// The value cells of the technical rows hold weights of thousands of kg
// with their decimals.
constexpr int kTecVal = 1035;

} // namespace

PrtConde::PrtConde(QWidget *parent) : PrtLayout(10800, 15800, parent)
{
    setObjectName(QStringLiteral("PrtConde"));
    ui::place(Cmd[0], 8640, 0, 1935, 315);
    ui::place(Cmd[1], 5760, 0, 1935, 315);
    ui::place(Logo0, 120, 0, 2535, 855);
    ui::place(Logo1, 7800, 60, 2535, 855);

    vSelHeader(this, 3375);

    // Inputs: air, evaporating and condensing temperature, refrigeration
    // capacity, compressor, refrigerant on the left; altitude, sound, the
    // three options and the condenser capacity on the right.
    int y = 1680;
    vSelRow(this, 0, y, "H000", "H002", "H001");
    vSelRow(this, 1, y, "H060", "H062", "H061");
    y += kSelRow;
    vSelRow(this, 0, y, "H010", "H012", "H011");
    vSelRow(this, 1, y, "H080", "H082", "H081");
    y += kSelRow;
    vSelRow(this, 0, y, "H020", "H022", "H021");
    vSelWideRow(this, 1, y, "H090", "H091");
    y += kSelRow;
    vSelRow(this, 0, y, "H030", "H032", "H031");
    vSelWideRow(this, 1, y, "H100", "H101");
    y += kSelRow;
    vSelWideRow(this, 0, y, "H040", "H041");
    vSelWideRow(this, 1, y, "H110", "H111");
    y += kSelRow;
    vSelWideRow(this, 0, y, "H050", "H052");
    vSelRow(this, 1, y, "H120", "H122", "H121");
    // Desuperheating and the air flow.
    vSelRow(this, 0, 3600, "H131", "H133", "H132");
    vSelWideRow(this, 0, 3885, "T003", "T005");

    // The selected model and the note on its motors.
    addLabel("F000", 120, 4380, 6000, 255, kSelFont, true);
    // The note on the model, however long in the sheet's language: smaller, or on two lines.
    prt::makeFitting(addLabel("F155", 6240, 4380, 4095, 345, kSelFont), kFitMinFont);
    // Results: caption B00k, value F01k, unit B01k; the value cells take
    // the two capacities of a two-circuit model.
    constexpr int kVal = 1155;
    vSelRow(this, 0, 4740, "B002", "F012", "B012", kVal);
    vSelRow(this, 1, 4740, "B005", "F015", "B015", kVal);
    vSelRow(this, 0, 5025, "B003", "F013", "B013", kVal);
    vSelRow(this, 1, 5025, "B007", "F017", "B017", kVal);
    vSelRow(this, 0, 5310, "B004", "F014", "B014", kVal);
    vSelRow(this, 1, 5310, "B009", "F019", "B019", kVal);
    vSelRow(this, 0, 5595, "B008", "F018", "B018", kVal);
    // EC fans: highest power and current.
    vSelTecRow(this, 17, 0, 5880, kTecVal);
    vSelTecRow(this, 17, 1, 5880, kTecVal);

    addTechImg(360, 6360, 9495, 4755);
    addTechNote(5220, 9600);
    vSelDimGrid(this, 7200);

    // The technical block.
    const TecCell tec[] = {
        {0, 0, 0, 11355},  {2, 0, 0, 11820},  {2, 1, 1, 11820},  {3, 0, 0, 12105},  {3, 1, 1, 12105},
        {4, 0, 0, 12390},  {5, 0, 1, 12390},  {8, 0, 0, 12780},  {8, 1, 1, 12780},  {9, 0, 0, 13065},
        {10, 1, 1, 13065}, {11, 1, 1, 13350}, {12, 1, 1, 13635}, {12, 0, 0, 13920},
        {16, 0, 1, 13920}, {13, 0, 0, 14205},
    };
    for (const TecCell &t : tec) {
        char k[3][16];
        for (int i = 0; i < 3; ++i)
            std::snprintf(k[i], sizeof k[i], "T%02d%d", t.rr, t.keyHalf * 3 + i);
        vSelRow(this, t.pageHalf, t.y, k[0], k[2], k[1], kTecVal);
    }
    vSelWideRow(this, 0, 13350, "T100", "T102");
    // The supply text is wider than a value cell; its unit says nothing more.
    vSelWideRow(this, 0, 13635, "T110", "T112");
    vSelWideRow(this, 1, 14205, "T150", "T152");
    addLabel("P003", 5280, 11295, 5115, 240, kSelFont);
    addLabel("P013", 5280, 11520, 5115, 240, kSelFont);

    vSelNote(this, "NO0", 14800);
    vSelNote(this, "NO2", 15085);
    vSelNote(this, "NO3", 15370);

    for (int yl : {1560, 3480, 4260, 6120, 11220, 11700, 12660, 14720, 15720})
        addLine(0, yl, 10455, yl);
    vPrtFitLabels(this, kFitMinFont);
}

void PrtConde::Form_Activate()
{
    Cmd[1]->setFocus();
    Logo0->setHidden(!gbLogoPrt);
    Logo1->setHidden(!gbLogoPrt);
}

void PrtConde::vPrintPictures()
{
    vPrtLogos(Logo0, Logo1);
    if (TechImg && !TechImg->pixmap().isNull())
        prt::printPicture(TechImg->pixmap().toImage(), prt::printer(), 140, 6500, 10130, 5065);
}
