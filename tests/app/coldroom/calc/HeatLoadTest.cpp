// Heat-load formulas of the cold room against the reference rooms worked out
// by hand, and their edge cases.
#include "app/coldroom/calc/HeatLoad.h"
#include "support/ReferenceRoom.h"

#include "platform/vb/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace coldroom;
using namespace coldroomtest;

namespace {

// The tolerance is relative for large values and absolute below one. An expected load of 50000 may
// differ by 5e-5, while an expected 0.5 may differ by only 1e-9.
void expectNear(double expected, double actual, const char *what)
{
    EXPECT_NEAR(expected, actual, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

ST_CELLA storageRoom()
{
    ST_CELLA c;
    fillRoom(c);
    c.iApplica = 0;
    c.flTemCell = 2.0;
    c.flUmiCell = 90.0;
    c.flTemCari = 20.0;
    c.flOreRaff = 12.0;
    c.flDenCari = 300.0;
    // The volume step runs after the load density is set, because it also derives the capacity
    // from flDenCari. The daily load figures that follow do not feed it.
    vCalcVolCel(c);
    c.flCarGior = 1512.0;
    c.flAcqGior = 100.0;
    c.flTemAcqu = 15.0;
    c.iNumPers = 2;
    c.flOrePerm = 4.0;
    c.flIllumin = 10.0;
    c.flAltroCar = 100.0;
    c.iPerImba = 10;
    // 10 % of 1512 kg gives 151.2 kg of packaging, leaving 1360.8 kg of product. The two always
    // add back to the daily load.
    c.flImbGior = c.iPerImba * c.flCarGior / 100.0;
    c.flProGior = c.flCarGior - c.flImbGior;
    c.flOreComp = 16.0;
    return c;
}

ST_CELLA freezingRoom()
{
    ST_CELLA c;
    fillRoom(c);
    c.iApplica = 3;
    c.flTemCell = -30.0;
    c.flTemCari = 10.0;
    c.flTemFina = -18.0;
    c.flCarGior = 2000.0;
    c.flAltroCar = 200.0;
    // The cooling hours are the shift, so the freezing period and compressor hours checked below
    // both come out equal to it.
    c.flOreRaff = FreezingExpected{}.shift;
    return c;
}

} // namespace

TEST(HeatLoad, StorageReferenceRoomMatchesHandCalculation)
{
    ST_CELLA c = storageRoom();
    const StorageExpected e;
    // 1.63 is the packaging's specific heat in metric units, and false selects metric walls. The
    // call fills every load field and the totals in one pass.
    vCalcStorage(c, storageProduct(), 1.63, false);
    expectNear(e.vol, c.flVolCell, "volume");
    expectNear(e.cap, c.flCapien, "capacity");
    // A storage room's period is a full day whatever its cooling hours, which here are 12.
    EXPECT_EQ(24.0, c.flOrePer);
    expectNear(e.pare, c.flCarPare, "walls");
    expectNear(e.aria, c.flCarAria, "air change");
    expectNear(e.vent, c.flCarVent, "fans");
    expectNear(e.illu, c.flCarIllu, "lighting");
    expectNear(e.pers, c.flCarPers, "persons");
    expectNear(e.prod, c.flCarProd, "product");
    expectNear(e.imba, c.flCarImba, "packaging");
    expectNear(e.resp, c.flCarResp, "respiration");
    expectNear(e.acqu, c.flCarAcqu, "water");
    expectNear(e.altr, c.flCarAltr, "other");
    expectNear(e.tot, c.flCarTot, "total");
    expectNear(e.orar, c.flCarOrar, "hourly load");
}

TEST(HeatLoad, FreezingReferenceRoomMatchesHandCalculation)
{
    ST_CELLA c = freezingRoom();
    const FreezingExpected e;
    // A stale water load is planted here. The total still matches the hand figure, which shows the
    // freezing sum ignores that field.
    c.flCarAcqu = 999.0;
    vCalcFreezing(c, freezingProduct(), false);
    EXPECT_EQ(e.shift, c.flOrePer);
    expectNear(e.pare, c.flCarPare, "walls");
    // In a freezing room, air change, packaging, persons, lighting and respiration all come out
    // exactly zero rather than merely small.
    EXPECT_EQ(0.0, c.flCarAria);
    expectNear(e.vent, c.flCarVent, "fans");
    expectNear(e.prod, c.flCarProd, "product");
    EXPECT_EQ(0.0, c.flCarImba);
    EXPECT_EQ(0.0, c.flCarPers);
    EXPECT_EQ(0.0, c.flCarIllu);
    EXPECT_EQ(0.0, c.flCarResp);
    expectNear(e.altr, c.flCarAltr, "other");
    expectNear(e.tot, c.flCarTot, "total");
    EXPECT_EQ(e.shift, c.flOreComp);
    expectNear(e.orar, c.flCarOrar, "hourly load");
}

TEST(HeatLoad, FreezingTotalLeavesTheWaterTermOut)
{
    ST_CELLA c = freezingRoom();
    ST_PRO p = freezingProduct();
    // Flag 1 asks for the water term. It is computed and stored, but the freezing total stays at
    // the hand-worked figure without it.
    p.iFlag0 = 1;
    c.flAcqGior = 100.0;
    c.flTemAcqu = 15.0;
    vCalcFreezing(c, p, false);
    EXPECT_GT(c.flCarAcqu, 0.0);
    EXPECT_NEAR(FreezingExpected{}.tot, c.flCarTot, 1e-6);
}

TEST(HeatLoad, StorageWithoutWaterLoadProduct)
{
    ST_CELLA c = storageRoom();
    ST_PRO p = storageProduct();
    // Flag 0 drops the water load, so the total falls by exactly the reference water term.
    p.iFlag0 = 0;
    vCalcStorage(c, p, 1.63, false);
    EXPECT_EQ(0.0, c.flCarAcqu);
    EXPECT_NEAR(StorageExpected{}.tot - StorageExpected{}.acqu, c.flCarTot, 1e-6);
}

TEST(HeatLoad, ProductAirAtZeroDegreesIsTheBaseTerm)
{
    // At exactly 0 °C the product air is capacity/1000 × 0.250000149 / ρ.
    ST_CELLA c = storageRoom();
    c.iNumPers = 0;
    c.iTraffic = 9; // no traffic air: only the product air is left
    c.flTemCell = 0.0;
    vCalcRicAria(c);
    double rhoO, vO, hO, rhoR, vR, hR;
    // Outside air is taken at 32 °C and 50 %, room air at 0 °C and 90 %. The load is the air
    // volume times the difference of enthalpy per unit volume, h/v.
    vCalcAriaUmida(32.0, 50.0, rhoO, vO, hO);
    vCalcAriaUmida(0.0, 90.0, rhoR, vR, hR);
    const double air = c.flCapien / 1000.0 * 0.250000149011612 / rhoR;
    EXPECT_NEAR(air * (hO / vO - hR / vR), c.flCarAria, 1e-9);
}

TEST(HeatLoad, NoProductAirOutsideFreshStorageAndFreeCalculation)
{
    // Only applications 0 and 5 add product air. With persons and traffic removed, these four are
    // left with no air load at all.
    for (int app : {1, 2, 3, 4}) {
        ST_CELLA c = storageRoom();
        c.iApplica = static_cast<int16_t>(app);
        c.iNumPers = 0;
        c.iTraffic = 9;
        vCalcRicAria(c);
        EXPECT_EQ(0.0, c.flCarAria) << "application " << app;
    }
}

TEST(HeatLoad, ImperialWallsAreThePointThirteenPerCentHigher)
{
    ST_CELLA metric = storageRoom();
    ST_CELLA imperial = storageRoom();
    // The metric run passes the specific heat as is. The imperial run passes it divided by 4.1868,
    // so both runs reach the same packaging load.
    vCalcStorage(metric, storageProduct(), 1.67, false);
    // The grid shows the packaging's specific heat in Btu/(lb·F); the
    // formula converts it back.
    vCalcStorage(imperial, storageProduct(), 1.67 / 4.1868, true);
    // Imperial walls carry a fixed 1.3 % surcharge, while the product and packaging loads stay
    // unchanged.
    EXPECT_NEAR(metric.flCarPare * 1.013, imperial.flCarPare, 1e-9);
    EXPECT_NEAR(metric.flCarImba, imperial.flCarImba, 1e-9);
    EXPECT_NEAR(metric.flCarProd, imperial.flCarProd, 1e-9);
}

TEST(HeatLoad, FilmCoefficientsOfLocationAndSurface)
{
    ST_CELLA inside = storageRoom();
    ST_CELLA outside = storageRoom();
    // Location 1 raises the load on wall A over the default location through its outside film
    // coefficient.
    outside.iUbicaz = 1;
    vCalcOrePer(inside);
    vCalcOrePer(outside);
    vCalcDispPar(inside, false);
    vCalcDispPar(outside, false);
    EXPECT_GT(outside.flCarPar[0], inside.flCarPar[0]);

    // Same area, same Δt, same insulation: the floor's inside coefficient 8
    // beats the ceiling's 6.
    ST_CELLA c = storageRoom();
    c.flTemEstP[4] = c.flTemEstP[5] = 30.0;
    vCalcOrePer(c);
    vCalcDispPar(c, false);
    EXPECT_GT(c.flCarPar[4], c.flCarPar[5]);

    // No insulation: U = 1 / (1/7 + 1/14) on the bare area of wall A.
    c.flSpeIso[0] = 0.0;
    c.flCondIso[0] = 0.0;
    vCalcDispPar(c, false);
    // 1/7 + 1/14 = 3/14, so U = 14/3 ≈ 4.667. Over 12 m² and a Δt of 30 this gives 1680.
    EXPECT_NEAR(3.0 * 4.0 * (1.0 / (1.0 / 7.0 + 1.0 / 14.0)) * 30.0, c.flCarPar[0], 1e-9);
}

TEST(HeatLoad, WaterAndRespirationOnlyWhenTheProductAsksForThem)
{
    ST_CELLA c = storageRoom();
    c.flAcqGior = 100.0;
    c.flTemAcqu = 15.0;
    vCalcOrePer(c);
    ST_PRO p = storageProduct();
    p.iFlag0 = 1;
    vCalcAcqua(c, p);
    // (15 − 2) × 1.163 = 15.119. Over 100 kg per 12 hours scaled to 24, this is 15.119 × 200 =
    // 3023.8.
    EXPECT_NEAR((15.0 - 2.0) * 1.163 * 100.0 / 12.0 * 24.0, c.flCarAcqu, 1e-9);
    p.iFlag0 = 3;
    vCalcAcqua(c, p);
    EXPECT_EQ(0.0, c.flCarAcqu);

    // A respiration heat of zero or below never gives a load.
    for (double res : {0.0, -0.5}) {
        p.flCalRes = res;
        vCalcRespir(c, p);
        EXPECT_EQ(0.0, c.flCarResp);
    }
    p.flCalRes = 0.02;
    // Application 1 also gives no respiration, even with a positive heat.
    c.iApplica = 1;
    vCalcRespir(c, p);
    EXPECT_EQ(0.0, c.flCarResp);
}

TEST(HeatLoad, ProductRoadsOfTheFreeCalculation)
{
    // Freezing point −2; q = 120 kg/h; period 24 h.
    ST_PRO p = storageProduct();
    p.flTConge = -2.0;
    p.flCalSp0 = 3.0;
    p.flCalSp1 = 2.0;
    p.flCalLat = 200.0;
    const double q = 120.0;
    // k converts kJ per hour into the period's Wh, where 24/3.6006 ≈ 6.666. In the freezing case,
    // (4320 + 24000 + 4320) × k ≈ 217,569.
    const double k = 24.0 / 0.86 / 4.1868;
    struct Case {
        double tc, tl, expected;
    } cases[] = {
        {2.0, 10.0, 3.0 * 8.0 * q * k},                                   // above the freezing point
        {-20.0, -5.0, 2.0 * 15.0 * q * k},                                // below it
        {-20.0, 10.0, (3.0 * 12.0 * q + 200.0 * q + 2.0 * 18.0 * q) * k}, // freezing
        {-20.0, -2.0, (200.0 * q + 2.0 * 18.0 * q) * k},                  // load at the freezing point: S1 = 0
        {-2.0, 5.0, 3.0 * 7.0 * q * k},                                   // room at the freezing point: cooled to it
        {-2.0, -2.0, 0.0},                                                 // loaded at it
    };
    for (const Case &cs : cases) {
        ST_CELLA c;
        c.iApplica = 5;
        c.flTemCell = cs.tc;
        c.flTemCari = cs.tl;
        // 1440 kg over 12 cooling hours gives the 120 kg/h used in the cases.
        c.flCarGior = 1440.0;
        c.flOreRaff = 12.0;
        vCalcOrePer(c);
        vCalcProdotto(c, p);
        EXPECT_NEAR(cs.expected, c.flCarProd, 1e-7) << cs.tc << " / " << cs.tl;
    }
}

TEST(HeatLoad, FanHoursAndPeriod)
{
    ST_CELLA c = storageRoom();
    // Storage keeps the 24 h period even with 6 cooling hours, and its fans run the 16 compressor
    // hours.
    c.flOreRaff = 6.0;
    vCalcOrePer(c);
    EXPECT_EQ(24.0, c.flOrePer);
    vCalcVentil(c);
    EXPECT_NEAR((72.0 * 3.33 + 40.0) / 0.86 * 16.0, c.flCarVent, 1e-9);
    // Application 4 takes its period from the cooling hours, and its fans run for those 6 hours.
    c.iApplica = 4;
    vCalcOrePer(c);
    EXPECT_EQ(6.0, c.flOrePer);
    vCalcVentil(c);
    EXPECT_NEAR((72.0 * 3.33 + 40.0) / 0.86 * 6.0, c.flCarVent, 1e-9);
}

TEST(HeatLoad, PersonsAboveWhatSixteenBitsHold)
{
    // 138 × 238 no longer fits 16 bits; the load stays proportional.
    ST_CELLA c = storageRoom();
    c.iNumPers = 100;
    vCalcPersone(c);
    const double hundred = c.flCarPers;
    // 138 × 238 = 32844, one past the 16-bit limit of 32767. The results still scale linearly up
    // to that limit.
    for (int16_t n : {int16_t(138), int16_t(1000), int16_t(32767)}) {
        c.iNumPers = n;
        vCalcPersone(c);
        EXPECT_NEAR(hundred * n / 100.0, c.flCarPers, 1e-6 * c.flCarPers) << n;
    }
    c.iNumPers = 2000; // 2000 × 25 overflows 16 bits in the persons' air too
    EXPECT_NO_THROW(vCalcRicAria(c));
    // Although persons' air at 2000 × 25 = 50000 exceeds 16 bits, it is still computed and
    // positive.
    EXPECT_GT(c.flCarAria, 0.0);
}

TEST(HeatLoad, Totals)
{
    ST_CELLA c;
    c.flCarPare = 50000;
    c.flCarProd = 46000;
    c.flOreComp = 8.0;
    vCalcTotCons(c);
    // 50000 + 46000 = 96000, and 96000 over 8 compressor hours gives 12000 per hour.
    EXPECT_EQ(96000.0, c.flCarTot);
    EXPECT_EQ(12000.0, c.flCarOrar);
    // With zero compressor hours, the hourly load is left equal to the total instead of being
    // divided.
    c.flOreComp = 0.0;
    vCalcTotCons(c);
    EXPECT_EQ(96000.0, c.flCarOrar);
    // The freezing total does the same with zero cooling hours.
    c.flOreRaff = 0.0;
    vCalcTotCong(c);
    EXPECT_EQ(96000.0, c.flCarOrar);
}

TEST(HeatLoad, ZeroHoursRaiseInsteadOfGivingInfinity)
{
    ST_CELLA c = storageRoom();
    // Through the full storage calculation, zero cooling hours raise a division-by-zero error
    // instead of letting an infinity through.
    c.flOreRaff = 0.0;
    try {
        vCalcStorage(c, storageProduct(), 1.67, false);
        FAIL() << "no error raised";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(vb::errDivisionByZero, e.number());
    }
}

TEST(HeatLoad, OutOfRangeInputRaisesAndLeavesTheRecordFinite)
{
    // A value as large as a pasted "1e200" makes each formula overflow: it
    // raises Overflow and stores nothing, so no infinity or NaN reaches the
    // record (nor a window, report or file after it).
    using Formula = void (*)(ST_CELLA &);
    struct Case {
        const char *name;
        void (*spoil)(ST_CELLA &);
        Formula run;
    } cases[] = {
        {"volume", [](ST_CELLA &c) { c.flLunCell = c.flLarCell = 1e200; }, vCalcVolCel},
        {"capacity", [](ST_CELLA &c) { c.flDenCari = 1e307; }, vCalcVolCel},
        {"walls", [](ST_CELLA &c) { c.flLunCell = 1e200; c.flLarCell = 1e200; },
         [](ST_CELLA &c) { vCalcDispPar(c, false); }},
        {"walls' period", [](ST_CELLA &c) { c.flOrePer = 1e306; }, [](ST_CELLA &c) { vCalcDispPar(c, true); }},
        {"fans", [](ST_CELLA &c) { c.flVolCell = 1e307; c.flOreComp = 1e307; }, vCalcVentil},
        {"lighting", [](ST_CELLA &c) { c.flIllumin = 1e300; c.flOrePerm = 1e300; }, vCalcIllum},
        {"respiration", [](ST_CELLA &c) { c.flCapien = 1e300; },
         [](ST_CELLA &c) {
             ST_PRO p = storageProduct();
             p.flCalRes = 1e300;
             vCalcRespir(c, p);
         }},
        {"other", [](ST_CELLA &c) { c.flAltroCar = 1e300; c.flOrePer = 1e300; }, vCalcAltro},
        {"storage total", [](ST_CELLA &c) { c.flCarPare = c.flCarProd = 1.7e308; }, vCalcTotCons},
        {"freezing total", [](ST_CELLA &c) { c.flCarPare = c.flCarProd = 1.7e308; }, vCalcTotCong},
    };
    for (const Case &k : cases) {
        ST_CELLA c = storageRoom();
        // Each case starts from a fully calculated room, so every output compared below holds a
        // finite value.
        vCalcStorage(c, storageProduct(), 1.63, false);
        k.spoil(c);
        // The snapshot is taken after spoiling the inputs, so only what the formula itself writes
        // is compared.
        const ST_CELLA before = c;
        try {
            k.run(c);
            ADD_FAILURE() << k.name << ": no error raised";
        } catch (const vb::RuntimeError &e) {
            EXPECT_EQ(vb::errOverflow, e.number()) << k.name;
        }
        // Exact equality would fail on any NaN written back, since NaN never equals itself.
        const double outputs[][2] = {
            {before.flVolCell, c.flVolCell}, {before.flCapien, c.flCapien}, {before.flCarPare, c.flCarPare},
            {before.flCarVent, c.flCarVent}, {before.flCarIllu, c.flCarIllu}, {before.flCarResp, c.flCarResp},
            {before.flCarAltr, c.flCarAltr}, {before.flCarTot, c.flCarTot},   {before.flCarOrar, c.flCarOrar},
            {before.flOreComp, c.flOreComp},
        };
        for (const auto &o : outputs)
            EXPECT_EQ(o[0], o[1]) << k.name;
        // All six wall slots are checked, for both the load and the Δt.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(before.flCarPar[i], c.flCarPar[i]) << k.name << " slot " << i;
            EXPECT_EQ(before.flDtPar[i], c.flDtPar[i]) << k.name << " slot " << i;
        }
    }
}

TEST(HeatLoad, MoistAirAgainstThePsychrometricTable)
{
    // ASHRAE Fundamentals, psychrometric table: 20 °C saturated W = 0.014758
    // kg/kg, v = 0.8497 m³/kg at 101.325 kPa; the formula's 101.97 kPa gives
    // a humidity ratio within 1 %.
    double rho = 0, v = 0, h = 0;
    vCalcAriaUmida(20.0, 100.0, rho, v, h);
    // The formula's density minus the dry-air density 1/v is the water content compared with the
    // table's humidity ratio.
    const double x = rho - 1.0 / v;
    EXPECT_NEAR(0.014758, x, 0.014758 * 0.01);
    // The 0.006 tolerance absorbs the table's 0.8497, which is taken at a different pressure,
    // against the formula's rounded 0.845.
    EXPECT_NEAR(0.845, v, 0.006);
    // Enthalpy in Wh/kg: (x(2501 + 1.8631 t) + 1.0048 t) kJ/kg / 3.6 (0.24/0.86 = 1/3.583).
    EXPECT_NEAR((x * (2501 + 1.8631 * 20) + 1.0048 * 20) * 0.24 / 0.86, h, 1e-12);
    // Specific volume in whole litres.
    EXPECT_DOUBLE_EQ(std::round(v * 1000.0) / 1000.0, v);
}
