// The working fluid, the engine database and the per-engine state.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "platform/db/Database.h"
#include "platform/vb/RuntimeError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace OndrixCoil;

namespace {

struct Row {
    double t, rho, cp, k, nu;
};

// A table of data/engine/fit (tab-separated, # comments).
std::vector<Row> readTable(const std::string &relative)
{
    std::ifstream in(testsupport::sourceFile(QString::fromStdString(relative)).toStdString());
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        Row r{};
        s >> r.t >> r.rho >> r.cp >> r.k >> r.nu;
        rows.push_back(r);
    }
    return rows;
}

struct Props {
    float dt, condl, Denl, Viscl, cpl;
};

Props evaluate(Calcoli &engine, const std::string &pos, float t)
{
    engine.Refrig()->setPosrefr(pos);
    engine.Refrig()->Refral(t, engine.Refrig()->Posrefr());
    return {engine.dt(), engine.condl(), engine.Denl(), engine.Viscl(), engine.cpl()};
}

TEST(Fluid, PositionCodeGainsItsLeadingZero)
{
    clRefrigeranti r;
    for (auto [in, out] : {std::pair<const char *, const char *>{"5", "05"}, {"05", "05"},
                           {"15", "15"}, {"-01", "-01"}, {"", ""}}) {
        r.setPosrefr(in);
        EXPECT_EQ(r.Posrefr(), out);
    }
}

// Independent data: water (NIST Chemistry WebBook, IAPWS formulations), in
// the engine's units.
TEST(Fluid, WaterAgainstIapwsTable)
{
    auto engine = Calcoli::Create();
    const auto rows = readTable("data/engine/fit/source/water-nist.tsv");
    ASSERT_EQ(rows.size(), 11u);
    for (const Row &r : rows) {
        const Props p = evaluate(*engine, "01", static_cast<float>(r.t));
        EXPECT_EQ(p.dt, 0);
        EXPECT_NEAR(p.Denl, r.rho, r.rho * 0.01) << r.t;
        EXPECT_NEAR(p.cpl, r.cp * 1000, r.cp * 1000 * 0.01) << r.t;
        // this table has the dynamic viscosity in mPa s before the conductivity
        const double mu = r.k, k = r.nu;
        EXPECT_NEAR(p.condl, k, k * 0.01) << r.t;
        const double nu = mu * 1e-3 / r.rho;
        EXPECT_NEAR(p.Viscl, nu, nu * 0.03) << r.t;
    }
}

// Every fluid row against the table it was fitted to, over its range, as the
// engine evaluates it: within the fit's limits (0.2 % density and specific
// heat, 0.5 % conductivity, 1.5 % viscosity; the table's six figures and
// the float results add 0.01 %). The rows whose viscosity spans the most
// decades hold the polynomial of its logarithm.
TEST(Fluid, GlycolRowsReproduceTheirTables)
{
    auto engine = Calcoli::Create();
    for (const char *code : {"11", "12", "13", "14", "15", "21", "22", "23", "24", "25"}) {
        SCOPED_TRACE(code);
        const auto rows = readTable(std::string("data/engine/fit/derived/") + code + ".tsv");
        ASSERT_GT(rows.size(), 10u);
        for (const Row &r : rows) {
            const Props p = evaluate(*engine, code, static_cast<float>(r.t));
            EXPECT_NEAR(p.Denl, r.rho, r.rho * 0.0021) << r.t;
            EXPECT_NEAR(p.cpl, r.cp, r.cp * 0.0021) << r.t;
            EXPECT_NEAR(p.condl, r.k, r.k * 0.0051) << r.t;
            EXPECT_NEAR(p.Viscl, r.nu, r.nu * 0.0151) << r.t;
        }
        EXPECT_EQ(engine->Refrig()->tempmin(), static_cast<float>(rows.front().t));
        EXPECT_EQ(engine->Refrig()->tempmax(), static_cast<float>(rows.back().t));
        EXPECT_TRUE(engine->Refrig()->glicole());
        const std::string c = code;
        EXPECT_EQ(engine->Refrig()->lnviscl(), c == "15" || c == "24" || c == "25");
    }
    // Water keeps the polynomial of the viscosity itself.
    evaluate(*engine, "01", 20);
    EXPECT_FALSE(engine->Refrig()->lnviscl());
}

