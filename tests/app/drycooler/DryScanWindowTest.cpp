// The catalogue scan as the window runs it: the unit count a range starts
// from never passes the fewest units at which one of its models meets the
// duty; relaxing a limit never empties a selection the stricter limit
// filled, and every row meets the looser limit or is marked for it; a row
// rated on one of several flows that meet the outlet names the smaller one.
#include "DryFixture.h"
#include "DryMarkChecks.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/selection/Limits.h"
#include "support/CatalogueFolder.h"
#include "support/WaterLineChecks.h"

#include <functional>
#include <iterator>
#include <map>

using drytest::choose;

namespace {

class DryScanWindow : public DryFixture {};

// The catalogue's largest model of a range need not be the largest at the
// duty (a regenerated catalogue may rate another model higher at its
// nominal point): here the table names a small one.
TEST_F(DryScanWindow, TheFewestUnitsAtWhichAModelMeetsTheDutyAreOffered)
{
    ASSERT_TRUE(CDatabase::instance().Execute(
        "VARNEL", "UPDATE tbMaxDryCo SET szCod='DV-216S' WHERE szCod='DV-516N'"));
    struct Case {
        bool bGlycol;
        const char *cap, *tIn, *tOut, *tAir;
    } cases[] = {{true, "100", "40", "35", "25"}, {false, "30", "45", "40", "30"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.bGlycol ? "glycol " : "water ") + k.cap + " kW");
        FrmSelDryCo w;
        w.load();
        if (k.bGlycol)
            glycol(w);
        ASSERT_TRUE(choose(w.Cmb[3], "Serie DV"));
        duty(w, k.cap, k.tIn, k.tOut, k.tAir);
        w.Opt[2]->click(); // no sound requirement
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        const auto rows = watertest::itmAppo();
        ASSERT_FALSE(rows.empty());

        vSetLmtDelta(4);
        const ST_SEL_DRY &s = w.calc.stSel;
        const H2OBand band = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.2);
        const auto models =
            watertest::catalogueModels("SELECT * FROM Hot_Item WHERE iFami=30 AND iGamm=11 AND iFlgAlim<>2048", 4);
        const int16_t fewest = watertest::fewestUnitsMeetingDuty(models, w.calc.stDuty(), band, 9);
        ASSERT_GT(fewest, 0);
        int16_t offered = 32767;
        for (const auto &r : rows)
            offered = std::min(offered, r.iNumUnit);
        EXPECT_EQ(offered, fewest);
    }
}

// A limit made looser, one at a time: the selection the stricter limit
// filled is never emptied. The sound filter prefers units from 6 dB below to
// 1 dB above the level asked, the pressure drop from 0.2 times the largest
// up: when that leaves nothing, the quieter units, or those of a smaller
// pressure drop, that meet the duty are offered.
TEST_F(DryScanWindow, RelaxingALimitNeverEmptiesTheSelection)
{
    using Set = std::function<void(FrmSelDryCo &)>;
    auto pressure = [](const char *level, const char *dist) -> Set {
        return [=](FrmSelDryCo &w) {
            w.Opt[3]->click();
            w.Opt[4]->click();
            drytest::typeIn(&w, "Txt(9)", level);
            drytest::typeIn(&w, "Txt(10)", dist);
        };
    };
    auto power = [](const char *level) -> Set {
        return [=](FrmSelDryCo &w) {
            w.Opt[3]->click();
            w.Opt[5]->click();
            drytest::typeIn(&w, "Txt(9)", level);
        };
    };
    auto maxDp = [](const char *kPa) -> Set {
        return [=](FrmSelDryCo &w) {
            w.Opt[2]->click();
            drytest::typeIn(&w, "Txt(5)", kPa);
        };
    };
    struct Case {
        const char *limit, *range, *cap, *tIn, *tOut, *tAir;
        Set strict, looser;
    } cases[] = {
        {"sound pressure, farther away", "Serie DX", "50", "40", "35", "25", pressure("70", "5"), pressure("70", "10")},
        {"sound pressure, louder", "Serie DV", "100", "40", "35", "25", pressure("60", "10"), pressure("70", "10")},
        {"sound power, louder", "Serie DV", "100", "40", "35", "25", power("80"), power("95")},
        // A winter duty: 7 psi, then 10 psi.
        {"pressure drop", "Serie DV", "20", "5", "-13.9", "-20", maxDp("48.26"), maxDp("68.95")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.limit);
        FrmSelDryCo w;
        w.load();
        glycol(w);
        ASSERT_TRUE(choose(w.Cmb[3], k.range));
        duty(w, k.cap, k.tIn, k.tOut, k.tAir);
        for (const Set *set : {&k.strict, &k.looser}) {
            (*set)(w);
            msgs.clear();
            w.Cmd[101]->click();
            EXPECT_TRUE(errors().empty()) << errors().front();
            EXPECT_GT(w.arr.rowCount(), 0) << (set == &k.strict ? "strict" : "looser");
            // Every row meets the limit, or its mark names what it exceeds.
            watertest::expectDryMarksTell(w);
        }
    }
}

