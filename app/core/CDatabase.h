#pragma once
// The database access object: the program's connections, each in a named
// slot ("VARNEL", "RZTLCL", "DICTIO"), opened from the database keys of the
// configuration file; recordsets and action statements on a connection
// chosen by name.
//
// The connection strings keep their historical form; "DATA SOURCE=" names
// the SQLite file, taken relative to the program folder. The secured form's
// user id, password and database password come from the settings
// "SECURE USER ID", "SECURE PASSWORD" and "SECURE DATABASE PASSWORD"
// (SQLite does not use them); they are never shown in a message.
#include "platform/db/Database.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CConfig;
class CReadWatch;

class CDatabase {
public:
    // The program's one database object, created on first use; it reads the
    // keys of CConfig::instance().
    static CDatabase &instance();

    explicit CDatabase(CConfig &cfg);
    CDatabase(const CDatabase &) = delete;
    CDatabase &operator=(const CDatabase &) = delete;

    // Closes the connection of a database name (no-op when none is open).
    void CloseConnection(const std::string &szDBName);
    // Runs an action statement; the values of params are bound to its "?"
    // placeholders. False when it failed (nothing shown); true also for an
    // empty name or statement, which run nothing. Inside a transaction a
    // failure rolls the whole transaction back.
    bool Execute(const std::string &szDBName, const std::string &szSql, const db::Params &params = {});
    // Opens (or finds already open) the connection of a database name from
    // its configuration keys; bSec selects the secured connection string.
    bool OpenConnection(const std::string &szDBName, bool bSec);
    // Checks the open connection of a database name before the program
    // relies on it: every table of vRequiredTables is there with every
    // column of vRequiredColumns, each declared with a type that stores its
    // values as the type of vRequiredTypes does (the same affinity: REAL,
    // DOUBLE and FLOAT stand for each other; INTEGER and NUMERIC too), and
    // SQLite's quick integrity check finds nothing. False, with a message
    // naming the file and what is wrong (the table, the column, the type
    // expected), when either fails.
    bool bCheckConnection(const std::string &szDBName);
    // The tables the program needs in a database (those its schema texts
    // create); empty for a name that is none of the program's databases.
    static const std::vector<std::string> &vRequiredTables(const std::string &szDBName);
    // The columns the program needs in one of those tables (those its
    // schema text gives it).
    static const std::vector<std::string> &vRequiredColumns(const std::string &szDBName, const std::string &szTable);
    // The declared types of those columns, in their order ("REAL", "TEXT",
    // "INTEGER", as the schema text gives them).
    static const std::vector<std::string> &vRequiredTypes(const std::string &szDBName, const std::string &szTable);
    // The work tables of a database: scratch tables of the program's own
    // definition (WorkTableSchema.cpp) that every connection to it makes as
    // TEMP tables in memory when it opens, so that refilling them never
    // writes the file. Tables of the same names in the file, of whatever
    // columns, are neither read nor written, and the start-up check asks
    // nothing of them. Empty for every database but "VARNEL".
    static const std::vector<db::TempTable> &vWorkTables(const std::string &szDBName);
    // What the open file of a database name lacks of vRequiredTables,
    // vRequiredColumns and vRequiredTypes: "manca la tabella T", "manca la
    // colonna C della tabella T" or "la colonna C della tabella T non è di
    // tipo X" for the first gap; "" when nothing is missing (or the name is
    // not open).
    std::string szSchemaFault(const std::string &szDBName);
    // The texts of what a database file lacks or of its damage, as the
    // checks give them: "manca la tabella T", "manca la colonna C della
    // tabella T" (szColumn not empty), "la colonna C della tabella T non è
    // di tipo X" (szType, the type expected, not empty either);
    // "archivio danneggiato" and the lines of SQLite's quick check.
    static std::string szSchemaGap(const std::string &szTable, const std::string &szColumn,
                                   const std::string &szType = {});
    static std::string szDamage(const std::vector<std::string> &lines);
    // The error box of a database file the program cannot use: the file,
    // then why.
    static void vMsgUnusable(const std::string &szFile, const std::string &szWhy);
    // Why the last statement on a database name failed, for the message of
    // the write or read that gave up: the file, then what its schema lacks,
    // else the database's own text of the failure.
    std::string szFailure(const std::string &szDBName);
    // Opens rs on the rows of szSql (all rows fetched at once); false with
    // the error message box when the query fails, false and no message for
    // an empty statement. Under a CReadWatch of the name a failure shows
    // nothing: the watch keeps it.
    bool RSOpen(const std::string &szDBName, const std::string &szSql, db::Recordset &rs,
                const db::Params &params = {});
    // True while a CReadWatch of the name lives: a read of it that fails is
    // the watch's to say.
    bool bReadsWatched(const std::string &szDBName) const { return watchOf(szDBName) != nullptr; }
    // True when a read under the live CReadWatch of the name failed: what
    // the calculation reads of it from then on is not to be used.
    bool bWatchedReadFailed(const std::string &szDBName) const;
    // The connection of the slot holding the name (any letter case), or nullptr.
    db::Connection *connection(const std::string &szDBName);

