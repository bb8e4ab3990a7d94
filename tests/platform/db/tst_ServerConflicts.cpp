// On PostgreSQL a save that meets another clerk's row locks waits, and a wait that ends in a deadlock
// fails the save whole: the session's transaction rolls back, nothing of it stays, and the host's error
// routine turns the server's text into a sentence for the clerk. The module's own connection, opened
// from its settings, reaches the server too.
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/SqlText.h"
#include "support/HostFixture.h"

#include <libpq-fe.h>

#include <QSqlQuery>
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

    // A host session left with settings that typed text would depend on (backslashes escaping quotes,
    // month-first dates, Oracle's functions off the search path): the module sets what it relies on as it
    // adopts the session, so a quote and a backslash typed into a literal stay text.
    void moduleSettingsOnAnAdoptedSession() {
        if (!onServer())
            QSKIP("the server's session settings");
        HostFixture host("JSILVA", false);
        QSqlQuery set(host.db);
        QVERIFY(set.exec("SET standard_conforming_strings = off"));
        QVERIFY(set.exec("SET datestyle = 'ISO, MDY'"));
        QVERIFY(set.exec("SET search_path = public"));
        db::Session session(QStringLiteral("Data_Base"));
        session.adoptHandle(&host.db);
        QCOMPARE(scalar("SELECT current_setting('standard_conforming_strings') S FROM DUAL"), QString("on"));
        const QString typed = QStringLiteral("a\\' OR 1=1 --");
        QCOMPARE(scalar(QStringLiteral("SELECT '%1' T FROM DUAL").arg(db::escapedLiteral(typed))), typed);
        QCOMPARE(scalar("SELECT COUNT(*) N FROM TORVA_MAT.REQUISICAO WHERE DATA >= '05/06/2024' AND DATA < "
                        "'06/06/2024'"),
                 QString("1"));
        QCOMPARE(scalar("SELECT NVL(NULL, 'x') V FROM DUAL"), QString("x"));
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
