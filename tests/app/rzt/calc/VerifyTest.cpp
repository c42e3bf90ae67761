#include "RztFixture.h"

#include "app/core/Dictionary.h"
#include "app/rzt/calc/Rzt.h"

#include <cmath>

namespace {

// A unit of one module: two 800 mm fans on 3540 mm, 4 rows at 2.5 mm,
// water 58.4 degC in, 30 m3/h.
class Verify : public RztFixture {
protected:
    void SetUp() override
    {
        RztFixture::SetUp();
        conf.stLenPacc = {3, "3540", 3, 3540};
        conf.iNumVenti = 4;
        conf.iNumRangL = 4;
        conf.flPasAleL = 2.5;
        conf.flPorFluL = 30000;
        conf.iNumRangH = 3;
        conf.flPasAleH = 3.0;
        conf.flPorFluH = 20000;
        conf.flTemIngH = 80;
        conf.flCapReqL = 300;
        conf.flCapReqH = 300;
    }
    long ratings() const { return rztEngineCounts().rated; }
    // The flow that runs at the limit v in every tube of the circuit (l/h).
    double flowAtLimit(double v, int16_t rows) const
    {
        const double dit = dag.flDInt_L / 1000;
        return dit * dit * (60 * v * rows * 3600) / 4 * 3.14 * 1000;
    }
};

TEST_F(Verify, OneCircuitRatesTheUnitAndRepeatsItInTheHtFields)
{
    const long before = ratings();
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    EXPECT_TRUE(msgs.boxes.empty());
    EXPECT_EQ(ratings() - before, 1); // the fluid runs below 1.5 m/s: one run
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_GT(o.flResa_L, 100);
    EXPECT_NEAR(o.flFluScL, 30000, 30);
    EXPECT_NEAR(o.flLenPak, 3.54, 1e-5);
    EXPECT_NEAR(o.flAltPak, 60 * 0.04, 1e-5);
    EXPECT_NEAR(o.flMassic, o.flPoArSc * 3600 / 1.2, 1e-6);
    EXPECT_GT(o.flDpvOut, 0);
    EXPECT_LT(o.flTemUsL, 58.4);
    EXPECT_GT(o.flTArUsL, 40);
    EXPECT_FALSE(o.szSiglaL.empty());
    EXPECT_GT(o.flPesApL, 0);
    EXPECT_NEAR(o.flTubDiL, 15, 1e-6);
    EXPECT_EQ(o.flResa_H, o.flResa_L);
    EXPECT_EQ(o.flTemUsH, o.flTemUsL);
    EXPECT_EQ(o.flPerCaH, o.flPerCaL);
    EXPECT_EQ(o.szSiglaH, o.szSiglaL);
    EXPECT_EQ(o.flTArUsH, o.flTArUsL);
    EXPECT_EQ(o.flTemInH, o.flTemInL);
    EXPECT_TRUE(std::isfinite(o.flDt_LmL));
    EXPECT_GT(o.flDt_LmL, 0);
}

TEST_F(Verify, FlowOfEachTypeReachesTheEngine)
{
    struct Case {
        int16_t type;
        double flow, volume; // l/h the engine rated
    };
    for (const Case &c : {Case{0, 1800, 1800}, Case{2, 30, 1800}, Case{1, 0.5, 0.5 / 985 * 3.6e6}}) {
        conf.iPoFlTypL = c.type;
        conf.flPorFluL = c.flow;
        conf.flTemUscL = 0;
        msgs.clear();
        ASSERT_EQ(iCalcVerRzt1(conf, dag), 1) << c.type << (msgs.boxes.empty() ? "" : msgs.last().text);
        EXPECT_NEAR(conf.stCalOut.flFluScL, c.volume, c.volume * 0.01) << c.type;
    }
    // What reaches the engine, rated or not: 30 l/min as 1800 l/h, 30 l/h, 30 kg/s.
    struct Handed {
        int16_t type;
        uint8_t mode;
        float volume, mass;
    };
    for (const Handed &h : {Handed{2, 1, 1800, 0}, Handed{0, 1, 30, 0}, Handed{1, 2, 0, 30}}) {
        conf.iPoFlTypL = h.type;
        conf.flPorFluL = 30;
        record();
        iCalcVerRzt1(conf, dag);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs[0].mode, h.mode) << h.type;
        if (h.mode == 1)
            EXPECT_FLOAT_EQ(runs[0].volume, h.volume) << h.type;
        else
            EXPECT_FLOAT_EQ(runs[0].mass2, h.mass) << h.type;
    }
    setRztRater({});
    msgs.clear();
    // No flow: the outlet temperature is given and the engine works the flow out.
    conf.iPoFlTypL = 0;
    conf.flPorFluL = 0;
    conf.flTemUscL = 50;
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    EXPECT_NEAR(conf.stCalOut.flTemUsL, 50, 1e-4);
    EXPECT_GT(conf.stCalOut.flFluScL, 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Verify, CircuitingGivenOrLeftToThePressureDrop)
{
    record();
    conf.flPerCaML = 0;
    conf.iNumTubiL = 4;
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].nalimNts, 1);
    EXPECT_EQ(runs[0].nts, 4);
    EXPECT_EQ(conf.stCalOut.iNumTuSL, 4);
    conf.flPerCaML = 70;
    runs.clear();
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    EXPECT_EQ(runs[0].nalimNts, 2);
    EXPECT_LE(conf.stCalOut.flPerCaL, 70 * 1.2);
}

