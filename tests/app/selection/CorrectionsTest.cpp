/*
 * Checks the refrigerant correction factors: the band lookup of flCorrFre over an ST_FRE table,
 * its fixed fits for named refrigerants, the humidity and delta-T conversions, the ammonia rating
 * factor and the condenser factor flCorrFreCon. The helper builds a known table, so each expected
 * factor can be read straight off its arrays.
 */
#include "app/selection/Corrections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Thresholds step by 5 from -40 to 5 in both sets, and the nine factors rise by 0.01 (V from 1.00,
// N from 2.00), so a result shows which band it came from.
ST_FRE table(const std::string &name)
{
    ST_FRE st;
    st.szDes = name;
    for (int i = 0; i < 10; ++i) {
        st.flVT[i] = -40 + 5 * i;
        st.flNT[i] = -40 + 5 * i;
    }
    for (int i = 0; i < 9; ++i) {
        st.flVF[i] = 1 + i / 100.0;
        st.flNF[i] = 2 + i / 100.0;
    }
    st.flVCo = 1.5;
    st.flNCo = 2.5;
    return st;
}

TEST(CorrFre, WalksTheSetOfTheCalculationType)
{
    const ST_FRE st = table("R404A");
    EXPECT_DOUBLE_EQ(flCorrFre(-45, 0, st), 1.00);
    EXPECT_DOUBLE_EQ(flCorrFre(st.flVT[3], 0, st), st.flVF[4]); // a threshold falls into the band above
    EXPECT_DOUBLE_EQ(flCorrFre(0, 0, st), 1.5);                   // at T8: Co
    // Type 2 reads the same V set as type 0.
    EXPECT_DOUBLE_EQ(flCorrFre(30, 2, st), 1.5);
    EXPECT_DOUBLE_EQ(flCorrFre(-45, 1, st), 2.00);
    EXPECT_DOUBLE_EQ(flCorrFre(3, 1, st), 2.5);
}

TEST(CorrFre, FixedFitsOfSixRefrigerants)
{
    struct Case {
        const char *name;
        double t;
        double want;
    };
    const Case cases[] = {
        {"R449A", -40, 1.18}, {"R449A", -35, 1.18697}, {"R449A", 0, 1.2624}, {"R449A", 7, 1.2757},
        {"R449A", 8, 1.27},   {"R450A", -11, 0.8735},  {"R450A", -10, 0.8735}, {"R450A", 10, 0.973},
        {"R450A", 0, 0.9265}, {"R450A", 7, 0.973},     {"R407F", 8, 1.12},      {"R448A", -36, 1.18},
    };
    // A listed name takes its own fit in place of the arrays: R449A at -40 gives 1.18 where the
    // table gives 1.00.
    for (const Case &c : cases)
        EXPECT_NEAR(flCorrFre(c.t, 0, table(c.name)), c.want, 5e-6) << c.name << " " << c.t;
    // Names compare exactly: lower case keeps the table.
    EXPECT_DOUBLE_EQ(flCorrFre(-45, 0, table("r449a")), 1.0);
}

TEST(CorrFre, HumidityAndDeltaT)
{
    EXPECT_NEAR(flDtFromRH(85), 6.0313, 5e-5);
    EXPECT_NEAR(flRHFromDt(7), 80.9116, 5e-5);
}

} // namespace

namespace {

TEST(CorrFre, AmmoniaRatingFactor)
{
    struct Case {
        double dt, t, want;
    };
    const Case cases[] = {
        {8, 0, 0.996495}, {10, 5, 1.360835}, {12, 5, 1.633003}, {10, 20, 1.360835}, {6, -20, 0.621711},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(flWetfNH3(c.dt, c.t), c.want, 5e-7) << c.dt << " K, " << c.t << " °C";
    // Above 10 K the factor grows in proportion to the real delta T.
    EXPECT_NEAR(flWetfNH3(12, 5), flWetfNH3(10, 5) * 1.2, 1e-12);
}

TEST(CorrFre, CondenserRefrigerantAndDesuperheating)
{
    struct Case {
        const char *name;
        double x, want, tol;
    };
    const Case cases[] = {
        {"R404A", 25, 1, 0},        {"R407F", 25.005, 1, 0},   {"R404A", 45, 1.1223, 5e-5},
        {"R407F", 35, 1.0548, 5e-5}, {"R600", 30, 0, 0},       {"r404a", 30, 0, 0},
        {"R448A", 45, 1.1223, 5e-5}, {"R22", 24.995, 1, 0},
    };
    // A zero tolerance demands an exact value: the factor is exactly 1 at 24.995 and 25.005, and
    // an unlisted or lower-case name gives 0.
    for (const Case &c : cases)
        EXPECT_NEAR(flCorrFreCon(c.name, c.x), c.want, c.tol) << c.name << " " << c.x;
    // The other fits pass near 1 at the reference 25 K (just outside the exact band).
    for (const char *n : {"R134a", "R22", "R407C", "R507A", "R410A", "R404A"})
        EXPECT_NEAR(flCorrFreCon(n, 25.02), 1.0, 0.05) << n;
}

} // namespace
