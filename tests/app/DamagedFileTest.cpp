// A database file that lacks a column the program needs: refused at the
// start like any other damaged file, or, when the column goes missing while
// the program runs, reported by the write that meets the gap; either way the
// message names the file, the table and the column. The engine's database
// likewise, at the start. A column declared with a type that stores its
// values otherwise than the program's own is refused at the start by name
// too.
#include "OndrixCoil.h"
#include "app/catalog/CatalogHooks.h"
#include "app/output/Cart.h"
#include "app/rzt/window/RztHistory.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/db/Database.h"
#include "support/ModalHelper.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>

namespace {

class DamagedFile : public ProgramFixture {};

TEST_F(DamagedFile, MissingColumnIsNamedWithItsFileAndTable)
{
    struct Case {
        const char *file;  // the database file, in the program folder
        const char *table; // and the column dropped from it
        const char *column;
        // What meets the gap once the program has started; empty: the
        // column is dropped before the start, which refuses the file.
        std::function<void()> act;
        std::string head; // how the message begins
    } cases[] = {
        {"Varnel.db", "TbIso", "flCondut", {}, "Database non utilizzabile: "},
        // A table of the RZT editors, the user's own data.
        {"Varnel.db", "TbRztVent", "szNote", {}, "Database non utilizzabile: "},
        {"Varnel.db", "TbCart", "szNo1",
         [] {
             ST_CART st;
             st.iType = 8;
             st.szCod = "QXH 71";
             st.i_Qta = 1;
             EXPECT_FALSE(bAddCartRow(st));
         },
         "Errore nella scrittura del carrello\r\n"},
        {"RztLcl.db", "TbLclRzt0", "flCapReqL",
         [] { EXPECT_EQ(lSaveRztCalc(ST_RZT_CONF{}, ST_RZT_DAGG{}), 0); }, "Calcolo non salvato\r\n"},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        if (!first) {
            testsupport::vStopProgram();
            folder = std::make_unique<testsupport::ProgramFolder>();
            testsupport::vEnterProgramFolder(*folder);
        }
        first = false;
        const std::string path = folder->file(QString::fromLatin1(c.file)).toStdString();
        const auto drop = [&] {
            db::Connection cnn;
            cnn.Open(path);
            cnn.Execute(std::string("ALTER TABLE ") + c.table + " DROP COLUMN " + c.column);
        };
        if (!c.act) {
            drop();
            folder->setCfg("SEPARATORE DECIMALE", ".");
            ASSERT_TRUE(vInitApp());
            EXPECT_FALSE(bOpenDatabases());
            EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr) << "refused but left open";
        } else {
            ASSERT_NO_FATAL_FAILURE(StartProgram(".", false));
            drop();
            msgs.clear();
            c.act();
        }
        const std::string text = lastError();
        EXPECT_EQ(text.substr(0, c.head.size()), c.head) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("manca la colonna ") + c.column + " della tabella " + c.table),
                  std::string::npos)
            << text;
    }
}

// Declares one column of a table of a database file with another type, as
// a file rebuilt by hand would: the rows are copied into the table so
// declared, which stores them as its type makes them (a number in a TEXT
// column becomes a text such as '403.6').
void redeclare(const std::string &path, const std::string &table, const std::string &column, const std::string &type)
{
    db::Connection cnn;
    cnn.Open(path);
    db::Recordset rs;
    rs.Open("SELECT sql FROM sqlite_master WHERE type='table' AND name=?", cnn, {vb::Variant(table)});
    ASSERT_FALSE(rs.Eof()) << table;
    const std::string sql = rs.Fields(0).toText();
    const std::string changed = std::regex_replace(sql, std::regex("\\b" + column + "[ \t]+[A-Za-z]+"),
                                                   column + " " + type, std::regex_constants::format_first_only);
    ASSERT_NE(changed, sql) << table << "." << column;
    cnn.Execute("ALTER TABLE " + table + " RENAME TO Redeclared");
    cnn.Execute(changed);
    cnn.Execute("INSERT INTO " + table + " SELECT * FROM Redeclared");
    cnn.Execute("DROP TABLE Redeclared");
}

