// Rates one of the benchmark coils a number of times on one engine object,
// after one rating that warms the engine up. Run under callgrind by
// count-instructions, which collects only inside rateRepeatedly and divides
// by the count: the instructions of one rating as a client runs it (the
// coil's inputs set, then Calcolo).
//   instruction_count <water|glycol|wet|smallwet|partlywet|headers|circuits|longcircuits> [count]
#include "BenchCoils.h"

#include <cstdio>
#include <cstring>

using namespace benchcoil;

namespace {

__attribute__((noinline)) int rateRepeatedly(Calcoli &e, const Coil &k, int count)
{
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        set(e, k);
        if (e.Calcolo() != 0)
            ++failures;
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    struct Named {
        const char *name;
        const Coil &coil;
    };
    const Named coils[] = {{"water", kWater},     {"glycol", kGlycol},         {"wet", kWet},
                           {"smallwet", kSmallWet},     {"partlywet", kPartlyWet}, {"headers", kHeaderSearch},
                           {"circuits", kCircuitSearch}, {"longcircuits", kLongCircuitSearch}};
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <coil> [count]\n", argv[0]);
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : 20;
    for (const Named &n : coils) {
        if (std::strcmp(n.name, argv[1]) != 0)
            continue;
        auto e = engine();
        rateRepeatedly(*e, n.coil, 1);
        const int failures = rateRepeatedly(*e, n.coil, count);
        std::printf("%s: %d ratings, %d failed, capacity %.4f kW\n", n.name, count, failures, e->resa());
        return failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "unknown coil %s\n", argv[1]);
    return 2;
}
