// A large result is read as the rows are asked for, on every database: opening a dataset reads its
// first rows only, and the rest keeps coming in order while the session stores and rolls back work of
// its own in between (on PostgreSQL the rows come from a server-side cursor that outlives both).
#include "platform/db/Dataset.h"
#include "platform/db/PostgresReader.h"
#include "platform/db/ScratchQuery.h"
#include "support/HostFixture.h"

#include <libpq-fe.h>

#include <QSqlError>
#include <QTest>

namespace {

constexpr int kHeaders = 3000;

void addHeaders(QSqlDatabase& db) {
    QSqlQuery q(db);
    const QString insert = hostdb::forDatabase(
        db, QStringLiteral(
                "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, RETIRANTE, "
                "ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, "
                "CODIGO_EMPRESA, AUTOMATICO) WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 "
                "FROM N WHERE I < %1) SELECT 2025, I, '2025-01-02 08:00:00', 'JSILVA', 0, 'M', "
                "'MANUAL', 1, 1, 1, 0 FROM N")
                .arg(kHeaders));
    QVERIFY2(q.exec(insert), qPrintable(q.lastError().text()));
}

// Open server-side cursors: on the session's read connection (its own connection holds none).
QString serverCursors(db::Session& session) {
    if (!session.isPostgres())
        return {};
    QSqlQuery q(session.connection());
    if (!q.exec("SELECT count(*) FROM pg_cursors") || !q.next() || q.value(0).toInt() != 0)
        return QStringLiteral("cursors on the session's own connection");
    const std::shared_ptr<db::PostgresReader> reader = session.postgresReader();
    db::PgResult count(PQexec(reader->handle(), "SELECT count(*) FROM pg_cursors"));
    return PQntuples(count.get()) == 1 ? QString::fromLatin1(PQgetvalue(count.get(), 0, 0))
                                       : QStringLiteral("?");
}

} // namespace

class tst_LazyReading : public QObject {
    Q_OBJECT

private slots:
    void readsAsAskedAcrossTransactions() {
        HostFixture host;
        addHeaders(host.db);
        db::Dataset list;
        list.setSql({"SELECT ANO_REQUISICAO, NUMERO_REQUISICAO, DATA FROM TORVA_MAT.REQUISICAO",
                     "WHERE ANO_REQUISICAO = 2025 ORDER BY NUMERO_REQUISICAO"});
        list.open();
        QVERIFY2(list.fetchedCount() < 1000, qPrintable(QString::number(list.fetchedCount())));
        QCOMPARE(list.fieldByName("NUMERO_REQUISICAO").asInteger(), 1);
        if (host.db.driverName() == QLatin1String("QPSQL"))
            QCOMPARE(serverCursors(*host.session), QStringLiteral("1"));

        // A change stored and one rolled back while the list is half read.
        db::ScratchQuery change(db::kDataBaseAlias,
                                {"UPDATE TORVA_MAT.REQUISICAO SET DOCUMENTO = 'LIDO' "
                                 "WHERE ANO_REQUISICAO = 2025 AND NUMERO_REQUISICAO = 2"});
        host.session->startTransaction();
        change.execSql();
        host.session->commit();
        db::ScratchQuery undone(db::kDataBaseAlias,
                                {"DELETE FROM TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = 2025"});
        host.session->startTransaction();
        undone.execSql();
        host.session->rollback();

        int expected = 1;
        for (list.first(); !list.eof(); list.next())
            QCOMPARE(list.fieldByName("NUMERO_REQUISICAO").asInteger(), expected++);
        QCOMPARE(expected - 1, kHeaders);
        list.close();
        if (host.db.driverName() == QLatin1String("QPSQL"))
            QCOMPARE(serverCursors(*host.session), QStringLiteral("0"));

        db::ScratchQuery stored(db::kDataBaseAlias,
                                {"SELECT DOCUMENTO, COUNT(*) OVER () N FROM TORVA_MAT.REQUISICAO",
                                 "WHERE ANO_REQUISICAO = 2025 AND NUMERO_REQUISICAO = 2"});
        stored.open();
        QCOMPARE(stored.fieldByName("DOCUMENTO").asString(), QStringLiteral("LIDO"));
    }

    // A read that fails leaves the other open result readable.
    void failingReadSparesTheOthers() {
        HostFixture host;
        addHeaders(host.db);
        db::Dataset list;
        list.setSql({"SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = 2025",
                     "ORDER BY NUMERO_REQUISICAO"});
        list.open();
        db::Dataset broken;
        broken.setSql({"SELECT NO_SUCH_COLUMN FROM TORVA_MAT.REQUISICAO"});
        QVERIFY_THROWS_EXCEPTION(std::exception, broken.open());
        int count = 0;
        for (list.first(); !list.eof(); list.next())
            ++count;
        QCOMPARE(count, kHeaders);
    }
};

QTEST_MAIN(tst_LazyReading)
#include "tst_LazyReading.moc"
