#include "Session.h"

#include "DatabaseError.h"
#include "Dataset.h"
#include "LocalTimeZone.h"
#include "PostgresConnection.h"
#include "PostgresReader.h"
#include "StatementTrace.h"
#include "platform/dialect/OracleDialect.h"
#include "platform/dialect/SharedAccess.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>

namespace db {

namespace {
constexpr size_t kMaxSqliteReaders = 8;

std::vector<Session*>& registry() {
    static std::vector<Session*> sessions;
    return sessions;
}

void traceTransaction(TraceEntry::Kind kind, const char* text) {
    TraceEntry entry;
    entry.kind = kind;
    entry.text = QString::fromLatin1(text);
    StatementTrace::publish(std::move(entry));
}
} // namespace

Session::Session(const QString& databaseName) : databaseName_(databaseName) {
    registry().push_back(this);
    pinLocalTimeZone(); // datasets read stored dates as local date-times
}

Session::~Session() {
    try {
        close();
    } catch (...) {
        // Closing on destruction must not throw; the connection is released anyway.
    }
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Session* Session::find(const QString& alias) {
    for (Session* s : registry())
        if (s->databaseName_.compare(alias, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

void Session::useConnection(const QSqlDatabase& db) {
    db_ = db;
    sqlite_ = nullptr;
    pg_ = db::postgresHandle(db_);
    closeReaders();
    if (db_.driverName() == QLatin1String("QSQLITE") && db_.driver()) {
        const QVariant handle = db_.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            sqlite_ = *static_cast<sqlite3* const*>(handle.data());
    }
    if (sqlite_)
        dialect::registerBuiltins(sqlite_);
    connected_ = true;
}

void Session::adoptHandle(QSqlDatabase* hostDb) {
    if (!hostDb)
        throw DatabaseError(QStringLiteral("No database handle to adopt"));
    if (connected_)
        close();
    adopted_ = true;
    useConnection(*hostDb);
    if (pg_) {
        prepareModuleSession(pg_);
        hostKeepsState_ = PostgresSessionSettings::hostKeepsState(pg_);
        postgresSettings_ = PostgresSessionSettings::capture(pg_, hostKeepsState_);
    }
}

void Session::detachHandle() {
    if (!adopted_)
        return;
    closeReaders();
    db_ = QSqlDatabase();
    sqlite_ = nullptr;
    pg_ = nullptr;
    connected_ = false;
    adopted_ = false;
    inTransaction_ = false;
}

void Session::setParams(const QStringList& lines) {
    if (connected_)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    params_ = lines;
    StatementTrace::addSecret(paramValue(QStringLiteral("PASSWORD")));
}

QString Session::paramValue(const QString& name) const {
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

void Session::open() {
    if (connected_)
        return;
    const QString server = paramValue(QStringLiteral("SERVER NAME"));
    // SQLite would create an empty database for a name that is no file: report it instead.
    if (driverName_ == QLatin1String("QSQLITE") && server != QLatin1String(":memory:") &&
        !QFileInfo(server).isFile())
        throw DatabaseError(
            server.isEmpty() ? QStringLiteral("No database to connect to: the setting SERVER NAME is empty")
                             : QStringLiteral("The database file %1 does not exist").arg(server));
    static int counter = 0;
    ownConnectionName_ = QStringLiteral("torva_db_%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName_, ownConnectionName_);
        // PostgreSQL's server name is a libpq connection string.
        if (driverName_ == QLatin1String("QPSQL"))
            applyConnInfo(db, server);
        else
            db.setDatabaseName(server);
        if (!paramValue(QStringLiteral("USER NAME")).isEmpty() || driverName_ != QLatin1String("QPSQL"))
            db.setUserName(paramValue(QStringLiteral("USER NAME")));
        if (!paramValue(QStringLiteral("PASSWORD")).isEmpty() || driverName_ != QLatin1String("QPSQL"))
            db.setPassword(paramValue(QStringLiteral("PASSWORD")));
        if (!db.open()) {
            const QString message = db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                            : db.lastError().databaseText();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(ownConnectionName_);
            ownConnectionName_.clear();
            throw DatabaseError(message);
        }
        useConnection(db);
    }
    if (sqlite_) {
        try {
            dialect::configureSharedAccess(sqlite_);
        } catch (const std::exception& error) {
            close();
            throw DatabaseError(QString::fromUtf8(error.what()));
        }
    }
    if (pg_) {
        try {
            prepareModuleSession(pg_);
        } catch (...) {
            close();
            throw;
        }
    }
    // A failing step leaves the connection and the steps already run in effect.
    if (afterConnect)
        afterConnect(*this);
    if (pg_) {
        hostKeepsState_ = PostgresSessionSettings::hostKeepsState(pg_);
        postgresSettings_ = PostgresSessionSettings::capture(pg_, hostKeepsState_);
    }
}

void Session::closeDatasets() {
    // close() detaches the dataset, so work on a copy.
    const std::vector<Dataset*> open = datasets_;
    for (Dataset* d : open)
        d->close();
}

void Session::close() {
    closeDatasets();
    if (adopted_) {
        detachHandle();
        return;
    }
    if (inTransaction_)
        rollback();
    closeReaders();
    db_.close();
    db_ = QSqlDatabase();
    sqlite_ = nullptr;
    pg_ = nullptr;
    connected_ = false;
    if (!ownConnectionName_.isEmpty()) {
        QSqlDatabase::removeDatabase(ownConnectionName_);
        ownConnectionName_.clear();
    }
}

void Session::startTransaction() {
    if (inTransaction_)
        throw DatabaseError(QStringLiteral("A transaction is already active"));
    open();
    ensureConnected();
    traceTransaction(TraceEntry::Kind::StartTransaction, "START TRANSACTION");
    countStatement();
    if (sqlite_) {
        // Every transaction of the module writes; taking the write lock at the start makes a second
        // session wait here (busy timeout) rather than fail, or read a balance the first is changing.
        if (sqlite3_exec(sqlite_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(sqlite_)), sqlite3_errcode(sqlite_));
    } else if (pg_) {
        try {
            pgCommand(pg_, "BEGIN");
        } catch (const DatabaseError& error) {
            // The server restarted since the last statement: nothing was begun, so the transaction
            // begins on the connection made again.
            if (!error.connectionLost())
                throw;
            ensureConnected();
            pgCommand(pg_, "BEGIN");
        }
    } else if (!db_.transaction()) {
        throw DatabaseError(db_.lastError().databaseText());
    }
    inTransaction_ = true;
}

void Session::commit() {
    endTransaction(true);
}

void Session::rollback() {
    endTransaction(false);
}

void Session::endTransaction(bool commitIt) {
    if (!inTransaction_)
        throw DatabaseError(QStringLiteral("No transaction is active"));
    traceTransaction(commitIt ? TraceEntry::Kind::Commit : TraceEntry::Kind::Rollback,
                     commitIt ? "COMMIT" : "ROLLBACK");
    if (commitIt)
        countStatement();
    if (sqlite_) {
        if (sqlite3_exec(sqlite_, commitIt ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite_));
            const int code = sqlite3_errcode(sqlite_);
            // A failed commit (a deferred constraint) leaves SQLite's transaction open: it is undone,
            // so that nothing of it is stored and the session is out of it, as on a server.
            if (!sqlite3_get_autocommit(sqlite_))
                sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr);
            inTransaction_ = false;
            throw DatabaseError(message, code);
        }
    } else if (pg_) {
        endPostgresTransaction(commitIt);
    } else if (!(commitIt ? db_.commit() : db_.rollback())) {
        throw DatabaseError(db_.lastError().databaseText());
    }
    inTransaction_ = false;
}

void Session::endPostgresTransaction(bool commitIt) {
    // Whatever happens here, the transaction is over: a COMMIT that fails has rolled back on the server,
    // and a lost connection took the transaction with it.
    inTransaction_ = false;
    if (PQstatus(pg_) != CONNECTION_OK) {
        if (commitIt)
            throw DatabaseError(QString::fromUtf8(PQerrorMessage(pg_)).trimmed(),
                                DatabaseError::kConnectionLost);
        return;
    }
    if (!commitIt) {
        pgCommand(pg_, "ROLLBACK");
        return;
    }
    PgResult done;
    try {
        done = pgExec(pg_, QStringLiteral("COMMIT"), "COMMIT");
    } catch (...) {
        if (PQstatus(pg_) == CONNECTION_OK && PQtransactionStatus(pg_) != PQTRANS_IDLE)
            PgResult ended(PQexec(pg_, "ROLLBACK"));
        throw;
    }
    // The server answers a COMMIT of a transaction that an error aborted with ROLLBACK, and no error.
    if (qstrcmp(PQcmdStatus(done.get()), "ROLLBACK") == 0)
        throw DatabaseError(QStringLiteral("The transaction was rolled back by the database after an error; "
                                           "nothing of it was stored"));
}

void Session::closeReaders() {
    postgresReader_.reset();
    for (sqlite3* reader : sqliteReaders_)
        sqlite3_close_v2(reader); // closed once the last of its statements is finalized
    sqliteReaders_.clear();
    sqliteReaderFailed_ = false;
}

sqlite3* Session::sqliteReader() {
    if (!sqlite_ || sqliteReaderFailed_)
        return nullptr;
    for (sqlite3* reader : sqliteReaders_) {
        sqlite3_stmt* busy = nullptr;
        while ((busy = sqlite3_next_stmt(reader, busy)) && !sqlite3_stmt_busy(busy)) {
        }
        if (!busy)
            return reader;
    }
    // Each list left open keeps one; a window holds a few at most.
    if (sqliteReaders_.size() >= kMaxSqliteReaders)
        return nullptr;
    sqlite3* reader = openSqliteReader();
    if (!reader)
        sqliteReaderFailed_ = true;
    else
        sqliteReaders_.push_back(reader);
    return reader;
}

sqlite3* Session::openSqliteReader() {
    const char* file = sqlite3_db_filename(sqlite_, "main");
    if (!file || !*file) // in memory: nobody else can see it, nor another connection of ours
        return nullptr;
    sqlite3* reader = nullptr;
    if (sqlite3_open_v2(file, &reader, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(reader);
        return nullptr;
    }
    try {
        dialect::configureSharedAccess(reader);
    } catch (const std::exception&) {
        sqlite3_close(reader);
        return nullptr;
    }
    // A host that keeps routines per connection (the stand-in does) registers them on the reader too,
    // sharing the session's state; a host without that function needs none.
    sqlite3_stmt* share = nullptr;
    if (sqlite3_prepare_v2(sqlite_, "SELECT HOSTDB_SHARE_SESSION(?)", -1, &share, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(share, 1, reader, dialect::kSqliteReaderPointerType, nullptr);
        sqlite3_step(share);
    }
    sqlite3_finalize(share);
    dialect::registerBuiltins(reader);
    return reader;
}

std::shared_ptr<PostgresReader> Session::postgresReader() {
    if (!pg_)
        return nullptr;
    if (!postgresReader_ || !postgresReader_->isUsable())
        postgresReader_ = PostgresReader::open(pg_);
    return postgresReader_;
}

const PostgresSessionSettings& Session::capturePostgresSettings() {
    try {
        postgresSettings_ = PostgresSessionSettings::capture(pg_, hostKeepsState_);
    } catch (const DatabaseError& error) {
        // Found lost by this read, which changes nothing: read again on the connection made again.
        if (!error.connectionLost() || inTransaction_)
            throw;
        ensureConnected();
        postgresSettings_ = PostgresSessionSettings::capture(pg_, hostKeepsState_);
    }
    return postgresSettings_;
}

void Session::ensureConnected() {
    if (!pg_ || PQstatus(pg_) == CONNECTION_OK)
        return;
    inTransaction_ = false;
    postgresReader_.reset();
    PQreset(pg_);
    if (PQstatus(pg_) != CONNECTION_OK)
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(pg_)).trimmed(), DatabaseError::kConnectionLost);
    prepareModuleSession(pg_);
    postgresSettings_.apply(pg_);
}

void Session::failStatement(int n) {
    failingStatement_ = n > 0 ? statementsSent_ + n : 0;
}

void Session::countStatement() {
    ++statementsSent_;
    if (failingStatement_ == 0 || statementsSent_ != failingStatement_)
        return;
    failingStatement_ = 0;
    throw DatabaseError(
        QStringLiteral("Injected fault: statement %1 of the session was not sent").arg(statementsSent_));
}

void Session::attachDataset(Dataset* dataset) {
    if (std::find(datasets_.begin(), datasets_.end(), dataset) == datasets_.end())
        datasets_.push_back(dataset);
}

void Session::detachDataset(Dataset* dataset) {
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

} // namespace db