// Each glycol row reaches down to the freezing point of the catalogue's
// fluid list and up to 90 degC at least (the dry coolers' reference runs).
// Across the range the properties move as a glycol solution's do: density and
// viscosity fall with temperature, specific heat and conductivity rise; and
// at one temperature the richer mixture is denser and more viscous and has
// the lower specific heat and conductivity.
TEST(Fluid, GlycolPropertiesFollowTemperatureAndConcentration)
{
    auto engine = Calcoli::Create();
    struct Row {
        const char *code;
        float freezing;
    };
    const std::vector<std::vector<Row>> families = {
        {{"11", -3.4f}, {"12", -7.9f}, {"13", -14}, {"14", -22.3f}, {"15", -33.8f}},
        {{"21", -3.3f}, {"22", -7.1f}, {"23", -12.7f}, {"24", -21.1f}, {"25", -33.5f}}};
    for (const auto &family : families) {
        const Row *leaner = nullptr;
        for (const Row &row : family) {
            SCOPED_TRACE(row.code);
            evaluate(*engine, row.code, 20);
            const float lo = engine->Refrig()->tempmin(), hi = engine->Refrig()->tempmax();
            EXPECT_EQ(lo, row.freezing);
            EXPECT_GE(hi, 90);
            Props before = evaluate(*engine, row.code, lo);
            for (float t = lo + 0.25f; t <= hi; t += 0.25f) {
                const Props p = evaluate(*engine, row.code, t);
                ASSERT_LT(p.Denl, before.Denl) << t;
                ASSERT_LT(p.Viscl, before.Viscl) << t;
                ASSERT_GT(p.cpl, before.cpl) << t;
                ASSERT_GT(p.condl, before.condl) << t;
                before = p;
            }
            if (leaner) {
                evaluate(*engine, leaner->code, 20);
                const float from = std::max(lo, engine->Refrig()->tempmin());
                const float to = std::min(hi, engine->Refrig()->tempmax());
                for (float t = from; t <= to; t += 1) {
                    const Props rich = evaluate(*engine, row.code, t);
                    const Props lean = evaluate(*engine, leaner->code, t);
                    ASSERT_GT(rich.Denl, lean.Denl) << t;
                    ASSERT_GT(rich.Viscl, lean.Viscl) << t;
                    ASSERT_LT(rich.cpl, lean.cpl) << t;
                    ASSERT_LT(rich.condl, lean.condl) << t;
                }
            }
            leaner = &row;
        }
    }
}

TEST(Fluid, WaterAbove100IsTakenAt100)
{
    auto engine = Calcoli::Create();
    const Props at100 = evaluate(*engine, "01", 100);
    const Props at120 = evaluate(*engine, "01", 120);
    EXPECT_EQ(at120.Denl, at100.Denl);
    EXPECT_EQ(at120.Viscl, at100.Viscl);
    // Another code is evaluated where it is asked.
    const Props g100 = evaluate(*engine, "11", 100);
    const Props g120 = evaluate(*engine, "11", 120);
    EXPECT_NE(g120.Denl, g100.Denl);
}

TEST(Fluid, LoadsOnlyWhenThePositionChanges)
{
    auto engine = Calcoli::Create();
    auto refrig = engine->Refrig();
    // A new fluid object with no position: nothing to load, zeros.
    refrig->Refral(20, "");
    EXPECT_EQ(refrig->loadCount(), 0);
    EXPECT_EQ(engine->Denl(), 0);

    evaluate(*engine, "01", 20);
    evaluate(*engine, "01", 30);
    EXPECT_EQ(refrig->loadCount(), 1);
    evaluate(*engine, "12", 30);
    EXPECT_EQ(refrig->loadCount(), 2);
    EXPECT_EQ(refrig->Nome(), "Glicole etilenico 20%");
    // The calculation clears the loaded position to force a reload.
    runState(*engine).posrefrcaricata.clear();
    evaluate(*engine, "12", 30);
    EXPECT_EQ(refrig->loadCount(), 3);
}

