// The circuit search (NalimNts 2) finds by bisection the count of tubes per
// circuit that the walk in steps of two reaches, and closes from it as the
// walk does: the same counts, circuits, rows and figures as the walk over a
// list of random searches (water and glycols, every flow mode, heating and
// cooling, dry and wet, tight and loose pressure-drop limits).
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;

namespace {

struct Search {
    Coil coil;
    float maxDrop;
};

std::vector<Search> randomSearches(int count)
{
    std::mt19937 rng(27031);
    const auto pick = [&](auto const &list) { return list[rng() % list.size()]; };
    const auto uniform = [&](double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng));
    };
    const std::vector<const char *> positions = {"05", "08", "03", "31", "01", "06", "09"};
    const std::vector<float> rows = {1, 2, 3, 4, 6, 8};
    const std::vector<const char *> fluids = {"01", "01", "13", "24"};
    std::vector<Search> list;
    for (int i = 0; i < count; ++i) {
        Coil k;
        k.position = pick(positions);
        k.finPitchMm = k.position == "31" ? 4.5f : pick(std::vector<float>{2.0f, 2.5f, 3.0f});
        k.rows = pick(rows);
        k.lengthMm = uniform(600, 2500);
        k.heightMm = uniform(300, 1200);
        k.circuits = 4;
        k.headers = pick(std::vector<uint8_t>{0, 2});
        k.arrangement = pick(std::vector<uint8_t>{0, 0, 0, 1, 2});
        k.airIn = uniform(0, 35);
        k.rhIn = uniform(30, 90);
        k.airFlow = uniform(1500, 15000);
        k.fluid = pick(fluids);
        const bool heating = rng() % 2 == 0;
        k.fluidIn = heating ? uniform(35, 80) : uniform(k.fluid == std::string("01") ? 4 : -5, 12);
        const float span = uniform(2, 12);
        k.fluidOut = heating ? k.fluidIn - span : k.fluidIn + span;
        if (!heating && k.fluidOut >= k.airIn)
            k.airIn = k.fluidOut + uniform(3, 15);
        k.flowMode = static_cast<uint8_t>(rng() % 3);
        k.fluidFlow = k.flowMode == 1 ? uniform(500, 12000) : uniform(0.15, 3.5);
        list.push_back({k, std::exp(uniform(std::log(5.0), std::log(2000.0)))});
    }
    return list;
}

void setSearch(Calcoli &e, const Search &s)
{
    drvtest::setCoil(e, s.coil);
    e.Batt()->setNalimNts(2);
    e.Batt()->setMaxDPR(s.maxDrop);
}

} // namespace

TEST_F(DriverTest, TheCircuitSearchByBisectionEndsWhereTheWalkEnds)
{
    auto walk = Calcoli::Create();
    walk->setMessageSink(sink);
    runState(*walk).circuitWalk = true;
    int searched = 0;
    for (const Search &s : randomSearches(150)) {
        const Coil &k = s.coil;
        SCOPED_TRACE(testing::Message()
                     << k.position << ", " << k.rows << " rows, " << k.lengthMm << " x " << k.heightMm
                     << ", fluid " << k.fluid << " " << k.fluidIn << " -> " << k.fluidOut << ", mode "
                     << int(k.flowMode) << " " << k.fluidFlow << ", air " << k.airIn << " / " << k.rhIn
                     << " / " << k.airFlow << ", arrangement " << int(k.arrangement) << ", max "
                     << s.maxDrop << " kPa");
        setSearch(*walk, s);
        const int16_t walked = walk->Calcolo();
        setSearch(*engine, s);
        const int16_t found = engine->Calcolo();
        ASSERT_EQ(found, walked);
        if (walked != 0 && walked != ErrCircuitLimitDropAboveMax)
            continue;
        ++searched;
        EXPECT_EQ(engine->Batt()->nts1(), walk->Batt()->nts1());
        EXPECT_EQ(engine->Batt()->Nalim(), walk->Batt()->Nalim());
        EXPECT_EQ(engine->Batt()->nr(), walk->Batt()->nr());
        EXPECT_EQ(engine->resa(), walk->resa());
        EXPECT_EQ(engine->dpr(), walk->dpr());
        EXPECT_EQ(engine->Coll()->DPcoll(), walk->Coll()->DPcoll());
        EXPECT_EQ(engine->Refrig()->Portglo(), walk->Refrig()->Portglo());
        EXPECT_EQ(engine->Refrig()->tuscfl(), walk->Refrig()->tuscfl());
        EXPECT_EQ(engine->tariausc(), walk->tariausc());
    }
    EXPECT_GT(searched, 100);
}

