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

// A level heard nearer the units is never below one heard farther away, for
// every curve and fan size, near the units and far from them; the other way
// round, a level asked nearer the units never allows a louder unit at 10 m.
TEST(Sound, LevelNeverRisesWithDistance)
{
    const int16_t curves[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1};
    const double fans[] = {300, 450, 500, 560, 630, 710, 800, 900, 1000, 1200};
    std::vector<double> dists;
    for (double d = 1; d <= 20.0001; d += 0.05)
        dists.push_back(d);
    for (double d = 25; d <= 1000; d += 5)
        dists.push_back(d);
    for (int16_t curve : curves)
        for (double fan : fans)
            for (int k = 0; k < 8; ++k) {
                // Fractions of a decibel, so that no rise hides in the rounding.
                const double L = 60 + k / 8.0;
                double prevAt = 1e9, prevTo10 = -1e9, prevD = 0;
                for (double d0 : dists) {
                    double d = d0;
                    const double at = flSonDist(d, L, fan, curve, -1);
                    d = d0;
                    const double to10 = flSonDist(d, L, fan, curve, 0);
                    ASSERT_LE(at, prevAt) << "curve " << curve << ", fan " << fan << ", L " << L << ": " << d0
                                          << " m after " << prevD << " m";
                    ASSERT_GE(to10, prevTo10) << "curve " << curve << ", fan " << fan << ", L " << L << ": " << d0
                                              << " m after " << prevD << " m";
                    prevAt = at;
                    prevTo10 = to10;
                    prevD = d0;
                }
            }
}

// Where a fit dips below the catalogue's level before 10 m (630 mm fans by
// 5 dB, 500 mm by 2 dB), the level stays at the 10 m level; where it falls
// steadily it is the fit's own.
TEST(Sound, NearFitsThatDipHoldTheTenMetreLevel)
{
    struct Case {
        double d, D, want;
    } cases[] = {{7, 630, 59}, {8, 630, 59}, {9, 630, 59}, {10, 630, 59}, {2, 630, 70},
                 {8, 500, 59}, {9, 500, 59}, {1, 500, 76}, {11, 630, 58}, {20, 630, 53}};
    for (const Case &c : cases) {
        double d = c.d;
        EXPECT_EQ(flSonDist(d, 59, c.D, 12, -1), c.want) << c.d << " m, fan " << c.D;
    }
}
