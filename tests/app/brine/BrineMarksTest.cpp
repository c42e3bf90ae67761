// Every row outside a limit the user typed carries a mark that names the
// limit, on screen (the note column) and on the printed sheet, in Italian
// and in English.
#include "BrineFixture.h"
#include "BrineMarkChecks.h"

#include "support/UserTyping.h"
#include "support/WaterLineChecks.h"

#include <cmath>

namespace {

class BrineMarks : public WaterTextFitFixture {
protected:
    bool english() const { return std::string(GetParam().lingua) == "1"; }
};

TEST_P(BrineMarks, RowsAboveTheLargestPressureDropNameItOnScreenAndOnTheSheet)
{
    const std::string full = english() ? "Pressure drop above the maximum" : "Perdita di carico oltre il massimo";
    const std::string brief = "DP > max";
    FrmSelBrine w;
    w.load();
    ASSERT_TRUE(brinetest::choose(w.Cmb[3], english() ? "Industrial brine coolers" : "Brine cooler industriali"));
    duty(w, "30", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);
    // A largest pressure drop below the rows', within the scan's band.
    double top = 0;
    for (int r = 0; r < w.arr.rowCount(); ++r)
        top = std::max(top, std::stod(w.arr.Value(r, 5)));
    const double maxDP = std::ceil(top / 1.05);
    brinetest::typeIn(&w, "Txt(5)", std::to_string(static_cast<int>(maxDP)).c_str());
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);
    EXPECT_FALSE(w.TG->isColumnHidden(kBrineColNote));
    int above = -1;
    for (int r = 0; r < w.arr.rowCount(); ++r) {
        const std::string units = w.arr.Value(r, 0), note = w.arr.Value(r, kBrineColNote);
        const double dp = std::stod(w.arr.Value(r, 5));
        SCOPED_TRACE(units + " " + w.arr.Value(r, 1) + " " + note);
        EXPECT_EQ(note == full || note.rfind(brief + ";", 0) == 0, dp > maxDP);
        if (dp > maxDP) {
            EXPECT_EQ(units.substr(0, 2), "* ");
            above = r;
        }
    }
    ASSERT_GE(above, 0);
    w.TG->setRow(above);
    const auto p = testsupport::sheetLabels(w.Cmd[1], "PrtBrine", {"F155"});
    EXPECT_EQ(p.at("F155"), "*  " + w.arr.Value(above, kBrineColNote));
}

INSTANTIATE_TEST_SUITE_P(Languages, BrineMarks, watertest::languages(), watertest::languageName);

class BrineMarkTable : public BrineFixture {};

// Duties and largest pressure drops whose rows lie within every limit, above
// the largest drop, above 100 kPa, or above the capacity band (a duty no
// model meets within the band, whose units are offered all the same): each
// row's mark names only what the row really exceeds, and names all of it,
// on screen and on the sheet; in Italian SI and in English imperial.
TEST_F(BrineMarkTable, EveryMarkIsTrueOfTheRowAndEveryRowOutsideALimitIsMarked)
{
    struct Case {
        const char *lingua;
        bool imperial, glycol;
        const char *family, *cap, *tIn, *tOut, *tAir, *maxDP; // as typed, in the case's units
    } cases[] = {
        {"0", false, false, "Brine cooler industriali", "30", "7", "12", "20", "40"},
        {"0", false, false, "Brine cooler industriali", "30", "7", "12", "20", "70"},
        {"0", false, false, "Brine cooler industriali", "30", "7", "12", "20", "150"},
        {"0", false, true, "Brine cooler cubici", "20", "-4", "0", "5", "150"},
        {"0", false, false, "Brine cooler cubici", "5", "2", "6", "12", "70"},
        // No model within the band: units above its top are offered.
        {"0", false, false, "Brine cooler cubici", "2", "2", "6", "12", "70"},
        {"1", true, false, "Cubic brine coolers", "6824", "35.6", "42.8", "53.6", "10.15"},
    };
    std::string setting = "0 SI";
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.lingua) + (k.imperial ? " imperial " : " SI ") + k.family + " " + k.cap + " " +
                     k.tIn + " -> " + k.tOut + ", air " + k.tAir + ", " + k.maxDP);
        if (setting != std::string(k.lingua) + (k.imperial ? " imperial" : " SI")) {
            ASSERT_NO_FATAL_FAILURE(watertest::restartIn(*folder, k.lingua, k.imperial));
            setting = std::string(k.lingua) + (k.imperial ? " imperial" : " SI");
        }
        FrmSelBrine w;
        w.load();
        if (k.glycol)
            glycol(w);
        ASSERT_TRUE(brinetest::choose(w.Cmb[3], k.family));
        duty(w, k.cap, k.tIn, k.tOut, k.tAir);
        brinetest::typeIn(&w, "Txt(5)", k.maxDP);
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        ASSERT_GT(w.arr.rowCount(), 0);
        watertest::expectBrineMarksTell(w, true);
    }
}

} // namespace