TEST(Fluid, CallerDefinedFluidChangesNothing)
{
    auto engine = Calcoli::Create();
    engine->setDenl(1111);
    engine->setdt(7);
    auto refrig = engine->Refrig();
    refrig->setPosrefr("-01");
    refrig->Refral(20, "-01");
    EXPECT_EQ(refrig->tiporef(), "<New>");
    EXPECT_EQ(refrig->loadCount(), 0);
    EXPECT_EQ(engine->Denl(), 1111);
    EXPECT_EQ(engine->dt(), 7);
    // Another position with Refr "-01": the row is loaded, nothing evaluated.
    refrig->setPosrefr("01");
    refrig->Refral(20, "-01");
    EXPECT_EQ(refrig->loadCount(), 1);
    EXPECT_EQ(engine->Denl(), 1111);
}

TEST(Fluid, TwoEnginesGiveTheSameProperties)
{
    auto a = Calcoli::Create();
    const Props pa = evaluate(*a, "13", 10);
    auto b = Calcoli::Create(); // b is now the current engine
    const Props pb = evaluate(*b, "13", 10);
    EXPECT_EQ(pa.Denl, pb.Denl);
    EXPECT_EQ(pa.Viscl, pb.Viscl);
    EXPECT_EQ(pa.cpl, pb.cpl);
    EXPECT_EQ(b->Refrig()->loadCount(), 1); // b loaded its own row

    // A fluid object handed to a new engine holds the row of its position:
    // the new engine does not take another object's row for its own.
    auto c = Calcoli::Create();
    auto fresh = std::make_shared<clRefrigeranti>();
    fresh->setPosrefr("13");
    runState(*c).posrefrcaricata = "13";
    c->setRefrig(fresh);
    c->Refrig()->Refral(10, "13");
    EXPECT_EQ(c->Denl(), pa.Denl);
    EXPECT_EQ(c->cpl(), pa.cpl);

    // The other engine's values are its own.
    EXPECT_EQ(a->Denl(), pa.Denl);
    b->setDenl(0);
    EXPECT_EQ(a->Denl(), pa.Denl);
}

TEST(Fluid, MissingRowRaises)
{
    auto engine = Calcoli::Create();
    engine->Refrig()->setPosrefr("99");
    try {
        engine->Refrig()->Refral(20, "99");
        FAIL() << "no error";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 3021);
    }
    EXPECT_EQ(runState(*engine).posrefrcaricata, "");
}

TEST(Fluid, SaturationSearchesAreBounded)
{
    auto engine = Calcoli::Create();
    auto cc = engine->CalcComuni();
    engine->Refrig()->setPosrefr("01");
    // Water rows carry no saturation pressure: the search ends at its bound.
    EXPECT_EQ(cc->invtp("01", 1.0f), -500);
    // No glide: the dew point equals the mean temperature.
    EXPECT_NEAR(cc->calc_tgasdatmedioglide("01", 37.3f), 37.3f, 0.01);
    // Outside the range: the temperature asked is returned.
    EXPECT_EQ(cc->calc_tgasdatmedioglide("01", 150.0f), 150.0f);
}

