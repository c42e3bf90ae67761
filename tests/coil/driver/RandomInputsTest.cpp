// Random but valid inputs through the public header, from a fixed seed: water
// and glycols, heating and cooling, humid and dry air, flows or outlet
// temperatures given, circuits or tubes per circuit given or circuits
// searched, left-over tubes skipped or not, the three flow
// arrangements, nominal modes. Every rating that succeeds meets the physical
// rules (PhysicalRules.h) and is rated wet wherever its wall at the fluid
// inlet lies under the dew point, every input rated in sequence on one engine
// gives the code and the results it gives on a new engine, and every circuit
// search ends where the walk in steps of two ends (the same code, counts and
// figures) unless a count on the way of one of them does not settle.
//
// 10 000 inputs (about 40 s under the sanitizers); VARNEL_RANDOM_RATINGS
// sets another count, VARNEL_RANDOM_FIRST the first input of the list (to
// rerun one input: its index is printed with every failure).
#include "PhysicalRules.h"
#include "RandomInputs.h"

#include "DriverFixture.h"

#include <array>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace OndrixCoil;
using drvtest::DriverTest;
using namespace drvtest::random;

namespace {

constexpr int kDefaultCount = 10000;

int envInt(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// The results a rating gives: equal on a used and on a new engine.
std::vector<float> resultsOf(Calcoli &e)
{
    auto b = e.Batt();
    auto r = e.Refrig();
    auto coll = e.Coll();
    return {e.resa(),        e.qqsens(),      e.tariausc(),      e.urariausc(),    e.xusc(),
            e.dpr(),         e.dpv(),         e.DpvSecca(),      e.Ul(),           e.hil(),
            e.AcquaCond(),   e.Volumetrica(), e.PesoAppr(),      e.tmediasup(),    coll->DPcoll(),
            coll->Dcoll(),   coll->Dpcoll10(), r->Portglo(),     r->tuscfl(),      r->tuscflx(),
            b->Nalim(),      b->nts(),        b->nr(),           b->ntsalt(),      b->Resa10(),
            b->TariaUsc10(), b->Dpr10(),      static_cast<float>(e.Ncoll()), e.SmallerFlow(),
            static_cast<float>(e.SeveralFlows())};
}

// The fluid and air bounds alone (the nominal-outlet mode, whose outlet
// humidity the nominal rating replaces, is left out of the balance).
::testing::AssertionResult bounded(Calcoli &e)
{
    auto b = e.Batt();
    auto r = e.Refrig();
    const double lo = std::min(b->Tariaingr(), r->tingrfl()) - 0.05;
    const double hi = std::max(b->Tariaingr(), r->tingrfl()) + 0.05;
    if (r->tuscfl() < lo || r->tuscfl() > hi || e.tariausc() < lo || e.tariausc() > hi)
        return ::testing::AssertionFailure()
               << "air " << b->Tariaingr() << " -> " << e.tariausc() << " degC, fluid "
               << r->tingrfl() << " -> " << r->tuscfl() << " degC";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(DriverTest, RandomInputsMeetThePhysicalRulesAndRateAsOnANewEngine)
{
    // The limits of every fin geometry offered for liquid coils.
    const std::vector<Geometry> geometries = liquidGeometries();
    ASSERT_GE(geometries.size(), 8u);

    const int count = envInt("VARNEL_RANDOM_RATINGS", kDefaultCount);
    const int first = envInt("VARNEL_RANDOM_FIRST", 0);
    Random rnd(kSeed);
    // Circuit searches are rated once more walking every count.
    auto walk = Calcoli::Create();
    walk->setMessageSink(sink);
    runState(*walk).circuitWalk = true;
    int rated = 0, refusedByCode[2000] = {};
    for (int i = 0; i < first + count; ++i) {
        const Input in = randomInput(rnd, geometries);
        if (i < first)
            continue;
        SCOPED_TRACE("input " + std::to_string(i) + ": " + in.text());

        in.apply(*engine);
        engine->setTypeErrorOutput(1); // the boxes go to the recording sink
        sink->boxes.clear();
        const int16_t code = engine->Calcolo();
        const std::vector<float> used = resultsOf(*engine);
        if (code == 0) {
            ++rated;
            if (in.nominalMode == 2)
                EXPECT_TRUE(bounded(*engine));
            else
                EXPECT_TRUE(drvtest::physical(*engine));
            EXPECT_TRUE(drvtest::noDryRatingBelowTheDewPoint(*engine));
        } else if (code >= 1000 && code < 2000) {
            ++refusedByCode[code];
            // A run-time failure or an unsettled rating is named with its input.
            if (code == ErrRuntime || code == ErrNotSettled)
                std::printf("input %d ends with %d (%s): %s\n", i, code,
                            sink->boxes.empty() ? "" : sink->boxes.back().text.c_str(),
                            in.text().c_str());
            // A valid coil either rates or is refused with its reason: a
            // run-time failure (a logarithm of a negative number and the
            // like) is a fault of the rating, never an answer.
            EXPECT_NE(code, ErrRuntime) << (sink->boxes.empty() ? "" : sink->boxes.back().text);
        }

        auto fresh = Calcoli::Create();
        in.apply(*fresh);
        EXPECT_EQ(fresh->Calcolo(), code);
        EXPECT_EQ(resultsOf(*fresh), used);

        // The walk and the search rate different counts on their way: where
        // one of them meets a count whose rating does not settle (1063), that
        // one stops there, the other may pass it. Everywhere else they end on
        // the same count with the same figures.
        if (in.circuitMode == 2) {
            in.apply(*walk);
            walk->setTypeErrorOutput(1);
            const int16_t walked = walk->Calcolo();
            if (walked == ErrNotSettled || code == ErrNotSettled) {
                EXPECT_TRUE(walked == 0 || walked == ErrCircuitLimitDropAboveMax || walked == ErrNotSettled)
                    << "the walk ends " << walked;
                EXPECT_TRUE(code == 0 || code == ErrCircuitLimitDropAboveMax || code == ErrNotSettled)
                    << "the search ends " << code;
                std::printf("input %d: a count does not settle; the walk ends %d, the search %d\n", i,
                            walked, code);
            } else {
                EXPECT_EQ(walked, code) << "the walk";
                EXPECT_EQ(resultsOf(*walk), used) << "the walk";
            }
        }
    }
    std::ostringstream summary;
    summary << rated << " of " << count << " inputs rated;";
    for (int c = 1000; c < 2000; ++c)
        if (refusedByCode[c] != 0)
            summary << " " << c << ": " << refusedByCode[c];
    std::printf("%s\n", summary.str().c_str());
    // The list is meant to rate: most inputs are valid coils.
    EXPECT_GT(rated, count / 2) << summary.str();
}
