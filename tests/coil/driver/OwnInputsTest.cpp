// A rating depends only on its own inputs: a used engine rates every coil as
// a new one does, and reads as a new one after a refusal; the headers of
// modes 1 and 3 are never those an earlier rating left.
#include "EveryGetter.h"
#include "GoldenCases.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;
using drvtest::GoldenCase;
using drvtest::goldenCases;

namespace {

// The results of a rating; those at nominal conditions only when the rating
// has a nominal duty (otherwise they are not its results and keep what they
// held).
std::array<float, 12> resultsOf(Calcoli &e)
{
    auto b = e.Batt();
    const bool nominal = b->NrReTus() != 0 || b->NrReTusForce();
    return {e.resa(),
            e.qqsens(),
            e.tariausc(),
            e.xusc(),
            e.dpr(),
            e.dpv(),
            e.Coll()->DPcoll(),
            e.Refrig()->tuscfl(),
            e.Refrig()->Portglo(),
            nominal ? b->Resa10() : 0,
            nominal ? b->TariaUsc10() : 0,
            nominal ? e.Coll()->Dpcoll10() : 0};
}

} // namespace

TEST_F(DriverTest, ACoilRatesOnAUsedEngineAsOnANewOne)
{
    const std::vector<GoldenCase> cases = goldenCases();
    for (int round = 0; round < 2; ++round)
        for (const GoldenCase &gc : cases) {
            SCOPED_TRACE(gc.name);
            // A newer engine exists: the sub-objects' Lets act on their own.
            drvtest::setCase(*engine, gc);
            const int16_t used = engine->Calcolo();
            const auto usedResults = resultsOf(*engine);

            auto fresh = Calcoli::Create();
            drvtest::setCase(*fresh, gc);
            EXPECT_EQ(used, fresh->Calcolo());
            EXPECT_EQ(usedResults, resultsOf(*fresh));
        }
}

TEST_F(DriverTest, HeadersGivenByTheCallerAreThoseOfThisRating)
{
    const Coil k = drvtest::heating();
    const auto given = drvtest::givenHeader(35, 1);

    // Mode 1 without a header: refused before the run, results cleared.
    set(k);
    engine->Batt()->setSeldiacoll(1);
    engine->setTypeErrorOutput(1);
    EXPECT_EQ(engine->Calcolo(), ErrHeaderNotDetermined);
    EXPECT_EQ(engine->resa(), 0);
    ASSERT_FALSE(sink->boxes.empty());
    EXPECT_EQ(sink->boxes.back().text.rfind("Collettori non determinati", 0), 0u);
    engine->setTypeErrorOutput(0);

    // With the header given it rates; the next rating needs its own.
    set(k);
    given(*engine);
    ASSERT_EQ(engine->Calcolo(), 0);
    const float withHeader = engine->resa();
    EXPECT_GT(engine->Coll()->DPcoll(), 0);
    set(k);
    engine->Batt()->setSeldiacoll(1);
    EXPECT_EQ(engine->Calcolo(), ErrHeaderNotDetermined);

    // A rating that sizes its own headers leaves no header to a later mode 1.
    ASSERT_EQ(rate(k), 0);
    EXPECT_GT(engine->Coll()->Dcoll(), 0);
    set(k);
    engine->Batt()->setSeldiacoll(1);
    EXPECT_EQ(engine->Calcolo(), ErrHeaderNotDetermined);

    // A diameter without a count, with no count, or a size the table does
    // not hold.
    struct Given {
        float diameterMm;
        int count; // -1: not set
        int16_t code;
    } cases[] = {{35, -1, ErrHeaderNotDetermined},
                 {35, 0, ErrHeaderNotDetermined},
                 {99, 1, ErrHeaderNotDetermined},
                 {35, 1, 0}};
    for (const Given &g : cases) {
        SCOPED_TRACE(g.diameterMm);
        set(k);
        engine->Batt()->setSeldiacoll(1);
        engine->Coll()->setDcollExt(g.diameterMm);
        if (g.count >= 0)
            engine->setNcoll(static_cast<uint8_t>(g.count));
        EXPECT_EQ(engine->Calcolo(), g.code);
    }
    EXPECT_EQ(engine->resa(), withHeader);

    // A fan coil has no header step: nothing to give.
    set(drvtest::with(drvtest::wet(), [](Coil &c) { c.position = "04"; }));
    engine->setApplicazione(1);
    engine->Batt()->setSeldiacoll(1);
    engine->Coll()->setDcoll(0);
    EXPECT_EQ(engine->Calcolo(), 0);
}

