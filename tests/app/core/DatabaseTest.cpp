/*
 * Checks how CDatabase opens, finds, closes and uses named connections, each test against a fresh
 * program folder whose configuration is loaded before any connection is opened. The fixture points
 * the program-folder setting at that folder, loads the configuration, and can rewrite the
 * configuration file and reload it. Message boxes shown by the code under test are recorded and
 * compared as "title|text" strings, so both the wording and the order of reports are checked. The
 * tests cover connection strings, slots found regardless of case and reused after a close, reports
 * of missing settings, recordsets, read watches, Execute results and transactions.
 */
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Members are built in declaration order, so the folder exists before the recorder, the
// configuration and the database, and db is built from cfg only after cfg is constructed.
class Database : public ::testing::Test {
protected:
    // The program folder must be set before load(), because LoadCFG looks for the configuration
    // file in that folder.
    void SetUp() override
    {
        sys::setProgramFolder(folder.path().toStdString());
        load();
    }
    // Clears the program-folder setting so the next test never sees this folder's path; the folder
    // member itself is destroyed after TearDown returns.
    void TearDown() override { sys::setProgramFolder(""); }

    // A fatal assertion in a helper ends only the helper, not the test, so callers carry on after
    // a failed load and later checks report the follow-on failures.
    void load()
    {
        ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    }
    // Replaces the configuration by these lines.
    void loadLines(const std::vector<std::string> &lines)
    {
        // Truncate drops every earlier line, so only the given lines remain; each line gets a CRLF
        // ending, and the file is closed before load() reads it back.
        QFile f(folder.file("Varnel32.CFG"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto &l : lines)
            f.write((l + "\r\n").c_str());
        f.close();
        load();
    }
    // Joins each box's title and text with "|" in the order shown, so one vector comparison checks
    // both fields and the sequence of the reports.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto &b : msgs.boxes)
            t.push_back(b.title + "|" + b.text);
        return t;
    }

    testsupport::ProgramFolder folder;
    ui::ScopedRecordingMsgService msgs;
    CConfig cfg;
    CDatabase db{cfg};
};

// Opening VARNEL with the second argument true gives the secure connection string, the one
// szSecCnnStr returns; RZTLCL and DICTIO are opened with false.
TEST_F(Database, OpensTheThreeDatabasesOfTheProgramFolder)
{
    EXPECT_TRUE(db.OpenConnection("VARNEL", true));
    const std::string folderPath = folder.path().toStdString();
    EXPECT_EQ(CDatabase::szSecCnnStr(), db.szCnnStr());
    EXPECT_NE(db.szCnnStr().find("DATA SOURCE=" + folderPath + "/Varnel.db;"), std::string::npos);
    // szDataSource takes the path after "DATA SOURCE=" out of a connection string, here the folder
    // path followed by "/Varnel.db".
    EXPECT_EQ(CDatabase::szDataSource(CDatabase::szSecCnnStr()), folderPath + "/Varnel.db");
    // No ".mdb" in the file name: the workgroup file is the file itself.
    EXPECT_NE(db.szCnnStr().find("Jet OLEDB:System Database = " + folderPath + "/Varnel.db"), std::string::npos);
    // The credentials come from the settings.
    EXPECT_NE(db.szCnnStr().find("Jet OLEDB:Database Password=" + cfg.GetCfgQuiet("SECURE DATABASE PASSWORD") + ";"),
              std::string::npos);
    EXPECT_TRUE(db.OpenConnection("RZTLCL", false));
    // The plain form keeps the file name relative and has no credentials.
    EXPECT_EQ(db.szCnnStr(), "PROVIDER=SQLite3;DATA SOURCE=RztLcl.db;");
    EXPECT_TRUE(db.OpenConnection("DICTIO", false));
    // gtest evaluates the streamed message only when the expectation fails, so texts().front() is
    // never called on an empty list.
    EXPECT_TRUE(msgs.boxes.empty()) << texts().front();

    db::Recordset rs;
    ASSERT_TRUE(db.RSOpen("VARNEL", "SELECT * FROM DbVer", rs));
    EXPECT_EQ(rs.RecordCount(), 1);
    // The version table holds exactly one row, and its version text is not empty.
    EXPECT_FALSE(rs.Fields("szDBVer").toText().empty());
}

