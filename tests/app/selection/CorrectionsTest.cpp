#include "app/selection/Corrections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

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
