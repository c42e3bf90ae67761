// What the search for the flow costs when both fluid temperatures are given,
// in ratings' worth: a rating of an input of the random-inputs list
// (tests/coil/driver/RandomInputs.h) with both temperatures given, over the
// rating of the same coil with the flow it chose given (one rating's worth).
// By class of the chosen flow (laminar below Reynolds 2300, transition below
// 10000, turbulent) and by whether the coil can condense (cooling, with the
// fluid entering below the air's dew point). One engine object rates them
// all, as a client does.
//   flow_search_cost [count]
//     the first count inputs (10 000) of the list with both temperatures
//     given and their circuits not searched; the least CPU time of three
//     ratings of each, summed by group;
//   under callgrind (count-flow-search), the instructions instead: each
//     group's ratings are collected apart and dumped by name.
#include "BenchCoils.h"
#include "RandomInputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FLOW_COST_CALLGRIND 1
#endif

using namespace drvtest::random;

namespace {

class QuietSink : public OndrixCoil::MessageSink {
public:
    int MsgBox(const std::string &, int, const std::string &) override { return OndrixCoil::vbOK; }
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool underCallgrind()
{
#ifdef FLOW_COST_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// One input with both temperatures given, and the flow it chose.
struct Rated {
    Input temperatures;
    Input flowGiven;
    int group = 0;
};

const char *const kGroups[] = {"laminar, condensing",    "transition, condensing",
                               "turbulent, condensing",  "laminar, dry",
                               "transition, dry",        "turbulent, dry"};
constexpr int kGroupCount = 6;

__attribute__((noinline)) int16_t rateOnce(Calcoli &e, const Input &in)
{
    in.apply(e);
    e.setTypeErrorOutput(1);
    return e.Calcolo();
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    auto e = benchcoil::engine();
    e->setMessageSink(std::make_shared<QuietSink>());
    const std::vector<Geometry> geometries = liquidGeometries();
    Random rnd(kSeed);

    // The inputs, their groups and the flows they chose.
    std::vector<Rated> list;
    int refused = 0, notBack = 0;
    for (int i = 0; i < count; ++i) {
        const Input in = randomInput(rnd, geometries);
        if (in.coil.flowMode != 0 || in.circuitMode == 2)
            continue;
        if (rateOnce(*e, in) != 0) {
            ++refused;
            continue;
        }
        const double re = e->rel();
        const bool condensing =
            in.coil.fluidIn < in.coil.airIn && in.coil.fluidIn < e->tr();
        Rated r{in, in, 0};
        r.group = (re < OndrixCoil::kReynoldsLaminar ? 0 : re < OndrixCoil::kReynoldsTurbulent ? 1 : 2) +
                  (condensing ? 0 : 3);
        r.flowGiven.coil.flowMode = 2;
        r.flowGiven.coil.fluidFlow = e->Refrig()->Portglo();
        if (rateOnce(*e, r.flowGiven) != 0) {
            ++notBack;
            continue;
        }
        list.push_back(r);
    }
    std::printf("%zu inputs with both temperatures given (%d refused, %d refused with their flow "
                "given)\n",
                list.size(), refused, notBack);

    if (underCallgrind()) {
#ifdef FLOW_COST_CALLGRIND
        for (int g = 0; g < kGroupCount; ++g) {
            for (const bool given : {false, true}) {
                CALLGRIND_ZERO_STATS;
                int n = 0;
                for (const Rated &r : list) {
                    if (r.group != g)
                        continue;
                    ++n;
                    CALLGRIND_TOGGLE_COLLECT;
                    rateOnce(*e, given ? r.flowGiven : r.temperatures);
                    CALLGRIND_TOGGLE_COLLECT;
                }
                const std::string name =
                    std::string(kGroups[g]) + (given ? " / flow given" : " / temperatures") + " / " +
                    std::to_string(n);
                CALLGRIND_DUMP_STATS_AT(name.c_str());
            }
        }
#endif
        return 0;
    }

    double seconds[kGroupCount][2] = {};
    std::vector<double> ratios[kGroupCount];
    for (const Rated &r : list) {
        double least[2] = {1e9, 1e9};
        for (int round = 0; round < 3; ++round) {
            for (int k = 0; k < 2; ++k) {
                const double t0 = cpuSeconds();
                rateOnce(*e, k == 0 ? r.temperatures : r.flowGiven);
                least[k] = std::min(least[k], cpuSeconds() - t0);
            }
        }
        seconds[r.group][0] += least[0];
        seconds[r.group][1] += least[1];
        ratios[r.group].push_back(least[0] / least[1]);
    }
    // worth: the group's time over that of its ratings with the flow given;
    // median and 90th percentile of the inputs' own ratios.
    std::printf("%-24s %6s %12s %12s %8s %8s %8s\n", "group", "count", "temps ms", "flow ms", "worth",
                "median", "p90");
    for (int g = 0; g < kGroupCount; ++g) {
        std::vector<double> &v = ratios[g];
        if (v.empty())
            continue;
        std::sort(v.begin(), v.end());
        std::printf("%-24s %6zu %12.3f %12.3f %8.2f %8.2f %8.2f\n", kGroups[g], v.size(),
                    seconds[g][0] * 1e3, seconds[g][1] * 1e3, seconds[g][0] / seconds[g][1],
                    v[v.size() / 2], v[v.size() * 9 / 10]);
    }
    return 0;
}
