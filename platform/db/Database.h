#pragma once
// Connection and recordset over SQLite, in the manner of ADO's client cursor:
// a recordset fetches every row of its statement when it opens, so its row
// count is known at once and its rows can be walked again from the first.
//
// Every failure is raised as a vb::RuntimeError with SQLite's result code as
// its number and SQLite's own message as its description.
#include "platform/vb/Variant.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

// ADO's object states.
enum ObjectState : int { adStateClosed = 0, adStateOpen = 1 };

// Values bound to the "?" placeholders of a statement, in order.
using Params = std::vector<vb::Variant>;

// A table a connection makes for itself: its name and its column list.
struct TempTable {
    std::string name;
    std::string columns;
};

// The columns of a statement's rows, with their look-up by name without
// regard to (ASCII) case: made once per prepared statement and shared by
// every recordset of it, so that finding a column by name costs a hash, not
// a scan of the names. A name held twice finds its first column.
class ColumnMap {
public:
    explicit ColumnMap(std::vector<std::string> names);
    // The index of a column, -1 when the rows have none of that name.
    int find(std::string_view name) const;
    const std::vector<std::string> &names() const { return names_; }
    // The index of every name of a list that a reader takes from many rows
    // (-1 for a name the rows lack), resolved once per map: the list is
    // known by its address, so it must live as long as the program (a
    // static list of the reader).
    const std::vector<int> &indexes(const std::vector<std::string_view> &list) const;

private:
    std::vector<std::string> names_;
    std::vector<int> slots_; // open addressing: a column index, or -1
    mutable std::deque<std::pair<const void *, std::vector<int>>> resolved_; // stays where it is
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing database file (a missing file is an error, never a
    // new empty database) and registers the SQL functions of the program.
    void Open(const std::string &path);
    // Closes the connection; a closed connection closes again silently.
    void Close();
    int State() const { return db_ ? adStateOpen : adStateClosed; }
    bool isOpen() const { return db_ != nullptr; }
    const std::string &path() const { return path_; }

    // Runs one action statement with its parameters; returns the number of
    // rows it changed. A statement that fails inside a transaction rolls the
    // whole transaction back, and every later statement of that transaction
    // fails too until it ends, so a group of writes is never half done.
    int64_t Execute(const std::string &sql, const Params &params = {});

    // Makes tables of the connection's own, in memory (TEMP tables,
    // temp_store=MEMORY), each from its name and its column list (the text
    // between the parentheses of a CREATE TABLE). SQLite looks an
    // unqualified name up in the temp schema before main, so every statement
    // that names such a table reads and writes it and never a table of the
    // same name in the file, whatever that one's columns. A table made
    // already on the connection is an error.
    void MakeTempTables(const std::vector<TempTable> &tables);

    // Transactions, nested by save points. Prefer the Transaction guard below.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int transactionDepth() const { return txDepth_; }
    // True after a failed statement rolled the open transaction back.
    bool transactionAborted() const { return txAborted_; }

    sqlite3 *handle() const { return db_; }

    // The connection keeps the statements it prepared, by their text (up to
    // kKeptStatements, the least used dropped first), and runs a text again
    // on its prepared statement: a statement is prepared once, not at every
    // run. The kept statements are reset after each run, so they hold no
    // lock and no transaction open; closing the connection finalizes them.
    static constexpr size_t kKeptStatements = 64;
    size_t keptStatements() const { return kept_.size(); }

private:
    friend class Recordset;
    struct Prepared;
    class Lease;
    void requireOpen() const;
    void abortTransaction();
    void dropKept();

    sqlite3 *db_ = nullptr;
    std::string path_;
    int txDepth_ = 0;
    bool txAborted_ = false;
    std::unordered_map<std::string, std::unique_ptr<Prepared>> kept_;
    uint64_t uses_ = 0; // the count that orders the kept statements by last use
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection &cnn);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    // Commits; raises when a statement of the transaction failed (the changes
    // are then already rolled back).
    void commit();
    // Rolls back now (the destructor then does nothing).
    void rollback();

private:
    Connection &cnn_;
    bool done_ = false;
};

class Recordset {
public:
    Recordset() = default;

    // Runs the query and fetches all its rows; an open recordset is closed first.
    void Open(const std::string &sql, Connection &cnn, const Params &params = {});
    void Close();
    int State() const { return open_ ? adStateOpen : adStateClosed; }
    bool isOpen() const { return open_; }

    // Number of rows fetched.
    long RecordCount() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // EOF/BOF of ADO (EOF is a macro of the C library, hence the names).
    bool Eof() const;
    bool Bof() const;

    // The value of a column of the current row by name, without regard to
    // letter case. SQL NULL reads as vb::Null; integers as whole numbers,
    // reals as doubles, texts as texts. A name the rows lack raises ADO's
    // 3265, its text naming the column and the database file.
    vb::Variant Fields(const std::string &name) const;
    vb::Variant Fields(int index) const;
    vb::Variant operator[](const std::string &name) const { return Fields(name); }
    int FieldCount() const { return cols_ ? static_cast<int>(cols_->names().size()) : 0; }
    const std::string &FieldName(int index) const;
    // Index of a column by name, without regard to case; -1 when absent.
    int FieldIndex(std::string_view name) const { return cols_ ? cols_->find(name) : -1; }
    // The columns of the rows (shared by the recordsets of one statement);
    // nullptr while closed. A reader that takes many fields of many rows
    // may resolve its names once per column map rather than once per field.
    const ColumnMap *columns() const { return cols_.get(); }

private:
    void requireOpen() const;
    void requireCurrent() const;

    bool open_ = false;
    std::string source_; // the database file of the rows
    std::shared_ptr<const ColumnMap> cols_;
    std::vector<std::vector<vb::Variant>> rows_;
    long pos_ = 0; // -1 before the first row (BOF), size() after the last (EOF)
};

// ---- Checks of a database file before a program relies on it -------------

// A table a database file lacks (column empty), or a column of one of its
// tables that the file lacks (type empty) or declares with a type that
// stores its values otherwise (type: the affinity expected).
struct SchemaGap {
    std::string table;
    std::string column;
    std::string type;
};

// The affinity of a column of the declared type `declared`, by SQLite's
// rules (case ignored): "INTEGER" when it holds "INT"; else "TEXT" when it
// holds "CHAR", "CLOB" or "TEXT"; else "BLOB" when it holds "BLOB" or is
// empty; else "REAL" when it holds "REAL", "FLOA" or "DOUB"; else "NUMERIC".
std::string typeAffinity(std::string_view declared);

// True when columns of the two declared types store every value alike: the
// same affinity, or INTEGER and NUMERIC (which differ only in a CAST).
bool storesAlike(std::string_view declared, std::string_view other);

// The first of `tables` that the file of the connection lacks, or else the
// first column of `columns(table)` that its table lacks, names compared
// without regard to case; or else, with `types` (the declared type of each
// of those columns, in their order), the first of them that its table
// declares with a type that does not store alike; nothing when the file
// has them all. Only the file's own schema counts, not TEMP tables of the
// connection.
std::optional<SchemaGap> firstSchemaGap(Connection &cnn, const std::vector<std::string> &tables,
                                        const std::function<std::vector<std::string>(const std::string &)> &columns,
                                        const std::function<std::vector<std::string>(const std::string &)> &types = {});

// SQLite's quick check of the connection's file: nothing when it finds the
// file sound, else the first `lines` of what it says is damaged.
std::optional<std::vector<std::string>> quickCheckFaults(Connection &cnn, int lines = 3);

} // namespace db
