// Freezing-time estimate: the worked case and the rules of the factors.
#include "app/coldroom/calc/FreezeTime.h"
#include "ReferenceRoom.h"

#include "platform/vb/Regional.h"
#include "platform/vb/RuntimeError.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace coldroom;

namespace {

// Room −30 °C, loading 10 °C, final −18 °C, freezing point −2 °C, latent heat
// 250 kJ/kg, slab of 50 mm in one-directional air at 3 m/s, 1.5 W/(m·°C),
// 1000 kg/m³.
ST_CELLA workedRoom()
{
    ST_CELLA c;
    c.iApplica = 3;
    c.flTemCell = -30.0;
    c.flTemCari = 10.0;
    c.flTemFina = -18.0;
    c.iForma = 1;
    c.iFlusso = 1;
    c.flProdAlt = 50.0;
    c.flProdLun = 400.0;
    c.flProdPrf = 300.0;
    c.flVelAria = 3.0;
    c.flConProd = 1.5;
    c.flPesProd = 1000.0;
    return c;
}

ST_PRO workedProduct()
{
    ST_PRO p = coldroomtest::freezingProduct();
    p.flTConge = -2.0;
    p.flCalLat = 250.0;
    return p;
}

} // namespace

TEST(FreezeTime, WorkedCase)
{
    const FreezeTimes t = vCalcTimes(workedRoom(), workedProduct());
    EXPECT_NEAR(3.8766, t.tCong, 0.00005);
    EXPECT_NEAR(1.1623, t.tSott, 0.00005);
    EXPECT_NEAR(0.24655, t.tRaff, 0.000005);
    EXPECT_NEAR(5.2854, t.tMin, 0.00005);
    EXPECT_DOUBLE_EQ(t.tRaff + t.tSott + t.tCong, t.tMin);
}

TEST(FreezeTime, ShiftTextKeepsTwoDecimals)
{
    vb::ScopedRegional dot(".", ",");
    EXPECT_EQ("5.29", szShiftText(5.2854));
    EXPECT_EQ("7.25", szShiftText(7.25));
    EXPECT_EQ(".50", szShiftText(0.5));
    vb::ScopedRegional comma(",", ".");
    EXPECT_EQ("5,29", szShiftText(5.2854));
}

TEST(FreezeTime, ShapeFactors)
{
    ST_CELLA c = workedRoom();
    const ST_PRO p = workedProduct();
    const double slab = vCalcTCong(c, p);
    // The one-directional slab ignores length and depth.
    c.flProdLun = 10.0;
    EXPECT_DOUBLE_EQ(slab, vCalcTCong(c, p));
    // Sphere and cylinder: 1/6, 1/24 and 1/4, 1/16, in either flow.
    const double d = 0.05, h = 7.5 * std::pow(3.0, 0.8), kp = 1.5 / 0.86;
    const double base = 1000.0 * (250.0 / 4.1868 / 0.86) / 28.0;
    for (int flow : {1, 2}) {
        c.iFlusso = static_cast<int16_t>(flow);
        c.iForma = 2;
        EXPECT_NEAR(base * (d / 6.0 / h + d * d / 24.0 / kp), vCalcTCong(c, p), 1e-9);
        c.iForma = 3;
        EXPECT_NEAR(base * (d / 4.0 / h + d * d / 16.0 / kp), vCalcTCong(c, p), 1e-9);
    }
}

TEST(FreezeTime, BrickFactors)
{
    // b1 = 10, b2 = 1 gives P = 3.7748.
    EXPECT_NEAR(3.7748, vFitP1(10.0) / vFitP2(1.0), 0.00005);
    ST_CELLA c = workedRoom();
    c.iFlusso = 2;
    c.flProdAlt = 50.0;
    c.flProdLun = 500.0;
    c.flProdPrf = 500.0; // equal: b2 = 1
    const ST_PRO p = workedProduct();
    const double d = 0.05, h = 7.5 * std::pow(3.0, 0.8), kp = 1.5 / 0.86;
    const double base = 1000.0 * (250.0 / 4.1868 / 0.86) / 28.0;
    const double P = vFitP1(10.0) / vFitP2(1.0), R = vFitR1(10.0) / vFitR2(1.0);
    EXPECT_NEAR(base * (P * d / h + R * d * d / kp), vCalcTCong(c, p), 1e-9);
    // Length and depth swap without changing the result.
    c.flProdLun = 200.0;
    c.flProdPrf = 500.0;
    const double a = vCalcTCong(c, p);
    c.flProdLun = 500.0;
    c.flProdPrf = 200.0;
    EXPECT_DOUBLE_EQ(a, vCalcTCong(c, p));
}

TEST(FreezeTime, SubCoolingFactorsAndLimits)
{
    const ST_PRO p = workedProduct();
    ST_CELLA c = workedRoom();
    // Temperature factor: −5 and −6 the same, −25 and −20 the same.
    c.flTemFina = -5.0;
    const double a5 = vCalcTSott(c, p, 50.0) / (std::log10(28.0 / 25.0) - 0.0913);
    c.flTemFina = -6.0;
    const double a6 = vCalcTSott(c, p, 50.0) / (std::log10(28.0 / 24.0) - 0.0913);
    EXPECT_NEAR(a5, a6, 1e-9 * std::abs(a5));
    c.flTemFina = -25.0;
    const double a25 = vCalcTSott(c, p, 50.0) / (std::log10(28.0 / 5.0) - 0.0913);
    c.flTemFina = -20.0;
    const double a20 = vCalcTSott(c, p, 50.0) / (std::log10(28.0 / 10.0) - 0.0913);
    EXPECT_NEAR(a25, a20, 1e-9 * std::abs(a25));

    // Biot factor: 0.029 above 33, the polynomial at 33.
    EXPECT_NEAR(vFitBiot(33.0), 1.216663 - 0.05931294 * 33 + 0.0055104 * 33 * 33 - 0.0001533337 * 33 * 33 * 33, 1e-12);

    // Final temperature at the freezing point: log 1 = 0, negative sub-cooling.
    c.flTemFina = -2.0;
    EXPECT_LT(vCalcTSott(c, p, 50.0), 0.0);

    // Loading at the freezing point: no cooling time.
    c = workedRoom();
    c.flTemCari = -2.0;
    const FreezeTimes t = vCalcTimes(c, p);
    EXPECT_NEAR(0.0, t.tRaff, 1e-12);
    EXPECT_DOUBLE_EQ(t.tCong + t.tSott, t.tMin);
}

TEST(FreezeTime, FinalTemperatureAtRoomTemperatureRaises)
{
    ST_CELLA c = workedRoom();
    c.flTemFina = c.flTemCell;
    EXPECT_THROW(vCalcTimes(c, workedProduct()), vb::RuntimeError);
}
