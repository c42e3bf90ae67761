// Moist-air and fluid-property routines of the coil engine, as the
// calculation calls them many times per rating.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace OndrixCoil;

namespace {

std::shared_ptr<Calcoli> engine()
{
    // The engine database of the built program folder.
    static const bool env = [] {
        const std::string db = std::string(VARNEL_PROGRAM_DIR) + "/data/OndrixCoil.db";
        ::setenv("ONDRIXCOIL_DB", db.c_str(), 0);
        return true;
    }();
    (void)env;
    return Calcoli::Create();
}

void BM_pst(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    float t = -20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cc->pst(t));
        t = t > 60 ? -20 : t + 0.37f;
    }
}
BENCHMARK(BM_pst);

void BM_calc_ent(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    float t = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cc->calc_ent(t, 55, 101.325f));
        t = t > 50 ? -10 : t + 0.37f;
    }
}
BENCHMARK(BM_calc_ent);

void BM_denariaum(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    float t = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cc->denariaum(t, 55, 101.325f));
        t = t > 50 ? -10 : t + 0.37f;
    }
}
BENCHMARK(BM_denariaum);

// Dew point by Newton steps, wet bulb by halving.
void BM_calc_trug(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    for (auto _ : state)
        benchmark::DoNotOptimize(cc->calc_trug(27, 48, 101.325f));
}
BENCHMARK(BM_calc_trug);

void BM_Calc_tbu(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    for (auto _ : state)
        benchmark::DoNotOptimize(cc->Calc_tbu(27, 48, 101.325f));
}
BENCHMARK(BM_Calc_tbu);

void BM_entinv(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    for (auto _ : state)
        benchmark::DoNotOptimize(cc->entinv(42.5f, 101.325f));
}
BENCHMARK(BM_entinv);

void BM_calc_ent2(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    for (auto _ : state)
        benchmark::DoNotOptimize(cc->calc_ent2(24, 0.009f));
}
BENCHMARK(BM_calc_ent2);

void BM_Det_UR(benchmark::State &state)
{
    auto e = engine();
    auto cc = e->CalcComuni();
    for (auto _ : state)
        benchmark::DoNotOptimize(cc->Det_UR(30, 20, 101.325f));
}
BENCHMARK(BM_Det_UR);

// The fluid row is loaded once; every later call only evaluates.
void BM_Refral(benchmark::State &state)
{
    auto e = engine();
    auto refrig = e->Refrig();
    refrig->setPosrefr("13");
    refrig->Refral(5, "13");
    float t = -5;
    for (auto _ : state) {
        refrig->Refral(t, "13");
        benchmark::DoNotOptimize(e->Viscl());
        t = t > 60 ? -5 : t + 0.37f;
    }
}
BENCHMARK(BM_Refral);

// The first evaluation of every calculation loads the row again.
void BM_Refral_reload(benchmark::State &state)
{
    auto e = engine();
    auto refrig = e->Refrig();
    refrig->setPosrefr("13");
    for (auto _ : state) {
        OndrixCoil::runState(*e).posrefrcaricata.clear();
        refrig->Refral(10, "13");
        benchmark::DoNotOptimize(e->Denl());
    }
}
BENCHMARK(BM_Refral_reload);

} // namespace
