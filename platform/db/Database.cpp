/*
 * Connection, transactions and recordsets over SQLite, with every failure raised as a
 * vb::RuntimeError. A Connection keeps prepared statements in kept_, keyed by their text. Each run
 * goes through a Lease: it borrows the kept statement, or prepares a private one while the kept
 * one is busy, and resets the kept one when the run ends. Execute steps a statement to its end.
 * Recordset::Open copies every row into memory and takes the statement's ColumnMap after the first
 * step. Transactions nest as BEGIN and then numbered savepoints; a failed statement inside one
 * rolls everything back and sets txAborted_, which makes later work raise until every level has
 * been committed or rolled back.
 */
#include "platform/db/Database.h"

#include "platform/db/SqlFunctions.h"
#include "platform/vb/RuntimeError.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <string_view>

namespace db {

namespace {

// How long SQLite retries a locked database before a step or exec returns SQLITE_BUSY; it is set
// on each connection in Open.
constexpr int kBusyTimeoutMs = 2000;

// ADO's texts for the two recordset errors the program can meet.
constexpr int kErrNoCurrentRecord = 3021;
constexpr const char *kTxtNoCurrentRecord =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.";
constexpr int kErrItemNotFound = 3265;
constexpr const char *kTxtItemNotFound =
    "Item cannot be found in the collection corresponding to the requested name or ordinal.";
constexpr int kErrClosed = 3704;
constexpr const char *kTxtClosed = "Operation is not allowed when the object is closed.";

// Every error in this file leaves through here, so callers only ever catch vb::RuntimeError.
[[noreturn]] void raise(int number, const std::string &text) { throw vb::RuntimeError(number, text); }

// With a handle, the connection's latest message is used; without one, SQLite's generic text for
// rc. Masking keeps the primary code, so SQLITE_IOERR_READ (266) is raised as 10.
[[noreturn]] void raiseSqlite(sqlite3 *db, int rc)
{
    const char *msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    raise(rc & 0xff, msg ? msg : sqlite3_errstr(rc));
}

// Declared ahead because equalNoCase uses it before its definition.
unsigned char foldAscii(char c);

// Only A–Z are folded, so names that differ in a byte above 127 never match.
bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

// True for empty text too; this lets a statement be followed by a trailing "; \n" without being
// refused.
bool isBlank(std::string_view s)
{
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';')
            return false;
    return true;
}

// The value of a parameter bound to a statement.
void bindOne(sqlite3 *db, sqlite3_stmt *stmt, int at, const vb::Variant &v)
{
    int rc = SQLITE_OK;
    // Empty and Null both bind SQL NULL.
    if (v.isEmpty() || v.isNull()) {
        rc = sqlite3_bind_null(stmt, at);
    } else if (v.isBool()) {
        // True is stored as -1, not 1.
        rc = sqlite3_bind_int64(stmt, at, v.toBool() ? -1 : 0); // Jet's True
    } else if (v.isInteger()) {
        rc = sqlite3_bind_int64(stmt, at, v.toInteger());
    } else if (v.isDouble()) {
        const double d = v.toNumber();
        // An infinite or NaN double is refused with VB's error 6 and never reaches the database.
        if (!std::isfinite(d))
            raise(6, "Overflow");
        rc = sqlite3_bind_double(stmt, at, d);
    } else if (v.isDate()) {
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because iso is destroyed at
        // the end of this branch.
        const std::string iso = isoFromSerial(v.toDate().serial);
        rc = sqlite3_bind_text(stmt, at, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
    } else {
        const std::string &t = v.toText();
        rc = sqlite3_bind_text(stmt, at, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc);
}

// Converting to unsigned char first keeps bytes above 127 as they are instead of letting them go
// negative.
unsigned char foldAscii(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// 64-bit FNV-1a over the folded bytes, so names that equalNoCase treats as equal always land on
// the same hash.
size_t hashNoCase(std::string_view s)
{
    size_t h = 1469598103934665603ull;
    for (char c : s)
        h = (h ^ foldAscii(c)) * 1099511628211ull;
    return h;
}

// The type is taken from each value's storage class in that row, not from the column's declared
// type; BLOB values also come back as text, and a null text pointer becomes an empty string.
vb::Variant columnValue(sqlite3_stmt *stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return vb::Variant(static_cast<int64_t>(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return vb::Variant(sqlite3_column_double(stmt, col));
    case SQLITE_NULL:
        return vb::Variant(vb::Null{});
    default: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
        const int n = sqlite3_column_bytes(stmt, col);
        return vb::Variant(std::string(p ? p : "", p ? static_cast<size_t>(n) : 0));
    }
    }
}

} // namespace

// --- Column map -----------------------------------------------------------

ColumnMap::ColumnMap(std::vector<std::string> names) : names_(std::move(names))
{
    // The table is a power of two, at least 8 and at least twice the name count. For example, 5
    // names give 16 slots (8 < 10). It is therefore at most half full, so every probe reaches a -1
    // slot.
    size_t size = 8;
    while (size < 2 * names_.size())
        size *= 2;
    slots_.assign(size, -1);
    for (size_t i = 0; i < names_.size(); ++i) {
        // The lookup runs before the insertion, so a later duplicate is never stored and find
        // returns the earlier index.
        if (find(names_[i]) >= 0)
            continue; // a name held twice finds its first column
        size_t at = hashNoCase(names_[i]) & (size - 1);
        // Linear probing; & (size - 1) wraps the same way a modulo would.
        while (slots_[at] >= 0)
            at = (at + 1) & (size - 1);
        slots_[at] = static_cast<int>(i);
    }
}

int ColumnMap::find(std::string_view name) const
{
    const size_t mask = slots_.size() - 1;
    // The loop stops at the first empty slot, which means no column of that name was inserted.
    for (size_t at = hashNoCase(name) & mask; slots_[at] >= 0; at = (at + 1) & mask) {
        const int i = slots_[at];
        if (equalNoCase(names_[static_cast<size_t>(i)], name))
            return i;
    }
    return -1;
}

// Cached results are matched by the list's address, not its contents: an equal list at another
// address is resolved and stored again. resolved_ is a deque so that earlier returned references
// stay valid as entries are added.
const std::vector<int> &ColumnMap::indexes(const std::vector<std::string_view> &list) const
{
    for (const auto &[key, found] : resolved_)
        if (key == &list)
            return found;
    std::vector<int> found;
    found.reserve(list.size());
    for (std::string_view name : list)
        found.push_back(find(name));
    resolved_.emplace_back(&list, std::move(found));
    return resolved_.back().second;
}

// --- Prepared statements ------------------------------------------------

// A statement prepared on a connection, kept for its text.
struct Connection::Prepared {
    sqlite3_stmt *stmt = nullptr;
    bool busy = false;    // a run holds it
    uint64_t lastUse = 0; // Connection::uses_ at its last run
    // The columns of its rows, made at its first run and again when SQLite
    // has prepared it anew for a changed schema (its re-prepare count moved).
    std::shared_ptr<const ColumnMap> columns;
    // -1 never equals a real reprepare count.
    int reprepares = -1;

    // Both erasing a kept entry and destroying a Lease's own_ finalize the statement here.
    ~Prepared() { sqlite3_finalize(stmt); }
};

// One run of a statement: the connection's kept statement of that text, or
// a statement of its own while the kept one is in use; the kept one is
// reset when the run ends, however it ends.
class Connection::Lease {
public:
    // There are three cases. An idle kept statement is reused. A text that is not kept is prepared
    // and kept, and the least used entry is dropped when 64 are held. A text whose kept statement
    // is busy gets a private statement that lives only for this lease.
    Lease(Connection &cnn, const std::string &sql) : db_(cnn.db_)
    {
        auto it = cnn.kept_.find(sql);
        if (it != cnn.kept_.end() && !it->second->busy) {
            p_ = it->second.get();
        } else {
            auto made = std::make_unique<Prepared>();
            made->stmt = prepare(cnn.db_, sql);
            if (it == cnn.kept_.end()) {
                // When every kept statement is busy, nothing is dropped and kept_ grows past the
                // limit.
                if (cnn.kept_.size() >= kKeptStatements)
                    dropLeastUsed(cnn);
                p_ = cnn.kept_.emplace(sql, std::move(made)).first->second.get();
            } else {
                own_ = std::move(made);
                p_ = own_.get();
            }
        }
        p_->busy = true;
        // uses_ only increases, so a smaller lastUse means an older use; dropLeastUsed relies on
        // this.
        p_->lastUse = ++cnn.uses_;
    }
    ~Lease()
    {
        // A private statement is finalized with own_ when the lease ends.
        if (own_)
            return; // finalized with it
        // The reset ends the statement's run so it can be reused. Clearing the bindings keeps the
        // previous run's values from carrying over.
        sqlite3_reset(p_->stmt);
        sqlite3_clear_bindings(p_->stmt);
        p_->busy = false;
    }
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;

    void bind(const Params &params)
    {
        const int count = sqlite3_bind_parameter_count(p_->stmt);
        // The count must match exactly; on a mismatch nothing is bound.
        if (count != static_cast<int>(params.size()))
            raise(SQLITE_RANGE, "the statement takes " + std::to_string(count) + " parameters, " +
                                    std::to_string(params.size()) + " given");
        // params is 0-based while SQLite's parameter indexes start at 1.
        for (int i = 0; i < count; ++i)
            bindOne(db_, p_->stmt, i + 1, params[static_cast<size_t>(i)]);
    }

    int step()
    {
        // Anything other than a row or the end raises, for example SQLITE_BUSY after the timeout
        // or a constraint failure.
        const int rc = sqlite3_step(p_->stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            raiseSqlite(db_, rc);
        return rc;
    }

    sqlite3_stmt *get() const { return p_->stmt; }

    // The columns of the rows; asked after the first step, which is where
    // SQLite prepares a statement anew for a changed schema.
    std::shared_ptr<const ColumnMap> columns()
    {
        // This count changes when SQLite has recompiled the statement. The map is then rebuilt,
        // while recordsets that hold the old map keep it through the shared_ptr.
        const int reprepares = sqlite3_stmt_status(p_->stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (!p_->columns || reprepares != p_->reprepares) {
            std::vector<std::string> names;
            const int cols = sqlite3_column_count(p_->stmt);
            names.reserve(static_cast<size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                const char *n = sqlite3_column_name(p_->stmt, c);
                names.emplace_back(n ? n : "");
            }
            p_->columns = std::make_shared<const ColumnMap>(std::move(names));
            p_->reprepares = reprepares;
        }
        return p_->columns;
    }

private:
    static sqlite3_stmt *prepare(sqlite3 *db, const std::string &sql)
    {
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        // The length includes the terminating NUL; tail is set to the text after the first
        // statement.
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &stmt, &tail);
        if (rc != SQLITE_OK)
            raiseSqlite(db, rc);
        // The handle is null when the text holds only whitespace or comments.
        if (!stmt)
            raise(SQLITE_MISUSE, "empty statement");
        // One statement per call: text after it would run unseen.
        if (tail && !isBlank(tail)) {
            // Nothing else owns the statement yet, so it must be finalized before raising.
            sqlite3_finalize(stmt);
            raise(SQLITE_MISUSE, "only one statement may be run at a time");
        }
        return stmt;
    }

    static void dropLeastUsed(Connection &cnn)
    {
        // Busy statements are never candidates, because a Lease still points at them.
        auto least = cnn.kept_.end();
        for (auto it = cnn.kept_.begin(); it != cnn.kept_.end(); ++it)
            if (!it->second->busy && (least == cnn.kept_.end() || it->second->lastUse < least->second->lastUse))
                least = it;
        if (least != cnn.kept_.end())
            cnn.kept_.erase(least);
    }

    sqlite3 *db_;
    Prepared *p_ = nullptr;
    std::unique_ptr<Prepared> own_;
};

// Clearing finalizes every kept statement; sqlite3_close fails while any statement is still
// unfinalized.
void Connection::dropKept() { kept_.clear(); }

// --- Connection ---------------------------------------------------------

Connection::Connection() = default;

// A destructor must not raise, so the rollback result is ignored and sqlite3_close_v2 is used,
// which does not fail when statements remain.
Connection::~Connection()
{
    dropKept();
    if (db_) {
        if (txDepth_ > 0 && !txAborted_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
}

void Connection::Open(const std::string &path)
{
    if (db_)
        raise(3705, "Operation is not allowed when the object is open.");
    sqlite3 *db = nullptr;
    // SQLITE_OPEN_CREATE is absent, so a missing file fails here instead of being created.
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        // sqlite3_open_v2 usually returns a handle even on failure, and it must be released;
        // closing a null handle does nothing.
        sqlite3_close_v2(db);
        raise(rc & 0xff, msg + ": " + path);
    }
    // With extended codes off, the numbers raised are primary result codes.
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // sqlite3_open_v2 succeeds on a file that is not a database; reading its
    // schema tells at once.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        raise(check, msg + ": " + path);
    }
    registerSqlFunctions(db);
    // db_ is set only after every check has passed, so a failed Open leaves the connection closed.
    db_ = db;
    path_ = path;
    txDepth_ = 0;
    txAborted_ = false;
}

void Connection::Close()
{
    if (!db_)
        return;
    if (txDepth_ > 0 && !txAborted_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    dropKept();
    // Unlike the destructor, this uses sqlite3_close, so a failure raises and db_ stays set.
    const int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK)
        raiseSqlite(db_, rc);
    db_ = nullptr;
    path_.clear();
    txDepth_ = 0;
    txAborted_ = false;
}

void Connection::requireOpen() const
{
    if (!db_)
        raise(kErrClosed, kTxtClosed);
}

// sqlite3_changes64 reports the count of the connection's last completed INSERT, UPDATE or DELETE.
int64_t Connection::Execute(const std::string &sql, const Params &params)
{
    requireOpen();
    if (txAborted_)
        raise(SQLITE_ABORT, "the transaction was rolled back after a failed statement");
    try {
        Lease st(*this, sql);
        st.bind(params);
        while (st.step() == SQLITE_ROW) {
        }
        return sqlite3_changes64(db_);
    } catch (...) {
        abortTransaction();
        throw;
    }
}

// Only the first failure rolls back; the flag then stays set until the outermost level ends.
void Connection::abortTransaction()
{
    if (txDepth_ > 0 && !txAborted_) {
        // SQLite may already have rolled back by itself (e.g. on SQLITE_FULL).
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        txAborted_ = true;
    }
}

void Connection::MakeTempTables(const std::vector<TempTable> &tables)
{
    requireOpen();
    if (tables.empty())
        return;
    if (const int rc = sqlite3_exec(db_, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        raiseSqlite(db_, rc);
    for (const TempTable &t : tables) {
        // The name is the program's, never a user's; quoted all the same.
        std::string quoted = "\"";
        // An embedded quote is doubled, so a"b becomes "a""b".
        for (char c : t.name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        // One statement, so that a column list can make nothing but its table.
        Lease st(*this, "CREATE TEMP TABLE " + quoted + "\" (" + t.columns + ")");
        st.step();
    }
    // This clears every kept statement, not only the CREATE texts.
    dropKept(); // each text runs once
}

void Connection::BeginTrans()
{
    requireOpen();
    if (txAborted_)
        raise(SQLITE_ABORT, "the transaction was rolled back after a failed statement");
    // Three nested calls run BEGIN, SAVEPOINT sp1 and SAVEPOINT sp2. The depth rises only when the
    // statement succeeds.
    const std::string sql = txDepth_ == 0 ? std::string("BEGIN") : "SAVEPOINT sp" + std::to_string(txDepth_);
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raiseSqlite(db_, rc);
    ++txDepth_;
}

void Connection::CommitTrans()
{
    requireOpen();
    if (txDepth_ == 0)
        raise(SQLITE_MISUSE, "no transaction is open");
    if (txAborted_) {
        // The failed statement already rolled back the changes, so this level only counts down
        // before raising.
        if (--txDepth_ == 0)
            txAborted_ = false;
        raise(SQLITE_ABORT, "the transaction was rolled back after a failed statement");
    }
    // At depth 1 this runs COMMIT; at depth 3 it runs RELEASE sp2, the savepoint made by the third
    // BeginTrans.
    const std::string sql = txDepth_ == 1 ? std::string("COMMIT") : "RELEASE sp" + std::to_string(txDepth_ - 1);
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The message is read first because abortTransaction's ROLLBACK would replace it. The
        // level still ends, so the caller's depth stays consistent.
        const std::string msg = sqlite3_errmsg(db_);
        abortTransaction();
        if (--txDepth_ == 0)
            txAborted_ = false;
        raise(rc & 0xff, msg);
    }
    --txDepth_;
}

void Connection::RollbackTrans()
{
    requireOpen();
    if (txDepth_ == 0)
        raise(SQLITE_MISUSE, "no transaction is open");
    if (!txAborted_) {
        // At depth 2 this runs "ROLLBACK TO sp1; RELEASE sp1". ROLLBACK TO alone would leave the
        // savepoint open, and sqlite3_exec runs both statements. Its result is ignored.
        const std::string sql = txDepth_ == 1
                                    ? std::string("ROLLBACK")
                                    : "ROLLBACK TO sp" + std::to_string(txDepth_ - 1) + "; RELEASE sp" +
                                          std::to_string(txDepth_ - 1);
        sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (--txDepth_ == 0)
        txAborted_ = false;
}

// --- Transaction --------------------------------------------------------

Transaction::Transaction(Connection &cnn) : cnn_(cnn) { cnn_.BeginTrans(); }

Transaction::~Transaction()
{
    if (!done_) {
        try {
            // Errors are swallowed because a destructor must not raise.
            cnn_.RollbackTrans();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (done_)
        return;
    // done_ is set before the call, so the destructor stays idle even if CommitTrans raises. On an
    // aborted or failed commit, CommitTrans has already ended the level.
    done_ = true;
    cnn_.CommitTrans();
}

void Transaction::rollback()
{
    if (done_)
        return;
    done_ = true;
    cnn_.RollbackTrans();
}

// --- Recordset ----------------------------------------------------------

void Recordset::Open(const std::string &sql, Connection &cnn, const Params &params)
{
    // Closing first means a failure leaves the recordset closed rather than holding the old rows.
    Close();
    if (!cnn.isOpen())
        raise(kErrClosed, kTxtClosed);
    Connection::Lease st(cnn, sql);
    st.bind(params);
    std::vector<std::vector<vb::Variant>> rows;
    // The first step comes before columns() so that a recompile caused by a schema change is
    // already reflected.
    int rc = st.step();
    std::shared_ptr<const ColumnMap> cols = st.columns();
    const int n = static_cast<int>(cols->names().size());
    // Rows are gathered in a local and moved in only after all steps succeed; a raising step
    // leaves the recordset closed.
    for (; rc == SQLITE_ROW; rc = st.step()) {
        std::vector<vb::Variant> row;
        row.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c)
            row.push_back(columnValue(st.get(), c));
        rows.push_back(std::move(row));
    }
    source_ = cnn.path();
    cols_ = std::move(cols);
    rows_ = std::move(rows);
    // Position 0 is the first row, or EOF at once when there are no rows.
    pos_ = 0;
    open_ = true;
}

void Recordset::Close()
{
    open_ = false;
    source_.clear();
    cols_.reset();
    rows_.clear();
    pos_ = 0;
}

void Recordset::requireOpen() const
{
    if (!open_)
        raise(kErrClosed, kTxtClosed);
}

void Recordset::requireCurrent() const
{
    requireOpen();
    // Only positions in [0, size) have a current row.
    if (pos_ < 0 || pos_ >= static_cast<long>(rows_.size()))
        raise(kErrNoCurrentRecord, kTxtNoCurrentRecord);
}

long Recordset::RecordCount() const
{
    requireOpen();
    return static_cast<long>(rows_.size());
}

void Recordset::MoveFirst()
{
    requireOpen();
    pos_ = 0; // on an empty recordset EOF and BOF stay true
}

void Recordset::MoveLast()
{
    requireOpen();
    // With no rows the position stays 0, which Eof and Bof both report as true.
    if (!rows_.empty())
        pos_ = static_cast<long>(rows_.size()) - 1;
}

void Recordset::MoveNext()
{
    requireOpen();
    // From the last row this moves to size(), i.e. EOF; only a move past EOF raises.
    if (pos_ >= static_cast<long>(rows_.size()))
        raise(kErrNoCurrentRecord, kTxtNoCurrentRecord);
    ++pos_;
}

void Recordset::MovePrevious()
{
    requireOpen();
    // From row 0 this moves to -1, i.e. BOF; one more step back raises.
    if (pos_ < 0)
        raise(kErrNoCurrentRecord, kTxtNoCurrentRecord);
    --pos_;
}

bool Recordset::Eof() const
{
    requireOpen();
    return rows_.empty() || pos_ >= static_cast<long>(rows_.size());
}

bool Recordset::Bof() const
{
    requireOpen();
    return rows_.empty() || pos_ < 0;
}

const std::string &Recordset::FieldName(int index) const
{
    requireOpen();
    if (index < 0 || index >= FieldCount())
        raise(kErrItemNotFound, kTxtItemNotFound);
    return cols_->names()[static_cast<size_t>(index)];
}

vb::Variant Recordset::Fields(const std::string &name) const
{
    requireOpen();
    const int i = FieldIndex(name);
    if (i < 0)
        raise(kErrItemNotFound, std::string(kTxtItemNotFound) + " (column " + name + " of " + source_ + ")");
    return Fields(i);
}

vb::Variant Recordset::Fields(int index) const
{
    requireOpen();
    // The index is checked before the current row, so a bad index raises 3265 even at EOF.
    if (index < 0 || index >= FieldCount())
        raise(kErrItemNotFound, kTxtItemNotFound);
    requireCurrent();
    return rows_[static_cast<size_t>(pos_)][static_cast<size_t>(index)];
}

// --- Checks -------------------------------------------------------------

std::string typeAffinity(std::string_view declared)
{
    std::string upper(declared);
    for (char &ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto holds = [&](const char *part) { return upper.find(part) != std::string::npos; };
    // The order of the checks decides the result: "FLOATING POINT" contains INT and is INTEGER,
    // not REAL.
    if (holds("INT"))
        return "INTEGER";
    if (holds("CHAR") || holds("CLOB") || holds("TEXT"))
        return "TEXT";
    if (holds("BLOB") || upper.empty())
        return "BLOB";
    if (holds("REAL") || holds("FLOA") || holds("DOUB"))
        return "REAL";
    return "NUMERIC";
}

bool storesAlike(std::string_view declared, std::string_view other)
{
    const auto kind = [](std::string_view type) {
        const std::string a = typeAffinity(type);
        // NUMERIC is mapped to INTEGER on both sides, so "DECIMAL(10,2)" and "INTEGER" store
        // alike, while "REAL" and "INTEGER" do not.
        return a == "NUMERIC" ? std::string("INTEGER") : a;
    };
    return kind(declared) == kind(other);
}

std::optional<SchemaGap> firstSchemaGap(Connection &cnn, const std::vector<std::string> &tables,
                                        const std::function<std::vector<std::string>(const std::string &)> &columns,
                                        const std::function<std::vector<std::string>(const std::string &)> &types)
{
    std::vector<std::string> present;
    Recordset rs;
    // Reading main.sqlite_master leaves out the connection's TEMP tables.
    rs.Open("SELECT name FROM main.sqlite_master WHERE type='table'", cnn);
    for (; !rs.Eof(); rs.MoveNext())
        present.push_back(rs.Fields(0).toText());
    const auto has = [](const std::vector<std::string> &names, const std::string &name) {
        for (const std::string &n : names)
            if (equalNoCase(n, name))
                return true;
        return false;
    };
    // The names first, in every table: a missing table or column is told
    // before a column of another type.
    struct Held {
        std::vector<std::string> names;
        std::vector<std::string> types;
    };
    std::vector<Held> held;
    for (const std::string &table : tables) {
        if (!has(present, table))
            return SchemaGap{table, {}, {}};
        // held keeps one entry per table, in order, so the type pass reuses each table's columns
        // without querying again.
        Held &h = held.emplace_back();
        rs.Open("SELECT name, type FROM pragma_table_info(?, 'main')", cnn, {vb::Variant(table)});
        for (; !rs.Eof(); rs.MoveNext()) {
            h.names.push_back(rs.Fields(0).toText());
            h.types.push_back(rs.Fields(1).toText());
        }
        for (const std::string &column : columns(table))
            if (!has(h.names, column))
                return SchemaGap{table, column, {}};
    }
    // With no types function, only names are checked.
    if (!types)
        return std::nullopt;
    for (size_t t = 0; t < tables.size(); ++t) {
        const std::vector<std::string> wanted = columns(tables[t]);
        const std::vector<std::string> wantedTypes = types(tables[t]);
        const Held &h = held[t];
        // Pairs run up to the shorter of the two lists. Each wanted column is compared with the
        // first held column of the same name.
        for (size_t i = 0; i < wanted.size() && i < wantedTypes.size(); ++i) {
            for (size_t k = 0; k < h.names.size(); ++k) {
                if (!equalNoCase(h.names[k], wanted[i]))
                    continue;
                if (!storesAlike(h.types[k], wantedTypes[i]))
                    return SchemaGap{tables[t], wanted[i], typeAffinity(wantedTypes[i])};
                break;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> quickCheckFaults(Connection &cnn, int lines)
{
    // "ok" alone, or up to a hundred lines that say what is damaged.
    Recordset rs;
    rs.Open("PRAGMA quick_check", cnn);
    // A file is sound only when the first row is exactly "ok".
    if (!rs.Eof() && rs.Fields(0).toText() == "ok")
        return std::nullopt;
    std::vector<std::string> out;
    // A lines value of 0 or less returns an empty list, which still reports the file as damaged.
    for (; !rs.Eof() && static_cast<int>(out.size()) < lines; rs.MoveNext())
        out.push_back(rs.Fields(0).toText());
    return out;
}

} // namespace db