TEST_F(Verify, GivenAirMassFlowTakesNoFans)
{
    record();
    conf.i_Massica = 1;
    conf.flMassica = 6;
    conf.iNumVenti = 0;
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    EXPECT_EQ(runs[0].mass, 1);
    EXPECT_FLOAT_EQ(runs[0].massica, 6);
    EXPECT_FLOAT_EQ(conf.stCalOut.flPoArSc, 6);
    gbStereo = -1;
    runs.clear();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    for (const RztRun &r : runs) {
        EXPECT_EQ(r.mass, 1);
        EXPECT_FALSE(r.dual);
    }
    EXPECT_FLOAT_EQ(conf.stCalOut.flPoArSc, 6);
}

TEST_F(Verify, FastFluidGetsFewerTubesPerCircuit)
{
    // 4 tubes per circuit of 30 m3/h run well above 0.5 m/s: a second run
    // with fewer tubes per circuit.
    conf.flPerCaML = 0;
    conf.iNumTubiL = 4;
    dag.flVelMax = 0.5;
    record();
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_LT(runs[1].nts, 4);
    EXPECT_EQ(runs[1].nalimNts, 1);
    EXPECT_EQ(runs[1].mass, 1); // the air the first run found through the fans
    EXPECT_GT(runs[1].massica, 0);
    // At one tube per circuit the flow is capped at what every tube carries at the limit.
    conf.iNumTubiL = 1;
    dag.flVelMax = 0.05;
    runs.clear();
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    EXPECT_EQ(runs.back().mode, 1);
    EXPECT_NEAR(runs.back().volume, flowAtLimit(0.05, 4), 1);
    EXPECT_NEAR(conf.stCalOut.flFluScL, flowAtLimit(0.05, 4), flowAtLimit(0.05, 4) * 0.01);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Verify, TubesPerCircuitAfterTheCorrectionOfEachFanPosition)
{
    // 6 tubes per circuit of 30 m3/h, the limit a multiple of the velocity
    // with every tube fed in parallel (v1). At 3.5 v1 three tubes per circuit
    // carry the flow: both corrections stop at 4. At 5.5 v1 five already
    // do: the suction fan's correction keeps 6, the blowing fan's takes one
    // step to 5.
    const double v1 = 30000 / flowAtLimit(1, 4);
    struct Case {
        int32_t vent;
        double times;
        float nts;
    };
    for (const Case &c : {Case{2, 3.5, 4}, Case{5, 3.5, 4}, Case{2, 5.5, 6}, Case{5, 5.5, 5}}) {
        fan(1, c.vent);
        conf.stLenPacc = {4, "3730", 4, 3730};
        conf.flPerCaML = 0;
        conf.iNumTubiL = 6;
        dag.flVelMax = v1 * c.times;
        record();
        ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
        ASSERT_EQ(runs.size(), 2u) << c.vent << " " << c.times;
        EXPECT_EQ(runs[1].nts, c.nts) << c.vent << " " << c.times;
        EXPECT_FLOAT_EQ(runs[1].volume, 30000);
    }
}

