// Whole ratings of the coil engine, as a selection runs them one candidate
// after another on one engine object: a hot-water coil, a glycol dry cooler
// and a chilled-water coil that dehumidifies. The rate counter gives the
// ratings per second.
#include "OndrixCoil.h"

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

struct Coil {
    const char *position;
    float lengthMm, heightMm, rows, circuits, finPitchMm;
    float airIn, rhIn, airFlow;
    const char *fluid;
    float fluidIn, fluidOut;
    uint8_t flowMode;
    float fluidFlow;
};

void set(Calcoli &e, const Coil &k)
{
    auto b = e.Batt();
    e.setLambri(1);
    e.setOttim(k.position);
    e.setApplicazione(0);
    b->setTipoBatt("W");
    b->setLpacco(k.lengthMm);
    b->setAlt1Pacco(k.heightMm);
    b->setFlag1(0);
    b->setnr(k.rows);
    b->setNrReTus(0);
    b->setNalimNts(0);
    b->setNalim(k.circuits);
    b->setpa(k.finPitchMm);
    b->setTypAll(1);
    b->setSeldiacoll(2);
    b->setPatm(101.325f);
    b->setTariaingr(k.airIn);
    b->setUrariaingr(k.rhIn);
    b->setUrBu(0);
    b->setMass(0);
    b->setPortaria(k.airFlow);
    e.Tubi()->setMattub("C");
    e.Tubi()->setTipoTubo(0);
    e.Tubi()->setcondtubi(390);
    e.Coll()->setMatColl("CU");
    auto r = e.Refrig();
    r->setPosrefr(k.fluid);
    r->settingrfl(k.fluidIn);
    r->settuscfl(k.fluidOut);
    e.setposcmbbatacqua(k.flowMode);
    if (k.flowMode == 2)
        r->setPortglo(k.fluidFlow);
}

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
    state.counters["ratings"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["failures"] = failures;
}

const Coil kWater{"05", 1000, 600, 4, 10, 2.5f, 20, 50, 5000, "01", 70, 60, 0, 0};
const Coil kGlycol{"08", 2000, 1110, 4, 30, 2.5f, 30, 40, 15000, "13", 45, 0, 2, 2};
const Coil kWetCooling{"05", 1500, 900, 6, 15, 2.5f, 27, 50, 6000, "01", 7, 12, 0, 0};

void BM_WaterCoil(benchmark::State &state) { rateCoil(state, kWater); }
void BM_GlycolCoil(benchmark::State &state) { rateCoil(state, kGlycol); }
void BM_WetCoolingCoil(benchmark::State &state) { rateCoil(state, kWetCooling); }

BENCHMARK(BM_WaterCoil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlycolCoil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WetCoolingCoil)->Unit(benchmark::kMillisecond);

} // namespace
