// The sound limit of a condenser selection as the user types it: a louder
// limit never loses the units a quieter one found, and the search goes
// beyond the level asked only when no unit of the range meets it.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "app/condenser/calc/ConGrid.h"
#include "app/selection/Sound.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;

namespace {

class SelConSound : public ConFixture {
protected:
    // The 50 kW duty at 45 °C condensing and 30 °C air on the range of the
    // four-pole CA, with a sound-power limit.
    static void typeDuty(FrmSelConde *f)
    {
        childAs<QLineEdit>(f, "Txt(2)")->setText("50");
        childAs<QLineEdit>(f, "Txt(3)")->setText("30");
        childAs<QLineEdit>(f, "Txt(4)")->setText("45");
        ASSERT_TRUE(testsupport::chooseItem(childAs<QComboBox>(f, "Cmb(3)"), "Serie CA - 4 poli"));
        childAs<QRadioButton>(f, "Opt(3)")->click();
        childAs<QRadioButton>(f, "Opt(5)")->click();
    }
};

TEST_F(SelConSound, ALouderLimitNeverLosesTheUnitsAQuieterOneFound)
{
    Start();
    FrmSelConde f;
    f.load();
    ASSERT_NO_FATAL_FAILURE(typeDuty(&f));
    // A sound power, and a sound pressure at 5 m, from below every unit up.
    struct Mode {
        bool bPower;
        const char *dist;
        int col; // the grid's sound column
        int from, to;
    } modes[] = {{true, "", 10, 60, 100}, {false, "5", 11, 36, 80}};
    for (const Mode &m : modes) {
        SCOPED_TRACE(m.bPower ? "power" : "pressure");
        childAs<QRadioButton>(&f, m.bPower ? "Opt(5)" : "Opt(4)")->click();
        childAs<QLineEdit>(&f, "Txt(7)")->setText(m.dist);
        bool found = false; // a quieter limit found units without going beyond it
        int marked = 0;     // rows above the level asked
        for (int level = m.from; level <= m.to; level += 4) {
            SCOPED_TRACE(level);
            childAs<QLineEdit>(&f, "Txt(6)")->setText(QString::number(level));
            msgs.clear();
            clickButton(&f, "Cmd(101)");
            const auto infos = testsupport::boxTexts(msgs, ui::MsgIcon::Information);
            const auto levels = rows("SELECT flSonTot FROM ItmAppo");
            if (found) {
                EXPECT_FALSE(levels.empty());
                EXPECT_TRUE(infos.empty()) << infos.front();
            }
            if (!levels.empty() && infos.empty()) {
                found = true;
                // Every unit within the level asked, or 1 dB above it.
                for (const auto &r : levels)
                    EXPECT_LE(r[0].toNumber(), level + 1);
            }
            // Every row of the grid meets the level asked, or is marked and
            // its note names the limit.
            const ui::XArray &a = f.grid();
            EXPECT_EQ(a.rowCount(), static_cast<int>(levels.size()));
            for (int r = 0; r < a.rowCount(); ++r) {
                const bool louder = std::stoi(a.Value(r, m.col)) > level;
                const std::string note = a.Value(r, condenser::kConColNote);
                SCOPED_TRACE(a.Value(r, 0) + " " + a.Value(r, 1) + " " + a.Value(r, m.col) + " " + note);
                EXPECT_EQ(note == "Livello sonoro oltre il limite" || note.rfind("dB(A) > limite", 0) == 0, louder);
                if (louder) {
                    EXPECT_EQ(a.Value(r, 0).substr(0, 2), "* ");
                    ++marked;
                }
            }
        }
        EXPECT_TRUE(found);
        EXPECT_GT(marked, 0);
    }
}

// A level asked below every unit of the range: the search goes beyond it,
// and the box names the level of the rows found, as the grid shows it (and,
// for a sound pressure, at the distance asked).
TEST_F(SelConSound, TheRaisedLevelNamedIsTheLevelOfTheRows)
{
    Start();
    FrmSelConde f;
    f.load();
    ASSERT_NO_FATAL_FAILURE(typeDuty(&f));
    struct Case {
        bool bPower;
        const char *level, *dist;
        int col;          // the grid's sound column
        const char *tail; // what follows the level in the box
    } cases[] = {{true, "50", "", 10, " dB(A)"}, {false, "35", "5", 11, " dB(A) (5 m)"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.bPower ? "power" : "pressure");
        childAs<QRadioButton>(&f, k.bPower ? "Opt(5)" : "Opt(4)")->click();
        childAs<QLineEdit>(&f, "Txt(6)")->setText(k.level);
        childAs<QLineEdit>(&f, "Txt(7)")->setText(k.dist);
        msgs.clear();
        clickButton(&f, "Cmd(101)");
        const auto infos = testsupport::boxTexts(msgs, ui::MsgIcon::Information);
        ASSERT_EQ(infos.size(), 1u);
        const ui::XArray &a = f.grid();
        ASSERT_GT(a.rowCount(), 0);
        int loudest = 0;
        for (int r = 0; r < a.rowCount(); ++r)
            loudest = std::max(loudest, std::stoi(a.Value(r, k.col)));
        const std::string head = "Nessun modello al livello sonoro richiesto: livello aumentato a ";
        EXPECT_EQ(infos[0], head + std::to_string(loudest) + k.tail);
    }
}

} // namespace
