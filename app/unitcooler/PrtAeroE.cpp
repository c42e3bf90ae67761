#include "app/unitcooler/PrtAeroE.h"

#include "app/output/SelLayout.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"

using namespace air;

namespace {

// An option row: the option's caption ("Alimentazione motoventilatori") and
// its description ("Nessuno sbrinamento"), in the regular font so that both
// fit in a half of the page.
void optRow(PrtLayout *l, int half, int y, const char *szCap, const char *szVal)
{
    const int x = half == 0 ? 120 : 5280;
    l->addLabel(szCap, x, y, 2955, 255, kSelFont);
    l->addLabel(szVal, x + 3000, y, 2160, 255, kSelFont);
}

// The value cells of the technical rows hold weights of hundreds of kg with
// their decimals ("692,252").
constexpr int kTecVal = 1035;

} // namespace

PrtAeroE::PrtAeroE(QWidget *parent) : PrtLayout(10800, 15800, parent)
{
    setObjectName(QStringLiteral("PrtAeroE"));
    vSelHeader(this, 5085);
    // The program's logo and the maker's, as this sheet places them.
    ui::place(Logo0, 120, 0, 2535, 855);
    ui::place(Logo1, 7800, 60, 2535, 795);

    // Inputs: required capacity, room temperature, delta T, evaporating
    // temperature on the left; refrigerant and minimum units on the right;
    // the five options below.
    vSelRow(this, 0, 1680, "H110", "H112", "H111");
    // Room temperature and humidity: a caption for both names ("Temperatura
    // cella / Umidita' rel. cella"), a narrow unit, a value for both figures.
    addLabel("H000", 120, 1680 + kSelRow, 3690, 255, kSelFont);
    addLabel("H001", 3855, 1680 + kSelRow, 360, 255, kSelFont, false, false, Qt::AlignRight);
    addLabel("H002", 4260, 1680 + kSelRow, 975, 255, kSelFont, false, false, Qt::AlignHCenter);
    vSelRow(this, 0, 1680 + 2 * kSelRow, "H010", "H012", "H011");
    vSelRow(this, 0, 1680 + 3 * kSelRow, "H020", "H022", "H021");
    vSelWideRow(this, 1, 1680, "H030", "H032");
    vSelWideRow(this, 1, 1680 + kSelRow, "H040", "H042");
    optRow(this, 0, 3000, "H060", "H061");
    optRow(this, 0, 3000 + kSelRow, "H070", "H071");
    optRow(this, 0, 3000 + 2 * kSelRow, "H080", "H081");
    optRow(this, 1, 3000, "H090", "H091");
    optRow(this, 1, 3000 + kSelRow, "H100", "H101");

    // The chosen model and its note.
    addLabel("F000", 120, 4080, 5715, 255, kSelFont, true);
    // The note on the model, however long in the sheet's language: smaller, or on two lines.
    prt::makeFitting(addLabel("F155", 5280, 4080, 5055, 345, kSelFont, true), kFitMinFont);

    // Results: capacity, margin, delta T; air flow and price.
    vSelRow(this, 0, 4440, "B003", "F013", "B013");
    vSelRow(this, 0, 4440 + kSelRow, "B004", "F014", "B014");
    vSelRow(this, 0, 4440 + 2 * kSelRow, "B005", "F015", "B015");
    vSelRow(this, 1, 4440, "B007", "F017", "B017");
    vSelRow(this, 1, 4440 + kSelRow, "B009", "F019", "B019");

    addTechImg(360, 5520, 9500, 4750);
    addTechNote(5220, 9750);
    vSelTecRow(this, 17, 0, 5880, kTecVal);
    vSelTecRow(this, 17, 1, 5880, kTecVal);
    vSelWideRow(this, 1, 6660, "H050", "H051");
    vSelDimGrid(this, 7200);
    // Evaporating temperature and surface of the chosen row.
    vSelRow(this, 0, 8805, "B006", "F016", "B016");
    vSelRow(this, 0, 9090, "B008", "F018", "B018");
    addLabel("P003", 5280, 10455, 5115, 255, kSelFont);
    addLabel("P013", 5280, 10680, 5115, 255, kSelFont);

    // Technical data.
    addLabel("T000", 120, 10575, 3195, 255, kSelFont);
    addLabel("T002", 3360, 10575, kTecVal, 255, kSelFont, true, false, Qt::AlignHCenter);
    addLabel("T001", 4440, 10575, 735, 255, kSelFont, false, false, Qt::AlignRight);
    int y = 11040;
    for (int rr : {2, 3, 4}) {
        vSelTecRow(this, rr, 0, y, kTecVal);
        vSelTecRow(this, rr, 1, y, kTecVal);
        y += kSelRow;
    }
    vSelTecRow(this, 5, 0, y, kTecVal);
    // Defrost: its description takes the room of the caption cell.
    addLabel("T060", 120, 12360, 1635, 255, kSelFont);
    // Room for "Sbrinamento elettrico" in bold before its code "ED".
    addLabel("T062", 1800, 12360, 2595, 255, kSelFont, true, false, Qt::AlignRight);
    addLabel("T061", 4440, 12360, 735, 255, kSelFont, false, false, Qt::AlignRight);
    vSelTecRow(this, 6, 1, 12360, kTecVal);
    y = 12840;
    for (int rr : {8, 9}) {
        vSelTecRow(this, rr, 0, y, kTecVal);
        vSelTecRow(this, rr, 1, y, kTecVal);
        y += kSelRow;
    }
    vSelWideRow(this, 0, y, "T110", "T112");
    vSelTecRow(this, 10, 1, y, kTecVal);
    y += kSelRow;
    vSelTecRow(this, 12, 0, y, kTecVal);
    vSelTecRow(this, 12, 1, y, kTecVal);
    y += kSelRow;
    vSelRow(this, 0, y, "T150", "T152", "");
    vSelTecRow(this, 15, 1, y, kTecVal);

    for (int k = 0; k < 4; ++k)
        vSelNote(this, "NO" + std::to_string(k), 14445 + k * kSelRow);
    for (int ly : {1560, 2880, 3960, 5320, 10440, 10920, 12240, 12720, 14325, 15720})
        addLine(0, ly, 10455, ly);
    vPrtFitLabels(this, kFitMinFont);
}

void PrtAeroE::vPrintPictures()
{
    vPrtLogos(Logo0, Logo1);
    if (TechImg && !TechImg->pixmap().isNull())
        prt::printer().paintPicture(TechImg->pixmap().toImage(), 120, 5730, 10130, 5065);
}
