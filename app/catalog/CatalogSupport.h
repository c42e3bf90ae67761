#pragma once
// What the catalogue modules share: the dictionary translation, the named
// databases and the product-kind condition of the catalogue queries.
#include "platform/db/Database.h"

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;

// Database names of the program's connections.
inline constexpr const char *kDbVarnel = "VARNEL";
inline constexpr const char *kDbRztLcl = "RZTLCL";
inline constexpr const char *kDbDictio = "DICTIO";

// A text through the dictionary ("" stays "").
std::string szCatTranslate(const std::string &szTxt);

// Opens a recordset on a named database through the database object (which
// reports a failure itself); false when it did not open.
bool bCatOpen(const std::string &szDb, const std::string &szSql, db::Recordset &rs, const db::Params &params = {});
// Runs an action statement on a named database; false when it failed.
bool bCatExec(const std::string &szDb, const std::string &szSql, const db::Params &params = {});
// Runs `reads`, a step of a calculation that reads the catalogue, with its
// reads taken as one (CReadWatch): true when each succeeded; false when one
// failed, said once ("Database non utilizzabile", the file and why), the
// step's result then not to be used.
bool bCatReads(const std::function<void()> &reads);

// The condition "the integer quotient of the column by the bound value is
// odd" (a row belongs to a kind, or has one variant bit), with one "?" for
// the bit value; integer columns divide as whole numbers.
std::string szBitSql(const std::string &szCol);

// A text made safe as a LIKE prefix: "\" , "%" and "_" escaped with "\"
// (for "LIKE ? ESCAPE '\'"), followed by "%".
std::string szLikePrefix(const std::string &szPrefix);

// Fills a list from the rows of an open query, one item a row, and closes
// the query. A row whose item cannot be built (a number too wide for its
// column) is left out, and the fill reports the first such run-time error
// once at the end. Selects nothing.
void vCatFillCbo(QComboBox *cmb, db::Recordset &rs, const std::function<std::string(db::Recordset &)> &item);
