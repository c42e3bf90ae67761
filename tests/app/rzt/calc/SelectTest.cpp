#include "RztFixture.h"

#include "app/rzt/calc/Rzt.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <cmath>

namespace {

class Select : public RztFixture {
protected:
    // The selected unit as a verification of one unit: its pack, fans, rows,
    // pitches and tubes in series, with the duty and the flows per unit.
    void asVerification()
    {
        const ST_RZT_CAL_OUT &o = conf.stCalOut;
        const int units = o.iModelli;
        conf.iNumVenti = o.iNumVent;
        conf.stLenPacc.flLenPac = o.flLenPak * 1000;
        conf.iNumRangL = static_cast<int16_t>(o.flNumRaL);
        conf.flPasAleL = o.flPasAlL * 1000;
        conf.iNumTubiL = o.iNumTuSL;
        conf.flPerCaML = 0;
        conf.iNumRangH = static_cast<int16_t>(o.flNumRaH);
        conf.flPasAleH = o.flPasAlH * 1000;
        conf.iNumTubiH = o.iNumTuSH;
        conf.flPerCaMH = 0;
        conf.flPorFluL /= units;
        conf.flPorFluH /= units;
        conf.flCapReqL /= units;
        conf.flCapReqH /= units;
    }
};

// The configurator's defaults select a unit, and that unit's own
// verification meets the duty per unit.
TEST_F(Select, OneCircuitDefaultsGiveAUnitThatMeetsTheDuty)
{
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_GE(o.iModelli, 1);
    EXPECT_GE(o.iNumVent, 2);
    EXPECT_EQ(o.iNumVent % 2, 0); // 800 mm fans come two to a module
    EXPECT_GE(o.flDtResL, 1.0);
    EXPECT_LE(o.flDtResL, 1.06);
    EXPECT_GE(o.flResa_L * o.iModelli, 2226);
    const double lengths[] = {1.770, 1.865, 3.540, 3.730, 5.310, 5.595, 7.080, 7.460, 8.850, 9.325, 10.620, 11.190};
    EXPECT_TRUE(std::any_of(std::begin(lengths), std::end(lengths),
                            [&](double l) { return std::fabs(l - o.flLenPak) < 1e-4; }))
        << o.flLenPak;

    asVerification();
    ASSERT_NE(iCalcVerRzt1(conf, dag), 0);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    EXPECT_GE(conf.stCalOut.flResa_L, conf.flCapReqL);
    EXPECT_LE(conf.stCalOut.flResa_L, conf.flCapReqL * 1.15);
}

TEST_F(Select, TwoCircuitDefaultsGiveAUnitThatMeetsBothDuties)
{
    gbStereo = -1;
    ASSERT_EQ(iCalcSelRzt2(conf, dag), kRztSelOk);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    const ST_RZT_CAL_OUT &o = conf.stCalOut;
    EXPECT_LE(o.flDtResL, 1.06);
    EXPECT_GE(o.flResa_L * o.iModelli, 2226);
    EXPECT_GE(o.flResa_H * o.iModelli, 3247);
    EXPECT_LE(o.flNumRaL + o.flNumRaH, 9);

    asVerification();
    ASSERT_NE(iCalcVerRzt2(conf, dag), 0);
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
    EXPECT_GE(conf.stCalOut.flResa_L, conf.flCapReqL);
    EXPECT_GE(conf.stCalOut.flResa_H, conf.flCapReqH);
    EXPECT_LE(conf.stCalOut.flResa_L, conf.flCapReqL * 1.15);
    EXPECT_LE(conf.stCalOut.flResa_H, conf.flCapReqH * 1.15);
}

// The selected unit with fewer rows than the search chose falls short of
// the duty, and its verification shows it.
TEST_F(Select, AUnitSmallerThanTheSelectedOneVerifiesShortOfTheDuty)
{
    for (bool two : {false, true}) {
        defaults();
        gbStereo = two ? -1 : 0;
        ASSERT_EQ(two ? iCalcSelRzt2(conf, dag) : iCalcSelRzt1(conf, dag), kRztSelOk) << two;
        asVerification();
        ASSERT_GE(conf.iNumRangL, 2) << two;
        conf.iNumRangL = 1;
        conf.flPasAleL = 6.0;
        ASSERT_NE(two ? iCalcVerRzt2(conf, dag) : iCalcVerRzt1(conf, dag), 0) << two;
        EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
        EXPECT_GT(conf.stCalOut.flResa_L, 0) << two;
        EXPECT_LT(conf.stCalOut.flResa_L, conf.flCapReqL * 0.94) << two;
    }
}

} // namespace

