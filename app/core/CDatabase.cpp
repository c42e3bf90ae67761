/*
 * Keeps a fixed set of named database slots, each with a connection opened from the
 * configuration's "<name>DataBase", "<name>Login" and "<name>Provider" settings, and runs
 * statements and queries by that name. A failure is kept as the slot's last error unless it
 * follows an already aborted transaction. CReadWatch objects form a stack, linked through outer_,
 * that holds the first failed read of a database instead of showing it, and bReport shows it once.
 * CDbTrans begins a transaction when built and rolls it back when destroyed unless bCommit ran.
 * Schema and integrity checks turn a file missing tables, columns or types into a refusal message.
 */
#include "app/core/CDatabase.h"

#include "app/core/Dictionary.h"

#include "app/core/CConfig.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <algorithm>

namespace {

constexpr const char *kTitle = "Varnel";

// ADO's error for a statement run on no connection.
constexpr int kErrNoConnection = 3709;
// Also what szFailure returns for a name that has no open slot.
constexpr const char *kTxtNoConnection =
    "The connection cannot be used to perform this operation. It is either closed or invalid in this context.";

// SQLite's codes of a file that another connection holds locked.
constexpr int kErrBusy = 5;
// With kErrBusy, the codes for which a watched RSOpen skips the schema check.
constexpr int kErrLocked = 6;

// The settings that hold the secured string's built-in credentials.
constexpr const char *kKeySecUser = "SECURE USER ID";
constexpr const char *kKeySecPassword = "SECURE PASSWORD";
constexpr const char *kKeySecDbPassword = "SECURE DATABASE PASSWORD";

// Set only by a secured OpenConnection; szSecCnnStr returns it, and it is "" until then.
std::string gszCnnStrValue; // the program-wide secured connection string

void showError(const std::string &text)
{
    ui::msgService().show(kTitle, text, ui::MsgIcon::Critical, ui::MsgButtons::Ok);
}

void showError(const vb::RuntimeError &e) { showError(e.message()); }

// The database file with its first ".mdb" (any case) turned into ".mdw".
std::string workgroupFile(const std::string &file)
{
    // Example: "Data.MDB" finds ".MDB" at 5, so Left gives "Data" and Mid from 9 gives "", and the
    // result is "Data.mdw".
    const long at = vb::InStr(file, ".mdb", true);
    if (at <= 0)
        return file;
    return vb::Left(file, at - 1) + ".mdw" + vb::Mid(file, at + 4);
}

// Only a leading '/' counts; any other path is joined to the program folder by szDataSource.
bool isAbsolute(const std::string &path) { return !path.empty() && path[0] == '/'; }

} // namespace

CDatabase &CDatabase::instance()
{
    // Built on the configuration singleton, which is created first if it does not exist yet.
    static CDatabase db(CConfig::instance());
    return db;
}

CDatabase::CDatabase(CConfig &cfg) : cfg_(cfg) {}

const std::string &CDatabase::szSecCnnStr() { return gszCnnStrValue; }

int CDatabase::iFindSlot(const std::string &szDBName) const
{
    // An empty name never matches, so an empty slot name marks a free slot.
    if (szDBName.empty())
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (!slots_[i].szName.empty() && vb::StrComp(slots_[i].szName, szDBName, true) == 0)
            return i;
    return -1;
}

db::Connection *CDatabase::connection(const std::string &szDBName)
{
    const int i = iFindSlot(szDBName);
    return i < 0 ? nullptr : slots_[i].cnn.get();
}

void CDatabase::CloseConnection(const std::string &szDBName)
{
    const int i = iFindSlot(szDBName);
    if (i < 0)
        return;
    try {
        // The name is cleared only after Close succeeds; if Close throws, the slot stays named and
        // the error is shown. The connection object stays for reuse.
        slots_[i].cnn->Close();
        slots_[i].szName.clear();
    } catch (const vb::RuntimeError &e) {
        showError(e);
    }
}

bool CDatabase::Execute(const std::string &szDBName, const std::string &szSql, const db::Params &params)
{
    // Empty name or SQL counts as success with nothing run.
    if (szDBName.empty() || szSql.empty())
        return true;
    db::Connection *cnn = connection(szDBName);
    if (!cnn)
        return false;
    // Read before running: if the transaction had already aborted, this failure is a consequence
    // and the slot keeps the earlier cause.
    const bool bFollowOn = cnn->transactionAborted();
    try {
        cnn->Execute(szSql, params);
        return true;
    } catch (const vb::RuntimeError &e) {
        vNoteFailure(szDBName, e.message(), bFollowOn);
        return false;
    }
}

