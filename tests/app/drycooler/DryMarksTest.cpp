// Every row outside a limit the user typed carries a mark that names the
// limit, on screen (the note column) and on the printed sheet, in Italian
// and in English.
#include "DryFixture.h"

#include "support/UserTyping.h"
#include "support/WaterLineChecks.h"

namespace {

class DryMarks : public WaterTextFitFixture {
protected:
    bool english() const { return std::string(GetParam().lingua) == "1"; }
};

TEST_P(DryMarks, RowsLouderThanTheLevelAskedNameTheLimitOnScreenAndOnTheSheet)
{
    const std::string full = english() ? "Sound level above the limit" : "Livello sonoro oltre il limite";
    const std::string brief = english() ? "dB(A) > limit" : "dB(A) > limite";
    FrmSelDryCo w;
    w.load();
    ASSERT_TRUE(drytest::choose(w.Cmb[1], english() ? "Ethylene glycol" : "Glicole etilenico"));
    ASSERT_TRUE(drytest::choose(w.Cmb[2], english() ? "Ethylene glycol 30%" : "Glicole etilenico 30%"));
    w.Opt[6]->click(); // horizontal air flow
    ASSERT_TRUE(drytest::choose(w.Cmb[3], english() ? "DH series" : "Serie DH"));
    duty(w, "60", "40", "35", "25");
    w.Opt[3]->click();
    w.Opt[4]->click();
    drytest::typeIn(&w, "Txt(9)", "58");
    drytest::typeIn(&w, "Txt(10)", "10");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);
    // The note column is shown, with its caption.
    EXPECT_FALSE(w.TG->isColumnHidden(kDryColNote));
    EXPECT_NE(w.TG->model()->headerData(kDryColNote, Qt::Horizontal, Qt::DisplayRole).toString().toStdString().find(
                  english() ? "Notes" : "Note"),
              std::string::npos);
    int louder = -1;
    for (int r = 0; r < w.arr.rowCount(); ++r) {
        const std::string units = w.arr.Value(r, 0), note = w.arr.Value(r, kDryColNote);
        const int level = std::stoi(w.arr.Value(r, 11));
        SCOPED_TRACE(units + " " + w.arr.Value(r, 1) + " " + w.arr.Value(r, 11) + " " + note);
        const bool named = note == full || note.rfind(brief, 0) == 0;
        EXPECT_EQ(named, level > 58);
        if (level > 58) {
            EXPECT_EQ(units.substr(0, 2), "* ");
            louder = r;
        }
    }
    ASSERT_GE(louder, 0) << "no row above the level asked";
    w.TG->setRow(louder);
    const auto p = testsupport::sheetLabels(w.Cmd[1], "PrtDryCo", {"F155"});
    EXPECT_EQ(p.at("F155"), "*  " + w.arr.Value(louder, kDryColNote));
}

INSTANTIATE_TEST_SUITE_P(Languages, DryMarks, watertest::languages(), watertest::languageName);

} // namespace