TEST_F(Database, SlotsAreFoundWithoutRegardToCase)
{
    ASSERT_TRUE(db.OpenConnection("VARNEL", true));
    db::Connection *first = db.connection("VARNEL");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(db.OpenConnection("VARNEL", true)); // already open: reused
    EXPECT_TRUE(db.OpenConnection("varnel", true));
    EXPECT_EQ(db.connection("Varnel"), first);
    // A name that was never opened has no slot, and the lookup returns nullptr.
    EXPECT_EQ(db.connection("RZTLCL"), nullptr);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Database, ClosedSlotIsTakenByTheNextName)
{
    ASSERT_TRUE(db.OpenConnection("VARNEL", true));
    ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
    ASSERT_TRUE(db.OpenConnection("DICTIO", false));
    db::Connection *second = db.connection("RZTLCL");
    // The close is matched regardless of case, like the open.
    db.CloseConnection("rztlcl");
    EXPECT_EQ(db.connection("RZTLCL"), nullptr);
    // The pointer stays usable after the close: the slot lets go of the name but keeps its
    // connection object, now closed.
    EXPECT_FALSE(second->isOpen());
    db.CloseConnection("RZTLCL"); // not open: nothing happens
    db.CloseConnection("NONE");

    folder.setCfg("EXTRA", "x");
    folder.setCfg("EXTRADataBase", "Dictio.db");
    folder.setCfg("EXTRALogin", "Admin");
    folder.setCfg("EXTRAPassword", "");
    folder.setCfg("EXTRAProvider", "SQLite3");
    // The settings were written to the folder's file, so they must be reloaded before the database
    // can see the EXTRA name.
    load();
    ASSERT_TRUE(db.OpenConnection("EXTRA", false));
    // VARNEL is in slot 0 and DICTIO in slot 2, so the free slot 1 goes to EXTRA, and its
    // connection object is reused rather than replaced.
    EXPECT_EQ(db.connection("EXTRA"), second); // slot 1, with its connection object kept
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Database, MissingValuesAreReportedInOrder)
{
    // Each case is a whole configuration with exactly one setting missing or blank, and the exact
    // boxes that the failed open must show.
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {{"VARNEL=c", "VARNELDataBase=Varnel.db", "VARNELPassword=", "VARNELProvider=SQLite3"},
         {"GetCfg|Label:VARNELLogin inesistente", "Varnel|Login NOT specified !"}},
        {{"VARNEL=c", "VARNELDataBase=", "VARNELLogin=a", "VARNELPassword=", "VARNELProvider=SQLite3"},
         {"Varnel|Database NOT specified !"}},
        {{"VARNEL=c", "VARNELDataBase=Varnel.db", "VARNELLogin=a", "VARNELPassword=", "VARNELProvider= "},
         {"Varnel|Provider NOT specified !"}},
    };
    for (const Case &c : cases) {
        // Clearing before each case makes every case's messages compare on their own.
        msgs.clear();
        loadLines(c.lines);
        EXPECT_FALSE(db.OpenConnection("VARNEL", true));
        EXPECT_EQ(texts(), c.messages);
        // A failed open never takes a slot.
        EXPECT_EQ(db.connection("VARNEL"), nullptr);
    }
}

TEST_F(Database, FailedOpenLeavesTheSlotFreeAndShowsNoSecret)
{
    folder.setCfg("VARNELDataBase", "Missing.db");
    load();
    EXPECT_FALSE(db.OpenConnection("VARNEL", true));
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().title, "Varnel");
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    // The text starts with SQLite's code 14 and its message, and the box uses the critical icon.
    EXPECT_EQ(msgs.last().text.rfind("14 unable to open database file", 0), 0u) << msgs.last().text;
    // None of the three credential settings may appear in the shown message.
    for (const char *key : {"SECURE USER ID", "SECURE PASSWORD", "SECURE DATABASE PASSWORD"})
        EXPECT_EQ(msgs.last().text.find(cfg.GetCfgQuiet(key)), std::string::npos);
    EXPECT_EQ(db.connection("VARNEL"), nullptr);
    EXPECT_FALSE(QFile::exists(folder.file("Missing.db")));
}

