// One whole brine-cooler selection over the seed catalogue, as "&Calcolo"
// runs it: the catalogue scan, every candidate rated by the coil engine, the
// best rows moved into the result table. The time per iteration is the time
// of the selection as the user waits for it; "ratings/s" counts the engine's
// ratings in that time.
#include "app/brine/BrineCalc.h"
#include "app/catalog/CatalogSupport.h"
#include "app/selection/SelHelpers.h"
#include "app/core/CDatabase.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MsgService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A copy of the built program folder, open as the program opens it.
class Folder {
public:
    Folder()
    {
        const QDir src(QStringLiteral(VARNEL_PROGRAM_DIR));
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        for (const char *f : {"Varnel.db", "RztLcl.db", "Dictio.db", "data/OndrixCoil.db"})
            QFile::copy(src.filePath(QString::fromLatin1(f)), dir_.filePath(QString::fromLatin1(f)));
        QFile::copy(QStringLiteral(VARNEL_SOURCE_DIR "/data/Varnel32.CFG"), dir_.filePath(QStringLiteral("Varnel32.CFG")));
        ::setenv("ONDRIXCOIL_DB", dir_.filePath(QStringLiteral("data/OndrixCoil.db")).toUtf8().constData(), 1);
        sys::setProgramFolder(dir_.path().toStdString());
        sys::setProgramBaseName("Varnel32");
        ui::setMsgService(&msgs_);
        ok_ = vInitApp() && bOpenDatabases();
    }
    ~Folder()
    {
        CDatabase::instance().CloseConnection("DICTIO");
        CDatabase::instance().CloseConnection("RZTLCL");
        CDatabase::instance().CloseConnection("VARNEL");
        vReleaseInstance();
        ui::setMsgService(nullptr);
    }
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    ui::RecordingMsgService msgs_;
    bool ok_ = false;
};

// Water from 7 to 12 degC (or ethylene glycol 30 % from -4 to 0 degC) for
// `kw` kW of every model of a family.
void duty(CBrineCalc &c, bool glycol, int16_t iFami, double kw)
{
    ST_SEL_BRI &s = c.stSel;
    s = ST_SEL_BRI{};
    s.flCapReq = kw;
    s.flTemIng = glycol ? -4 : 7;
    s.flTemUsc = glycol ? 0 : 12;
    s.flTemAri = glycol ? 5 : 20;
    s.flUmiRel = glycol ? 85 : 68;
    s.flFluMod = 2.0;
    s.flMaxDP = 70;
    s.iCodFlu = glycol ? 2 : 1;
    s.flMixF0 = glycol ? 13 : 1;
    s.iFami = iFami;
    s.iVelVen = 3;
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
}

void BM_BrineSelection(benchmark::State &state)
{
    static Folder folder;
    if (!folder.ok()) {
        state.SkipWithError("no program folder");
        return;
    }
    giMaxUniBri = 5;
    CBrineCalc c;
    const bool glycol = state.range(0) != 0;
    const auto fam = static_cast<int16_t>(state.range(1));
    int64_t ratings = 0;
    int rows = 0;
    for (auto _ : state) {
        duty(c, glycol, fam, glycol ? 30 : 20);
        const int64_t before = lH2ORatings();
        if (!c.bSelezione(1)) {
            state.SkipWithError("the selection found nothing");
            return;
        }
        ratings += lH2ORatings() - before;
        ++rows;
    }
    state.counters["ratings/s"] = benchmark::Counter(static_cast<double>(ratings), benchmark::Counter::kIsRate);
    state.counters["ratings"] = benchmark::Counter(static_cast<double>(ratings) / rows);
}
// Args: glycol (0 water, 1 glycol), family (3 industrial, 4 cubic).
// The engine's ratings alone, as a scan hands them over: every header variant
// of every brine-cooler model of the catalogue in turn, one unit, water from
// 7 to 12 degC; "items_per_second" is the ratings per second.
void BM_BrineRatings(benchmark::State &state)
{
    static Folder folder;
    if (!folder.ok()) {
        state.SkipWithError("no program folder");
        return;
    }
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
