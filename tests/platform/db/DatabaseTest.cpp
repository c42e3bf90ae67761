/*
 * Tests a SQLite-backed database layer: db::Connection opens a file, runs statements and keeps
 * prepared ones for reuse, db::Recordset fetches a query's rows and moves over them, and
 * db::Transaction groups writes and can nest. The DbFile fixture builds each test's file with the
 * plain sqlite3 API and only then opens the wrapper connection on it. Failures are expected as
 * vb::RuntimeError carrying either SQLite's result code or a recordset error number, read through
 * errorNumber. Later tests cover the val and cdate SQL functions, case-free text, connection-only
 * tables that shadow the file's own, and column type affinity checked against what SQLite really
 * stores.
 */
#include "platform/db/Database.h"

#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/RuntimeError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A fresh database file with the rows the tests read.
class DbFile : public ::testing::Test {
protected:
    // The file is filled through raw sqlite3 and closed again before cnn_ opens it, so the wrapper
    // only ever sees a finished file. The NOCASE collation on the text columns is what the
    // case-free lookups in later tests rely on.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("t.db").toStdString();
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        // Row 2 holds empty text and two NULLs, so the null tests have a row where NULL, 0 and ""
        // can be told apart.
        const char *sql =
            "CREATE TABLE TbMod (iKey INTEGER PRIMARY KEY, szDes TEXT COLLATE NOCASE, flRes REAL, iQty INTEGER);"
            "INSERT INTO TbMod VALUES (1, 'EVA 100', 1.5, 0);"
            "INSERT INTO TbMod VALUES (2, '', NULL, NULL);"
            "INSERT INTO TbMod VALUES (3, 'EVA 300', 3.25, 7);"
            "CREATE TABLE TbSort (sz00 TEXT COLLATE NOCASE, sz02 TEXT COLLATE NOCASE);";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        cnn_.Open(path_);
    }

    // Reads through a new recordset on the fixture's own connection, so inside an open transaction
    // it counts rows that are not yet committed.
    long count(const std::string &table)
    {
        db::Recordset rs;
        rs.Open("SELECT count(*) AS n FROM " + table, cnn_);
        return static_cast<long>(rs.Fields("n").toInteger());
    }

    // Members are destroyed in reverse order, so cnn_ closes before the temporary directory and
    // its file are removed.
    QTemporaryDir dir_;
    std::string path_;
    db::Connection cnn_;
};

// Returns 0 when fn throws nothing, so a check against 0 asserts success. Exceptions of other
// types are not caught and fail the test.
int errorNumber(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const vb::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Unlike a bare sqlite3_open, which would create the file, Open must fail with SQLITE_CANTOPEN and
// leave neither an open connection nor a new file behind.
TEST(DbConnection, MissingFileIsAnErrorAndCreatesNothing)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("none.db").toStdString();
    db::Connection cnn;
    try {
        cnn.Open(path);
        FAIL() << "opened a missing file";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), SQLITE_CANTOPEN);
        EXPECT_NE(e.description().find("unable to open database file"), std::string::npos);
    }
    EXPECT_FALSE(cnn.isOpen());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(DbConnection, FileThatIsNoDatabaseIsAnError)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("x.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text is long enough to fill a header, so SQLite reports SQLITE_NOTADB and the connection
    // stays closed.
    f.write("this is a text file, not a database, long enough to have a header");
    f.close();
    db::Connection cnn;
    EXPECT_EQ(errorNumber([&] { cnn.Open(f.fileName().toStdString()); }), SQLITE_NOTADB);
    EXPECT_EQ(cnn.State(), db::adStateClosed);
}

