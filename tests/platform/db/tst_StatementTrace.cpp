/*
 * Tests that StatementTrace records each statement run through ScratchQuery on the SQLite fixture,
 * with its text and named bind values, and masks secrets before anything is recorded or thrown. A
 * Recorder created in a test collects the entries; addObserver returns an id that removeObserver
 * later takes to stop the callback. Masking covers the word after IDENTIFIED BY however comments,
 * quotes, literals or odd blanks surround it, parameters named password in any letter case, and
 * text given to addSecret. DatabaseError messages are masked the same way, while the database
 * still receives the real value.
 */
#include "SqliteFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"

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
    void passwordHiddenByCommentsAndQuotes_data();
    void passwordHiddenByCommentsAndQuotes();
    void knownSecretMaskedInAnyText();
    void boundPasswordMaskedAndRefused();
};

// Each row pairs a statement with its expected masked form. The password becomes exactly eight
// asterisks whatever its length or quoting, a following semicolon or word is kept, a double space
// between IDENTIFIED and BY still matches, and text without IDENTIFIED BY comes back unchanged.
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

// maskSecrets is called directly without a database, so this checks the text rule alone.
void tst_StatementTrace::masksRolePassword() {
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(db::StatementTrace::maskSecrets(text), masked);
}

void tst_StatementTrace::recordsTextAndParameters() {
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    // The bind :a appears twice and :B differs in case from the name b used to set it. The trace
    // still lists two parameters, with a first, so parameter lookup ignores case and a repeated
    // bind is recorded once. The two source lines are joined with a newline in the recorded text.
    db::ScratchQuery q("Data_Base", {"select :a + :B X,", "  :a Y"});
    q.paramByName("a").setAsFloat(1.5);
    q.paramByName("b").setAsInteger(2);
    q.open();
    QCOMPARE(trace.statements(), QStringList{"select :a + :B X,\n  :a Y"});
    const auto& params = trace.entries().back().params;
    QCOMPARE(params.size(), 2);
    QCOMPARE(params[0].first, QStringLiteral("a"));
    QCOMPARE(params[0].second, QVariant(1.5));
    // 1.5 + 2 = 3.5 shows the bound values reached the database and not only the trace.
    QCOMPARE(q.fieldByName("X").asFloat(), 3.5);
}

void tst_StatementTrace::masksPasswordParameter() {
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    db::ScratchQuery q("Data_Base", {"select :user U, :password P"});
    q.paramByName("user").setAsString("joao");
    // The parameter is looked up as PASSWORD but written :password, and its value is still
    // recorded as eight asterisks, while the user value is kept verbatim.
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
    // SECRET99 also follows IDENTIFIED BY in a line comment, so it is treated as a password. The
    // error must keep the database's own "no such column" text yet not show the name, and the
    // recorded statement must not show it either.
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
    // The observer is called once per statement run while it is registered. After removeObserver
    // with the returned id, the reopen makes no call, so heard stays at 1.
    const int id = db::StatementTrace::addObserver([&heard](const db::TraceEntry&) { ++heard; });
    db::ScratchQuery q("Data_Base", {"select 1 X"});
    q.open();
    db::StatementTrace::removeObserver(id);
    q.reopen();
    QCOMPARE(heard, 1);
}

// The password after IDENTIFIED BY is found by the statement's words: comments between them, a
// doubled quote inside a quoted password or a block around the statement do not let it through, in
// the trace or in the error text.
void tst_StatementTrace::passwordHiddenByCommentsAndQuotes_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("secret");
    QTest::newRow("comment glued after BY") << "SET ROLE R IDENTIFIED BY/*x*/Pw9secret"
                                            << "Pw9secret";
    QTest::newRow("comment between the words") << "SET ROLE R IDENTIFIED /*x*/ BY Pw9secret"
                                               << "Pw9secret";
    QTest::newRow("line comment after BY") << "SET ROLE R IDENTIFIED BY -- c\nPw9secret"
                                           << "Pw9secret";
    QTest::newRow("doubled quote inside") << "SET ROLE R IDENTIFIED BY \"Pw9\"\"sec\""
                                          << "Pw9\"sec";
    QTest::newRow("inside a block") << "BEGIN SET ROLE R IDENTIFIED BY Pw9secret; END;"
                                    << "Pw9secret";
    QTest::newRow("leading comment") << "/* c */ SET ROLE R IDENTIFIED BY Pw9secret X"
                                     << "Pw9secret";
    // Inside literals: a dynamic statement, q-quotes, another statement that takes a password.
    QTest::newRow("literal of a dynamic statement")
        << "BEGIN EXECUTE IMMEDIATE 'SET ROLE R IDENTIFIED BY Pw9secret'; NAO_EXISTE; END;"
        << "Pw9secret";
    QTest::newRow("q-quoted literal")
        << "BEGIN EXECUTE IMMEDIATE q'[SET ROLE R IDENTIFIED BY Pw9secret]'; X(; END;"
        << "Pw9secret";
    QTest::newRow("alter user in a literal")
        << "SELECT 'ALTER USER U IDENTIFIED BY Pw9secret' FROM NAO_EXISTE"
        << "Pw9secret";
    QTest::newRow("alter user") << "ALTER USER U IDENTIFIED BY Pw9secret"
                                << "Pw9secret";
    QTest::newRow("quote inside a literal's password")
        << "SELECT 'SET ROLE R IDENTIFIED BY Pw9''secret' FROM NAO_EXISTE"
        << "Pw9'secret";
    // Text that cannot be split into tokens: the pattern reads blanks of any kind and comments.
    QTest::newRow("unterminated quote, comment between") << "SET ROLE R IDENTIFIED /* x */ BY Pw9secret 'open"
                                                         << "Pw9secret";
    QTest::newRow("unterminated quote, non-breaking space")
        << QString("SET ROLE R IDENTIFIED") + QChar(0x00A0) + "BY" + QChar(0x00A0) + "Pw9secret 'open"
        << "Pw9secret";
    QTest::newRow("unterminated comment after BY") << "SET ROLE R IDENTIFIED BY /* Pw9secret"
                                                   << "Pw9secret";
    // The trailing NUL keeps the text from splitting into tokens, so the password must still be
    // found across the line comment between IDENTIFIED and BY.
    QTest::newRow("NUL, line comment between")
        << QString("SET ROLE R IDENTIFIED -- c\nBY Pw9secret") + QChar(0) << "Pw9secret";
    // The whole password, whatever tokens it would split into.
    QTest::newRow("password starting with a digit") << "ALTER USER U IDENTIFIED BY 9Pw9secret"
                                                    << "9Pw9secret";
    QTest::newRow("password with signs") << "ALTER USER U IDENTIFIED BY Pw9-secret.x!"
                                         << "Pw9-secret.x!";
    // Here IDENTIFIED BY sits inside a comment and the password follows it outside, and the row
    // still requires that word to be masked.
    QTest::newRow("password written after a comment that ends with BY")
        << "SET ROLE R /* IDENTIFIED BY */ Pw9secret"
        << "Pw9secret";
}

