/*
 * Measures saving items when several clerks save against the same stock at once, each clerk a
 * process of its own. measureManyClerks prepares a fixture database (a SQLite file or PostgreSQL)
 * and starts `clerks` copies of this executable as probes. It hands each probe the target on stdin
 * and waits for every "ready", then creates a go file so all start together. It sums the MANYCLERK
 * lines they print and then checks the stock. measureSaveWithListOpen times saves in this process
 * with and without the list open. runManyClerkFigures runs both at quick or full sizes and prints
 * the results and the RATIO and FIGURE lines.
 */
#include "ManyClerks.h"

#include "BenchOutput.h"
#include "ItemSaver.h"
#include "Timing.h"

#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/dialect/SharedAccess.h"
#include "platform/ui/ScriptedPresenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace hostdb::fixture;

constexpr int kAno = 2024, kFirstNumero = 10;
constexpr char kProbeLine[] = "MANYCLERK";
constexpr char kFilePrefix[] = "file:";
const char* const kStockMessage = "Quantidade de estoque insuficiente!";

// The list as a clerk leaves it open: every header, newest first, read a screen at a time.
QStringList listStatement() {
    // Only the list's columns are selected, ordered newest first over every header.
    return {QStringLiteral("SELECT ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, RETIRANTE, DOCUMENTO"),
            QStringLiteral("FROM TORVA_MAT.REQUISICAO ORDER BY ANO_REQUISICAO DESC, NUMERO_REQUISICAO DESC")};
}

QSqlDatabase openTarget(const QString& target, const QString& name) {
    // A "file:" prefix names a SQLite file, and the path follows it; "file:/tmp/x/clerks.sqlite"
    // opens /tmp/x/clerks.sqlite. Anything else is a PostgreSQL connection string.
    if (target.startsWith(QLatin1String(kFilePrefix)))
        return hostdb::open(target.mid(int(qstrlen(kFilePrefix))), name, QStringLiteral("JSILVA"));
    return hostdb::openPostgres(target, name, QStringLiteral("JSILVA"));
}

void exec(const QSqlDatabase& db, const QString& standIn) {
    QSqlQuery q(db);
    // The statement goes through hostdb::forDatabase for this connection before it runs; a failure
    // throws with the driver's text.
    if (!q.exec(hostdb::forDatabase(db, standIn)))
        throw std::runtime_error(q.lastError().text().toStdString());
}

QVariant scalar(const QSqlDatabase& db, const QString& standIn) {
    QSqlQuery q(db);
    if (!q.exec(hostdb::forDatabase(db, standIn)))
        throw std::runtime_error(q.lastError().text().toStdString());
    // No row gives an empty QVariant, which converts to 0 or an empty value.
    return q.next() ? q.value(0) : QVariant();
}

double balance(const QSqlDatabase& db) {
    // The current stock of the bearing (rolamento) in the almoxManutencao warehouse, as the
    // database's own balance function returns it.
    return scalar(db, QStringLiteral("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(%1, %2, NULL) FROM DUAL")
                          .arg(rolamento)
                          .arg(almoxManutencao))
        .toDouble();
}

// A fresh fixture database for the clerks: their requisitions, `headers` more headers of another year
// for the list, and `units` bearings in the warehouse. Returns what a clerk opens.
QString prepareDatabase(const QString& pgConninfo, const QTemporaryDir& dir, int requisitions, int headers,
                        double units) {
    const QString name = QStringLiteral("bench_many_clerks_setup");
    QString target;
    {
        QSqlDatabase db;
        // An empty connection string means SQLite: a new file in the temporary directory with the
        // fixture loaded.
        if (pgConninfo.isEmpty()) {
            const QString path = dir.filePath(QStringLiteral("clerks.sqlite"));
            db = hostdb::open(path, name, QStringLiteral("JSILVA"));
            hostdb::loadFixture(hostdb::handle(db));
            target = QLatin1String(kFilePrefix) + path;
        } else {
            db = hostdb::openPostgresFixture(pgConninfo, name, QStringLiteral("JSILVA"));
            // The fixture is created in a database of its own, so the clerks' target appends its
            // name to the connection string.
            target = pgConninfo + QStringLiteral(" dbname=") + db.databaseName();
        }
        const QString insert = QStringLiteral(
            "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, RETIRANTE, "
            "ATENDIDA, "
            "TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, "
            "AUTOMATICO) WITH RECURSIVE N(I) AS (SELECT %1 UNION ALL SELECT I + 1 FROM N WHERE I < %2) "
            "SELECT %3, I, '2024-06-10 08:00:00', 'JSILVA', 0, 'M', 'MANUAL', 1, 1, 1, 0 FROM N");
        exec(db, insert.arg(kFirstNumero).arg(kFirstNumero + requisitions - 1).arg(kAno));
        if (headers > 0)
            exec(db, insert.arg(1).arg(headers).arg(kAno - 1));
        // An entry movement of units minus the current balance brings the stock to exactly
        // `units`; a fixture balance of 5 and 156 units give a movement of 151.
        exec(db, QStringLiteral(
                     "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                     "DATA, QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (%1, %2, '2024-01-02 00:00:00', "
                     "%3, 10, 'ENT')")
                     .arg(rolamento)
                     .arg(almoxManutencao)
                     .arg(units - balance(db)));
        db.close();
    }
    // Runs after the block, once the last handle on the setup connection is gone.
    QSqlDatabase::removeDatabase(name);
    return target;
}

} // namespace

