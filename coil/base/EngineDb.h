#pragma once
// The engine database connection of one engine object (engineDb(engine)).
//
// Where the database is: the file named by the environment variable
// ONDRIXCOIL_DB when it is set and not empty (tests point it at a copy),
// otherwise data/OndrixCoil.db in the folder that holds the library file.
//
// The connection credentials of the engine database are settings: the
// optional file OndrixCoil.cfg beside the database may give USER=,
// PASSWORD= and DBPASSWORD= lines; missing ones keep their defaults. SQLite
// does not use them; they are kept for the connection text only and are
// never written to a message or a log.
//
// Every table read goes through query(): the statement's values are bound
// "?" parameters, never joined into the SQL text.
#include "OndrixCoil/Database.h"
#include "platform/db/Database.h"

#include <string>
#include <vector>

namespace OndrixCoil {

class EngineDb {
public:
    // Opens the database at path (a missing file raises the database error).
    void open(const std::string &path);
    void close() { cnn_.Close(); }
    bool isOpen() const { return cnn_.isOpen(); }
    db::Connection &connection() { return cnn_; }

    // Runs a query with its parameters and returns the recordset with all its
    // rows fetched, the first row current (Eof() when there is none).
    db::Recordset query(const std::string &sql, const db::Params &params = {});

    // The file the engine opens: $ONDRIXCOIL_DB, else <library folder>/data/OndrixCoil.db.
    static std::string location();
    // Folder of the library file, without a trailing separator.
    static std::string libraryFolder();

    // The file at path checked against the engine's schema and by SQLite's
    // quick check (CheckDatabase of the public header).
    static DatabaseFault check(const std::string &path);
    // The tables and the columns of each that the schema texts of the engine
    // database create (generated from data/engine by the build); the key is
    // kSchemaKey.
    static const std::vector<std::string> &schemaTables(const std::string &key);
    static const std::vector<std::string> &schemaColumns(const std::string &key, const std::string &table);
    static constexpr const char *kSchemaKey = "OndrixCoil";

    const std::string &user() const { return user_; }
    // Connection text in the manner of the data provider (credentials left out).
    std::string connectionText() const;

private:
    void readSettings(const std::string &dbPath);

    db::Connection cnn_;
    std::string user_;
    std::string password_;
    std::string dbPassword_;
};

} // namespace OndrixCoil
