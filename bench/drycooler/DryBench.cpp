// One whole dry-cooler selection over the seed catalogue, as "&Calcolo" runs
// it: the scan of the chosen range from its largest model, every candidate
// rated by the coil engine, the accepted rows moved into the result table.
// The time per iteration is the time the user waits for the selection;
// "ratings/s" counts the engine's ratings in that time.
#include "app/drycooler/calc/DryCalc.h"
#include "bench/WaterBench.h"
#include "bench/drycooler/DryDuty.h"

namespace {

using drybench::duty;
using drybench::kRanges;

void BM_DrySelection(benchmark::State &state)
{
    if (!waterbench::bFolderOpen(state))
        return;
    const drybench::Range &r = kRanges[state.range(0)];
    CDryCalc c;
    waterbench::vTimeSelections(state, c,
                                [&] { duty(c, r, static_cast<double>(state.range(1)), state.range(2) != 0); });
}
// Args: range (0 DV vertical, 1 DH horizontal, 2 DX), kW, sound power limit.
BENCHMARK(BM_DrySelection)
    ->Args({0, 100, 0})
    ->Args({1, 200, 0})
    ->Args({2, 400, 0})
    ->Args({1, 200, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
