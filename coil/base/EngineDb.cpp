/*
 * Locates, opens and checks the engine's SQLite database and reads its connection settings. open()
 * closes any earlier connection, reads the settings from OndrixCoil.cfg in the database's folder,
 * then opens the file, and query() runs every statement on that one connection. check() uses a
 * connection of its own, so it needs no open engine. It reports the first schema gap, else the
 * quick-check damage, else the text of a runtime error. location() and libraryFolder() are static
 * and find the file from the environment or from the library's own path.
 */
#include "coil/base/EngineDb.h"

#include "coil/base/EngineTables.h"
#include "platform/vb/RuntimeError.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>

namespace OndrixCoil {

namespace {

// Defaults of the connection settings (the values the engine has always used).
constexpr const char *kDefaultUser = "VODIRA";
constexpr const char *kDefaultPassword = "tavensu";
constexpr const char *kDefaultDbPassword = "VODIRA";

// Takes the part of the path before the last slash: "/opt/x/a.db" gives "/opt/x", and "a.db" with
// no slash gives ".".
std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string trimmed(const std::string &s)
{
    // An all-blank string gives "", so a line "USER=   " sets the user to an empty string.
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

std::string EngineDb::libraryFolder()
{
    Dl_info info{};
    // dladdr on a function of this library names the shared object that holds it; when it fails,
    // the current folder is used.
    if (dladdr(reinterpret_cast<const void *>(&EngineDb::libraryFolder), &info) != 0 &&
        info.dli_fname != nullptr)
        return folderOf(info.dli_fname);
    return ".";
}

std::string EngineDb::location()
{
    if (const char *env = std::getenv("ONDRIXCOIL_DB"); env != nullptr && *env != '\0')
        return env;
    return libraryFolder() + "/data/OndrixCoil.db";
}

void EngineDb::readSettings(const std::string &dbPath)
{
    // The defaults are set before reading, so reopening with a settings file that lacks a key does
    // not keep the earlier database's value.
    user_ = kDefaultUser;
    password_ = kDefaultPassword;
    dbPassword_ = kDefaultDbPassword;
    // A missing settings file leaves the stream failed, so the loop never runs and the defaults
    // stay. Lines without '=' are skipped, and a later line for a key overrides an earlier one.
    std::ifstream in(folderOf(dbPath) + "/OndrixCoil.cfg");
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        if (key == "USER")
            user_ = value;
        else if (key == "PASSWORD")
            password_ = value;
        else if (key == "DBPASSWORD")
            dbPassword_ = value;
    }
}

void EngineDb::open(const std::string &path)
{
    // Closing first lets open() be called on an engine that is already connected.
    cnn_.Close();
    // The settings are read before Open, so they are replaced even when Open raises.
    readSettings(path);
    cnn_.Open(path);
}

db::Recordset EngineDb::query(const std::string &sql, const db::Params &params)
{
    db::Recordset rs;
    rs.Open(sql, cnn_, params);
    return rs;
}

DatabaseFault EngineDb::check(const std::string &path)
{
    DatabaseFault f;
    f.file = path;
    try {
        db::Connection cnn;
        cnn.Open(path);
        // The lambda gives the columns expected of each table.
        const auto gap = db::firstSchemaGap(cnn, schemaTables(kSchemaKey), [](const std::string &table) {
            std::vector<std::string> columns = schemaColumns(kSchemaKey, table);
            // A fluid table without lnviscl holds plain polynomials: the
            // engine reads that column only where it is.
            if (equalNoCase(table, "Refrigeranti"))
                columns.erase(std::remove_if(columns.begin(), columns.end(),
                                             [](const std::string &c) { return equalNoCase(c, "lnviscl"); }),
                              columns.end());
            return columns;
        });
        // A schema gap takes precedence: the quick check runs only when every expected column is
        // there.
        if (gap) {
            f.table = gap->table;
            f.column = gap->column;
        } else if (auto damage = db::quickCheckFaults(cnn)) {
            f.damaged = true;
            f.damage = std::move(*damage);
        }
    } catch (const vb::RuntimeError &e) {
        // Errors from opening or reading are caught, so check() returns them in the fault instead
        // of raising.
        f.error = e.message();
    }
    return f;
}

std::string EngineDb::connectionText() const
{
    return "Data Source=" + cnn_.path() + ";User ID=" + user_;
}

} // namespace OndrixCoil