// The values of a column, each as its kind and its value, sorted: what the
// program reads of it.
std::vector<std::string> columnValues(db::Connection &cnn, const std::string &table, const std::string &column)
{
    std::vector<std::string> out;
    db::Recordset rs;
    rs.Open("SELECT " + column + " FROM " + table, cnn);
    for (; !rs.Eof(); rs.MoveNext()) {
        const vb::Variant v = rs.Fields(0);
        if (v.isNull())
            out.emplace_back("null");
        else if (v.isInteger())
            out.push_back("integer " + std::to_string(v.toInteger()));
        else if (v.isDouble())
            out.push_back("real " + (std::ostringstream() << std::setprecision(17) << v.toNumber()).str());
        else
            out.push_back("text " + v.toText());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The work tables as the previous version kept them in the catalogue file:
// the candidates without the smaller flow, the sort copy without its last
// column; a stale row in each candidate table.
std::vector<std::string> previousVersionWorkTables()
{
    std::vector<std::string> sql;
    for (const db::TempTable &t : CDatabase::vWorkTables("VARNEL")) {
        std::string columns = std::regex_replace(t.columns, std::regex("\\s*flPorMin REAL,"), "");
        columns = std::regex_replace(columns, std::regex(",\\s*sz21 TEXT COLLATE NOCASE"), "");
        EXPECT_EQ(columns.find("flPorMin"), std::string::npos);
        EXPECT_EQ(columns.find("sz21"), std::string::npos);
        sql.push_back("DROP TABLE IF EXISTS " + t.name);
        sql.push_back("CREATE TABLE " + t.name + " (" + columns + ")");
        if (columns.find("flResaUn") != std::string::npos)
            sql.push_back("INSERT INTO " + t.name + " (szCod, flResaUn) VALUES ('stale row', 1234.5)");
    }
    return sql;
}

// A column of a catalogue, history or dictionary table declared with a type
// of another affinity than the program's schema gives it stores its values
// otherwise (a capacity as the text '2558.0', a code as a number): the start
// is refused, naming the file, the table, the column and the type expected,
// and the file is not left open. A type of the same affinity (DOUBLE or
// FLOAT for REAL, BIGINT for INTEGER, VARCHAR for TEXT) or one that stores
// alike (NUMERIC for INTEGER) starts, and the program reads the column's
// values as from the file as built; so do the file as built and a previous
// version's, whose work tables differ.
TEST_F(DamagedFile, ColumnOfAnotherTypeIsNamedAtTheStart)
{
    struct Case {
        const char *file;     // the database file, in the program folder
        const char *name;     // its database name
        const char *table;    // the table and column redeclared (none: the file as it is)
        const char *column;
        const char *type;     // the type the file declares
        const char *expected; // the type named in the refusal; empty: it starts
        std::vector<std::string> spoil = {}; // statements run on the file first
    } cases[] = {
        // Numbers held as texts.
        {"Varnel.db", "VARNEL", "ColdItem", "flResaUn", "TEXT", "REAL"},
        {"Varnel.db", "VARNEL", "Hot_Item", "flResaUn", "TEXT", "REAL"},
        {"Varnel.db", "VARNEL", "TabLimTem", "flLimTem", "TEXT", "REAL"},
        {"Varnel.db", "VARNEL", "TbRztCurv", "flP1", "VARCHAR(12)", "REAL"},
        {"Varnel.db", "VARNEL", "TbGam", "iCalc", "TEXT", "INTEGER"},
        {"Varnel.db", "VARNEL", "TbRztMoto", "bMotOn", "CHAR(2)", "INTEGER"},
        {"RztLcl.db", "RZTLCL", "TbLclRzt0", "flTemAria", "TEXT", "REAL"},
        {"Dictio.db", "DICTIO", "TBDICTIONARY", "ID", "TEXT", "INTEGER"},
        // Lengths held as whole numbers (divided as integers), counts as
        // reals, codes as numbers, values as they came.
        {"Varnel.db", "VARNEL", "TbRztLePa", "flLenPac", "INTEGER", "REAL"},
        {"Varnel.db", "VARNEL", "ColdItem", "iNumMoto", "REAL", "INTEGER"},
        {"Varnel.db", "VARNEL", "TbCart", "szCod", "NUMERIC", "TEXT"},
        {"Varnel.db", "VARNEL", "TbFre", "flVT0", "", "REAL"},
        // Types that store the values alike.
        {"Varnel.db", "VARNEL", "ColdItem", "flResaUn", "DOUBLE", ""},
        {"Varnel.db", "VARNEL", "TbRztCurv", "flP1", "FLOAT", ""},
        {"Varnel.db", "VARNEL", "TbFre", "flVCo", "DOUBLE PRECISION", ""},
        {"Varnel.db", "VARNEL", "TbGam", "iCalc", "BIGINT", ""},
        {"Varnel.db", "VARNEL", "TbRztMoto", "bMotOn", "BOOLEAN", ""},
        {"Varnel.db", "VARNEL", "ColdItem", "szCod", "VARCHAR(30)", ""},
        {"RztLcl.db", "RZTLCL", "TbLclRzt0", "flTemAria", "FLOAT", ""},
        {"Dictio.db", "DICTIO", "TBDICTIONARY", "szEnglish", "CLOB", ""},
        // The file as built, and the previous version's.
        {"Varnel.db", "VARNEL", nullptr, nullptr, "", ""},
        {"Varnel.db", "VARNEL", nullptr, nullptr, "", "", previousVersionWorkTables()},
    };
    // Each case starts from the files as built, put back in one folder.
    std::map<std::string, QByteArray> asBuilt;
    for (const char *file : {"Varnel.db", "RztLcl.db", "Dictio.db"}) {
        QFile f(folder->file(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        asBuilt[file] = f.readAll();
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + (c.table ? std::string(c.table) + "." + c.column + " " + c.type
                                                           : c.spoil.empty() ? "as built" : "previous version"));
        testsupport::vStopProgram();
        testsupport::vEnterProgramFolder(*folder);
        for (const auto &[file, bytes] : asBuilt) {
            QFile f(folder->file(QString::fromStdString(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        const std::string path = folder->file(QString::fromLatin1(c.file)).toStdString();
        std::vector<std::string> built;
        {
            db::Connection cnn;
            cnn.Open(path);
            for (const std::string &s : c.spoil)
                cnn.Execute(s);
            if (c.table)
                built = columnValues(cnn, c.table, c.column);
        }
        if (c.table) {
            ASSERT_NO_FATAL_FAILURE(redeclare(path, c.table, c.column, c.type));
        }
        folder->setCfg("SEPARATORE DECIMALE", ".");
        msgs.clear();
        ASSERT_TRUE(vInitApp());
        const bool started = bOpenDatabases();
        db::Connection *cnn = CDatabase::instance().connection(c.name);
        if (*c.expected) {
            EXPECT_FALSE(started);
            EXPECT_EQ(cnn, nullptr) << "refused but left open";
            EXPECT_EQ(errors().size(), 1u);
            EXPECT_EQ(lastError(), "Database non utilizzabile: " + path + "\r\nla colonna " + c.column +
                                       " della tabella " + c.table + " non è di tipo " + c.expected);
            continue;
        }
        EXPECT_TRUE(started);
        EXPECT_TRUE(errors().empty()) << lastError();
        ASSERT_NE(cnn, nullptr);
        if (c.table) {
            EXPECT_EQ(columnValues(*cnn, c.table, c.column), built);
        }
    }
}

// The engine's database is checked once at the start as the program's own
// are: a start on a damaged one ends with the file and what is wrong with it.
TEST_F(DamagedFile, TheStartChecksTheEngineDatabase)
{
    const auto spoilLastPage = [](const std::string &path) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 8192);
        f.seek(f.size() - 4096);
        f.write(QByteArray(4096, '\x5a'));
    };
    const auto execute = [](const char *sql) {
        return [sql](const std::string &path) {
            db::Connection cnn;
            cnn.Open(path);
            cnn.Execute(sql);
        };
    };
    struct Case {
        const char *name;
        std::function<void(const std::string &)> spoil;
        bool starts;
        std::string why; // how the reason begins
    } cases[] = {
        {"sound", [](const std::string &) {}, true, ""},
        // A fluid table without the column holds plain polynomials.
        {"no lnviscl", execute("ALTER TABLE Refrigeranti DROP COLUMN lnviscl"), true, ""},
        {"no table", execute("DROP TABLE Sp007"), false, "manca la tabella Sp007"},
        {"no column", execute("ALTER TABLE Aletta DROP COLUMN maxtubi"), false,
         "manca la colonna maxtubi della tabella Aletta"},
        {"damaged page", spoilLastPage, false, ""},
        {"missing", [](const std::string &path) { QFile::remove(QString::fromStdString(path)); }, false, "14 "},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            testsupport::vStopProgram();
            folder = std::make_unique<testsupport::ProgramFolder>();
            testsupport::vEnterProgramFolder(*folder);
        }
        first = false;
        folder->setCfg("SEPARATORE DECIMALE", ".");
        const std::string path = folder->file("data/OndrixCoil.db").toStdString();
        ::setenv(OndrixCoil::kEngineDbEnv, path.c_str(), 1);
        c.spoil(path);
        vInstallCatalogHooks();
        vInstallEngineDbCheck();
        msgs.clear();
        if (c.starts) {
            testsupport::ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
            EXPECT_EQ(Main(), 0);
            EXPECT_TRUE(main.appeared());
            EXPECT_TRUE(errors().empty()) << lastError();
        } else {
            EXPECT_EQ(Main(), 1);
            ASSERT_EQ(msgs.boxes.size(), 1u);
            const std::string head = "Database non utilizzabile: " + path + "\r\n";
            const std::string text = lastError();
            EXPECT_EQ(text.substr(0, head.size()), head) << text;
            EXPECT_EQ(text.substr(head.size(), c.why.size()), c.why) << text;
            EXPECT_GT(text.size(), head.size()) << "no reason given";
        }
        ::unsetenv(OndrixCoil::kEngineDbEnv);
    }
}

} // namespace