namespace {

TEST_F(Select, EntryCheckLeavesTheRecordUntouched)
{
    conf.flTemIngL = 0;
    conf.flTemUscL = 40; // not above the air
    conf.flTemUscH = 95;
    conf.stCalOut.flResa_L = 123;
    for (bool two : {false, true}) {
        msgs.clear();
        const long before = rztEngineCounts().rated;
        EXPECT_EQ(two ? iCalcSelRzt2(conf, dag) : iCalcSelRzt1(conf, dag), kRztSelFailed);
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().text, "aria in acqua out controlla");
        EXPECT_EQ(msgs.last().icon, ui::MsgIcon::None);
        EXPECT_EQ(rztEngineCounts().rated, before);
        EXPECT_EQ(conf.stCalOut.flResa_L, 123);
        EXPECT_EQ(conf.flTemIngL, 0);
    }
}

TEST_F(Select, InletWorkedOutFromTheGivenOutletIsKept)
{
    conf.flTemIngL = 0;
    conf.flTemUscL = 47;
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk) << msgs.last().text;
    EXPECT_GT(conf.flTemIngL, 47);
    EXPECT_LT(conf.flTemIngL, 70);
    EXPECT_DOUBLE_EQ(conf.stCalOut.flTemInL, static_cast<float>(conf.flTemIngL));
}

TEST_F(Select, AirWarmerThanAWorkedOutInletOfEitherCircuit)
{
    gbStereo = -1;
    // LT: 25 degC out with the default flow per unit comes from below 40 degC.
    conf.flTemUscL = 25;
    EXPECT_EQ(iCalcSelRzt2(conf, dag), kRztSelAirAboveInletL);
    EXPECT_LT(conf.flTemIngL, 40);
    EXPECT_GT(conf.flTemIngL, 25);
    // HT: the LT inlet worked out above the air and rewritten, the HT one below it.
    defaults();
    conf.flTemUscL = 47;
    conf.flTemUscH = 10;
    EXPECT_EQ(iCalcSelRzt2(conf, dag), kRztSelAirAboveInletH);
    EXPECT_GT(conf.flTemIngL, 47);
    EXPECT_NE(conf.flTemIngL, 58.4);
    EXPECT_LT(conf.flTemIngH, 40);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Select, FluidTooColdToCoolTheAir)
{
    conf.flTemIngL = 38; // below the air
    EXPECT_EQ(iCalcSelRzt1(conf, dag), kRztSelFailed);
    ASSERT_FALSE(msgs.boxes.empty());
    EXPECT_EQ(msgs.last().text, "resa maggiore resa possibile");
}

TEST_F(Select, AReferenceRunTheEngineRejectsEndsTheSearch)
{
    // The reference modules take their fluid in at 90 degC: a propylene
    // glycol 50 % row that stops at 80 degC makes the engine refuse them.
    {
        db::Connection c;
        c.Open(folder->file("data/OndrixCoil.db").toStdString());
        ASSERT_EQ(1, c.Execute("UPDATE Refrigeranti SET tempmax = 80 WHERE Posizione = '25'"));
    }
    conf.stFluidoL.iCodR = 3;
    conf.stFluidoL.flF_0 = 25;
    conf.stFluidoH = conf.stFluidoL;
    record();
    EXPECT_EQ(iCalcSelRzt1(conf, dag), kRztSelFailed);
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text.substr(0, 5), std::to_string(runs[0].code) + " ");
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    EXPECT_NE(msgs.last().title, "Error"); // the program's title, not the engine's English word
    EXPECT_FALSE(msgs.last().title.empty());
}

TEST_F(Select, FlowInLitresPerMinuteIsSixtyTimesTheFlowPerHour)
{
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk);
    const ST_RZT_CAL_OUT perHour = conf.stCalOut;
    defaults();
    conf.iPoFlTypL = 2;
    conf.flPorFluL = 170000.0 / 60;
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk);
    EXPECT_EQ(conf.stCalOut.iModelli, perHour.iModelli);
    EXPECT_EQ(conf.stCalOut.iNumVent, perHour.iNumVent);
    EXPECT_NEAR(conf.stCalOut.flResa_L, perHour.flResa_L, perHour.flResa_L * 1e-4);
    EXPECT_NEAR(conf.stCalOut.flFluScL, perHour.flFluScL, perHour.flFluScL * 1e-4);
}

