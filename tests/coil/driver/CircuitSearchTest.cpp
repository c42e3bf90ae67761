// The circuit search (NalimNts 2) finds by bisection the count of tubes per
// circuit that the walk in steps of two reaches, and closes from it as the
// walk does: the same counts, circuits, rows and figures as the walk over a
// list of random searches (water and glycols, every flow mode, heating and
// cooling, dry and wet, tight and loose pressure-drop limits).
#include "GoldenCases.h"
#include "PhysicalRules.h"

#include <cmath>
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
