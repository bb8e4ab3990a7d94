// On PostgreSQL a save that meets another clerk's row locks waits, and a wait that ends in a deadlock
// fails the save whole: the session's transaction rolls back, nothing of it stays, and the host's error
// routine turns the server's text into a sentence for the clerk. The module's own connection, opened
// from its settings, reaches the server too.
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "support/HostFixture.h"

#include <libpq-fe.h>

#include <QTest>

#include <atomic>
#include <thread>

namespace {

bool onServer() {
    return !qEnvironmentVariable("TORVA_TEST_PG").isEmpty();
}

QString conninfoOf(const QSqlDatabase& db) {
    return qEnvironmentVariable("TORVA_TEST_PG") + QStringLiteral(" dbname=") + db.databaseName();
}

QString scalar(const QString& sql) {
    db::ScratchQuery q(db::kDataBaseAlias, {sql});
    q.open();
    return q.fields().empty() ? QString() : q.fields().front()->asString();
}

} // namespace

class tst_ServerConflicts : public QObject {
    Q_OBJECT

private slots:
    void deadlockFailsTheSaveWhole() {
        if (!onServer())
            QSKIP("row locks and deadlocks are the server's");
        HostFixture host;
        db::Session& session = *host.session;
        session.startTransaction();
        db::ScratchQuery first(db::kDataBaseAlias, {"UPDATE TORVA_MAT.REQUISICAO SET DOCUMENTO = 'A' WHERE "
                                                    "ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1"});
        first.execSql();

        // Another clerk holds the second header and, once this session waits for it, asks for the first.
        std::atomic<bool> otherDone = false;
        const QByteArray other = conninfoOf(host.db).toUtf8();
        const int myPid = PQbackendPID(session.postgresHandle());
        std::atomic<bool> holding = false;
        std::thread clerk([&] {
            PGconn* conn = PQconnectdb(other.constData());
            PQclear(PQexec(conn, "BEGIN"));
            PQclear(PQexec(conn,
                           "UPDATE torva_mat.requisicao SET documento = 'B' WHERE ano_requisicao = 2024 AND "
                           "numero_requisicao = 2"));
            holding = true;
            const QByteArray waiting =
                "SELECT count(*) FROM pg_locks WHERE pid = " + QByteArray::number(myPid) + " AND NOT granted";
            for (int i = 0; i < 500; ++i) {
                PGresult* r = PQexec(conn, waiting.constData());
                const bool blocked = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) != "0";
                PQclear(r);
                if (blocked)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            PQclear(PQexec(conn,
                           "UPDATE torva_mat.requisicao SET documento = 'B' WHERE ano_requisicao = 2024 AND "
                           "numero_requisicao = 1"));
            PQclear(PQexec(conn, "ROLLBACK"));
            PQfinish(conn);
            otherDone = true;
        });
        while (!holding)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        db::ScratchQuery second(db::kDataBaseAlias, {"UPDATE TORVA_MAT.REQUISICAO SET DOCUMENTO = 'A' WHERE "
                                                     "ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 2"});
        QString error;
        try {
            second.execSql();
        } catch (const db::DatabaseError& e) {
            error = e.message();
        }
        session.rollback();
        clerk.join();
        QVERIFY2(error.contains("deadlock detected"), qPrintable(error));
        QVERIFY(otherDone);

        db::ScratchQuery message(db::kDataBaseAlias,
                                 {"select torva.pkg_erro.mensagem_erro(:1) mensagem from dual"});
        message.paramByName("1").setAsString(error);
        message.open();
        QCOMPARE(message.fieldByName("MENSAGEM").asString(),
                 QString("A operação conflitou com a de outro usuário e foi desfeita. Tente novamente."));
        QCOMPARE(
            scalar("SELECT NVL(DOCUMENTO, '-') D FROM TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = 2024 AND "
                   "NUMERO_REQUISICAO = 1"),
            QString("-"));
    }

    void ownConnectionFromSettings() {
        if (!onServer())
            QSKIP("the file's own connection is tested with the session");
        HostFixture host("JSILVA", false);
        db::Session own(QStringLiteral("Own"));
        own.setDriverName(QStringLiteral("QPSQL"));
        own.setParams({QStringLiteral("SERVER NAME=") + conninfoOf(host.db)});
        db::ScratchQuery q(QStringLiteral("Own"), {"SELECT COUNT(*) N FROM TORVA_MAT.REQUISICAO"});
        q.open();
        QCOMPARE(q.fieldByName("N").asInteger(), 2);
        q.close();
        own.close();
    }
};

QTEST_MAIN(tst_ServerConflicts)
#include "tst_ServerConflicts.moc"