TEST_F(DbFile, WholeResultFetchedAtOpenAndWalkedAgain)
{
    db::Recordset rs;
    rs.Open("SELECT * FROM TbMod ORDER BY iKey", cnn_);
    EXPECT_EQ(rs.State(), db::adStateOpen);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
    // RecordCount is already 3 right after Open, and MoveLast reaches key 3 without any further
    // fetching.
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("iKey").toInteger(), 3);
    rs.MoveFirst();
    std::vector<int64_t> keys;
    while (!rs.Eof()) {
        keys.push_back(rs.Fields("IKEY").toInteger()); // any letter case
        rs.MoveNext();
    }
    EXPECT_EQ(keys, (std::vector<int64_t>{1, 2, 3}));
    // Once past the last row, both reading a field and moving on throw 3021. MovePrevious from
    // there returns to the last row.
    EXPECT_EQ(errorNumber([&] { rs.Fields("iKey"); }), 3021); // no current row at EOF
    EXPECT_EQ(errorNumber([&] { rs.MoveNext(); }), 3021);
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields("iKey").toInteger(), 3);
    rs.MoveFirst();
    // Stepping back from the first row gives BOF and no error.
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    rs.Close();
    EXPECT_EQ(rs.State(), db::adStateClosed);
    // A closed recordset refuses even RecordCount, with 3704.
    EXPECT_EQ(errorNumber([&] { rs.RecordCount(); }), 3704);
}

TEST_F(DbFile, NullStaysApartFromZeroAndEmptyText)
{
    db::Recordset rs;
    rs.Open("SELECT szDes, flRes, iQty FROM TbMod WHERE iKey IN (1, 2) ORDER BY iKey", cnn_);
    EXPECT_EQ(rs.Fields("szDes"), vb::Variant("EVA 100"));
    EXPECT_EQ(rs.Fields("flRes"), vb::Variant(1.5));
    // Key 1 stores 0 in iQty: a real integer 0, not NULL.
    EXPECT_TRUE(rs.Fields("iQty").isInteger());
    EXPECT_EQ(rs.Fields("iQty").toInteger(), 0);
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("szDes").isText());
    EXPECT_EQ(rs.Fields("szDes").toText(), "");
    EXPECT_TRUE(rs.Fields("flRes").isNull());
    EXPECT_TRUE(rs.Fields("iQty").isNull());
    // An unknown column throws 3265. The description must name both the column and path_, so a log
    // shows which file lacked it.
    EXPECT_EQ(errorNumber([&] { rs.Fields("szNone"); }), 3265);
    try {
        rs.Fields("szNone");
    } catch (const vb::RuntimeError &e) {
        // The column and the file it was looked for in are named.
        EXPECT_NE(e.description().find("szNone"), std::string::npos) << e.description();
        EXPECT_NE(e.description().find(path_), std::string::npos) << e.description();
    }
    EXPECT_EQ(rs.FieldCount(), 3);
    // FieldName counts from 0, so index 1 is the second selected column.
    EXPECT_EQ(rs.FieldName(1), "flRes");
}

TEST_F(DbFile, EmptyResultIsBothBofAndEof)
{
    db::Recordset rs;
    rs.Open("SELECT * FROM TbMod WHERE iKey > 99", cnn_);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    // On an empty result MoveFirst and MoveLast are harmless and leave EOF set.
    rs.MoveFirst();
    rs.MoveLast();
    EXPECT_TRUE(rs.Eof());
}

TEST_F(DbFile, ReopenReplacesTheRows)
{
    db::Recordset rs;
    rs.Open("SELECT * FROM TbMod", cnn_);
    rs.MoveLast();
    // A second Open on the same recordset replaces rows, columns and position. The MoveLast made
    // before has no effect on it.
    rs.Open("SELECT szDes FROM TbMod WHERE iKey = ?", cnn_, {1});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldCount(), 1);
    EXPECT_EQ(rs.Fields("szDes").toText(), "EVA 100");
}

TEST_F(DbFile, ErrorsCarrySqliteNumberAndText)
{
    db::Recordset rs;
    try {
        rs.Open("SELECT * FROM TbNone", cnn_);
        FAIL();
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), SQLITE_ERROR);
        EXPECT_EQ(e.description(), "no such table: TbNone");
    }
    EXPECT_FALSE(rs.isOpen());
    // Key 1 already exists, so the insert breaks the primary key and reports SQLITE_CONSTRAINT.
    EXPECT_EQ(errorNumber([&] { cnn_.Execute("INSERT INTO TbMod (iKey) VALUES (1)"); }), SQLITE_CONSTRAINT);
}

