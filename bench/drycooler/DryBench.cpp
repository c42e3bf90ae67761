// One whole dry-cooler selection over the seed catalogue, as "&Calcolo" runs
// it: the scan of the chosen range from its largest model, every candidate
// rated by the coil engine, the accepted rows moved into the result table.
// The time per iteration is the time the user waits for the selection;
// "ratings/s" counts the engine's ratings in that time.
#include "app/drycooler/calc/DryCalc.h"
#include "bench/WaterBench.h"

namespace {

struct Range {
    int16_t iFami, iGamm, iOrient;
};
const Range kRanges[] = {{30, 11, 1}, {30, 12, 2}, {30, 13, 1}};

// Ethylene glycol 30 % from 40 to 35 degC, air at 25 degC, for `kw` kW of a
// range; a sound power limit when `sound` is set.
void duty(CDryCalc &c, const Range &r, double kw, bool sound)
{
    ST_SEL_DRY &s = c.stSel;
    s = ST_SEL_DRY{};
    s.flCapReq = kw;
    s.flTemIng = 40;
    s.flTemUsc = 35;
    s.iFluMod = 2;
    s.flTemAri = 25;
    s.flMaxDP = 70;
    s.iCodFlu = 2;
    s.flMixF0 = 13;
    s.iFami = r.iFami;
    s.iGamm = r.iGamm;
    s.iFluAri = r.iOrient;
    if (sound) {
        s.iSonType = 1;
        s.flSonReq = s.flSonPot = 90;
    }
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
}

void BM_DrySelection(benchmark::State &state)
{
    if (!waterbench::bFolderOpen(state))
        return;
    const Range &r = kRanges[state.range(0)];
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
