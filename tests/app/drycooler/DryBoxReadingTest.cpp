// Every box of the dry-cooler window is read as what it shows, in SI and
// imperial units: the fluid-side box keeps the flow mode from "Verifica" to
// "Selezione" and is read as the flow it shows, and a change of mode empties
// it; a box holding what is not a number is refused by name, never read as
// 0.
#include "DryFixture.h"

#include "support/NotNumberBoxes.h"
#include "support/WaterUserFixture.h"

using namespace testsupport;
using drytest::choose;

namespace {

class DryBoxes : public WaterUnitsFixture<FrmSelDryCo> {
protected:
    std::string unitCaption(int iUm) const { return "[" + vb::Trim(stUm[static_cast<size_t>(iUm)].szUm) + "]"; }
};

} // namespace

TEST_P(DryBoxes, TheFluidSideBoxIsReadInTheUnitOfItsCaption)
{
    // "Verifica" with the flow given: the box is read as a flow.
    w->Opt[1]->click();
    ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));
    const char *flow = in("17000", "4500");
    keyIn(2, flow);
    keyIn(1, in("40", "104"));
    keyIn(3, in("25", "77"));
    calc();

    // "Selezione" keeps the mode: the box is the flow it shows.
    w->Opt[0]->click();
    w->Opt[2]->click(); // no sound requirement
    EXPECT_EQ(w->Lbl[62]->text().toStdString(), unitCaption(UM_LIQ_FLOW));
    EXPECT_EQ(w->Txt[2]->text().toStdString(), flow);
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    keyIn(0, in("100", "341214"));
    calc();
    EXPECT_TRUE(errors().empty()) << lastError();
    EXPECT_NEAR(w->calc.stSel.flFluPor, flUm2SI(vb::Variant(std::string(flow)), UM_LIQ_FLOW), 1e-9);

    // Another mode empties the box under its new caption: nothing of the
    // flow is read as an outlet temperature.
    ASSERT_TRUE(choose(w->Cmb[0], "Temperatura uscita fluido"));
    EXPECT_EQ(w->Lbl[62]->text().toStdString(), unitCaption(UM_TEMP));
    EXPECT_EQ(w->Txt[2]->text(), "");
    calc();
    EXPECT_EQ(lastError(), "Temperatura uscita fluido: Campo obbligatorio");
    EXPECT_EQ(w->arr.rowCount(), 0);
}

TEST_P(DryBoxes, EveryNumericBoxRefusesATextThatIsNoNumberByName)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));
    // The sound pressure at a distance: both sound boxes show.
    ASSERT_TRUE(w->Opt[3]->isChecked());
    ASSERT_TRUE(w->Opt[4]->isChecked());
    const int64_t before = lH2ORatings();
    expectNotNumbersRefused(
        w.get(), msgs,
        {{0, "Capacita' richiesta"},
         {1, "Temperatura ingresso fluido"},
         {2, "Portata fluido"},
         {3, "Temperatura aria"},
         {5, "Max perdita di carico"},
         {6, "Altitudine"},
         {7, "Numero minimo di motori"},
         {8, "Riserva di resa in %"},
         {9, "dB(A)"},
         {10, GetParam() ? "piedi" : "metri"},
         {11, "Numero unita'"}},
        [&](int) {
            keyIn(0, in("100", "341214"));
            keyIn(1, in("40", "104"));
            keyIn(2, in("17000", "4500"));
            keyIn(3, in("25", "77"));
            keyIn(5, in("70", "10"));
            keyIn(6, "0");
            keyIn(7, "1");
            keyIn(8, "0");
            keyIn(9, "70");
            keyIn(10, in("10", "33"));
            keyIn(11, "1");
        },
        [&] { EXPECT_EQ(lH2ORatings(), before); });
}

INSTANTIATE_TEST_SUITE_P(Units, DryBoxes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Imperial" : "SI"; });