TEST_F(DbFile, ParametersAreBoundNeverSpliced)
{
    const std::string hostile = "dell'aria'); DROP TABLE TbMod; --";
    // The quote-laden text is bound as a value, so it is stored verbatim and the DROP inside it
    // never runs; the count of 4 shows the table is still there. A bool true is stored as -1.
    EXPECT_EQ(cnn_.Execute("INSERT INTO TbMod (iKey, szDes, flRes, iQty) VALUES (?, ?, ?, ?)",
                           {4, hostile, 2.5, true}),
              1);
    db::Recordset rs;
    rs.Open("SELECT * FROM TbMod WHERE szDes = ?", cnn_, {hostile});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("szDes").toText(), hostile);
    EXPECT_EQ(rs.Fields("iQty").toInteger(), -1); // True as Jet stores it
    EXPECT_EQ(count("TbMod"), 4);

    // Null and Empty bind as NULL; a date as ISO text.
    cnn_.Execute("INSERT INTO TbSort VALUES (?, ?)", {vb::DateTimeSerial(2026, 12, 31, 8, 5, 0), vb::Null{}});
    rs.Open("SELECT * FROM TbSort", cnn_);
    EXPECT_EQ(rs.Fields("sz00").toText(), "2026-12-31 08:05:00");
    EXPECT_TRUE(rs.Fields("sz02").isNull());
}

TEST_F(DbFile, BadParametersAndStackedStatementsAreRefused)
{
    // A missing parameter gives SQLITE_RANGE. NaN and infinity are refused as errOverflow before
    // anything is written.
    EXPECT_EQ(errorNumber([&] { cnn_.Execute("DELETE FROM TbMod WHERE iKey = ?", {}); }), SQLITE_RANGE);
    EXPECT_EQ(errorNumber([&] { cnn_.Execute("UPDATE TbMod SET flRes = ?", {std::nan("")}); }), vb::errOverflow);
    EXPECT_EQ(errorNumber([&] { cnn_.Execute("UPDATE TbMod SET flRes = ?", {HUGE_VAL}); }), vb::errOverflow);
    // Two statements in one text are refused with SQLITE_MISUSE, and neither half runs: the count
    // stays 3.
    EXPECT_EQ(errorNumber([&] { cnn_.Execute("DELETE FROM TbMod WHERE iKey = 1; DELETE FROM TbMod"); }),
              SQLITE_MISUSE);
    EXPECT_EQ(count("TbMod"), 3);
    // A trailing semicolon is no second statement.
    EXPECT_EQ(cnn_.Execute("DELETE FROM TbMod WHERE iKey = 1;"), 1);
    // A query refused as stacked leaves nothing prepared behind it: the
    // connection still closes.
    db::Recordset rs;
    const std::string stacked = "SELECT * FROM TbMod; SELECT 1";
    EXPECT_EQ(errorNumber([&] { rs.Open(stacked, cnn_); }), SQLITE_MISUSE);
    // sqlite3_next_stmt lists every statement still prepared on the handle. None may carry the
    // refused text, otherwise the Close below would not succeed.
    for (sqlite3_stmt *st = sqlite3_next_stmt(cnn_.handle(), nullptr); st; st = sqlite3_next_stmt(cnn_.handle(), st))
        EXPECT_NE(std::string(sqlite3_sql(st)), stacked);
    EXPECT_EQ(errorNumber([&] { cnn_.Close(); }), 0);
    EXPECT_FALSE(cnn_.isOpen());
}

