// The result sheet on paper, in Italian and English, for each kind of coil
// with every block of the sheet shown (model block, materials, optional
// rows, fouling) and the longest customer text; every text whole, inside
// its box and the printable area, clear of the other texts, the rules, the
// logo and the picture. The sheet has its own units (SI), the same in every
// unit system of the program.
#include "SheetFixture.h"

#include "coil/report/SheetOutput.h"
#include "support/PaperFit.h"

#include <QLabel>
#include <QLineEdit>

using namespace sheettest;

namespace {

struct Kind {
    const char *name;
    Coil (*coil)();
    void (*inputs)(Calcoli &);
};
const Kind kinds[] = {
    {"WaterHeating", waterHeating, nullptr},
    {"WetCooling", wetCooling, nullptr},
    {"Evaporator", evaporator, evaporatorInputs},
    {"Condenser", condenser, condenserInputs},
};

// The texts the sheet prints: labels and boxes one container deep.
QStringList printedControls(const MyForm &f)
{
    QStringList out;
    for (const QWidget *w : f.findChildren<QWidget *>()) {
        const QWidget *c = w->parentWidget();
        if (!c || c == &f || c->isHidden() || w->isHidden() || w->objectName().startsWith(QLatin1String("mnu")))
            continue;
        QString text;
        if (const auto *l = qobject_cast<const QLabel *>(w))
            text = l->pixmap().isNull() ? l->text() : QString();
        else if (const auto *t = qobject_cast<const QLineEdit *>(w))
            text = t->text();
        if (!text.trimmed().isEmpty())
            out << text;
    }
    return out;
}

class SheetPaperTest : public SheetTest, public ::testing::WithParamInterface<int> {};

// A long customer of the engine's own sheet, in company-name capitals: the
// sheet's customer box holds what a client of the library sets.
constexpr const char *kEngineCustomer = "REFRIGERAZIONE INDUSTRIALE PADANA S.R.L.";

TEST_P(SheetPaperTest, SheetReadsWhole)
{
    const int language = GetParam();
    QStringList faults;
    for (const Kind &k : kinds) {
        const Tweak tweak = [&](Calcoli &e) {
            e.Batt()->setLanguage(static_cast<uint8_t>(language));
            auto b = e.Batt();
            b->setCodiceCliente("BRV 1234-5678/A");
            b->setOxuCode("OXU-12345");
            b->setCampo1("Campo uno");
            b->setCampo10("Campo dieci");
            b->setfouling_internal(0.0001f);
            e.CalcComuni()->setOptStampa("01111");
            e.CalcComuni()->setPrtName("PDF");
            e.setCustomer(kEngineCustomer);
            e.setvf1(true);
        };
        const QString what = QStringLiteral("ResultSheet_%1_%2").arg(language == 0 ? "Italian" : "English", k.name);
        const Action print = [&](MyForm &f) {
            const QStringList captions = printedControls(f);
            faults << testsupport::printedFaults(&f, what, OndrixCoil::sheetPrinter(), QStringLiteral("Command1(0)"),
                                                 &captions);
        };
        // An evaporator or condenser sheet: the coil rated as a liquid coil,
        // its sheet shown as that type (the engine's fluids are liquids).
        ASSERT_EQ(k.inputs ? rateThenShowAs(k.coil(), tweak, k.inputs, print) : rateOnSheet(k.coil(), tweak, print), 0)
            << what.toStdString();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, SheetPaperTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param == 0 ? "Italian" : "English"; });

} // namespace
