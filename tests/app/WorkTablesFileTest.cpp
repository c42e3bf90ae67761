// The work tables are the program's own scratch tables in memory: a
// selection of every line, the capacity tables and the refills of the grid's
// sort copy, the lines of a print to file and the fin-pitch list leave the
// catalogue file unwritten (SQLite's file change counter stays where it
// was), while the durable tables of the catalogue are written as ever; and
// tables of those names in a catalogue file, of whatever columns, change
// nothing of a start or of a selection.
#include "app/brine/calc/BrineCalc.h"
#include "app/catalog/CatItem.h"
#include "app/catalog/OpzCbo.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/calc/ConRating.h"
#include "app/drycooler/calc/DryCalc.h"
#include "app/output/Cart.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/ReseCalc.h"
#include "support/EngineSupport.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>

namespace {

class WorkTablesFile : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        testsupport::useEngineDbOf(*folder);
        ASSERT_NO_FATAL_FAILURE(StartProgram(".", false));
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        ProgramFixture::TearDown();
    }

    quint32 counter() const { return testsupport::fileChangeCounter(folder->file(QStringLiteral("Varnel.db"))); }
};

// The rows of a table, as the program's connection sees it.
long rows(const char *table)
{
    const auto r = testsupport::catRows(std::string("SELECT count(*) FROM ") + table);
    return r.empty() ? -1 : static_cast<long>(r[0][0].toInteger());
}

long unitCoolers()
{
    ST_SEL_AER st;
    st.iFami = 1;
    st.flTemCel = 0;
    st.flDeltaT = 8;
    st.flTemEva = -8;
    st.flCapReq = 25000;
    st.iMinUni = 1;
    st.szFreDes = "R404A";
    st.iVelVen = 3;
    st.flCoScam = 1;
    vClrItmAppo();
    vSetFlgOpzMoto(0, 0);
    EXPECT_EQ(unitcooler::eSelezione(st, unitcooler::flGetDtMax(st.szFreDes, st.iFami, 0), 15, false),
              unitcooler::SelOutcome::Done);
    const ST_OPZ none;
    vCalcPrzItmAppo(1, 1, none, none, none, none, none);
    return rows("ItmAppo");
}

long capacityTable()
{
    unitcooler::ST_RESE st;
    st.iMode = 0;
    st.flTCel0 = -10;
    st.flTCel1 = 0;
    st.flTCelStp = 5;
    st.flDt0 = 6;
    st.flDt1 = 8;
    st.flDtStp = 1;
    st.flTEva = st.flTCel0 - st.flDt0;
    EXPECT_TRUE(unitcooler::bFillItmRese(2, 2, "", 3));
    unitcooler::stCalcRese(st, "R404A");
    return rows("ItmRese");
}

long condensers()
{
    ST_FRE fre;
    fre.szDes = "R404A";
    EXPECT_TRUE(bLoadStFre(fre));
    ST_SEL_CON st;
    st.iSelBase = 2;
    st.flCapCon = 50;
    st.flTemCon = 45;
    st.flTemAri = 30;
    st.iFluAri = 1;
    st.szFreDes = "R404A";
    st.flDesurr = 25;
    st.flCoScam = 1;
    st.iFami = 10;
    st.iGamm = 1;
    condenser::vCalcDuty(st, fre);
    vSetFlgOpzMoto(0, 0);
    CWorkRefill refill;
    vClrItmAppo();
    condenser::eSelezione(st, "");
    EXPECT_TRUE(refill.bEnd());
    return rows("ItmAppo");
}

long brineCoolers()
{
    giMaxUniBri = 5; // the window's unit limit
    CBrineCalc c;
    ST_SEL_BRI &s = c.stSel;
    s.flCapReq = 20;
    s.flTemIng = 7;
    s.flTemUsc = 12;
    s.flTemAri = 20;
    s.flUmiRel = 68;
    s.flFluMod = 2.0;
    s.flMaxDP = 70;
    s.iCodFlu = 1;
    s.flMixF0 = 1;
    s.iFami = 3;
    s.iVelVen = 3;
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
    EXPECT_TRUE(c.bSelezione(1));
    return rows("H2OAppo") > 0 ? rows("ItmAppo") : 0;
}

long dryCoolers()
{
    CDryCalc c;
    ST_SEL_DRY &s = c.stSel;
    s.flCapReq = 100;
    s.flTemIng = 40;
    s.flTemUsc = 35;
    s.iFluMod = 2;
    s.flTemAri = 25;
    s.flMaxDP = 70;
    s.iCodFlu = 2;
    s.flMixF0 = 13;
    s.iFami = 30;
    s.iGamm = 11;
    s.iFluAri = 1;
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
    EXPECT_TRUE(c.bSelezione(1));
    return rows("H2OAppo") > 0 ? rows("ItmAppo") : 0;
}