TEST_F(Select, AMassFlowIsHandedAsAMassFlow)
{
    conf.iPoFlTypL = 1;
    conf.flPorFluL = 46; // kg/s, about 170 m3/h
    record();
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk) << msgs.last().text;
    int candidates = 0;
    for (const RztRun &r : runs) {
        if (r.nrReTus != 1)
            continue;
        ++candidates;
        EXPECT_EQ(r.mode, 2);
        EXPECT_NEAR(r.mass2 * conf.stCalOut.iModelli, 46, 46 * 0.3);
    }
    EXPECT_GT(candidates, 0);
    EXPECT_GE(conf.stCalOut.flResa_L * conf.stCalOut.iModelli, 2226);
}

TEST_F(Select, FanDiameterSetsThePacksAndHowFansAreAdded)
{
    struct Case {
        int32_t moto, vent;
        std::vector<double> lengths;
        int fanStep;
    };
    const std::vector<double> other{1770, 1865, 3540, 3730, 5310, 5595, 7080, 7460, 8850, 9325, 10620, 11190};
    const std::vector<double> big{2065, 2250, 4130, 4500, 6195, 6750, 8260, 9000, 10325, 11250, 12390, 13500};
    for (const Case &c : {Case{2, 3, other, 1}, Case{2, 4, big, 1}, Case{1, 2, other, 2}, Case{1, 5, other, 2}}) {
        defaults();
        fan(c.moto, c.vent);
        record();
        msgs.clear();
        ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk) << c.vent << " " << (msgs.boxes.empty() ? "" : msgs.last().text);
        // The first block is the first pack of the fan's own table, with one
        // fan module: a pack the fan's list holds.
        const RztRun &first = runs[4];
        EXPECT_NEAR(first.lengthMm, c.lengths.front(), 0.01);
        EXPECT_EQ(first.fans, c.fanStep);
        const double len = conf.stCalOut.flLenPak * 1000;
        EXPECT_TRUE(std::any_of(c.lengths.begin(), c.lengths.end(), [&](double l) { return std::fabs(l - len) < 0.5; }))
            << c.vent << " " << len;
        EXPECT_EQ(conf.stCalOut.iNumVent % c.fanStep, 0);
        EXPECT_GE(conf.stCalOut.flResa_L * conf.stCalOut.iModelli, 2226);
    }
}

// ---- Branches the engine does not reach on demand: a scripted engine ----------

// The first four runs are the reference modules, rated by the engine.
bool reference(size_t index) { return index < 4; }

TEST_F(Select, EndlessRowRefusalsEndAtTheBoundWithAMessage)
{
    record([](OndrixCoil::Calcoli &, size_t i) -> std::optional<int16_t> {
        if (reference(i))
            return std::nullopt;
        return OndrixCoil::ErrRowsAboveMax;
    });
    EXPECT_EQ(iCalcSelRzt1(conf, dag), kRztSelFailed);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text.substr(0, 18), "Ricerca interrotta");
    EXPECT_LT(runs.size(), 500u);
    // Every block asked for a pack of the table.
    const std::vector<double> table{1770, 1865, 3540, 3730, 5310, 5595, 7080, 7460, 8850, 9325, 10620, 11190};
    for (size_t i = 5; i < runs.size(); ++i)
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](double l) { return std::fabs(l - runs[i].lengthMm) < 0.01; }))
            << runs[i].lengthMm;
    gbStereo = -1;
    record([](OndrixCoil::Calcoli &, size_t i) -> std::optional<int16_t> {
        if (reference(i))
            return std::nullopt;
        return OndrixCoil::ErrRowsAboveMax;
    });
    msgs.clear();
    EXPECT_EQ(iCalcSelRzt2(conf, dag), kRztSelFailed);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text.substr(0, 18), "Ricerca interrotta");
}

