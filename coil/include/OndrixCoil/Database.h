#pragma once
// The engine database, checked before a client relies on it.
#include <string>
#include <vector>

namespace OndrixCoil {

// What keeps the engine database from serving the engine; sound() when
// nothing does.
struct DatabaseFault {
    std::string file;   // the database file that engine objects open
    std::string error;  // the file cannot be opened or read: the database's error
    std::string table;  // a table of the engine that the file lacks (column empty),
    std::string column; // or a column of that table that the file lacks
    bool damaged = false;            // SQLite's quick check finds damage,
    std::vector<std::string> damage; // the first lines of what it says
    bool sound() const { return error.empty() && table.empty() && !damaged; }
};

// Checks the database that an engine object created now would open
// (kEngineDbEnv, else data/OndrixCoil.db beside the library) as a program
// checks its own at start-up: every table and column of the engine's
// schema is there, and SQLite's quick check finds the file sound. It reads
// the whole file: a client calls it once when it starts, not before each
// engine object (their creation does not check).
DatabaseFault CheckDatabase();

} // namespace OndrixCoil