TEST_F(DbFile, StatementsArePreparedOnceAndFollowTheSchema)
{
    // A text run again runs on its kept statement, with new parameters.
    const std::string sql = "SELECT szDes, flRes, szDes AS szSame FROM TbMod WHERE iKey=?";
    db::Recordset rs;
    // The second Open with the same text and a new parameter must reuse the kept statement: the
    // count of kept statements and the column map pointer stay the same.
    rs.Open(sql, cnn_, {1});
    const size_t kept = cnn_.keptStatements();
    const db::ColumnMap *cols = rs.columns();
    rs.Open(sql, cnn_, {3});
    EXPECT_EQ(cnn_.keptStatements(), kept);
    EXPECT_EQ(rs.columns(), cols) << "the column map is made once per statement";
    EXPECT_EQ(rs.Fields("SZDES").toText(), "EVA 300");
    // A name held twice finds its first column; an unknown one none.
    EXPECT_EQ(rs.FieldIndex("szdes"), 0);
    EXPECT_EQ(rs.FieldIndex("szSame"), 2);
    EXPECT_EQ(rs.FieldIndex("szDe"), -1);

    // A kept statement holds no lock: the table it reads can be changed and
    // the statement then reads the new columns.
    cnn_.Execute("ALTER TABLE TbMod RENAME COLUMN flRes TO flResa");
    EXPECT_EQ(errorNumber([&] { rs.Open(sql, cnn_, {3}); }), SQLITE_ERROR);
    const std::string star = "SELECT * FROM TbMod WHERE iKey=?";
    rs.Open(star, cnn_, {3});
    EXPECT_EQ(rs.FieldIndex("flResa"), 2);
    cnn_.Execute("ALTER TABLE TbMod DROP COLUMN szDes");
    // Once szDes is dropped, the same star query returns three columns (iKey, flResa, iQty) and
    // the old name is gone.
    rs.Open(star, cnn_, {3});
    EXPECT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.FieldIndex("szDes"), -1);
    EXPECT_EQ(rs.Fields("flResa").toNumber(), 3.25);

    // No more statements are kept than the connection allows.
    for (size_t i = 0; i < db::Connection::kKeptStatements + 10; ++i)
        rs.Open("SELECT " + std::to_string(i) + " AS n", cnn_);
    EXPECT_EQ(cnn_.keptStatements(), db::Connection::kKeptStatements);
    EXPECT_EQ(errorNumber([&] { cnn_.Close(); }), 0);
}

TEST_F(DbFile, TransactionCommitsOrRollsBack)
{
    {
        db::Transaction tr(cnn_);
        cnn_.Execute("DELETE FROM TbMod WHERE iKey = 1");
        tr.commit();
    }
    EXPECT_EQ(count("TbMod"), 2);
    {
        // This transaction is destroyed without commit, so its delete is rolled back. Inside it,
        // count still sees 0 rows because it reads through the same connection.
        db::Transaction tr(cnn_);
        cnn_.Execute("DELETE FROM TbMod");
        EXPECT_EQ(count("TbMod"), 0);
    } // not committed
    EXPECT_EQ(count("TbMod"), 2);
    EXPECT_EQ(cnn_.transactionDepth(), 0);
}

TEST_F(DbFile, FailedStatementRollsTheWholeTransactionBack)
{
    {
        db::Transaction tr(cnn_);
        cnn_.Execute("DELETE FROM TbMod WHERE iKey = 1");
        // Key 3 exists, so the insert fails. The whole group, including the earlier delete of key
        // 1, is undone at once rather than at the end of the scope.
        EXPECT_NE(errorNumber([&] { cnn_.Execute("INSERT INTO TbMod (iKey) VALUES (3)"); }), 0);
        EXPECT_TRUE(cnn_.transactionAborted());
        EXPECT_EQ(count("TbMod"), 3); // the delete is undone at once
        // Later statements of the group fail instead of running on their own.
        EXPECT_EQ(errorNumber([&] { cnn_.Execute("DELETE FROM TbMod"); }), SQLITE_ABORT);
        EXPECT_EQ(errorNumber([&] { tr.commit(); }), SQLITE_ABORT);
    }
    EXPECT_EQ(count("TbMod"), 3);
    EXPECT_FALSE(cnn_.transactionAborted());
    // The connection is usable again afterwards.
    EXPECT_EQ(cnn_.Execute("DELETE FROM TbMod WHERE iKey = 2"), 1);
    EXPECT_EQ(count("TbMod"), 2);
}

