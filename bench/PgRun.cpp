/*
 * Runs the benchmark's PostgreSQL figures. It makes sure both SQLite demo files exist, creates a
 * second database named after the first with "_small", and copies each file onto the server. It
 * then times the requisition list's first 100 rows and the item save, each on the module and on
 * raw libpq, using one shared connection whose backend's CPU is counted. After that it times the
 * list window on both database sizes and prints the ratio lines the targets refer to. It ends with
 * the many-clerk figures under the "pg-" prefix.
 */
#include "PgRun.h"

#include "BenchDatabase.h"
#include "BenchOutput.h"
#include "HeaderRead.h"
#include "ItemSave.h"
#include "ListWindowOpen.h"
#include "ManyClerks.h"
#include "PgDatabases.h"
#include "Timing.h"

#include "hostdb/PostgresDatabase.h"
#include "platform/db/PostgresConnection.h"
#include "platform/db/Session.h"

#include <libpq-fe.h>

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using bench::print;
using bench::ratio;
using bench::thousands;

// A connection to the server shared with the session "Data_Base", whose backend's CPU time is counted
// in every sample while it is open.
class PgConnection {
public:
    // Registers the server backend's process id with Timing, so each sample adds that backend's
    // CPU time to this process's.
    explicit PgConnection(const QString& conninfo)
        : db_(hostdb::openPostgres(conninfo, QStringLiteral("bench_pg"), QStringLiteral("JSILVA"))) {
        session_ = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session_->adoptHandle(&db_);
        Timing::alsoCount(PQbackendPID(db::postgresHandle(db_)));
    }
    // Undoes the constructor in reverse: it stops counting the backend, drops the session (which
    // holds db_'s address) before db_ is closed, and releases the handle before the connection
    // name is removed.
    ~PgConnection() {
        Timing::alsoCount(0);
        session_.reset();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench_pg"));
    }
    // Not copyable, because the session holds the address of this object's db_.
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    const QSqlDatabase& db() const { return db_; }

private:
    QSqlDatabase db_;
    std::unique_ptr<db::Session> session_;
};

struct First100 {
    Timing::Sample dataset, libpq;
    int rounds = 0;
};

// The two readers in turn, so that the server's caches are alike for each; rounds cut to the budget.
First100 measureFirst100(const HeaderRead& read, int rounds, double budgetSeconds) {
    // One read before timing, so the first measured round does not pay for a cold cache.
    read.libpq(100); // warm the server's caches
    std::vector<Timing::Sample> ds, pq;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
        // libpq reads first and the dataset second in each round.
        pq.push_back(Timing::once([&] { read.libpq(100); }));
        ds.push_back(Timing::once([&] { read.dataset(100); }));
    }
    return {Timing::median(ds), Timing::median(pq), rounds};
}

} // namespace

int runPostgresFigures(const BenchOptions& o, const QString& smallPath, int smallRows) {
    bench::ensureDemoDatabase(o.dbPath, o.rows, bench::kPlantMaterials);
    bench::ensureDemoDatabase(smallPath, smallRows, bench::kSmallMaterials);
    // The small database's name is the main database's name with "_small" appended.
    const QString smallName = bench::pgDatabaseName(o.pg) + QStringLiteral("_small");
    bench::createPgDatabaseIfMissing(o.pg, smallName);
    const QString small = bench::withPgDatabase(o.pg, smallName);
    // The SQLite files are ensured first because each copy reads from them.
    bench::ensurePgDemo(o.pg, o.dbPath);
    bench::ensurePgDemo(small, smallPath);
    print(QStringLiteral("PostgreSQL figures: CPU time is this process's and its server backend's"));

    const SqlScript::Statement statement = listHeaderStatement();
    First100 first;
    ItemSave::Figures save;
    {
        // This connection is closed, and its backend no longer counted, before the list window
        // figures are taken.
        const PgConnection c(o.pg);
        const HeaderRead read(c.db(), statement.text, statement.binds);
        first = measureFirst100(read, o.repetitions, 30);
        // 5 rounds in a quick run, 30 otherwise.
        save = ItemSave::measure(c.db(), o.quick ? 5 : 30, 30);
    }
    print(
        QStringLiteral("Header read of the requisition list on %1 headers: open, then every field's value of "
                       "100 rows (median of %2)")
            .arg(thousands(o.rows))
            .arg(first.rounds));
    bench::printReader(QStringLiteral("dataset (Field::value, next)"), first.dataset, &first.libpq, nullptr,
                       QStringLiteral("libpq"));
    bench::printReader(QStringLiteral("libpq (DECLARE, FETCH 100)"), first.libpq);
    print(QStringLiteral(
              "Item save: post through the save checks, insert and commit (%1 statements; median of %2)")
              .arg(save.statements)
              .arg(save.rounds));
    bench::printReader(QStringLiteral("item save (Grava)"), save.path, &save.raw, nullptr,
                       QStringLiteral("libpq"));
    bench::printReader(QStringLiteral("same statements on libpq"), save.raw);

    const ListWindowFigures bigWindow = measureListWindow(o.pg, o.windowRounds);
    const ListWindowFigures smallWindow = measureListWindow(small, o.windowRounds);
    print(
        QStringLiteral("List window opening: executa_requisicao_manual to the first screen of rows painted"));
    bench::printListWindow(QStringLiteral("%1 headers:").arg(thousands(o.rows)), bigWindow);
    bench::printListWindow(QStringLiteral("%1 headers:").arg(thousands(smallRows)), smallWindow);

    print(
        QStringLiteral("Targets: pg-first100 <= 1.30, pg-list-window <= 1.20, pg-list-window-memory <= 1.20, "
                       "pg-item-save <= 1.50"));
    // Each ratio divides the module's CPU time by the libpq baseline's, or the large database's
    // list window by the small one's.
    print(QStringLiteral("RATIO pg-first100 %1").arg(ratio(first.dataset.cpu, first.libpq.cpu)));
    print(QStringLiteral("RATIO pg-list-window-1m-vs-10k %1")
              .arg(ratio(bigWindow.median.cpu, smallWindow.median.cpu)));
    print(QStringLiteral("RATIO pg-list-window-memory-1m-vs-10k %1")
              .arg(ratio(bigWindow.memoryKb, smallWindow.memoryKb)));
    print(QStringLiteral("RATIO pg-item-save %1").arg(ratio(save.path.cpu, save.raw.cpu)));
    // The same clerk figures, this time on the server, with every name starting with "pg-".
    runManyClerkFigures(o.pg, o.quick, QStringLiteral("pg-"));
    return 0;
}