TEST_F(DriverTest, StandardHeadersComeFromTheirTableOrTheRatingStops)
{
    struct Case {
        const char *name;
        std::string position;
        float circuits;
        int16_t code;
    } cases[] = {
        {"geometry with standard headers", "05", 10, 0},
        {"another geometry with them", "08", 10, 0},
        {"geometry without standard headers", "04", 10, ErrHeaderNotDetermined},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same engine has just sized a header of its own.
        ASSERT_EQ(rate(drvtest::heating()), 0);
        Coil k = drvtest::heating();
        k.headers = 3;
        k.position = c.position;
        k.circuits = c.circuits;
        EXPECT_EQ(rate(k), c.code);
        if (c.code == 0) {
            EXPECT_GT(engine->Coll()->DPcoll(), 0);
            EXPECT_FALSE(engine->Coll()->Mn().empty());
        } else {
            EXPECT_EQ(engine->resa(), 0);
        }
    }
}

namespace {

// A used engine's rating against a new engine's on the same inputs: the
// same code, results and skipped tubes.
void expectAsOnANewEngine(Calcoli &used, const std::function<void(Calcoli &)> &setInputs)
{
    setInputs(used);
    const int16_t code = used.Calcolo();
    auto fresh = Calcoli::Create();
    setInputs(*fresh);
    EXPECT_EQ(code, fresh->Calcolo());
    EXPECT_EQ(resultsOf(used), resultsOf(*fresh));
    EXPECT_EQ(used.Batt()->ntsalt(), fresh->Batt()->ntsalt());
    EXPECT_EQ(used.Batt()->Ntubiutilizzati(), fresh->Batt()->Ntubiutilizzati());
}

} // namespace

TEST_F(DriverTest, SkippedTubesAreThoseOfTheRatingsOwnInputs)
{
    // 20 tubes in height, 4 rows: 80 tubes.
    const Coil k = drvtest::heating();
    const struct {
        const char *name;
        drvtest::Tweak tweak;
    } earlier[] = {
        // 7 tubes per circuit: 11 circuits, 3 tubes left over.
        {"tubes per circuit given",
         [](Calcoli &e) {
             e.Batt()->setNalimNts(1);
             e.Batt()->setnts(7);
         }},
        {"circuit search on a refrigerant coil type",
         [](Calcoli &e) {
             e.Batt()->setTipoBatt("E");
             e.Batt()->setNalimNts(2);
             e.Batt()->setMaxDPR(20);
             e.Refrig()->settcond(40);
             e.Refrig()->setteva(5);
         }},
        {"circuit search",
         [](Calcoli &e) {
             e.Batt()->setNalimNts(2);
             e.Batt()->setMaxDPR(20);
         }},
    };
    // 9 circuits given; the skipped tubes each left-over mode gives.
    const struct {
        const char *name;
        drvtest::Tweak tweak;
        float skipped;
    } next[] = {
        {"left-over mode never set", nullptr, 0},
        {"no left-over tubes", [](Calcoli &e) { e.Batt()->setTubiNoUtil(0); }, 0},
        {"the caller's left-over tubes",
         [](Calcoli &e) {
             e.Batt()->setTubiNoUtil(1);
             e.Batt()->setntsalt(4);
         },
         4},
        // 80 / 9 gives 8 tubes per circuit (even: one feed side): 8 left over.
        {"left-over tubes from the feeds", [](Calcoli &e) { e.Batt()->setTubiNoUtil(2); }, 8},
    };
    for (const auto &before : earlier)
        for (const auto &after : next) {
            SCOPED_TRACE(std::string(before.name) + ", then " + after.name);
            auto used = Calcoli::Create();
            drvtest::setCoil(*used, k);
            before.tweak(*used);
            used->Calcolo();
            expectAsOnANewEngine(*used, [&](Calcoli &e) {
                drvtest::setCoil(e, drvtest::with(k, [](Coil &c) { c.circuits = 9; }));
                if (after.tweak)
                    after.tweak(e);
            });
            EXPECT_EQ(used->Batt()->ntsalt(), after.skipped);
        }
}