TEST_F(Select, EveryEndlessRefusalEndsAtABoundWithinThePackTable)
{
    // An engine that refuses every block (no operating point, 1043) or every
    // candidate (capacity unreachable 1027, too many rows 1036) at every
    // pack: the search walks the pack table, adds units, and stops at its
    // bound with its message; no block asks for a pack outside the table.
    struct Case {
        bool block;
        int16_t code;
    };
    const std::vector<double> table{2065, 1770, 1865, 3540, 3730, 5310, 5595, 7080, 7460, 8850, 9325, 10620, 11190};
    for (bool two : {false, true}) {
        for (const Case &c : {Case{true, OndrixCoil::ErrNoFanOperatingPoint},
                              Case{false, OndrixCoil::ErrNominalCapacityUnreachable},
                              Case{false, OndrixCoil::ErrRowsAboveMax}}) {
            defaults();
            gbStereo = two ? -1 : 0;
            record([&](OndrixCoil::Calcoli &e, size_t i) -> std::optional<int16_t> {
                if (reference(i))
                    return std::nullopt;
                if (e.Batt()->Mass() == 3) { // a block
                    if (c.block)
                        return c.code;
                    e.Batt()->setMassica(8);
                    return int16_t(0);
                }
                return c.code;
            });
            msgs.clear();
            EXPECT_EQ(two ? iCalcSelRzt2(conf, dag) : iCalcSelRzt1(conf, dag), kRztSelFailed) << two << c.code;
            ASSERT_EQ(msgs.boxes.size(), 1u) << two << c.code;
            EXPECT_EQ(msgs.last().text.substr(0, 18), "Ricerca interrotta") << two << c.code;
            EXPECT_LT(runs.size(), 2000u);
            size_t blocks = 0;
            for (size_t i = 4; i < runs.size(); ++i) {
                if (runs[i].mass != 3)
                    continue;
                ++blocks;
                EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                                        [&](double l) { return std::fabs(l - runs[i].lengthMm) < 0.01; }))
                    << two << c.code << " " << runs[i].lengthMm;
            }
            EXPECT_GT(blocks, 12u);
            const auto refused = std::count_if(runs.begin() + 4, runs.end(), [&](const RztRun &r) {
                return r.code == c.code && (r.mass == 3) == c.block;
            });
            EXPECT_GT(refused, 12) << two << c.code;
        }
    }
}

TEST_F(Select, NoOperatingPointRetriesTheNextPitchesThenTheNextPack)
{
    record([](OndrixCoil::Calcoli &, size_t i) -> std::optional<int16_t> {
        if (reference(i) || i > 13)
            return std::nullopt;
        return OndrixCoil::ErrNoFanOperatingPoint;
    });
    iCalcSelRzt1(conf, dag);
    ASSERT_GT(runs.size(), 15u);
    const float pitches[] = {2.1f, 2.5f, 2.8f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f};
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(runs[4 + k].pitchMm, pitches[k], 1e-4) << k;
        EXPECT_NEAR(runs[4 + k].lengthMm, 1770, 0.01); // the first pack of the fan's table
    }
    // The tenth refusal takes the next pack, at the pitch the retries left.
    EXPECT_NEAR(runs[14].lengthMm, 1865, 0.01);
    EXPECT_NEAR(runs[14].pitchMm, 6.0, 1e-4);
}

TEST_F(Select, CandidateShortOfTheCapacityTakesTheNextPack)
{
    // The first two candidates fall short (1027): each time the next block
    // takes the next pack of the table, one fan module more on a short module.
    int refused = 0;
    record([&](OndrixCoil::Calcoli &e, size_t i) -> std::optional<int16_t> {
        if (!reference(i) && e.Batt()->NrReTus() == 1 && refused < 2) {
            ++refused;
            return OndrixCoil::ErrNominalCapacityUnreachable;
        }
        return std::nullopt;
    });
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk);
    const std::vector<double> table{0, 1770, 1865, 3540, 3730, 5310, 5595, 7080, 7460, 8850, 9325, 10620, 11190};
    int checked = 0;
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        if (runs[i].code != OndrixCoil::ErrNominalCapacityUnreachable)
            continue;
        const RztRun &block = runs[i - 1];
        const RztRun &next = runs[i + 1];
        ASSERT_EQ(next.mass, 3);
        const auto at = std::find_if(table.begin(), table.end(), [&](double l) { return std::fabs(l - block.lengthMm) < 0.01; });
        ASSERT_NE(at, table.end());
        const size_t index = static_cast<size_t>(at - table.begin()) + 1;
        ASSERT_LT(index, table.size());
        EXPECT_NEAR(next.lengthMm, table[index], 0.01);
        EXPECT_EQ(next.fans, block.fans + (index % 2 == 1 ? 2 : 0));
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(Select, AnyOtherEngineCodeEndsTheSearchWithItsText)
{
    for (int16_t code : {int16_t(1064), int16_t(1034), int16_t(1024)}) {
        for (bool candidate : {false, true}) {
            record([&](OndrixCoil::Calcoli &e, size_t i) -> std::optional<int16_t> {
                if (reference(i) || (candidate && e.Batt()->NrReTus() != 1))
                    return std::nullopt;
                return code;
            });
            msgs.clear();
            EXPECT_EQ(iCalcSelRzt1(conf, dag), kRztSelFailed) << code;
            ASSERT_EQ(msgs.boxes.size(), 1u);
            EXPECT_EQ(msgs.last().text.substr(0, 5), std::to_string(code) + " ");
            EXPECT_EQ(runs.back().code, code);
        }
    }
}

} // namespace

