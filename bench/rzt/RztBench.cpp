// The RZT line's selections and verifications on the seed catalogue: the
// configurator's default duty selected with one and with two circuits, and
// the verification of one unit of each. Counters: engine runs per call.
#include "app/catalog/RztConf.h"
#include "app/rzt/calc/Rzt.h"
#include "app/rzt/calc/RztEngine.h"
#include "platform/db/Database.h"
#include "platform/msg/MsgService.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// The seed catalogue's rows the configuration takes, read from the built
// program folder, and the configurator's default duty.
struct Seed {
    ST_RZT_CONF conf;
    ST_RZT_DAGG dag;

    Seed()
    {
        ::setenv("ONDRIXCOIL_DB", (std::string(VARNEL_PROGRAM_DIR) + "/data/OndrixCoil.db").c_str(), 0);
        db::Connection cat;
        cat.Open(std::string(VARNEL_PROGRAM_DIR) + "/Varnel.db");
        db::Recordset rs;
        rs.Open("SELECT * FROM TbRztCurv WHERE pkMoto=1 AND pkVent=1", cat);
        ST_RZT_CURV &c = conf.st__Curve;
        c.flM0 = rs["flM0"].toNumber();
        c.flM1 = rs["flM1"].toNumber();
        c.flM2 = rs["flM2"].toNumber();
        c.flM3 = rs["flM3"].toNumber();
        c.flP0 = rs["flP0"].toNumber();
        c.flP1 = rs["flP1"].toNumber();
        c.flP2 = rs["flP2"].toNumber();
        c.flP3 = rs["flP3"].toNumber();
        rs.Open("SELECT flTMax FROM TbRztMoto WHERE pkMoto=1", cat);
        conf.st_Motore.flTMax = rs["flTMax"].toNumber();
        rs.Open("SELECT iOrien, flDiam FROM TbRztVent WHERE pkVent=1", cat);
        conf.st_Ventil.iOrien = static_cast<int16_t>(rs["iOrien"].toInteger());
        conf.st_Ventil.flDiam = rs["flDiam"].toNumber();
        rs.Open("SELECT t.flGeomet, x.flDInt, s.flSpes, m.szTPar FROM TbRztTubi t JOIN TbRztTubX x ON "
                "x.pkTubo=t.pkTubo JOIN TbRztTubS s ON s.pkTubS=x.pkTubS JOIN TbRztTubM m ON m.pkTubM=x.pkTubM "
                "WHERE t.pkTubo=0 ORDER BY x.pkTubM, x.pkTubS",
                cat);
        conf.stDiaTubL.flGeomet = rs["flGeomet"].toNumber();
        conf.stDiaTubH = conf.stDiaTubL;
        dag.flDInt_L = dag.flDInt_H = rs["flDInt"].toNumber();
        dag.flSpes_L = dag.flSpes_H = rs["flSpes"].toNumber();
        dag.szTPar_L = dag.szTPar_H = rs["szTPar"].toText();
        rs.Open("SELECT szTheMat FROM TbRztMate ORDER BY iNdxVisu", cat);
        dag.stColMatL.szTheMat = dag.stColMatH.szTheMat = rs["szTheMat"].toText();
        conf.flTemAria = 40;
        conf.flUmiRela = 80;
        conf.flAltitud = 30;
        conf.flCapReqL = 2226;
        conf.flPorFluL = 170000;
        conf.flTemIngL = 58.4;
        conf.flPerCaML = 70;
        conf.flCapReqH = 3247;
        conf.flPorFluH = 118000;
        conf.flTemIngH = 90;
        conf.flPerCaMH = 70;
        conf.stFluidoL.flF_0 = conf.stFluidoH.flF_0 = 1;
        conf.stMatAleL.flCoeThe = conf.stMatAleH.flCoeThe = 1;
        conf.stSpeAleL.flSpesso = conf.stSpeAleH.flSpesso = 0.15;
        dag.flVelMax = 1.5;
    }

    // One unit of two 800 mm fan modules, 4 LT rows (and 3 HT rows).
    ST_RZT_CONF unit() const
    {
        ST_RZT_CONF u = conf;
        u.stLenPacc.flLenPac = 3540;
        u.iNumVenti = 4;
        u.iNumRangL = 4;
        u.flPasAleL = 2.5;
        u.flPorFluL = 30000;
        u.iNumRangH = 3;
        u.flPasAleH = 3.0;
        u.flPorFluH = 20000;
        u.flTemIngH = 80;
        return u;
    }
};

const Seed &seed()
{
    static const Seed s;
    return s;
}

template <class F>
void run(benchmark::State &state, F &&calc)
{
    ui::RecordingMsgService msgs;
    ui::setMsgService(&msgs);
    const long before = rztEngineCounts().rated;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc());
    state.counters["engine_runs"] =
        benchmark::Counter(static_cast<double>(rztEngineCounts().rated - before), benchmark::Counter::kAvgIterations);
    if (!msgs.boxes.empty())
        state.SkipWithError(msgs.boxes.back().text.c_str());
    ui::setMsgService(nullptr);
}

void BM_SelectOneCircuit(benchmark::State &state)
{
    run(state, [] {
        ST_RZT_CONF conf = seed().conf;
        ST_RZT_DAGG dag = seed().dag;
        return iCalcSelRzt1(conf, dag);
    });
}

void BM_SelectTwoCircuits(benchmark::State &state)
{
    run(state, [] {
        ST_RZT_CONF conf = seed().conf;
        ST_RZT_DAGG dag = seed().dag;
        return iCalcSelRzt2(conf, dag);
    });
}

void BM_VerifyOneCircuit(benchmark::State &state)
{
    run(state, [] {
        ST_RZT_CONF conf = seed().unit();
        ST_RZT_DAGG dag = seed().dag;
        return iCalcVerRzt1(conf, dag);
    });
}

void BM_VerifyTwoCircuits(benchmark::State &state)
{
    run(state, [] {
        ST_RZT_CONF conf = seed().unit();
        ST_RZT_DAGG dag = seed().dag;
        return iCalcVerRzt2(conf, dag);
    });
}

BENCHMARK(BM_SelectOneCircuit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectTwoCircuits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyOneCircuit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyTwoCircuits)->Unit(benchmark::kMillisecond);

} // namespace
