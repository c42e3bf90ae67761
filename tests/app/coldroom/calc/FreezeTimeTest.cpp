// Freezing-time estimate: the worked case and the rules of the factors.
#include "app/coldroom/calc/FreezeTime.h"
#include "support/ReferenceRoom.h"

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
    EXPECT_NEAR(3.9489, t.tCong, 0.00005);
    EXPECT_NEAR(1.1795, t.tSott, 0.00005);
    EXPECT_NEAR(0.25115, t.tRaff, 0.000005);
    EXPECT_NEAR(5.3796, t.tMin, 0.00005);
    EXPECT_DOUBLE_EQ(t.tRaff + t.tSott + t.tCong, t.tMin);
}

TEST(FreezeTime, ShiftTextKeepsTwoDecimals)
{
    vb::ScopedRegional dot(".", ",");
    EXPECT_EQ("5.38", szShiftText(5.3796));
    EXPECT_EQ("7.25", szShiftText(7.25));
    EXPECT_EQ(".50", szShiftText(0.5));
    vb::ScopedRegional comma(",", ".");
    EXPECT_EQ("5,38", szShiftText(5.3796));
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
    const double d = 0.05, h = 7.5 * std::pow(3.0, 0.8), k = 1.5;
    const double base = 1000.0 * (250.0 / 4.1868 / 0.86) / 28.0;
    for (int flow : {1, 2}) {
        c.iFlusso = static_cast<int16_t>(flow);
        c.iForma = 2;
        EXPECT_NEAR(base * (d / 6.0 / h + d * d / 24.0 / k), vCalcTCong(c, p), 1e-9);
        c.iForma = 3;
        EXPECT_NEAR(base * (d / 4.0 / h + d * d / 16.0 / k), vCalcTCong(c, p), 1e-9);
    }
}

TEST(FreezeTime, PlankTimeInSecondsAgreesWithTheEstimate)
{
    // Plank's equation in SI units, t = ρ L / (Tf − Ta) · (P d / h + R d² / k)
    // seconds with L in J/kg, h in W/(m²·K) and k in W/(m·K), for a sphere of
    // 70 mm at h = 50 W/(m²·K).
    ST_CELLA c = workedRoom();
    c.iForma = 2;
    c.flProdAlt = 70.0;
    c.flVelAria = std::pow(50.0 / 7.5, 1.0 / 0.8);
    c.flConProd = 1.1;
    c.flPesProd = 1050.0;
    const ST_PRO p = workedProduct();
    const double d = 0.07, h = 50.0, k = 1.1;
    const double seconds = 1050.0 * 250000.0 / 28.0 * (d / 6.0 / h + d * d / 24.0 / k);
    // The estimate's latent heat in Wh/kg (÷ 4.1868 ÷ 0.86) is within 0.02 %
    // of the exact ÷ 3.6.
    EXPECT_NEAR(seconds / 3600.0, vCalcTCong(c, p), seconds / 3600.0 * 0.0005);
}

TEST(FreezeTime, BrickLiesBetweenTheSphereAndTheSlab)
{
    // A slab in multi-directional air is a brick: its fitted factors are held
    // between the sphere's (1/6, 1/24) and the infinite slab's (1/2, 1/8), so
    // its time lies between theirs for the same thickness, across and beyond
    // the fit's range (the denominators of the fit cross zero near b2 = 13).
    const ST_PRO p = workedProduct();
    ST_CELLA c = workedRoom();
    c.iForma = 1;
    c.iFlusso = 1;
    const double slab = vCalcTCong(c, p);
    c.iForma = 2;
    const double sphere = vCalcTCong(c, p);
    c.iForma = 1;
    c.iFlusso = 2;
    for (double b1 : {0.5, 1.0, 1.5, 2.0, 4.0, 6.0, 10.0, 20.0, 50.0}) {
        for (double b2 : {1.0, 2.0, 5.0, 10.0, 12.887, 13.0, 13.547, 13.55, 14.0, 20.0, 100.0}) {
            c.flProdLun = 50.0 * b1;
            c.flProdPrf = 50.0 * b1 / b2;
            const double t = vCalcTCong(c, p);
            EXPECT_GE(t, sphere * (1 - 1e-12)) << "b1 " << b1 << " b2 " << b2;
            EXPECT_LE(t, slab * (1 + 1e-12)) << "b1 " << b1 << " b2 " << b2;
        }
    }
}

TEST(FreezeTime, BrickFactors)
{
    const ST_PRO p = workedProduct();
    const double d = 0.05, h = 7.5 * std::pow(3.0, 0.8), k = 1.5;
    const double base = 1000.0 * (250.0 / 4.1868 / 0.86) / 28.0;
    const auto time = [&](double P, double R) { return base * (P * d / h + R * d * d / k); };
    ST_CELLA c = workedRoom();
    c.iFlusso = 2;
    c.flProdAlt = 50.0;
    struct Case {
        double lun, prf; // mm, over a height of 50 mm
        double P, R;
    } cases[] = {
        // Inside the fit: its own factors (b1 = 2, b2 = 1).
        {100, 100, vFitP1(2.0) / vFitP2(1.0), vFitR1(2.0) / vFitR2(1.0)},
        // A cube: P of the fit (0.026) below the sphere's; R of the fit.
        {50, 50, 1.0 / 6.0, vFitR1(1.0) / vFitR2(1.0)},
        // A plate ten times as wide as thick (fit: P = 3.77): the slab.
        {500, 500, 0.5, 0.125},
        // At and beyond the poles of the fit: the slab.
        {500, 500 / 13.547, 0.5, 0.125},
        {500, 25, 0.5, 0.125},
    };
    for (const Case &k0 : cases) {
        c.flProdLun = k0.lun;
        c.flProdPrf = k0.prf;
        EXPECT_NEAR(time(k0.P, k0.R), vCalcTCong(c, p), 1e-9) << k0.lun << " x " << k0.prf;
    }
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