namespace {

TEST_F(Select, FluidTooFastEvenInParallelCutsTheFlow)
{
    dag.flVelMax = 0.02;
    record();
    // The flow per unit cut to what every tube carries at 0.02 m/s cannot
    // take the duty: the next feasibility check ends the search.
    EXPECT_EQ(iCalcSelRzt1(conf, dag), kRztSelFailed);
    ASSERT_FALSE(msgs.boxes.empty());
    EXPECT_EQ(msgs.last().text, "resa maggiore resa possibile");
    // The re-run of an accepted candidate on its own object: one tube per
    // circuit, the flow of the rows the engine chose at the limit.
    size_t i = 1;
    while (i < runs.size() && !(runs[i].nrReTus == 1 && runs[i].nalimNts == 1))
        ++i;
    ASSERT_LT(i, runs.size());
    // The candidate the engine circuited before it (any re-rating with fewer
    // tubes in series for the maximum pressure drop lies between them).
    size_t j = i - 1;
    while (j > 0 && runs[j].nalimNts != 2)
        --j;
    EXPECT_EQ(runs[j].code, 0);
    EXPECT_EQ(runs[j].nalimNts, 2);
    for (size_t k = j + 1; k < i; ++k)
        EXPECT_EQ(runs[k].nrReTus, 0) << "only re-ratings with the rows given between them";
    EXPECT_EQ(runs[i].nts, 1);
    const double dit = dag.flDInt_L / 1000;
    const double perRow = dit * dit * 3.14 / 4 * 60 * 0.02 * 3600 * 1000;
    const double rows = runs[i].volume / perRow;
    EXPECT_NEAR(rows, std::round(rows), 1e-3);
    EXPECT_GE(std::round(rows), 1);
    EXPECT_LT(runs[i].volume, runs[j].volume);
}

TEST_F(Select, TwoCircuitFlowsAndTheBlocksFluidSide)
{
    gbStereo = -1;
    conf.iPoFlTypL = 2; // both flows in l/min, whatever the HT type
    conf.iPoFlTypH = 0;
    conf.flPorFluL = 170000.0 / 60;
    conf.flPorFluH = 118000.0 / 60;
    record();
    ASSERT_EQ(iCalcSelRzt2(conf, dag), kRztSelOk) << (msgs.boxes.empty() ? "" : msgs.last().text);
    const int units = conf.stCalOut.iModelli;
    // The last LT and HT candidates get the flows per unit in l/h.
    const RztRun *lt = nullptr;
    const RztRun *ht = nullptr;
    for (const RztRun &r : runs) {
        if (r.nrReTus == 1 && r.fluidIn == static_cast<float>(conf.flTemIngL))
            lt = &r;
        if (r.nrReTus == 1 && r.fluidIn == static_cast<float>(conf.flTemIngH))
            ht = &r;
    }
    ASSERT_TRUE(lt && ht);
    EXPECT_NEAR(lt->volume, 170000.0 / units, 1);
    EXPECT_NEAR(ht->volume, 118000.0 / units, 1);
    // The first block: an outlet 15 K above the air; once both circuits have
    // a capacity, the mass flow of both circuits together.
    std::vector<const RztRun *> blocks;
    for (const RztRun &r : runs)
        if (r.mass == 3 && r.fans > 1)
            blocks.push_back(&r);
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->mode, 0);
    EXPECT_FLOAT_EQ(blocks[0]->fluidOut, 55);
    EXPECT_EQ(blocks.back()->mode, 2);
    EXPECT_GT(blocks.back()->mass2, 0);
}

