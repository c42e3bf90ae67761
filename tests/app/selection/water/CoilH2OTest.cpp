// One catalogue coil rated through the engine: what the hand-over gives
// the engine, what the rating writes into the item, the exchanger
// correction, the two lines' differences and the engine object's state
// between ratings.
#include "WaterFixture.h"

#include <cmath>

using OndrixCoil::Calcoli;

namespace {

// One COndrix is shared by every rating in a test. rate passes the catalogue mode, which defaults
// to 1, together with the fixture's header table.
class CoilH2O : public WaterFixture {
protected:
    Calcoli &eng() { return ondrix.engine(); }
    int16_t rate(ST_ITEM &st, int16_t n, const ST_H2O_DUTY &d, int16_t iCatMode = 1)
    {
        return iCalcCoilH2O(eng(), st, n, iCatMode, d, hdr);
    }
    COndrix ondrix;
};

TEST_F(CoilH2O, BrineHandOverGivesTheEngineTheCoilTheAirTheFluidAndTheOptions)
{
    ST_ITEM st = model("BC45-3A");
    ASSERT_EQ(rate(st, 1, water()), 0);
    Calcoli &e = eng();
    auto b = e.Batt();
    EXPECT_FALSE(e.CTA());
    EXPECT_FLOAT_EQ(b->Ntubi(), st.iNumTubi);
    EXPECT_FLOAT_EQ(b->nr(), st.iNumRang);
    // The pack length is converted from millimetres to metres, and the 4.5 mm fin pitch reaches
    // the engine as 0.0045 m.
    EXPECT_NEAR(b->Lpacco(), st.flLenPac / 1000.0, 1e-6);
    EXPECT_NEAR(b->pa(), 0.0045, 1e-7);
    EXPECT_FLOAT_EQ(b->FKCorr(), 1.0f);
    EXPECT_FLOAT_EQ(b->Tariaingr(), 20);
    EXPECT_FLOAT_EQ(b->Portaria(), st.flPorAri);
    EXPECT_EQ(b->Mass(), 0);
    EXPECT_EQ(b->TypAll(), 1);
    EXPECT_EQ(e.Ottim(), "08");
    EXPECT_EQ(e.poscmbbatacqua(), 0);
    EXPECT_FLOAT_EQ(e.Refrig()->tingrfl(), 7);
    EXPECT_EQ(e.Refrig()->Posrefr(), "01");
    // Variant 1's header, by the program; one header.
    EXPECT_EQ(st.iCollNdx, 1);
    EXPECT_EQ(st.iCircuit, st.iCircui1);
    EXPECT_EQ(b->Seldiacoll(), 1);
    EXPECT_EQ(e.Ncoll(), 1);
    EXPECT_EQ(e.Coll()->MatColl(), "CU");
    EXPECT_FLOAT_EQ(e.Coll()->DcollExt(), static_cast<float>(hdr.find(st.iCollet1)->flDiaEst));
    EXPECT_FLOAT_EQ(b->Altitudine(), 0);
    EXPECT_EQ(b->TubiNoUtil(), 1);
    EXPECT_EQ(b->Flag1(), 1);
    EXPECT_EQ(b->NalimNts(), 0);
    EXPECT_EQ(b->NrReTus(), 0);
    EXPECT_EQ(e.typeoutput(), 0);
    EXPECT_EQ(e.TypeErrorOutput(), 0);
    EXPECT_EQ(e.Lambri(), 1);

    // Read-back: one unit's capacity and fluid figures.
    EXPECT_FLOAT_EQ(static_cast<float>(st.flResaUn), e.resa());
    EXPECT_DOUBLE_EQ(st.flResaPu, st.flResaUn);
    // The pressure drop read back is the header drop plus the coil drop.
    EXPECT_NEAR(st.flDtReal, e.Coll()->DPcoll() + e.dpr(), 1e-4);
    EXPECT_DOUBLE_EQ(st.flDeltaP, st.flDtReal);
    // Mass flow divided by density gives m³/s, and ×3.6e6 turns that into l/h: for example, 0.5
    // kg/s at 1000 kg/m³ gives 1800 l/h.
    EXPECT_NEAR(st.flPorFlu, e.Refrig()->Portglo() / e.Denl() * 3.6e6, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<float>(st.flTUsFlu), 12);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(CoilH2O, TwelveMillimetrePitchIsRatedAsTenWithTheLowerAirSideFactor)
{
    struct Case {
        const char *cod;
        double pa;
        float fk;
    } cases[] = {{"BI12-306", 0.010, 0.81f}, {"BI10-306", 0.010, 1.0f}, {"BI70-306", 0.007, 1.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cod);
        ST_ITEM st = model(c.cod);
        ASSERT_EQ(rate(st, 2, water()), 0);
        EXPECT_NEAR(eng().Batt()->pa(), c.pa, 1e-7);
        EXPECT_FLOAT_EQ(eng().Batt()->FKCorr(), c.fk);
    }
    // Same coil, same pitch as rated: the 12 mm model gives less than the 10 mm one.
    ST_ITEM a = model("BI12-306"), b = model("BI10-306");
    ASSERT_EQ(rate(a, 2, water()), 0);
    ASSERT_EQ(rate(b, 2, water()), 0);
    // Both models are rated at the same pitch, so the 0.81 factor alone makes the 12 mm model give
    // less.
    EXPECT_LT(a.flResaUn, b.flResaUn);
}

TEST_F(CoilH2O, FlowModeHandsOverTheFlowOfOneUnit)
{
    ST_ITEM st = model("BC45-3A");
    st.iNumUnit = 3;
    ST_H2O_DUTY d = water();
    d.bFlowGiven = true;
    // 3000 l/h shared by three units hands 1000 l/h to each one.
    d.flFluPor = 3000;
    ASSERT_EQ(rate(st, 1, d), 0);
    EXPECT_EQ(eng().poscmbbatacqua(), 1);
    EXPECT_FLOAT_EQ(eng().Refrig()->PortVolFlu(), 1000);
    EXPECT_NEAR(st.flPorFlu, 1000, 1.0);
    // The brine warms up while it cools the air.
    EXPECT_GT(st.flTUsFlu, 7);
    EXPECT_LT(st.flTUsFlu, 20);
}

TEST_F(CoilH2O, ExchangerCorrectionLowersThePressureDropAndRecomputesTheFluidSide)
{
    for (bool flow : {false, true}) {
        SCOPED_TRACE(flow ? "flow given" : "outlet given");
        ST_H2O_DUTY d = water();
        d.bFlowGiven = flow;
        d.flFluPor = 2500;
        ST_ITEM plain = model("BC45-3A"), same = plain, corr = plain;
        ASSERT_EQ(rate(plain, 1, d), 0);
        // A factor of exactly 1 must reproduce the uncorrected drop and flow bit for bit.
        d.flCo0 = 1.0f; // exactly 1: nothing changes
        ASSERT_EQ(rate(same, 1, d), 0);
        EXPECT_DOUBLE_EQ(same.flDtReal, plain.flDtReal);
        EXPECT_DOUBLE_EQ(same.flPorFlu, plain.flPorFlu);

        d.flCo0 = 1.02f;
        d.flCo1 = 2.0f;
        ASSERT_EQ(rate(corr, 1, d), 0);
        // The capacity is the engine's resa times flCo0. m converts a flow into kW per kelvin:
        // with cp 3500 J/(kg K) and 1100 kg/m³, m is 3.85e6/3.6e9, about 0.00107 kW per l/h and K.
        const double q = static_cast<double>(eng().resa()) * 1.02f;
        const double m = static_cast<double>(eng().cpl()) * eng().Denl() / 3.6e9; // kW per l/h and K
        EXPECT_NEAR(corr.flResaUn, q, 1e-9);
        // With flCo1 at 2, the drop is scaled by 0.9409, and flDeltaP follows it.
        EXPECT_NEAR(corr.flDtReal, plain.flDtReal * 0.9409, 1e-9);
        EXPECT_NEAR(corr.flDeltaP, corr.flDtReal, 1e-12);
        if (flow) {
            const double flowLh = static_cast<double>(eng().Refrig()->Portglo()) / eng().Denl() * 3.6e6;
            // When the flow is given, the outlet temperature is the inlet plus q/(m·flow). When
            // the outlet is given, the flow is q/(|7 − 12|·m).
            EXPECT_NEAR(corr.flTUsFlu, eng().Refrig()->tingrfl() + q / (m * flowLh), 1e-6);
        } else {
            EXPECT_NEAR(corr.flPorFlu, q / (std::fabs(7 - 12) * m), 1e-6);
        }
    }
}

TEST_F(CoilH2O, HeadersNotInTheTableAreChosenByTheEngineAndACountOfNoneIsOne)
{
    ST_ITEM st = model("BC45-3A");
    // A header count of 0 is still rated with one header.
    st.iColleN1 = 0;
    ASSERT_EQ(rate(st, 1, water()), 0);
    EXPECT_EQ(eng().Ncoll(), 1);

    st = model("BC45-3A");
    // A code absent from the header table is rated with Seldiacoll 2 and still yields a capacity,
    // without any message.
    st.iCollet1 = 99; // no such header code
    ASSERT_EQ(rate(st, 1, water()), 0);
    EXPECT_EQ(eng().Batt()->Seldiacoll(), 2);
    EXPECT_GT(st.flResaUn, 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(CoilH2O, UserFluidGoesOverWithItsOwnProperties)
{
    ST_H2O_DUTY d = water();
    d.iCodFlu = iCodFluUsr;
    d.flMixF0 = -1;
    // The kinematic viscosity in mm²/s must reach the engine ×1e-6 (2.0 becomes 2.0e-6 m²/s). The
    // user fluid gets Posrefr "-01" and a temperature range of ±1000.
    d.stFluUsr = {"Salamoia", 1100, 3500, 0.5, 2.0}; // kg/m3, J/(kg K), W/(m K), mm2/s
    ST_ITEM st = model("BC45-3A");
    ASSERT_EQ(rate(st, 1, d), 0);
    auto r = eng().Refrig();
    EXPECT_EQ(r->Posrefr(), "-01");
    EXPECT_FLOAT_EQ(r->tempmin(), -1000);
    EXPECT_FLOAT_EQ(r->tempmax(), 1000);
    EXPECT_EQ(r->Nome(), "Salamoia");
    EXPECT_FLOAT_EQ(eng().Denl(), 1100);
    EXPECT_FLOAT_EQ(eng().cpl(), 3500);
    EXPECT_FLOAT_EQ(eng().condl(), 0.5f);
    EXPECT_FLOAT_EQ(eng().Viscl(), 2.0e-6f);
    // The flow is checked against a 5 K rise (7 to 12) with the user fluid's cp and density,
    // within 2%.
    EXPECT_NEAR(st.flPorFlu, st.flResaUn / (5 * 3500 * 1100 / 3.6e9), st.flPorFlu * 0.02);
}

TEST_F(CoilH2O, VariantWithoutCircuitsIsNotRatedAndARefusalKeepsNoCapacity)
{
    ST_ITEM st = model("BC45-3A");
    st.flResaUn = 5;
    st.flDtReal = 5;
    const int64_t before = lH2ORatings();
    // Variant 7 has no circuits. The call returns 0 without counting a rating, and it clears the
    // capacity and the drop.
    EXPECT_EQ(rate(st, 7, water()), 0); // the model has five variants
    EXPECT_EQ(lH2ORatings(), before);
    EXPECT_EQ(st.flResaUn, 0);
    EXPECT_EQ(st.flDtReal, 0);

    // A coil without rows: refused by the engine; no reserve handed over.
    eng().Batt()->setRiservaDiResa(33);
    st = model("BC45-3A");
    st.iNumRang = 0;
    st.flPorFlu = 123;
    EXPECT_NE(rate(st, 1, water()), 0);
    EXPECT_FLOAT_EQ(eng().Batt()->RiservaDiResa(), 33);
    EXPECT_EQ(st.flResaUn, 0);
    EXPECT_EQ(st.flDtReal, 0);
    EXPECT_EQ(st.flPorFlu, 123);
}

TEST_F(CoilH2O, OutOfCatalogueKeepsAHeaderCodeInTheVariant)
{
    ST_ITEM st = model("BI70-306");
    ST_H2O_DUTY d = water();
    // Mode 2 with variant 0 rates outside the catalogue, and the engine's results are written back
    // into variant 0.
    ASSERT_EQ(rate(st, 0, d, 2), 0);
    EXPECT_EQ(eng().Batt()->NalimNts(), 2);
    EXPECT_EQ(eng().Varnel(), 1);
    // A header code of TbCol (or 0), never a diameter.
    EXPECT_TRUE(st.iCollet0 == 0 || hdr.find(st.iCollet0) != nullptr) << st.iCollet0;
    // The header diameter the engine chose is turned back into a header code through the table,
    // and the feed count is rounded from Nalim.
    EXPECT_EQ(st.iCollet0, hdr.iCodeOfDiameter(eng().Coll()->DcollExt()));
    EXPECT_EQ(st.iCircui0, static_cast<int16_t>(std::lround(eng().Batt()->Nalim())));
    EXPECT_EQ(st.iColleN0, eng().Ncoll());
    EXPECT_EQ(st.iCircuit, st.iCircui0);
}

TEST_F(CoilH2O, DryHandOverRatesDryAirAtTheAltitudeWithTheFinMaterialOfTheOption)
{
    ST_H2O_DUTY d = water();
    d.line = H2OLine::Dry;
    d.flTemIng = 40; // the fluid leaves colder
    d.flTemUsc = 35;
    d.flTemAri = 25;
    d.flAltitud = 1000;
    d.flMaxDP = 50;
    ST_ITEM st = model("BC70-3A");
    st.flFattC1 = 2;
    ASSERT_EQ(rate(st, 1, d), 0);
    auto b = eng().Batt();
    // The dry line hands over zero humidity and the altitude. flDeltaP is the distance of the drop
    // from the 50 maximum.
    EXPECT_FLOAT_EQ(b->Urariaingr(), 0);
    EXPECT_FLOAT_EQ(b->Altitudine(), 1000);
    EXPECT_EQ(b->TubiNoUtil(), 0);
    EXPECT_FLOAT_EQ(b->ntsalt(), 0);
    EXPECT_EQ(b->TypAll(), 1);
    EXPECT_NEAR(st.flDeltaP, std::fabs(50 - st.flDtReal), 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(st.flTArUsc), eng().tariausc());
    EXPECT_GT(st.flTArUsc, 25);

    // Copper fins: material 2, and the exchanger correction scales both the
    // pressure drop and its distance from the largest one.
    ST_ITEM cu = model("BC70-3A");
    d.flCo0 = 1.05f;
    d.flCo1 = 2.0f;
    ASSERT_EQ(rate(cu, 1, d), 0);
    // With flCo1 at 2, the dry line rates fin material 2.
    EXPECT_EQ(b->TypAll(), 2);
    const double dp = static_cast<double>(eng().Coll()->DPcoll()) + eng().dpr();
    EXPECT_NEAR(cu.flDtReal, dp * 0.9409, 1e-9);
    EXPECT_NEAR(cu.flDeltaP, std::fabs(50 - dp) * 0.9409, 1e-9);
    // flResaUn stays the engine's resa. The capacity factor 1.05 enters only the air outlet
    // temperature, through the air's cp, flow and density plus the 25 °C inlet.
    EXPECT_FLOAT_EQ(static_cast<float>(cu.flResaUn), eng().resa()); // without the capacity factor
    const double q = static_cast<double>(eng().resa()) * 1.05f;
    EXPECT_NEAR(cu.flTArUsc,
                q / (eng().cparia() * cu.flPorAri * eng().denaria() * 0.001 / 3600.0) + 25, 1e-6);
}

TEST_F(CoilH2O, NoRatingDependsOnWhatAnEarlierRatingLeftOnTheEngine)
{
    ST_ITEM fresh = model("BC45-2B");
    {
        // The reference rating uses a new engine that nothing has touched before.
        COndrix other;
        ASSERT_EQ(iCalcCoilH2O(other.engine(), fresh, 1, 1, glycol(), hdr), 0);
    }
    // The same engine object after ratings of every other kind.
    ST_H2O_DUTY user = water();
    user.iCodFlu = iCodFluUsr;
    user.stFluUsr = {"Salamoia", 1100, 3500, 0.5, 2.0};
    ST_H2O_DUTY dry = water();
    dry.line = H2OLine::Dry;
    dry.flTemIng = 40;
    dry.flTemUsc = 35;
    dry.flTemAri = 25;
    dry.flAltitud = 800;
    dry.flCo1 = 2;
    ST_H2O_DUTY flow = water();
    flow.bFlowGiven = true;
    flow.flFluPor = 900;
    // The user fluid, dry and flow duties, each in modes 2 and 1, leave their settings on the
    // shared engine. Re-rating the glycol duty must still give the reference figures.
    for (ST_H2O_DUTY d : {user, dry, flow}) {
        ST_ITEM other = model("BI12-506");
        rate(other, 0, d, 2);
        rate(other, 3, d, 1);
    }
    ST_ITEM again = model("BC45-2B");
    ASSERT_EQ(rate(again, 1, glycol()), 0);
    EXPECT_DOUBLE_EQ(again.flResaUn, fresh.flResaUn);
    EXPECT_DOUBLE_EQ(again.flDtReal, fresh.flDtReal);
    EXPECT_DOUBLE_EQ(again.flPorFlu, fresh.flPorFlu);
    EXPECT_DOUBLE_EQ(again.flTUsFlu, fresh.flTUsFlu);
}

TEST_F(CoilH2O, FlowOfAMassFlowNeedsADensity)
{
    double lh = -1;
    // 0.5 kg/s at 1000 kg/m³ is 0.5/1000·3.6e6 = 1800 l/h.
    EXPECT_TRUE(bFlowLh(0.5, 1000, lh));
    EXPECT_DOUBLE_EQ(lh, 1800);
    lh = -1;
    // A zero or negative density, or a result that overflows, is refused and leaves lh as it was.
    EXPECT_FALSE(bFlowLh(0.5, 0, lh));
    EXPECT_FALSE(bFlowLh(0.5, -3, lh));
    EXPECT_FALSE(bFlowLh(1e308, 1e-308, lh));
    EXPECT_EQ(lh, -1);
}

} // namespace
