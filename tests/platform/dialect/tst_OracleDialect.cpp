// Translation of Oracle statements and the built-ins, run against a small SQLite database.
#include "platform/dialect/OracleDialect.h"
#include "platform/dialect/TranslationCache.h"

#include <sqlite3.h>

#include <QtTest>

#include <stdexcept>

using dialect::translate;

namespace {

// Runs the SQLite statements of a translation and returns the rows of the last one, each row's
// columns joined by "|" (NULL written as "~").
QStringList run(sqlite3* db, const QString& oracleSql, const QVariantMap& binds = {}) {
    // The reference points into the translation cache, so the statements and placeholder lists are
    // read in place rather than copied.
    const dialect::Translation& translation = translate(oracleSql);
    QStringList rows;
    for (qsizetype s = 0; s < translation.statements.size(); ++s) {
        const QString& statementText = translation.statements[s];
        // Rows are reset for each statement, so a block returns only what its last statement
        // produced. A DELETE after a call, for example, yields an empty list.
        rows.clear();
        sqlite3_stmt* statement = nullptr;
        // The UTF-8 buffer is kept in a named variable so that the pointer handed to
        // sqlite3_prepare_v2 stays valid for the whole call.
        const QByteArray utf8 = statementText.toUtf8();
        // A failed prepare surfaces as std::runtime_error carrying SQLite's own message plus the
        // translated text. The tests match on that message.
        if (sqlite3_prepare_v2(db, utf8.constData(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + utf8.toStdString());
        // The translation writes each bind as "?" and names them in order.
        for (int index = 1; index <= int(translation.placeholders[s].size()); ++index) {
            // Each placeholder is matched by a linear scan of the caller's binds. Every key goes
            // through dialect::bindName, so the key "texto" finds the placeholder "TEXTO".
            auto it = binds.begin();
            while (it != binds.end() && dialect::bindName(it.key()) != translation.placeholders[s][index - 1])
                ++it;
            // A placeholder with no matching bind is left unbound, which SQLite treats as NULL.
            if (it == binds.end())
                continue;
            // Ints and long longs bind as 64-bit integers and doubles as reals. Everything else is
            // bound as text.
            const QVariant& value = it.value();
            if (value.isNull())
                sqlite3_bind_null(statement, index);
            else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(statement, index, value.toLongLong());
            else if (value.typeId() == QMetaType::Double)
                sqlite3_bind_double(statement, index, value.toDouble());
            else
                sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1,
                                  SQLITE_TRANSIENT);
        }
        // rc outlives the loop so that the code that stopped stepping can be checked: SQLITE_DONE
        // means success, anything else is an error.
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                columns << (sqlite3_column_type(statement, c) == SQLITE_NULL
                                ? QStringLiteral("~")
                                : QString::fromUtf8(
                                      reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
            }
            // The columns of a row are joined with "|". For example, NUMERO 1 with a NULL
            // description becomes "1|~".
            rows << columns.join(u'|');
        }
        // The message is read before the statement is released, and the statement is finalized
        // whether or not stepping failed.
        const std::string error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(error);
    }
    // Returns the rows of the final statement only. A statement that produces no rows gives an
    // empty list.
    return rows;
}

// Runs a script of several statements, ignoring any rows. On error it turns SQLite's message into
// a test failure.
void exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is copied into a QString before sqlite3_free releases SQLite's buffer.
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        // QFAIL records the failure and returns from this helper, not from the calling test slot.
        QFAIL(qPrintable(text));
    }
}

} // namespace

// Runs each test against its own in-memory database. That database is opened in init and closed in
// cleanup. The translation cache, by contrast, is global and persists across tests.
class tst_OracleDialect : public QObject {
    Q_OBJECT