TEST_F(DriverTest, ARefusalLeavesNoFinRowForTheNextRating)
{
    // Refusals after the fin row was loaded.
    const struct {
        const char *name;
        Coil coil;
        int16_t code;
    } refusals[] = {
        {"equal inlet temperatures",
         drvtest::with(drvtest::heating(), [](Coil &k) { k.fluidIn = k.airIn; }),
         ErrInletTemperaturesEqual},
        {"humidity above 100 %", drvtest::with(drvtest::heating(), [](Coil &k) { k.rhIn = 101; }),
         ErrHumidityAbove100},
    };
    // Inputs for which the fin table has no row.
    const struct {
        const char *name;
        std::function<void(Calcoli &)> set;
    } missing[] = {
        {"a position the table does not hold",
         [](Calcoli &e) { drvtest::setCoil(e, drvtest::with(drvtest::heating(), [](Coil &k) { k.position = "77"; })); }},
        {"a coil type the position does not offer",
         [](Calcoli &e) {
             drvtest::setCoil(e, drvtest::heating());
             e.Batt()->setTipoBatt("C");
         }},
        {"a fin name set by the caller",
         [](Calcoli &e) {
             drvtest::setCoil(e, drvtest::with(drvtest::heating(), [](Coil &k) { k.position = "77"; }));
             e.Aletta()->setNome("1026");
         }},
    };
    for (const auto &refusal : refusals)
        for (const auto &m : missing) {
            SCOPED_TRACE(std::string(refusal.name) + ", then " + m.name);
            set(refusal.coil);
            ASSERT_EQ(engine->Calcolo(), refusal.code);
            expectAsOnANewEngine(*engine, m.set);
            EXPECT_EQ(engine->Calcolo(), ErrFinGeometryNotFound);
        }
}

TEST_F(DriverTest, ARefusalLeavesNoResultOfTheRatingBefore)
{
    const Coil k = drvtest::wet();
    const struct {
        const char *name;
        Coil coil;
        drvtest::Tweak tweak;
        int16_t code;
    } refusals[] = {
        {"rows missing", drvtest::with(k, [](Coil &c) { c.rows = 0; }), nullptr, ErrRowsNotPositive},
        {"humidity above 100 %", drvtest::with(k, [](Coil &c) { c.rhIn = 101; }), nullptr,
         ErrHumidityAbove100},
        {"header not given", k, [](Calcoli &e) { e.Batt()->setSeldiacoll(1); }, ErrHeaderNotDetermined},
        {"nominal capacity out of reach", k,
         [](Calcoli &e) {
             e.Batt()->setNrReTus(1);
             e.Batt()->setResa10(5000);
         },
         ErrNominalCapacityUnreachable},
    };
    // Every result a rating of a liquid coil writes.
    const auto every = [](Calcoli &e) {
        auto b = e.Batt();
        auto r = e.Refrig();
        return std::vector<float>{e.resa(), e.qqsens(), e.tariausc(), e.urariausc(), e.xusc(),
                                  e.dpr(), e.dpv(), e.DpvSecca(), e.Ul(), e.hil(), e.rel(),
                                  e.volglo(), e.AcquaCond(), e.Volumetrica(), e.PesoAppr(),
                                  e.Coll()->DPcoll(), e.Coll()->Dpcoll10(), e.Coll()->VolintColl(),
                                  r->Portglo(), r->tuscflx(), r->Portglo10(), b->Resa10(),
                                  b->TariaUsc10(), b->Dpr10(), b->Volint()};
    };
    for (const auto &refusal : refusals)
        for (uint8_t flowMode : {0, 1}) {
            SCOPED_TRACE(std::string(refusal.name) + ", flow mode " + std::to_string(flowMode));
            const auto inputs = [&](Calcoli &e) {
                drvtest::setCoil(e, drvtest::with(refusal.coil, [&](Coil &c) {
                                     c.flowMode = flowMode;
                                     c.fluidFlow = 4000;
                                 }));
                if (refusal.tweak)
                    refusal.tweak(e);
            };
            // A finished rating first, with its nominal figures.
            set(drvtest::with(k, [&](Coil &c) {
                c.flowMode = flowMode;
                c.fluidFlow = 4000;
            }));
            engine->Batt()->setNrReTusForce(true);
            engine->Batt()->setResa10(0);
            engine->Batt()->setTariaUsc10(17);
            ASSERT_EQ(engine->Calcolo(), 0);
            ASSERT_GT(engine->Refrig()->Portglo(), 0);

            expectAsOnANewEngine(*engine, inputs);
            auto fresh = Calcoli::Create();
            inputs(*fresh);
            EXPECT_EQ(fresh->Calcolo(), refusal.code);
            EXPECT_EQ(every(*engine), every(*fresh));
            EXPECT_EQ(engine->Refrig()->Portglo(), 0);
            EXPECT_EQ(engine->hil(), 0);
        }
}

