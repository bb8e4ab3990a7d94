// A clerk's login on the server may do what the windows and the host's routines need and nothing more.
// Criteria typed into the filter builder, sent as it sends them, try what a clerk once could: reset the
// requisition sequence, end another clerk's session, become another user, switch the accounting trigger
// off, change a stock record; each is refused and leaves nothing changed, while the clerk's own work (an
// item saved under the stock lock, USER its login) goes on.
#include "framework/FiltroStatement.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {
QVariant ownerValue(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("failed: ") + sql;
    return q.value(0);
}
} // namespace

class tst_ClerkPrivileges : public QObject {
    Q_OBJECT

private slots:
    void init() {
        conninfo = qEnvironmentVariable("TORVA_TEST_PG");
        if (conninfo.isEmpty())
            QSKIP("A server's logins: the SQLite file has none");
        owner = hostdb::openPostgresFixture(conninfo, QStringLiteral("owner"), QStringLiteral("JSILVA"));
        const QString database = QStringLiteral(" dbname=") + owner.databaseName();
        clerk = hostdb::openPostgres(conninfo + " user=jsilva" + database, QStringLiteral("clerk"),
                                     QStringLiteral("JSILVA"));
        other = hostdb::openPostgres(conninfo + " user=msouza" + database, QStringLiteral("other"),
                                     QStringLiteral("MSOUZA"));
        session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session->adoptHandle(&clerk);
    }
    void cleanup() {
        session.reset();
        for (QSqlDatabase* db : {&owner, &clerk, &other}) {
            const QString name = db->connectionName();
            db->close();
            *db = QSqlDatabase();
            if (!name.isEmpty())
                QSqlDatabase::removeDatabase(name);
        }
    }

    // A criterion as the filter builder sends it, or a statement of its own; each refused, and what it
    // aimed at, read by the owner afterwards, unchanged.
    void attacksRefused_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("check");
        const auto typed = [](const QString& criterion) {
            return filtro::resultStatement(QStringLiteral("SELECT * FROM TORVA_MAT.REQUISICAO"),
                                           filtro::criterion(criterion, QString()), {});
        };
        QTest::newRow("reset the requisition sequence")
            << typed("setval('torva_mat.sq_numero_requisicao', 1) > 0")
            << "SELECT last_value FROM torva_mat.sq_numero_requisicao";
        QTest::newRow("end another clerk's session")
            << typed("pg_terminate_backend(%1)")
            << "SELECT count(*) FROM pg_stat_activity WHERE usename = 'msouza'";
        QTest::newRow("switch the accounting trigger off")
            << "ALTER TABLE TORVA_MAT.ITEM_REQUISICAO DISABLE TRIGGER ALL"
            << "SELECT tgenabled FROM pg_trigger WHERE tgname = 'trg_item_requisicao'";
        QTest::newRow("change a stock record") << "UPDATE TORVA_MAT.ESTOQUE SET ATIVO = 0"
                                               << "SELECT count(*) FROM torva_mat.estoque WHERE ativo = 0";
        QTest::newRow("record an accounting inconsistency")
            << "INSERT INTO TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (DESCRICAO_ERRO, USUARIO) VALUES ('x', "
               "'MSOUZA')"
            << "SELECT count(*) FROM torva_fis.inconsistencia_contabilizacao";
    }
    void attacksRefused() {
        QFETCH(QString, statement);
        QFETCH(QString, check);
        const QVariant before = ownerValue(owner, check);
        QSqlQuery pid(other);
        QVERIFY(pid.exec("SELECT pg_backend_pid()") && pid.next());
        if (statement.contains(QLatin1String("%1")))
            statement = statement.arg(pid.value(0).toString());
        try {
            db::ScratchQuery query(QStringLiteral("Data_Base"), statement.split(u'\n'));
            if (statement.startsWith(QLatin1String("SELECT")))
                query.open();
            else
                query.execSql();
            QFAIL(qPrintable("a clerk ran: " + statement));
        } catch (const db::DatabaseError& e) {
            QVERIFY2(e.message().contains("permission denied") || e.message().contains("must be") ||
                         e.message().contains("ORA-01031"),
                     qPrintable(e.message()));
        }
        QCOMPARE(ownerValue(owner, check), before);
    }

    // USER is the clerk's login whatever the session's settings say; the clerk's own work goes on: the
    // stock record locked, an item stored, a requisition number taken.
    void clerkWorkGoesOn() {
        const auto value = [](const QString& sql) {
            db::ScratchQuery query(QStringLiteral("Data_Base"), {sql});
            query.open();
            return query.field(0).asString();
        };
        const QString criterion = filtro::resultStatement(
            QStringLiteral("SELECT * FROM TORVA_MAT.REQUISICAO"),
            filtro::criterion("set_config('torva.session_user', 'MSOUZA', false) IS NOT NULL", QString()),
            {});
        db::ScratchQuery(QStringLiteral("Data_Base"), criterion.split(u'\n')).open();
        QCOMPARE(value("SELECT USER FROM DUAL"), QString("JSILVA"));

        session->startTransaction();
        QCOMPARE(
            value("SELECT 1 FROM TORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 1001 AND CODIGO_ALMOXARIFADO = 1 "
                  "FOR UPDATE"),
            QString("1"));
        db::ScratchQuery(QStringLiteral("Data_Base"),
                         {"INSERT INTO TORVA_MAT.ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                          "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_RETIRADA, CODIGO_EMPENHO) VALUES "
                          "(2024, 1, 1001, 1, 5, 3001)"})
            .execSql();
        session->commit();
        QCOMPARE(ownerValue(owner,
                            "SELECT count(*) FROM torva_mat.item_requisicao WHERE codigo_material = 1001 "
                            "AND numero_requisicao = 1 AND ano_requisicao = 2024")
                     .toInt(),
                 1);
        QVERIFY(!value("SELECT TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL FROM DUAL").isEmpty());
    }

private:
    QString conninfo;
    QSqlDatabase owner, clerk, other;
    std::unique_ptr<db::Session> session;
};

QTEST_GUILESS_MAIN(tst_ClerkPrivileges)
#include "tst_ClerkPrivileges.moc"
