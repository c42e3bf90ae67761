// A fixed list of coils of every kind, each rated on a new engine through the
// public interface, compared with the ratings stored in golden/ratings.txt.
//
// To write the file again from the engine as it stands (after a deliberate
// change of the results), run the test with VARNEL_WRITE_GOLDEN=1 and review
// the difference before committing it.
#include "GoldenCases.h"
#include "support/Golden.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace OndrixCoil;
using drvtest::DriverTest;
using drvtest::GoldenCase;
using drvtest::goldenCases;

namespace {

// The results compared, in the order of the file's columns.
struct Field {
    // The same text heads this value's column when the file is written, so renaming a field breaks
    // the match with every stored row.
    const char *name;
    // Reads one result from an engine that has already run Calcolo, widened to double for writing
    // and comparing.
    std::function<double(Calcoli &)> get;
};

// Built once on first call; the order of these entries is the order of the columns, and the test
// checks that the file has exactly as many columns as there are entries.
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

// One stored row: the code Calcolo returned, then the values in the file's column order.
struct Rating {
    int code = 0;
    std::vector<double> values;
};

std::string goldenPath()
{
    return testsupport::sourceFile(QStringLiteral("tests/coil/driver/golden/ratings.txt")).toStdString();
}

// Blank lines and lines starting with '#' are skipped; the row whose first cell is "name" gives
// the column names after "code", and every other row gives a case name, a code and values. A later
// row with the same name replaces an earlier one, and a file that cannot be opened yields an empty
// map.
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
        // std::stoi and std::stod throw on a cell that is not a number.
        r.code = std::stoi(cell);
        while (std::getline(s, cell, '\t'))
            r.values.push_back(std::stod(cell));
        out[name] = r;
    }
    return out;
}

// Up to nine significant digits, so 0.1f widened to double is written as 0.100000001.
std::string number(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

} // namespace

TEST_F(DriverTest, EveryKindOfCoilRatesAsTheGoldenFileSays)
{
    const bool write = testsupport::bWriteGolden();
    std::vector<std::string> columns;
    // Writing needs no stored file, so the columns are only filled when reading.
    const auto golden = write ? std::map<std::string, Rating>{} : readGolden(columns);
    if (!write) {
        ASSERT_FALSE(golden.empty()) << goldenPath();
        // A file written from a different list of fields fails here rather than comparing values
        // against the wrong names.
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
        // A fresh engine for each case, so no input or result from an earlier case can carry over.
        engine = Calcoli::Create();
        engine->setMessageSink(sink);
        drvtest::setCase(*engine, gc);
        const int16_t code = engine->Calcolo();
        std::vector<double> values;
        for (const Field &f : fields())
            values.push_back(f.get(*engine));
        // Each row goes into the text whether writing or comparing, so in write mode the file gets
        // every case.
        file << gc.name << '\t' << code;
        for (double v : values)
            file << '\t' << number(v);
        file << '\n';
        if (write)
            continue;

        const auto it = golden.find(gc.name);
        ASSERT_NE(it, golden.end()) << "not in the golden file";
        EXPECT_EQ(code, it->second.code);
        // A failed rating's values are not compared, only its code.
        if (code != 0 || it->second.code != 0)
            continue;
        for (size_t i = 0; i < values.size(); ++i) {
            const double want = it->second.values[i];
            const double got = values[i];
            // Allowed gap is 1e-4 of the larger magnitude plus 1e-7: for a golden 10.0, 10.0009
            // passes (limit about 0.0010001) and 10.002 fails; two zeros pass exactly.
            EXPECT_LE(std::fabs(got - want), 1e-4 * std::max(std::fabs(want), std::fabs(got)) + 1e-7)
                << fields()[i].name << ": " << number(got) << ", golden " << number(want);
        }
    }
    if (write) {
        // Written once, after every case has run, replacing the whole file.
        std::ofstream out(goldenPath());
        out << file.str();
        ASSERT_TRUE(out.good()) << goldenPath();
    }
}
