/*
 * Measures the requisition list window's opening in a child process and reads back its figures.
 * measureListWindow starts this same executable with --list-window-probe. The probe,
 * runListWindowProbe, opens the database, loads the library and opens the window `rounds` times
 * through executa_requisicao_manual. A ModalRunner hook receives each shown window, paints it,
 * takes the elapsed time and closes it so the call returns. Memory and visible rows are taken on
 * the first round only. The probe prints one line tagged LISTWINDOW, and the parent parses it.
 */
#include "ListWindowOpen.h"

#include "framework/TF_EntryGrid2.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "module/EntryPoints.h"
#include "platform/db/PostgresConnection.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QWidget>

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr char kConnection[] = "bench_list_window";
constexpr char kProbeLine[] = "LISTWINDOW";

} // namespace

// The second field of /proc/self/statm is the number of resident pages, scaled by the page size
// into KB; for example, 2560 pages of 4096 bytes give 10240 KB. An unreadable or one-field file
// gives 0.
double residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024.0 : 0;
}

// Counts rows from the top until a row's top edge lies below the viewport's height, so a row cut
// off at the bottom still counts. A window without that grid gives 0.
int visibleGridRows(QWidget* window, const QString& gridName) {
    auto* grid = window->findChild<ui::DBGrid*>(gridName);
    if (!grid)
        return 0;
    int rows = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        if (grid->rowViewportPosition(row) > grid->viewport()->height())
            break;
        ++rows;
    }
    return rows;
}

int runListWindowProbe(const QString& path, int rounds) {
    // A PostgreSQL database is named by a connection string; its server backend's CPU time counts too.
    const bool postgres = path.contains(QLatin1String("dbname="));
    QSqlDatabase db = postgres
                          ? hostdb::openPostgres(path, QLatin1String(kConnection), QStringLiteral("JSILVA"))
                          : hostdb::open(path, QLatin1String(kConnection), QStringLiteral("JSILVA"));
    if (postgres)
        Timing::alsoCount(PQbackendPID(db::postgresHandle(db)));
    bridge::libraryLoad();
    bridge::DBSync(&db);

    std::vector<Timing::Sample> openings;
    double memoryKb = 0;
    int rows = 0;
    for (int i = 0; i < rounds; ++i) {
        const double before = residentKb();
        Timing::Sample painted;
        // The stopwatch starts before executa_requisicao_manual is called, so each sample spans
        // the call up to the painted window.
        const Timing::Stopwatch watch; // installing the hook below takes no measurable time
        // The window is handed over shown; painting it renders the grid's first screen of rows.
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            window->grab();
            painted = watch.elapsed();
            // Only the first opening measures memory and rows: later openings reuse what the first
            // allocated.
            if (i == 0) {
                memoryKb = residentKb() - before;
                rows = visibleGridRows(window, QStringLiteral("DBGrid1"));
            }
            // Closing the window ends its modal run, so executa_requisicao_manual returns and the
            // next round can start.
            window->close();
        });
        bridge::executa_requisicao_manual(true);
        openings.push_back(painted);
    }
    bridge::LibExit();
    bridge::libraryUnload();
    db.close();
    // The handle is dropped before removeDatabase, which otherwise finds the connection still in
    // use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));

    const Timing::Sample first = openings.front();
    // The first opening is reported on its own, so the median skips it when there is more than one
    // round. With 5 rounds it is the median of openings 2 to 5; with 1 round it is the first
    // opening itself.
    const Timing::Sample median = Timing::median(
        std::vector<Timing::Sample>(openings.begin() + (openings.size() > 1 ? 1 : 0), openings.end()));
    // Eight fields (tag, first wall and CPU, median wall and CPU, memory, rows, rounds), in the
    // order measureListWindow reads them back.
    std::printf("%s %.6f %.6f %.6f %.6f %.0f %d %d\n", kProbeLine, first.wall, first.cpu, median.wall,
                median.cpu, memoryKb, rows, rounds);
    std::fflush(stdout);
    return 0;
}

ListWindowFigures measureListWindow(const QString& path, int rounds) {
    QProcess probe;
    probe.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--list-window-probe"), path, QStringLiteral("--rounds"), QString::number(rounds)});
    // The probe's own warnings (the offscreen platform's) are shown only when it fails.
    if (!probe.waitForFinished(600000) || probe.exitCode() != 0)
        throw std::runtime_error("the list window probe failed on " + path.toStdString() + ":\n" +
                                 probe.readAllStandardError().toStdString());
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        // Warnings and other output lines are skipped; the first line with eight fields and the
        // tag gives the figures.
        if (f.size() != 8 || f[0] != kProbeLine)
            continue;
        ListWindowFigures figures;
        figures.first = {f[1].toDouble(), f[2].toDouble()};
        figures.median = {f[3].toDouble(), f[4].toDouble()};
        figures.memoryKb = f[5].toDouble();
        figures.rows = f[6].toInt();
        figures.rounds = f[7].toInt();
        return figures;
    }
    throw std::runtime_error("the list window probe printed no figures for " + path.toStdString());
}