long gridAndPrintFile()
{
    EXPECT_TRUE(bFillTbSort({{"IN10-305", "1"}, {"IN10-405", "2"}}));
    CWorkRefill refill;
    vClrTbPrt0();
    bInsTbPrt0({"Modello", "Resa"});
    EXPECT_TRUE(refill.bEnd());
    return rows("TbSort") * rows("TbPrt0");
}

long finPitches()
{
    QComboBox cmb;
    vLoadPasAleCbo(&cmb, 0, 0, 3, -1);
    return cmb.count() > 0 ? rows("TbPasApp") : 0;
}

TEST_F(WorkTablesFile, SelectionsOfEveryLineLeaveTheCatalogueFileUnwritten)
{
    const struct {
        const char *what;
        std::function<long()> run; // the rows it left in its work table
    } cases[] = {
        {"unit coolers", unitCoolers},  {"capacity table", capacityTable}, {"condensers", condensers},
        {"brine coolers", brineCoolers}, {"dry coolers", dryCoolers},       {"grid and print file", gridAndPrintFile},
        {"fin pitches", finPitches},
    };
    const quint32 start = counter();
    ASSERT_NE(start, 0u);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const quint32 before = counter();
        EXPECT_GT(c.run(), 0) << "nothing selected";
        EXPECT_EQ(counter(), before) << "the catalogue file was written";
    }
    // The work tables were made in memory, none in the file, and the
    // durable tables still reach the file.
    db::Connection other;
    other.Open(folder->file(QStringLiteral("Varnel.db")).toStdString());
    db::Recordset rs;
    rs.Open("SELECT count(*) AS n FROM sqlite_master WHERE name IN "
            "('ItmAppo','H2OAppo','ItmRese','TbSort','TbPrt0','TbPasAp','TbPasApp')",
            other);
    EXPECT_EQ(rs.Fields("n").toInteger(), 0);
    ST_CART cart;
    cart.iType = 1;
    cart.szCod = "IN10-305";
    cart.i_Qta = 1;
    ASSERT_TRUE(bAddCartRow(cart));
    EXPECT_EQ(counter(), start + 1);
}

// ---- A catalogue file whose own work tables are not the program's ---------

// A candidate table as an older or a hand-mended catalogue may hold it: the
// columns of a candidate row with those of `asText` declared TEXT, with or
// without the smaller flow (flPorMin), and one stale row of its own.
std::vector<std::string> fileCandidateTable(const std::string &table, const std::set<std::string> &asText,
                                            bool withPorMin)
{
    std::string cols = "lCnt INTEGER PRIMARY KEY AUTOINCREMENT";
    const auto add = [&](const std::string &name, const char *type) {
        cols += ", " + name + " " + (asText.count(name) ? "TEXT COLLATE NOCASE" : type);
    };
    for (const ItmField &f : vItmWorkFields())
        add(f.szName, f.kind == ItmField::Txt ? "TEXT COLLATE NOCASE" : f.kind == ItmField::Dbl ? "REAL" : "INTEGER");
    add("flLimTem", "REAL");
    add("flTArUsc", "REAL");
    if (withPorMin)
        add("flPorMin", "REAL");
    for (const char *p : {"Tot", "App", "Lis", "Opz", "Sca", "Car", "Ali", "Ven", "Sbr", "Wat"})
        add(std::string("flPzo") + p, "REAL");
    return {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + " (" + cols + ")",
            "INSERT INTO " + table + " (szCod, flLimTem, flTArUsc) VALUES ('stale row of the file', '7.5', '7.5')"};
}

// The REAL columns of a candidate row.
const std::vector<std::string> &numberColumns()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const ItmField &f : vItmWorkFields())
            if (f.kind == ItmField::Dbl)
                v.emplace_back(f.szName);
        for (const char *n : {"flLimTem", "flTArUsc", "flPorMin", "flPzoTot", "flPzoApp"})
            v.emplace_back(n);
        return v;
    }();
    return names;
}

// The numbers of the rows a selection left in ItmAppo, as the program's field
// reader gives them under the decimal symbol in use: the REAL columns of
// each row.
std::vector<std::vector<double>> shownNumbers()
{
    std::vector<std::vector<double>> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY lCnt", rs));
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
        std::vector<double> row;
        for (const std::string &n : numberColumns())
            row.push_back(flVar2Dbl(rs[n]));
        out.push_back(row);
    }
    return out;
}

