// One whole brine-cooler selection over the seed catalogue, as "&Calcolo"
// runs it: the catalogue scan, every candidate rated by the coil engine, the
// best rows moved into the result table. The time per iteration is the time
// of the selection as the user waits for it; "ratings/s" counts the engine's
// ratings in that time.
#include "app/brine/calc/BrineCalc.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/State.h"
#include "app/selection/SelHelpers.h"
#include "bench/WaterBench.h"
#include "bench/brine/BrineDuty.h"

#include <vector>

namespace {

using brinebench::duty;

void BM_BrineSelection(benchmark::State &state)
{
    if (!waterbench::bFolderOpen(state))
        return;
    giMaxUniBri = 5;
    CBrineCalc c;
    const bool glycol = state.range(0) != 0;
    const auto fam = static_cast<int16_t>(state.range(1));
    waterbench::vTimeSelections(state, c, [&] { duty(c, glycol, fam, glycol ? 30 : 20); });
}
// Args: glycol (0 water, 1 glycol), family (3 industrial, 4 cubic).
// The engine's ratings alone, as a scan hands them over: every header variant
// of every brine-cooler model of the catalogue in turn, one unit, water from
// 7 to 12 degC; "items_per_second" is the ratings per second.
void BM_BrineRatings(benchmark::State &state)
{
    if (!waterbench::bFolderOpen(state))
        return;
    CBrineCalc c;
    duty(c, false, 0, 20);
    const ST_H2O_DUTY d = c.stDuty();
    H2OHeaders hdr;
    hdr.bLoad();
    std::vector<std::pair<ST_ITEM, int16_t>> cases;
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE (iItmType/8)%2=1", rs)) {
        state.SkipWithError("no catalogue");
        return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        ST_ITEM st;
        vLoadStItm(st, rs, 8);
        st.iNumUnit = 1;
        for (int16_t n = 0; n < 10 && iCollVarCircuits(st, n) != 0; ++n)
            cases.emplace_back(st, n);
    }
    rs.Close();
    OndrixCoil::Calcoli &eng = c.ondrix.engine();
    size_t i = 0;
    for (auto _ : state) {
        ST_ITEM st = cases[i].first;
        benchmark::DoNotOptimize(iCalcCoilH2O(eng, st, cases[i].second, 1, d, hdr));
        i = (i + 1) % cases.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BrineRatings);
BENCHMARK(BM_BrineSelection)->Args({0, 4})->Args({1, 3})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
