// One full condenser selection over the seed catalogue: every range of the
// line in each air flow it offers, a 50 kW duty at 45 °C condensing and
// 30 °C air, a sound-power request low enough that the search climbs in
// steps of 2 dB(A) until each range yields a model. Reports the time of the
// whole selection and the candidates rated per second.
#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/calc/ConRating.h"
#include "app/core/State.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "bench/ProgramCopy.h"
#include "platform/msg/MsgService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Request {
    ST_SEL_CON st;
};

// Every range of the line with each air flow it offers.
std::vector<Request> requests()
{
    std::vector<Request> out;
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT iFami, iGamm, iFlgF FROM TbGam WHERE ((iType/2)%2=1) ORDER BY iNdxV", rs))
        return out;
    ST_FRE fre;
    fre.szDes = "R404A";
    bLoadStFre(fre);
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int16_t flow : {1, 2}) {
            if ((iVar2Int(rs["iFlgF"]) & flow) == 0)
                continue;
            Request r;
            ST_SEL_CON &st = r.st;
            st.iSelBase = 2;
            st.flCapCon = 50;
            st.flTemCon = 45;
            st.flTemAri = 30;
            st.iFluAri = flow;
            st.szFreDes = "R404A";
            st.flDesurr = 25;
            st.flCoScam = 1;
            st.iFami = iVar2Int(rs["iFami"]);
            st.iGamm = iVar2Int(rs["iGamm"]);
            st.iSonType = 1;
            st.flSonReq = st.flSonPot = 40;
            condenser::vCalcDuty(st, fre);
            out.push_back(r);
        }
    }
    return out;
}

void BM_FullSelection(benchmark::State &state)
{
    ui::ScopedRecordingMsgService msgs;
    bench::StartedCopy program;
    if (!program.ok()) {
        state.SkipWithError("the program folder did not open");
        return;
    }
    vSetFlgOpzMoto(0, 0);
    const std::vector<Request> reqs = requests();
    long ratings = 0, rows = 0;
    for (auto _ : state) {
        CWorkRefill refill;
        vClrItmAppo();
        for (const Request &r : reqs) {
            const condenser::ConSelResult res = condenser::eSelezione(r.st, "");
            ratings += res.stats.lRatings;
            rows += res.stats.lRows;
        }
        refill.bEnd();
    }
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
