// torva-bench: prints, in one run, the dialect's translation speed on the statement corpus, the
// requisition list's header read through a dataset, raw Qt SQL and the SQLite C API, and the save of
// one requisition item through its checks against the same statements on sqlite3, with ratios; with
// --pg, the same kinds of figures on a PostgreSQL server and many clerks saving at once.

#include "BenchDatabase.h"
#include "BenchOptions.h"
#include "BenchOutput.h"
#include "BindLookup.h"
#include "CorpusTranslation.h"
#include "HeaderRead.h"
#include "ItemSave.h"
#include "ListWindowOpen.h"
#include "ListingPrint.h"
#include "LookupOpen.h"
#include "PgClerks.h"
#include "PgRun.h"
#include "StockInquiry.h"
#include "Timing.h"
#include "hostdb/DemoData.h"
#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/Session.h"
#include "search/TF_PesquisaGlobal.h"
#include "tools/sql/SqlScript.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

using bench::millis;
using bench::print;
using bench::printListWindow;
using bench::printReader;
using bench::ratio;
using bench::thousands;

// The user name every Connection opens its host database with.
const QString kUser = QStringLiteral("JSILVA");

// Medians of one measure call. rows is the count the last sqlite read returned, and grid stays
// zero when no grid samples were taken, because the median of an empty list is 0.
struct ReadFigures {
    long long rows = 0;
    Timing::Sample dataset, qt, sqlite, grid; // medians
    int rounds = 0;
};

// Runs the readers in turn, `rounds` times, so that the cache state is alike for each.
// After the first round, the rounds are cut to what fits in budgetSeconds (at least one).
ReadFigures measure(const HeaderRead& read, long long limit, int rounds, bool withGrid,
                    double budgetSeconds) {
    // Every round times the readers in a fixed order: sqlite, Qt SQL, dataset, then the grid when
    // asked. Each reader therefore follows the same one in every round, and the samples become
    // medians only at the end.
    std::vector<Timing::Sample> ds, qt, lite, grid;
    ReadFigures f;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
        // Only the sqlite reader's row count is kept; it is overwritten each round with the same
        // number.
        lite.push_back(Timing::once([&] { f.rows = read.sqlite(limit); }));
        qt.push_back(Timing::once([&] { read.qtSql(limit); }));
        ds.push_back(Timing::once([&] { read.dataset(limit); }));
        if (withGrid)
            grid.push_back(Timing::once([&] { read.datasetGrid(); }));
    }
    f.rounds = rounds;
    f.dataset = Timing::median(ds);
    f.qt = Timing::median(qt);
    f.sqlite = Timing::median(lite);
    f.grid = Timing::median(grid);
    return f;
}

