#pragma once
// The database connection under an alias ("Data_Base"), found by every dataset of the module.
// Either adopts the host's open connection or opens its own from its parameter list.

#include "DatabaseAlias.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct sqlite3;
struct pg_conn;

namespace db {

class Dataset;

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

    // PostgreSQL reads a large result through a server-side cursor, which lives in a transaction: the
    // session's read transaction, opened by the first lazy read outside a transaction of the module's
    // own. Its cursors are declared WITH HOLD, so a transaction of the module's own started while it is
    // open becomes a savepoint in it and its commit commits both (the cursors stay readable); a
    // rollback goes back to the savepoint. A cursor closed last ends the read transaction.
    /// Opens the read transaction when needed and returns the name of a new cursor in it.
    QString declareReadCursor();
    /// The cursor is no longer needed: it is closed on the server, unless `name` is empty (a cursor
    /// whose declaration failed).
    void readCursorClosed(const QString& name);
    bool inReadTransaction() const { return readTransaction_; }
    /// Ends the read transaction after a statement outside the module's transactions wrote in it.
    void commitReadTransaction();
    /// The read transaction failed (a statement in it raised): it is rolled back, with its cursors.
    void abandonReadTransaction();

    // Bookkeeping of open datasets (Dataset calls these).
    void attachDataset(Dataset* dataset);
    void detachDataset(Dataset* dataset);

private:
    void useConnection(const QSqlDatabase& db);
    void endTransaction(bool commitIt);
    void endPostgresTransaction(bool commitIt);

    QString databaseName_;
    QStringList params_;
    QString driverName_ = QStringLiteral("QSQLITE");
    QSqlDatabase db_;
    QString ownConnectionName_;
    sqlite3* sqlite_ = nullptr;
    pg_conn* pg_ = nullptr;
    bool readTransaction_ = false;      // PostgreSQL: the read transaction is open
    bool savepointTransaction_ = false; // PostgreSQL: the module's transaction is a savepoint in it
    int openReadCursors_ = 0;
    int cursorCounter_ = 0;
    bool connected_ = false;
    bool adopted_ = false;
    bool inTransaction_ = false;
    std::vector<Dataset*> datasets_;
    long long statementsSent_ = 0;
    long long failingStatement_ = 0;
};

} // namespace db
