// One whole dry-cooler selection over the seed catalogue, as "&Calcolo" runs
// it: the scan of the chosen range from its largest model, every candidate
// rated by the coil engine, the accepted rows moved into the result table.
// The time per iteration is the time the user waits for the selection;
// "ratings/s" counts the engine's ratings in that time.
#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/drycooler/DryCalc.h"
#include "app/selection/SelHelpers.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MsgService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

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
    static Folder folder;
    if (!folder.ok()) {
        state.SkipWithError("no program folder");
        return;
    }
    const Range &r = kRanges[state.range(0)];
    CDryCalc c;
    int64_t ratings = 0;
    int runs = 0;
    for (auto _ : state) {
        duty(c, r, static_cast<double>(state.range(1)), state.range(2) != 0);
        const int64_t before = lH2ORatings();
        if (!c.bSelezione(1)) {
            state.SkipWithError("the selection found nothing");
            return;
        }
        ratings += lH2ORatings() - before;
        ++runs;
    }
    state.counters["ratings/s"] = benchmark::Counter(static_cast<double>(ratings), benchmark::Counter::kIsRate);
    state.counters["ratings"] = benchmark::Counter(static_cast<double>(ratings) / runs);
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
