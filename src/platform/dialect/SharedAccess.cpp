#include "SharedAccess.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace dialect {

void configureSharedAccess(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("Cannot set the journal mode: ") + sqlite3_errmsg(db));
    // The answer is the mode now in force: "memory" for an in-memory database, "wal" otherwise.
    const int rc = sqlite3_step(statement);
    const std::string mode =
        rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : std::string();
    sqlite3_finalize(statement);
    // An empty mode means the step returned no row, so SQLite's own error message is reported
    // instead.
    if (mode != "wal" && mode != "memory")
        throw std::runtime_error("Cannot set the journal mode to WAL: " +
                                 (mode.empty() ? std::string(sqlite3_errmsg(db)) : mode));
}

} // namespace dialect
