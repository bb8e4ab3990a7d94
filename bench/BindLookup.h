#pragma once
// Binding time of a statement with thousands of binds through the database layer: each parameter
// set by its name, then the statement run on an in-memory SQLite database (CPU time).

class BindLookup {
public:
    /// Milliseconds to bind and run a statement with that many distinct binds: grows in step with it.
    static double millis(int binds);
};