TEST_F(Select, HtCandidateWithoutRowsOrCapacityIsReported)
{
    gbStereo = -1;
    int scripted = 0;
    record([&](OndrixCoil::Calcoli &e, size_t i) -> std::optional<int16_t> {
        if (reference(i) || e.Batt()->NrReTus() != 1 || e.Refrig()->tingrfl() != 90 || scripted > 0)
            return std::nullopt;
        ++scripted;
        e.Batt()->setnr(0);
        e.setresa(0);
        return int16_t(0);
    });
    const int16_t result = iCalcSelRzt2(conf, dag);
    EXPECT_TRUE(result == kRztSelOk || result == kRztSelFailed);
    ASSERT_GE(msgs.boxes.size(), 2u);
    EXPECT_EQ(msgs.boxes[0].text, "nr = 0");
    EXPECT_EQ(msgs.boxes[1].text, "0");
    EXPECT_EQ(scripted, 1);
}

} // namespace

namespace {

TEST_F(Select, OneCircuitTakesOnlyTheLtFluid)
{
    // Whatever the HT list holds (here a fluid the reference modules cannot
    // take in at 90 degC) plays no part with one circuit.
    conf.stFluidoH.iCodR = 3;
    conf.stFluidoH.flF_0 = 25;
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk) << (msgs.boxes.empty() ? "" : msgs.last().text);
    EXPECT_GE(conf.stCalOut.flResa_L * conf.stCalOut.iModelli, 2226);
}

} // namespace

namespace {

// A candidate the engine accepts above the maximum pressure drop is rated
// again on its own object with its rows given and one tube in series fewer
// at a time, on the same pack and pitch, until one keeps the maximum.
TEST_F(Select, ADropAboveTheMaximumTakesATubeInSeriesFewerAtATime)
{
    // A candidate's re-rating: its air mass flow given (the block runs rate
    // the fans), its rows and tubes in series given.
    const auto rerated = [](const RztRun &r) { return r.mass == 1 && r.nrReTus == 0 && r.nalimNts == 1; };
    record();
    ASSERT_EQ(iCalcSelRzt1(conf, dag), kRztSelOk) << (msgs.boxes.empty() ? "" : msgs.last().text);
    size_t first = 1;
    while (first < runs.size() &&
           !(runs[first - 1].nalimNts == 2 && runs[first - 1].code == 0 && rerated(runs[first])))
        ++first;
    ASSERT_LT(first, runs.size()) << "the defaults' last candidate shows more than 70 kPa";
    const RztRun &cand = runs[first - 1];
    EXPECT_EQ(cand.nalimNts, 2);
    EXPECT_EQ(cand.code, 0);
    float nts = runs[first].nts + 1;
    for (size_t k = first; k < runs.size() && rerated(runs[k]); ++k) {
        EXPECT_FLOAT_EQ(runs[k].nts, nts - 1);
        EXPECT_FLOAT_EQ(runs[k].lengthMm, cand.lengthMm);
        EXPECT_FLOAT_EQ(runs[k].pitchMm, cand.pitchMm);
        nts = runs[k].nts;
    }
    EXPECT_LE(conf.stCalOut.flPerCaL, conf.flPerCaML);
    EXPECT_EQ(conf.stCalOut.iNumTuSL, static_cast<int16_t>(nts));
}

// A maximum no candidate keeps even with one tube in series: the search
// moves on as for a capacity out of reach and never ends on a unit above it.
TEST_F(Select, AMaximumNoCandidateKeepsSelectsNothingAboveIt)
{
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        gbStereo = two ? -1 : 0;
        defaults();
        conf.flPerCaML = conf.flPerCaMH = 4;
        msgs.clear();
        const int16_t r = two ? iCalcSelRzt2(conf, dag) : iCalcSelRzt1(conf, dag);
        if (r == kRztSelOk) {
            EXPECT_LE(conf.stCalOut.flPerCaL, 4.0);
            if (two) {
                EXPECT_LE(conf.stCalOut.flPerCaH, 4.0);
            }
        } else {
            EXPECT_FALSE(msgs.boxes.empty()) << "a reason is given";
        }
    }
}

} // namespace
