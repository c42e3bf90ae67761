// Recordsets over a catalogue-sized table: opening (all rows fetched at
// once), walking with fields read by name, and a keyed lookup with a bound
// parameter, as the selection windows do per candidate.
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <string>

namespace {

constexpr int kRows = 5000;

// A database file with kRows model rows, built once for all benchmarks.
class Catalogue {
public:
    Catalogue()
    {
        path_ = dir_.filePath("bench.db").toStdString();
        sqlite3 *db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE ColdItem (pkItem INTEGER PRIMARY KEY, szModel TEXT COLLATE NOCASE,"
                     " iFam INTEGER, iGam INTEGER, iItmType INTEGER, flResa REAL, flPortAria REAL,"
                     " flPrezzo REAL, szNote TEXT COLLATE NOCASE, iNdxV INTEGER)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO ColdItem VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string model = "EVA " + std::to_string(100 + i % 400) + "-" + std::to_string(i);
            sqlite3_bind_int(st, 1, i + 1);
            sqlite3_bind_text(st, 2, model.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, i % 12);
            sqlite3_bind_int(st, 4, i % 40);
            sqlite3_bind_int(st, 5, (i % 3 == 0) ? 9 : 1);
            sqlite3_bind_double(st, 6, 1.5 + (i % 97) * 0.75);
            sqlite3_bind_double(st, 7, 800.0 + (i % 53) * 120.0);
            sqlite3_bind_double(st, 8, 950.0 + (i % 211) * 13.5);
            if (i % 5 == 0)
                sqlite3_bind_null(st, 9);
            else
                sqlite3_bind_text(st, 9, "standard", -1, SQLITE_STATIC);
            sqlite3_bind_int(st, 10, i);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        cnn.Open(path_);
    }

    db::Connection cnn;

private:
    QTemporaryDir dir_;
    std::string path_;
};

Catalogue &catalogue()
{
    static Catalogue c;
    return c;
}

void BM_OpenWholeTable(benchmark::State &state)
{
    Catalogue &c = catalogue();
    db::Recordset rs;
    for (auto _ : state) {
        rs.Open("SELECT * FROM ColdItem ORDER BY iNdxV", c.cnn);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenWholeTable)->Unit(benchmark::kMillisecond);

void BM_WalkFieldsByName(benchmark::State &state)
{
    Catalogue &c = catalogue();
    db::Recordset rs;
    rs.Open("SELECT * FROM ColdItem ORDER BY iNdxV", c.cnn);
    for (auto _ : state) {
        double sum = 0;
        size_t chars = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            sum += rs.Fields("flResa").toNumber() + rs.Fields("FLPREZZO").toNumber();
            chars += rs.Fields("szModel").toText().size();
            benchmark::DoNotOptimize(rs.Fields("szNote").isNull());
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkFieldsByName)->Unit(benchmark::kMillisecond);

void BM_FilteredByKindBit(benchmark::State &state)
{
    Catalogue &c = catalogue();
    db::Recordset rs;
    for (auto _ : state) {
        rs.Open("SELECT szModel, flResa FROM ColdItem WHERE (iItmType/8)%2=1 AND iFam=? ORDER BY flPrezzo",
                c.cnn, {3});
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_FilteredByKindBit)->Unit(benchmark::kMicrosecond);

void BM_KeyedLookup(benchmark::State &state)
{
    Catalogue &c = catalogue();
    db::Recordset rs;
    int key = 1;
    for (auto _ : state) {
        rs.Open("SELECT * FROM ColdItem WHERE pkItem=?", c.cnn, {key});
        benchmark::DoNotOptimize(rs.Fields("flResa"));
        key = key % kRows + 1;
    }
}
BENCHMARK(BM_KeyedLookup)->Unit(benchmark::kMicrosecond);

} // namespace
