// torva-bench: prints, in one run, the dialect's translation speed on the statement corpus, the
// requisition list's header read through a dataset, raw Qt SQL and the SQLite C API, and the save of
// one requisition item through its checks against the same statements on sqlite3, with ratios.

#include "BenchOptions.h"
#include "BindLookup.h"
#include "CorpusTranslation.h"
#include "HeaderRead.h"
#include "ItemSave.h"
#include "ListWindowOpen.h"
#include "Timing.h"
#include "hostdb/DemoData.h"
#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/Session.h"
#include "tools/sql/SqlScript.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

const QString kHeaderRead = QStringLiteral("requisicao_leitura");
const QString kUser = QStringLiteral("JSILVA");

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString thousands(long long n) {
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, u',');
    return s;
}

long long headerCount(const QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO")) && q.next()
               ? q.value(0).toLongLong()
               : -1;
}

// Headers of a database at path (-1 when there is none), less those of the fixture set-up that every
// demo database starts from.
long long demoHeaderCount(const QString& path) {
    if (!QFileInfo::exists(path))
        return -1;
    long long n = -1, fixture = 0;
    {
        const QSqlDatabase db = hostdb::openFixture(QStringLiteral("bench_fixture"), kUser);
        fixture = headerCount(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fixture"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_count"));
        db.setDatabaseName(path);
        if (db.open())
            n = headerCount(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_count"));
    return n < 0 ? n : n - fixture;
}

// Reuses a demo database of the right size, else creates it.
void ensureDemoDatabase(const QString& path, int rows) {
    if (demoHeaderCount(path) == rows) {
        print(QStringLiteral("Demo database %1: %2 headers (reused)").arg(path, thousands(rows)));
        return;
    }
    const double seconds = Timing::once([&] { hostdb::createDemoDatabase(path, rows); }).wall;
    print(QStringLiteral("Demo database %1: %2 headers (created in %3 s)")
              .arg(path, thousands(rows))
              .arg(seconds, 0, 'f', 1));
}

SqlScript::Statement headerStatement() {
    const QDir dir(QStringLiteral(TORVA_CORPUS_DIR));
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
        for (const SqlScript::Statement& s : SqlScript::parseFile(dir.filePath(file)))
            if (s.name == kHeaderRead)
                return s;
    throw std::runtime_error("the header read statement is not in the corpus");
}

struct ReadFigures {
    long long rows = 0;
    Timing::Sample dataset, qt, sqlite, grid; // medians
    int rounds = 0;
};

// Runs the readers in turn, `rounds` times, so that the cache state is alike for each.
// After the first round, the rounds are cut to what fits in budgetSeconds (at least one).
ReadFigures measure(const HeaderRead& read, long long limit, int rounds, bool withGrid,
                    double budgetSeconds) {
    std::vector<Timing::Sample> ds, qt, lite, grid;
    ReadFigures f;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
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
    explicit Connection(const QString& path) : name_(QStringLiteral("bench_%1").arg(++counter_)) {
        db_ = hostdb::open(path, name_, kUser);
        session_ = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session_->adoptHandle(&db_);
    }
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

QString millis(const Timing::Sample& t) {
    return QStringLiteral("%1 ms cpu %2 ms wall").arg(t.cpu * 1e3, 10, 'f', 2).arg(t.wall * 1e3, 10, 'f', 2);
}

QString ratio(double a, double b) {
    return QString::number(b > 0 ? a / b : 0, 'f', 2);
}

void printReader(const QString& label, const Timing::Sample& t, const Timing::Sample* rawSqlite = nullptr,
                 const Timing::Sample* rawQt = nullptr) {
    QString line = QStringLiteral("    %1 %2").arg(label, -34).arg(millis(t));
    if (rawSqlite)
        line += QStringLiteral("   /sqlite3 %1").arg(ratio(t.cpu, rawSqlite->cpu));
    if (rawQt)
        line += QStringLiteral("   /QSqlQuery %1").arg(ratio(t.cpu, rawQt->cpu));
    print(line);
}

void printListWindow(const QString& label, const ListWindowFigures& f) {
    print(QStringLiteral("    %1 first %2 ms, then %3 (median of %4); memory +%5 MB; %6 rows on screen")
              .arg(label, -18)
              .arg(f.first.wall * 1e3, 0, 'f', 1)
              .arg(millis(f.median))
              .arg(f.rounds - 1)
              .arg(f.memoryKb / 1024.0, 0, 'f', 1)
              .arg(f.rows));
}

// The list window as the host opens it, on both databases, each in a process of its own.
void runListWindow(const BenchOptions& o, const QString& smallPath, int smallRows) {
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

int run(const BenchOptions& o) {
    if (!o.listWindowProbe.isEmpty())
        return runListWindowProbe(o.listWindowProbe, o.windowRounds);
    const int smallRows = std::max(1000, o.rows / 100);
    const QString smallPath = QFileInfo(o.dbPath).dir().filePath(QFileInfo(o.dbPath).completeBaseName() +
                                                                 QStringLiteral("-small.db"));
    if (o.listWindowOnly) {
        ensureDemoDatabase(o.dbPath, o.rows);
        ensureDemoDatabase(smallPath, smallRows);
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
    print(QStringLiteral("  long statements  100 KB %1 ms, 1 MB %2 ms (%3 and %4 ms per 100 KB)")
              .arg(shortMillis, 0, 'f', 1)
              .arg(longMillis, 0, 'f', 1)
              .arg(shortMillis, 0, 'f', 1)
              .arg(longMillis / 10, 0, 'f', 1));
    const double shortChain = CorpusTranslation::reverseJoinChainMillis(1000);
    const double longChain = CorpusTranslation::reverseJoinChainMillis(4000);
    print(QStringLiteral("  reverse-ordered outer-join chain  1,000 tables %1 ms, 4,000 tables %2 ms "
                         "(%3 and %4 ms per 1,000)")
              .arg(shortChain, 0, 'f', 1)
              .arg(longChain, 0, 'f', 1)
              .arg(shortChain, 0, 'f', 1)
              .arg(longChain / 4, 0, 'f', 1));
    const double fewBinds = BindLookup::millis(4000);
    const double manyBinds = BindLookup::millis(8000);
    print(QStringLiteral("Binding by name through the database layer  4,000 binds %1 ms, 8,000 binds %2 ms "
                         "(%3 and %4 ms per 1,000)")
              .arg(fewBinds, 0, 'f', 1)
              .arg(manyBinds, 0, 'f', 1)
              .arg(fewBinds / 4, 0, 'f', 2)
              .arg(manyBinds / 8, 0, 'f', 2));

    const SqlScript::Statement statement = headerStatement();
    ensureDemoDatabase(o.dbPath, o.rows);
    if (smallRows < o.rows)
        ensureDemoDatabase(smallPath, smallRows);

    ReadFigures small;
    if (smallRows < o.rows) {
        Connection c(smallPath);
        const HeaderRead read(c.db(), statement.text, statement.binds);
        read.sqlite(HeaderRead::allRows); // warm the page cache
        small = measure(read, 100, o.repetitions, false, 10);
    }

    Connection c(o.dbPath);
    const HeaderRead read(c.db(), statement.text, statement.binds);
    if (o.plan) {
        print(QStringLiteral("Translated header read:\n") + read.translatedText());
        print(QStringLiteral("Query plan:\n  ") + read.queryPlan().join(QStringLiteral("\n  ")));
    }
    const Timing::Sample warm = Timing::once([&] { read.sqlite(HeaderRead::allRows); });
    const ReadFigures first = measure(read, 100, o.repetitions, false, 30);
    const ReadFigures scan = measure(read, HeaderRead::allRows, o.scanRepetitions, true, 120);

    print(QStringLiteral("Header read of the requisition list (%1; %2 of %3 headers match, %4 columns;"
                         " warm-up scan %5 s)")
              .arg(kHeaderRead, thousands(scan.rows), thousands(o.rows))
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
    const ItemSave::Figures save = ItemSave::measure(c.db(), o.quick ? 5 : 30, 30);
    print(QStringLiteral(
              "Item save: post through the save checks, insert and commit (%1 statements; median of %2)")
              .arg(save.statements)
              .arg(save.rounds));
    printReader(QStringLiteral("item save (Grava)"), save.path, &save.sqlite);
    printReader(QStringLiteral("same statements on sqlite3"), save.sqlite);
    print(QStringLiteral(
        "Targets: first100 <= 1.20 (and alike on both sizes), scan <= 2.00, translate-cached < 2,"
        " item-save <= 1.50"));
    print(QStringLiteral("RATIO first100 %1").arg(ratio(first.dataset.cpu, first.sqlite.cpu)));
    print(QStringLiteral("RATIO scan %1").arg(ratio(scan.dataset.cpu, scan.sqlite.cpu)));
    print(QStringLiteral("RATIO item-save %1").arg(ratio(save.path.cpu, save.sqlite.cpu)));
    print(QStringLiteral("MICROS translate-cached %1").arg(t.cachedMicros, 0, 'f', 3));
    if (smallRows < o.rows)
        runListWindow(o, smallPath, smallRows);
    return 0;
}

} // namespace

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
