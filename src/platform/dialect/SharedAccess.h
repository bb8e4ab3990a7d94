#pragma once
// Settings that let several connections (two host processes on one database file) work on one
// SQLite database at once.

struct sqlite3;

namespace dialect {

/// How long a connection waits for another connection's write lock before it reports
/// "database is locked".
constexpr int kBusyTimeoutMilliseconds = 5000;
/// Pointer type under which a session hands its SQLite read connection to the host's
/// HOSTDB_SHARE_SESSION(?), so the host registers its routines there too.
constexpr char kSqliteReaderPointerType[] = "torva.reader";

/// Puts a file database into write-ahead-log mode (readers never block the writer, the writer
/// never blocks readers) and gives the connection the busy timeout, so that a writer that finds
/// another writer waits instead of failing at once. An in-memory database keeps its own journal.
/// Throws std::runtime_error when the journal mode cannot be set.
void configureSharedAccess(sqlite3* db);

} // namespace dialect
