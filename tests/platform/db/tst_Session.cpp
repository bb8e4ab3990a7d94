/*
 * Tests for db::Session on SQLite, mostly through SqliteFixture, which provides an adopted host
 * handle. Datasets and ScratchQuery reach a session by its alias in any case. A session using a
 * connection of its own connects on demand from its SERVER NAME param and runs afterConnect once,
 * while an adopted handle never runs afterConnect. The tests also cover transaction rules,
 * closeDatasets, the failStatement fault seam, affected-row counts, refusal of text after one
 * statement, atomic blocks, non-ASCII bind names, and write-ahead-log sharing between two sessions
 * on one file.
 */
#include "SqliteFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An empty file is an empty SQLite database.
QString existingDatabase(const QTemporaryDir& dir, const QString& name) {
    // The QFile closes when it goes out of scope, leaving a zero-byte file on disk for the session
    // to find.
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
    void injectedFaultFailsTheNthStatement();
    void statementThatChangesNothingCountsNoRows();
    void textAfterTheStatementRunsNothing_data();
    void textAfterTheStatementRunsNothing();
    void failingBlockChangesNothing();
    void bindNamesWithNonAsciiLetters();
    void ownConnectionSharesTheFile();
};

void tst_Session::aliasIsFoundInAnyCase() {
    SqliteFixture fx({"create table T (A integer)"});
    // Session lookup ignores case, and an unknown alias yields nullptr rather than an exception.
    QCOMPARE(db::Session::find("data_base"), fx.session.get());
    QCOMPARE(db::Session::find("DATA_BASE"), fx.session.get());
    QCOMPARE(db::Session::find("other"), nullptr);

    // The writer and the reader spell the alias differently yet reach the same session and table,
    // so the count is 1.
    db::ScratchQuery writer("data_base", {"insert into T values (1)"});
    writer.execSql();
    db::ScratchQuery reader("Data_base", {"select count(*) N from T"});
    reader.open();
    QCOMPARE(reader.fieldByName("n").asInteger(), 1);
}

void tst_Session::paramsOnlyWhileDetached() {
    SqliteFixture fx;
    // Params can be set only while no handle is attached, so the handle must be detached first.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, fx.session->setParams({"LANGUAGE=3"}));
    fx.session->detachHandle();
    QVERIFY(!fx.session->isConnected());
    // Keys compare ignoring case and the first of the duplicates wins, so Language reads "3".
    // "EMPTY=" reads as an empty string, the same as a key never set.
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
    // The hook receives the session and can already run queries under the session's own alias,
    // because the connection is up by the time it runs.
    session.afterConnect = [&runs](db::Session& s) {
        ++runs;
        db::ScratchQuery q("own_base", {
                                           "create table if not exists EMP (CODIGO number)",
                                       });
        q.execSql();
        q.setSql({"insert into EMP values (:empresa)"});
        // paramValue returns the text "7", which is bound as the double 7.0 and read back by the
        // outer query.
        q.paramByName("empresa").setAsFloat(s.paramValue("DEFAULT COMPANY").toDouble());
        q.execSql();
    };
    db::ScratchQuery q("OWN_BASE", {"select CODIGO from EMP"});
    q.open(); // connects on demand
    QVERIFY(session.isConnected());
    QVERIFY(!session.isAdopted());
    QCOMPARE(runs, 1);
    QCOMPARE(q.fieldByName("CODIGO").asFloat(), 7.0);
    // Reopening reuses the connection, so afterConnect is not run a second time.
    q.reopen();
    QCOMPARE(runs, 1);
    // Closing the session also closes q, which still depended on it.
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
    // The first step creates STEP, then the hook throws at the missing table. The test then shows
    // that STEP remains, that the session stays connected and that no second connect happens.
    session.afterConnect = [&runs](db::Session&) {
        ++runs;
        db::ScratchQuery step("Own_Base", {"create table STEP (A integer)"});
        step.execSql();
        db::ScratchQuery q("Own_Base", {"select * from NO_SUCH_TABLE"});
        q.open();
    };
    db::ScratchQuery q("Own_Base", {"select 1 X"});
    // The hook's error reaches the caller through the dataset that triggered the connect.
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
        // The message names the full path that was tried.
        QCOMPARE(error.message(), "The database file " + missing + " does not exist");
    }
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!session.isConnected());
    QVERIFY(!ran);

    // With only a user name set, opening still fails and nothing at all is created in the
    // directory.
    session.setParams({"USER NAME=JSILVA"});
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, session.open());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void tst_Session::adoptingDoesNotRunAfterConnect() {
    SqliteFixture fx;
    bool ran = false;
    fx.session->afterConnect = [&ran](db::Session&) { ran = true; };
    fx.session->detachHandle();
    // Detaching and adopting again must not count as a connect: the dataset opened afterwards
    // leaves ran false.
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
    // A transaction cannot be nested: a second start throws while one is open.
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
    // Only the committed 1 remains after the rollback of 2. A commit with no open transaction
    // throws.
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
    // Both datasets are closed, a on the default session and b named by an upper-case alias, while
    // the connection stays open so a can reopen at once.
    fx.session->closeDatasets();
    QVERIFY(!a.isOpen());
    QVERIFY(!b.isOpen());
    QVERIFY(fx.session->isConnected());
    a.open();
    QCOMPARE(a.fieldByName("x").asInteger(), 1);
}

