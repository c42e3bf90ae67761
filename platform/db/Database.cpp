#include "platform/db/Database.h"

#include "platform/db/SqlFunctions.h"
#include "platform/vb/RuntimeError.h"

#include <sqlite3.h>

#include <cmath>
#include <string_view>

namespace db {

namespace {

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

[[noreturn]] void raise(int number, const std::string &text) { throw vb::RuntimeError(number, text); }

[[noreturn]] void raiseSqlite(sqlite3 *db, int rc)
{
    const char *msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    raise(rc & 0xff, msg ? msg : sqlite3_errstr(rc));
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool isBlank(std::string_view s)
{
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';')
            return false;
    return true;
}

// A prepared statement that is finalized however the scope is left.
class Statement {
public:
    Statement(sqlite3 *db, const std::string &sql, bool single) : db_(db)
    {
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &stmt_, &tail);
        if (rc != SQLITE_OK)
            raiseSqlite(db, rc);
        if (!stmt_)
            raise(SQLITE_MISUSE, "empty statement");
        // One statement per call: text after it would run unseen. A
        // constructor that raises runs no destructor: the statement is
        // finalized here, or the connection could never close.
        if (single && tail && !isBlank(tail)) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            raise(SQLITE_MISUSE, "only one statement may be run at a time");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const Params &params)
    {
        const int count = sqlite3_bind_parameter_count(stmt_);
        if (count != static_cast<int>(params.size()))
            raise(SQLITE_RANGE, "the statement takes " + std::to_string(count) + " parameters, " +
                                    std::to_string(params.size()) + " given");
        for (int i = 0; i < count; ++i)
            bindOne(i + 1, params[static_cast<size_t>(i)]);
    }

    int step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            raiseSqlite(db_, rc);
        return rc;
    }

