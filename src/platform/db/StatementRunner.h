#pragma once
// Sends one statement text over a session: translated and run through the SQLite C API on SQLite
// connections, through Qt SQL otherwise; every statement goes to the statement trace first.

#include "Params.h"
#include "RowCursor.h"

#include <memory>

namespace db {

class Session;

class StatementRunner {
public:
    struct Result {
        std::unique_ptr<RowCursor> cursor; // rows of the last statement, when asked for and it has columns
        int rowsAffected = 0;
    };

    /// Runs a statement with its parameters (bound by name, letter case ignored; missing ones bind
    /// null). With wantRows the last statement is left open as a cursor. Throws DatabaseError.
    static Result run(Session& session, const QString& text, const Params& params, bool wantRows);
};

} // namespace db