void CDatabase::vNoteFailure(const std::string &szDBName, const std::string &szErr, bool bFollowOn)
{
    const int i = iFindSlot(szDBName);
    if (i >= 0 && !bFollowOn)
        slots_[i].szLastErr = szErr;
}

bool CDatabase::OpenConnection(const std::string &szDBName, bool bSec)
{
    cfg_.GetCfg(szDBName); // read as ever; takes no part
    // Keys are the name plus a suffix, e.g. "X" gives "XDataBase". A missing key also shows
    // GetCfg's own message before the one below.
    const std::string szDataBase = vb::Trim(cfg_.GetCfg(szDBName + "DataBase"));
    const std::string szLogin = cfg_.GetCfg(szDBName + "Login");
    cfg_.GetCfg(szDBName + "Password"); // read as ever; takes no part
    const std::string szProvider = vb::Trim(cfg_.GetCfg(szDBName + "Provider"));

    if (szDataBase.empty()) {
        showError("Database NOT specified !");
        return false;
    }
    if (szLogin.empty()) {
        showError("Login NOT specified !");
        return false;
    }
    if (szProvider.empty()) {
        showError("Provider NOT specified !");
        return false;
    }

    const std::string folder = sys::programFolder();
    // The secured string points at the file and its workgroup file in the program folder and is
    // also stored program-wide. The plain one keeps the database as typed; szDataSource resolves a
    // relative path later.
    if (bSec) {
        // The credentials are looked up silently: they are no user setting.
        const std::string szUser = cfg_.GetCfgQuiet(kKeySecUser);
        const std::string szPassword = cfg_.GetCfgQuiet(kKeySecPassword);
        const std::string szDbPassword = cfg_.GetCfgQuiet(kKeySecDbPassword);
        szCnnStr_ = "PROVIDER=" + szProvider + ";" + "User ID=" + szUser + ";" + "Password=" + szPassword + ";" +
                    "DATA SOURCE=" + folder + "/" + szDataBase + ";" + "Persist Security Info=True;" +
                    "Jet OLEDB:Database Password=" + szDbPassword + ";" + "Jet OLEDB:Encrypt Database=True;" +
                    "Jet OLEDB:System Database = " + folder + "/" + workgroupFile(szDataBase);
        gszCnnStrValue = szCnnStr_;
    } else {
        szCnnStr_ = "PROVIDER=" + szProvider + ";DATA SOURCE=" + szDataBase + ";";
    }

    // The string is rebuilt even when the name is already open, but that slot is not reopened.
    if (iFindSlot(szDBName) >= 0)
        return true;

    int free = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (slots_[i].szName.empty()) {
            free = i;
            break;
        }
    }
    if (free < 0)
        return false; // all four slots hold other databases

    Slot &slot = slots_[free];
    // A slot freed by CloseConnection keeps its connection object, which is reused here.
    if (!slot.cnn)
        slot.cnn = std::make_unique<db::Connection>();
    try {
        // Open receives only the file path taken from the string, not the provider or credentials.
        slot.cnn->Open(szDataSource(szCnnStr_));
    } catch (const vb::RuntimeError &e) {
        showError(e);
        return false;
    }
    try {
        // On failure the connection is closed and the slot stays unnamed, so it remains free.
        slot.cnn->MakeTempTables(vWorkTables(szDBName));
    } catch (const vb::RuntimeError &e) {
        // The file opened but its schema cannot be read: refused as damaged.
        vMsgUnusable(slot.cnn->path(), e.message());
        try {
            slot.cnn->Close();
        } catch (const vb::RuntimeError &) {
        }
        return false;
    }
    // Named only after both opening and the work tables succeeded.
    slot.szName = szDBName;
    slot.szLastErr.clear();
    return true;
}

namespace {

// What the file of a connection lacks of the tables and columns the
// program needs in it, or the first column it declares with a type that
// stores values otherwise than the program's schema; "" when nothing. Only
// the file's own schema counts (main), not the work tables the connection
// makes for itself.
std::string schemaFault(db::Connection &cnn, const std::string &szDBName)
{
    // The required tables come as a list; columns and types are looked up per table as the check
    // reaches it.
    const auto gap = db::firstSchemaGap(
        cnn, CDatabase::vRequiredTables(szDBName),
        [&](const std::string &table) { return CDatabase::vRequiredColumns(szDBName, table); },
        [&](const std::string &table) { return CDatabase::vRequiredTypes(szDBName, table); });
    return gap ? CDatabase::szSchemaGap(gap->table, gap->column, gap->type) : std::string();
}

} // namespace

