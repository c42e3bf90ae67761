// The cost of each input of the engine's random-inputs test list
// (tests/coil/driver/RandomInputs.h), rated on one engine object as a client
// rates it (the inputs set, then Calcolo).
//   random_input_cost [count] [slowest]
//     rates the first count inputs (10 000) three times each and prints the
//     slowest ones (10) by the least CPU time of the three, with their codes
//     and inputs;
//   random_input_cost --input <index> [times]
//     rates that one input times (20) inside rateInput, for callgrind:
//     valgrind --tool=callgrind --toggle-collect='*rateInput*' ...
#include "BenchCoils.h"
#include "RandomInputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

using namespace drvtest::random;

namespace {

std::vector<Input> inputList(int count)
{
    const std::vector<Geometry> geometries = liquidGeometries();
    Random rnd(kSeed);
    std::vector<Input> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        list.push_back(randomInput(rnd, geometries));
    return list;
}

__attribute__((noinline)) int16_t rateInput(Calcoli &e, const Input &in, int times)
{
    int16_t code = 0;
    for (int i = 0; i < times; ++i) {
        in.apply(e);
        e.setTypeErrorOutput(1);
        code = e.Calcolo();
    }
    return code;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Boxes of refused ratings go nowhere.
class QuietSink : public OndrixCoil::MessageSink {
public:
    int MsgBox(const std::string &, int, const std::string &) override { return OndrixCoil::vbOK; }
};

} // namespace

int main(int argc, char **argv)
{
    auto e = benchcoil::engine();
    e->setMessageSink(std::make_shared<QuietSink>());
    if (argc > 2 && std::strcmp(argv[1], "--input") == 0) {
        const int index = std::atoi(argv[2]);
        const int times = argc > 3 ? std::atoi(argv[3]) : 20;
        const std::vector<Input> list = inputList(index + 1);
        rateInput(*e, list[static_cast<size_t>(index)], 1);
        const int16_t code = rateInput(*e, list[static_cast<size_t>(index)], times);
        std::printf("input %d: %d ratings, code %d, capacity %.4f kW\n", index, times, code, e->resa());
        return 0;
    }
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int slowest = argc > 2 ? std::atoi(argv[2]) : 10;
    const std::vector<Input> list = inputList(count);
    struct Cost {
        int index;
        int16_t code;
        double seconds;
    };
    std::vector<Cost> costs;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        Cost c{i, 0, 1e9};
        for (int round = 0; round < 3; ++round) {
            const double t0 = cpuSeconds();
            c.code = rateInput(*e, list[static_cast<size_t>(i)], 1);
            c.seconds = std::min(c.seconds, cpuSeconds() - t0);
        }
        total += c.seconds;
        costs.push_back(c);
    }
    std::sort(costs.begin(), costs.end(), [](const Cost &a, const Cost &b) { return a.seconds > b.seconds; });
    std::printf("%d inputs, %.3f s CPU (least of three each)\n", count, total);
    for (int k = 0; k < slowest && k < count; ++k) {
        const Cost &c = costs[static_cast<size_t>(k)];
        std::printf("%5d  %8.3f ms  code %4d  %s\n", c.index, c.seconds * 1e3, c.code,
                    list[static_cast<size_t>(c.index)].text().c_str());
    }
    return 0;
}