// The test seam: the nth statement from now fails once, before it reaches the database.
void tst_Session::injectedFaultFailsTheNthStatement() {
    SqliteFixture fx({"create table T (A integer)"});
    db::ScratchQuery insert("Data_Base", {"insert into T values (1)"});
    // With failStatement(2), the first insert runs, the second throws before reaching SQLite, and
    // the third runs, giving a count of 2.
    fx.session->failStatement(2);
    insert.execSql();
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, insert.execSql());
    insert.execSql();
    QCOMPARE(fx.scalar("select count(*) from T").toInt(), 2);
    fx.session->failStatement(1);
    // The later call with 0 cancels the pending fault, so the next insert runs and the count
    // becomes 3.
    fx.session->failStatement(0);
    insert.execSql();
    QCOMPARE(fx.scalar("select count(*) from T").toInt(), 3);
    // A commit counts: the failed one leaves the transaction open for the caller's rollback.
    fx.session->startTransaction();
    insert.execSql();
    // The commit is the next statement, so it fails. The transaction stays open, and the rollback
    // removes the fourth row, leaving 3.
    fx.session->failStatement(1);
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, fx.session->commit());
    QVERIFY(fx.session->inTransaction());
    fx.session->rollback();
    QCOMPARE(fx.scalar("select count(*) from T").toInt(), 3);
}

void tst_Session::statementThatChangesNothingCountsNoRows() {
    SqliteFixture fx({"create table T (A integer)", "insert into T values (1), (2), (3)"});
    db::ScratchQuery q("Data_Base", {"update T set A = A + 1"});
    QCOMPARE(q.execSql(), 3);
    q.setSql({"update T set A = 0 where A > 100"});
    // An update matching no row returns 0, and a select returns 0 as well.
    QCOMPARE(q.execSql(), 0);
    q.setSql({"update T set A = A + 1"});
    QCOMPARE(q.execSql(), 3);
    q.setSql({"select 1 from dual"});
    QCOMPARE(q.execSql(), 0);
}

// One text is one statement: what follows it is refused before anything runs.
void tst_Session::textAfterTheStatementRunsNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("second statement") << "select 1 from dual; delete from T";
    QTest::newRow("statement after a block") << "begin delete from T; end; delete from T";
    // The NUL ends the first statement, so the text after it is still extra text and is refused.
    QTest::newRow("NUL character") << QString("delete from T where A = 1") + QChar(0) + "; delete from T";
}

void tst_Session::textAfterTheStatementRunsNothing() {
    QFETCH(QString, text);
    SqliteFixture fx({"create table T (A integer)", "insert into T values (1), (2)"});
    db::ScratchQuery q("Data_Base", {text});
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.execSql());
    // The count stays at 2, so not even the first statement of the text ran.
    QCOMPARE(fx.scalar("select count(*) from T").toInt(), 2);
}

// A block runs as one statement: when a later part fails, the earlier ones are undone.
void tst_Session::failingBlockChangesNothing() {
    SqliteFixture fx({"create table T (A integer)", "insert into T values (1), (2)"});
    db::ScratchQuery q("Data_Base",
                       {"begin delete from T where A = 1; insert into NAO_EXISTE values (1); end;"});
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.execSql());
    QCOMPARE(fx.scalar("select count(*) from T").toInt(), 2);
    q.setSql({"begin delete from T where A = 1; delete from T where A = 2; end;"});
    // A successful block reports the sum of its statements' rows, 1 + 1 = 2.
    QCOMPARE(q.execSql(), 2);
}

void tst_Session::bindNamesWithNonAsciiLetters() {
    SqliteFixture fx;
    db::ScratchQuery q("Data_Base", {"select :straße || :Ação X from dual"});
    q.paramByName("straße").setAsString("rua ");
    // "AÇÃO" finds ":Ação", so case is ignored beyond ASCII letters as well.
    q.paramByName("AÇÃO").setAsString("feita");
    q.open();
    QCOMPARE(q.fieldByName("X").asString(), QStringLiteral("rua feita"));
}

// A connection of its own runs in write-ahead-log mode: a list still being read on another
// connection does not keep this one from saving.
void tst_Session::ownConnectionSharesTheFile() {
    QTemporaryDir dir;
    const QString path = existingDatabase(dir, "shared.db");
    db::Session writer("Writer_Base");
    writer.setParams({"SERVER NAME=" + path});
    db::ScratchQuery create("Writer_Base", {"create table T (A integer)"});
    create.execSql();
    // The recursive CTE inserts the values 1 to 5000.
    db::ScratchQuery fill("Writer_Base", {"with recursive n(v) as (select 1 union all select v + 1 from n "
                                          "where v < 5000) insert into T select v from n"});
    fill.execSql();
    db::Session reader("Reader_Base");
    reader.setParams({"SERVER NAME=" + path});
    db::ScratchQuery list("Reader_Base", {"select A from T order by A"});
    list.open(); // reads its first rows only; the rest is still to fetch
    QCOMPARE(list.fieldByName("A").asInteger(), 1);
    // The writer saves and commits while the reader's cursor is still open on the same file.
    writer.startTransaction();
    db::ScratchQuery save("Writer_Base", {"insert into T values (0)"});
    save.execSql();
    writer.commit();
    db::ScratchQuery mode("Writer_Base", {"pragma journal_mode"});
    mode.open();
    // The writer's connection reports the "wal" journal mode.
    QCOMPARE(mode.fields().front()->asString(), QStringLiteral("wal"));
    list.last();
    // The count is 5000, not 5001: the row 0 committed after the list opened is not counted.
    QCOMPARE(list.recordCount(), 5000); // the reader's snapshot
}

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_Session.moc"
