// The PostgreSQL server restarts in the middle of a clerk's session (a server of the test's own, started
// and restarted with scripts/pg-local.sh): a save begun after the restart goes through on a connection
// made again, with the session's user and settings; a save caught by the restart fails once, saying the
// connection was lost, stores nothing, and the same save tried again is stored once; a list the restart
// cut off opens again.
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString pgLocal(const QString& action, const QString& dir) {
    QProcess script;
    // A throwaway cluster: --fast (a clean stop loses nothing even so).
    QStringList args{QStringLiteral(TORVA_PG_LOCAL_SCRIPT), action, dir};
    if (action == QLatin1String("start"))
        args << QStringLiteral("--fast");
    script.start(QStringLiteral("bash"), args);
    if (!script.waitForFinished(180000) || script.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(script.readAllStandardError());
    const QList<QByteArray> lines = script.readAllStandardOutput().trimmed().split('\n');
    return QString::fromUtf8(lines.last());
}

QString scalar(const QString& sql) {
    db::ScratchQuery q(db::kDataBaseAlias, {sql});
    q.open();
    return q.fields().empty() ? QString() : q.fields().front()->asString();
}

void setDocument(int number, const QString& document) {
    db::ScratchQuery q(db::kDataBaseAlias, {"UPDATE TORVA_MAT.REQUISICAO SET DOCUMENTO = :DOC",
                                            "WHERE ANO_REQUISICAO = 2025 AND NUMERO_REQUISICAO = :NUM"});
    q.paramByName("DOC").setAsString(document);
    q.paramByName("NUM").setAsInteger(number);
    q.execSql();
}

int documentsLike(const QString& document) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM TORVA_MAT.REQUISICAO WHERE DOCUMENTO = '%1'")
                      .arg(document))
        .toInt();
}

} // namespace

class tst_ServerRestart : public QObject {
    Q_OBJECT

private slots:
    void restartInTheMiddleOfASession() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString conninfo = pgLocal(QStringLiteral("start"), dir.path());
        QVERIFY2(conninfo.startsWith(QLatin1String("host=")), qPrintable(conninfo));
        const auto stopServer = qScopeGuard([&] {
            pgLocal(QStringLiteral("stop"), dir.path());
            QFile home(dir.filePath(QStringLiteral("pg-local.path")));
            if (home.open(QIODevice::ReadOnly))
                QDir(QString::fromUtf8(home.readAll().trimmed())).removeRecursively();
        });

        const QString name = QStringLiteral("restart");
        {
            QSqlDatabase host = hostdb::openPostgresFixture(conninfo, name, QStringLiteral("JSILVA"));
            QSqlQuery insert(host);
            QVERIFY2(insert.exec("INSERT INTO torva_mat.requisicao (ano_requisicao, numero_requisicao, data, "
                                 "retirante, atendida, tipo_requisicao, uso_interno, codigo_funcionario, "
                                 "codigo_tipo_movimentacao, codigo_empresa, automatico) SELECT 2025, i, "
                                 "'2025-01-02 08:00:00', 'JSILVA', 0, 'M', 'MANUAL', 1, 1, 1, 0 FROM "
                                 "generate_series(1, 500) i"),
                     qPrintable(insert.lastError().text()));
            hostdb::setCompany(host, 2);
            db::Session session(QStringLiteral("Data_Base"));
            session.adoptHandle(&host);
            const QString user = scalar("select user \"USER\" from dual");

            db::Dataset list;
            list.setSql({"SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = 2025",
                         "ORDER BY NUMERO_REQUISICAO"});
            list.open();
            QVERIFY(list.fetchedCount() < 500);

            // Restarted between two saves: the next one goes through as if nothing had happened.
            pgLocal(QStringLiteral("stop"), dir.path());
            QVERIFY2(pgLocal(QStringLiteral("start"), dir.path()).startsWith(QLatin1String("host=")),
                     "the server did not start again");
            session.startTransaction();
            setDocument(1, QStringLiteral("DEPOIS"));
            session.commit();
            QCOMPARE(documentsLike(QStringLiteral("DEPOIS")), 1);
            QCOMPARE(scalar("select user \"USER\" from dual"), user);
            QCOMPARE(scalar("select TORVA.PKG_TORVA.Get_Empresa EMPRESA from dual"), QStringLiteral("2"));

            // The list the restart cut off says so once, and opens again.
            bool listLost = false;
            try {
                while (!list.eof())
                    list.next();
            } catch (const db::DatabaseError& e) {
                listLost = e.connectionLost();
            }
            QVERIFY(listLost);
            list.close();
            list.open();
            int rows = 0;
            for (; !list.eof(); list.next())
                ++rows;
            QCOMPARE(rows, 500);

            // Restarted in the middle of a save: it fails saying so, stores nothing, and the same save
            // tried again is stored once.
            session.startTransaction();
            setDocument(2, QStringLiteral("NO MEIO"));
            pgLocal(QStringLiteral("stop"), dir.path());
            QVERIFY(pgLocal(QStringLiteral("start"), dir.path()).startsWith(QLatin1String("host=")));
            bool lost = false;
            try {
                setDocument(3, QStringLiteral("NO MEIO"));
                session.commit();
            } catch (const db::DatabaseError& e) {
                lost = e.connectionLost();
                if (session.inTransaction())
                    session.rollback();
            }
            QVERIFY(lost);
            QVERIFY(!session.inTransaction());
            QCOMPARE(documentsLike(QStringLiteral("NO MEIO")), 0);
            session.startTransaction();
            setDocument(2, QStringLiteral("NO MEIO"));
            session.commit();
            QCOMPARE(documentsLike(QStringLiteral("NO MEIO")), 1);
            list.close();
        }
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
};

QTEST_MAIN(tst_ServerRestart)
#include "tst_ServerRestart.moc"