TEST_F(Verify, CorrectionEndsForAnyTubeCountTheEngineGives)
{
    // The engine's tubes per circuit not a whole number, or below one: the
    // correction still ends, at one tube per circuit and the capped flow.
    for (float nts : {2.5f, 0.5f, 0.0f}) {
        record([&](OndrixCoil::Calcoli &e, size_t i) -> std::optional<int16_t> {
            const int16_t code = e.Calcolo();
            if (i == 0) {
                e.Batt()->setnts(nts);
                e.setUl(5);
            }
            return code;
        });
        dag.flVelMax = 0.05;
        ASSERT_EQ(iCalcVerRzt1(conf, dag), 1) << nts;
        ASSERT_EQ(runs.size(), 2u) << nts;
        EXPECT_EQ(runs[1].nts, 1) << nts;
        EXPECT_EQ(runs[1].mode, 1);
        EXPECT_NEAR(runs[1].volume, flowAtLimit(0.05, 4), 1) << nts;
    }
}

TEST_F(Verify, NoLimitOfTheFluidVelocityAtZero)
{
    dag.flVelMax = 0;
    record();
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    EXPECT_EQ(runs.size(), 1u);
    gbStereo = -1;
    runs.clear();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(runs.size() % 3, 0u); // block, LT and HT of each pass; no re-run
}

TEST_F(Verify, AGivenMassFlowStaysAMassFlowInTheRerun)
{
    conf.iPoFlTypL = 1;
    conf.flPorFluL = 8; // kg/s
    conf.flPerCaML = 0;
    conf.iNumTubiL = 6;
    dag.flVelMax = 0.6;
    record();
    ASSERT_EQ(iCalcVerRzt1(conf, dag), 1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].mode, 2);
    EXPECT_GT(runs[1].nts, 1); // not down to one tube: the given flow stands
    EXPECT_EQ(runs[1].mode, 2);
    EXPECT_FLOAT_EQ(runs[1].mass2, 8);
}

TEST_F(Verify, ARejectedRunIsAFailureWithTheEnginesText)
{
    conf.stLenPacc.flLenPac = 20000; // beyond the geometry's longest pack
    EXPECT_EQ(iCalcVerRzt1(conf, dag), 0);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text.substr(0, 5), "1034 ");
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    msgs.clear();
    gbStereo = -1;
    EXPECT_EQ(iCalcVerRzt2(conf, dag), 0);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text.substr(0, 5), "1034 ");
}

TEST_F(Verify, TheEnginesTextIsInTheProgramsLanguage)
{
    ASSERT_TRUE(CDatabase::instance().OpenConnection("DICTIO", false));
    CDictionary::instance().vLanguageOUT(1);
    conf.stLenPacc.flLenPac = 20000; // beyond the geometry's longest pack
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        gbStereo = two ? -1 : 0;
        msgs.clear();
        EXPECT_EQ(two ? iCalcVerRzt2(conf, dag) : iCalcVerRzt1(conf, dag), 0);
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().text.rfind("1034 The pack is too long.", 0), 0u) << msgs.last().text;
    }
    CDictionary::instance().vLanguageOUT(0);
    CDatabase::instance().CloseConnection("DICTIO");
}