TEST_F(DriverTest, ASubObjectsLetsActOnTheEngineThatOwnsIt)
{
    const struct {
        const char *name;
        drvtest::Tweak tweak;
    } lets[] = {
        {"header given", drvtest::givenHeader(35, 1)},
        {"header wall given",
         [](Calcoli &e) {
             drvtest::givenHeader(35, 1)(e);
             e.Coll()->setSpColl(1.5f);
         }},
    };
    for (const auto &let : lets) {
        SCOPED_TRACE(let.name);
        auto lone = Calcoli::Create();
        drvtest::setCoil(*lone, drvtest::wet());
        let.tweak(*lone);
        const int16_t loneCode = lone->Calcolo();
        ASSERT_EQ(loneCode, 0);

        auto a = Calcoli::Create();
        auto b = Calcoli::Create(); // the engine created last on the thread
        drvtest::setCoil(*a, drvtest::wet());
        let.tweak(*a);
        EXPECT_EQ(a->Calcolo(), loneCode);
        EXPECT_EQ(resultsOf(*a), resultsOf(*lone));
        EXPECT_EQ(a->Coll()->DcollExt(), lone->Coll()->DcollExt());
        // B was left alone.
        EXPECT_EQ(b->Coll()->DcollExt(), 0);
        EXPECT_EQ(b->Coll()->Dcoll(), 0);
    }

    // A sub-object handed to a second engine belongs to it; a rating of the
    // first still works on the first.
    auto a = Calcoli::Create();
    auto b = Calcoli::Create();
    drvtest::setCoil(*a, drvtest::wet());
    drvtest::setCoil(*b, drvtest::wet());
    b->setColl(a->Coll());
    auto c = Calcoli::Create();
    drvtest::givenHeader(35, 1)(*b);
    EXPECT_EQ(b->Calcolo(), 0);
    EXPECT_GT(b->Coll()->DPcoll(), 0);
}