TEST_F(DriverTest, TheCircuitSearchGoesOnLengtheningWhileTheDropFalls)
{
    // Headers given small for the flow: the header drop dominates at the
    // shortest circuits and falls as the circuits get fewer, so the total
    // drop first falls with the tubes per circuit, then grows. At two tubes
    // per circuit (the shortest allowed) the drop is far above the limit; a
    // longer circuit meets it.
    const auto headerBound = [](float maxDrop) {
        return [=](Calcoli &e) {
            drvtest::setCoil(e, drvtest::with(Coil{}, [](Coil &k) {
                k.position = "01";
                k.lengthMm = 3031;
                k.heightMm = 1176;
                k.rows = 3;
                k.circuits = 16;
                k.finPitchMm = 1.57f;
                k.arrangement = 2;
                k.airIn = 26.74f;
                k.rhIn = 75.1f;
                k.airFlow = 41241;
                k.fluidIn = 13.61f;
                k.fluidOut = 19.61f;
                k.flowMode = 1;
                k.fluidFlow = 849.9f;
            }));
            drvtest::givenHeader(18, 1)(e);
            e.Batt()->setNalimNts(2);
            e.Batt()->setMaxDPR(maxDrop);
        };
    };
    // Glycol heating air at -19 degC through a 28 mm header, the flow from
    // the two temperatures.
    const auto glycolHeater = [](Calcoli &e) {
        drvtest::setCoil(e, drvtest::with(Coil{}, [](Coil &k) {
            k.position = "10";
            k.lengthMm = 3257;
            k.heightMm = 1750;
            k.rows = 6;
            k.circuits = 52;
            k.finPitchMm = 5.41f;
            k.airIn = -19.09f;
            k.rhIn = 42.2f;
            k.airFlow = 64737;
            k.fluid = "23";
            k.fluidIn = 38.86f;
            k.fluidOut = 6.49f;
        }));
        drvtest::givenHeader(28, 1)(e);
        e.Batt()->setNalimNts(2);
        e.Batt()->setMaxDPR(66.4f);
    };
    const auto totalDrop = [](Calcoli &e) { return e.dpr() + e.Coll()->DPcoll(); };

    auto walk = Calcoli::Create();
    runState(*walk).circuitWalk = true;
    struct Case {
        const char *name;
        std::function<void(Calcoli &)> set;
        float maxDrop;
    } cases[] = {{"header-bound cooler", headerBound(19.3f), 19.3f},
                 {"glycol heater", glycolHeater, 66.4f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*engine);
        ASSERT_EQ(engine->Calcolo(), 0);
        EXPECT_GT(engine->Batt()->nts1(), 2);
        EXPECT_LE(totalDrop(*engine), 1.15f * c.maxDrop);
        c.set(*walk);
        ASSERT_EQ(walk->Calcolo(), 0);
        EXPECT_EQ(walk->Batt()->nts1(), engine->Batt()->nts1());
        EXPECT_EQ(totalDrop(*walk), totalDrop(*engine));
    }

    // No count meets 10 kPa: the search says so, with the figures of the
    // count of the least drop (well below the 42 kPa of two tubes per
    // circuit), each count on either side of it carrying more.
    headerBound(10)(*engine);
    ASSERT_EQ(engine->Calcolo(), ErrCircuitLimitDropAboveMax);
    const float least = totalDrop(*engine);
    const float count = engine->Batt()->nts1();
    EXPECT_LT(least, 25);
    EXPECT_GT(engine->resa(), 0);
    for (float other : {count - 2, count + 2}) {
        SCOPED_TRACE(other);
        auto fixed = Calcoli::Create();
        headerBound(10)(*fixed);
        fixed->Batt()->setNalimNts(1);
        fixed->Batt()->setnts(other);
        ASSERT_EQ(fixed->Calcolo(), 0);
        EXPECT_GT(totalDrop(*fixed), least);
    }
}
