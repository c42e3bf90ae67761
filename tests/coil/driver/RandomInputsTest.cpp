// Random but valid inputs through the public header, from a fixed seed: water
// and glycols, heating and cooling, humid and dry air, flows or outlet
// temperatures given, circuits or tubes per circuit given or circuits
// searched, left-over tubes skipped or not, the three flow
// arrangements, nominal modes. Every rating that succeeds meets the physical
// rules (PhysicalRules.h), and every input rated in sequence on one engine
// gives the code and the results it gives on a new engine.
//
// 10 000 inputs (about 40 s under the sanitizers); VARNEL_RANDOM_RATINGS
// sets another count, VARNEL_RANDOM_FIRST the first input of the list (to
// rerun one input: its index is printed with every failure).
#include "PhysicalRules.h"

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

namespace {

constexpr int kDefaultCount = 10000;

int envInt(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// A small generator of its own (splitmix64): the same list on every
// platform and library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi), rounded to a step so that the inputs print exactly.
    float real(double lo, double hi, double step = 0.01)
    {
        const double u = static_cast<double>(next() >> 11) * 0x1.0p-53;
        return static_cast<float>(std::round((lo + u * (hi - lo)) / step) * step);
    }
    int integer(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool chance(double p) { return real(0, 1, 1e-6) < p; }

private:
    uint64_t state_;
};

// The limits of a fin geometry, as its row gives them.
struct Geometry {
    std::string position;
    float paltMm = 0;
    int minTubes = 0, maxTubes = 0, minRows = 0, maxRows = 0, minLength = 0, maxLength = 0;
    float minPitch = 0, maxPitch = 0;
};

// Fluid positions with their range (degC), a little inside the table's.
struct Fluid {
    const char *position;
    float lo, hi;
};
constexpr Fluid kFluids[] = {{"01", 1, 95},   {"11", -2, 95},  {"12", -6, 95},  {"13", -12, 95},
                             {"14", -20, 90}, {"15", -22, 85}, {"21", -2, 95},  {"22", -6, 95},
                             {"23", -11, 95}, {"24", -13, 85}, {"25", -17, 75}};

// One input of the list: the coil, and the options set after it.
struct Input {
    drvtest::Coil coil;
    uint8_t circuitMode = 0;   // NalimNts
    float maxDrop = 0;         // kPa, circuit search
    float tubesPerCircuit = 0; // nts, circuit mode 1
    uint8_t leftOverMode = 0;  // TubiNoUtil
    uint8_t nominalMode = 0; // NrReTus
    float nominal = 0;       // Resa10 (kW) or TariaUsc10 (degC)

    void apply(Calcoli &e) const
    {
        drvtest::setCoil(e, coil);
        auto b = e.Batt();
        b->setNalimNts(circuitMode);
        if (circuitMode == 1)
            b->setnts(tubesPerCircuit);
        if (circuitMode == 2)
            b->setMaxDPR(maxDrop);
        b->setTubiNoUtil(leftOverMode); // an input the client sets for every rating
        b->setNrReTus(nominalMode);
        if (nominalMode == 1)
            b->setResa10(nominal);
        if (nominalMode == 2)
            b->setTariaUsc10(nominal);
    }

    std::string text() const
    {
        std::ostringstream s;
        const drvtest::Coil &k = coil;
        s << "position " << k.position << ", " << k.lengthMm << " x " << k.heightMm << " mm, "
          << k.rows << " rows, " << k.circuits << " circuits, pitch " << k.finPitchMm
          << " mm, arrangement " << int(k.arrangement) << ", headers " << int(k.headers) << "; air "
          << k.airIn << " degC / " << k.rhIn << " % / " << k.airFlow << " m3/h; fluid " << k.fluid
          << " " << k.fluidIn << " -> " << k.fluidOut << " degC, flow mode " << int(k.flowMode)
          << " flow " << k.fluidFlow << "; circuit mode " << int(circuitMode) << " MaxDPR "
          << maxDrop << " nts " << tubesPerCircuit << " TubiNoUtil " << int(leftOverMode)
          << ", nominal mode " << int(nominalMode) << " value " << nominal;
        return s.str();
    }
};

Input randomInput(Random &rnd, const std::vector<Geometry> &geometries)
{
    Input in;
    drvtest::Coil &k = in.coil;
    const Geometry &g = geometries[rnd.integer(0, static_cast<int>(geometries.size()) - 1)];
    k.position = g.position;
    k.lengthMm = rnd.real(std::max(g.minLength, 400), std::min(g.maxLength, 3000), 1);
    const int tubes = rnd.integer(std::max(g.minTubes, 4), std::min(g.maxTubes, 40));
    k.heightMm = static_cast<float>(tubes) * g.paltMm;
    int rows = rnd.integer(std::max(g.minRows, 1), std::min(g.maxRows, 8));
    if (rows == 7)
        rows = 6;
    k.rows = static_cast<float>(rows);
    // Circuits from the tubes per circuit, 2 to 12.
    const int perCircuit = 2 * rnd.integer(1, 6);
    k.circuits = static_cast<float>(std::max(1, tubes * rows / perCircuit));
    k.finPitchMm = rnd.real(g.minPitch, g.maxPitch, 0.05);
    k.arrangement = static_cast<uint8_t>(rnd.integer(0, 2));
    k.headers = rnd.chance(0.5) ? 2 : 0;

    const Fluid &f = rnd.chance(0.4) ? kFluids[0] : kFluids[rnd.integer(1, std::size(kFluids) - 1)];
    k.fluid = f.position;
    const bool heating = rnd.chance(0.4);
    const bool dryAir = rnd.chance(0.2);
    k.rhIn = dryAir ? rnd.real(0, 25, 0.1) : rnd.real(30, 95, 0.1);
    const float faceVelocity = rnd.real(1.2, 3.5);
    k.airFlow = std::round(faceVelocity * k.lengthMm * k.heightMm / 1e6f * 3600.0f);
    float dT = rnd.real(2, 10, 0.1);
    if (heating) {
        k.airIn = rnd.real(std::max(-10.0f, f.lo), 25, 0.1);
        k.fluidIn = rnd.real(std::max(k.airIn + 10, f.lo + dT), f.hi, 0.1);
        k.fluidOut = k.fluidIn - std::min(dT, (k.fluidIn - k.airIn) * 0.8f);
    } else {
        k.airIn = rnd.real(18, 40, 0.1);
        k.fluidIn = rnd.real(std::max(f.lo, -8.0f), std::min(15.0f, k.airIn - 6), 0.1);
        k.fluidOut = k.fluidIn + std::min(dT, (k.airIn - k.fluidIn) * 0.8f);
    }
    k.fluidOut = std::round(k.fluidOut * 10) / 10;
    k.flowMode = static_cast<uint8_t>(rnd.integer(0, 2));
    // A flow about that of the outlet asked for: 0.3 to 1.5 m/s in the tubes
    // of 8 mm, by circuit.
    const float perCircuitLh = rnd.real(0.3, 1.5) * 3.1416f * 0.004f * 0.004f * 3600.0f * 1000.0f;
    const float lh = std::round(perCircuitLh * k.circuits);
    if (k.flowMode == 1)
        k.fluidFlow = lh;
    if (k.flowMode == 2)
        k.fluidFlow = std::round(lh / 3.6f) / 1000.0f;

    if (rnd.chance(0.12)) {
        in.circuitMode = 2;
        in.maxDrop = rnd.real(10, 80, 1);
    } else if (rnd.chance(0.08)) {
        in.circuitMode = 1;
        // At most the tubes of the coil: more leave no circuit.
        in.tubesPerCircuit = static_cast<float>(std::min(perCircuit + rnd.integer(0, 1), tubes * rows));
    } else if (rnd.chance(0.1)) {
        in.leftOverMode = 2; // the tubes the circuits leave over are skipped
    }
    if (rnd.chance(0.06)) {
        in.nominalMode = 1;
        in.nominal = rnd.real(1, 40, 0.1);
    } else if (rnd.chance(0.06)) {
        in.nominalMode = 2;
        in.nominal = heating ? k.airIn + rnd.real(2, 15, 0.1) : k.airIn - rnd.real(2, 10, 0.1);
    }
    return in;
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
            b->TariaUsc10(), b->Dpr10(),      static_cast<float>(e.Ncoll())};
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
    std::vector<Geometry> geometries;
    auto scratch = Calcoli::Create();
    for (const char *pos : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "31", "37"}) {
        auto a = scratch->Aletta();
        scratch->Tubi()->setMattub("C");
        if (a->CaricaGeometria(pos, "W") != 0)
            continue;
        Geometry g;
        g.position = pos;
        g.paltMm = a->Palt() * 1000.0f;
        g.minTubes = a->mintubi();
        g.maxTubes = a->maxtubi();
        g.minRows = a->minranghi();
        g.maxRows = a->maxranghi();
        g.minLength = a->minlp();
        g.maxLength = a->maxlp();
        g.minPitch = a->minpassoal1();
        g.maxPitch = a->maxpassoal1();
        if (g.maxPitch > 0)
            geometries.push_back(g);
    }
    ASSERT_GE(geometries.size(), 8u);

    const int count = envInt("VARNEL_RANDOM_RATINGS", kDefaultCount);
    const int first = envInt("VARNEL_RANDOM_FIRST", 0);
    Random rnd(20261213);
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
