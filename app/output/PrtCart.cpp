#include "app/output/PrtCart.h"

#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"

namespace {

constexpr double kFont = 9; // "Arial" 9 in the design
// The smallest size a long customer is printed at (points).
constexpr double kFitMinFont = 6;

} // namespace

PrtCart::PrtCart(QWidget *parent) : PrtLayout(10515, 15795, parent)
{
    setObjectName(QStringLiteral("PrtCart"));
    ui::place(Cmd[0], 9540, 0, 975, 315);
    ui::place(Cmd[1], 8280, 0, 1155, 315);

    addLabel("Ute", 3480, 240, 1500, 255, kFont);
    addLabel("Usr", 5040, 240, 3195, 255, kFont);
    addLabel("Ver", 2760, 720, 915, 255, kFont);
    addLabel("PRT", 3960, 720, 4275, 255, kFont);
    addLabel("Cli", 120, 1200, 1635, 255, kFont);
    // A long customer takes a smaller font or two lines, down to the rule
    // below the header.
    prt::makeFitting(addLabel("Cus", 1920, 1200, 6555, 290, kFont), kFitMinFont);
    addLabel("Dat", 8520, 1200, 1635, 255, kFont);
    for (int n = 1; n <= 10; ++n) {
        const int y = 1680 + 360 * (n - 1);
        const std::string key = "H" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        addLabel((key + "1").c_str(), 120, y, 855, 255, kFont);
        addLabel((key + "2").c_str(), 1080, y, 3495, 255, kFont);
        prt::makeFitting(addLabel((key + "3").c_str(), 4680, y, 4455, 345, kFont), kFitMinFont);
    }
    addLabel("F110", 120, 14640, 6195, 255, kFont);
    addLabel("F112", 7440, 14640, 1275, 255, kFont, false, false, Qt::AlignHCenter);
    addLabel("F113", 8760, 14640, 1335, 255, kFont, false, false, Qt::AlignRight);
    addLabel("F120", 120, 15120, 6195, 255, kFont);
    addLabel("F122", 7440, 15120, 1275, 255, kFont, false, false, Qt::AlignHCenter);
    addLabel("F123", 8760, 15120, 1335, 255, kFont, false, false, Qt::AlignRight);
    for (int y : {1500, 11160, 14520, 15000, 15480})
        addLine(0, y, 10455, y);

    // Program logo, maker logo and sub-brand logo.
    ui::place(Logo0, 120, 120, 2535, 855);
    ui::place(Logo1, 4740, 420, 2430, 495);
    Logo2 = new QLabel(fraTop);
    Logo2->setObjectName(QStringLiteral("Logo(2)"));
    Logo2->setScaledContents(true);
    Logo2->setProperty("prtImage", true);
    ui::place(Logo2, 8460, 120, 1935, 855);
    const QImage l2 = imgProgramPicture("Logo", "Logo2.png");
    if (!l2.isNull())
        Logo2->setPixmap(QPixmap::fromImage(l2));
    vPrtFitLabels(this, kFitMinFont);
}

void PrtCart::Form_Activate()
{
    Cmd[1]->setFocus();
    for (QLabel *l : {Logo0, Logo1, Logo2})
        l->setHidden(false);
}

void PrtCart::vPrintPage()
{
    vPrtForm(this);
    gbLogoPrt = true;
    vPrtEndDoc();
}
