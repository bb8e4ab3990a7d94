#include "DatabaseError.h"
#include "ScratchQuery.h"
#include "Session.h"
#include "SqliteFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An empty file is an empty SQLite database.
QString existingDatabase(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}
} // namespace

class tst_Session : public QObject {
    Q_OBJECT
private slots:
    void aliasIsFoundInAnyCase();
    void paramsOnlyWhileDetached();
    void ownConnectionRunsAfterConnect();
    void failingAfterConnectKeepsTheConnection();
    void missingDatabaseFileIsReportedNotCreated();
    void adoptingDoesNotRunAfterConnect();
    void transactions();
    void closeDatasetsClosesOpenOnes();
};

void tst_Session::aliasIsFoundInAnyCase() {
    SqliteFixture fx({"create table T (A integer)"});
    QCOMPARE(db::Session::find("data_base"), fx.session.get());
    QCOMPARE(db::Session::find("DATA_BASE"), fx.session.get());
    QCOMPARE(db::Session::find("other"), nullptr);

    db::ScratchQuery writer("data_base", {"insert into T values (1)"});
    writer.execSql();
    db::ScratchQuery reader("Data_base", {"select count(*) N from T"});
    reader.open();
    QCOMPARE(reader.fieldByName("n").asInteger(), 1);
}

void tst_Session::paramsOnlyWhileDetached() {
    SqliteFixture fx;
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, fx.session->setParams({"LANGUAGE=3"}));
    fx.session->detachHandle();
    QVERIFY(!fx.session->isConnected());
    fx.session->setParams({"LANGUAGE=3", "language=2", "EMPTY=", "DEFAULT COMPANY=7"});
    fx.session->adoptHandle(&fx.host);
    QCOMPARE(fx.session->paramValue("Language"), QStringLiteral("3"));
    QCOMPARE(fx.session->paramValue("DEFAULT COMPANY"), QStringLiteral("7"));
    QCOMPARE(fx.session->paramValue("EMPTY"), QString());
    QCOMPARE(fx.session->paramValue("MISSING"), QString());
}

void tst_Session::ownConnectionRunsAfterConnect() {
    QTemporaryDir dir;
    db::Session session("Own_Base");
    session.setParams({"SERVER NAME=" + existingDatabase(dir, "own.db"), "DEFAULT COMPANY=7"});
    int runs = 0;
    session.afterConnect = [&runs](db::Session& s) {
        ++runs;
        db::ScratchQuery q("own_base", {
                                           "create table if not exists EMP (CODIGO number)",
                                       });
        q.execSql();
        q.setSql({"insert into EMP values (:empresa)"});
        q.paramByName("empresa").setAsFloat(s.paramValue("DEFAULT COMPANY").toDouble());
        q.execSql();
    };
    db::ScratchQuery q("OWN_BASE", {"select CODIGO from EMP"});
    q.open(); // connects on demand
    QVERIFY(session.isConnected());
    QVERIFY(!session.isAdopted());
    QCOMPARE(runs, 1);
    QCOMPARE(q.fieldByName("CODIGO").asFloat(), 7.0);
    q.reopen();
    QCOMPARE(runs, 1);
    session.close();
    QVERIFY(!session.isConnected());
    QVERIFY(!q.isOpen());
}

// The steps run before the failing one stay in effect, and so does the connection: the next
// dataset does not connect again.
void tst_Session::failingAfterConnectKeepsTheConnection() {
    QTemporaryDir dir;
    db::Session session("Own_Base");
    session.setParams({"SERVER NAME=" + existingDatabase(dir, "own.db")});
    int runs = 0;
    session.afterConnect = [&runs](db::Session&) {
        ++runs;
        db::ScratchQuery step("Own_Base", {"create table STEP (A integer)"});
        step.execSql();
        db::ScratchQuery q("Own_Base", {"select * from NO_SUCH_TABLE"});
        q.open();
    };
    db::ScratchQuery q("Own_Base", {"select 1 X"});
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.open());
    QVERIFY(!q.isOpen());
    QVERIFY(session.isConnected());
    db::ScratchQuery next("Own_Base", {"select count(*) N from STEP"});
    next.open();
    QCOMPARE(next.fieldByName("N").asInteger(), 0);
    QCOMPARE(runs, 1);
}

void tst_Session::missingDatabaseFileIsReportedNotCreated() {
    QTemporaryDir dir;
    const QString missing = dir.filePath("TORVA");
    db::Session session("Own_Base");
    session.setParams({"SERVER NAME=" + missing});
    bool ran = false;
    session.afterConnect = [&ran](db::Session&) { ran = true; };
    try {
        session.open();
        QFAIL("a missing database file was opened");
    } catch (const db::DatabaseError& error) {
        QCOMPARE(error.message(), "The database file " + missing + " does not exist");
    }
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!session.isConnected());
    QVERIFY(!ran);

    session.setParams({"USER NAME=JSILVA"});
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, session.open());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void tst_Session::adoptingDoesNotRunAfterConnect() {
    SqliteFixture fx;
    bool ran = false;
    fx.session->afterConnect = [&ran](db::Session&) { ran = true; };
    fx.session->detachHandle();
    fx.session->adoptHandle(&fx.host);
    db::ScratchQuery q("Data_Base", {"select 1 X"});
    q.open();
    QVERIFY(!ran);
    QVERIFY(fx.session->isAdopted());
}

void tst_Session::transactions() {
    SqliteFixture fx({"create table T (A integer)"});
    db::Session& s = *fx.session;
    db::ScratchQuery insert("Data_Base", {"insert into T values (:a)"});

    s.startTransaction();
    QVERIFY(s.inTransaction());
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, s.startTransaction());
    insert.paramByName("a").setAsInteger(1);
    insert.execSql();
    s.commit();
    QVERIFY(!s.inTransaction());

    s.startTransaction();
    insert.paramByName("a").setAsInteger(2);
    insert.execSql();
    s.rollback();
    QVERIFY(!s.inTransaction());
    QCOMPARE(fx.scalar("select group_concat(A) from T").toString(), QStringLiteral("1"));
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, s.commit());
}

void tst_Session::closeDatasetsClosesOpenOnes() {
    SqliteFixture fx;
    db::Dataset a, b;
    a.setSql({"select 1 X"});
    b.setSql({"select 2 X"});
    b.setDatabaseName("DATA_BASE");
    a.open();
    b.open();
    fx.session->closeDatasets();
    QVERIFY(!a.isOpen());
    QVERIFY(!b.isOpen());
    QVERIFY(fx.session->isConnected());
    a.open();
    QCOMPARE(a.fieldByName("x").asInteger(), 1);
}

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_Session.moc"