void tst_StatementTrace::passwordHiddenByCommentsAndQuotes() {
    QFETCH(QString, statement);
    QFETCH(QString, secret);
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    QString error;
    try {
        // Many rows are invalid statements, so a DatabaseError is expected rather than a failure;
        // its text is kept so the check below covers it.
        db::ScratchQuery q("Data_Base", {statement});
        q.execSql();
    } catch (const db::DatabaseError& e) {
        error = e.message();
    }
    // Trace and error text are joined so one search covers both. The first and last four
    // characters are also searched in any case, so a partly masked password still fails the row.
    // For Pw9secret these are Pw9s and cret.
    const QString seen = trace.statements().join('\n') + error;
    QVERIFY2(!seen.contains(secret, Qt::CaseInsensitive), qPrintable(seen));
    QVERIFY2(!seen.contains(secret.left(4), Qt::CaseInsensitive), qPrintable(seen));
    QVERIFY2(!seen.contains(secret.right(4), Qt::CaseInsensitive), qPrintable(seen));
}

// A secret made known (the role password, a PASSWORD parameter) is masked wherever it turns up, in
// any letter case: in statement texts, parameter values and error texts.
void tst_StatementTrace::knownSecretMaskedInAnyText() {
    SqliteFixture fx;
    // The secret is registered before the Recorder exists. It then appears upper-cased in the
    // statement's literal and lower-cased in the :texto value, and both are masked, so the match
    // ignores letter case.
    db::StatementTrace::addSecret("Rolepw77");
    db::StatementTrace::Recorder trace;
    db::ScratchQuery q("Data_Base", {"select 'x ROLEPW77 y' A, :texto B, :password C"});
    q.paramByName("texto").setAsString("rolepw77");
    q.paramByName("password").setAsString("Parampw88");
    q.open();
    QCOMPARE(trace.statements(), QStringList{"select 'x ******** y' A, :texto B, :password C"});
    QCOMPARE(trace.entries().back().params[0].second, QVariant("********"));
    try {
        // Parampw88 was given only as a PASSWORD parameter above; written in lower case inside
        // another statement's literal, it must still be missing from that statement's error.
        db::ScratchQuery failing("Data_Base", {"select NAO_EXISTE where 'parampw88' = 'x'"});
        failing.open();
        QFAIL("the statement should fail");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(!e.message().contains("parampw88", Qt::CaseInsensitive), qPrintable(e.message()));
    }
    // Masking also applies to a DatabaseError built directly, without any database: the registered
    // ROLEPW77 becomes eight asterisks.
    QCOMPARE(db::DatabaseError("no ROLEPW77 here").message(), QString("no ******** here"));
}

// A bind in a password's place: its value is masked in the trace and the statement is refused.
void tst_StatementTrace::boundPasswordMaskedAndRefused() {
    SqliteFixture fx;
    db::StatementTrace::Recorder trace;
    QString error;
    try {
        db::ScratchQuery q("Data_Base", {"SET ROLE R IDENTIFIED BY :senha"});
        q.paramByName("SENHA").setAsString("Bound77pw");
        q.execSql();
    } catch (const db::DatabaseError& e) {
        error = e.message();
    }
    // The message must carry this error code. The bound value is recorded as eight asterisks in
    // the single trace parameter and must be missing from the error text.
    QVERIFY2(error.contains("ORA-01027"), qPrintable(error));
    QCOMPARE(trace.entries().back().params.size(), 1);
    QCOMPARE(trace.entries().back().params[0].second, QVariant("********"));
    QVERIFY(!error.contains("Bound77pw"));
}

QTEST_GUILESS_MAIN(tst_StatementTrace)
#include "tst_StatementTrace.moc"