    sqlite3* db = nullptr;

private slots:
    // Qt Test calls this before each test function. Every test therefore starts with the same rows
    // and with the sequence at 41.
    void init() {
        QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
        // The built-ins must be registered before the script runs. The script inserts into
        // ORA_SEQUENCES without creating that table.
        dialect::registerBuiltins(db);
        // Oracle names such as TORVA_FIS.EMPRESA are stored with the dot written as a double
        // underscore. The sequence row starts at 41 with step 1, so the first NEXTVAL gives 42.
        exec(db,
             "CREATE TABLE TORVA_FIS__EMPRESA (CODIGO_EMPRESA INTEGER, RAZAO_SOCIAL TEXT);"
             "INSERT INTO TORVA_FIS__EMPRESA VALUES (1, 'MATRIZ'), (7, 'FILIAL'), (123, 'GRANDE');"
             "CREATE TABLE TORVA_MAT__REQ (ANO INTEGER, NUMERO INTEGER, TIPO INTEGER, OS INTEGER, DATA DATE);"
             "INSERT INTO TORVA_MAT__REQ VALUES (2024, 1, 10, NULL, '2024-03-15 10:30:00'),"
             "  (2024, 2, 20, 5, '2024-03-16 00:00:00'), (2024, 3, NULL, 6, '2024-03-17 00:00:00');"
             "CREATE TABLE TORVA_MAT__TIPO (CODIGO INTEGER, DESCRICAO TEXT, CLASSE TEXT);"
             "INSERT INTO TORVA_MAT__TIPO VALUES (10, 'CONSUMO', 'R'), (20, 'FROTA', 'X');"
             "CREATE TABLE TORVA_FRO__OS (SEQ INTEGER, EQUIP INTEGER);"
             "INSERT INTO TORVA_FRO__OS VALUES (5, 900), (6, 901);"
             "CREATE TABLE TORVA_FRO__EQUIP (CODIGO INTEGER, NOME TEXT);"
             "INSERT INTO TORVA_FRO__EQUIP VALUES (900, 'CAMINHAO');"
             "INSERT INTO ORA_SEQUENCES VALUES ('TORVA_MAT.SQ_NUMERO', 41, 1);"
             "CREATE TABLE TORVA__LOG (TEXTO TEXT);"
             "CREATE TABLE TORVA_MAT__NOTA (NUMERO INTEGER, TEXTO VARCHAR2(40));"
             "INSERT INTO TORVA_MAT__NOTA VALUES (1, '15/03/2024'), (2, 'outra');");
        // This runs after the script because it needs the tables just created.
        dialect::registerDateColumns(db); // the tables above: DATA is a date, TEXTO is text
        // TORVA.PKG.REGISTRA becomes a one-argument SQLite function that appends its argument to
        // TORVA__LOG and returns NULL. The tests read TORVA__LOG to see whether a call ran.
        sqlite3_create_function_v2(
            db, "TORVA__PKG__REGISTRA", 1, SQLITE_UTF8, nullptr,
            [](sqlite3_context* context, int, sqlite3_value** argv) {
                // A capture-free lambda is required to convert to a C function pointer. The
                // connection is therefore taken from the context rather than from the db member.
                sqlite3* handle = sqlite3_context_db_handle(context);
                sqlite3_stmt* insert = nullptr;
                sqlite3_prepare_v2(handle, "INSERT INTO TORVA__LOG VALUES (?1)", -1, &insert, nullptr);
                sqlite3_bind_value(insert, 1, argv[0]);
                sqlite3_step(insert);
                sqlite3_finalize(insert);
                sqlite3_result_null(context);
            },
            nullptr, nullptr, nullptr);
        // A package function with no arguments that always returns 7. It is called without
        // parentheses in the results data.
        sqlite3_create_function_v2(
            db, "TORVA__PKG__GET_EMPRESA", 0, SQLITE_UTF8, nullptr,
            [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_int(context, 7); }, nullptr,
            nullptr, nullptr);
    }

    // Closing the connection discards the in-memory database, so the next test's init starts from
    // nothing.
    void cleanup() {
        sqlite3_close(db);
        db = nullptr;
    }

