// The SQL console end to end: a script through the database layer on a fresh host database file,
// checked on standard output, standard error and the exit status; the executable itself once.
#include "platform/db/DisplayFormat.h"
#include "tools/sql/SqlConsole.h"
#include "tools/sql/SqlConsoleMain.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run console(const QStringList& arguments, const QString& input) {
    QString inText = input;
    Run run;
    QTextStream in(&inText);
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = sqlConsoleMain(QStringList{QStringLiteral("torva-sql")} + arguments, in, out, err);
    return run;
}

// Writes a header with a bind of each kind, changes it, reads it back, fails once, then counts.
const QString script = QStringLiteral(R"(-- name: novo_cabecalho
-- :ano = 2024
-- :numero = 7
-- :data = date 2024-03-15 10:30:00
-- :solicitante = 'O''Brien	Ltda'
-- :documento = null
insert into torva_mat.requisicao (ano_requisicao, numero_requisicao, data, solicitante, documento)
values (:ano, :numero, :data, :solicitante, :documento)
/
-- :dia = date 2024-03-16 00:00:00
update torva_mat.requisicao set data_alteracao = :dia, observacoes = 'linha 1
-- not a bind: part of the text
linha 3'
/
-- :numero = 7
/* a leading comment does not hide a query */ select numero_requisicao, data, data_alteracao,
  solicitante, documento, 5 / 2 metade, observacoes
from torva_mat.requisicao where numero_requisicao = :numero
/
-- name: falha
select * from torva_mat.nao_existe
/
select count(*) quantos from torva_mat.requisicao where documento is null
/
delete from torva_mat.requisicao where numero_requisicao = 8
/
)");

} // namespace

class tst_SqlConsole : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString dbPath() const { return dir.filePath(QStringLiteral("host.sqlite")); }

