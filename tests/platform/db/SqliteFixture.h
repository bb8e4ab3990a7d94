/*
 * Gives each test a fresh in-memory SQLite connection under a unique name and runs the optional
 * setup statements on it. It then lets a new Session named "Data_Base" adopt a copy of that
 * connection, so the classes under test reach it by that name. exec and scalar run statements
 * outside the session and turn failures into std::runtime_error.
 */
#pragma once
// An in-memory SQLite database adopted by the session "Data_Base", for the database layer's tests.

#include "platform/db/Session.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>
#include <stdexcept>

struct SqliteFixture {
    explicit SqliteFixture(const QStringList& setup = {}) {
        static int counter = 0;
        name = QStringLiteral("db_fixture_%1").arg(++counter);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (!db.open())
                throw std::runtime_error("cannot open the fixture database");
        }
        for (const QString& statement : setup)
            exec(statement);
        host = QSqlDatabase::database(name);
        session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session->adoptHandle(&host);
    }
    // The session is dropped before the handle it adopted. Every QSqlDatabase copy must be
    // released before removeDatabase, or Qt reports the connection as still in use.
    ~SqliteFixture() {
        session.reset();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    void exec(const QString& statement) const {
        QSqlQuery q(QSqlDatabase::database(name));
        if (!q.exec(statement))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    QVariant scalar(const QString& statement) const {
        QSqlQuery q(QSqlDatabase::database(name));
        if (!q.exec(statement) || !q.next())
            throw std::runtime_error(q.lastError().text().toStdString());
        return q.value(0);
    }

    QString name;
    QSqlDatabase host;
    std::unique_ptr<db::Session> session;
};
