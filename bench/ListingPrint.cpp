/*
 * Measures printing the requisition list's listing to a PDF in a child process. measureListing
 * starts this executable with --listing-probe. runListingProbe opens the database in a session,
 * shows the list window so its grid exists, and builds the listing from that grid. It narrows the
 * header statement to the newest `rows` requisitions, prints once to take the memory and the page
 * count, then prints `rounds` more times to time reading plus printing. It prints one line tagged
 * LISTING, which the parent parses into ListingFigures.
 */
#include "ListingPrint.h"

#include "ListWindowOpen.h"

#include "framework/ListingPrint.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSql.h"
#include "platform/report/ReportPrinter.h"
#include "platform/ui/DBGrid.h"
#include "requisition/RequisitionRecords.h"
#include "requisition/TF_Requisicao_Material_Novo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr char kConnection[] = "bench_listing";
constexpr char kProbeLine[] = "LISTING";

/// The most resident memory the process holds while work runs, sampled every millisecond, in KB.
double residentPeakDuring(const std::function<void()>& work) {
    // A sampler thread polls the resident size about every millisecond while the work runs on the
    // calling thread, and the done flag stops it.
    std::atomic<bool> done{false};
    std::atomic<double> peak{residentKb()};
    std::thread sampler([&] {
        while (!done) {
            const double now = residentKb();
            if (now > peak)
                peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    try {
        work();
    } catch (...) {
        // The sampler is joined before rethrowing, because destroying a thread that can still be
        // joined calls std::terminate.
        done = true;
        sampler.join();
        throw;
    }
    done = true;
    sampler.join();
    // A last reading covers a peak reached after the final sample.
    return std::max(peak.load(), residentKb());
}

/// Number of the requisition that ends the first `rows` of the current company's list (newest first).
int lastNumberOf(const QSqlDatabase& db, int rows) {
    QSqlQuery q(db);
    // OFFSET rows-1 lands on the rows-th newest requisition; for example, rows = 1000 gives OFFSET
    // 999. Its number is the lowest that the listing keeps.
    q.exec(QStringLiteral("SELECT NUMERO_REQUISICAO FROM TORVA_MAT__REQUISICAO WHERE CODIGO_EMPRESA = 1 AND "
                          "USO_INTERNO = 'MANUAL' ORDER BY ANO_REQUISICAO DESC, NUMERO_REQUISICAO DESC "
                          "LIMIT 1 OFFSET %1")
               .arg(rows - 1));
    // Fewer than `rows` matching requisitions leave no row at that offset.
    if (!q.next())
        throw std::runtime_error("the benchmark's database has too few requisitions for the listing");
    return q.value(0).toInt();
}

/// The list's header statement cut to its newest requisitions, from a number on (numbers grow with the
/// date), as a filter of the list would narrow it.
QStringList newestSql(int fromNumber) {
    QStringList sql = requisition::requisicaoSelectSql();
    // The condition goes in before the statement's last line. It starts with AND, so it extends
    // the conditions on the line before it.
    sql.insert(sql.size() - 1, QStringLiteral("   AND R.NUMERO_REQUISICAO >= %1").arg(fromNumber));
    return sql;
}

} // namespace

int runListingProbe(const QString& path, int rows, int rounds) {
    // One file per size, in the temporary directory; it is overwritten by each print and removed
    // at the end.
    const QString pdf = QDir::temp().filePath(QStringLiteral("torva-bench-listing-%1.pdf").arg(rows));
    std::vector<Timing::Sample> runs;
    double memoryKb = 0;
    int pages = 0, printed = 0;
    {
        QSqlDatabase db = hostdb::open(path, QLatin1String(kConnection), QStringLiteral("JSILVA"));
        db::Session session(db::kDataBaseAlias);
        // The session takes over this connection under kDataBaseAlias, so the window's datasets
        // and the header below run on it.
        session.adoptHandle(&db);
        requisition::TF_Requisicao_Material_Novo window;
        window.show(); // showing runs the search of the current company
        const std::unique_ptr<PageFrameReport> listing = CriaListagem(
            window.findChild<ui::DBGrid*>(QStringLiteral("DBGrid1")), nullptr, nullptr, window.windowTitle());
        const int fromNumber = lastNumberOf(db, rows);
        // Each fresh header dataset gets the same narrowed statement and parameters, and the
        // listing is pointed at it.
        auto configure = [&](db::Dataset& header) {
            header.setSql(newestSql(fromNumber));
            header.paramByName(QStringLiteral("ATENDIDA")).setAsString(QStringLiteral("S"));
            header.paramByName(QStringLiteral("NAO_ATENDIDA")).setAsString(QStringLiteral("S"));
            header.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
            listing->setDataSet(&header);
        };
        {
            // The list's rows are held by its dataset as the list window holds them; what printing adds
            // is the pages.
            db::Dataset header;
            db::UpdateSql updates;
            requisition::configureRequisicao(header, updates);
            configure(header);
            // The rows are read before the baseline is taken, so memoryKb is the peak that
            // printing adds over the rows already held.
            header.open();
            printed = header.recordCount();
            const double before = residentKb();
            memoryKb = residentPeakDuring([&] { report::ReportPrinter::printToPdf(*listing, pdf); }) - before;
            // The callback accepts every page, so the return value is the page count of the whole
            // listing.
            pages = listing->layoutPages([](report::Page&) { return true; }, QDateTime::currentDateTime());
        }
        // Each round builds a new dataset, so every timed run includes opening it (reading the
        // rows) as well as printing.
        for (int i = 0; i < rounds; ++i) {
            db::Dataset header;
            db::UpdateSql updates;
            requisition::configureRequisicao(header, updates);
            configure(header);
            runs.push_back(Timing::once([&] {
                header.open();
                report::ReportPrinter::printToPdf(*listing, pdf);
                header.close();
            }));
        }
        // The listing is detached from the dataset, and the window is closed before the connection
        // goes out of scope.
        listing->setDataSet(nullptr);
        window.close();
    }
    QFile::remove(pdf);
    // removeDatabase runs after the block, once the session and the QSqlDatabase copy inside it
    // are gone.
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    const Timing::Sample median = Timing::median(runs);
    // Seven fields (tag, median wall and CPU, memory, pages, rounds, rows printed), in the order
    // measureListing reads them back.
    std::printf("%s %.6f %.6f %.0f %d %d %d\n", kProbeLine, median.wall, median.cpu, memoryKb, pages, rounds,
                printed);
    std::fflush(stdout);
    return 0;
}

ListingFigures measureListing(const QString& path, int rows, int rounds) {
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--listing-probe"), path, QStringLiteral("--listing-rows"),
                 QString::number(rows), QStringLiteral("--rounds"), QString::number(rounds)});
    // Ten-minute limit; a timeout or a nonzero exit throws with the probe's stderr.
    if (!probe.waitForFinished(600000) || probe.exitCode() != 0)
        throw std::runtime_error("the listing probe failed on " + path.toStdString() + ":\n" +
                                 probe.readAllStandardError().toStdString());
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.size() != 7 || f[0] != kProbeLine)
            continue;
        ListingFigures figures;
        figures.median = {f[1].toDouble(), f[2].toDouble()};
        figures.memoryKb = f[3].toDouble();
        figures.pages = f[4].toInt();
        figures.rounds = f[5].toInt();
        figures.rows = f[6].toInt();
        return figures;
    }
    throw std::runtime_error("the listing probe printed no figures for " + path.toStdString());
}