// A host connection shared with the session "Data_Base", for the life of the object.
class Connection {
public:
    // The static counter gives each instance its own connection name (bench_1, bench_2, …).
    // Connections open at the same time, or opened one after another, therefore never share a name
    // in Qt's registry. The session "Data_Base" is then given this handle.
    explicit Connection(const QString& path) : name_(QStringLiteral("bench_%1").arg(++counter_)) {
        db_ = hostdb::open(path, name_, kUser);
        session_ = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session_->adoptHandle(&db_);
    }
    // The session holding a pointer to db_ goes first. Then the handle is closed and this copy
    // dropped, because removeDatabase expects no live copies of the named connection.
    ~Connection() {
        session_.reset();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    const QSqlDatabase& db() const { return db_; }

private:
    static inline int counter_ = 0;
    QString name_;
    QSqlDatabase db_;
    std::unique_ptr<db::Session> session_;
};

// The list window as the host opens it, on both databases, each in a process of its own.
void runListWindow(const BenchOptions& o, const QString& smallPath, int smallRows) {
    // The same round count is used on both databases, and the ratios divide the big one's median
    // CPU time and memory gain by the small one's.
    const ListWindowFigures big = measureListWindow(o.dbPath, o.windowRounds);
    const ListWindowFigures small = measureListWindow(smallPath, o.windowRounds);
    print(
        QStringLiteral("List window opening: executa_requisicao_manual to the first screen of rows painted"));
    printListWindow(QStringLiteral("%1 headers:").arg(thousands(o.rows)), big);
    printListWindow(QStringLiteral("%1 headers:").arg(thousands(smallRows)), small);
    print(QStringLiteral(
        "Targets: list-window <= 1.20, list-window-memory <= 1.20 (CPU time of the openings after the "
        "first; memory gained by the first)"));
    print(QStringLiteral("RATIO list-window-1m-vs-10k %1").arg(ratio(big.median.cpu, small.median.cpu)));
    print(QStringLiteral("RATIO list-window-memory-1m-vs-10k %1").arg(ratio(big.memoryKb, small.memoryKb)));
}

void printLookup(const QString& label, const LookupFigures& f) {
    // A width of -18 left-aligns the label in 18 characters. The second line passes an empty label
    // so its figures line up under the first. Each ratio divides the path's CPU time by the same
    // work's CPU time on sqlite3.
    print(QStringLiteral("    %1 first screen %2   /sqlite3 %3 (%4 rows on screen)")
              .arg(label, -18)
              .arg(millis(f.firstScreen))
              .arg(ratio(f.firstScreen.cpu, f.firstScreenRaw.cpu))
              .arg(f.rows));
    print(QStringLiteral("    %1 word search  %2   /sqlite3 %3")
              .arg(QString(), -18)
              .arg(millis(f.wordSearch))
              .arg(ratio(f.wordSearch.cpu, f.wordSearchRaw.cpu)));
}

// The material lookup on a plant's master and on a small one, and the stock inquiry.
void runMasters(const BenchOptions& o, const QString& smallPath, bool withSmall) {
    // Quick runs take 3 rounds and full runs 11, and every measurement below gets a 20 s budget.
    // F_PesquisaGlobal points at a dialog owned here. The guard is declared after the dialog, so
    // it is destroyed first and resets the pointer to null on every exit, exceptions included,
    // before the dialog is deleted.
    const int rounds = o.quick ? 3 : 11;
    // The lookup dialog the library creates at its load.
    const std::unique_ptr<search::TF_PesquisaGlobal> lookupDialog(new search::TF_PesquisaGlobal);
    search::F_PesquisaGlobal = lookupDialog.get();
    const auto forget = qScopeGuard([] { search::F_PesquisaGlobal = nullptr; });
    LookupFigures big, small;
    StockInquiryFigures stock;
    {
        // The block closes the big database's connection before the small one opens. The stock
        // inquiry is measured on the big database only.
        Connection c(o.dbPath);
        big = measureMaterialLookup(c.db(), rounds, 20);
        stock = measureStockInquiry(c.db(), rounds, 20);
    }
    // withSmall is false when the small database would not be smaller. Then it was never made, and
    // its figures stay zero and are not printed.
    if (withSmall) {
        Connection c(smallPath);
        small = measureMaterialLookup(c.db(), rounds, 20);
    }
    print(QStringLiteral(
              "Material lookup (F3 in the item window's material edit): to the first screen of rows "
              "painted, and a word search (\"PARAFUSO\"); against the lookup's statement, first 100 rows "
              "on sqlite3 (median of %1)")
              .arg(big.rounds));
    printLookup(QStringLiteral("%1 materials:").arg(thousands(bench::kPlantMaterials)), big);
    if (withSmall)
        printLookup(QStringLiteral("%1 materials:").arg(thousands(bench::kSmallMaterials)), small);
    print(QStringLiteral("Stock inquiry on material %1 (%2 stock records): Consulta to the window painted "
                         "(%3 statements; median of %4)")
              .arg(stock.material)
              .arg(stock.warehouses)
              .arg(stock.statements)
              .arg(stock.rounds));
    printReader(QStringLiteral("stock inquiry"), stock.inquiry, &stock.sqlite);
    printReader(QStringLiteral("same statements on sqlite3"), stock.sqlite);
    print(QStringLiteral("Targets: lookup-first-screen <= 1.50, lookup-word-search <= 1.50, "
                         "lookup-200k-vs-10k-materials <= 1.20, stock-inquiry <= 1.50"));
    print(QStringLiteral("RATIO lookup-first-screen %1")
              .arg(ratio(big.firstScreen.cpu, big.firstScreenRaw.cpu)));
    print(
        QStringLiteral("RATIO lookup-word-search %1").arg(ratio(big.wordSearch.cpu, big.wordSearchRaw.cpu)));
    if (withSmall)
        print(QStringLiteral("RATIO lookup-200k-vs-10k-materials %1")
                  .arg(ratio(big.firstScreen.cpu, small.firstScreen.cpu)));
    print(QStringLiteral("RATIO stock-inquiry %1").arg(ratio(stock.inquiry.cpu, stock.sqlite.cpu)));
}

void printListing(const ListingFigures& f) {
    print(
        QStringLiteral("    %1 rows: %2 pages, %3 (median of %4); printing the rows held: peak memory +%5 MB")
            .arg(thousands(f.rows), 6)
            .arg(f.pages)
            .arg(millis(f.median))
            .arg(f.rounds)
            .arg(f.memoryKb / 1024.0, 0, 'f', 1));
}

// The requisition list's listing to PDF, on 1,000 and 10,000 rows, each in a process of its own.
void runListing(const BenchOptions& o) {
    // Both listings read the big database, each with its row count. Quick runs take a single
    // round.
    constexpr int kFew = 1000, kMany = 10000;
    const int rounds = o.quick ? 1 : 3;
    const ListingFigures few = measureListing(o.dbPath, kFew, rounds);
    const ListingFigures many = measureListing(o.dbPath, kMany, rounds);
    print(QStringLiteral("Listing of the requisition list to PDF, laid out and written page by page"));
    printListing(few);
    printListing(many);
    print(QStringLiteral(
        "Targets: listing-10k-vs-1k <= 11 (CPU time, rows read included), listing-memory-10k-vs-1k <= "
        "1.50 (resident memory printing gains at most)"));
    print(QStringLiteral("RATIO listing-10k-vs-1k %1").arg(ratio(many.median.cpu, few.median.cpu)));
    print(QStringLiteral("RATIO listing-memory-10k-vs-1k %1").arg(ratio(many.memoryKb, few.memoryKb)));
}

// A probe option makes this process a child that measures one thing and returns its status.
// Without one, --pg hands the whole run to runPostgresFigures; otherwise the figures are printed
// in the order below.
int run(const BenchOptions& o) {
    if (!o.listWindowProbe.isEmpty())
        return runListWindowProbe(o.listWindowProbe, o.windowRounds);
    if (!o.listingProbe.isEmpty())
        return runListingProbe(o.listingProbe, o.listingRows, o.windowRounds);
    if (o.clerkProbe)
        return runClerkProbe(o.clerkNumber, o.clerkSaves, o.clerkGo);
    // The small database holds a hundredth of the rows but at least 1,000. For example, 1,000,000
    // rows give 10,000 and 50,000 rows give 1,000. At 1,000 rows or fewer, smallRows is not below
    // rows and most small-database parts are skipped.
    const int smallRows = std::max(1000, o.rows / 100);
    // The small database sits beside the big one with "-small" added: x/plant.db gives
    // x/plant-small.db.
    const QString smallPath = QFileInfo(o.dbPath).dir().filePath(QFileInfo(o.dbPath).completeBaseName() +
                                                                 QStringLiteral("-small.db"));
    if (!o.pg.isEmpty())
        return runPostgresFigures(o, smallPath, smallRows);
    // These modes make only the databases they read, then return before the translation and header
    // figures.
    if (o.mastersOnly || o.listingOnly) {
        bench::ensureDemoDatabase(o.dbPath, o.rows, bench::kPlantMaterials);
        if (o.mastersOnly && smallRows < o.rows)
            bench::ensureDemoDatabase(smallPath, smallRows, bench::kSmallMaterials);
        if (o.mastersOnly)
            runMasters(o, smallPath, smallRows < o.rows);
        else
            runListing(o);
        return 0;
    }
    // Here both databases are made and measured even when smallRows is not below rows.
    if (o.listWindowOnly) {
        bench::ensureDemoDatabase(o.dbPath, o.rows, bench::kPlantMaterials);
        bench::ensureDemoDatabase(smallPath, smallRows, bench::kSmallMaterials);
        runListWindow(o, smallPath, smallRows);
        return 0;
    }
    // Translation first: nothing else in the process may have translated the corpus yet.
    const QStringList corpus = CorpusTranslation::readCorpus(QStringLiteral(TORVA_CORPUS_DIR));
    const CorpusTranslation::Figures t = CorpusTranslation::measure(corpus, o.quick ? 2000 : 20000);
    print(QStringLiteral(
              "Translation of the statement corpus (%1 statements; %2 refused, %3 never cached; CPU time)")
              .arg(t.statements)
              .arg(t.failed)
              .arg(t.uncached));
    print(QStringLiteral("  cold    %1 ms in all, slowest statement %2 us")
              .arg(t.coldMillis, 0, 'f', 2)
              .arg(t.coldMaxMicros, 0, 'f', 1));
    print(QStringLiteral("  cached  %1 us per statement on average, slowest %2 us")
              .arg(t.cachedMicros, 0, 'f', 3)
              .arg(t.cachedMaxMicros, 0, 'f', 3));
    const double shortMillis = CorpusTranslation::longStatementMillis(100);
    const double longMillis = CorpusTranslation::longStatementMillis(1000);
    // The 1 MB time is divided by 10, so the two per-100-KB figures match when translation time
    // grows in line with length.
    print(QStringLiteral("  long statements  100 KB %1 ms, 1 MB %2 ms (%3 and %4 ms per 100 KB)")
              .arg(shortMillis, 0, 'f', 1)
              .arg(longMillis, 0, 'f', 1)
              .arg(shortMillis, 0, 'f', 1)
              .arg(longMillis / 10, 0, 'f', 1));
    // Both chains are larger than the processor's caches (about 3,000 tables on): below that the
    // time per table is lower and would hide how the time grows.
    const double shortChain = CorpusTranslation::reverseJoinChainMillis(4000);
    const double longChain = CorpusTranslation::reverseJoinChainMillis(16000);
    // Dividing by 4 and 16 gives milliseconds per 1,000 tables; equal figures mean the time grows
    // in line with the chain.
    print(QStringLiteral("  reverse-ordered outer-join chain  4,000 tables %1 ms, 16,000 tables %2 ms "
                         "(%3 and %4 ms per 1,000)")
              .arg(shortChain, 0, 'f', 1)
              .arg(longChain, 0, 'f', 1)
              .arg(shortChain / 4, 0, 'f', 1)
              .arg(longChain / 16, 0, 'f', 1));
    const double fewBinds = BindLookup::millis(4000);
    const double manyBinds = BindLookup::millis(8000);
    // The same per-1,000 division, for binds, shown to two decimals.
    print(QStringLiteral("Binding by name through the database layer  4,000 binds %1 ms, 8,000 binds %2 ms "
                         "(%3 and %4 ms per 1,000)")
              .arg(fewBinds, 0, 'f', 1)
              .arg(manyBinds, 0, 'f', 1)
              .arg(fewBinds / 4, 0, 'f', 2)
              .arg(manyBinds / 8, 0, 'f', 2));

    // The statement and its binds are shared by the small and big HeaderRead alike.
    const SqlScript::Statement statement = listHeaderStatement();
    bench::ensureDemoDatabase(o.dbPath, o.rows, bench::kPlantMaterials);
    if (smallRows < o.rows)
        bench::ensureDemoDatabase(smallPath, smallRows, bench::kSmallMaterials);

    ReadFigures small;
    if (smallRows < o.rows) {
        Connection c(smallPath);
        const HeaderRead read(c.db(), statement.text, statement.binds);
        // The unlimited read fills the page cache before timing. The small database then gets only
        // the first-100-row figures, without the grid and with a 10 s budget.
        read.sqlite(HeaderRead::allRows); // warm the page cache
        small = measure(read, 100, o.repetitions, false, 10);
    }

    // Each on connections of its own, closed before the one below is opened.
    runMasters(o, smallPath, smallRows < o.rows);

    Connection c(o.dbPath);
    const HeaderRead read(c.db(), statement.text, statement.binds);
    if (o.plan) {
        print(QStringLiteral("Translated header read:\n") + read.translatedText());
        print(QStringLiteral("Query plan:\n  ") + read.queryPlan().join(QStringLiteral("\n  ")));
    }
    // This scan is timed only for the wall time printed in the header line; its row count is not
    // used.
    const Timing::Sample warm = Timing::once([&] { read.sqlite(HeaderRead::allRows); });
    const ReadFigures first = measure(read, 100, o.repetitions, false, 30);
    // The scan uses scanRepetitions, adds the grid reader and gets a 120 s budget. Its rows are
    // every matching header, printed as the match count.
    const ReadFigures scan = measure(read, HeaderRead::allRows, o.scanRepetitions, true, 120);

    print(QStringLiteral("Header read of the requisition list (%1; %2 of %3 headers match, %4 columns;"
                         " warm-up scan %5 s)")
              .arg(QString::fromLatin1(kListHeaderRead), thousands(scan.rows), thousands(o.rows))
              .arg(read.columnCount())
              .arg(warm.wall, 0, 'f', 2));
    print(
        QStringLiteral("  Ratios are of CPU time. First 100 rows: open, then every field's value of 100 rows"
                       " (median of %1)")
            .arg(first.rounds));
    printReader(QStringLiteral("dataset (Field::value, next)"), first.dataset, &first.sqlite, &first.qt);
    printReader(QStringLiteral("QSqlQuery (value, next)"), first.qt);
    printReader(QStringLiteral("sqlite3 C API (column_*, step)"), first.sqlite);
    if (smallRows < o.rows) {
        print(QStringLiteral("    the same on %1 headers:").arg(thousands(smallRows)));
        printReader(QStringLiteral("  dataset"), small.dataset, &small.sqlite);
        printReader(QStringLiteral("  sqlite3 C API"), small.sqlite);
        print(QStringLiteral("    %1 headers against %2: dataset x%3, sqlite3 x%4")
                  .arg(thousands(o.rows), thousands(smallRows), ratio(first.dataset.cpu, small.dataset.cpu),
                       ratio(first.sqlite.cpu, small.sqlite.cpu)));
    }
    print(QStringLiteral("  Scan: open, then every field's value of every row (median of %1)")
              .arg(scan.rounds));
    printReader(QStringLiteral("dataset (Field::value, next)"), scan.dataset, &scan.sqlite, &scan.qt);
    printReader(QStringLiteral("dataset grid (fetchAll, valueAt)"), scan.grid, &scan.sqlite, &scan.qt);
    printReader(QStringLiteral("QSqlQuery (value, next)"), scan.qt);
    printReader(QStringLiteral("sqlite3 C API (column_*, step)"), scan.sqlite);
    // The item save runs on the same big connection after the reads, with 5 rounds in quick runs
    // and 30 otherwise.
    const ItemSave::Figures save = ItemSave::measure(c.db(), o.quick ? 5 : 30, 30);
    print(QStringLiteral(
              "Item save: post through the save checks, insert and commit (%1 statements; median of %2)")
              .arg(save.statements)
              .arg(save.rounds));
    printReader(QStringLiteral("item save (Grava)"), save.path, &save.raw);
    printReader(QStringLiteral("same statements on sqlite3"), save.raw);
    print(QStringLiteral(
        "Targets: first100 <= 1.10 (and alike on both sizes), scan <= 1.15, translate-cached <= 0.3 us,"
        " item-save <= 1.10"));
    // Each RATIO divides the module path's CPU seconds by the sqlite3 C API's for the same work.
    print(QStringLiteral("RATIO first100 %1").arg(ratio(first.dataset.cpu, first.sqlite.cpu)));
    print(QStringLiteral("RATIO scan %1").arg(ratio(scan.dataset.cpu, scan.sqlite.cpu)));
    print(QStringLiteral("RATIO item-save %1").arg(ratio(save.path.cpu, save.raw.cpu)));
    print(QStringLiteral("MICROS translate-cached %1").arg(t.cachedMicros, 0, 'f', 3));
    // The listing and list-window figures come from processes of their own, started while this
    // connection is still open.
    runListing(o);
    if (smallRows < o.rows)
        runListWindow(o, smallPath, smallRows);
    return 0;
}

} // namespace

// Any std::exception from parsing or measuring is printed with the program name and gives status
// 1. The offscreen platform is set only when QT_QPA_PLATFORM is unset or empty, so a caller's
// choice stands, and it must be set before QApplication is built.
int main(int argc, char** argv) {
    // The list window is measured without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        return run(BenchOptions::parse(app.arguments().mid(1)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "torva-bench: %s\n", e.what());
        return 1;
    }
}
