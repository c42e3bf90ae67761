// The catalogue scan as the window runs it: the unit count a range starts
// from never passes the fewest units at which one of its models meets the
// duty.
#include "DryFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/selection/Limits.h"
#include "support/WaterLineChecks.h"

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

} // namespace
