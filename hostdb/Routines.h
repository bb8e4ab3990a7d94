#pragma once
// Registration of the host routines, by subject. Internal to hostdb.

#include <QString>

#include <sqlite3.h>

#include <exception>

namespace hostdb {

class HostSession;

void registerSessionRoutines(sqlite3* db, HostSession* session);
void registerStockRoutines(sqlite3* db);
void registerAccountingRoutines(sqlite3* db, HostSession* session);

/// Registers one scalar function; throws std::runtime_error when SQLite refuses.
void defineFunction(sqlite3* db, const char* name, int argumentCount,
                    void (*function)(sqlite3_context*, int, sqlite3_value**), void* data = nullptr);

/// The session of the connection a routine runs on.
HostSession* sessionOf(sqlite3_context* context);

/// Runs body, turning an exception into the routine's SQL error.
template <typename Body> void guarded(sqlite3_context* context, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void resultText(sqlite3_context* context, const QString& text);

} // namespace hostdb
