// A rating depends only on its own inputs: a used engine rates every coil as
// a new one does, and the headers of modes 1 and 3 are never those an earlier
// rating left.
#include "GoldenCases.h"

#include <array>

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
            {
                // The sub-objects' Lets reach the current engine.
                Calcoli::Scope scope(*engine);
                drvtest::setCase(*engine, gc);
            }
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
