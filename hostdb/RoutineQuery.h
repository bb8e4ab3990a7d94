#pragma once
// A prepared statement run from inside a host routine, on the routine's own connection.

#include <QString>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace hostdb {

class RoutineQuery {
public:
    /// The statement of sql, prepared once per connection when the connection keeps its routine
    /// statements (keepRoutineStatements) and not in use by a caller further up; prepared anew
    /// otherwise. Throws std::runtime_error with SQLite's message. sql must be a constant: its address
    /// is the key it is kept under.
    RoutineQuery(sqlite3* db, const char* sql);
    ~RoutineQuery();
    RoutineQuery(const RoutineQuery&) = delete;
    RoutineQuery& operator=(const RoutineQuery&) = delete;

    RoutineQuery& bind(int index, sqlite3_value* value);
    RoutineQuery& bind(int index, double value);
    RoutineQuery& bind(int index, const QString& value);

    /// Steps once: true when a row is there. Throws on error.
    bool next();
    /// Steps to the end (statements without rows).
    void run();

    bool isNull(int column) const;
    double number(int column) const;
    QString text(int column) const;
    /// The column's value as SQLite holds it (valid until the next step).
    sqlite3_value* value(int column) const;

private:
    void keep(sqlite3_stmt* statement);
    void giveBack();

    sqlite3* db_;
    const char* sql_;
    sqlite3_stmt* statement_ = nullptr;
    bool kept_ = false;
};

/// The host routines of this connection keep their statements prepared from now on (a routine runs
/// on every row of a query: preparing each time costs more than the work); they are finalized when
/// SQLite closes the connection, before it checks for statements left open.
void keepRoutineStatements(sqlite3* db);

} // namespace hostdb
