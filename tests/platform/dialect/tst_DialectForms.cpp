// Every form of each way a statement can be written that Oracle reads its own way, run through the
// database layer on the stand-in database: what Oracle returns or refuses, the error text and the
// traced statement.
#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"
#include "platform/db/StatementTrace.h"
#include "platform/dialect/OracleDialect.h"

#include <sqlite3.h>

#include <QtTest>

#include <memory>

namespace {

// Two requisitions of 2030: number 1 dated 15/03/2030 whose requester is the text '15/03/2030',
// number 2 dated 16/03/2030.
const char* const kRows =
    "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, SOLICITANTE) VALUES "
    "(2030, 1, '2030-03-15 00:00:00', '15/03/2030'), (2030, 2, '2030-03-16 00:00:00', 'OUTRO')";

// Rows of a query, columns joined by "|", NULL as "~"; or "!" and the error text.
QStringList rowsOf(const QString& oracle, const QVariantMap& binds = {}) {
    // Only db::DatabaseError is turned into a "!" row; any other exception leaves the function and
    // fails the test.
    try {
        // The statement text is split into lines at each newline.
        db::ScratchQuery query(QStringLiteral("Data_Base"), oracle.split(u'\n'));
        for (auto it = binds.begin(); it != binds.end(); ++it)
            query.paramByName(it.key()).setValue(it.value());
        query.open();
        QStringList rows;
        for (query.first(); !query.eof(); query.next()) {
            QStringList columns;
            for (const auto& field : query.fields())
                columns << (field->isNull() ? QStringLiteral("~") : field->asString());
            rows << columns.join(u'|');
        }
        return rows;
    } catch (const db::DatabaseError& error) {
        // A refusal becomes a single row, "!" followed by the error message, which forms() matches
        // by substring.
        return {u'!' + error.message()};
    }
}

// Builds an n-operand "||" chain of quoted digits, with NULL at every tenth operand. For example,
// chain(12) is '0'||'1'||…||'8'||NULL||'0'||'1'.
QString chain(int operands) {
    QStringList parts;
    for (int k = 0; k < operands; ++k)
        parts << (k % 10 == 9 ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(k % 10));
    return parts.join(QStringLiteral("||"));
}

// Gives the text chain(n) is expected to return, with the NULL operands adding nothing. For
// example, digits(12) is "01234567801": k = 9 is skipped, and k = 10 and 11 give "0" and "1".
QString digits(int operands) {
    QString text;
    for (int k = 0; k < operands; ++k)
        if (k % 10 != 9)
            text += QString::number(k % 10);
    return text;
}

} // namespace

// Each test function gets a fresh fixture database and session from init(), seeded with the two
// rows of kRows, and cleanup() tears both down again.
class tst_DialectForms : public QObject {
    Q_OBJECT

    QSqlDatabase database;
    // Holds a pointer to database through adoptHandle, so it must be destroyed before database is
    // closed.
    std::unique_ptr<db::Session> session;

    // Runs raw SQL directly on the SQLite handle, without the dialect or session. The error
    // message is copied and freed before the test fails.
    void exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(hostdb::handle(database), sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const QString text = QString::fromUtf8(message);
            sqlite3_free(message);
            QFAIL(qPrintable(text));
        }
    }
    // Reads the first column of the first row straight from SQLite, bypassing translation, so
    // tests see the stored value itself. It returns "~" when there is no row or the value is NULL.
    QString stored(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(hostdb::handle(database), sql, -1, &statement, nullptr);
        QString value = QStringLiteral("~");
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    }