TEST_F(Database, RSOpenReadsRowsAgainAndReportsFailures)
{
    ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
    // The NOCASE collation makes text comparisons on sz ignore letter case.
    ASSERT_TRUE(db.Execute("RZTLCL", "CREATE TABLE TbT (i INTEGER, sz TEXT COLLATE NOCASE)"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (?, ?)", {i, "r" + std::to_string(i)}));

    db::Recordset rs;
    // The recordset reads all rows, so RecordCount is 3 and it can move to the last row and back
    // to the first.
    ASSERT_TRUE(db.RSOpen("RZTLCL", "SELECT * FROM TbT ORDER BY i", rs));
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveLast();
    // Field names are matched regardless of case: "SZ" finds the column sz.
    EXPECT_EQ(rs.Fields("SZ").toText(), "r3");
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("i").toInteger(), 1);

    // An empty statement: false, no message, the recordset untouched.
    EXPECT_FALSE(db.RSOpen("RZTLCL", "", rs));
    EXPECT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_TRUE(msgs.boxes.empty());

    // An open recordset is closed and reopened on the new query.
    ASSERT_TRUE(db.RSOpen("rztlcl", "SELECT sz FROM TbT WHERE i = ?", rs, {2}));
    EXPECT_EQ(rs.RecordCount(), 1);

    EXPECT_FALSE(db.RSOpen("RZTLCL", "SELECT * FROM TbNone", rs));
    // A failed query leaves the recordset closed, and the box shows SQLite's error code followed
    // by its message.
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(texts(), std::vector<std::string>{"Varnel|1 no such table: TbNone"});

    msgs.clear();
    EXPECT_FALSE(db.RSOpen("DICTIO", "SELECT 1", rs)); // not open
    ASSERT_EQ(msgs.boxes.size(), 1u);
    // Reading through a name that is not open reports code 3709 at the start of the text.
    EXPECT_EQ(msgs.last().text.rfind("3709 ", 0), 0u);
}

// The reads of a calculation watched as one: the first that fails shows no
// box of its own, every later read of the name fails at once without asking
// the file, and the watch says the first failure once, naming the file; reads
// of other names, and reads after the watch, are as ever.
TEST_F(Database, AReadWatchKeepsTheFirstFailureAndSaysItOnce)
{
    ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
    ASSERT_TRUE(db.OpenConnection("VARNEL", true));
    ASSERT_TRUE(db.Execute("RZTLCL", "CREATE TABLE TbT (i INTEGER)"));
    ASSERT_TRUE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (1)"));
    // The file path of the connection is the one the watch names when it reports.
    const std::string file = db.connection("RZTLCL")->path();
    db::Recordset rs;
    {
        // The watch is keyed by name regardless of case, so "rztlcl" watches the RZTLCL reads.
        CReadWatch reads(db, "rztlcl");
        EXPECT_TRUE(db.bReadsWatched("RZTLCL"));
        EXPECT_FALSE(db.bReadsWatched("VARNEL"));
        ASSERT_TRUE(db.RSOpen("RZTLCL", "SELECT * FROM TbT", rs));
        EXPECT_FALSE(reads.bFailed());
        // When nothing has failed, bReport shows nothing and returns false.
        EXPECT_FALSE(reads.bReport());

        EXPECT_FALSE(db.RSOpen("RZTLCL", "SELECT * FROM TbNone", rs));
        EXPECT_FALSE(rs.isOpen());
        EXPECT_TRUE(reads.bFailed());
        // After the first failure, a query that would succeed also fails.
        EXPECT_FALSE(db.RSOpen("RZTLCL", "SELECT * FROM TbT", rs)) << "read after a failure";
        EXPECT_FALSE(db.RSOpen("RZTLCL", "SELECT * FROM TbGone", rs));
        EXPECT_TRUE(db.RSOpen("VARNEL", "SELECT * FROM DbVer", rs)) << "another database";
        {
            // A watch inside keeps its own failures; the outer one is
            // failed already and stays so.
            CReadWatch inner(db, "VARNEL");
            // The inner watch catches this failure, so no box appears, and the outer RZTLCL watch
            // is not touched.
            EXPECT_FALSE(db.RSOpen("VARNEL", "SELECT * FROM TbNone", rs));
            EXPECT_TRUE(inner.bFailed());
        }
        // Once the inner watch is destroyed, VARNEL reads work as before.
        EXPECT_TRUE(db.RSOpen("VARNEL", "SELECT * FROM DbVer", rs)) << "the inner watch is over";
        EXPECT_TRUE(msgs.boxes.empty()) << texts().front();

        EXPECT_TRUE(reads.bReport());
        EXPECT_TRUE(reads.bReport());
        // The report joins the fixed prefix, the file path, CRLF, and the code and text of the
        // first failure.
        EXPECT_EQ(texts(), std::vector<std::string>{"Varnel|Database non utilizzabile: " + file +
                                                    "\r\n1 no such table: TbNone"});
    }
    EXPECT_FALSE(db.bReadsWatched("RZTLCL"));
    EXPECT_TRUE(db.RSOpen("RZTLCL", "SELECT * FROM TbT", rs));
    msgs.clear();
    EXPECT_FALSE(db.RSOpen("RZTLCL", "SELECT * FROM TbNone", rs));
    EXPECT_EQ(texts(), std::vector<std::string>{"Varnel|1 no such table: TbNone"});
}

TEST_F(Database, ExecuteKeepsItsBooleanResult)
{
    ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
    EXPECT_TRUE(db.Execute("RZTLCL", ""));
    EXPECT_TRUE(db.Execute("", "DELETE FROM TbNone"));
    EXPECT_FALSE(db.Execute("RZTLCL", "DELETE FROM TbNone"));
    // Unlike RSOpen, a failing Execute shows no box, whether the statement fails or the name is
    // not open.
    EXPECT_FALSE(db.Execute("DICTIO", "SELECT 1")); // not open
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Database, FailingStatementRollsItsTransactionBack)
{
    ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
    ASSERT_TRUE(db.Execute("RZTLCL", "CREATE TABLE TbT (i INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (1)"));
    {
        // The transaction starts on construction, and bActive confirms it.
        CDbTrans tr(db, "RZTLCL");
        ASSERT_TRUE(tr.bActive());
        EXPECT_TRUE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (2)"));
        // The duplicate key fails the statement and rolls back the whole transaction, including
        // the insert of 2.
        EXPECT_FALSE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (1)")); // duplicate key
        // Once rolled back, the group refuses later statements, and bCommit returns false.
        EXPECT_FALSE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (3)")); // the group is over
        EXPECT_FALSE(tr.bCommit());
    }
    db::Recordset rs;
    ASSERT_TRUE(db.RSOpen("RZTLCL", "SELECT count(*) AS n FROM TbT", rs));
    // Only the row inserted before the transaction is left, so the count is 1.
    EXPECT_EQ(rs.Fields("n").toInteger(), 1);
    {
        CDbTrans tr(db, "RZTLCL");
        EXPECT_TRUE(db.Execute("RZTLCL", "INSERT INTO TbT VALUES (2)"));
        EXPECT_TRUE(tr.bCommit());
    }
    ASSERT_TRUE(db.RSOpen("RZTLCL", "SELECT count(*) AS n FROM TbT", rs));
    EXPECT_EQ(rs.Fields("n").toInteger(), 2);
    // A transaction on a name that is not open never starts, and committing it returns false.
    CDbTrans none(db, "DICTIO");
    EXPECT_FALSE(none.bActive());
    EXPECT_FALSE(none.bCommit());
}

} // namespace