TEST_F(DriverTest, ARefusalReadsAsOnANewEngineThroughEveryGetter)
{
    // Ratings of every kind first, each with code 0; then inputs that are
    // refused, early in the checks, late in them, or during the run. The
    // used engine then reads, through every public getter, as a new engine
    // given the same inputs (those of both ratings, in the same order) and
    // refused the same way: the earlier rating's results and working figures
    // are gone, the inputs the caller set stay.
    using drvtest::Tweak;
    struct Step {
        const char *name;
        Coil coil;
        Tweak tweak;
        int16_t code;
    };
    const Step earlier[] = {
        {"wet, engine-sized headers", drvtest::wet(), nullptr, 0},
        {"partly wet, volume flow, nominal outlet forced",
         with(drvtest::partlyWet(), [](Coil &k) { k.flowMode = 1; k.fluidFlow = 4000; }),
         [](Calcoli &e) {
             e.Batt()->setNrReTusForce(true);
             e.Batt()->setTariaUsc10(17);
         },
         0},
        {"heating, circuit search, headers given",
         with(drvtest::heating(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 0.5f; }),
         drvtest::both(drvtest::givenHeader(35, 1),
                       [](Calcoli &e) {
                           e.Batt()->setNalimNts(2);
                           e.Batt()->setMaxDPR(20);
                       }),
         0},
        {"dry cooler, cross-flow, air mass flow, wet bulb",
         with(drvtest::glycol(), [](Coil &k) { k.arrangement = 2; }),
         [](Calcoli &e) {
             e.Batt()->setMass(1);
             e.Batt()->setMassica(5);
             e.Batt()->setUrBu(1);
             e.Batt()->setTbUmido(22);
         },
         0},
    };
    const Coil k = drvtest::wet();
    const Step refused[] = {
        {"header mode 1 without a header", k, [](Calcoli &e) { e.Batt()->setSeldiacoll(1); },
         ErrHeaderNotDetermined},
        {"no rows", with(k, [](Coil &c) { c.rows = 0; }), nullptr, ErrRowsNotPositive},
        {"no fluid", with(k, [](Coil &c) { c.fluid = ""; }), nullptr, ErrFluidMissing},
        {"humidity above 100 %", with(k, [](Coil &c) { c.rhIn = 101; }), nullptr, ErrHumidityAbove100},
        {"pack too short", with(k, [](Coil &c) { c.lengthMm = 100; }), nullptr, ErrLengthBelowMin},
        {"more circuits than tubes", with(k, [](Coil &c) { c.circuits = 500; }), nullptr,
         ErrMoreCircuitsThanTubes},
        {"water below its range", with(k, [](Coil &c) { c.fluidIn = -3; c.fluidOut = 2; }), nullptr,
         ErrFluidOutOfRange},
        {"nominal capacity out of reach", k,
         [](Calcoli &e) {
             e.Batt()->setNrReTus(1);
             e.Batt()->setResa10(5000);
         },
         ErrNominalCapacityUnreachable},
        {"air far beyond the correlations", with(k, [](Coil &c) { c.airFlow = 1.5e6f; }), nullptr,
         ErrAirVelocityOutOfRange},
    };
    const auto apply = [](Calcoli &e, const Step &s) {
        drvtest::setCoil(e, s.coil);
        if (s.tweak)
            s.tweak(e);
    };
    for (const Step &before : earlier)
        for (const Step &refusal : refused) {
            SCOPED_TRACE(std::string(before.name) + ", then " + refusal.name);
            auto used = Calcoli::Create();
            apply(*used, before);
            ASSERT_EQ(used->Calcolo(), before.code);
            apply(*used, refusal);
            ASSERT_EQ(used->Calcolo(), refusal.code);

            auto fresh = Calcoli::Create();
            apply(*fresh, before);
            // A header given serves the rating it was given for only.
            HeaderRecord::markEngineHeader(*fresh->Coll());
            engineState(*fresh).ncollGiven = false;
            apply(*fresh, refusal);
            ASSERT_EQ(fresh->Calcolo(), refusal.code);

            const auto got = drvtest::everyGetter(*used);
            const auto want = drvtest::everyGetter(*fresh);
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_EQ(got[i].second, want[i].second) << got[i].first;
        }
}

TEST_F(DriverTest, ANominalRatingStartsFromTheCallersNominalValues)
{
    // A rating writes the nominal capacity and outlet air it works out; the
    // next rating starts from the values the caller set, not from those. A
    // forced nominal rating given the outlet air only once took the capacity
    // an earlier rating had worked out as given.
    const Coil k = drvtest::wet();
    const auto outletGiven = [&](Calcoli &e) {
        drvtest::setCoil(e, k);
        e.Batt()->setNrReTus(2);
        e.Batt()->setTariaUsc10(17);
    };
    const auto forced = [&](Calcoli &e) {
        drvtest::setCoil(e, k);
        e.Batt()->setNrReTusForce(true);
        e.Batt()->setTariaUsc10(15);
    };
    outletGiven(*engine);
    ASSERT_EQ(engine->Calcolo(), 0);
    ASSERT_GT(engine->Batt()->Resa10(), 0);
    forced(*engine);
    ASSERT_EQ(engine->Calcolo(), 0);

    auto fresh = Calcoli::Create();
    outletGiven(*fresh);
    forced(*fresh);
    ASSERT_EQ(fresh->Calcolo(), 0);
    EXPECT_EQ(drvtest::everyGetter(*engine), drvtest::everyGetter(*fresh));
}
