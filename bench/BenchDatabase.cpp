/*
 * Decides whether the benchmark's demo SQLite database can be reused by counting its requisition
 * headers and materials, and builds it anew when they differ. Header counts are compared net of
 * the headers already present in the fixture set-up. That fixture is opened and counted under a
 * connection name of its own on every check.
 */
#include "BenchDatabase.h"

#include "BenchOutput.h"
#include "Timing.h"
#include "hostdb/DemoData.h"
#include "hostdb/Fixture.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace bench {

namespace {

// A count of -1 means the table could not be counted, or, as the default, that the file does not
// exist.
struct Counts {
    long long headers = -1;
    long long materials = -1;
};

// Gives -1 rather than 0 when the statement fails or returns no row, so a failed count is not
// taken for an empty table.
long long countOf(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next() ? q.value(0).toLongLong() : -1;
}

Counts countsOf(const QSqlDatabase& db) {
    return {countOf(db, QStringLiteral("TORVA_MAT__REQUISICAO")),
            countOf(db, QStringLiteral("TORVA_MAT__MATERIAL"))};
}

// Headers and materials of a database at path (-1 when there is none), headers less those of the fixture
// set-up that every demo database starts from.
Counts demoCounts(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    Counts n, fixture;
    {
        const QSqlDatabase db =
            hostdb::openFixture(QStringLiteral("bench_fixture"), QStringLiteral("JSILVA"));
        fixture = countsOf(db);
    }
    // Each connection is removed only after its scope has ended, so no QSqlDatabase copy still
    // refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fixture"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_count"));
        db.setDatabaseName(path);
        if (db.open())
            n = countsOf(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_count"));
    // Example: a file holding 20,000 demo headers over a fixture of f headers counts 20,000 + f
    // and reports 20,000; an unreadable file keeps -1.
    if (n.headers >= 0)
        n.headers -= fixture.headers;
    return n;
}

} // namespace

void ensureDemoDatabase(const QString& path, int rows, int materials) {
    const QString what = QStringLiteral("Demo database %1: %2 headers, %3 materials")
                             .arg(path, thousands(rows), thousands(materials));
    const Counts have = demoCounts(path);
    // Both counts must match, so a file with the right headers but another material count is
    // rebuilt.
    if (have.headers == rows && have.materials == materials) {
        print(what + QStringLiteral(" (reused)"));
        return;
    }
    print(what + QStringLiteral(": creating"));
    hostdb::DemoMasterSizes masters = hostdb::DemoMasterSizes::plant();
    masters.materials = materials;
    const Timing::Stopwatch watch;
    // Each progress line is printed with the whole seconds since the stopwatch was created.
    hostdb::createDemoDatabase(path, rows, masters, [&](const QString& line) {
        print(QStringLiteral("%1 (%2 s)").arg(line).arg(watch.elapsed().wall, 0, 'f', 0));
    });
    print(what + QStringLiteral(" (created in %1 s)").arg(watch.elapsed().wall, 0, 'f', 1));
}

} // namespace bench