private slots:
    void cleanup() { QFile::remove(dbPath()); }

    void scriptRunsOnNewDatabase() {
        QVERIFY(!QFile::exists(dbPath()));
        const Run run = console({"--db", dbPath()}, script);
        QCOMPARE(run.status, 1);
        const QString half = db::userLocale().toString(2.5);
        QCOMPARE(run.out,
                 QStringLiteral("1 row affected\n"
                                "\n"
                                "1 row affected\n"
                                "\n"
                                "NUMERO_REQUISICAO\tDATA\tDATA_ALTERACAO\tSOLICITANTE\tDOCUMENTO\tmetade\t"
                                "OBSERVACOES\n"
                                "7\t15/03/2024 10:30:00\t16/03/2024\tO'Brien Ltda\t\t%1\t"
                                "linha 1 -- not a bind: part of the text linha 3\n"
                                "\n"
                                "quantos\n"
                                "1\n"
                                "\n"
                                "0 rows affected\n")
                     .arg(half));
        QCOMPARE(run.err, QStringLiteral("ERROR: no such table: TORVA_MAT__NAO_EXISTE\n"
                                         "  (statement falha at line 21)\n"));
        QVERIFY(QFile::exists(dbPath()));
    }

    void existingDatabaseKeepsRowsAndSucceeds() {
        QCOMPARE(console({"--db", dbPath()}, "insert into torva_fis.empresa (codigo_empresa, razao_social) "
                                             "values (4, 'ACME')\n/\n")
                     .status,
                 0);
        const Run run = console({"--db", dbPath()}, "select razao_social from torva_fis.empresa\n/\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("RAZAO_SOCIAL\nACME\n"));
        QCOMPARE(run.err, QString());
    }

    void sessionUserAndCompany() {
        const Run run = console({"--db", dbPath(), "--user", "msouza", "--company", "2"},
                                "select user usuario, torva.pkg_torva.get_empresa empresa from dual\n/\n");
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out.section(u'\n', 1, 1), QStringLiteral("MSOUZA\t2"));
    }

    void scriptFilesInOrderAndTrace() {
        QFile file(dir.filePath(QStringLiteral("a.sql")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("-- :x = 'um'\nselect :x valor from dual\n/\n");
        file.close();
        const Run run = console({"--db", dbPath(), "--trace", file.fileName(), "-"},
                                "select 'dois' valor from dual\n/\n");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("valor\num\n\nvalor\ndois\n"));
        QCOMPARE(run.err, QStringLiteral("TRACE: select :x valor from dual\nTRACE:   :x = um\n"
                                         "TRACE: select 'dois' valor from dual\n"));
    }

    void refusalsRunNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("error");
        QTest::newRow("no database") << QStringList{} << "select 1 from dual\n/\n"
                                     << "one of --db PATH and --pg CONNINFO is required";
        QTest::newRow("unknown option") << QStringList{"--db", "x.sqlite", "--fast"} << ""
                                        << "unknown option --fast";
        QTest::newRow("bad company") << QStringList{"--db", "x.sqlite", "--company", "um"} << ""
                                     << "--company needs a number, not um";
        QTest::newRow("malformed bind")
            << QStringList{"--db", "DB"}
            << "insert into t values (1)\n/\n-- :d = date 31/12/2024\nselect 1 from dual\n/\n"
            << "ERROR: Line 3: invalid date\n"; // the value is not repeated
        QTest::newRow("missing script") << QStringList{"--db", "DB", "/nonexistent/script.sql"} << ""
                                        << "ERROR: Cannot read /nonexistent/script.sql";
        QTest::newRow("missing folder")
            << QStringList{"--db", "/nonexistent/folder/host.sqlite"} << "select 1 from dual\n/\n"
            << "ERROR: no folder /nonexistent/folder";
    }

    void refusalsRunNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QString, error);
        arguments.replaceInStrings(QRegularExpression("^DB$"), dbPath());
        const Run run = console(arguments, input);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY(!QFile::exists(dbPath()));
    }

    void queriesByFirstWord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("query");
        QTest::newRow("select") << "SELECT 1 FROM DUAL" << true;
        QTest::newRow("commented, wrapped") << "-- x\n/*PRG# 2051*/ ( select 1 from dual )" << true;
        QTest::newRow("with") << "with t as (select 1 a from dual) select a from t" << true;
        QTest::newRow("block") << "BEGIN TORVA.PKG_TORVA.SET_EMPRESA(1); END;" << false;
        QTest::newRow("insert") << "insert into t select * from u" << false;
        QTest::newRow("unterminated") << "select 'x from dual" << false;
    }

    void queriesByFirstWord() {
        QFETCH(QString, text);
        QFETCH(bool, query);
        QCOMPARE(SqlConsole::isQuery(text), query);
    }

    void executable() {
        QProcess help;
        help.start(QStringLiteral(TORVA_SQL_EXECUTABLE), {"--help"});
        QVERIFY(help.waitForFinished(30000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().startsWith("Usage: torva-sql --db PATH"));

        QProcess run;
        run.start(QStringLiteral(TORVA_SQL_EXECUTABLE), {"--db", dbPath()});
        QVERIFY(run.waitForStarted());
        run.write("select 'ok' estado from dual\n/\nselect nada from dual\n/\n");
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        QCOMPARE(run.readAllStandardOutput(), QByteArray("estado\nok\n"));
        QVERIFY(run.readAllStandardError().startsWith("ERROR: no such column: nada\n"));
    }

    // Parameter names as the database layer reads them: letters of any script, "#", and names that
    // upper-casing would merge kept apart.
    void parameterNamesOfAnyScript_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("value");
        QTest::newRow("accented") << "-- :qtdé = 5\n"
                                  << "select :qtdé x from dual"
                                  << "5";
        QTest::newRow("hash") << "-- :a#b = 'h'\n"
                              << "select :a#b x from dual"
                              << "h";
        QTest::newRow("sharp s and ss") << "-- :straße = 'y'\n-- :strasse = 'z'\n"
                                        << "select :straße || :strasse x from dual"
                                        << "yz";
        QTest::newRow("greek") << "-- :ποσό = 'g'\n"
                               << "select :ΠΟΣΌ x from dual"
                               << "g";
    }

    void parameterNamesOfAnyScript() {
        QFETCH(QString, lines);
        QFETCH(QString, query);
        QFETCH(QString, value);
        const Run run = console({"--db", dbPath()}, lines + query + "\n/\n");
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(run.out, "x\n" + value + "\n");
    }

    // A bind in a password's place is refused, as Oracle refuses it, and its value is shown nowhere.
    void boundPasswordRefused() {
        const Run run =
            console({"--db", dbPath()}, "-- :pw = 'Segredo77'\nset role r identified by :pw\n/\n");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("ORA-01027"), qPrintable(run.err));
        QVERIFY(!(run.out + run.err).contains("Segredo77"));
    }
};

QTEST_GUILESS_MAIN(tst_SqlConsole)
#include "tst_SqlConsole.moc"
