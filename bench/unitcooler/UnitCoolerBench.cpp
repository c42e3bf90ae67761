// Unit coolers on the seed catalogue: a full selection (every family at a
// duty it can meet, with the pricing of the rows), selections of ranges
// scanned at further unit counts beside the same ranges met at their first,
// and one capacity table of each kind. Counters: the unit ratings per second of the selection (the
// design points and the delta-T search steps) and the rows per table.
#include "app/catalog/CatalogSupport.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/ReseCalc.h"
#include "bench/ProgramCopy.h"
#include "bench/unitcooler/AerDuty.h"
#include "platform/msg/MsgService.h"

#include <benchmark/benchmark.h>

namespace {

// A copy of the built program folder's configuration and catalogue, opened
// once for all benchmarks.
class Program {
public:
    Program()
    {
        CConfig::instance().LoadCFG("Varnel32");
        ok = CDatabase::instance().OpenConnection("VARNEL", true);
        stUsrCfg.flLmtInfGasEva = 15;
        stUsrCfg.flLmtSupGasEva = 25;
        gszDecSep = ".";
        vInitUm();
    }
    bool ok = false;

private:
    bench::ProgramCopy copy_{"Varnel32.CFG", "Varnel.db", "RztLcl.db", "Dictio.db"};
    ui::ScopedRecordingMsgService msgs_;
};

Program &program()
{
    static Program p;
    return p;
}

void BM_Selection(benchmark::State &state)
{
    if (!program().ok) {
        state.SkipWithError("catalogue not found");
        return;
    }
    long ratings = 0, rows = 0;
    for (auto _ : state)
        aerbench::vSelectAll(ratings, rows);
    state.counters["ratings/s"] = benchmark::Counter(static_cast<double>(ratings), benchmark::Counter::kIsRate);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Selection)->Unit(benchmark::kMillisecond);

// Argument 1: the duties whose range meets no band at its first count; 0:
// duties of the same ranges met at their first count.
void BM_SelectionOfOneRange(benchmark::State &state)
{
    if (!program().ok) {
        state.SkipWithError("catalogue not found");
        return;
    }
    const auto &reqs = state.range(0) == 1 ? aerbench::furtherCountRequests() : aerbench::firstCountRequests();
    long ratings = 0, rows = 0;
    for (auto _ : state)
        aerbench::vSelectEach(reqs, ratings, rows);
    state.counters["ratings/s"] = benchmark::Counter(static_cast<double>(ratings), benchmark::Counter::kIsRate);
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelectionOfOneRange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CapacityTable(benchmark::State &state)
{
    if (!program().ok) {
        state.SkipWithError("catalogue not found");
        return;
    }
    unitcooler::ST_RESE st;
    st.iMode = static_cast<int16_t>(state.range(0));
    st.flTCel0 = -30;
    st.flTCel1 = 0;
    st.flTCelStp = 1;
    st.flDt0 = 4;
    st.flDt1 = 10;
    st.flDtStp = 0.25;
    st.flTEva = st.flTCel0 - st.flDt0;
    const std::string cod = st.iMode == 0 ? "" : "IN10-305";
    const ST_OPZ none;
    long rows = 0;
    for (auto _ : state) {
        unitcooler::bFillItmRese(2, 2, cod, 3);
        const unitcooler::ReseRun run = unitcooler::stCalcRese(st, "R404A");
        vCalcPrzItmAppo(1, 1, none, none, none, none, none);
        rows += run.lRows;
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CapacityTable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
