// The condenser rating model against its worked figures: heat-rejection
// ratios, the correction factors at and beside the edges of their bands,
// the required capacities of a 50 kW duty, the unit count and the
// desuperheating rule.
#include "app/condenser/calc/ConRating.h"

#include "platform/vb/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace condenser;

namespace {

TEST(ConRating, HeatRejectionRatio)
{
    struct Case {
        double tc, te, hermetic, open;
    };
    const Case cases[] = {
        {40, -10, 1.339856828, 1.243841775},
        {45, 0, 1.285431442, 1.209829725},
        {35, -30, 1.536152376, 1.363259877},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(flRapCal(c.tc, c.te, 2), c.hermetic, 5e-9) << c.tc << " " << c.te;
        EXPECT_NEAR(flRapCal(c.tc, c.te, 1), c.open, 5e-9) << c.tc << " " << c.te;
        // Only exactly 1 is the open compressor.
        EXPECT_NEAR(flRapCal(c.tc, c.te, 0), c.hermetic, 5e-9);
    }
}

TEST(ConRating, TemperatureDifferenceFactors)
{
    EXPECT_EQ(flFatDt(45, 30, "R404A"), 1.0);
    EXPECT_NEAR(flFatDt(45, 30, "R407C"), 0.997968, 5e-7);
    EXPECT_DOUBLE_EQ(flFatDt(40, 30, "R134a"), 1.5);
    EXPECT_NEAR(flFatDt(40, 30, "R407C"), 1.621001, 5e-7);
    EXPECT_DOUBLE_EQ(flFatDt(40, 30, "r407c"), 1.5); // the name compares exactly

    EXPECT_NEAR(flFatDtLin(45, 30, 0), 0.99978034, 5e-9);
    EXPECT_NEAR(flFatDtLin(45, 30, 1), 1.00055043, 5e-9);
    EXPECT_NEAR(flFatDtLin(40, 30, 0), 0.66626293, 5e-9);
    EXPECT_NEAR(flFatDtLin(40, 30, 7), 0.61703362, 5e-9);
    // At the smallest difference the checks let through the factors stay positive.
    EXPECT_GT(flFatDtLin(35, 30, 0), 0.2335);
    EXPECT_GT(flFatDt(35, 30, "R407C"), 0);
    // No difference at all: a run-time error, never an infinity.
    EXPECT_THROW(flFatDt(30, 30, "R404A"), vb::RuntimeError);
}

TEST(ConRating, AirTemperatureAndAltitudeFactors)
{
    for (double ta : {24.01, 24.5, 25.0, 25.99})
        EXPECT_EQ(flFatTAria(ta), 1.0) << ta;
    EXPECT_NEAR(flFatTAria(24), 1.0070432, 5e-8);
    EXPECT_NEAR(flFatTAria(26), 1.0005073, 5e-8);
    EXPECT_NEAR(flFatTAria(35), 0.9690444, 5e-8);
    EXPECT_NEAR(flFatTAria(0), 1.02387476, 1e-12);

    EXPECT_DOUBLE_EQ(flFatAlt(1000), 0.925);
    EXPECT_EQ(flFatAlt(0), 1.0);
    EXPECT_EQ(flFatAlt(-200), 1.0);
    EXPECT_NEAR(flFatAlt(kAltZero), 0, 1e-12);
}

TEST(ConRating, RefrigerantFactorFits)
{
    struct Case {
        const char *name;
        double dt, want;
    };
    const Case cases[] = {
        {"R407F", 7.99, 0.82},   {"R407F", 8, 0.818962},  {"R407F", 15, 0.90103}, {"R407F", 15.01, 0.9},
        {"R513A", 7.99, 0.96},   {"R513A", 8, 1.1454},    {"R513A", 16, 0.94},    {"R449A", 5, 0.777},
        {"R452A", 20, 0.92},     {"R450A", 10, 0.9636},    {"R448A", 15, 0.9432},  {"R404A", 10, 1.07},
        {"r407f", 10, 1.07}, // a name the fits do not know keeps flNCo
    };
    for (const Case &c : cases)
        EXPECT_NEAR(flCorFreN(c.name, 1.07, c.dt), c.want, 5e-7) << c.name << " " << c.dt;
}

ST_SEL_CON duty50()
{
    ST_SEL_CON st;
    st.iSelBase = 2;
    st.flCapCon = 50;
    st.flTemCon = 45;
    st.flTemAri = 30;
    st.flAltitud = 0;
    st.szFreDes = "R404A";
    return st;
}

ST_FRE fre(double flVCo, double flNCo, int16_t iCalT)
{
    ST_FRE f;
    f.szDes = "R404A";
    f.flVCo = flVCo;
    f.flNCo = flNCo;
    f.iCalT = iCalT;
    return f;
}

TEST(ConRating, RequiredCapacitiesOfA50kWDuty)
{
    ST_SEL_CON st = duty50();
    vCalcDuty(st, fre(1, 1, 0));
    EXPECT_NEAR(st.flCapReqV, 50675.47, 0.005);
    EXPECT_NEAR(st.flCapReqN, 50686.60, 0.005);
    EXPECT_EQ(st.flCapRic, 50000);
    EXPECT_EQ(st.flFatRej, 0); // basis 2 keeps the ratio of the reset

    // Refrigeration basis: the duty is the capacity times the ratio.
    ST_SEL_CON st1 = duty50();
    st1.iSelBase = 1;
    st1.flCapFri = 40;
    st1.flTemEva = 0;
    st1.flCompr = 2;
    vCalcDuty(st1, fre(1, 1, 0));
    EXPECT_NEAR(st1.flFatRej, 1.285431442, 5e-9);
    EXPECT_NEAR(st1.flCapRic, 40000 * 1.285431442, 5e-4);
    EXPECT_NEAR(st1.flCapReqV, st1.flCapRic / 50000 * 50675.47, 0.01);

    // Altitude and refrigerant factors divide the duty.
    ST_SEL_CON st2 = duty50();
    st2.flAltitud = 1000;
    vCalcDuty(st2, fre(0.8, 1.25, 0));
    EXPECT_NEAR(st2.flCapReqV, 50675.47 / 0.925 / 0.8, 0.01);
    EXPECT_NEAR(st2.flCapReqN, 50686.60 / 0.925 / 1.25, 0.01);
    EXPECT_EQ(st2.flCorFreV, 0.8);
    EXPECT_EQ(st2.flCorFreN, 1.25);

    // A refrigerant row with a zero factor gives a run-time error, no infinity.
    ST_SEL_CON st3 = duty50();
    EXPECT_THROW(vCalcDuty(st3, fre(0, 1, 0)), vb::RuntimeError);
}

TEST(ConRating, RatedCapacityUsesTheFactorsOfTheRangeKind)
{
    ST_SEL_CON st = duty50();
    st.flAltitud = 1000;
    st.flCoScam = 0.98;
    st.flCorFreV = 0.9;
    st.flCorFreN = 1.1;
    const double fAir = flFatTAria(30);
    // Kind 0 takes the V factor, any other kind the N factor; always 15 / DT.
    const ConFactors f = conFactors(st, 1.05);
    EXPECT_NEAR(flResaCon(f, 0, 2, 20000), 0.9 * 2 * 20000 * 0.925 * fAir * 1.05 * 0.98, 1e-6);
    EXPECT_NEAR(flResaCon(f, 1, 2, 20000), 1.1 * 2 * 20000 * 0.925 * fAir * 1.05 * 0.98, 1e-6);
    EXPECT_NEAR(flResaCon(conFactors(st, 1), 2, 1, 20000), 1.1 * 20000 * 0.925 * fAir * 0.98, 1e-6);
    // Twice the temperature difference, twice the capacity.
    st.flTemCon = 60;
    EXPECT_NEAR(flResaCon(conFactors(st, 1), 0, 1, 20000), 0.9 * 20000 * 2 * 0.925 * fAir * 0.98, 1e-6);
    // No exchanger factor: nothing rated.
    st.flCoScam = 0;
    EXPECT_EQ(flResaCon(conFactors(st, 1), 0, 3, 20000), 0);
}

TEST(ConRating, UnitCount)
{
    // A largest model of 10 kW with an upper tolerance of 25 %: 11.25 kW a
    // unit. 45 kW needs five (four give 45 kW, not above the duty).
    const double nan = std::nan("");
    struct Case {
        double resa, sup, q; // W, fraction, W
        int16_t minUnit;
        int16_t n;
    } cases[] = {
        {10000, 0.25, 45000, 0, 5},
        {10000, 0.25, 45000, 1, 5},
        {10000, 0.25, 45000, 3, 5},  // a lower minimum changes nothing
        {10000, 0.25, 45000, 6, 6},  // raised to the minimum
        {10000, 0.25, 44999, 0, 4},
        {10000, 0.15, 45000, 0, 5},  // 10.75 kW a unit
        {10000, 0.5, 45000, 0, 4},   // 12.5 kW a unit
        {10000, 0.25, 1, 0, 1},
        {10000, 0.25, 258749, 0, 23}, // 23 units are the most
        {10000, 0.25, 258750, 0, 0},
        {10000, 0.25, 45000, 23, 23},
        {10000, 0.25, 45000, 24, 0},
        {0, 0.25, 45000, 0, 0},       // a range without capacity
        {nan, 0.25, 45000, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(iUnitCount(c.resa, c.sup, c.q, c.minUnit), c.n) << c.resa << " " << c.sup << " " << c.q << " "
                                                                   << c.minUnit;
}

TEST(ConRating, DesuperheatingRule)
{
    struct Case {
        double d, tc, maxSu;
        double want;
        bool failed;
    };
    const Case cases[] = {
        {20, 45, 60, 20, true},  {25, 45, 60, 25, false}, {55, 45, 60, 55, false}, {56, 45, 60, 56, true},
        {56, 45, 55, 55, false}, // lowered to the refrigerant's highest first
        {30, 80, 60, 20, false}, // above 75 °C: forced to 100 - tc
        {5, 80, 60, 20, false},  {30, 92, 60, 8, true}, {30, 90, 60, 10, false},
        {24.99, 75, 60, 24.99, true}, {25, 75, 60, 25, false},
    };
    for (const Case &c : cases) {
        const DesurrCheck r = chkDesurr(c.d, c.tc, c.maxSu);
        EXPECT_NEAR(r.flDesurr, c.want, 1e-9) << c.d << " " << c.tc;
        EXPECT_EQ(r.bFailed, c.failed) << c.d << " " << c.tc;
    }
    const DesurrCheck r = chkDesurr(20, 45, 60);
    EXPECT_EQ(r.flMin, 25);
    EXPECT_EQ(r.flMax, 55);
    EXPECT_FALSE(r.bForced);
    EXPECT_TRUE(chkDesurr(20, 92, 60).bForced);
}

} // namespace
