// Layout and circuiting rules and the inside diameter of an expanded tube.
#include "EngineFixture.h"

using namespace OndrixCoil;
using geomtest::EngineTest;
using geomtest::errorOf;

namespace {

TEST_F(EngineTest, AggditTakesTheExpandedDiameterOfAFinnedTube)
{
    EXPECT_FLOAT_EQ(cc->Aggdit(9.52f, 0.00035f, 0.0021f), 0.00925f);
    EXPECT_FLOAT_EQ(cc->Aggdit(9.52f, 0.00035f, 0), 0.00882f);
    EXPECT_FLOAT_EQ(cc->Aggdit(12.5f, 0.00035f, 0), 0.0126f); // 13.3 whatever the pitch
    aletta->setTipoAletta("0714x");
    EXPECT_FLOAT_EQ(cc->Aggdit(7, 0.00025f, 0.002f), 0.00655f);
    aletta->setTipoAletta("1643");
    EXPECT_FLOAT_EQ(cc->Aggdit(15.87f, 0.00035f, 0.005f), 0.01565f);
    EXPECT_EQ(errorOf([&] { cc->Aggdit(8, 0.0003f, 0.002f); }), vb::errInvalidCall);
}

TEST_F(EngineTest, RowsGiveEachCircuitEnoughTubes)
{
    EXPECT_EQ(cc->calc_nrRanghi(4, 4, 0), 2);
    EXPECT_EQ(cc->calc_nrRanghi(4, 4, 1), 1);
    EXPECT_EQ(cc->calc_nrRanghi(4, 4, 7), 1);
    EXPECT_EQ(cc->calc_nrRanghi(4, 14, 0), 7);
    // No tubes: the count runs out of 16 bits.
    EXPECT_EQ(errorOf([&] { cc->calc_nrRanghi(0, 4, 0); }), vb::errOverflow);
    EXPECT_EQ(errorOf([&] { cc->calc_nrRanghi(20000, 40000 / 2, 0); }), vb::errOverflow);
    EXPECT_EQ(errorOf([&] { cc->calc_nrRanghi(4, 0, 0); }), vb::errDivisionByZero);
    EXPECT_EQ(cc->calc_nrTubi(0.5f, 0.025f), 20000);
    EXPECT_EQ(errorOf([&] { cc->calc_nrTubi(1, 0.025f); }), vb::errOverflow);
}

class VerificaTest : public EngineTest {
protected:
    void coil(uint8_t nalimNts, uint8_t nrReTus, float ntubi, float nr)
    {
        batt->setNalimNts(nalimNts);
        batt->setNrReTus(nrReTus);
        batt->setNtubi(ntubi);
        batt->setnr(nr);
    }
};

TEST_F(VerificaTest, BlackBoxChangesNothing)
{
    coil(2, 1, 4, 10);
    batt->setnts(7);
    EXPECT_EQ(cc->verifica(true), 0);
    EXPECT_EQ(batt->nr(), 10);
    EXPECT_EQ(batt->nts(), 7);
    EXPECT_EQ(batt->nts1(), 0);
}

TEST_F(VerificaTest, FeedSideSetsTubesPerCircuit)
{
    coil(2, 0, 4, 10);
    batt->setLatoAlim(1);
    cc->verifica(false);
    EXPECT_EQ(batt->nts(), 4);
    EXPECT_EQ(batt->nts1(), 4);
    EXPECT_EQ(runState(*engine).nts1min, 4);
    EXPECT_EQ(batt->nr(), 10); // rows given

    engine->setvf1(true);
    batt->setNrReTus(1);
    cc->verifica(false);
    EXPECT_EQ(batt->nts(), 1);
    EXPECT_EQ(batt->nr(), 1); // one row already holds a circuit
}

TEST_F(VerificaTest, RowsFromFeedsSkipSevenNineAndEleven)
{
    coil(0, 1, 4, 0);
    batt->setNalim(14);
    cc->verifica(false);
    EXPECT_EQ(batt->nr(), 8);

    coil(1, 1, 4, 0);
    batt->setnts(10);
    cc->verifica(false);
    EXPECT_EQ(batt->nr(), 3);
    batt->setnts(26);
    cc->verifica(false);
    EXPECT_EQ(batt->nr(), 8);

    engine->setvf1(true);
    cc->verifica(false);
    EXPECT_EQ(batt->nr(), 7);

    coil(1, 1, 0, 0); // no tubes: the row count runs out of 16 bits
    EXPECT_EQ(errorOf([&] { cc->verifica(false); }), vb::errOverflow);
}

TEST_F(VerificaTest, Verifica2CountsTubesAndFeeds)
{
    coil(1, 0, 9, 4); // 36 tubes
    batt->setnts(8);
    batt->setNalim(6);
    engine->setfirstloopresa(0.1f);
    cc->Verifica2();
    EXPECT_EQ(batt->Ntubitot(), 36);
    EXPECT_EQ(batt->Nalim(), 4);
    EXPECT_EQ(batt->ntsalt(), 4);
    EXPECT_EQ(batt->Ntubiutilizzati(), 32);
    EXPECT_EQ(runState(*engine).NalimPrec, 6);
    EXPECT_FLOAT_EQ(engine->resa(), 0.4f);

    coil(0, 0, 9, 4);
    batt->setTubiNoUtil(0);
    batt->setntsalt(2);
    batt->setNalim(5);
    engine->setresa(7);
    cc->Verifica2();
    EXPECT_EQ(batt->Ntubiutilizzati(), 34);
    EXPECT_FLOAT_EQ(batt->nts(), 6.8f);
    EXPECT_EQ(engine->resa(), 7); // not touched in mode 0
    EXPECT_EQ(runState(*engine).NalimPrec, 6);
}

TEST_F(VerificaTest, Verifica2DerivesCircuitsFromTheFeedSide)
{
    coil(0, 0, 6, 4); // 24 tubes, 5 feeds: 4 per circuit on one side, 3 across
    batt->setNalim(5);
    batt->setTubiNoUtil(2);
    batt->setLatoAlim(0);
    cc->Verifica2();
    EXPECT_EQ(batt->nts(), 4);
    EXPECT_EQ(batt->ntsalt(), 4);
    EXPECT_EQ(batt->Ntubiutilizzati(), 20);
    batt->setLatoAlim(1);
    cc->Verifica2();
    EXPECT_EQ(batt->nts(), 3);
    EXPECT_EQ(batt->ntsalt(), 9);

    coil(2, 0, 6, 4); // water-coil variant
    batt->setTipoBatt("W");
    batt->setnts1(5);
    batt->setNalim(6);
    cc->Verifica2();
    EXPECT_EQ(batt->Nalim(), 4);
    EXPECT_EQ(batt->ntsalt(), 0);
    EXPECT_EQ(batt->nts(), 6);
    EXPECT_EQ(runState(*engine).NalimPrec, 6);

    batt->setnts1(0);
    EXPECT_EQ(errorOf([&] { cc->Verifica2(); }), vb::errDivisionByZero);
}

} // namespace