TEST_F(DbFile, NestedTransactionRollsBackOnlyItsOwnPart)
{
    db::Transaction outer(cnn_);
    cnn_.Execute("DELETE FROM TbMod WHERE iKey = 1");
    {
        // Rolling back the inner part undoes only the delete of key 2. The outer commit keeps the
        // delete of key 1, leaving 2 of the 3 rows.
        db::Transaction inner(cnn_);
        cnn_.Execute("DELETE FROM TbMod WHERE iKey = 2");
        inner.rollback();
    }
    outer.commit();
    EXPECT_EQ(count("TbMod"), 2);
}

TEST_F(DbFile, ValReadsTheLeadingNumberWithAPoint)
{
    struct Case {
        vb::Variant in;
        double out;
    };
    // val reads leading digits and one point, skipping spaces and stopping at anything else: " 1
    // 2" gives 12, "3,75" stops at the comma and gives 3, "abc" gives 0.
    const Case cases[] = {{"12.5abc", 12.5}, {"abc", 0.0}, {" 1 2", 12.0}, {"3,75", 3.0}, {"-0.5", -0.5}, {7, 7.0}};
    for (const Case &c : cases) {
        db::Recordset rs;
        rs.Open("SELECT val(?) AS v", cnn_, {c.in});
        EXPECT_DOUBLE_EQ(rs.Fields("v").toNumber(), c.out);
    }
    db::Recordset rs;
    rs.Open("SELECT val(NULL) AS v", cnn_);
    EXPECT_TRUE(rs.Fields("v").isNull());

    for (const char *s : {"100", "9.5", "* 1", "20,5"})
        cnn_.Execute("INSERT INTO TbSort (sz02) VALUES (?)", {s});
    // Sort keys here are 0, 9.5, 20 and 100. The spaces inside "val( sz02)" show that the function
    // is found with whitespace in its call.
    rs.Open("SELECT sz02 FROM TbSort ORDER BY val( sz02)", cnn_);
    std::vector<std::string> order;
    for (; !rs.Eof(); rs.MoveNext())
        order.push_back(rs.Fields("sz02").toText());
    EXPECT_EQ(order, (std::vector<std::string>{"* 1", "9.5", "20,5", "100"}));
}

TEST_F(DbFile, CDateSortsRegionalDatesAsDates)
{
    // With day-first regional dates, "02/01/2027" is read as 2 January and sorts after the date
    // late in the year before. cdate returns ISO text, and NULL for text it cannot read or for
    // NULL input.
    vb::ScopedRegional it(",", ".", "dd/MM/yyyy");
    for (const char *s : {"02/01/2027", "31/12/2026 18:30:00", "15/03/2026"})
        cnn_.Execute("INSERT INTO TbSort (sz00) VALUES (?)", {s});
    db::Recordset rs;
    rs.Open("SELECT sz00, cdate( sz00 ) AS d FROM TbSort ORDER BY cdate( sz00 )", cnn_);
    std::vector<std::string> order;
    for (; !rs.Eof(); rs.MoveNext())
        order.push_back(rs.Fields("d").toText());
    EXPECT_EQ(order, (std::vector<std::string>{"2026-03-15 00:00:00", "2026-12-31 18:30:00", "2027-01-02 00:00:00"}));
    rs.Open("SELECT cdate('not a date') AS a, cdate('2026-05-04') AS b, cdate(NULL) AS c", cnn_);
    EXPECT_TRUE(rs.Fields("a").isNull());
    EXPECT_EQ(rs.Fields("b").toText(), "2026-05-04 00:00:00");
    EXPECT_TRUE(rs.Fields("c").isNull());
}