// An ordinary selection whose units meet the outlet with several flows:
// each such row names the smaller flow, in the grid's note, on the sheet
// and in the print file.
TEST_F(DryScanWindow, SelectionRowsRatedOnOneOfSeveralFlowsNameTheSmallerOne)
{
    for (const char *dist : {"5", "10"}) {
        SCOPED_TRACE(std::string("70 dB(A) at ") + dist + " m");
        FrmSelDryCo w;
        w.load();
        glycol(w);
        ASSERT_TRUE(choose(w.Cmb[3], "Serie DX"));
        duty(w, "50", "40", "35", "25");
        w.Opt[3]->click();
        w.Opt[4]->click();
        drytest::typeIn(&w, "Txt(9)", "70");
        drytest::typeIn(&w, "Txt(10)", dist);
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        ASSERT_GT(w.arr.rowCount(), 0);
        int named = 0;
        watertest::expectSmallerFlowsNamed(w, {4, kDryColFam, 5, kDryColNote}, named, "PrtDryCo");
        ASSERT_GT(named, 0);
        const std::string note = w.arr.Value(w.TG->row(), kDryColNote);
        QString text;
        watertest::printToFile(w, "flows.txt", text);
        EXPECT_TRUE(text.contains(QString::fromStdString(note))) << note;
    }
}

// The sound pressure of a row never rises as the listener walks away: the
// same units read at least as loud nearer to them, at distances from 1 to
// 20 m (the 630 mm fans of the DH range once dipped 5 dB before 10 m).
TEST_F(DryScanWindow, SoundPressureOfARowNeverRisesWithDistance)
{
    FrmSelDryCo w;
    w.load();
    glycol(w);
    w.Opt[6]->click(); // horizontal air flow
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DH"));
    duty(w, "60", "40", "35", "25");
    w.Opt[3]->click();
    w.Opt[4]->click();
    drytest::typeIn(&w, "Txt(9)", "80");
    // The level of each model and unit count at each distance.
    std::map<std::string, std::map<int, double>> levels;
    const int dists[] = {1, 2, 4, 6, 7, 8, 9, 10, 11, 15, 20};
    for (int d : dists) {
        drytest::typeIn(&w, "Txt(10)", std::to_string(d).c_str());
        msgs.clear();
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        for (const auto &r : testsupport::catRows("SELECT szCod, iNumUnit, flSonTot, flDbaMet FROM ItmAppo")) {
            EXPECT_EQ(r[3].toNumber(), d);
            levels[r[0].toText() + " x" + std::to_string(r[1].toInteger())][d] = r[2].toNumber();
        }
    }
    int compared = 0;
    for (const auto &[row, byDist] : levels)
        for (auto a = byDist.begin(); a != byDist.end(); ++a)
            for (auto b = std::next(a); b != byDist.end(); ++b) {
                EXPECT_GE(a->second, b->second) << row << " at " << a->first << " m and " << b->first << " m";
                ++compared;
            }
    EXPECT_GT(compared, 20);
    // The model, at every distance.
    EXPECT_EQ(levels["DH-324N x1"].size(), std::size(dists));
}

} // namespace
