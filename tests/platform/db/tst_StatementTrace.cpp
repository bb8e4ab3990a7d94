#include "DatabaseError.h"
#include "ScratchQuery.h"
#include "SqliteFixture.h"
#include "StatementTrace.h"

#include <QTest>

class tst_StatementTrace : public QObject {
    Q_OBJECT
private slots:
    void masksRolePassword_data();
    void masksRolePassword();
    void recordsTextAndParameters();
    void masksPasswordParameter();
    void errorsCarryDatabaseTextWithoutSecret();
    void removedObserverHearsNothing();
};

void tst_StatementTrace::masksRolePassword_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::newRow("role") << "SET ROLE TORVA_USER IDENTIFIED BY ABC123XYZ"
                          << "SET ROLE TORVA_USER IDENTIFIED BY ********";
    QTest::newRow("lower case, semicolon") << "set role r identified  by s3cr3t;"
                                           << "set role r identified  by ********;";
    QTest::newRow("quoted") << "SET ROLE R IDENTIFIED BY \"a b\" X"
                            << "SET ROLE R IDENTIFIED BY ******** X";
    QTest::newRow("nothing secret") << "select 1 from dual"
                                    << "select 1 from dual";
}

void tst_StatementTrace::masksRolePassword() {
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(db::StatementTrace::maskSecrets(text), masked);
}

void tst_StatementTrace::recordsTextAndParameters() {
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    db::ScratchQuery q("Data_Base", {"select :a + :B X,", "  :a Y"});
    q.paramByName("a").setAsFloat(1.5);
    q.paramByName("b").setAsInteger(2);
    q.open();
    QCOMPARE(trace.statements(), QStringList{"select :a + :B X,\n  :a Y"});
    const auto& params = trace.entries().back().params;
    QCOMPARE(params.size(), 2);
    QCOMPARE(params[0].first, QStringLiteral("a"));
    QCOMPARE(params[0].second, QVariant(1.5));
    QCOMPARE(q.fieldByName("X").asFloat(), 3.5);
}

void tst_StatementTrace::masksPasswordParameter() {
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    db::ScratchQuery q("Data_Base", {"select :user U, :password P"});
    q.paramByName("user").setAsString("joao");
    q.paramByName("PASSWORD").setAsString("hunter2");
    q.open();
    const auto& params = trace.entries().back().params;
    QCOMPARE(params[0].second, QVariant("joao"));
    QCOMPARE(params[1].second, QVariant("********"));
    QCOMPARE(q.fieldByName("P").asString(), QStringLiteral("hunter2")); // the database still gets it
}

void tst_StatementTrace::errorsCarryDatabaseTextWithoutSecret() {
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    db::ScratchQuery q("Data_Base", {"select SECRET99 -- IDENTIFIED BY SECRET99"});
    try {
        q.open();
        QFAIL("the statement should fail");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(e.message().contains("no such column"), qPrintable(e.message()));
        QVERIFY2(!e.message().contains("SECRET99"), qPrintable(e.message()));
    }
    QVERIFY(!trace.statements().join('\n').contains("SECRET99"));
}

void tst_StatementTrace::removedObserverHearsNothing() {
    SqliteFixture fx;
    int heard = 0;
    const int id = db::StatementTrace::addObserver([&heard](const db::TraceEntry&) { ++heard; });
    db::ScratchQuery q("Data_Base", {"select 1 X"});
    q.open();
    db::StatementTrace::removeObserver(id);
    q.reopen();
    QCOMPARE(heard, 1);
}

QTEST_GUILESS_MAIN(tst_StatementTrace)
#include "tst_StatementTrace.moc"
