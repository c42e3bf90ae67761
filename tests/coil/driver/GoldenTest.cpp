// A fixed list of coils of every kind, each rated on a new engine through the
// public interface, compared with the ratings stored in golden/ratings.txt.
//
// To write the file again from the engine as it stands (after a deliberate
// change of the results), run the test with VARNEL_WRITE_GOLDEN=1 and review
// the difference before committing it.
#include "DriverFixture.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;

namespace {

using Tweak = std::function<void(Calcoli &)>;

struct GoldenCase {
    std::string name;
    Coil coil;
    Tweak tweak; // inputs set after the coil's own
};

Coil heating()
{
    return Coil{}; // hot water 70/60 on geometry 05 heating air at 20 degC
}

Coil glycol()
{
    Coil k; // dry cooler: 30 % ethylene glycol at 45 degC, 2 kg/s
    k.position = "08";
    k.heightMm = 1110;
    k.lengthMm = 2000;
    k.circuits = 30;
    k.airIn = 30;
    k.rhIn = 40;
    k.airFlow = 15000;
    k.fluid = "13";
    k.fluidIn = 45;
    k.fluidOut = 0;
    k.flowMode = 2;
    k.fluidFlow = 2;
    return k;
}

Coil wet()
{
    Coil k; // chilled water 7/12 cooling and drying air at 27 degC, 50 %
    k.heightMm = 900;
    k.lengthMm = 1500;
    k.rows = 6;
    k.circuits = 15;
    k.airIn = 27;
    k.rhIn = 50;
    k.airFlow = 6000;
    k.fluidIn = 7;
    k.fluidOut = 12;
    return k;
}

Coil partlyWet()
{
    Coil k = wet(); // the first rows stay above the dew point
    k.rows = 4;
    k.rhIn = 40;
    return k;
}

Coil with(Coil k, const std::function<void(Coil &)> &f)
{
    f(k);
    return k;
}

// Headers given by the caller: mode 1, copper, outside diameter in mm.
Tweak givenHeader(float diameterMm, uint8_t count)
{
    return [=](Calcoli &e) {
        e.Batt()->setSeldiacoll(1);
        e.Coll()->setMatColl("CU");
        e.Coll()->setDcollExt(diameterMm);
        e.setNcoll(count);
    };
}

Tweak both(Tweak a, Tweak b)
{
    return [=](Calcoli &e) {
        a(e);
        b(e);
    };
}

std::vector<GoldenCase> goldenCases()
{
    std::vector<GoldenCase> cases;
    const auto add = [&](std::string name, Coil k, Tweak t = nullptr) {
        cases.push_back({std::move(name), std::move(k), std::move(t)});
    };

    // Header modes on a heating, a dry-cooler and a wet coil.
    for (uint8_t h : {0, 2, 3}) {
        add("heating, headers " + std::to_string(h), with(heating(), [&](Coil &k) { k.headers = h; }));
        add("glycol, headers " + std::to_string(h), with(glycol(), [&](Coil &k) { k.headers = h; }));
        add("wet, headers " + std::to_string(h), with(wet(), [&](Coil &k) { k.headers = h; }));
    }
    add("heating, headers given", heating(), givenHeader(35, 1));
    add("glycol, two headers given", glycol(), givenHeader(42, 2));
    add("wet, headers given", wet(), givenHeader(28, 1));
    add("heating, headers given, none set", with(heating(), [](Coil &k) { k.headers = 1; }));
    add("heating, standard headers, geometry without them",
        with(heating(), [](Coil &k) { k.headers = 3; k.position = "04"; }));
    add("heating, header search over several headers",
        with(heating(), [](Coil &k) { k.rows = 8; k.heightMm = 1500; k.circuits = 150; }));

    // Flow modes.
    add("heating, volume flow", with(heating(), [](Coil &k) { k.flowMode = 1; k.fluidFlow = 3000; }));
    add("heating, mass flow", with(heating(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 0.5f; }));
    add("wet, volume flow", with(wet(), [](Coil &k) { k.flowMode = 1; k.fluidFlow = 4000; }));
    add("wet, mass flow", with(wet(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 1.2f; }));
    add("glycol, temperatures", with(glycol(), [](Coil &k) { k.flowMode = 0; k.fluidOut = 40; }));

    // Regimes and arrangements.
    add("wet", wet());
    add("wet, parallel flow", with(wet(), [](Coil &k) { k.arrangement = 1; }));
    add("wet, cross-flow", with(wet(), [](Coil &k) { k.arrangement = 2; k.rows = 4; }));
    add("partly wet", partlyWet());
    add("partly wet, parallel flow", with(partlyWet(), [](Coil &k) { k.arrangement = 1; }));
    add("partly wet, mass flow", with(partlyWet(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 1.0f; }));
    add("dry cooling above the dew point",
        with(wet(), [](Coil &k) { k.rhIn = 30; k.fluidIn = 14; k.fluidOut = 18; }));
    add("wet, humid air", with(wet(), [](Coil &k) { k.rhIn = 90; k.rows = 2; k.airFlow = 9000; }));
    add("wet, saturated air", with(wet(), [](Coil &k) { k.rhIn = 100; k.rows = 3; }));
    add("wet, cold water and much air",
        with(wet(), [](Coil &k) { k.rhIn = 85; k.fluidIn = 2; k.fluidOut = 5; k.rows = 2; k.airFlow = 12000; }));
    add("one row, cooling near the dew point",
        with(wet(), [](Coil &k) { k.rows = 1; k.rhIn = 45; k.fluidIn = 12; k.fluidOut = 15; }));
    add("one row, wet", with(wet(), [](Coil &k) { k.rows = 1; k.rhIn = 70; }));
    add("one row, fan coil, surface above the dew point",
        with(wet(), [](Coil &k) {
            k.position = "07";
            k.rows = 1;
            k.lengthMm = 665;
            k.heightMm = 764;
            k.circuits = 16;
            k.finPitchMm = 2.0175f;
            k.airFlow = 9985;
            k.airIn = 27.44f;
            k.rhIn = 60.8f;
            k.fluidIn = 5.39f;
            k.fluidOut = 10.15f;
        }),
        [](Calcoli &e) {
            e.setApplicazione(1);
            e.Batt()->setec(0);
        });
    add("one row, humid air, surface above the dew point",
        with(wet(), [](Coil &k) {
            k.position = "08";
            k.rows = 1;
            k.lengthMm = 1047;
            k.heightMm = 445;
            k.circuits = 6;
            k.finPitchMm = 2.62f;
            k.airFlow = 11964;
            k.airIn = 24.48f;
            k.rhIn = 91.4f;
            k.fluidIn = 15.68f;
            k.fluidOut = 20.96f;
        }));
    add("wet, outlet near saturation",
        with(wet(), [](Coil &k) { k.rows = 4; k.rhIn = 60; k.airIn = 32; k.fluidIn = 2; k.fluidOut = 6; k.airFlow = 2000; }));
    add("one row, heating", with(heating(), [](Coil &k) { k.rows = 1; }));
    add("propylene glycol below zero",
        with(glycol(), [](Coil &k) {
            k.fluid = "23";
            k.fluidIn = -3;
            k.fluidFlow = 1.5f;
            k.airIn = 4;
            k.rhIn = 85;
            k.rows = 6;
            k.circuits = 20;
        }));
    add("propylene glycol below zero, temperatures",
        with(glycol(), [](Coil &k) {
            k.fluid = "23";
            k.flowMode = 0;
            k.fluidIn = -3;
            k.fluidOut = 0;
            k.airIn = 4;
            k.rhIn = 85;
            k.rows = 6;
            k.circuits = 20;
        }));

    // Every fin geometry, heating and wet.
    for (std::string pos : {"01", "02", "03", "04", "06", "07", "09", "10", "31"}) {
        const float pitch = pos == "10" || pos == "31" ? 4.5f : 2.5f;
        const auto geometry = [&](Coil &k) {
            k.position = pos;
            k.rows = 4;
            k.heightMm = 800;
            k.circuits = 8;
            k.finPitchMm = pitch;
        };
        add("geometry " + pos + ", heating", with(heating(), geometry));
        add("geometry " + pos + ", wet", with(wet(), geometry));
    }

    // Circuits, rows from a duty, air inputs, applications, options.
    add("tubes per circuit", heating(), [](Calcoli &e) {
        e.Batt()->setNalimNts(1);
        e.Batt()->setnts(8);
    });
    for (float maxDrop : {10.0f, 40.0f})
        add("largest fluid drop " + std::to_string(static_cast<int>(maxDrop)) + " kPa", heating(),
            [=](Calcoli &e) {
                e.Batt()->setNalimNts(2);
                e.Batt()->setMaxDPR(maxDrop);
            });
    add("largest fluid drop, wet", wet(), [](Calcoli &e) {
        e.Batt()->setNalimNts(2);
        e.Batt()->setMaxDPR(25);
    });
    add("largest fluid drop out of reach",
        with(heating(), [](Coil &k) { k.rows = 2; k.heightMm = 300; k.airFlow = 4000; }),
        [](Calcoli &e) {
            e.Batt()->setNalimNts(2);
            e.Batt()->setMaxDPR(0.5f);
        });
    add("more circuits than tubes", heating(), [](Calcoli &e) {
        e.Batt()->setFlag1(1);
        e.Batt()->setNtubi(31);
        e.Batt()->setnr(2);
        e.Batt()->setNalim(200);
    });
    add("rows from a capacity", heating(), [](Calcoli &e) {
        e.Batt()->setNrReTus(1);
        e.Batt()->setResa10(40);
    });
    add("rows from an outlet temperature", heating(), [](Calcoli &e) {
        e.Batt()->setNrReTus(2);
        e.Batt()->setTariaUsc10(45);
    });
    add("rows from an outlet temperature, wet", wet(), [](Calcoli &e) {
        e.Batt()->setNrReTus(2);
        e.Batt()->setTariaUsc10(16);
    });
    add("rows from a capacity, wet, circuits searched", wet(), [](Calcoli &e) {
        e.Batt()->setNrReTus(1);
        e.Batt()->setResa10(30);
        e.Batt()->setNalimNts(2);
        e.Batt()->setMaxDPR(30);
    });
    add("forced nominal rating", wet(), [](Calcoli &e) {
        e.Batt()->setNrReTusForce(true);
        e.Batt()->setTariaUsc10(17);
    });
    add("air mass flow", heating(), [](Calcoli &e) {
        e.Batt()->setMass(1);
        e.Batt()->setMassica(1.8f);
    });
    add("face velocity", wet(), [](Calcoli &e) {
        e.Batt()->setMass(2);
        e.Batt()->setVf(2.5f);
    });
    add("fan curve", heating(), [](Calcoli &e) {
        auto b = e.Batt();
        auto v = e.Vent();
        b->setMass(3);
        b->setNumeroFans(2);
        v->setMc1(1500);
        v->setPa1(120);
        v->setMc2(2500);
        v->setPa2(100);
        v->setMc3(3500);
        v->setPa3(70);
        v->setMc4(4500);
        v->setPa4(20);
    });
    add("wet bulb given", wet(), [](Calcoli &e) {
        e.Batt()->setUrBu(1);
        e.Batt()->setTbUmido(20);
    });
    add("fan coil", with(wet(), [](Coil &k) { k.position = "04"; }),
        [](Calcoli &e) { e.setApplicazione(1); });
    // An air-handling unit takes the tubes and fins the caller sets.
    const Tweak airHandlingUnit = [](Calcoli &e) {
        e.setApplicazione(2);
        e.setCTA(true);
        e.Tubi()->setdia(9.52f);
        e.Tubi()->setSptub(0.0003f);
        e.Tubi()->setDit(0.00892f);
        e.Aletta()->setSpal(0.00012f);
    };
    add("air-handling unit", with(wet(), [](Coil &k) { k.position = "04"; }), airHandlingUnit);
    add("air-handling unit, heating", heating(), airHandlingUnit);
    add("fouling and oversizing", wet(), [](Calcoli &e) {
        e.Batt()->setfouling_internal(0.0001f);
        e.Batt()->setfouling_external(0.0002f);
        e.Batt()->setSurfaceOverDim(10);
    });
    add("steam-table air, heating", heating(), [](Calcoli &e) { e.CalcComuni()->setAir_superH(true); });
    add("steam-table air, wet", wet(), [](Calcoli &e) {
        e.CalcComuni()->setAir_superH(true);
        e.Batt()->setUrBu(2);
        e.setxingr(0.011f);
    });
    add("copper fins", heating(), [](Calcoli &e) { e.Batt()->setTypAll(2); });
    add("altitude", wet(), [](Calcoli &e) { e.Batt()->setAltitudine(1500); });
    add("both headers and circuits searched", glycol(),
        both([](Calcoli &e) { e.Batt()->setNalimNts(2); }, [](Calcoli &e) { e.Batt()->setMaxDPR(60); }));
    return cases;
}

// The results compared, in the order of the file's columns.
struct Field {
    const char *name;
    std::function<double(Calcoli &)> get;
};

const std::vector<Field> &fields()
{
    static const std::vector<Field> f = {
        {"resa", [](Calcoli &e) { return e.resa(); }},
        {"qqsens", [](Calcoli &e) { return e.qqsens(); }},
        {"tariausc", [](Calcoli &e) { return e.tariausc(); }},
        {"urariausc", [](Calcoli &e) { return e.urariausc(); }},
        {"xusc", [](Calcoli &e) { return e.xusc(); }},
        {"tbuusc", [](Calcoli &e) { return e.tbuusc(); }},
        {"AcquaCond", [](Calcoli &e) { return e.AcquaCond(); }},
        {"dpv", [](Calcoli &e) { return e.dpv(); }},
        {"DpvSecca", [](Calcoli &e) { return e.DpvSecca(); }},
        {"dpr", [](Calcoli &e) { return e.dpr(); }},
        {"DPcoll", [](Calcoli &e) { return e.Coll()->DPcoll(); }},
        {"Ncoll", [](Calcoli &e) { return e.Ncoll(); }},
        {"DcollExt", [](Calcoli &e) { return e.Coll()->DcollExt(); }},
        {"tuscfl", [](Calcoli &e) { return e.Refrig()->tuscfl(); }},
        {"Portglo", [](Calcoli &e) { return e.Refrig()->Portglo(); }},
        {"Volumetrica", [](Calcoli &e) { return e.Volumetrica(); }},
        {"hil", [](Calcoli &e) { return e.hil(); }},
        {"Ul", [](Calcoli &e) { return e.Ul(); }},
        {"Portaria", [](Calcoli &e) { return e.Batt()->Portaria(); }},
        {"Nalim", [](Calcoli &e) { return e.Batt()->Nalim(); }},
        {"nts", [](Calcoli &e) { return e.Batt()->nts(); }},
        {"nr", [](Calcoli &e) { return e.Batt()->nr(); }},
        {"Resa10", [](Calcoli &e) { return e.Batt()->Resa10(); }},
        {"TariaUsc10", [](Calcoli &e) { return e.Batt()->TariaUsc10(); }},
        {"Dpr10", [](Calcoli &e) { return e.Batt()->Dpr10(); }},
        {"Dpcoll10", [](Calcoli &e) { return e.Coll()->Dpcoll10(); }},
        {"qqsens10", [](Calcoli &e) { return e.qqsens10(); }},
        {"volx", [](Calcoli &e) { return e.volx(); }},
        {"tuscflx", [](Calcoli &e) { return e.Refrig()->tuscflx(); }},
        {"PesoAppr", [](Calcoli &e) { return e.PesoAppr(); }},
    };
    return f;
}

struct Rating {
    int code = 0;
    std::vector<double> values;
};

std::string goldenPath()
{
    return testsupport::sourceFile(QStringLiteral("tests/coil/driver/golden/ratings.txt")).toStdString();
}

std::map<std::string, Rating> readGolden(std::vector<std::string> &columns)
{
    std::map<std::string, Rating> out;
    std::ifstream in(goldenPath());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string name, cell;
        std::getline(s, name, '\t');
        if (name == "name") {
            std::getline(s, cell, '\t'); // code
            while (std::getline(s, cell, '\t'))
                columns.push_back(cell);
            continue;
        }
        Rating r;
        std::getline(s, cell, '\t');
        r.code = std::stoi(cell);
        while (std::getline(s, cell, '\t'))
            r.values.push_back(std::stod(cell));
        out[name] = r;
    }
    return out;
}