std::string CDatabase::szSchemaGap(const std::string &szTable, const std::string &szColumn, const std::string &szType)
{
    // Wording by which parts are empty: no column means the table is missing, a column without
    // type means the column is missing, otherwise the column's type is wrong.
    if (szColumn.empty())
        return "manca la tabella " + szTable;
    if (szType.empty())
        return "manca la colonna " + szColumn + " della tabella " + szTable;
    return "la colonna " + szColumn + " della tabella " + szTable + " non è di tipo " + szType;
}

std::string CDatabase::szDamage(const std::vector<std::string> &lines)
{
    // Example: lines {"a", "b"} give "archivio danneggiato", then "a" and "b" each on a new line.
    std::string why = "archivio danneggiato";
    for (const std::string &l : lines)
        why += std::string(vb::vbCrLf) + l;
    return why;
}

void CDatabase::vMsgUnusable(const std::string &szFile, const std::string &szWhy)
{
    showError(szTranslateKnown("Database non utilizzabile") + ": " + szFile + vb::vbCrLf + szWhy);
}

bool CDatabase::bCheckConnection(const std::string &szDBName)
{
    db::Connection *cnn = connection(szDBName);
    if (!cnn)
        return false;
    std::string why;
    try {
        // Integrity is checked only once the schema lacks nothing; a thrown error becomes the
        // reason.
        why = schemaFault(*cnn, szDBName);
        if (why.empty()) {
            if (const auto damage = db::quickCheckFaults(*cnn))
                why = szDamage(*damage);
        }
    } catch (const vb::RuntimeError &e) {
        why = e.message();
    }
    if (why.empty())
        return true;
    vMsgUnusable(cnn->path(), why);
    CloseConnection(szDBName); // a database refused is not left open
    return false;
}

std::string CDatabase::szSchemaFault(const std::string &szDBName)
{
    db::Connection *cnn = connection(szDBName);
    // A name with no open slot reports no fault.
    if (!cnn)
        return {};
    try {
        return schemaFault(*cnn, szDBName);
    } catch (const vb::RuntimeError &e) {
        return e.message();
    }
}

std::string CDatabase::szFailure(const std::string &szDBName)
{
    const int i = iFindSlot(szDBName);
    if (i < 0)
        return kTxtNoConnection;
    const std::string fault = szSchemaFault(szDBName);
    // A schema fault takes precedence over the recorded error; the result is the file path, with
    // the reason on a new line when there is one.
    const std::string &why = fault.empty() ? slots_[i].szLastErr : fault;
    return slots_[i].cnn->path() + (why.empty() ? std::string() : vb::vbCrLf + why);
}

bool CDatabase::RSOpen(const std::string &szDBName, const std::string &szSql, db::Recordset &rs,
                       const db::Params &params)
{
    if (szSql.empty())
        return false;
    // Once a watch has failed, later reads on that database are not tried, so a read sequence
    // stops at its first failure.
    CReadWatch *watch = watchOf(szDBName);
    if (watch && watch->bFailed()) {
        rs.Close();
        return false;
    }
    try {
        // Closed first, so a reused recordset is left closed on any failure, including a missing
        // connection.
        rs.Close();
        db::Connection *cnn = connection(szDBName);
        // Thrown so a missing connection goes through the same handling as a failed query.
        if (!cnn)
            throw vb::RuntimeError(kErrNoConnection, kTxtNoConnection);
        rs.Open(szSql, *cnn, params);
        return true;
    } catch (const vb::RuntimeError &e) {
        // Under a watch nothing is shown: the reason is kept, and only the first one counts.
        if (watch) {
            db::Connection *cnn = connection(szDBName);
            // With no connection there is no path, so the database name stands in the file's
            // place.
            if (!cnn) {
                watch->vKeep(szDBName, e.message());
                return false;
            }
            vNoteFailure(szDBName, e.message(), false);
            // A file another connection holds locked lacks nothing: its
            // schema is not read (and waited for) again.
            const bool inUse = e.number() == kErrBusy || e.number() == kErrLocked;
            const std::string fault = inUse ? std::string() : szSchemaFault(szDBName);
            watch->vKeep(cnn->path(), fault.empty() ? e.message() : fault);
            return false;
        }
        // A query that fails on a file that lacks a table or a column says
        // which, and in which file.
        std::string text = e.message();
        if (db::Connection *cnn = connection(szDBName)) {
            vNoteFailure(szDBName, e.message(), false);
            const std::string fault = szSchemaFault(szDBName);
            if (!fault.empty())
                text += std::string(vb::vbCrLf) + szTranslateKnown("Database non utilizzabile") + ": " + cnn->path() + vb::vbCrLf + fault;
        }
        // Without a watch the message is shown at once.
        showError(text);
        return false;
    }
}

