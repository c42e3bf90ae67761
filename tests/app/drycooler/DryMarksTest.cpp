// Every row outside a limit the user typed carries a mark that names the
// limit, on screen (the note column) and on the printed sheet, in Italian
// and in English.
#include "DryFixture.h"
#include "DryMarkChecks.h"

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

class DryMarkTable : public DryFixture {};

// Duties, sound levels and largest pressure drops whose rows lie within
// every limit or outside some: each row's mark names only what the row
// really exceeds (its own pressure drop, never its distance from the
// largest), and names all of it, on screen and on the sheet; in Italian SI
// and in English imperial.
TEST_F(DryMarkTable, EveryMarkIsTrueOfTheRowAndEveryRowOutsideALimitIsMarked)
{
    struct Case {
        const char *lingua;
        bool imperial;
        const char *range, *cap, *tIn, *tOut, *tAir; // as typed, in the case's units
        const char *level, *dist;                    // sound pressure asked, "" for none
        const char *maxDP;
    } cases[] = {
        {"0", false, "Serie DX", "50", "40", "35", "25", "90", "10", "40"},
        {"0", false, "Serie DX", "50", "40", "35", "25", "90", "10", "70"},
        {"0", false, "Serie DX", "50", "40", "35", "25", "90", "10", "150"},
        {"0", false, "Serie DX", "50", "40", "35", "25", "60", "10", "70"},
        {"0", false, "Serie DV", "50", "40", "35", "25", "90", "10", "150"},
        {"0", false, "Serie DV", "5", "40", "35", "25", "", "", "70"},
        {"1", true, "DX series", "170607", "104", "95", "77", "90", "32.8", "21.70"},
    };
    std::string setting = "0 SI";
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.lingua) + (k.imperial ? " imperial " : " SI ") + k.range + " " + k.cap + ", " +
                     k.level + " at " + k.dist + ", " + k.maxDP);
        if (setting != std::string(k.lingua) + (k.imperial ? " imperial" : " SI")) {
            ASSERT_NO_FATAL_FAILURE(watertest::restartIn(*folder, k.lingua, k.imperial));
            setting = std::string(k.lingua) + (k.imperial ? " imperial" : " SI");
        }
        FrmSelDryCo w;
        w.load();
        const bool en = *k.lingua == '1';
        ASSERT_TRUE(drytest::choose(w.Cmb[1], en ? "Ethylene glycol" : "Glicole etilenico"));
        ASSERT_TRUE(drytest::choose(w.Cmb[2], en ? "Ethylene glycol 30%" : "Glicole etilenico 30%"));
        ASSERT_TRUE(drytest::choose(w.Cmb[3], k.range));
        duty(w, k.cap, k.tIn, k.tOut, k.tAir);
        if (*k.level) {
            w.Opt[3]->click();
            w.Opt[4]->click();
            drytest::typeIn(&w, "Txt(9)", k.level);
            drytest::typeIn(&w, "Txt(10)", k.dist);
        } else {
            w.Opt[2]->click();
        }
        drytest::typeIn(&w, "Txt(5)", k.maxDP);
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        ASSERT_GT(w.arr.rowCount(), 0);
        watertest::expectDryMarksTell(w, true);
    }
}

} // namespace