    sqlite3_stmt *get() const { return stmt_; }

private:
    void bindOne(int at, const vb::Variant &v)
    {
        int rc = SQLITE_OK;
        if (v.isEmpty() || v.isNull()) {
            rc = sqlite3_bind_null(stmt_, at);
        } else if (v.isBool()) {
            rc = sqlite3_bind_int64(stmt_, at, v.toBool() ? -1 : 0); // Jet's True
        } else if (v.isInteger()) {
            rc = sqlite3_bind_int64(stmt_, at, v.toInteger());
        } else if (v.isDouble()) {
            const double d = v.toNumber();
            if (!std::isfinite(d))
                raise(6, "Overflow");
            rc = sqlite3_bind_double(stmt_, at, d);
        } else if (v.isDate()) {
            const std::string iso = isoFromSerial(v.toDate().serial);
            rc = sqlite3_bind_text(stmt_, at, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        } else {
            const std::string &s = v.toText();
            rc = sqlite3_bind_text(stmt_, at, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            raiseSqlite(db_, rc);
    }

    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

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

// --- Connection ---------------------------------------------------------

Connection::~Connection()
{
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
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        raise(rc & 0xff, msg + ": " + path);
    }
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

int64_t Connection::Execute(const std::string &sql, const Params &params)
{
    requireOpen();
    if (txAborted_)
        raise(SQLITE_ABORT, "the transaction was rolled back after a failed statement");
    try {
        Statement st(db_, sql, true);
        st.bind(params);
        while (st.step() == SQLITE_ROW) {
        }
        return sqlite3_changes64(db_);
    } catch (...) {
        abortTransaction();
        throw;
    }
}

void Connection::abortTransaction()
{
    if (txDepth_ > 0 && !txAborted_) {
        // SQLite may already have rolled back by itself (e.g. on SQLITE_FULL).
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        txAborted_ = true;
    }
}

void Connection::MakeTempCopies(const std::vector<std::string> &tables)
{
    requireOpen();
    if (tables.empty())
        return;
    if (const int rc = sqlite3_exec(db_, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        raiseSqlite(db_, rc);
    // SQLite keeps each CREATE text as "CREATE TABLE name ..." and "CREATE
    // [UNIQUE] INDEX name ON ...": the table first, then its indexes.
    std::vector<std::string> texts;
    for (const std::string &table : tables) {
        Statement st(db_,
                     "SELECT sql FROM main.sqlite_master WHERE tbl_name=? COLLATE NOCASE AND sql IS NOT NULL "
                     "AND type IN ('table','index') ORDER BY type='index'",
                     true);
        st.bind({vb::Variant(table)});
        while (st.step() == SQLITE_ROW)
            texts.push_back(columnValue(st.get(), 0).toText());
    }
    for (std::string sql : texts) {
        static const std::string kTable = "CREATE TABLE ";
        if (sql.compare(0, kTable.size(), kTable) == 0) {
            sql.insert(kTable.size() - 6, "TEMP ");
        } else {
            const size_t at = sql.find("INDEX ");
            if (at == std::string::npos)
                continue;
            sql.insert(at + 6, "temp.");
        }
        if (const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
            raiseSqlite(db_, rc);
    }
}

void Connection::BeginTrans()
{
    requireOpen();
    if (txAborted_)
        raise(SQLITE_ABORT, "the transaction was rolled back after a failed statement");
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
        if (--txDepth_ == 0)
            txAborted_ = false;
        raise(SQLITE_ABORT, "the transaction was rolled back after a failed statement");
    }
    const std::string sql = txDepth_ == 1 ? std::string("COMMIT") : "RELEASE sp" + std::to_string(txDepth_ - 1);
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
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
            cnn_.RollbackTrans();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (done_)
        return;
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
    Close();
    if (!cnn.isOpen())
        raise(kErrClosed, kTxtClosed);
    Statement st(cnn.handle(), sql, true);
    st.bind(params);
    std::vector<std::string> names;
    const int cols = sqlite3_column_count(st.get());
    names.reserve(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        const char *n = sqlite3_column_name(st.get(), c);
        names.emplace_back(n ? n : "");
    }
    std::vector<std::vector<vb::Variant>> rows;
    while (st.step() == SQLITE_ROW) {
        std::vector<vb::Variant> row;
        row.reserve(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c)
            row.push_back(columnValue(st.get(), c));
        rows.push_back(std::move(row));
    }
    source_ = cnn.path();
    names_ = std::move(names);
    rows_ = std::move(rows);
    pos_ = 0;
    open_ = true;
}

void Recordset::Close()
{
    open_ = false;
    source_.clear();
    names_.clear();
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
    if (!rows_.empty())
        pos_ = static_cast<long>(rows_.size()) - 1;
}

void Recordset::MoveNext()
{
    requireOpen();
    if (pos_ >= static_cast<long>(rows_.size()))
        raise(kErrNoCurrentRecord, kTxtNoCurrentRecord);
    ++pos_;
}

void Recordset::MovePrevious()
{
    requireOpen();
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

int Recordset::FieldIndex(const std::string &name) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (equalNoCase(names_[i], name))
            return static_cast<int>(i);
    return -1;
}

const std::string &Recordset::FieldName(int index) const
{
    requireOpen();
    if (index < 0 || index >= static_cast<int>(names_.size()))
        raise(kErrItemNotFound, kTxtItemNotFound);
    return names_[static_cast<size_t>(index)];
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
    if (index < 0 || index >= static_cast<int>(names_.size()))
        raise(kErrItemNotFound, kTxtItemNotFound);
    requireCurrent();
    return rows_[static_cast<size_t>(pos_)][static_cast<size_t>(index)];
}

// --- Checks -------------------------------------------------------------

std::optional<SchemaGap> firstSchemaGap(Connection &cnn, const std::vector<std::string> &tables,
                                        const std::function<std::vector<std::string>(const std::string &)> &columns)
{
    std::vector<std::string> present;
    Recordset rs;
    rs.Open("SELECT name FROM main.sqlite_master WHERE type='table'", cnn);
    for (; !rs.Eof(); rs.MoveNext())
        present.push_back(rs.Fields(0).toText());
    const auto has = [](const std::vector<std::string> &names, const std::string &name) {
        for (const std::string &n : names)
            if (equalNoCase(n, name))
                return true;
        return false;
    };
    for (const std::string &table : tables) {
        if (!has(present, table))
            return SchemaGap{table, {}};
        std::vector<std::string> held;
        rs.Open("SELECT name FROM pragma_table_info(?, 'main')", cnn, {vb::Variant(table)});
        for (; !rs.Eof(); rs.MoveNext())
            held.push_back(rs.Fields(0).toText());
        for (const std::string &column : columns(table))
            if (!has(held, column))
                return SchemaGap{table, column};
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> quickCheckFaults(Connection &cnn, int lines)
{
    // "ok" alone, or up to a hundred lines that say what is damaged.
    Recordset rs;
    rs.Open("PRAGMA quick_check", cnn);
    if (!rs.Eof() && rs.Fields(0).toText() == "ok")
        return std::nullopt;
    std::vector<std::string> out;
    for (; !rs.Eof() && static_cast<int>(out.size()) < lines; rs.MoveNext())
        out.push_back(rs.Fields(0).toText());
    return out;
}

} // namespace db
