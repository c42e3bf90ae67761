// Sound levels with the distance and the number of units, and the catalogue
// condition on a requested level.
#include "app/selection/Sound.h"

#include <gtest/gtest.h>

#include "platform/vb/Regional.h"

namespace {

TEST(Sound, LevelAtAnotherDistance)
{
    struct Case {
        double d;         // distance asked
        double L, D;      // level, fan diameter
        int16_t curve, dir;
        double want;      // rounded level
        double dAfter;    // the caller's distance afterwards
    };
    const Case cases[] = {
        {1, 60, 500, 10, 0, 43, 1},    {0.5, 60, 500, 10, 0, 43, 1},  {1, 60, 500, 2, 0, 47, 2},
        {5, 60, 800, 5, 0, 55, 5},     {5, 60, 1200, 5, 0, 60, 5},    {20, 45, 800, 10, -1, 40, 20},
        {20, 45, 630, 5, -1, 39, 20},  {10, 45, 500, 7, -1, 45, 10},  {10, 45, 500, 1, -1, 45, 10},
        {10, 45, 500, 4, -1, 45, 10},  {10, 45, 500, 6, -1, 45, 10},  {10, 45, 900, 10, -1, 45, 10},
    };
    for (const Case &c : cases) {
        double d = c.d;
        EXPECT_EQ(flSonDist(d, c.L, c.D, c.curve, c.dir), c.want) << c.d << " m, curve " << c.curve;
        EXPECT_EQ(d, c.dAfter);
    }
}

TEST(Sound, UnitsAndCatalogueCondition)
{
    EXPECT_NEAR(flSonAddUnits(50, 2), 53.0103, 5e-5);
    EXPECT_EQ(flSonSubUnits(50, 1), 50);
    vb::ScopedRegional comma{",", "."}; // the condition keeps "." as decimal point
    EXPECT_EQ(szGetSonSql(1, 1, 60), " AND flLivSon<=61 AND flLivSon>=54");
    EXPECT_EQ(szGetSonSql(2, 1, 60.5), " AND flSonNor<=61.5 AND flSonNor>=54.5");
    const std::string two = szGetSonSql(1, 2, 60);
    EXPECT_EQ(two.rfind(" AND flLivSon<=57.9897", 0), 0u) << two;
    EXPECT_NE(two.find(" AND flLivSon>=50.9897"), std::string::npos) << two;
    EXPECT_EQ(szGetSonSql(3, 1, 60), "");
    EXPECT_EQ(szGetSonSql(1, 1, 0), "");
}

} // namespace
