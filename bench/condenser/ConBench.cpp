// One full condenser selection over the seed catalogue: every range of the
// line in each air flow it offers, a 50 kW duty at 45 °C condensing and
// 30 °C air, a sound-power request low enough that the search climbs in
// steps of 2 dB(A) until each range yields a model. Reports the time of the
// whole selection and the candidates rated per second.
#include "app/core/State.h"
#include "app/selection/Pricing.h"
#include "bench/ProgramCopy.h"
#include "bench/condenser/ConDuty.h"
#include "platform/msg/MsgService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void BM_FullSelection(benchmark::State &state)
{
    ui::ScopedRecordingMsgService msgs;
    bench::StartedCopy program;
    if (!program.ok()) {
        state.SkipWithError("the program folder did not open");
        return;
    }
    vSetFlgOpzMoto(0, 0);
    const std::vector<ST_SEL_CON> reqs = conbench::requests();
    long ratings = 0, rows = 0;
    for (auto _ : state)
        conbench::vSelectAll(reqs, ratings, rows);
    state.counters["ranges"] = static_cast<double>(reqs.size());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
    state.counters["ratings/s"] = benchmark::Counter(static_cast<double>(ratings), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullSelection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