TEST_F(Verify, InputsThatLeaveNothingToRate)
{
    struct Case {
        const char *what;
        std::function<void(ST_RZT_CONF &, ST_RZT_DAGG &)> set;
        const char *message;
    };
    const Case cases[] = {
        {"no fans", [](ST_RZT_CONF &c, ST_RZT_DAGG &) { c.iNumVenti = 0; }, "Numero ventilatori nullo"},
        {"no rows", [](ST_RZT_CONF &c, ST_RZT_DAGG &) { c.iNumRangL = 0; c.iNumRangH = 0; }, "Numero ranghi nullo"},
        {"no air", [](ST_RZT_CONF &c, ST_RZT_DAGG &) { c.i_Massica = 1; c.flMassica = 0; }, "Portata aria nulla"},
        {"no tubes", [](ST_RZT_CONF &c, ST_RZT_DAGG &d) { c.stLenPacc.pkLenPac = kLenPacUsr; d.i_TubAlt = 0; },
         "Numero tubi in altezza nullo"},
    };
    const ST_RZT_CONF baseConf = conf;
    const ST_RZT_DAGG baseDag = dag;
    for (const Case &c : cases) {
        for (bool two : {false, true}) {
            conf = baseConf;
            dag = baseDag;
            c.set(conf, dag);
            msgs.clear();
            const long before = ratings();
            EXPECT_EQ(two ? iCalcVerRzt2(conf, dag) : iCalcVerRzt1(conf, dag), 0) << c.what;
            EXPECT_EQ(ratings(), before) << c.what;
            ASSERT_EQ(msgs.boxes.size(), 1u) << c.what;
            EXPECT_EQ(msgs.last().text, c.message);
        }
    }
}

// ---- Two circuits -------------------------------------------------------------

class Verify2 : public Verify {
protected:
    void SetUp() override
    {
        Verify::SetUp();
        gbStereo = -1;
    }
};

TEST_F(Verify2, BlowingFanRatesOnePass)
{
    fan(1, 5); // 910 mm blowing
    conf.stLenPacc = {4, "3730", 4, 3730};
    record();
    ASSERT_EQ(iCalcVerRzt2(conf, dag), 1);
    EXPECT_TRUE(msgs.boxes.empty());
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].mass, 3);
    for (const RztRun &r : runs)
        EXPECT_FALSE(r.dual);
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_GT(o.flResa_L, 0);
    EXPECT_GT(o.flResa_H, 0);
    EXPECT_NEAR(o.flFluScH, 20000, 20); // the HT flow handed over
    EXPECT_NEAR(o.flTemInH, 80, 1e-4);
    EXPECT_GT(o.flTArUsH, o.flTArUsL); // the HT rows heat the air the LT rows heated
    EXPECT_NEAR(o.flTArUsL, runs[2].airIn, 1e-4); // HT air in = LT air out
    EXPECT_FLOAT_EQ(o.flPoArSc, runs[1].massica);
    EXPECT_NEAR(o.flMassic, runs[1].massica * 3600 / 1.2, 0.01);
}

TEST_F(Verify2, TheBlockIsGivenAnOutletItsFluidCanReach)
{
    // As the configurator hands a verification over: no required capacity,
    // the flows given, the outlets empty. Whatever the fan, and with the air
    // mass flow given, the block's fluid is to leave between the air (40
    // degC) and the HT inlet it is fed at, and the unit rates.
    struct Case {
        int vent;                  // 2: 910 mm suction, 5: 910 mm blowing
        double outL, inL, inH;     // LT outlet (0: not given), LT and HT inlets
        bool mass;                 // the air mass flow given
        float blockOut;
    } cases[] = {
        {5, 0, 58.4, 80, false, 50},  // blowing: 10 K above the air
        {5, 0, 58.4, 80, true, 50},
        {5, 45, 58.4, 80, false, 45}, // blowing with the LT outlet given
        {5, 85, 58.4, 80, false, 50}, // an LT outlet above the HT inlet is none
        {2, 45, 58.4, 80, false, 50}, // suction: 10 K above the air
        {2, 0, 45, 48, false, 44},    // an HT inlet nearer the air: halfway
        {5, 0, 45, 48, true, 44},
    };
    const ST_RZT_CONF baseConf = conf;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.vent) + " " + std::to_string(c.outL) + " " + std::to_string(c.inH) +
                     (c.mass ? " mass flow" : ""));
        conf = baseConf;
        fan(1, c.vent);
        conf.stLenPacc = {4, "3730", 4, 3730};
        conf.flCapReqL = conf.flCapReqH = 0;
        conf.flTemUscL = c.outL;
        conf.flTemIngL = c.inL;
        conf.flTemIngH = c.inH;
        conf.i_Massica = c.mass ? 1 : 0;
        conf.flMassica = 10;
        msgs.clear();
        record();
        EXPECT_GE(iCalcVerRzt2(conf, dag), 1);
        EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs[0].mode, 0);
        EXPECT_FLOAT_EQ(runs[0].fluidOut, c.blockOut);
        for (const RztRun &r : runs)
            EXPECT_EQ(r.code, 0);
        EXPECT_GT(conf.stCalOut.flResa_L, 0);
        EXPECT_GT(conf.stCalOut.flResa_H, 0);
    }
}

