#pragma once
// Oracle's built-in functions as SQLite functions, plus DUAL and the sequence table.

struct sqlite3;

namespace dialect {

class OracleFunctions {
public:
    /// Registers everything on the connection; safe to call more than once.
    /// Throws std::runtime_error with SQLite's message when the connection refuses.
    static void registerOn(sqlite3* db);
};

} // namespace dialect
