// The field checks of the dry-cooler window: each field's bounds, the
// message that names the limit the check applies, the emptied field, and
// what a passing field writes into the selection record.
#include "DryFixture.h"

#include "platform/ui/NumberText.h"

using drytest::textOf;
using drytest::typeIn;

namespace {

class DryChecks : public DryFixture {
protected:
    void SetUp() override
    {
        DryFixture::SetUp();
        w = std::make_unique<FrmSelDryCo>();
        w->load();
        duty(*w, "100", "40", "35", "25");
        w->calc.stSel.iFluMod = 2;
    }
    void TearDown() override
    {
        w.reset();
        DryFixture::TearDown();
    }
    std::unique_ptr<FrmSelDryCo> w;
};

TEST_F(DryChecks, EachFieldRefusesWhatLiesOutsideItsBoundsWithTheBoundItApplies)
{
    struct Case {
        int field;
        const char *text;
        bool ok;
        const char *message;
    } cases[] = {
        {0, "0", false, "0 < Capacita' richiesta"},
        {0, "12.5", true, ""},
        {5, "150", true, ""},
        {5, "150.1", false, "0 < Max perdita di carico <= 150"},
        {5, "0", false, "0 < Max perdita di carico <= 150"},
        {6, "0", true, ""},
        {6, "-1", false, "0 <= Altitudine <= 9999"},
        {6, "9999", true, ""},
        {6, "10000", false, "0 <= Altitudine <= 9999"},
        {7, "0", false, "0 < Numero minimo di motori"},
        {7, "ab", false, "Numero minimo di motori: Il testo non e\u00b4 un numero. Simbolo decimale: \".\""}, // never 0
        {7, "3", true, ""},
        {8, "-10", true, ""},
        {8, "20", true, ""},
        {8, "-10.5", false, "-10 <= Riserva di resa in % <= 20"},
        {8, "20.5", false, "-10 <= Riserva di resa in % <= 20"},
        {9, "2", true, ""},
        {9, "120", true, ""},
        {9, "1.5", false, "2 <= dB(A) <= 120"},
        {10, "0", false, "0 < metri"},
        {10, "0.5", true, ""},
        {11, "0", true, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.field) + " '" + k.text + "'");
        msgs.clear();
        const QString name = QStringLiteral("Txt(%1)").arg(k.field);
        typeIn(w.get(), name, QString::fromLatin1(k.text));
        EXPECT_EQ(w->iCheckInput(k.field), k.ok ? 0 : -1);
        if (k.ok) {
            EXPECT_TRUE(msgs.boxes.empty());
        } else {
            ASSERT_EQ(msgs.boxes.size(), 1u);
            EXPECT_EQ(vb::Left(msgs.last().text, static_cast<long>(std::string(k.message).size())), k.message);
            // A refused number is emptied; what is not a number stays to be seen.
            EXPECT_EQ(textOf(w.get(), name), ui::readNumber(QString::fromLatin1(k.text), ".") ? "" : k.text);
        }
    }
    // A number of units of 0 is "not given", shown as the Integer typed.
    typeIn(w.get(), "Txt(11)", "00");
    EXPECT_EQ(w->iCheckInput(11), 0);
    EXPECT_EQ(textOf(w.get(), "Txt(11)"), "0");
}

TEST_F(DryChecks, TheFluidMustEnterWarmerThanTheAirAndLeaveColderThanItEnters)
{
    struct Case {
        int field;
        const char *tIn, *tOut, *tAir;
        bool ok;
        const char *message;
    } cases[] = {
        {1, "40", "35", "40", true, ""},
        {1, "40", "35", "40.1", false, "Temperatura aria > Temperatura ingresso fluido"},
        {1, "40", "40", "25", false, "Temperatura ingresso fluido < Temperatura uscita fluido"},
        {3, "40", "35", "35", false, "Temperatura aria >= Temperatura uscita fluido"},
        {3, "40", "35", "34.9", true, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.field) + " " + k.tIn + "/" + k.tOut + "/" + k.tAir);
        msgs.clear();
        duty(*w, "100", k.tIn, k.tOut, k.tAir);
        // Field 3 compares with the record's inlet and outlet, set by fields 1 and 2.
        w->calc.stSel.flTemIng = std::stod(k.tIn);
        w->calc.stSel.flTemUsc = std::stod(k.tOut);
        EXPECT_EQ(w->iCheckInput(k.field), k.ok ? 0 : -1);
        if (!k.ok) {
            ASSERT_EQ(msgs.boxes.size(), 1u);
            EXPECT_EQ(msgs.last().text, k.message);
        }
    }
}

TEST_F(DryChecks, SoundFieldsAreTakenAsTypedAndTheRoadStopsAtTheFirstFailure)
{
    typeIn(w.get(), "Txt(9)", "55.5");
    typeIn(w.get(), "Txt(10)", "7");
    ASSERT_EQ(w->iCheckInput(9), 0);
    ASSERT_EQ(w->iCheckInput(10), 0);
    EXPECT_EQ(w->calc.stSel.flSonReq, 55.5);
    EXPECT_EQ(w->calc.stSel.flSonDst, 7);
    EXPECT_EQ(textOf(w.get(), "Txt(9)"), "55.5");

    // The road: a wrong altitude stops the calculation; nothing is rated.
    glycol(*w);
    typeIn(w.get(), "Txt(6)", "-5");
    w->Cmd[101]->click();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "0 <= Altitudine <= 9999 m");
    EXPECT_EQ(w->arr.rowCount(), 0);
}

} // namespace
