#pragma once
// What the brine-cooler and dry-cooler benchmarks share: the program opened
// on a copy of the built program folder, and the loop that times whole
// selections and counts the engine's ratings in them.
#include "app/core/CDatabase.h"
#include "app/core/Startup.h"
#include "app/selection/water/CoilH2O.h"
#include "bench/ProgramCopy.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace waterbench {

// A copy of the built program folder, open as the program opens it, the
// engine on the copy's engine database and message boxes recorded.
class Folder {
public:
    Folder()
    {
        ::setenv("ONDRIXCOIL_DB", (sys::programFolder() + "/data/OndrixCoil.db").c_str(), 1);
        ok_ = vInitApp() && bOpenDatabases();
    }
    ~Folder()
    {
        CDatabase::instance().CloseConnection("DICTIO");
        CDatabase::instance().CloseConnection("RZTLCL");
        CDatabase::instance().CloseConnection("VARNEL");
        vReleaseInstance();
    }
    bool ok() const { return ok_; }

private:
    ui::ScopedRecordingMsgService msgs_;
    bench::ProgramCopy copy_;
    bool ok_ = false;
};

// The folder of the benchmarks, opened on first use; false (the benchmark
// skipped with its error) when it could not be opened.
inline bool bFolderOpen(benchmark::State &state)
{
    static Folder folder;
    if (!folder.ok()) {
        state.SkipWithError("no program folder");
        return false;
    }
    return true;
}

// Times whole selections: each iteration sets the duty (`duty`) and runs
// "&Calcolo" on it (c.bSelezione(1)); "ratings/s" counts the engine's
// ratings in that time, "ratings" the ratings of one selection.
template <class Calc, class Duty>
void vTimeSelections(benchmark::State &state, Calc &c, const Duty &duty)
{
    int64_t ratings = 0;
    int runs = 0;
    for (auto _ : state) {
        duty();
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

} // namespace waterbench
