// A text that is not a number in every numeric box of the condenser window,
// on either selection basis, in SI and imperial units: refused with the
// message naming the field, the focus in the box, never read as 0.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "platform/ui/Grid.h"
#include "support/NotNumberBoxes.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>

using namespace testsupport;

namespace {

using ConNumberBoxes = NotNumberFixture<ConFixture>;

} // namespace

TEST_P(ConNumberBoxes, EveryBoxOfEitherBasis)
{
    FrmSelConde w;
    w.load();
    ASSERT_TRUE(chooseItem(childAs<QComboBox>(&w, "Cmb(3)"), "Serie CA - 4 poli"));
    // The desuperheating typed by the user.
    childAs<QCheckBox>(&w, "Chk")->click();
    // The sound pressure at a distance: both sound boxes show.
    ASSERT_TRUE(childAs<QRadioButton>(&w, "Opt(3)")->isChecked());
    ASSERT_TRUE(childAs<QRadioButton>(&w, "Opt(4)")->isChecked());
    expectNotNumbersRefused(&w, msgs,
                            {{0, "Capacita' frigorifera"},
                             {1, "Temperatura di evaporazione"},
                             {2, "Capacita' del condensatore"},
                             {3, "Temperatura aria esterna"},
                             {4, "Temperatura di condensazione"},
                             {5, "Altitudine"},
                             {6, "dB(A)"},
                             {7, GetParam() ? "Piedi" : "Metri"},
                             {8, "Numero unita'"},
                             {10, "Desurriscaldamento"}},
                            [&](int box) {
                                // Boxes 0 and 1 on the refrigeration basis, the others on the condenser's.
                                childAs<QComboBox>(&w, "Cmb(0)")->setCurrentIndex(box <= 1 ? 0 : 1);
                                if (box <= 1) {
                                    keyIn(&w, 0, in("40", "136486"));
                                    keyIn(&w, 1, in("-10", "14"));
                                } else {
                                    keyIn(&w, 2, in("50", "170607"));
                                }
                                keyIn(&w, 3, in("30", "86"));
                                keyIn(&w, 4, in("45", "113"));
                                keyIn(&w, 5, "0");
                                keyIn(&w, 6, "70");
                                keyIn(&w, 7, in("10", "33"));
                                keyIn(&w, 8, "1");
                                keyIn(&w, 10, in("30", "54"));
                            },
                            [&] { EXPECT_EQ(w.grid().rowCount(), 0); });
}

INSTANTIATE_TEST_SUITE_P(Units, ConNumberBoxes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Imperial" : "SI"; });