std::string number(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

} // namespace

TEST_F(DriverTest, EveryKindOfCoilRatesAsTheGoldenFileSays)
{
    const bool write = std::getenv("VARNEL_WRITE_GOLDEN") != nullptr;
    std::vector<std::string> columns;
    const auto golden = write ? std::map<std::string, Rating>{} : readGolden(columns);
    if (!write) {
        ASSERT_FALSE(golden.empty()) << goldenPath();
        ASSERT_EQ(columns.size(), fields().size());
    }

    std::ostringstream file;
    file << "# Ratings of tests/coil/driver/GoldenTest.cpp, each on a new engine.\n";
    file << "name\tcode";
    for (const Field &f : fields())
        file << '\t' << f.name;
    file << '\n';

    for (const GoldenCase &gc : goldenCases()) {
        SCOPED_TRACE(gc.name);
        engine = Calcoli::Create();
        engine->setMessageSink(sink);
        set(gc.coil);
        if (gc.tweak)
            gc.tweak(*engine);
        const int16_t code = engine->Calcolo();
        std::vector<double> values;
        for (const Field &f : fields())
            values.push_back(f.get(*engine));
        file << gc.name << '\t' << code;
        for (double v : values)
            file << '\t' << number(v);
        file << '\n';
        if (write)
            continue;

        const auto it = golden.find(gc.name);
        ASSERT_NE(it, golden.end()) << "not in the golden file";
        EXPECT_EQ(code, it->second.code);
        if (code != 0 || it->second.code != 0)
            continue;
        for (size_t i = 0; i < values.size(); ++i) {
            const double want = it->second.values[i];
            const double got = values[i];
            EXPECT_LE(std::fabs(got - want), 1e-4 * std::max(std::fabs(want), std::fabs(got)) + 1e-7)
                << fields()[i].name << ": " << number(got) << ", golden " << number(want);
        }
    }
    if (write) {
        std::ofstream out(goldenPath());
        out << file.str();
        ASSERT_TRUE(out.good()) << goldenPath();
    }
}