    // The connection string built by the last OpenConnection.
    const std::string &szCnnStr() const { return szCnnStr_; }
    // The secured connection string built by the last secured OpenConnection
    // (the program-wide gszCnnStr).
    static const std::string &szSecCnnStr();

    // The database file a connection string names ("DATA SOURCE="), resolved
    // against the program folder when relative.
    static std::string szDataSource(const std::string &szCnnStr);
    // Opens a short-lived connection of one's own from a connection string
    // (e.g. szSecCnnStr()); false with the error message box when it fails.
    static bool bOpenCnnStr(db::Connection &cnn, const std::string &szCnnStr);

    static constexpr int kSlots = 4;

private:
    struct Slot {
        std::string szName;
        std::unique_ptr<db::Connection> cnn;
        std::string szLastErr; // text of the last failed statement
    };
    int iFindSlot(const std::string &szDBName) const;
    // Keeps the text of a failure of the connection of a name, unless it
    // only follows an earlier failure of the same transaction.
    void vNoteFailure(const std::string &szDBName, const std::string &szErr, bool bFollowOn);
    friend class CDbTrans;
    friend class CReadWatch;
    // The innermost live watch of a database name, or nullptr.
    CReadWatch *watchOf(const std::string &szDBName) const;

    CConfig &cfg_;
    std::array<Slot, kSlots> slots_;
    std::string szCnnStr_;
    CReadWatch *watch_ = nullptr; // the innermost live watch
};

// A transaction on a named connection, rolled back unless committed. A
// failed Execute inside it rolls it back at once; bCommit then gives false.
class CDbTrans {
public:
    CDbTrans(CDatabase &db, const std::string &szDBName);
    ~CDbTrans();
    CDbTrans(const CDbTrans &) = delete;
    CDbTrans &operator=(const CDbTrans &) = delete;
    // True when the transaction could be started (the name is open).
    bool bActive() const { return cnn_ != nullptr; }
    // Commits; false (nothing shown, nothing changed) when the transaction
    // was not started, a statement of it failed or the commit failed.
    bool bCommit();

private:
    CDatabase &db_;
    std::string szDBName_;
    db::Connection *cnn_ = nullptr;
    bool done_ = false;
};

// The reads of one calculation on a named database, taken as one, so that a
// calculation none of whose reads may be missing (a selection's scan) ends
// as failed when one fails, and says so once. While the watch lives, a read
// of that name (RSOpen) that fails shows no box of its own and is kept by
// the watch, and every later read of the name fails at once without asking
// the file again. Watches nest: a read belongs to the innermost watch of its
// name.
//
//   CReadWatch reads(CDatabase::instance(), kDbVarnel);
//   ... reads; stop when reads.bFailed() ...
//   if (reads.bReport()) return failed;   // the box shown; keep no result
class CReadWatch {
public:
    CReadWatch(CDatabase &db, const std::string &szDBName);
    ~CReadWatch();
    CReadWatch(const CReadWatch &) = delete;
    CReadWatch &operator=(const CReadWatch &) = delete;
    // True once a read under the watch failed.
    bool bFailed() const { return failed_; }
    // When a read failed: the error box of the file that cannot be used
    // (CDatabase::vMsgUnusable), with why the first failed read failed (what
    // the file's schema lacks, else the database's own text, such as "5
    // database is locked"), shown once however often it is asked; true.
    // False, and nothing shown, when every read succeeded.
    bool bReport();

private:
    friend class CDatabase;
    void vKeep(const std::string &szFile, const std::string &szWhy);

    CDatabase &db_;
    std::string szDBName_;
    CReadWatch *outer_ = nullptr;
    bool failed_ = false;
    bool reported_ = false;
    std::string szFile_;
    std::string szWhy_;
};