TEST_F(DbFile, TextComparesWithoutCase)
{
    db::Recordset rs;
    // Both = and like match whatever the case, because szDes was declared NOCASE. Fields(0) reads
    // by position.
    rs.Open("SELECT iKey FROM TbMod WHERE szDes = ? AND szDes like ?", cnn_, {"eva 300", "EVA%"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(0).toInteger(), 3);
}

// Tables of the connection's own take every read and write of their names,
// whatever the file holds under those names (other columns, another type,
// nothing at all), and leave the file unwritten.
TEST_F(DbFile, OwnTablesTakeTheWritesAndLeaveTheFileAlone)
{
    {
        // A separate connection writes the file's own versions of TbWork and TbSort before the
        // shadowing connection opens, so the file has stale rows to leave untouched.
        db::Connection setup;
        setup.Open(path_);
        // The file's table of the same name declares the figure a text and
        // lacks a column.
        setup.Execute("CREATE TABLE TbWork (lCnt INTEGER PRIMARY KEY AUTOINCREMENT, szCod TEXT, flRes TEXT)");
        setup.Execute("INSERT INTO TbWork (szCod, flRes) VALUES ('stale row of the file', '0')");
        setup.Execute("INSERT INTO TbSort (sz00) VALUES ('stale row of the file')");
    }
    db::Connection cnn;
    cnn.Open(path_);
    // These column lists, not the file's, decide columns, collation and types for every statement
    // on cnn that names these tables. TbNew exists only on this connection.
    cnn.MakeTempTables({
        {"TbWork", "lCnt INTEGER PRIMARY KEY AUTOINCREMENT, szCod TEXT COLLATE NOCASE, flRes REAL, flMin REAL"},
        {"TbSort", "sz00 TEXT COLLATE NOCASE, sz01 TEXT COLLATE NOCASE"},
        {"TbNew", "sz0 TEXT"}, // a table the file lacks
    });
    // The counter is read after the own tables exist. It rises by exactly one for the single write
    // to TbMod, so the committed transaction on the own tables wrote nothing to the file.
    const uint32_t before = testsupport::fileChangeCounter(QString::fromStdString(path_));
    ASSERT_NE(before, 0u);
    {
        db::Transaction t(cnn);
        cnn.Execute("DELETE FROM TbWork");
        cnn.Execute("INSERT INTO TbWork (szCod, flRes, flMin) VALUES (?, ?, ?)", {std::string("EVA 100"), -5.0, 0.5});
        cnn.Execute("INSERT INTO TbWork (szCod, flRes, flMin) VALUES (?, ?, ?)",
                    {std::string("eva 200"), 32.16, 1814.5});
        cnn.Execute("INSERT INTO TbSort (sz00, sz01) VALUES ('b', 'c')");
        cnn.Execute("INSERT INTO TbNew (sz0) VALUES ('d')");
        t.commit();
    }
    // The program's columns, collation, key and counter; numbers stay numbers.
    db::Recordset rs;
    rs.Open("SELECT lCnt, szCod, flRes, flMin FROM TbWork WHERE szCod = 'EVA 200'", cnn);
    ASSERT_EQ(rs.RecordCount(), 1);
    // 'EVA 200' finds "eva 200" through the own table's NOCASE column. lCnt is 2 because the stale
    // row of the file never entered the own table's counter.
    EXPECT_EQ(rs.Fields("szCod").toText(), "eva 200");
    EXPECT_EQ(rs.Fields("lCnt").toInteger(), 2);
    // The file declares flRes as TEXT, yet the value comes back as a double, so the own table's
    // REAL column is the one in use.
    ASSERT_TRUE(rs.Fields("flRes").isDouble());
    EXPECT_EQ(rs.Fields("flRes").toNumber(), 32.16);
    EXPECT_EQ(rs.Fields("flMin").toNumber(), 1814.5);
    rs.Open("SELECT flRes FROM TbWork WHERE lCnt = 1", cnn);
    ASSERT_TRUE(rs.Fields("flRes").isDouble());
    EXPECT_EQ(rs.Fields("flRes").toNumber(), -5.0);
    for (const char *t : {"TbSort", "TbNew"}) {
        rs.Open(std::string("SELECT count(*) AS n FROM ") + t, cnn);
        EXPECT_EQ(rs.Fields("n").toInteger(), 1) << t;
    }
    // The other tables are the file's own, and are written as ever.
    cnn.Execute("UPDATE TbMod SET iQty=1 WHERE iKey=1");
    EXPECT_EQ(testsupport::fileChangeCounter(QString::fromStdString(path_)), before + 1);
    // The file's tables of those names were never written, and it holds no new one.
    db::Connection other;
    other.Open(path_);
    rs.Open("SELECT szCod, flRes FROM TbWork", other);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("szCod").toText(), "stale row of the file");
    rs.Open("SELECT sz00 FROM TbSort", other);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("sz00").toText(), "stale row of the file");
    rs.Open("SELECT count(*) AS n FROM sqlite_master WHERE name = 'TbNew'", other);
    EXPECT_EQ(rs.Fields("n").toInteger(), 0);
}

