// Runs one line's selection a number of times, after one selection that
// warms the program up (its statements, its engine object). Run under
// callgrind by count-instructions, which collects only inside
// selectRepeatedly and divides by the count: the instructions of one
// selection as a user repeats it.
//   selection_count <line> [count] [scale]
// line: unitcooler, condenser, brine (water), brineglycol, dry. With scale
// k (default 1) the line's model table holds k copies of each of its
// models (the code and the selection group of every copy its own), so that
// the cost of each step can be set against the size of the catalogue.
#include "app/catalog/CatalogSupport.h"
#include "app/core/State.h"
#include "app/selection/Pricing.h"
#include "app/selection/water/CoilH2O.h"
#include "bench/ProgramCopy.h"
#include "bench/brine/BrineDuty.h"
#include "bench/condenser/ConDuty.h"
#include "bench/drycooler/DryDuty.h"
#include "bench/unitcooler/AerDuty.h"
#include "platform/msg/MsgService.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

__attribute__((noinline)) void selectRepeatedly(const std::function<void()> &select, int count)
{
    for (int i = 0; i < count; ++i)
        select();
}

// k copies of every model of a kind in its table: the copy n has the code
// "<code>~n" and the selection group iSelMain + 2000 n.
bool bScaleModels(const std::string &table, int kindBit, int k)
{
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT name FROM pragma_table_info(?)", rs, {vb::Variant(table)}))
        return false;
    std::string cols;
    std::vector<std::string> names;
    for (; !rs.Eof(); rs.MoveNext()) {
        names.push_back(rs.Fields(0).toText());
        cols += (cols.empty() ? "" : ",") + names.back();
    }
    rs.Close();
    for (int n = 1; n < k; ++n) {
        std::string values;
        for (const std::string &c : names) {
            std::string v = c;
            if (c == "szCod")
                v = "szCod || '~" + std::to_string(n) + "'";
            else if (c == "iSelMain")
                v = "iSelMain + " + std::to_string(2000 * n);
            values += (values.empty() ? "" : ",") + v;
        }
        if (!bCatExec(kDbVarnel, "INSERT INTO " + table + " (" + cols + ") SELECT " + values + " FROM " + table +
                                     " WHERE ((iItmType/" + std::to_string(kindBit) +
                                     ")%2=1) AND instr(szCod, '~')=0"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <unitcooler|condenser|brine|brineglycol|dry> [count] [scale]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const std::string line = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 5;
    const int scale = argc > 3 ? std::atoi(argv[3]) : 1;

    ui::ScopedRecordingMsgService msgs;
    bench::StartedCopy program;
    ::setenv("ONDRIXCOIL_DB", (sys::programFolder() + "/data/OndrixCoil.db").c_str(), 1);
    if (!program.ok()) {
        std::fprintf(stderr, "the program folder did not open\n");
        return 1;
    }
    const int kindBit = line == "unitcooler" ? 1 : line == "condenser" ? 2 : line == "dry" ? 4 : 8;
    if (scale > 1 && !bScaleModels(kindBit == 1 || kindBit == 8 ? "ColdItem" : "Hot_Item", kindBit, scale)) {
        std::fprintf(stderr, "the catalogue could not be scaled\n");
        return 1;
    }

    long ratings = 0, rows = 0;
    std::function<void()> select;
    std::vector<ST_SEL_CON> conReqs;
    CBrineCalc brine;
    CDryCalc dry;
    if (line == "unitcooler") {
        stUsrCfg.flLmtInfGasEva = 15;
        stUsrCfg.flLmtSupGasEva = 25;
        select = [&] { aerbench::vSelectAll(ratings, rows); };
    } else if (line == "condenser") {
        vSetFlgOpzMoto(0, 0);
        conReqs = conbench::requests();
        select = [&] { conbench::vSelectAll(conReqs, ratings, rows); };
    } else if (line == "brine" || line == "brineglycol") {
        giMaxUniBri = 5;
        const bool glycol = line == "brineglycol";
        select = [&, glycol] {
            brinebench::duty(brine, glycol, glycol ? 3 : 4, glycol ? 30 : 20);
            const int64_t before = lH2ORatings();
            if (!brine.bSelezione(1))
                std::fprintf(stderr, "the selection found nothing\n");
            ratings += lH2ORatings() - before;
        };
    } else if (line == "dry") {
        select = [&] {
            drybench::duty(dry, drybench::kRanges[1], 200, false);
            const int64_t before = lH2ORatings();
            if (!dry.bSelezione(1))
                std::fprintf(stderr, "the selection found nothing\n");
            ratings += lH2ORatings() - before;
        };
    } else {
        std::fprintf(stderr, "unknown line %s\n", line.c_str());
        return 2;
    }
    select(); // the warm-up, not counted
    ratings = rows = 0;
    selectRepeatedly(select, count);
    std::printf("%s x%d: %d selections, %ld ratings each\n", line.c_str(), scale, count, count > 0 ? ratings / count : 0);
    return 0;
}
