#pragma once
// A fresh host database with the fixture rows (a file of its own, or a database on the test server), or a
// database that other connections share, shared with a module session under the alias "Data_Base" (the
// way DBSync shares the host's connection).

#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/Session.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

#include <memory>

/// A database other connections work on too: a SQLite file, or a PostgreSQL database named by its
/// connection string.
struct SharedDatabase {
    QString target;

    /// The database of `first` as another connection reaches it: its file, or its database on the test
    /// server.
    static SharedDatabase of(const QSqlDatabase& first) {
        if (first.driverName() == QLatin1String("QPSQL"))
            return {qEnvironmentVariable("TORVA_TEST_PG") + QStringLiteral(" dbname=") +
                    first.databaseName()};
        return {first.databaseName()};
    }
    /// A host connection of its own, as a host process would open it: on a file it waits for another
    /// connection's write lock instead of failing at once.
    QSqlDatabase open(const QString& connectionName, const QString& user) const {
        if (target.contains(QLatin1String("dbname=")))
            return hostdb::openPostgres(target, connectionName, user);
        QSqlDatabase db = hostdb::open(target, connectionName, user);
        sqlite3_busy_timeout(hostdb::handle(db), 10000);
        return db;
    }
};

class HostFixture {
public:
    explicit HostFixture(const QString& user = QStringLiteral("JSILVA"), bool withSession = true)
        : name_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        db = hostdb::openFixture(name_, user);
        if (withSession) {
            session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
            session->adoptHandle(&db);
        }
    }
    /// A connection of its own to a shared database, as a host process of its own would open it.
    explicit HostFixture(const SharedDatabase& shared, const QString& user = QStringLiteral("JSILVA"))
        : name_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        db = shared.open(name_, user);
        session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session->adoptHandle(&db);
    }
    ~HostFixture() {
        session.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    HostFixture(const HostFixture&) = delete;
    HostFixture& operator=(const HostFixture&) = delete;

    QSqlDatabase db;
    std::unique_ptr<db::Session> session;

private:
    QString name_;
};

/// Adds warehouse 6 "CAIXA D'ÁGUA" (company 1, active), a name that holds a single quote.
inline void addQuotedWarehouse(const QSqlDatabase& db) {
    QSqlQuery insert(db);
    insert.exec(hostdb::forDatabase(db,
                                    "INSERT INTO TORVA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, "
                                    "CODIGO_EMPRESA, CENTRAL, ATIVO) VALUES (6, 'CAIXA D''ÁGUA', 1, 0, 1)"));
}