TEST(EngineState, CurrentEngineFollowsCreationAndScope)
{
    auto a = Calcoli::Create();
    auto b = Calcoli::Create();
    EXPECT_EQ(&oCalcoli(), b.get());
    {
        Calcoli::Scope scope(*a);
        EXPECT_EQ(&oCalcoli(), a.get());
    }
    EXPECT_EQ(&oCalcoli(), b.get());
    EXPECT_EQ(a->Batt()->TipoBatt(), "W");
    EXPECT_EQ(a->Batt(), a->Batt());
    a->setBatt(nullptr);
    EXPECT_EQ(a->Batt()->TipoBatt(), "");

    // A thread with no engine of its own has no current engine.
    int number = 0;
    std::thread([&] {
        try {
            oCalcoli();
        } catch (const vb::RuntimeError &e) {
            number = e.number();
        }
    }).join();
    EXPECT_EQ(number, vb::errObjectNotSet);

    auto c = CreateObjectAs<Calcoli>("OndrixCoil.Calcoli");
    EXPECT_EQ(&oCalcoli(), c.get());
    EXPECT_TRUE(CreateObjectAs<clbundle>("OndrixCoil.clbundle"));
    EXPECT_THROW(CreateObject("OndrixCoil.Nothing"), vb::RuntimeError);
    EXPECT_THROW(CreateObjectAs<clTubi>("OndrixCoil.clbundle"), vb::RuntimeError);
}

TEST(EngineState, DatabaseOverrideAndMissingDatabase)
{
    testsupport::ProgramFolder folder;
    const QString copy = folder.file(QStringLiteral("data/OndrixCoil.db"));
    ASSERT_TRUE(QFile::exists(copy));
    auto previous = currentCalcoli();

    ::setenv(kEngineDbEnv, (folder.path() + QStringLiteral("/missing.db")).toUtf8().constData(), 1);
    EXPECT_THROW(Calcoli::Create(), vb::RuntimeError);
    EXPECT_EQ(currentCalcoli(), previous); // no object, current engine unchanged

    ::setenv(kEngineDbEnv, copy.toUtf8().constData(), 1);
    auto engine = Calcoli::Create();
    EXPECT_EQ(evaluate(*engine, "01", 20).Denl > 990, true);
    ::unsetenv(kEngineDbEnv);
}

// A refrigerant row used as a single-phase fluid, in a copy of the database.
TEST(Fluid, RefrigerantRowAsLiquidOrGas)
{
    testsupport::ProgramFolder folder;
    const std::string copy = folder.file(QStringLiteral("data/OndrixCoil.db")).toStdString();
    {
        db::Connection cn;
        cn.Open(copy);
        cn.Execute("INSERT INTO Refrigeranti (Posizione, tiporef, Nome, gas, tempmin, tempmax, "
                   "denl0, viscl0, cpl0, condl0, denv0, viscv0, cpv0, condv0, psat0, hv0, dt0) "
                   "VALUES ('30', 'HFC', 'R1', 'G', -40, 60, 1200, 2000, 1.2, 0.08, 30, 120, 0.9, "
                   "0.012, 500, 400, 0)");
    }
    ::setenv(kEngineDbEnv, copy.c_str(), 1);
    struct Case {
        const char *type;
        uint8_t gol;
        const char *name;
        float Denl, Viscl, cpl, psat;
    } cases[] = {
        {"W", 1, "R1 LIQUID", 1200, 2000 / (1200 * 1e7f), 1200, -1},
        {"W", 2, "R1 GAS", 30, 120 / (30 * 1e7f), 900, -1},
        {"w", 1, "R1 LIQUID", 1200, 2000, 1.2f, -1}, // no conversion, no vapour
        {"E", 1, "R1 LIQUID", 1200, 2000, 1.2f, 500},
        {"W", 3, "R1", 1200, 2000 / (1200 * 1e7f), 1200, -1},
    };
    for (const Case &c : cases) {
        auto engine = Calcoli::Create();
        engine->setpsat(-1);
        engine->Batt()->setTipoBatt(c.type);
        engine->Refrig()->setgol(c.gol);
        engine->Refrig()->setPosrefr("30");
        engine->Refrig()->Refral(10, "30");
        EXPECT_EQ(engine->Refrig()->Nome(), c.name) << c.type << int(c.gol);
        EXPECT_FLOAT_EQ(engine->Denl(), c.Denl) << c.type << int(c.gol);
        EXPECT_FLOAT_EQ(engine->Viscl(), c.Viscl) << c.type << int(c.gol);
        EXPECT_FLOAT_EQ(engine->cpl(), c.cpl) << c.type << int(c.gol);
        EXPECT_FLOAT_EQ(engine->psat(), c.psat) << c.type << int(c.gol);
    }
    ::unsetenv(kEngineDbEnv);
}