private slots:
    // The session adopts the fixture's handle before kRows is inserted, so the seeded rows are
    // visible to queries run through "Data_Base".
    void init() {
        database = hostdb::openFixture(QStringLiteral("forms"));
        session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session->adoptHandle(&database);
        exec(kRows);
    }

    // The session goes first because it points at database, and the QSqlDatabase copy is cleared
    // before removeDatabase so no object still refers to the "forms" connection.
    void cleanup() {
        session.reset();
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("forms"));
    }

    // What Oracle returns, or "!" and the start of what it says when it refuses.
    void forms_data() {
        QTest::addColumn<QString>("oracle");
        // An expected list holding a single entry that starts with "!" means a refusal whose
        // message must contain the rest of that entry.
        QTest::addColumn<QStringList>("rows");
        // Tokens glued after a keyword, a quote or a bracket.
        QTest::newRow("glued: literal after SELECT") << "SELECT'a'||'b' X FROM DUAL" << QStringList{"ab"};
        QTest::newRow("glued: FROM after a literal") << "SELECT 'a'||'b'FROM DUAL" << QStringList{"ab"};
        QTest::newRow("glued: bracket after SELECT") << "SELECT(1)||'b' X FROM DUAL" << QStringList{"1b"};
        QTest::newRow("glued: quoted alias") << "SELECT'a'||'b'\"X\"FROM DUAL" << QStringList{"ab"};
        QTest::newRow("glued: WHERE after a literal")
            << "SELECT 1 X FROM DUAL WHERE'a'||'b'='ab'" << QStringList{"1"};
        // Long "||" chains.
        QTest::newRow("chain of 127") << "SELECT " + chain(127) + " X FROM DUAL" << QStringList{digits(127)};
        QTest::newRow("chain of 128") << "SELECT " + chain(128) + " X FROM DUAL" << QStringList{digits(128)};
        QTest::newRow("chain of 5000")
            << "SELECT " + chain(5000) + " X FROM DUAL" << QStringList{digits(5000)};
        // When every operand is NULL, the whole chain returns NULL, shown as "~".
        QTest::newRow("chain of NULLs only")
            << "SELECT " + QString("NULL||").repeated(300) + "NULL X FROM DUAL" << QStringList{"~"};
        // 'DD/MM/YYYY' literals by the declared type of the other side.
        QTest::newRow("date: IN list of a date column")
            << "SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = 2030 AND DATA IN "
               "('15/03/2030', '16/03/2030') ORDER BY 1"
            << QStringList{"1", "2"};
        QTest::newRow("date: NOT IN list") << "SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE "
                                              "ANO_REQUISICAO = 2030 AND DATA NOT IN "
                                              "('15/03/2030')"
                                           << QStringList{"2"};
        QTest::newRow("date: column through a subquery's alias")
            << "SELECT X.N FROM (SELECT NUMERO_REQUISICAO N, DATA D FROM TORVA_MAT.REQUISICAO WHERE "
               "ANO_REQUISICAO = 2030) X WHERE X.D = '16/03/2030'"
            << QStringList{"2"};
        QTest::newRow("date: subquery of a subquery, unqualified")
            << "SELECT N FROM (SELECT * FROM (SELECT NUMERO_REQUISICAO N, DATA QUANDO FROM "
               "TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = 2030)) WHERE QUANDO >= '16/03/2030'"
            << QStringList{"2"};
        // SOLICITANTE is aliased DATA but stays text, so '15/03/2030' matches only row 1, whose
        // requester is that very text.
        QTest::newRow("date: text column under a date alias stays text")
            << "SELECT N FROM (SELECT NUMERO_REQUISICAO N, SOLICITANTE DATA FROM TORVA_MAT.REQUISICAO WHERE "
               "ANO_REQUISICAO = 2030) WHERE DATA = '15/03/2030'"
            << QStringList{"1"};
        QTest::newRow("date: text column in an IN list stays text")
            << "SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE SOLICITANTE IN ('15/03/2030')"
            << QStringList{"1"};
        QTest::newRow("date: correlated subquery sees the outer alias")
            << "SELECT R.NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO R WHERE R.ANO_REQUISICAO = 2030 AND "
               "EXISTS (SELECT 1 FROM DUAL WHERE R.DATA = '15/03/2030')"
            << QStringList{"1"};
        QTest::newRow("date: ANSI literal") << "SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE "
                                               "DATA = DATE '2030-03-16'"
                                            << QStringList{"2"};
        // 30 February is no date, so the literal is refused with the expected error code.
        QTest::newRow("date: ANSI literal that is no date")
            << "SELECT 1 FROM DUAL WHERE SYSDATE > DATE '2030-02-30'" << QStringList{"!ORA-01861"};
        // NEXTVAL once per row.
        QTest::newRow("sequence: two references and CURRVAL in one row")
            << "SELECT TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL A, TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL B, "
               "TORVA_MAT.SQ_NUMERO_REQUISICAO.CURRVAL C FROM DUAL"
            << QStringList{"101|101|101"};
        // The sequence advances even though the CASE branch is not taken: A is NULL and CURRVAL is
        // already 101.
        QTest::newRow("sequence: advanced in a CASE branch not taken")
            << "SELECT CASE WHEN 1 = 0 THEN TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL END A, "
               "TORVA_MAT.SQ_NUMERO_REQUISICAO.CURRVAL B FROM DUAL"
            << QStringList{"~|101"};
        QTest::newRow("sequence: inside an expression with an alias")
            << "SELECT 'N' || TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL || '-' || "
               "TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL AS X FROM DUAL"
            << QStringList{"N101-101"};
        // NEXTVAL and CURRVAL agree within each row, so the difference is 0 for both seeded rows.
        QTest::newRow("sequence: one value per row")
            << "SELECT NUMERO_REQUISICAO, TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL - "
               "TORVA_MAT.SQ_NUMERO_REQUISICAO.CURRVAL D FROM TORVA_MAT.REQUISICAO WHERE ANO_REQUISICAO = "
               "2030 ORDER BY 1"
            << QStringList{"1|0", "2|0"};
        // "(+)" where Oracle takes it and where it refuses it.
        QTest::newRow("outer join: condition in parentheses")
            << "SELECT R.NUMERO_REQUISICAO, F.NOME FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE "
               "R.ANO_REQUISICAO = 2030 AND (F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO) ORDER BY 1"
            << QStringList{"1|~", "2|~"};
        QTest::newRow("outer join: nested parentheses with AND")
            << "SELECT R.NUMERO_REQUISICAO, F.NOME FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE "
               "R.ANO_REQUISICAO = 2030 AND ((F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO AND "
               "F.NOME(+) = 'X')) ORDER BY 1"
            << QStringList{"1|~", "2|~"};
        QTest::newRow("outer join: a function's argument")
            << "SELECT R.NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE "
               "R.ANO_REQUISICAO = 2030 AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO AND "
               "NVL(F.NOME(+), 'A') = 'A' ORDER BY 1"
            << QStringList{"1", "2"};
        // Each refused "(+)" form expects the same error code, matched by substring.
        QTest::newRow("outer join: with OR refused")
            << "SELECT 1 FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE "
               "F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO OR R.ANO_REQUISICAO = 2030"
            << QStringList{"!ORA-01719"};
        QTest::newRow("outer join: OR inside parentheses refused")
            << "SELECT 1 FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE "
               "(F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO OR F.NOME(+) = 'X')"
            << QStringList{"!ORA-01719"};
        QTest::newRow("outer join: column in an IN list refused")
            << "SELECT 1 FROM TORVA_MAT.REQUISICAO R, TORVA_RH.FUNCIONARIO F WHERE "
               "F.CODIGO_FUNCIONARIO(+) = R.CODIGO_FUNCIONARIO AND F.NOME(+) IN ('A', 'B')"
            << QStringList{"!ORA-01719"};
        // Names.
        QTest::newRow("schema, table and column")
            << "SELECT TORVA_MAT.REQUISICAO.NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE "
               "TORVA_MAT.REQUISICAO.DATA = '16/03/2030'"
            << QStringList{"2"};
        QTest::newRow("q-quoted literal") << "SELECT q'[it's]' || Q'{x}' X FROM DUAL" << QStringList{"it'sx"};
        // ROWNUM in a WHERE clause.
        QTest::newRow("rownum <= 1") << "SELECT NUMERO_REQUISICAO FROM TORVA_MAT.REQUISICAO WHERE "
                                        "ANO_REQUISICAO = 2030 AND ROWNUM <= 1"
                                     << QStringList{"1"};
        QTest::newRow("rownum < 3") << "SELECT COUNT(*) FROM (SELECT 1 FROM TORVA_MAT.REQUISICAO WHERE "
                                       "ANO_REQUISICAO = 2030 AND ROWNUM < 3)"
                                    << QStringList{"2"};
        QTest::newRow("rownum = 1 alone")
            << "SELECT 1 X FROM TORVA_MAT.REQUISICAO WHERE ROWNUM = 1" << QStringList{"1"};
        // ROWNUM = 2 matches no row, so the expected list is empty, not a refusal.
        QTest::newRow("rownum = 2 never true")
            << "SELECT 1 X FROM TORVA_MAT.REQUISICAO WHERE ROWNUM = 2" << QStringList{};
        QTest::newRow("rownum written the other way")
            << "SELECT COUNT(*) FROM (SELECT 1 FROM TORVA_MAT.REQUISICAO WHERE 1 >= ROWNUM)"
            << QStringList{"1"};
        // Both refusals are matched only by "ROWNUM" appearing in the message.
        QTest::newRow("rownum with ORDER BY refused")
            << "SELECT 1 FROM TORVA_MAT.REQUISICAO WHERE ROWNUM <= 1 ORDER BY DATA" << QStringList{"!ROWNUM"};
        QTest::newRow("rownum with OR refused")
            << "SELECT 1 FROM TORVA_MAT.REQUISICAO WHERE ROWNUM <= 1 OR 1 = 1" << QStringList{"!ROWNUM"};
    }

    void forms() {
        QFETCH(QString, oracle);
        QFETCH(QStringList, rows);
        // The recorder captures the statements run while it exists, so the trace must hold exactly
        // the input as written, whether it ran or was refused.
        db::StatementTrace::Recorder trace;
        const QStringList actual = rowsOf(oracle);
        QCOMPARE(trace.statements(), QStringList{oracle}); // traced as written, refused or not
        // For an expected refusal, only the single "!" row and the substring are checked; the rest
        // of the message is free.
        if (rows.size() == 1 && rows[0].startsWith(u'!')) {
            QCOMPARE(actual.size(), 1);
            QVERIFY2(actual[0].startsWith(u'!') && actual[0].contains(rows[0].mid(1)), qPrintable(actual[0]));
            return;
        }
        QCOMPARE(actual, rows);
    }

    // A 'DD/MM/YYYY' literal a DATE column receives is stored as a date, so that a later search by
    // that date finds it; a text that is no date is refused and nothing is stored.
    void dateColumnsReceiveDates_data() {
        QTest::addColumn<QString>("oracle");
        // For example, "2030-03-15 00:00:00" is what the host stores for '15/03/2030'.
        QTest::addColumn<QString>("data"); // as stored, or "!" and the error
        QTest::newRow("insert values")
            << "INSERT INTO TORVA_MAT.REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
               "DATA) VALUES (2031, 1, '15/03/2030')"
            << "2030-03-15 00:00:00";
        // The columns come in a different order here, so the date is matched to DATA by its name,
        // not by position.
        QTest::newRow("insert values with a time")
            << "INSERT INTO TORVA_MAT.REQUISICAO (NUMERO_REQUISICAO, "
               "ANO_REQUISICAO, DATA) VALUES (1, 2031, '15/03/2030 10:20:30')"
            << "2030-03-15 10:20:30";
        QTest::newRow("insert select")
            << "INSERT INTO TORVA_MAT.REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
               "DATA) SELECT 2031, 1, '15/03/2030' QUANDO FROM DUAL"
            << "2030-03-15 00:00:00";
        // SOLICITANTE receives a date-shaped text in the same statement; the last check of
        // dateColumnsReceiveDates makes sure it stays text.
        QTest::newRow("update set") << "UPDATE TORVA_MAT.REQUISICAO SET DATA = '15/03/2030', SOLICITANTE = "
                                       "'01/01/2001' WHERE ANO_REQUISICAO = 2030 AND NUMERO_REQUISICAO = 2"
                                    << "2030-03-15 00:00:00";
        QTest::newRow("insert of a text that is no date")
            << "INSERT INTO TORVA_MAT.REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA) VALUES (2031, 1, "
               "'amanhã')"
            << "!ORA-01861";
        QTest::newRow("update to a text that is no date")
            << "UPDATE TORVA_MAT.REQUISICAO SET DATA = '31/02/2030' WHERE ANO_REQUISICAO = 2030 AND "
               "NUMERO_REQUISICAO = 2"
            << "!ORA-01861";
    }

    void dateColumnsReceiveDates() {
        QFETCH(QString, oracle);
        QFETCH(QString, data);
        QString error;
        try {
            // The statement runs through "Data_Base" with ScratchQuery; a DatabaseError is kept in
            // error for the checks below.
            db::ScratchQuery query(QStringLiteral("Data_Base"), {oracle});
            query.execSql();
        } catch (const db::DatabaseError& e) {
            error = e.message();
        }
        if (data.startsWith(u'!')) {
            QVERIFY2(error.contains(data.mid(1)), qPrintable(error));
            // After a refusal, no 2031 row exists and row 2 keeps its seeded date, so nothing was
            // written.
            QCOMPARE(stored("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = 2031"), "0");
            QCOMPARE(stored("SELECT DATA FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = 2030 AND "
                            "NUMERO_REQUISICAO = 2"),
                     "2030-03-16 00:00:00");
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // COALESCE picks the new 2031 row's date for the inserts and falls back to row 2's date
        // for the update. For "update set", row 2 turns from 2030-03-16 into "2030-03-15
        // 00:00:00".
        const QString stamp =
            stored("SELECT COALESCE((SELECT DATA FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = "
                   "2031), (SELECT DATA FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = 2030 AND "
                   "NUMERO_REQUISICAO = 2))");
        QCOMPARE(stamp, data);
        // Found again by the date as the clerk types it; the text column kept its text.
        QVERIFY(!rowsOf("SELECT 1 FROM TORVA_MAT.REQUISICAO WHERE DATA = '" +
                        QDateTime::fromString(data, "yyyy-MM-dd HH:mm:ss").toString("dd/MM/yyyy HH:mm:ss") +
                        "'")
                     .isEmpty());
        // Only "update set" writes '01/01/2001' into SOLICITANTE, so exactly that case must count
        // one row stored as that text; every other case counts none.
        QCOMPARE(stored("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE SOLICITANTE = '01/01/2001'"),
                 QString(QTest::currentDataTag() == QByteArray("update set") ? "1" : "0"));
    }

    // Blocks that call a routine of a quoted schema, and dynamic statements.
    void blocks_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<int>("nlsCalls");
        // nlsCalls is how many times the block calls the routine, whatever the quoting or letter
        // case of the schema and routine names.
        QTest::newRow("quoted schema") << "BEGIN \"TORVA\".SET_NLS_PARAMETERS; END;" << 1;
        QTest::newRow("quoted schema and routine") << "BEGIN \"TORVA\".\"SET_NLS_PARAMETERS\"(); END;" << 1;
        QTest::newRow("plain, twice")
            << "BEGIN TORVA.SET_NLS_PARAMETERS; torva.set_nls_parameters(); END;" << 2;
        // The dynamic SET ROLE adds no call; only the routine call counts.
        QTest::newRow("dynamic role and call")
            << "BEGIN EXECUTE IMMEDIATE 'SET ROLE R IDENTIFIED BY x'; TORVA.SET_NLS_PARAMETERS; END;" << 1;
    }

    void blocks() {
        QFETCH(QString, oracle);
        QFETCH(int, nlsCalls);
        // The count is taken as a difference, so calls made before this block do not affect the
        // result.
        const int before = hostdb::nlsCalls(database);
        db::ScratchQuery query(QStringLiteral("Data_Base"), {oracle});
        query.execSql();
        QCOMPARE(hostdb::nlsCalls(database) - before, nlsCalls);
    }

    // Bind names: "#" is read, and names that differ only where upper-casing would merge them stay
    // two parameters.
    void bindNames() {
        db::StatementTrace::Recorder trace;
        // :straße and :strasse must stay two parameters; the bind values are keyed by name in
        // mixed cases.
        const QStringList rows = rowsOf("SELECT :a#b || :straße || :strasse || :qtdé X FROM DUAL",
                                        {{"A#B", "1"}, {"STRAßE", "x"}, {"strasse", "y"}, {"QTDÉ", "z"}});
        QCOMPARE(rows, QStringList{"1xyz"});
        // The last traced entry holds the statement's parameters, and there must be four, one per
        // bind.
        QCOMPARE(trace.entries().back().params.size(), 4);
    }
};

QTEST_GUILESS_MAIN(tst_DialectForms)
#include "tst_DialectForms.moc"