TEST_F(Verify2, BlockTakesBothCircuitsRowsAndTheirMeanPitchAndFlow)
{
    conf.iNumRangL = 4;
    conf.flPasAleL = 2.1;
    conf.iNumRangH = 2;
    conf.flPasAleH = 3.0;
    conf.iPoFlTypL = 2;
    conf.flPorFluL = 100; // l/min
    conf.flPorFluH = 80;
    record();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(runs[0].rows, 6);
    EXPECT_NEAR(runs[0].pitchMm, 2.4, 1e-5);
    EXPECT_EQ(runs[0].mode, 1);
    EXPECT_FLOAT_EQ(runs[0].volume, 5400);
    EXPECT_FLOAT_EQ(runs[0].fluidIn, 80); // fed at the HT inlet
    EXPECT_FLOAT_EQ(runs[1].volume, 6000);
    EXPECT_FLOAT_EQ(runs[2].volume, 4800);

    conf.iPoFlTypL = 1;
    conf.flPorFluL = 2;
    conf.flPorFluH = 3;
    runs.clear();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(runs[0].mode, 2);
    EXPECT_FLOAT_EQ(runs[0].mass2, 2.5);
    EXPECT_EQ(runs[1].mode, 2);
    EXPECT_FLOAT_EQ(runs[1].mass2, 2);
    EXPECT_FLOAT_EQ(runs[2].mass2, 3);

    // A circuit without a capacity: the block has a given outlet, 10 K above the air.
    conf.flCapReqL = 0;
    runs.clear();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(runs[0].mode, 0);
    EXPECT_FLOAT_EQ(runs[0].fluidOut, 50);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Verify2, UserPackLengthTakesTheUsersTubesInHeight)
{
    conf.stLenPacc = {kLenPacUsr, "", 99, 3540};
    dag.i_TubAlt = 40;
    conf.bConWidth = true;
    conf.stDiaTubH.pkTubo = 1;
    record();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    for (const RztRun &r : runs)
        EXPECT_EQ(r.tubes, 40);
    EXPECT_NEAR(conf.stCalOut.flAltPak, 40 * 0.04, 1e-5);
}

