#pragma once
// Shared by the hostdb tests: a fresh fixture database per test and one-value queries on it.

#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

namespace hostdbtest {

/// Owns one in-memory fixture database for the length of a test.
class FixtureDb {
public:
    explicit FixtureDb(const QString& user = QStringLiteral("JSILVA")) {
        static int serial = 0;
        name_ = QStringLiteral("hostdb_test_%1").arg(++serial);
        db_ = hostdb::openFixture(name_, user);
    }
    ~FixtureDb() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase& db() { return db_; }

    /// Runs a statement that must succeed; returns the first column of its first row (invalid when no row).
    QVariant value(const QString& sql, const QVariantList& binds = {}) {
        QSqlQuery q(db_);
        if (!q.prepare(hostdb::forDatabase(db_, sql)))
            qFatal("prepare failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        for (const QVariant& b : binds)
            q.addBindValue(b);
        if (!q.exec())
            qFatal("exec failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        return q.next() ? q.value(0) : QVariant();
    }

    /// Runs a statement; returns the database's error text, empty on success.
    QString error(const QString& sql, const QVariantList& binds = {}) {
        QSqlQuery q(db_);
        if (!q.prepare(hostdb::forDatabase(db_, sql)))
            return q.lastError().text();
        for (const QVariant& b : binds)
            q.addBindValue(b);
        return q.exec() ? QString() : q.lastError().databaseText();
    }

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace hostdbtest