int runManyClerkProbe(int numero, int saves, const QString& goFile, bool withList) {
    std::string line;
    // The target comes on the first line of stdin, which the parent writes right after starting
    // the probe.
    std::getline(std::cin, line);
    const QString target = QString::fromStdString(line).trimmed();
    const QString name = QStringLiteral("bench_many_clerk");
    int stored = 0, refused = 0, otherRefusals = 0, failed = 0;
    double seconds = 0, maxSave = 0;
    {
        QSqlDatabase db = openTarget(target, name);
        {
            db::Session session(QStringLiteral("Data_Base"));
            session.adoptHandle(&db);
            ui::ScriptedPresenter messages;
            bench::ItemSaver saver(kAno, numero,
                                   {rolamento, almoxManutencao, 1, QStringLiteral("PC"), empPecas, 100});
            db::Dataset list;
            // The list is opened and its first rows read before "ready", so opening it is not part
            // of the timed saves.
            if (withList) {
                list.setSql(listStatement());
                list.open();
            }
            std::printf("ready\n");
            std::fflush(stdout);
            // Polls every 2 ms for the go file, so all the clerks start saving within a few
            // milliseconds of each other.
            while (!QFile::exists(goFile))
                QThread::msleep(2);
            const Timing::Stopwatch watch;
            for (int i = 0; i < saves; ++i) {
                const Timing::Stopwatch save;
                try {
                    if (i > 0)
                        saver.open(numero + i);
                    saver.prepare(false);
                    // Messages are cleared before each save, so the last one read after a refusal
                    // belongs to that save.
                    messages.clear();
                    if (saver.trySave())
                        ++stored;
                    else if (messages.last().text.startsWith(QLatin1String(kStockMessage)))
                        ++refused;
                    else
                        ++otherRefusals;
                } catch (const std::exception& e) {
                    // Every failure is counted, but only the first three are printed.
                    if (++failed <= 3)
                        std::fprintf(stderr, "save failed: %s\n", e.what());
                }
                // The longest save includes refused and failed saves, and lock waits show up in
                // it.
                maxSave = std::max(maxSave, save.elapsed().wall);
                // The clerk scrolls on in the list between saves.
                for (int row = 0; withList && row < 30 && !list.eof(); ++row)
                    list.next();
            }
            seconds = watch.elapsed().wall;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Seven fields (tag, stored, refused by stock, other refusals, failed, seconds, longest save),
    // in the order measureManyClerks reads them.
    std::printf("%s %d %d %d %d %.6f %.6f\n", kProbeLine, stored, refused, otherRefusals, failed, seconds,
                maxSave);
    std::fflush(stdout);
    return 0;
}

ManyClerkFigures measureManyClerks(const QString& pgConninfo, int clerks, int saves, int headers,
                                   bool withList) {
    ManyClerkFigures f;
    f.clerks = clerks;
    QTemporaryDir dir;
    // The last units: all the clerks' saves but clerks/2 fit.
    const QString target =
        prepareDatabase(pgConninfo, dir, clerks * saves, headers, double(clerks * saves - clerks / 2));

    const QString go = dir.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> probes;
    for (int i = 0; i < clerks; ++i) {
        probes.push_back(std::make_unique<QProcess>());
        QStringList args{QStringLiteral("--many-clerk-probe"),
                         QStringLiteral("--clerk-number"),
                         QString::number(kFirstNumero + i * saves),
                         QStringLiteral("--clerk-saves"),
                         QString::number(saves),
                         QStringLiteral("--clerk-go"),
                         go};
        if (withList)
            args << QStringLiteral("--clerk-list");
        probes.back()->start(QCoreApplication::applicationFilePath(), args);
        if (!probes.back()->waitForStarted(30000))
            throw std::runtime_error("a clerk did not start");
        // The target goes on stdin after start, followed by the newline the probe's getline needs.
        probes.back()->write(target.toUtf8() + '\n');
    }
    for (auto& probe : probes)
        if (!probe->waitForReadyRead(300000) || probe->readLine().trimmed() != "ready")
            throw std::runtime_error("a clerk did not get ready:\n" +
                                     probe->readAllStandardError().toStdString());
    // The temporary QFile creates the empty go file and closes it at the end of the statement,
    // which releases every clerk.
    QFile(go).open(QIODevice::WriteOnly);
    for (auto& probe : probes) {
        // Each clerk gets up to 900 s; a timeout or a nonzero exit aborts the whole measurement.
        if (!probe->waitForFinished(900000) || probe->exitCode() != 0)
            throw std::runtime_error("a clerk failed:\n" + probe->readAllStandardError().toStdString());
        bool read = false;
        for (const QByteArray& line : probe->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> v = line.trimmed().split(' ');
            if (v.size() != 7 || v[0] != kProbeLine)
                continue;
            // The figures only mean something if every refusal was the stock's, so any other
            // refusal aborts.
            if (v[3].toInt() != 0)
                throw std::runtime_error("a clerk's save was refused with another message than the stock's");
            f.stored += v[1].toInt();
            f.refused += v[2].toInt();
            f.failed += v[4].toInt();
            // Seconds is the slowest clerk's span, so saves per second is taken over the whole
            // run. maxSaveSeconds is the longest single save of any clerk.
            f.seconds = std::max(f.seconds, v[5].toDouble());
            f.maxSaveSeconds = std::max(f.maxSaveSeconds, v[6].toDouble());
            read = true;
        }
        if (!read)
            throw std::runtime_error("a clerk printed no figures:\n" +
                                     probe->readAllStandardError().toStdString());
        // A clerk's stderr, such as its first failed saves, is passed on even when it succeeded.
        const QByteArray errors = probe->readAllStandardError().trimmed();
        if (!errors.isEmpty())
            std::fprintf(stderr, "%s\n", errors.constData());
    }

    const QString name = QStringLiteral("bench_many_clerks_check");
    {
        QSqlDatabase db = openTarget(target, name);
        f.balanced =
            qFuzzyCompare(1 + double(clerks * saves - clerks / 2) - balance(db), 1 + double(f.stored));
        // Counts every stock row, of any material or warehouse, whose balance is negative.
        f.belowZero = scalar(db, QStringLiteral("SELECT COUNT(*) FROM TORVA_MAT__ESTOQUE E WHERE "
                                                "TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL, "
                                                "E.CODIGO_ALMOXARIFADO, NULL) < 0"))
                          .toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return f;
}

ListOpenSaveFigures measureSaveWithListOpen(const QString& pgConninfo, int saves, int headers) {
    ListOpenSaveFigures f;
    f.headers = headers;
    QTemporaryDir dir;
    // Two passes of `saves` saves each use a requisition of their own, and the stock covers them
    // all, so no save is refused.
    const QString target = prepareDatabase(pgConninfo, dir, 2 * saves, headers, double(2 * saves));
    const QString name = QStringLiteral("bench_list_open_save");
    {
        QSqlDatabase db = openTarget(target, name);
        {
            db::Session session(QStringLiteral("Data_Base"));
            session.adoptHandle(&db);
            ui::ScriptedPresenter messages;
            bench::ItemSaver saver(kAno, kFirstNumero,
                                   {rolamento, almoxManutencao, 1, QStringLiteral("PC"), empPecas, 100});
            int numero = kFirstNumero;
            db::Dataset list;
            list.setSql(listStatement());
            // Each save is the first after the list was opened (again), as when a clerk opens the list
            // and then saves an item.
            const auto timeSaves = [&](bool withList) {
                std::vector<Timing::Sample> samples;
                for (int i = 0; i < saves; ++i, ++numero) {
                    saver.open(numero);
                    saver.prepare(false);
                    if (withList) {
                        // The list is closed and reopened before each save, so every timed save is
                        // the first after opening it.
                        list.close();
                        list.open();
                    }
                    samples.push_back(Timing::once([&] { saver.save(); }));
                }
                return Timing::median(samples).wall;
            };
            // The pass without the list runs first, on requisitions 10 to 10+saves-1, and the pass
            // with the list takes the next ones.
            f.withoutList = timeSaves(false);
            f.withList = timeSaves(true);
            list.close();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return f;
}

namespace {

using bench::print;
using bench::ratio;
using bench::thousands;

void printClerks(const ManyClerkFigures& f, const QString& what) {
    print(
        QStringLiteral("    %1 clerk%2%3: %4 stored, %5 refused with the stock message, %6 failed, in %7 s; "
                       "%8 saves per second; longest save %9 s")
            .arg(f.clerks)
            .arg(f.clerks == 1 ? QString() : QStringLiteral("s"))
            .arg(what)
            .arg(f.stored)
            .arg(f.refused)
            .arg(f.failed)
            .arg(f.seconds, 0, 'f', 2)
            .arg(f.stored / std::max(f.seconds, 1e-9), 0, 'f', 1)
            .arg(f.maxSaveSeconds, 0, 'f', 3));
}

} // namespace

void runManyClerkFigures(const QString& pgConninfo, bool quick, const QString& prefix) {
    const int saves = quick ? 4 : 20;
    const int headers = quick ? 20000 : 1000000;
    // One clerk makes 8 × saves saves, as many as the eight clerks together, so the two rates
    // cover the same work.
    const ManyClerkFigures one = measureManyClerks(pgConninfo, 1, 8 * saves, 0, false);
    const ManyClerkFigures eight = measureManyClerks(pgConninfo, 8, saves, 0, false);
    const ManyClerkFigures listing = measureManyClerks(pgConninfo, 8, saves, headers, true);
    const ListOpenSaveFigures open = measureSaveWithListOpen(pgConninfo, quick ? 5 : 20, headers);
    print(QStringLiteral("Clerks at once, each a process with its own connection, issuing one bearing a save "
                         "from the same warehouse's last units"));
    printClerks(one, QString());
    printClerks(eight, QString());
    printClerks(listing, QStringLiteral(" each with the list of %1 headers open").arg(thousands(headers)));
    // Below-zero rows are summed over all three runs, and "yes" needs all three balances to match.
    const int belowZero = one.belowZero + eight.belowZero + listing.belowZero;
    print(QStringLiteral("    stock rows below zero afterwards: %1; stock fallen by what was stored: %2")
              .arg(belowZero)
              .arg(one.balanced && eight.balanced && listing.balanced ? QStringLiteral("yes")
                                                                      : QStringLiteral("NO")));
    print(
        QStringLiteral("Item save as the first after the list of %1 headers was opened: %2 ms, with no list "
                       "open %3 ms (wall time, median)")
            .arg(thousands(headers))
            .arg(open.withList * 1000, 0, 'f', 2)
            .arg(open.withoutList * 1000, 0, 'f', 2));
    print(QStringLiteral("Targets: %1save-with-1m-list-open-vs-none <= 1.20, %1clerks-8-failed-saves = 0, "
                         "%1lock-wait-max-seconds <= %2, %1stock-rows-below-zero = 0")
              .arg(prefix)
              .arg(double(dialect::kBusyTimeoutMilliseconds) / 1000, 0, 'f', 1));
    print(QStringLiteral("RATIO %1save-with-1m-list-open-vs-none %2")
              .arg(prefix, ratio(open.withList, open.withoutList)));
    // Failed saves are counted from the two eight-clerk runs.
    print(QStringLiteral("FIGURE %1clerks-8-failed-saves %2").arg(prefix).arg(listing.failed + eight.failed));
    print(QStringLiteral("FIGURE %1lock-wait-max-seconds %2")
              .arg(prefix)
              .arg(std::max({one.maxSaveSeconds, eight.maxSaveSeconds, listing.maxSaveSeconds}), 0, 'f', 3));
    print(QStringLiteral("FIGURE %1saves-per-second-1-clerk %2")
              .arg(prefix)
              .arg(one.stored / one.seconds, 0, 'f', 1));
    print(QStringLiteral("FIGURE %1saves-per-second-8-clerks %2")
              .arg(prefix)
              .arg(eight.stored / eight.seconds, 0, 'f', 1));
    print(QStringLiteral("FIGURE %1stock-rows-below-zero %2").arg(prefix).arg(belowZero));
}