TEST_F(Verify2, SuctionFanFeedsTheHtOutletAirToTheNextBlock)
{
    // The real engine settles within a few passes; each later block run
    // takes the HT outlet air of the pass before.
    record();
    const int16_t passes = iCalcVerRzt2(conf, dag);
    ASSERT_GE(passes, 1);
    ASSERT_LE(passes, 4);
    EXPECT_FALSE(runs[0].dual);
    std::vector<const RztRun *> blocks;
    for (const RztRun &r : runs)
        if (r.mass == 3)
            blocks.push_back(&r);
    ASSERT_EQ(blocks.size(), static_cast<size_t>(passes));
    for (size_t i = 1; i < blocks.size(); ++i)
        EXPECT_TRUE(blocks[i]->dual);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Verify2, SettlingIsCountedInPasses)
{
    // The HT outlet air scripted: 12.0 after pass 1, 12.05 after pass 2.
    int htRuns = 0;
    record([&](OndrixCoil::Calcoli &e, size_t) -> std::optional<int16_t> {
        const int16_t code = e.Calcolo();
        if (e.Batt()->Mass() == 1 && e.Refrig()->tingrfl() == 80) // an HT run
            e.settariausc(++htRuns == 1 ? 12.0f : 12.05f);
        return code;
    });
    EXPECT_EQ(iCalcVerRzt2(conf, dag), 2);
    std::vector<const RztRun *> blocks;
    for (const RztRun &r : runs)
        if (r.mass == 3)
            blocks.push_back(&r);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(blocks[1]->dual);
    EXPECT_FLOAT_EQ(blocks[1]->dualAir, 12.0f);
    EXPECT_FLOAT_EQ(conf.stCalOut.flTArUsH, 12.05f);

    // An outlet of 10.05 after pass 1 settles at once (the previous value starts at 10).
    htRuns = 0;
    record([&](OndrixCoil::Calcoli &e, size_t) -> std::optional<int16_t> {
        const int16_t code = e.Calcolo();
        if (e.Batt()->Mass() == 1 && e.Refrig()->tingrfl() == 80)
            e.settariausc(10.05f);
        return code;
    });
    EXPECT_EQ(iCalcVerRzt2(conf, dag), 1);
}

TEST_F(Verify2, AnOutletThatNeverSettlesEndsAfterTheFifthPass)
{
    int htRuns = 0;
    record([&](OndrixCoil::Calcoli &e, size_t) -> std::optional<int16_t> {
        const int16_t code = e.Calcolo();
        if (e.Batt()->Mass() == 1 && e.Refrig()->tingrfl() == 80)
            e.settariausc(++htRuns % 2 ? 40.0f : 50.0f);
        return code;
    });
    EXPECT_EQ(iCalcVerRzt2(conf, dag), 0);
    EXPECT_EQ(htRuns, 5);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text, "Temperatura aria in uscita non stabile");
    // The fifth pass wrote its results.
    EXPECT_FLOAT_EQ(conf.stCalOut.flTArUsH, 40.0f);
}

