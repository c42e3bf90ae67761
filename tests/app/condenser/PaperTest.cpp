// The condenser sheet on paper, in Italian and English, SI and imperial:
// a large duty, the longest options, customer and note, the model with the
// longest designation, and a double-circuit model; every text whole, inside
// its box and the printable area, clear of the other texts (no two words of
// a line over each other), the rules and the pictures.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "support/PaperFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "platform/ui/Grid.h"

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

class ConPaper : public ConFixture, public ::testing::WithParamInterface<testsupport::PaperCase> {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        Start(",", GetParam().imperial);
    }

    // A 50 kW condenser duty at 45 °C condensing and 30 °C air, as typed in
    // the units in use, on the range whose name holds `range`, with the
    // longest options and no sound criterion; the sheet of the row `pick`
    // chooses, printed with the longest customer and note and judged.
    QStringList printedSheet(const char *range, const std::function<int(ui::Grid &)> &pick)
    {
        FrmSelConde f;
        f.load();
        const bool imp = GetParam().imperial;
        childAs<QLineEdit>(&f, "Txt(2)")->setText(imp ? "170607" : "50");
        childAs<QLineEdit>(&f, "Txt(3)")->setText(imp ? "86" : "30");
        childAs<QLineEdit>(&f, "Txt(4)")->setText(imp ? "113" : "45");
        auto *cmb = childAs<QComboBox>(&f, "Cmb(3)");
        for (int k = 0; k < cmb->count(); ++k)
            if (cmb->itemText(k).contains(QString::fromLatin1(range)))
                cmb->setCurrentIndex(k);
        childAs<QRadioButton>(&f, "Opt(2)")->click(); // no sound criterion
        for (const char *c : {"Cmb(5)", "Cmb(6)", "Cmb(7)"})
            testsupport::chooseLongest(childAs<QComboBox>(&f, c));
        clickButton(&f, "Cmd(101)");
        if (f.grid().rowCount() == 0)
            return {QStringLiteral("no rows: ") + QString::fromStdString(lastError())};
        const int row = pick(*f.TG);
        if (row < 0)
            return {QStringLiteral("no row to print")};
        f.TG->setRow(row);
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            childAs<QLineEdit>(d, "Txt(0)")->setText(testsupport::kLongCustomer);
            childAs<QLineEdit>(d, "Txt(1)")->setText(testsupport::kLongNote);
            clickButton(d, "Cmd(101)");
        });
        QStringList faults;
        ModalHelper prt("PrtConde", [&](QWidget *p) {
            faults = testsupport::printedFaults(
                p, QString::fromStdString("PrtConde_" + std::string(range) + "_" + paperCaseName(GetParam())));
            clickButton(p, "Cmd(0)");
        });
        clickButton(&f, "Cmd(1)");
        if (!prt.appeared())
            faults << QStringLiteral("the sheet was not shown");
        return faults;
    }
};

} // namespace

TEST_P(ConPaper, SheetReadsWhole)
{
    // The four-pole range's model with the longest designation.
    const QStringList faults = printedSheet("CA", [](ui::Grid &g) { return testsupport::longestModelRow(g); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A double-circuit model: its capacity cell holds both circuits' figures
// ("44.6/27.1" kW, "152351/92646" Btu/h) beside the unit.
TEST_P(ConPaper, DoubleCircuitSheetReadsWhole)
{
    const QStringList faults = printedSheet("DC", [](ui::Grid &g) {
        for (int r = 0; r < g.model()->rowCount(); ++r)
            if (g.model()->index(r, 1).data().toString().contains(QStringLiteral("DC-204S")))
                return r;
        return -1;
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, ConPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });
