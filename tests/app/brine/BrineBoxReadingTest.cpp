// Every box of the brine-cooler window is read as what it shows, in SI and
// imperial units: a flow left in the fluid-side box by a verification is
// read, once "Selezione" has put the box under the outlet temperature's
// caption, as the temperature its text shows there (never as the flow it was
// read as before); and a box holding what is not a number is refused by
// name, never read as 0.
#include "BrineFixture.h"

#include "support/NotNumberBoxes.h"
#include "support/WaterUserFixture.h"

#include <cmath>

using namespace testsupport;
using brinetest::choose;

namespace {

using BrineBoxes = WaterUnitsFixture<FrmSelBrine>;

} // namespace

TEST_P(BrineBoxes, AFlowLeftInTheFluidSideBoxIsReadAsTheOutletItShowsAfterSelezione)
{
    struct Case {
        const char *flow;      // typed as the flow of the verification
        const char *msg;       // the selection's refusal; "" when it rates
    };
    const std::vector<Case> cases =
        GetParam() ? std::vector<Case>{
                         {"54", ""}, // 204 l/h, 54 °F
                         {"5", "Temperatura ingresso fluido < Temperatura uscita fluido"}, // 5 °F below the inlet
                         {"410", "Temperatura uscita fluido < Temperatura aria"},          // 410 °F above the air
                     }
                   : std::vector<Case>{
                         {"12", ""},
                         {"5", "Temperatura ingresso fluido < Temperatura uscita fluido"},
                         {"1000", "Temperatura uscita fluido < Temperatura aria"},
                     };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("flow ") + c.flow);
        // "Verifica" with the flow given: the box is read as a flow.
        w->Opt[1]->click();
        ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));
        keyIn(2, c.flow);
        keyIn(1, in("7", "44.6"));
        keyIn(3, in("40", "104"));
        keyIn(4, "40");
        calc();
        EXPECT_EQ(w->Txt[2]->text().toStdString(), c.flow);

        // "Selezione": the box keeps its text, under the outlet's caption.
        w->Opt[0]->click();
        EXPECT_EQ(w->Lbl[62]->text().toStdString(), "[" + vb::Trim(stUm[UM_TEMP].szUm) + "]");
        const QString shown = w->Txt[2]->text();
        EXPECT_EQ(shown.toStdString(), c.flow);
        const double outlet = flUm2SI(vb::Variant(shown.toStdString()), UM_TEMP);
        ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler industriali"));
        keyIn(0, in("20", "68243"));
        const int64_t before = lH2ORatings();
        calc();
        if (*c.msg == '\0') {
            EXPECT_TRUE(errors().empty()) << lastError();
            EXPECT_GT(lH2ORatings(), before);
            // Rated at the outlet the box shows, in the unit of its caption.
            EXPECT_NEAR(w->calc.stSel.flTemUsc, outlet, 1e-9);
        } else {
            EXPECT_EQ(lastError(), c.msg);
            EXPECT_EQ(w->focusWidget(), w->Txt[2]);
            EXPECT_EQ(lH2ORatings(), before);
        }
        // The box still reads what was typed, in the unit it shows.
        EXPECT_NEAR(flUm2SI(vb::Variant(w->Txt[2]->text().toStdString()), UM_TEMP), outlet, 1e-9);
    }
}

TEST_P(BrineBoxes, EveryNumericBoxRefusesATextThatIsNoNumberByName)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler cubici"));
    // The flow given: the fluid-side box is a flow, the humidity box shows.
    ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));
    ASSERT_FALSE(w->Txt[4]->isHidden());
    const int64_t before = lH2ORatings();
    expectNotNumbersRefused(
        w.get(), msgs,
        {{0, "Capacita' richiesta"},
         {1, "Temperatura ingresso fluido"},
         {2, "Portata fluido"},
         {3, "Temperatura aria"},
         {4, "Umidita' relativa"},
         {5, "Max perdita di carico"},
         {6, "Riserva di resa in %"}},
        [&](int) {
            keyIn(0, in("20", "68243"));
            keyIn(1, in("7", "44.6"));
            keyIn(2, in("3000", "800"));
            keyIn(3, in("20", "68"));
            keyIn(4, "50");
            keyIn(5, in("70", "10"));
            keyIn(6, "0");
        },
        [&] { EXPECT_EQ(lH2ORatings(), before); });
}

INSTANTIATE_TEST_SUITE_P(Units, BrineBoxes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Imperial" : "SI"; });