// What a start keeps of the durable tables: the cart and the RZT editors'
// motors, fans and curves, each table's rows as one text.
std::vector<std::string> durableRows(const std::function<std::vector<std::vector<vb::Variant>>(const std::string &)> &read)
{
    std::vector<std::string> out;
    for (const char *t : {"TbCart", "HdrCarr", "TbRztMoto", "TbRztVent", "TbRztCurv"}) {
        std::string all = t;
        for (const auto &row : read(std::string("SELECT * FROM ") + t + " ORDER BY 1, 2")) {
            all += "\n";
            for (const vb::Variant &v : row) {
                if (v.isNull())
                    all += "NULL|";
                else if (v.isInteger())
                    all += std::to_string(v.toInteger()) + "|";
                else if (v.isDouble())
                    all += (std::ostringstream() << std::setprecision(17) << v.toNumber()).str() + "|";
                else
                    all += v.toText() + "|";
            }
        }
        out.push_back(all);
    }
    return out;
}

class FileWorkTables : public ProgramFixture {
protected:
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        ProgramFixture::TearDown();
    }

    // A fresh program folder whose catalogue file is spoiled by `sql` and
    // holds a cart row and a user's RZT motor besides.
    void Prepare(const std::vector<std::string> &sql)
    {
        testsupport::vStopProgram();
        folder = std::make_unique<testsupport::ProgramFolder>();
        testsupport::vEnterProgramFolder(*folder);
        testsupport::useEngineDbOf(*folder);
        db::Connection cnn;
        cnn.Open(path());
        cnn.Execute("INSERT INTO TbCart (iRowN, iType, iFami, iGamm, i_Qta, szCod, szDes, szOpt, szCus, szNo0, szNo1) "
                    "VALUES (1, 1, 1, 1, 2, 'IN10-305', 'Aeroevaporatore', '', 'Cliente', 'nota 1', 'nota 2')");
        cnn.Execute("INSERT INTO HdrCarr (iRowN, szCus, szNo0, szNo1) VALUES (1, 'Cliente', 'nota 1', 'nota 2')");
        cnn.Execute("INSERT INTO TbRztMoto (pkMoto, szDesc, iNdxVi, flTMax, iNumPo, flVolt, flFreq, fl_Rpm, flCosF, "
                    "flAmpe, i_Flag, bMotOn, szNote) VALUES (9901, 'Motore dell''utente', 99, 65.5, 6, 400, 50, "
                    "905.5, 0.82, 1.35, 0, -1, 'aggiunto a mano')");
        for (const std::string &s : sql)
            cnn.Execute(s);
    }

    std::string path() const { return folder->file(QStringLiteral("Varnel.db")).toStdString(); }

    std::vector<std::string> fileDurableRows() const
    {
        db::Connection cnn;
        cnn.Open(path());
        return durableRows([&](const std::string &sql) {
            std::vector<std::vector<vb::Variant>> out;
            db::Recordset rs;
            rs.Open(sql, cnn);
            for (; !rs.Eof(); rs.MoveNext()) {
                out.emplace_back();
                for (int i = 0; i < rs.FieldCount(); ++i)
                    out.back().push_back(rs.Fields(i));
            }
            return out;
        });
    }
};