// A column list makes its one table and nothing else.
TEST_F(DbFile, OwnTableTakesOneColumnListAndNothingMore)
{
    db::Connection cnn;
    cnn.Open(path_);
    // A column list that tries to close the parentheses and add a statement is refused, and so is
    // the same table named twice. TbMod keeps its 3 rows either way.
    EXPECT_NE(errorNumber([&] { cnn.MakeTempTables({{"TbX", "a TEXT); DROP TABLE TbMod; --"}}); }), 0);
    EXPECT_NE(errorNumber([&] { cnn.MakeTempTables({{"TbY", "a TEXT"}, {"TbY", "a TEXT"}}); }), 0);
    EXPECT_EQ(count("TbMod"), 3);
}

// Two declared types store alike exactly when SQLite stores the same values
// alike in columns of those types: a text that reads as a number and a whole
// number, written into a column of each type, come back as the same kinds.
// The affinity named is SQLite's own, in its order of rules ("FLOATING
// POINT" holds "INT").
TEST(DbSchema, TypesStoreAlikeAsSQLiteStoresTheirValues)
{
    // By the order of SQLite's rules, "FLOATING POINT" contains "INT" and so is INTEGER, "STRING"
    // matches no rule and becomes NUMERIC, and an empty type is BLOB.
    const struct {
        const char *declared;
        const char *affinity;
    } types[] = {
        {"INTEGER", "INTEGER"},  {"int", "INTEGER"},         {"BIGINT", "INTEGER"},    {"FLOATING POINT", "INTEGER"},
        {"TEXT", "TEXT"},        {"VARCHAR(30)", "TEXT"},    {"nchar(5)", "TEXT"},     {"CLOB", "TEXT"},
        {"BLOB", "BLOB"},        {"", "BLOB"},               {"REAL", "REAL"},         {"DOUBLE", "REAL"},
        {"float", "REAL"},       {"DOUBLE PRECISION", "REAL"}, {"NUMERIC", "NUMERIC"}, {"DECIMAL(10,5)", "NUMERIC"},
        {"BOOLEAN", "NUMERIC"},  {"DATETIME", "NUMERIC"},    {"STRING", "NUMERIC"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("types.db").toStdString();
    sqlite3 *file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    sqlite3_close(file);
    db::Connection cnn;
    cnn.Open(path);
    // What a column of each type makes of the text '1.0' and of the number 1.
    std::vector<std::string> stored;
    for (const auto &t : types) {
        SCOPED_TRACE(t.declared);
        EXPECT_EQ(db::typeAffinity(t.declared), t.affinity);
        // Each type gets a fresh one-column table holding the text '1.0' and the number 1.
        // group_concat(typeof(v)) records how both were stored; for example INTEGER and NUMERIC
        // both give integer,integer, while TEXT keeps text,text.
        cnn.Execute(std::string("DROP TABLE IF EXISTS TbType"));
        cnn.Execute(std::string("CREATE TABLE TbType (v ") + t.declared + ")");
        cnn.Execute("INSERT INTO TbType (v) VALUES ('1.0'), (1)");
        db::Recordset rs;
        rs.Open("SELECT group_concat(typeof(v)) AS kinds FROM TbType", cnn);
        stored.push_back(rs.Fields("kinds").toText());
    }
    // Every pair is compared, each type with itself included. storesAlike must agree with the
    // stored kinds even where the affinity names differ, as they do for INTEGER and NUMERIC.
    for (size_t i = 0; i < std::size(types); ++i)
        for (size_t j = 0; j < std::size(types); ++j)
            EXPECT_EQ(db::storesAlike(types[i].declared, types[j].declared), stored[i] == stored[j])
                << types[i].declared << " / " << types[j].declared << ": " << stored[i] << " / " << stored[j];
}

} // namespace
