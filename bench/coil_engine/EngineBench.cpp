// Whole ratings of the coil engine through its public interface, as a
// selection runs them one candidate after another on one engine object: a
// hot-water coil, a glycol dry cooler, a chilled-water coil that
// dehumidifies, one that is wet over part of its surface, a coil whose
// headers are searched over several header counts and one whose circuits are
// searched for the largest fluid pressure drop. Each runs on one thread and on
// four threads at once (one engine per thread); items_per_second is the
// ratings per second of all threads together.
#include "BenchCoils.h"

#include <benchmark/benchmark.h>

using namespace benchcoil;

namespace {

void rateCoil(benchmark::State &state, const Coil &k)
{
    auto e = engine();
    int failures = 0;
    for (auto _ : state) {
        set(*e, k);
        if (e->Calcolo() != 0)
            ++failures;
        benchmark::DoNotOptimize(e->resa());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = failures;
}

void BM_WaterCoil(benchmark::State &state) { rateCoil(state, kWater); }
void BM_GlycolCoil(benchmark::State &state) { rateCoil(state, kGlycol); }
void BM_WetCoil(benchmark::State &state) { rateCoil(state, kWet); }
void BM_PartlyWetCoil(benchmark::State &state) { rateCoil(state, kPartlyWet); }
void BM_HeaderSearch(benchmark::State &state) { rateCoil(state, kHeaderSearch); }
void BM_CircuitSearch(benchmark::State &state) { rateCoil(state, kCircuitSearch); }

#define COIL_BENCH(fn)                                                                     \
    BENCHMARK(fn)->Unit(benchmark::kMicrosecond)->UseRealTime();                           \
    BENCHMARK(fn)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(4)

COIL_BENCH(BM_WaterCoil);
COIL_BENCH(BM_GlycolCoil);
COIL_BENCH(BM_WetCoil);
COIL_BENCH(BM_PartlyWetCoil);
COIL_BENCH(BM_HeaderSearch);
COIL_BENCH(BM_CircuitSearch);

} // namespace
