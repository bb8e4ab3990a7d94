// Every statement of the corpus runs through the module's database layer on the stand-in host database
// (SQLite, or PostgreSQL when the tests run on the server), and the statements whose results are the
// same on every database return them.
#include "platform/db/CellStore.h"
#include "platform/db/Params.h"
#include "platform/db/StatementRunner.h"
#include "support/HostFixture.h"
#include "tools/sql/SqlScript.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Reads the fixtures root from the TORVA_TEST_FIXTURES environment variable; when it is unset the
// path becomes "/corpus" and the test case's file check fails.
QString corpusDir() {
    return qEnvironmentVariable("TORVA_TEST_FIXTURES") + QStringLiteral("/corpus");
}

// Rows of the statement, columns joined by "|", NULL as "~".
QStringList run(db::Session& session, const SqlScript::Statement& statement) {
    // The parameter list is rebuilt from the statement's bind names before any value is set, so
    // byName finds every name on the second pass.
    db::Params params;
    QStringList names;
    for (const auto& bind : statement.binds)
        names << bind.first;
    params.rebuild(names);
    for (const auto& [name, value] : statement.binds)
        params.byName(name).setValue(value);
    db::StatementRunner::Result result = db::StatementRunner::run(session, statement.text, params, true);
    // A null cursor gives an empty list, so a statement with no result set yields no rows.
    QStringList rows;
    if (!result.cursor)
        return rows;
    db::CellStore store;
    store.reset(int(result.cursor->columns().size()));
    // Each fetch appends up to 100 rows to the store and the body is empty; the loop ends when
    // fetch returns false, and only then are the rows formatted.
    while (result.cursor->fetch(100, store)) {
    }
    for (size_t r = 0; r < store.rowCount(); ++r) {
        QStringList columns;
        for (int c = 0; c < store.width(); ++c) {
            // Each cell is read by its column's declared type, so "~" stands only for a real NULL.
            const QVariant v = store.value(r, c, result.cursor->columns()[size_t(c)].type);
            columns << (v.isNull() ? QStringLiteral("~") : v.toString());
        }
        rows << columns.join(u'|');
    }
    return rows;
}

} // namespace

class tst_CorpusThroughSession : public QObject {
    Q_OBJECT

    QMap<QString, SqlScript::Statement> statements;
    QStringList order;

private slots:
    void initTestCase() {
        // Files are sorted by name, so statements run in the same order on every run.
        const QStringList files = QDir(corpusDir()).entryList({"*.sql"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files)
            for (const SqlScript::Statement& statement : SqlScript::parseFile(corpusDir() + "/" + file)) {
                // The map is keyed by statement name, so a later statement with a duplicate name
                // replaces the earlier one, while order lists the name twice.
                statements.insert(statement.name, statement);
                order << statement.name;
            }
    }

    // Failures are collected rather than stopping at the first, so one report lists every
    // statement that threw.
    void everyStatementRuns() {
        HostFixture host;
        QStringList failures;
        for (const QString& name : order) {
            try {
                run(*host.session, statements[name]);
            } catch (const std::exception& error) {
                failures << name + ": " + QString::fromUtf8(error.what());
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n\n")));
    }

    void sessionRoutinesAndSequence() {
        HostFixture host;
        // Both calls share one session, so the second value must be exactly one more than the
        // first.
        const QStringList first = run(*host.session, statements["proximo_sequencial"]);
        const QStringList second = run(*host.session, statements["proximo_sequencial"]);
        QCOMPARE(second.first().toLongLong(), first.first().toLongLong() + 1);
        QCOMPARE(run(*host.session, statements["usuario_banco"]), QStringList{"JSILVA"});
        // Only the ISO date and time prefix is checked; value(0) gives an empty string when no row
        // comes back, which does not match.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d")
                    .match(run(*host.session, statements["data_servidor"]).value(0))
                    .hasMatch());
    }

    void companiesByBareTableName() {
        HostFixture host;
        const QStringList rows = run(*host.session, statements["empresas"]);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows)
            QVERIFY2(QRegularExpression("^\\d+\\|\\( \\d\\d\\) ").match(row).hasMatch(), qPrintable(row));
    }
};

QTEST_MAIN(tst_CorpusThroughSession)
#include "tst_CorpusThroughSession.moc"
