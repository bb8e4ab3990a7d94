/*
 * Shared helpers for the host routines: defineFunction registers a UTF-8 scalar function with an
 * optional data pointer, sessionOf reads that pointer back inside the function, and resultText
 * sets a text result.
 */
#include "Routines.h"

#include <stdexcept>
#include <string>

namespace hostdb {

void defineFunction(sqlite3* db, const char* name, int argumentCount,
                    void (*function)(sqlite3_context*, int, sqlite3_value**), void* data) {
    // No destructor is given, so the caller keeps data alive as long as the function stays
    // registered.
    if (sqlite3_create_function_v2(db, name, argumentCount, SQLITE_UTF8, data, function, nullptr, nullptr,
                                   nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("hostdb: cannot register ") + name + ": " + sqlite3_errmsg(db));
}

HostSession* sessionOf(sqlite3_context* context) {
    return static_cast<HostSession*>(sqlite3_user_data(context));
}

void resultText(sqlite3_context* context, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is freed on return.
    sqlite3_result_text(context, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

} // namespace hostdb