TEST_F(Verify2, EachCircuitTakesItsOwnVelocityCorrection)
{
    // The first run of one circuit reports 6 tubes per circuit and a fluid
    // faster than the limit; every other run stays within it. The limit is
    // a multiple of the velocity of that circuit's flow in every tube (v1):
    // at 5.5 v1 five tubes per circuit already carry the flow, at 3.5 v1
    // only three do. The LT rows of a suction fan keep 6 at 5.5 v1, every
    // other circuit takes one step to 5; at 3.5 v1 all end with 4.
    conf.flPerCaML = 0;
    conf.flPerCaMH = 0;
    conf.iNumTubiL = 6;
    conf.iNumTubiH = 6;
    const double v1L = 30000 / flowAtLimit(1, 4);
    const double v1H = 20000 / flowAtLimit(1, 3);
    struct Case {
        int32_t vent; // 2 suction, 5 blowing
        bool lt;
        double times;
        float nts;
    };
    const Case cases[] = {{2, true, 5.5, 6}, {5, true, 5.5, 5}, {2, false, 5.5, 5}, {5, false, 5.5, 5},
                          {2, true, 3.5, 4}, {5, true, 3.5, 4}, {2, false, 3.5, 4}};
    for (const Case &c : cases) {
        fan(1, c.vent);
        const double limit = (c.lt ? v1L : v1H) * c.times;
        dag.flVelMax = limit;
        const float fluidIn = c.lt ? 58.4f : 80.0f;
        bool forced = false;
        record([&](OndrixCoil::Calcoli &e, size_t) -> std::optional<int16_t> {
            const int16_t code = e.Calcolo();
            const bool target = e.Batt()->Mass() == 1 && e.Refrig()->tingrfl() == fluidIn;
            if (target && !forced) {
                forced = true;
                e.Batt()->setnts(6);
                e.setUl(static_cast<float>(limit * 2));
            } else if (e.Batt()->Mass() == 1) {
                e.setUl(0);
            }
            return code;
        });
        ASSERT_GE(iCalcVerRzt2(conf, dag), 1) << c.vent << " " << c.lt << " " << c.times << " " << msgs.last().text;
        // Block, LT (and its re-run), HT (and its re-run) of the first pass.
        const size_t rerun = c.lt ? 2 : 3;
        ASSERT_GE(runs.size(), 4u);
        EXPECT_FLOAT_EQ(runs[rerun].fluidIn, fluidIn);
        EXPECT_EQ(runs[rerun].nalimNts, 1);
        EXPECT_EQ(runs[rerun].nts, c.nts) << c.vent << " " << c.lt << " " << c.times;
        EXPECT_FLOAT_EQ(runs[rerun].volume, c.lt ? 30000 : 20000);
        EXPECT_TRUE(msgs.boxes.empty());
    }

    // A velocity exactly at the limit is not corrected.
    fan(1, 5);
    dag.flVelMax = 1.5;
    record([&](OndrixCoil::Calcoli &e, size_t) -> std::optional<int16_t> {
        const int16_t code = e.Calcolo();
        if (e.Batt()->Mass() == 1)
            e.setUl(1.5f);
        return code;
    });
    ASSERT_EQ(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(runs.size(), 3u);
}

TEST_F(Verify2, LtCircuitAtOneTubeCarriesItsCappedFlowIntoTheNextPass)
{
    // Suction fan: the LT circuit at one tube per circuit too fast is re-run
    // at the flow that runs at the limit in every tube, and the next pass
    // starts the LT circuit with that flow and one tube per circuit.
    conf.flPerCaML = 0;
    conf.iNumTubiL = 1;
    dag.flVelMax = 0.05;
    std::vector<size_t> lt;
    record([&](OndrixCoil::Calcoli &e, size_t i) -> std::optional<int16_t> {
        const int16_t code = e.Calcolo();
        if (e.Batt()->Mass() == 1 && e.Refrig()->tingrfl() == 58.4f) {
            lt.push_back(i);
            e.setUl(lt.size() == 1 ? 5.0f : 0.0f);
        } else if (e.Batt()->Mass() == 1) {
            e.setUl(0);
        }
        return code;
    });
    ASSERT_GE(iCalcVerRzt2(conf, dag), 2);
    ASSERT_GE(lt.size(), 3u);
    const double qcap = flowAtLimit(0.05, 4);
    EXPECT_EQ(runs[lt[1]].nts, 1);
    EXPECT_NEAR(runs[lt[1]].volume, qcap, 1);
    EXPECT_EQ(runs[lt[2]].nalimNts, 1);
    EXPECT_EQ(runs[lt[2]].nts, 1);
    EXPECT_NEAR(runs[lt[2]].volume, qcap, 1);
}

TEST_F(Verify2, HtOutletGivenInPlaceOfItsFlow)
{
    conf.flPorFluH = 0;
    conf.flTemUscH = 70;
    record();
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(runs[0].mode, 0); // the block: one flow missing, a given outlet
    EXPECT_EQ(runs[2].mode, 0);
    EXPECT_FLOAT_EQ(runs[2].fluidOut, 70);
    EXPECT_NEAR(conf.stCalOut.flTemUsH, 70, 1e-4);
    EXPECT_GT(conf.stCalOut.flResa_H, 0);
}

TEST_F(Verify2, CollectorsImposedOrChosenByTheEngine)
{
    dag.stCalTypL.pkCodCal = 1;
    ASSERT_TRUE(bLoadStRztNumC(dag.stColNumL, 2));
    ASSERT_TRUE(bLoadStRztDiam(dag.stColDiaL, 2)); // 64 mm copper
    ASSERT_GE(iCalcVerRzt2(conf, dag), 1);
    EXPECT_EQ(conf.stCalOut.iNumColL, 2);
    EXPECT_FLOAT_EQ(conf.stCalOut.flDiaCoL, 64);
    EXPECT_FLOAT_EQ(conf.stCalOut.flSpColL, 2); // the engine's wall of that size
    EXPECT_EQ(conf.stCalOut.iNumColH, 1);       // the HT circuit: chosen by the engine
    EXPECT_TRUE(msgs.boxes.empty());
}

} // namespace
