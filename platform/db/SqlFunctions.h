#pragma once
// The SQL functions the program's statements use besides SQLite's own:
//   val(x)   the number at the start of a text, "." as decimal point (VB's Val);
//            a number stays itself, NULL stays NULL.
//   cdate(x) a date text (ISO, or the regional short date with an optional
//            time) as ISO text "YYYY-MM-DD HH:MM:SS", which sorts as dates do;
//            NULL for NULL or a text that is not a date.
#include <string>

struct sqlite3;

namespace db {

void registerSqlFunctions(sqlite3 *db);

// The ISO text "YYYY-MM-DD HH:MM:SS" of a VB date serial.
std::string isoFromSerial(double serial);

} // namespace db