std::string CDatabase::szDataSource(const std::string &szCnnStr)
{
    static const std::string kKey = "DATA SOURCE=";
    const long at = vb::InStr(szCnnStr, kKey, true);
    if (at <= 0)
        return {};
    // InStr counts characters; the key is ASCII, so find its byte offset.
    const size_t start = vb::byteOffset(szCnnStr, at - 1) + kKey.size();
    // The value runs to the next ';' or the end. Example: "PROVIDER=p;DATA SOURCE=db.sqlite;"
    // gives "db.sqlite", then "<program folder>/db.sqlite".
    const size_t end = szCnnStr.find(';', start);
    std::string file = vb::Trim(szCnnStr.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!file.empty() && !isAbsolute(file))
        file = sys::programFolder() + "/" + file;
    return file;
}

// For callers holding their own connection; an error is shown and gives false.
bool CDatabase::bOpenCnnStr(db::Connection &cnn, const std::string &szCnnStr)
{
    try {
        cnn.Open(szDataSource(szCnnStr));
        return true;
    } catch (const vb::RuntimeError &e) {
        showError(e);
        return false;
    }
}

CReadWatch *CDatabase::watchOf(const std::string &szDBName) const
{
    // Innermost watch first, so a nested watch on the same name takes the reads from the outer
    // one.
    for (CReadWatch *w = watch_; w; w = w->outer_)
        if (vb::StrComp(w->szDBName_, szDBName, true) == 0)
            return w;
    return nullptr;
}

bool CDatabase::bWatchedReadFailed(const std::string &szDBName) const
{
    const CReadWatch *w = watchOf(szDBName);
    return w && w->bFailed();
}

// ---- CReadWatch --------------------------------------------------------

CReadWatch::CReadWatch(CDatabase &db, const std::string &szDBName) : db_(db), szDBName_(szDBName), outer_(db.watch_)
{
    // Pushes this watch; the destructor pops it.
    db_.watch_ = this;
}

CReadWatch::~CReadWatch()
{
    // Watches end in the reverse order of their start.
    db_.watch_ = outer_;
}

void CReadWatch::vKeep(const std::string &szFile, const std::string &szWhy)
{
    // Later failures keep the first file and reason.
    if (failed_)
        return;
    failed_ = true;
    szFile_ = szFile;
    szWhy_ = szWhy;
}

bool CReadWatch::bReport()
{
    if (!failed_)
        return false;
    // The message appears once; later calls still return true.
    if (!reported_) {
        reported_ = true;
        CDatabase::vMsgUnusable(szFile_, szWhy_);
    }
    return true;
}

// ---- CDbTrans ----------------------------------------------------------

CDbTrans::CDbTrans(CDatabase &db, const std::string &szDBName) : db_(db), szDBName_(szDBName)
{
    db::Connection *cnn = db.connection(szDBName);
    // Without a connection cnn_ stays null: the destructor does nothing and bCommit returns false.
    if (!cnn)
        return;
    try {
        cnn->BeginTrans();
        // Set only if BeginTrans succeeded.
        cnn_ = cnn;
    } catch (const vb::RuntimeError &) {
    }
}

CDbTrans::~CDbTrans()
{
    // An uncommitted transaction is rolled back; any error is swallowed, since a destructor must
    // not throw.
    if (cnn_ && !done_) {
        try {
            cnn_->RollbackTrans();
        } catch (...) {
        }
    }
}

bool CDbTrans::bCommit()
{
    if (!cnn_ || done_)
        return false;
    // Marked done before committing, so a failed commit is not rolled back again and a second
    // bCommit returns false.
    done_ = true;
    const bool bFollowOn = cnn_->transactionAborted();
    try {
        cnn_->CommitTrans();
        return true;
    } catch (const vb::RuntimeError &e) {
        db_.vNoteFailure(szDBName_, e.message(), bFollowOn);
        return false;
    }
}
