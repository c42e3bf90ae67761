#include "platform/db/SqlFunctions.h"

#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"

#include <sqlite3.h>

#include <cmath>
#include <string_view>

namespace db {

namespace {

std::string_view argText(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    return p ? std::string_view(p, static_cast<size_t>(n)) : std::string_view();
}

void sqlVal(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(v));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, sqlite3_value_double(v));
        return;
    default: {
        const double d = vb::Val(argText(v));
        if (std::isfinite(d))
            sqlite3_result_double(ctx, d);
        else
            sqlite3_result_null(ctx);
    }
    }
}

void sqlCDate(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    try {
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            sqlite3_result_null(ctx);
            return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const std::string iso = isoFromSerial(sqlite3_value_double(v));
            sqlite3_result_text(ctx, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
            return;
        }
        default: {
            const std::string text(argText(v));
            if (!vb::IsDate(vb::Variant(text))) {
                sqlite3_result_null(ctx);
                return;
            }
            const std::string iso = vb::toIso(vb::CDate(vb::Variant(text)));
            sqlite3_result_text(ctx, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        }
        }
    } catch (...) {
        sqlite3_result_null(ctx);
    }
}

} // namespace

std::string isoFromSerial(double serial)
{
    if (!std::isfinite(serial))
        vb::raise(vb::errOverflow);
    return vb::toIso(vb::Date{serial});
}

void registerSqlFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "val", 1, flags, nullptr, sqlVal, nullptr, nullptr);
    // cdate reads the regional short date, which a test may change: not deterministic.
    sqlite3_create_function(db, "cdate", 1, SQLITE_UTF8, nullptr, sqlCDate, nullptr, nullptr);
}

} // namespace db
