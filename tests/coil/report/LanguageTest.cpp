// The sheet in the engine's other languages: every text it shows is in the
// engine's dictionary, and every text fits its control.
#include "SheetFixture.h"

#include "platform/db/Database.h"
#include "platform/vb/Numbers.h"
#include "support/TextFit.h"

using namespace sheettest;

namespace {

// The number of texts of the engine's dictionary in the test's database.
int dictionaryRows(const testsupport::ProgramFolder &folder)
{
    // Opens the database copied into this test's program folder. The count is read as a number
    // through vb::CDbl and truncated to int.
    db::Connection cnn;
    cnn.Open(folder.file("data/OndrixCoil.db").toStdString());
    db::Recordset rs;
    rs.Open("SELECT COUNT(*) AS n FROM Dizionario", cnn);
    return static_cast<int>(vb::CDbl(rs.Fields("n")));
}

// One kind of coil: its name for the trace, the coil to rate and, only for the evaporator and the
// condenser, the coil-type inputs. A null inputs pointer selects rateOnSheet; a set one selects
// rateThenShowAs.
struct Kind {
    const char *name;
    Coil (*coil)();
    void (*inputs)(Calcoli &);
};
const Kind kinds[] = {
    {"water heating", waterHeating, nullptr},
    {"wet cooling", wetCooling, nullptr},
    {"evaporator", evaporator, evaporatorInputs},
    {"condenser", condenser, condenserInputs},
};

// Everything the sheet can show at once: the model block, the materials
// and optional rows, fouling.
void everyBlock(Calcoli &e)
{
    auto b = e.Batt();
    b->setCodiceCliente("BRV 1234");
    b->setOxuCode("OXU-1");
    b->setCampo1("Campo uno");
    b->setCampo10("Campo dieci");
    b->setfouling_internal(0.0001f);
    e.CalcComuni()->setOptStampa("01111");
    e.setvf1(true);
}

class SheetLanguageTest : public SheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(SheetLanguageTest, EveryTextIsInTheDictionaryAndFits)
{
    const int language = GetParam();
    // The count is taken before any sheet is shown, so the last check can tell whether showing the
    // sheets in this language wrote texts into the dictionary.
    const int before = dictionaryRows(folder);
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.name);
        QStringList cut;
        // Runs on the engine before the rating, so each sheet is built in the parameter's language
        // with every block shown.
        const Tweak tweak = [&](Calcoli &e) {
            e.Batt()->setLanguage(static_cast<uint8_t>(language));
            everyBlock(e);
        };
        // The texts that do not fit are read while the sheet is still open and copied out, because
        // the fixture closes the sheet after the action.
        const Action read = [&](MyForm &f) { cut = testsupport::cutTexts(&f); };
        if (k.inputs)
            ASSERT_EQ(rateThenShowAs(k.coil(), tweak, k.inputs, read), 0);
        else
            ASSERT_EQ(rateOnSheet(k.coil(), tweak, read), 0);
        // appeared is set only by the helper when the sheet opened, so a rating that never showed
        // it fails here instead of passing with an empty list.
        ASSERT_TRUE(appeared);
        EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
        EXPECT_TRUE(sink->boxes.empty());
    }
    EXPECT_EQ(dictionaryRows(folder), before) << "the sheet added texts to the dictionary";
}

// Each language from 0 to 4 is tested; EnglishSheet shows that 1 is English.
INSTANTIATE_TEST_SUITE_P(Languages, SheetLanguageTest, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(SheetTest, EnglishSheet)
{
    const Tweak english = [](Calcoli &e) { e.Batt()->setLanguage(1); };
    ASSERT_EQ(rateOnSheet(wetCooling(), english), 0);
    EXPECT_EQ(shown.text("lblOutput(34)"), "Total capacity [kW]");
    EXPECT_EQ(shown.text("lblOutput(31)"), "Coil pressure drop [kPa]");
    EXPECT_EQ(shown.text("lblHoC"), "Cooling");
    EXPECT_EQ(shown.text("lblOutPutB(52)"), "Counter-flow");
    EXPECT_EQ(shown.text("Command1(1)"), "E&xit");
    EXPECT_EQ(shown.text("lblOutPutB(6)"), "Water");
}

} // namespace
