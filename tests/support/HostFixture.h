#pragma once
// A fresh in-memory host database with the fixture rows, shared with a module session under the
// alias "Data_Base" (the way DBSync shares the host's connection).

#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/Session.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <memory>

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