// A row whose viscl holds the logarithm of the viscosity: the liquid's
// viscosity is its exponential, a gas row's viscosity (viscv) is taken as it
// stands. A database written before the column existed holds plain
// polynomials and reads so.
TEST(Fluid, LogarithmicViscosityRow)
{
    testsupport::ProgramFolder folder;
    const std::string copy = folder.file(QStringLiteral("data/OndrixCoil.db")).toStdString();
    const double lnViscl = std::log(2000.0);
    {
        db::Connection cn;
        cn.Open(copy);
        cn.Execute("INSERT INTO Refrigeranti (Posizione, tiporef, Nome, gas, tempmin, tempmax, "
                   "denl0, viscl0, lnviscl, cpl0, condl0, denv0, viscv0, cpv0, condv0, psat0, "
                   "hv0, dt0) VALUES ('31', 'HFC', 'R2', 'G', -40, 60, 1200, " +
                   std::to_string(lnViscl) + ", -1, 1.2, 0.08, 30, 120, 0.9, 0.012, 500, 400, 0)");
    }
    ::setenv(kEngineDbEnv, copy.c_str(), 1);
    {
        auto engine = Calcoli::Create();
        engine->Refrig()->setgol(1);
        EXPECT_NEAR(evaluate(*engine, "31", 10).Viscl, 2000 / (1200 * 1e7), 2000 / (1200 * 1e7) * 1e-6);
        EXPECT_TRUE(engine->Refrig()->lnviscl());
        engine->Refrig()->setgol(2);
        runState(*engine).posrefrcaricata.clear();
        EXPECT_FLOAT_EQ(evaluate(*engine, "31", 10).Viscl, 120 / (30 * 1e7f));
        EXPECT_FALSE(engine->Refrig()->lnviscl());
        // Back on a liquid row of the logarithm, then one of the plain polynomial.
        engine->Refrig()->setgol(0);
        const Props rich = evaluate(*engine, "15", -30);
        EXPECT_TRUE(engine->Refrig()->lnviscl());
        EXPECT_GT(rich.Viscl, 3e-5);
        EXPECT_LT(rich.Viscl, 4.5e-5);
        evaluate(*engine, "14", 20);
        EXPECT_FALSE(engine->Refrig()->lnviscl());
        // The caller's coefficients follow the flag the caller sets.
        engine->Refrig()->setviscl0(static_cast<float>(std::log(1e-6)));
        engine->Refrig()->setviscl1(0);
        engine->Refrig()->setviscl2(0);
        engine->Refrig()->setviscl3(0);
        engine->Refrig()->setviscl4(0);
        engine->Refrig()->setviscl5(0);
        engine->Refrig()->setviscl6(0);
        engine->Refrig()->setlnviscl(true);
        engine->Refrig()->Refral(20, "14");
        EXPECT_NEAR(engine->Viscl(), 1e-6, 1e-12);
    }
    {
        db::Connection cn;
        cn.Open(copy);
        cn.Execute("ALTER TABLE Refrigeranti DROP COLUMN lnviscl");
    }
    {
        auto engine = Calcoli::Create();
        engine->Refrig()->setgol(1);
        EXPECT_FLOAT_EQ(evaluate(*engine, "31", 10).Viscl,
                        static_cast<float>(static_cast<float>(lnViscl) / (1200 * 1e7)));
        EXPECT_FALSE(engine->Refrig()->lnviscl());
    }
    ::unsetenv(kEngineDbEnv);
}

} // namespace