// The work tables are the program's own: a catalogue file whose tables of
// those names declare a figure TEXT, lack the smaller flow of a previous
// version or are not there at all starts, and every line's selection reads
// its numbers back as numbers under either decimal symbol, as on the file
// as built; the cart and the RZT editors' rows in the file are kept, and the
// file's own work tables are neither read nor written.
TEST_F(FileWorkTables, StartAndSelectWhateverTheFileHoldsUnderTheirNames)
{
    const auto both = [](const std::set<std::string> &asText, bool withPorMin) {
        auto sql = fileCandidateTable("ItmAppo", asText, withPorMin);
        for (std::string &s : fileCandidateTable("H2OAppo", asText, withPorMin))
            sql.push_back(s);
        return sql;
    };
    struct Case {
        const char *what;
        std::vector<std::string> spoil;
    } cases[] = {
        // The unit coolers' and brine coolers' limit temperature, the dry
        // coolers' air outlet.
        {"ItmAppo with flLimTem declared TEXT", fileCandidateTable("ItmAppo", {"flLimTem", "flResaPu"}, true)},
        {"H2OAppo with flLimTem and flTArUsc declared TEXT",
         fileCandidateTable("H2OAppo", {"flLimTem", "flTArUsc", "flPorFlu"}, true)},
        {"work tables of the previous version, without flPorMin", both({}, false)},
        {"no work tables at all",
         {"DROP TABLE IF EXISTS ItmAppo", "DROP TABLE IF EXISTS H2OAppo", "DROP TABLE IF EXISTS ItmRese",
          "DROP TABLE IF EXISTS TbSort", "DROP TABLE IF EXISTS TbPrt0", "DROP TABLE IF EXISTS TbPasAp",
          "DROP TABLE IF EXISTS TbPasApp"}},
    };
    const auto select = [] {
        std::vector<std::vector<std::vector<double>>> shown;
        EXPECT_GT(unitCoolers(), 0);
        shown.push_back(shownNumbers());
        EXPECT_GT(brineCoolers(), 0);
        shown.push_back(shownNumbers());
        EXPECT_GT(dryCoolers(), 0);
        shown.push_back(shownNumbers());
        return shown;
    };

    // The figures of the file as built.
    Prepare({});
    ASSERT_NO_FATAL_FAILURE(StartProgram(".", false));
    const auto built = select();
    ASSERT_EQ(built.size(), 3u);
    for (const auto &line : built)
        ASSERT_FALSE(line.empty());

    for (const Case &c : cases) {
        for (const char *sep : {",", "."}) {
            SCOPED_TRACE(std::string(c.what) + ", decimal symbol " + sep);
            Prepare(c.spoil);
            const auto kept = fileDurableRows();
            msgs.clear();
            StartProgram(sep, false);
            if (!CDatabase::instance().connection("VARNEL") || !errors().empty()) {
                ADD_FAILURE() << "refused at the start: " << lastError();
                continue;
            }
            const auto shown = select();
            EXPECT_TRUE(errors().empty()) << lastError();
            const char *lines[] = {"unit coolers", "brine coolers", "dry coolers"};
            for (size_t l = 0; l < built.size() && l < shown.size(); ++l) {
                SCOPED_TRACE(lines[l]);
                EXPECT_EQ(shown[l].size(), built[l].size());
                for (size_t r = 0; r < built[l].size() && r < shown[l].size(); ++r) {
                    // The figures of a row that differ, by their columns.
                    std::ostringstream differ;
                    for (size_t c = 0; c < built[l][r].size(); ++c)
                        if (shown[l][r][c] != built[l][r][c])
                            differ << " " << numberColumns()[c] << " " << std::setprecision(17) << shown[l][r][c]
                                   << " for " << built[l][r][c] << ";";
                    EXPECT_EQ(differ.str(), "") << "row " << r;
                }
            }
            EXPECT_EQ(durableRows([](const std::string &sql) { return testsupport::catRows(sql); }), kept);
            testsupport::vStopProgram();
            // The durable tables reached the file; the file's own tables of
            // the work tables' names hold what they held (the stale row of one
            // written here, nothing in one as built).
            EXPECT_EQ(fileDurableRows(), kept);
            db::Connection cnn;
            cnn.Open(path());
            db::Recordset rs;
            rs.Open("SELECT name FROM sqlite_master WHERE name IN ('ItmAppo','H2OAppo') ORDER BY name", cnn);
            for (; !rs.Eof(); rs.MoveNext()) {
                const std::string t = rs.Fields(0).toText();
                db::Recordset rows;
                rows.Open("SELECT szCod, flLimTem || '' FROM " + t, cnn);
                EXPECT_LE(rows.RecordCount(), 1) << t;
                for (; !rows.Eof(); rows.MoveNext()) {
                    EXPECT_EQ(rows.Fields(0).toText(), "stale row of the file") << t;
                    EXPECT_EQ(rows.Fields(1).toText(), "7.5") << t;
                }
            }
        }
    }
}

// The start still refuses a catalogue file that lacks a catalogue or a
// user table or a column of one, naming it, whatever its work tables.
TEST_F(FileWorkTables, AMissingCatalogueOrUserTableIsStillNamed)
{
    struct Case {
        const char *spoil;
        const char *why;
    } cases[] = {
        {"DROP TABLE TbCart", "manca la tabella TbCart"},
        {"ALTER TABLE TbRztCurv DROP COLUMN flSc", "manca la colonna flSc della tabella TbRztCurv"},
        {"DROP TABLE ColdItem", "manca la tabella ColdItem"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spoil);
        auto sql = fileCandidateTable("ItmAppo", {"flLimTem"}, false);
        sql.push_back(c.spoil);
        Prepare(sql);
        msgs.clear();
        folder->setCfg("SEPARATORE DECIMALE", ",");
        ASSERT_TRUE(vInitApp());
        EXPECT_FALSE(bOpenDatabases());
        EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr);
        const std::string text = lastError();
        EXPECT_EQ(text, "Database non utilizzabile: " + path() + "\r\n" + c.why);
    }
}

} // namespace
