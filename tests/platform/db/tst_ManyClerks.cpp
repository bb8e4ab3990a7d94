// Several clerks on one database: a list one clerk keeps open and half read never makes a save fail,
// wait or stall, whatever the others commit meanwhile; a failure at the database itself (a commit
// refused, a read failing half way, a lost connection) stores nothing, leaves the session out of its
// transaction and the other results readable; a wait for another clerk's lock ends, bounded, with a
// sentence for the clerk. On the file and on the server.
#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"
#include "platform/dialect/SharedAccess.h"
#include "support/HostFixture.h"

#include <libpq-fe.h>

#include <QElapsedTimer>
#include <QSqlError>
#include <QTest>

namespace {

constexpr int kHeaders = 3000;

bool onServer(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

void exec(const QSqlDatabase& db, const QString& standInSql) {
    QSqlQuery q(db);
    QVERIFY2(q.exec(hostdb::forDatabase(db, standInSql)), qPrintable(q.lastError().text()));
}

void addHeaders(const QSqlDatabase& db) {
    exec(db, QStringLiteral("INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                            "RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, "
                            "CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) WITH RECURSIVE N(I) AS "
                            "(SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) SELECT 2025, I, "
                            "'2025-01-02 08:00:00', 'JSILVA', 0, 'M', 'MANUAL', 1, 1, 1, 0 FROM N")
                 .arg(kHeaders));
}

QString scalar(const QString& sql, const QString& alias = db::kDataBaseAlias) {
    db::ScratchQuery q(alias, {sql});
    q.open();
    return q.fields().empty() ? QString() : q.fields().front()->asString();
}

void setDocument(int number, const QString& document, const QString& alias = db::kDataBaseAlias) {
    db::ScratchQuery q(alias, {"UPDATE TORVA_MAT.REQUISICAO SET DOCUMENTO = :DOC",
                               "WHERE ANO_REQUISICAO = 2025 AND NUMERO_REQUISICAO = :NUM"});
    q.paramByName("DOC").setAsString(document);
    q.paramByName("NUM").setAsInteger(number);
    q.execSql();
}

QString documentOf(const QSqlDatabase& db, int number) {
    QSqlQuery q(db);
    q.exec(hostdb::forDatabase(db, QStringLiteral("SELECT DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE "
                                                  "ANO_REQUISICAO = 2025 AND NUMERO_REQUISICAO = %1"))
               .arg(number));
    return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// Opens the list of the added headers, read lazily: only its first rows are in.
std::unique_ptr<db::Dataset> openList() {
    auto list = std::make_unique<db::Dataset>();
    list->setSql({"SELECT ANO_REQUISICAO, NUMERO_REQUISICAO, DOCUMENTO FROM TORVA_MAT.REQUISICAO",
                  "WHERE ANO_REQUISICAO = 2025 ORDER BY NUMERO_REQUISICAO"});
    list->open();
    return list;
}

// Reads a list to its end; returns the numbers it gave, which must run 1..kHeaders.
void checkReadsToItsEnd(db::Dataset& list) {
    int expected = int(list.fieldByName("NUMERO_REQUISICAO").asInteger());
    while (!list.eof()) {
        QCOMPARE(list.fieldByName("NUMERO_REQUISICAO").asInteger(), expected);
        ++expected;
        list.next();
    }
    QCOMPARE(expected - 1, kHeaders);
}

// A second clerk: a host connection of its own and a module session under another alias.
struct SecondClerk {
    explicit SecondClerk(const QSqlDatabase& first) {
        db = SharedDatabase::of(first).open(name, QStringLiteral("MSOUZA"));
        session = std::make_unique<db::Session>(alias);
        session->adoptHandle(&db);
    }
    ~SecondClerk() {
        session.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    const QString name = QStringLiteral("second-clerk");
    const QString alias = QStringLiteral("Clerk2");
    QSqlDatabase db;
    std::unique_ptr<db::Session> session;
};

// What the database layer's user sees of an error: the host's sentence for it.
QString sentenceFor(const QString& error) {
    db::ScratchQuery message(db::kDataBaseAlias,
                             {"select torva.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    message.paramByName("1").setAsString(error);
    message.open();
    return message.fieldByName("MENSAGEM").asString();
}

} // namespace

class tst_ManyClerks : public QObject {
    Q_OBJECT

private slots:
    // The first clerk keeps the list open and half read while the second commits again and again; every
    // save of the first goes through at once, sees what the second stored, and the list reads on.
    void openListNeverBlocksASave() {
        HostFixture host;
        addHeaders(host.db);
        SecondClerk other(host.db);
        auto list = openList();
        QVERIFY(list->fetchedCount() < kHeaders);
        for (int round = 1; round <= 5; ++round) {
            setDocument(1000 + round, QStringLiteral("OUTRO %1").arg(round), other.alias);
            host.session->startTransaction();
            // The save reads what the other clerk stored a moment ago.
            QCOMPARE(scalar(QStringLiteral("SELECT DOCUMENTO FROM TORVA_MAT.REQUISICAO WHERE "
                                           "ANO_REQUISICAO = 2025 AND NUMERO_REQUISICAO = %1")
                                .arg(1000 + round)),
                     QStringLiteral("OUTRO %1").arg(round));
            setDocument(round, QStringLiteral("MEU %1").arg(round));
            host.session->commit();
            list->next();
        }
        QCOMPARE(documentOf(other.db, 5), QStringLiteral("MEU 5"));
        // A new read sees both clerks' work while the first list is still open.
        QCOMPARE(scalar("SELECT COUNT(*) FROM TORVA_MAT.REQUISICAO WHERE DOCUMENTO LIKE 'OUTRO%'"),
                 QStringLiteral("5"));
        if (onServer(host.db)) {
            // No cursor and no transaction is left on the connection the saves use.
            QCOMPARE(PQtransactionStatus(host.session->postgresHandle()), PQTRANS_IDLE);
            QSqlQuery cursors(host.db);
            QVERIFY(cursors.exec("SELECT count(*) FROM pg_cursors") && cursors.next());
            QCOMPARE(cursors.value(0).toInt(), 0);
        }
        checkReadsToItsEnd(*list);
    }

    // A commit the database refuses (a deferred key checked at commit) stores nothing; the session is out
    // of its transaction, an open list reads on, and the next save works.
    void commitRefusedStoresNothing() {
        HostFixture host;
        addHeaders(host.db);
        if (!onServer(host.db))
            exec(host.db, QStringLiteral("PRAGMA foreign_keys = ON"));
        const QString number = onServer(host.db) ? QStringLiteral("NUMERIC(6)") : QStringLiteral("NUMBER(6)");
        exec(host.db, QStringLiteral("CREATE TABLE TORVA_MAT__LOTE_PAI (ID %1 PRIMARY KEY)").arg(number));
        exec(host.db, QStringLiteral("CREATE TABLE TORVA_MAT__LOTE_FILHO (ID %1, PAI %1 REFERENCES "
                                     "TORVA_MAT__LOTE_PAI (ID) DEFERRABLE INITIALLY DEFERRED)")
                          .arg(number));
        if (QTest::currentTestFailed())
            return;
        auto list = openList();
        host.session->startTransaction();
        setDocument(7, QStringLiteral("NAO FICA"));
        db::ScratchQuery orphan(db::kDataBaseAlias,
                                {"INSERT INTO TORVA_MAT.LOTE_FILHO (ID, PAI) VALUES (1, 99)"});
        orphan.execSql();
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, host.session->commit());
        QVERIFY(!host.session->inTransaction());
        QCOMPARE(documentOf(host.db, 7), QString());
        QCOMPARE(scalar("SELECT COUNT(*) FROM TORVA_MAT.LOTE_FILHO"), QStringLiteral("0"));

        host.session->startTransaction();
        setDocument(7, QStringLiteral("FICA"));
        host.session->commit();
        QCOMPARE(documentOf(host.db, 7), QStringLiteral("FICA"));
        checkReadsToItsEnd(*list);
    }

    // A read that fails half way (row 150 cannot be converted) fails alone: the other open list reads to
    // its end, and saves go on.
    void readFailingHalfWayFailsAlone() {
        HostFixture host;
        addHeaders(host.db);
        exec(host.db,
             QStringLiteral("UPDATE TORVA_MAT__REQUISICAO SET DOCUMENTO = '1' WHERE ANO_REQUISICAO = 2025"));
        exec(host.db,
             QStringLiteral("UPDATE TORVA_MAT__REQUISICAO SET DOCUMENTO = 'X' WHERE ANO_REQUISICAO = 2025 "
                            "AND NUMERO_REQUISICAO = 150"));
        auto list = openList();
        db::Dataset failing;
        failing.setSql({"SELECT NUMERO_REQUISICAO, TO_NUMBER(DOCUMENTO) N FROM TORVA_MAT.REQUISICAO",
                        "WHERE ANO_REQUISICAO = 2025 ORDER BY NUMERO_REQUISICAO"});
        failing.open();
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, {
            while (!failing.eof())
                failing.next();
        });
        failing.close();
        host.session->startTransaction();
        setDocument(3, QStringLiteral("DEPOIS"));
        host.session->commit();
        QCOMPARE(documentOf(host.db, 3), QStringLiteral("DEPOIS"));
        checkReadsToItsEnd(*list);
    }

    // Another clerk holds the row (the file: the whole database) in a save that does not end: this clerk's
    // save waits no longer than the bound and fails with the sentence for a row another user is changing;
    // nothing of it is stored, and once the other clerk is done the same save goes through.
    void lockWaitIsBounded() {
        HostFixture host;
        addHeaders(host.db);
        SecondClerk other(host.db);
        other.session->startTransaction();
        setDocument(9, QStringLiteral("OUTRO"), other.alias);

        QElapsedTimer waited;
        waited.start();
        QString error;
        try {
            host.session->startTransaction();
            setDocument(9, QStringLiteral("MEU"));
            host.session->commit();
        } catch (const db::DatabaseError& e) {
            error = e.message();
            if (host.session->inTransaction())
                host.session->rollback();
        }
        QVERIFY2(!error.isEmpty(), "the save went through another clerk's lock");
        QVERIFY2(waited.elapsed() < 3 * dialect::kBusyTimeoutMilliseconds,
                 qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(sentenceFor(error),
                 QStringLiteral("O registro está sendo alterado por outro usuário. Tente novamente."));
        other.session->commit();

        host.session->startTransaction();
        setDocument(9, QStringLiteral("MEU"));
        host.session->commit();
        QCOMPARE(documentOf(other.db, 9), QStringLiteral("MEU"));
    }

    // The server ends the session's connection (as a restart does) in the middle of the work: the save in
    // flight fails with a lost connection and stores nothing; the next statement reconnects, with the
    // session's user and settings as before; the save tried again is stored once.
    void lostConnectionReconnects() {
        HostFixture host;
        if (!onServer(host.db))
            QSKIP("a file has no connection to lose");
        addHeaders(host.db);
        hostdb::setCompany(host.db, 2);
        const QString userBefore = scalar("select user \"USER\" from dual");
        auto list = openList();
        const int backend = PQbackendPID(host.session->postgresHandle());
        SecondClerk other(host.db);

        host.session->startTransaction();
        setDocument(11, QStringLiteral("PERDIDO"));
        QSqlQuery kill(other.db);
        QVERIFY(kill.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backend)));
        bool lost = false;
        try {
            setDocument(12, QStringLiteral("PERDIDO"));
            host.session->commit();
        } catch (const db::DatabaseError& e) {
            lost = e.connectionLost();
            if (host.session->inTransaction())
                host.session->rollback();
        }
        QVERIFY(lost);
        QVERIFY(!host.session->inTransaction());

        // The next action reconnects and finds the session as it was.
        QCOMPARE(scalar("select user \"USER\" from dual"), userBefore);
        QCOMPARE(scalar("select TORVA.PKG_TORVA.Get_Empresa EMPRESA from dual"), QStringLiteral("2"));
        QCOMPARE(documentOf(other.db, 11), QString());
        host.session->startTransaction();
        setDocument(11, QStringLiteral("DE NOVO"));
        host.session->commit();
        QCOMPARE(scalar("SELECT COUNT(*) FROM TORVA_MAT.REQUISICAO WHERE DOCUMENTO = 'DE NOVO'"),
                 QStringLiteral("1"));
        QCOMPARE(sentenceFor(QStringLiteral("terminating connection due to administrator command")),
                 QStringLiteral(
                     "A conexão com o banco de dados foi perdida. Os dados informados continuam na tela; "
                     "tente novamente."));
    }
};

QTEST_MAIN(tst_ManyClerks)
#include "tst_ManyClerks.moc"
