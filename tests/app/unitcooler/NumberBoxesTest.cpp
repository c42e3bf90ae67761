// A text that is not a number in every numeric box of the unit-cooler window
// and of the capacity-table window, in SI and imperial units: refused with
// the message naming the field, the focus in the box, never read as 0.
#include "AerFixture.h"

#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "support/NotNumberBoxes.h"

using namespace testsupport;
using aertest::chooseItem;

namespace {

using AerNumberBoxes = NotNumberFixture<AerFixture>;

} // namespace

TEST_P(AerNumberBoxes, UnitCoolerWindow)
{
    FrmSelAeroe w;
    w.load();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    expectNotNumbersRefused(&w, msgs,
                            {{0, "Temperatura cella"},
                             {1, "Delta T"},
                             {2, "Temperatura evaporazione"},
                             {4, "Capacita'"},
                             {5, "Minimo numero di unita' in cella"}},
                            [&](int) {
                                keyIn(&w, 0, in("2", "35.6"));
                                keyIn(&w, 1, in("7", "12.6"));
                                keyIn(&w, 2, in("-5", "23"));
                                keyIn(&w, 4, in("8", "27297"));
                                keyIn(&w, 5, "1");
                            },
                            [&] { EXPECT_EQ(w.grid().rowCount(), 0); });
}

TEST_P(AerNumberBoxes, CapacityTableWindow)
{
    FrmReseAeroe w;
    w.load();
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie CB - passo 7 mm"));
    // Each box in a kind of table that reads it: the range table reads the
    // room and the delta T, the delta-T table its span and step, the
    // room-temperature table its own.
    expectNotNumbersRefused(&w, msgs,
                            {{0, "Temperatura cella"},
                             {3, "Delta T"},
                             {4, "Delta T"},
                             {5, "Delta T step"},
                             {1, "Temperatura cella"},
                             {2, "Temperatura cella step"}},
                            [&](int box) {
                                const int kind = box == 4 || box == 5 ? 1 : box == 1 || box == 2 ? 2 : 0;
                                childAs<QRadioButton>(&w, QStringLiteral("Opt(%1)").arg(kind))->click();
                                keyIn(&w, 0, in("0", "32"));
                                keyIn(&w, 1, in("10", "50"));
                                keyIn(&w, 2, in("2", "3.6"));
                                keyIn(&w, 3, in("6", "10.8"));
                                keyIn(&w, 4, in("8", "14.4"));
                                keyIn(&w, 5, in("1", "1.8"));
                            },
                            [&] { EXPECT_EQ(w.grid().rowCount(), 0); });
}

INSTANTIATE_TEST_SUITE_P(Units, AerNumberBoxes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Imperial" : "SI"; });
