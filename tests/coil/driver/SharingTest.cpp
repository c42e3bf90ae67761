// Engines read their database's tables once, share them per database file,
// rate without the database, and rate on several threads at once as each
// would alone.
#include "GoldenCases.h"

#include "platform/db/Database.h"

#include <array>
#include <thread>

using namespace OndrixCoil;
using drvtest::DriverTest;
using drvtest::GoldenCase;
using drvtest::goldenCases;

namespace {

// The results a selection reads, to compare ratings exactly.
using Results = std::array<float, 10>;

Results resultsOf(Calcoli &e)
{
    return {e.resa(),          e.qqsens(), e.tariausc(),           e.xusc(),
            e.dpr(),           e.dpv(),    e.Coll()->DPcoll(),     e.Refrig()->tuscfl(),
            e.Refrig()->Portglo(), e.Batt()->Nalim()};
}

struct Rated {
    int16_t code = 0;
    Results results{};
};

Rated rateCase(Calcoli &e, const GoldenCase &gc)
{
    drvtest::setCase(e, gc);
    Rated r;
    r.code = e.Calcolo();
    r.results = resultsOf(e);
    return r;
}

} // namespace

TEST_F(DriverTest, EnginesOfOneDatabaseFileShareTablesReadOnce)
{
    auto other = Calcoli::Create();
    EXPECT_EQ(engineState(*engine).tables, engineState(*other).tables);

    // A row written into the file afterwards: the engines created from then
    // on read the file again; the existing ones keep what they read.
    {
        db::Connection cn;
        cn.Open(folder.file("data/OndrixCoil.db").toStdString());
        cn.Execute("UPDATE InsertErrors SET szItalian = 'Righe mancanti' WHERE id = 1000");
    }
    auto later = Calcoli::Create();
    EXPECT_NE(engineState(*later).tables, engineState(*engine).tables);
    for (auto e : {engine, later}) {
        e->setMessageSink(sink);
        e->setTypeErrorOutput(1);
        drvtest::setCoil(*e, drvtest::heating());
        e->Batt()->setnr(0);
        sink->boxes.clear();
        EXPECT_EQ(e->Calcolo(), 1001);
        ASSERT_EQ(sink->boxes.size(), 1u);
        EXPECT_EQ(sink->boxes[0].text == "Righe mancanti", e == later);
    }
}

TEST_F(DriverTest, ARatingReadsNoDatabase)
{
    // Every kind of coil, its inputs set (the tube type and a given header
    // diameter look their values up) and a refusal with its text, with the
    // engine's connection closed: nothing may need it.
    std::vector<Rated> open;
    for (const GoldenCase &gc : goldenCases())
        open.push_back(rateCase(*engine, gc));

    auto closed = Calcoli::Create();
    engineDb(*closed).close();
    size_t i = 0;
    for (const GoldenCase &gc : goldenCases()) {
        SCOPED_TRACE(gc.name);
        const Rated r = rateCase(*closed, gc);
        EXPECT_EQ(r.code, open[i].code);
        EXPECT_EQ(r.results, open[i].results);
        ++i;
    }
    closed->setMessageSink(sink);
    closed->setTypeErrorOutput(1);
    closed->Batt()->setLpacco(0);
    EXPECT_EQ(closed->Calcolo(), 1007);
    ASSERT_FALSE(sink->boxes.empty());
    EXPECT_EQ(sink->boxes.back().text, "La lunghezza del pacco alettato deve essere maggiore di zero");
}

TEST_F(DriverTest, EnginesOnFourThreadsRateAsOneEngineAlone)
{
    // The list rated twice over on one engine, on this thread.
    const std::vector<GoldenCase> cases = goldenCases();
    const auto rateList = [&cases](Calcoli &e) {
        std::vector<Rated> out;
        for (int round = 0; round < 2; ++round)
            for (const GoldenCase &gc : cases)
                out.push_back(rateCase(e, gc));
        return out;
    };
    const std::vector<Rated> alone = rateList(*engine);

    // The same on four threads at once, each on an engine of its own, on a
    // database file no engine has read yet: the engines read it together.
    testsupport::ProgramFolder fresh;
    testsupport::useEngineDbOf(fresh);
    constexpr int kThreads = 4;
    std::vector<std::vector<Rated>> byThread(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            auto e = Calcoli::Create();
            byThread[t] = rateList(*e);
        });
    for (std::thread &th : threads)
        th.join();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(byThread[t].size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "thread " << t << ": " << cases[i % cases.size()].name);
            EXPECT_EQ(byThread[t][i].code, alone[i].code);
            EXPECT_EQ(byThread[t][i].results, alone[i].results);
        }
    }
}
