#pragma once
// The database connection under an alias ("Data_Base"), found by every dataset of the module.
// Either adopts the host's open connection or opens its own from its parameter list.

#include "DatabaseAlias.h"
#include "PostgresSessionSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct pg_conn;

namespace db {

class Dataset;
class PostgresReader;

class Session {
public:
    explicit Session(const QString& databaseName = kDataBaseAlias);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& alias) { databaseName_ = alias; }
    /// The session registered under an alias, letter case ignored; nullptr when none.
    static Session* find(const QString& alias);

    /// Shares the host's connection (a copy of a QSqlDatabase is the same connection). Counts as
    /// connected; the after-connect hook does not run.
    void adoptHandle(QSqlDatabase* hostDb);
    void detachHandle();
    bool isConnected() const { return connected_; }
    bool isAdopted() const { return adopted_; }

    /// Parameter list, "NAME=value" lines.
    QStringList params() const { return params_; }
    /// Replaces the parameter list; only while not connected (throws DatabaseError otherwise).
    void setParams(const QStringList& lines);
    /// Value of the first line with that name (case ignored); empty when absent.
    QString paramValue(const QString& name) const;

    /// Test seam: the nth statement sent from now on (1: the next one) fails with a DatabaseError
    /// instead of running; 0 turns the fault off. The fault fires once. Starting and committing a
    /// transaction count as statements; a rollback does not, since it is what recovers from a fault.
    void failStatement(int n);
    /// Statements sent so far (as failStatement counts them).
    long long statementsSent() const { return statementsSent_; }
    /// Counts a statement about to be sent; throws the injected fault when it is the one to fail.
    void countStatement();

    /// Qt SQL driver of a connection the session opens itself ("QSQLITE" by default). Its database
    /// is the parameter "SERVER NAME", user "USER NAME", password "PASSWORD".
    QString driverName() const { return driverName_; }
    void setDriverName(const QString& driver) { driverName_ = driver; }
    /// Runs when the session has opened a connection of its own; an error thrown here leaves
    /// open(), while the connection and the steps already run stay in effect.
    std::function<void(Session&)> afterConnect;

    /// Connects from the parameter list unless already connected. With SQLite, a SERVER NAME that
    /// is no existing file is reported (DatabaseError), never created; a connection of its own to a
    /// SQLite file runs in write-ahead-log mode with a busy timeout.
    void open();
    /// Closes every open dataset of the session.
    void closeDatasets();
    /// Closes the datasets and the connection (an adopted connection is only released).
    void close();

    /// One transaction at a time; starting a second one throws DatabaseError.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    QSqlDatabase connection() const { return db_; }
    /// The SQLite handle of a QSQLITE connection, nullptr for other drivers.
    sqlite3* sqliteHandle() const { return sqlite_; }
    bool isSqlite() const { return sqlite_ != nullptr; }
    /// The libpq handle of a QPSQL connection, nullptr for other drivers.
    pg_conn* postgresHandle() const { return pg_; }
    bool isPostgres() const { return pg_ != nullptr; }

    // Lazy reads outside the module's transactions run on a read connection of the session's own (a
    // second connection to the same SQLite file or PostgreSQL database, set up as the session's), so an
    // open, partly read list holds no snapshot or transaction on the connection the saves use.
    /// A SQLite read connection with no read in progress (an open statement keeps its connection's
    /// snapshot, so a new read must not share a connection with a list left open): one of those opened
    /// before, or a new one; nullptr for an in-memory database or one it cannot open (reads then run on
    /// the session's connection).
    sqlite3* sqliteReader();
    /// The PostgreSQL read connection (opened again when it was lost); nullptr when it cannot be opened.
    std::shared_ptr<PostgresReader> postgresReader();
    /// What the PostgreSQL session set (role, settings), read now; kept to set up a reconnected session.
    const PostgresSessionSettings& capturePostgresSettings();

    /// Before a statement: a PostgreSQL connection that was lost is reconnected and set up again (the
    /// module's settings, the session's last known role and settings); an open transaction of the
    /// module's is gone with it. Throws DatabaseError (connectionLost()) when the server cannot be reached.
    void ensureConnected();

    // Bookkeeping of open datasets (Dataset calls these).
    void attachDataset(Dataset* dataset);
    void detachDataset(Dataset* dataset);

private:
    void useConnection(const QSqlDatabase& db);
    void endTransaction(bool commitIt);
    void endPostgresTransaction(bool commitIt);
    void closeReaders();

    QString databaseName_;
    QStringList params_;
    QString driverName_ = QStringLiteral("QSQLITE");
    QSqlDatabase db_;
    QString ownConnectionName_;
    sqlite3* sqlite_ = nullptr;
    pg_conn* pg_ = nullptr;
    sqlite3* openSqliteReader();

    std::vector<sqlite3*> sqliteReaders_;
    bool sqliteReaderFailed_ = false;
    std::shared_ptr<PostgresReader> postgresReader_;
    PostgresSessionSettings postgresSettings_;
    bool hostKeepsState_ = false; // PostgreSQL: the host offers hostdb_session_state()
    bool connected_ = false;
    bool adopted_ = false;
    bool inTransaction_ = false;
    std::vector<Dataset*> datasets_;
    long long statementsSent_ = 0;
    long long failingStatement_ = 0;
};

} // namespace db