    // Each row pairs an Oracle statement with the rows it must yield in run's format. The list
    // {"skip"} marks a result that changes with the clock.
    void results_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QStringList>("rows");
        // The last part of a schema-qualified name works as an alias: EMPRESA.CODIGO_EMPRESA
        // refers to torva_fis.empresa.
        QTest::newRow("bare table name as alias")
            << "select RAZAO_SOCIAL from torva_fis.empresa where EMPRESA.CODIGO_EMPRESA = 7"
            << QStringList{"FILIAL"};
        QTest::newRow("dual and sysdate")
            << "SELECT SYSDATE \"Data\" FROM DUAL WHERE DUMMY = 'X'" << QStringList{"skip"};
        // DECODE treats two NULLs as equal, giving 'N'. A DECODE with no match and no default
        // gives NULL, written "~".
        QTest::newRow("nvl and decode with null")
            << "select NVL(NULL, 3), DECODE(NULL, NULL, 'N', 'V'), DECODE(2, 1, 'um', 2, 'dois'), "
               "DECODE(5, 1, 'um') from dual"
            << QStringList{"3|N|dois|~"};
        // The mask '09' pads to two digits with a space for the sign, so 1 becomes " 01". 123 does
        // not fit and becomes "###". Ordering by the text puts "( 01)" and "( 07)" before "(###)".
        QTest::newRow("to_char number masks")
            << "select '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social "
               "from torva_fis.empresa order by 1"
            << QStringList{"( 01) MATRIZ", "( 07) FILIAL", "(###) GRANDE"};
        // NULL operands vanish, and 1.50 is written as 1.5 without the trailing zero.
        QTest::newRow("concat treats null as empty and numbers as Oracle writes them")
            << "select NULL || 'a' || 1.50 || NULL from dual" << QStringList{"a1.5"};
        // TRUNC drops the 10:30 time of row 1. UPPER on a date gives its DD/MM/YYYY text.
        QTest::newRow("dates")
            << "select to_char(to_date('15/03/2024','DD/MM/YYYY'),'YYYY'), "
               "TO_NUMBER(TO_CHAR(DATA,'YYYY')), TRUNC(DATA), UPPER(DATA) from torva_mat.req "
               "where NUMERO = 1"
            << QStringList{"2024|2024|2024-03-15 00:00:00|15/03/2024"};
        // TRUNC cuts toward zero: -12.75 to one place becomes -12.7. SUBSTR from 0 acts like from
        // 1, a negative start counts from the end, and a start past the end gives NULL.
        QTest::newRow("numbers") << "select TRUNC(12.75), TRUNC(-12.75, 1), UPPER(12.0), LOWER('AbC'), "
                                    "GREATEST(3, 9, 4), SUBSTR('ABCDEF', 0, 2), SUBSTR('ABCDEF', -2), "
                                    "SUBSTR('ABC', 5) from dual"
                                 << QStringList{"12|-12.7|12|abc|9|AB|EF|~"};
        // Integer division does not truncate: 1 + 9 / 4 / 3 is 1 + 2.25 / 3 = 1.75, where SQLite's
        // integer rules would give 1.
        QTest::newRow("division is exact")
            << "select 5 / 2, 7 / 2 * 2, 1 + 9 / 4 / 3, CODIGO_EMPRESA / 2 from torva_fis.empresa where "
               "CODIGO_EMPRESA = 7"
            << QStringList{"2.5|7.0|1.75|3.5"};
        QTest::newRow("to_date with other separators")
            << "select to_char(to_date('01/06/2024', 'DD-MM-YYYY'), 'YYYY-MM-DD') from dual"
            << QStringList{"2024-06-01"};
        // The quoted alias passes out of the subquery, and the number column is compared with '2'
        // as a number, keeping 2 and 3.
        QTest::newRow("number column through a subquery compared with text")
            << "select * from (select NUMERO \"Número\" from TORVA_MAT.REQ) where \"Número\" >= '2' order by "
               "1"
            << QStringList{"2", "3"};
        // The concatenation 'ABC-12345' is cut to 6 characters.
        QTest::newRow("cast as varchar cuts to its length")
            << "select cast(('ABC'||'-'||12345) as varchar(6)) from dual" << QStringList{"ABC-12"};
        QTest::newRow("nls date literal compared with a date column")
            << "select NUMERO from TORVA_MAT.REQ where DATA = '16/03/2024'" << QStringList{"2"};
        // Row 1 at 10:30 on the 15th and row 2 at midnight on the 16th fall in range. Row 3 on the
        // 17th does not.
        QTest::newRow("date literal range")
            << "select NUMERO from TORVA_MAT.REQ where DATA between '15/03/2024' and '16/03/2024' order by 1"
            << QStringList{"1", "2"};
        // Row 1 has no OS, so its equipment is NULL. Row 3 has a NULL TIPO and its OS points at
        // equipment 901, which does not exist, so both stay NULL without dropping the row.
        QTest::newRow("outer join on either side")
            << "select R.NUMERO, T.DESCRICAO, E.NOME from TORVA_MAT.REQ R, TORVA_MAT.TIPO T, TORVA_FRO.OS "
               "OS, "
               "TORVA_FRO.EQUIP E where R.TIPO = T.CODIGO(+) and OS.SEQ (+) = R.OS "
               "and OS.EQUIP = E.CODIGO(+) order by R.NUMERO"
            << QStringList{"1|CONSUMO|~", "2|FROTA|CAMINHAO", "3|~|~"};
        // The (+) on the constant makes CLASSE = 'R' part of the join. Row 2 keeps its place with
        // a NULL description instead of being filtered out.
        QTest::newRow("outer join with a constant")
            << "select R.NUMERO, T.DESCRICAO from TORVA_MAT.REQ R, TORVA_MAT.TIPO T "
               "where R.TIPO = T.CODIGO(+) and T.CLASSE(+) = 'R' order by 1"
            << QStringList{"1|CONSUMO", "2|~", "3|~"};
        // Row 1 has a NULL OS and counts 0. Rows 2 and 3 each match one OS row.
        QTest::newRow("outer join inside a correlated subquery")
            << "select R.NUMERO, (select count(1) from TORVA_FRO.OS where SEQ(+) = R.OS) N from "
               "TORVA_MAT.REQ R "
               "order by 1"
            << QStringList{"1|0", "2|1", "3|1"};
        QTest::newRow("outer join to a subquery")
            << "select T.X, E.NOME from (select 900 X from dual union all select 1 from dual) T, "
               "TORVA_FRO.EQUIP E where T.X = E.CODIGO (+) order by 1"
            << QStringList{"1|~", "900|CAMINHAO"};
        // Nulls keep SQLite's place (first ascending, last descending), so an index can give the order.
        QTest::newRow("null ordering ascending")
            << "select OS from TORVA_MAT.REQ order by OS" << QStringList{"~", "5", "6"};
        // NULL comes last when descending.
        QTest::newRow("null ordering descending")
            << "select OS from TORVA_MAT.REQ order by OS desc" << QStringList{"6", "5", "~"};
        // A three-part name with no parentheses is taken as a package function call, which returns
        // the 7 registered in init.
        QTest::newRow("package function without parentheses")
            << "select TORVA.PKG.GET_EMPRESA EMPRESA from dual" << QStringList{"7"};
        QTest::newRow("hint and marker comments stay")
            << "SELECT /*+Rule*/ * FROM (select 1 A from dual)\n/* Clausula WHERE */\n/* Clausula ORDER BY */"
            << QStringList{"1"};
        // A DD/MM/YYYY literal is compared as plain text when the other side is a text column, so
        // it matches the stored '15/03/2024' exactly.
        QTest::newRow("nls date literal against a text column stays text")
            << "select NUMERO from TORVA_MAT.NOTA where TEXTO = '15/03/2024'" << QStringList{"1"};
        QTest::newRow("nls date literal against to_date and on the left")
            << "select count(*) from dual where '15/03/2024' = TO_DATE('15/03/2024', 'DD/MM/YYYY')"
            << QStringList{"1"};
        QTest::newRow("nls date literal after a qualified date column")
            << "select R.NUMERO from TORVA_MAT.REQ R where R.DATA >= '16/03/2024' order by 1"
            << QStringList{"2", "3"};
        // || binds like binary + and -, below * and /: each operand is a whole term.
        QTest::newRow("concat after a product") << "SELECT 3 * 2 || 'x' FROM DUAL" << QStringList{"6x"};
        QTest::newRow("concat before a product")
            << "SELECT 'Total: ' || 5 * 2 || ' un' FROM DUAL" << QStringList{"Total: 10 un"};
        // 1 + 2 || 'x' gives "3x", while '1' || 2 + 3 groups as ('1' || 2) + 3 = 12 + 3 = 15.
        QTest::newRow("concat after a sum, then added to")
            << "SELECT 1 + 2 || 'x', '1' || 2 + 3 FROM DUAL" << QStringList{"3x|15"};
        // Unary minus stays with its number, and the CASE's inner || stays inside the CASE.
        QTest::newRow("concat of signed numbers and a case expression")
            << "SELECT -1 || 'a' || CASE WHEN 1 = 1 THEN 'b' || 'c' ELSE 'z' END || - 2.5 FROM DUAL"
            << QStringList{"-1abc-2.5"};
        QTest::newRow("concat of calls, qualified columns and a subquery")
            << "SELECT E.RAZAO_SOCIAL || '/' || TRUNC(7.9) || (SELECT 'q' FROM DUAL) || NVL(NULL, 'n') "
               "FROM TORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = 7"
            << QStringList{"FILIAL/7qn"};
        // An alias after a concatenation ends the operand rather than being read as part of it.
        QTest::newRow("concat with an alias after it")
            << "SELECT 'a' || 'b' AB, 'c' || 'd' CD FROM DUAL" << QStringList{"ab|cd"};
        // (+) followed directly by IN, with no space, is still recognised as an outer join marker.
        QTest::newRow("outer join marker glued to the next word")
            << "select R.NUMERO, T.DESCRICAO from TORVA_MAT.REQ R, TORVA_MAT.TIPO T where R.TIPO = "
               "T.CODIGO(+) and T.CLASSE(+)IN('R') order by 1"
            << QStringList{"1|CONSUMO", "2|~", "3|~"};
        QTest::newRow("user") << "select user \"USER\" from dual" << QStringList{"TORVA"};
        // An UPDATE produces no rows but must run without error.
        QTest::newRow("update dual") << "UPDATE DUAL SET DUMMY = DUMMY" << QStringList{};
        QTest::newRow("row lock clause")
            << "select NUMERO from TORVA_MAT.REQ where NUMERO = 2 for update" << QStringList{"2"};
        // A trailing semicolon and NOWAIT are accepted, and the row comes back as without the lock
        // clause.
        QTest::newRow("row lock clause without waiting")
            << "SELECT NUMERO FROM TORVA_MAT.REQ WHERE NUMERO = 3 FOR UPDATE NOWAIT;" << QStringList{"3"};
    }

    // Row 131 is checked only for shape, one value as YYYY-MM-DD HH:MM:SS, since SYSDATE changes
    // with the clock.
    void results() {
        QFETCH(QString, oracle);
        QFETCH(QStringList, rows);
        const QStringList actual = run(db, oracle);
        if (rows == QStringList{"skip"}) {
            QCOMPARE(actual.size(), 1);
            QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                        .match(actual[0])
                        .hasMatch());
            return;
        }
        QCOMPARE(actual, rows);
    }

    // Every call to NEXTVAL advances the value stored in ORA_SEQUENCES, so the same text gives 42
    // and then 43.
    void sequences() {
        const QString next = "SELECT TORVA_MAT.SQ_NUMERO.NEXTVAL SEQUENCIAL FROM DUAL";
        QCOMPARE(run(db, next), QStringList{"42"});
        QCOMPARE(run(db, next), QStringList{"43"});
        try {
            run(db, "select torva_mat.nao_existe.nextval from dual");
            QFAIL("unknown sequence accepted");
        } catch (const std::runtime_error& error) {
            // The unknown name was written in lower case but appears upper-cased in the error,
            // next to the Oracle error code.
            QVERIFY2(QString(error.what()).contains("ORA-02289") &&
                         QString(error.what()).contains("NAO_EXISTE"),
                     error.what());
        }
    }

    void blocksRunEachStatement() {
        // A block becomes one SQLite statement per PL/SQL statement. The procedure call turns into
        // a SELECT of its function, and DELETE gains FROM.
        const QString block = "BEGIN  TORVA.PKG.registra(:texto);  DELETE TORVA_FRO.EQUIP;END;";
        const dialect::Translation& translation = translate(block);
        QCOMPARE(translation.statements,
                 (QStringList{"SELECT TORVA__PKG__REGISTRA(?)", "DELETE FROM TORVA_FRO__EQUIP"}));
        // Placeholders are listed per statement, while parameters list each name once for the
        // whole block.
        QCOMPARE(translation.placeholders, (QList<QStringList>{{"TEXTO"}, {}}));
        QCOMPARE(translation.parameters, QStringList{"TEXTO"});
        // The bind key is given in lower case and reaches the ?-placeholder through bindName.
        // run's last statement, the DELETE, returns nothing.
        run(db, block, {{"texto", "ok"}});
        QCOMPARE(run(db, "select TEXTO from TORVA.LOG"), QStringList{"ok"});
        QCOMPARE(run(db, "select count(*) from TORVA_FRO.EQUIP"), QStringList{"0"});
        // A procedure called without arguments still gets an empty argument list.
        QCOMPARE(translate("BEGIN TORVA.SET_NLS_PARAMETERS; END;").statements,
                 QStringList{"SELECT TORVA__SET_NLS_PARAMETERS()"});
    }

    void bindsAreUpperCasedInOrderOfFirstUse() {
        const dialect::Translation& translation =
            translate("select :b, :Ano, :B, :1 from dual where 'x:y' = ':z' -- :w");
        // :b and :B name the same upper-cased bind, listed once in parameters at its first use.
        QCOMPARE(translation.parameters, (QStringList{"B", "ANO", "1"}));
        QVERIFY(translation.statements[0].startsWith("select ?, ?, ?, ? from"));
        QCOMPARE(translation.placeholders, QList<QStringList>{(QStringList{"B", "ANO", "B", "1"})});
        // A colon inside a string literal or after -- is left as it stands, not taken as a bind.
        QVERIFY(translation.statements[0].contains("'x:y' = ':z' -- :w"));
    }

    void setRoleKeepsNoPassword() {
        const dialect::Translation& translation = translate("SET ROLE TORVA_USER IDENTIFIED BY SECRET123");
        // SET ROLE becomes a statement that returns no rows, and the password text does not appear
        // in it.
        QCOMPARE(translation.statements, QStringList{"SELECT NULL WHERE 0"});
        QVERIFY(run(db, "SET ROLE TORVA_USER IDENTIFIED BY SECRET123").isEmpty());
    }

    // Errors from SQLite keep their message and name the column as written.
    void failuresKeepTheDatabaseText() {
        try {
            run(db, "select NAO_EXISTE from dual");
            QFAIL("accepted");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString(error.what()).contains("no such column: NAO_EXISTE"), error.what());
        }
        // The three cases below fail inside translate itself, before anything reaches SQLite: an
        // unclosed parenthesis, an unclosed quote, and (+) on an unqualified column when two
        // tables are in FROM.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, translate("select (1 from dual"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, translate("select 'open from dual"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 translate("select 1 from TORVA_MAT.REQ A, TORVA_MAT.TIPO B where X(+) = 1"));
    }

    void concatWithBinds() {
        // A bind inside a product stays within the term, so 5 * 2 is computed before the text is
        // joined.
        QCOMPARE(run(db, "SELECT 'Total: ' || :qtd * 2 FROM DUAL", {{"qtd", 5}}), QStringList{"Total: 10"});
        QCOMPARE(run(db, "SELECT :qtd * 2 || 'x' FROM DUAL", {{"qtd", 4}}), QStringList{"8x"});
    }

    // The first argument runs once, however many search values follow.
    void decodeEvaluatesItsExpressionOnce() {
        // The sequence is at 41, so a single NEXTVAL gives 42 and picks 'c'. CURRVAL then confirms
        // that only one increment happened.
        QCOMPARE(
            run(db, "SELECT DECODE(TORVA_MAT.SQ_NUMERO.NEXTVAL, 40, 'a', 41, 'b', 42, 'c', 'd') FROM DUAL"),
            QStringList{"c"});
        QCOMPARE(run(db, "SELECT TORVA_MAT.SQ_NUMERO.CURRVAL FROM DUAL"), QStringList{"42"});
        // NVL(NULL, NULL) is NULL, and DECODE matches it against the NULL search value.
        QCOMPARE(run(db, "SELECT DECODE(NVL(NULL, NULL), 1, 'um', NULL, 'nulo', 'outro') FROM DUAL"),
                 QStringList{"nulo"});
    }

    // Names from quoted identifiers never become code.
    void quotedNamesStayNames_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("error");
        QTest::newRow("sequence name with a quote") << "SELECT \"X')--\".NEXTVAL FROM DUAL"
                                                    << "sequence does not exist: X')--";
        QTest::newRow("routine name with a comment") << "BEGIN TORVA.\"PKG--\".REGISTRA(1); END;"
                                                     << "no such function: TORVA__PKG--__REGISTRA";
        // The doubled quote inside the quoted name becomes one quote character in the table name,
        // and the rest of the name stays part of that name.
        QTest::newRow("table name with a quote") << "SELECT * FROM TORVA_MAT.\"REQ\"\" WHERE 1=1 --\""
                                                 << "no such table: TORVA_MAT__REQ\" WHERE 1=1 --";
    }

    void quotedNamesStayNames() {
        QFETCH(QString, oracle);
        QFETCH(QString, error);
        try {
            run(db, oracle);
            QFAIL("ran");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(error), e.what());
        }
        // The log stays empty, so none of the texts above ran REGISTRA or anything after their
        // quoted names.
        QCOMPARE(run(db, "select TEXTO from TORVA.LOG"), QStringList{});
    }

    void bindNamesWithNonAsciiLetters() {
        const dialect::Translation& translation = translate("select :straße, :Ação from dual");
        // Whatever case mapping bindName applies to non-ASCII letters, parameters must match it
        // exactly.
        QCOMPARE(translation.parameters,
                 (QStringList{dialect::bindName("straße"), dialect::bindName("Ação")}));
        QVERIFY(translation.statements[0].startsWith("select ?, ? from"));
    }

    // Hostile texts end in an error, never in a crash, a hang or a second statement.
    void refused_data() {
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QString>("error");
        // Each of these rows must fail with the given message text, matched without regard to
        // case.
        QTest::newRow("5000 nested parentheses")
            << "SELECT " + QString(5000, '(') + "1" + QString(5000, ')') + " FROM DUAL"
            << "nested too deeply";
        QTest::newRow("20000 nested DECODEs") << "SELECT " + QString("DECODE(").repeated(20000) + "1" +
                                                     QString(",1,2,3)").repeated(20000) + " FROM DUAL"
                                              << "nested too deeply";
        QTest::newRow("5000 nested CASEs") << "SELECT " + QString("CASE WHEN 1 = 1 THEN ").repeated(5000) +
                                                  "1" + QString(" END").repeated(5000) + " FROM DUAL"
                                           << "nested too deeply";
        QTest::newRow("outer join column after a bare dot")
            << "SELECT * FROM TORVA_MAT.REQ a, TORVA_MAT.TIPO b WHERE .x(+) = a.y"
            << "without a table name";
        // An embedded NUL would otherwise hide the DELETE that follows it.
        QTest::newRow("NUL character") << QString("SELECT 1 FROM DUAL") + QChar(0) + "DELETE FROM TORVA__LOG"
                                       << "NUL";
        QTest::newRow("statement after a statement") << "SELECT 1 FROM DUAL; DELETE FROM TORVA_FRO.EQUIP"
                                                     << "one SQL statement";
        QTest::newRow("statement after a block")
            << "BEGIN TORVA.PKG.REGISTRA('x'); END; DELETE FROM TORVA_FRO.EQUIP"
            << "must end with END";
        QTest::newRow("nested block") << "BEGIN BEGIN DELETE FROM TORVA_FRO.EQUIP; END; END;"
                                      << "Nested";
        QTest::newRow("concat without a right operand") << "SELECT 'a' || FROM DUAL"
                                                        << "right operand";
        QTest::newRow("concat without a left operand") << "SELECT || 'a' FROM DUAL"
                                                       << "left operand";
        // Only :name binds are accepted. A literal ? in the Oracle text is refused rather than
        // left for SQLite to number.
        QTest::newRow("a bind written as SQLite numbers them") << "SELECT :a, ?1 FROM DUAL"
                                                               << "invalid character: ?";
    }

    void refused() {
        QFETCH(QString, oracle);
        QFETCH(QString, error);
        try {
            run(db, oracle);
            QFAIL("ran");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(error, Qt::CaseInsensitive), e.what());
        }
        // EQUIP still has its one row and LOG is empty, so no DELETE or REGISTRA from a refused
        // text ran.
        QCOMPARE(run(db, "select count(*) from TORVA_FRO.EQUIP"), QStringList{"1"});
        QCOMPARE(run(db, "select count(*) from TORVA.LOG"), QStringList{"0"});
    }

    // Many schema names, concatenations and distinct binds: translated whole (the benchmark shows
    // that the time grows in step with the length).
    void longStatements() {
        QStringList columns;
        // Each column has two || operators and its own bind, p0 to p4999, so parameters has 5000
        // distinct names.
        for (int k = 0; k < 5000; ++k)
            columns << QString("TORVA_FIS.EMPRESA.X || :p%1 || 'a'").arg(k);
        const dialect::Translation& translation = translate("SELECT " + columns.join(", ") + " FROM DUAL");
        QCOMPARE(translation.parameters.size(), 5000);
        // One ORA_CONCAT call covers each whole chain of three operands, so there are 5000 calls,
        // not 10000.
        QCOMPARE(translation.statements[0].count("ORA_CONCAT("), 5000);
        // The three-part name TORVA_FIS.EMPRESA.X is translated as a package function with no
        // arguments.
        QCOMPARE(translation.statements[0].count("TORVA_FIS__EMPRESA__X()"), 5000);
    }

    void setRoleIsFoundByItsWords() {
        for (const QString& text : {QString("/* x */ SET ROLE R IDENTIFIED BY pw"),
                                    QString("set\n--c\nrole r"), QString("SET/**/ROLE R IDENTIFIED BY pw")}) {
            QVERIFY2(dialect::isSetRole(text), qPrintable(text));
            QCOMPARE(translate(text).statements, QStringList{"SELECT NULL WHERE 0"});
        }
        // 'SET ROLE' inside a string literal does not count.
        QVERIFY(!dialect::isSetRole("SELECT 'SET ROLE' FROM DUAL"));
    }

    void cachedLookup() {
        const QString sql = "select R.NUMERO, T.DESCRICAO from TORVA_MAT.REQ R, TORVA_MAT.TIPO T "
                            "where R.TIPO = T.CODIGO(+) and T.CLASSE(+) = 'R' order by 1";
        const dialect::Translation first = translate(sql);
        // Copying a QStringList shares its data, so equal pointers show the second translate
        // returned the cached translation rather than a new one.
        QCOMPARE(translate(sql).statements.constData(), first.statements.constData()); // the cached one
    }

    // The cache's hash reads every character: texts that differ in one character anywhere (in a
    // 32-byte step, in the 8-byte tail, in the last odd bytes) hash apart.
    void cacheHashReadsEveryCharacter() {
        const dialect::StatementTextHash hash;
        for (int length = 1; length <= 40; ++length) {
            const QString text(length, u'a');
            for (int at = 0; at < length; ++at) {
                QString other = text;
                other[at] = u'b';
                QVERIFY2(hash(text) != hash(other),
                         qPrintable(QString("length %1, at %2").arg(length).arg(at)));
            }
        }
        // Two texts of the same character that differ only in length must also hash apart.
        QVERIFY(hash(QString(16, u'a')) != hash(QString(17, u'a')));
    }

    // A block with SET ROLE carries a password: translated each time, kept nowhere.
    void setRoleInsideABlockIsNotCached() {
        const QString block = "BEGIN TORVA.PKG.REGISTRA('x'); SET ROLE R IDENTIFIED BY Blockpw9; END;";
        const int before = dialect::translationCacheUsage().entries;
        const dialect::Translation translation = translate(block);
        QCOMPARE(translation.statements,
                 (QStringList{"SELECT TORVA__PKG__REGISTRA('x')", "SELECT NULL WHERE 0"}));
        // The entry count stays where it was, so the block with the password was never stored.
        QCOMPARE(dialect::translationCacheUsage().entries, before);
    }

    // The cache forgets the least recently used texts beyond its bounds, by count and by bytes, and
    // keeps what is in use.
    void cacheIsBounded() {
        const QString kept = "SELECT 'kept' FROM DUAL";
        const QStringList firstStatements = translate(kept).statements;
        // kept is translated again every 100 steps, which keeps it recently used, so it survives
        // while older texts are evicted.
        for (int k = 0; k < dialect::kMaxCachedTranslations + 500; ++k) {
            translate(QString("SELECT %1 FROM DUAL").arg(k));
            if (k % 100 == 0)
                QCOMPARE(translate(kept).statements.constData(), firstStatements.constData());
        }
        QVERIFY(dialect::translationCacheUsage().entries <= dialect::kMaxCachedTranslations);
        // Large texts: the bytes bound holds long before the count does.
        const QString filler = QString("'%1' || ").arg(QString(20000, 'x')).repeated(5);
        for (int k = 0; k < 150; ++k)
            translate(QString("SELECT %1 %2 FROM DUAL").arg(filler).arg(k));
        const dialect::TranslationCacheUsage usage = dialect::translationCacheUsage();
        QVERIFY2(usage.bytes <= dialect::kMaxCachedTranslationBytes,
                 qPrintable(QString::number(usage.bytes)));
        // Fewer than 150 entries remain, so the byte bound evicted entries long before the count
        // bound would have.
        QVERIFY(usage.entries < 150);
        // The database connection still works after all this cache churn.
        QCOMPARE(run(db, "SELECT count(*) FROM dual"), QStringList{"1"});
    }
};

// Creates a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_OracleDialect)
#include "tst_OracleDialect.moc"
