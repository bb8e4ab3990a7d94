/*
 * Measures many clerks saving at once on a PostgreSQL server, with both sides in this one
 * executable. measureClerks builds a fresh fixture database holding one requisition header per
 * save and stock for all but clerks/2 of the saves, then starts one clerk process per clerk, each
 * getting the connection string on its standard input. It waits for every clerk's "ready" line
 * before it creates the go file, so no clerk starts saving while another is still connecting. Each
 * clerk (runClerkProbe) saves its items, then prints one CLERK line of counts. The parent sums
 * those lines and reopens the database to check the stock afterwards.
 */
#include "PgClerks.h"

#include "ItemSaver.h"
#include "Timing.h"

#include "hostdb/Fixture.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/PostgresDatabase.h"
#include "platform/db/Session.h"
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
#include <vector>

namespace {

using namespace hostdb::fixture;

constexpr int kAno = 2024, kFirstNumero = 10;
constexpr char kProbeLine[] = "CLERK";
const char* const kStockMessage = "Quantidade de estoque insuficiente!";

// Runs one query, adapted by forDatabase, and returns the first column of its first row, or a null
// QVariant when there is no row; throws with the driver's message when the query fails.
QVariant scalar(const QSqlDatabase& db, const QString& standIn) {
    QSqlQuery q(db);
    if (!q.exec(hostdb::forDatabase(db, standIn)))
        throw std::runtime_error(q.lastError().text().toStdString());
    return q.next() ? q.value(0) : QVariant();
}

// The current stock of the bearing in the maintenance warehouse. It is read before and after the
// clerks run, and their difference is compared with the items stored.
double balance(const QSqlDatabase& db) {
    return scalar(db, QStringLiteral("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(%1, %2, NULL) FROM DUAL")
                          .arg(rolamento)
                          .arg(almoxManutencao))
        .toDouble();
}

} // namespace

// The clerk side. Timing covers only the save loop, not the connection, the saver's setup or the
// wait for the go file.
int runClerkProbe(int numero, int saves, const QString& goFile) {
    // The connection string comes on standard input: a command line is visible to every local user.
    std::string line;
    std::getline(std::cin, line);
    const QString conninfo = QString::fromStdString(line).trimmed();
    const QString name = QStringLiteral("bench_clerk");
    // A refusal counts as a stock refusal only when the last message starts with the stock
    // message; any other refusal goes to otherRefusals, which makes the parent throw.
    int stored = 0, refused = 0, otherRefusals = 0;
    double seconds = 0;
    {
        QSqlDatabase db = hostdb::openPostgres(conninfo, name, QStringLiteral("JSILVA"));
        {
            db::Session session(QStringLiteral("Data_Base"));
            session.adoptHandle(&db);
            ui::ScriptedPresenter messages;
            bench::ItemSaver saver(kAno, numero,
                                   {rolamento, almoxManutencao, 1, QStringLiteral("PC"), empPecas, 100});
            // The parent reads this line before it creates the go file, so it must be printed and
            // flushed only after the connection and the saver are ready.
            std::printf("ready\n");
            std::fflush(stdout);
            // Polls every 2 ms, so all clerks start within a few milliseconds of the go file
            // appearing.
            while (!QFile::exists(goFile))
                QThread::msleep(2);
            const Timing::Stopwatch watch;
            for (int i = 0; i < saves; ++i) {
                // The saver already holds requisition numero from its construction; each later
                // save opens the next number, numero + i.
                if (i > 0)
                    saver.open(numero + i);
                saver.prepare(false);
                // Cleared before each save so that messages.last() is a message from this save,
                // not from an earlier one.
                messages.clear();
                if (saver.trySave())
                    ++stored;
                else if (messages.last().text.startsWith(QLatin1String(kStockMessage)))
                    ++refused;
                else
                    ++otherRefusals;
            }
            seconds = watch.elapsed().wall;
        }
        // The session goes out of scope first, then the connection is closed, and the QSqlDatabase
        // handle is gone before removeDatabase, which Qt requires.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Five space-separated fields: the tag, stored, refused, other refusals and seconds. The
    // parent skips any line that does not have exactly this shape.
    std::printf("%s %d %d %d %.6f\n", kProbeLine, stored, refused, otherRefusals, seconds);
    std::fflush(stdout);
    return 0;
}

ClerkFigures measureClerks(const QString& conninfo, int clerks, int saves) {
    ClerkFigures f;
    f.clerks = clerks;
    const QString setup = QStringLiteral("bench_clerks_setup");
    QString target;
    double before = 0;
    {
        QSqlDatabase db = hostdb::openPostgresFixture(conninfo, setup, QStringLiteral("JSILVA"));
        // libpq lets a keyword given again override the first, so appending dbname points the
        // clerks at the fixture database the setup connection opened.
        target = conninfo + QStringLiteral(" dbname=") + db.databaseName();
        QSqlQuery q(db);
        // One header per save, numbered consecutively from kFirstNumero. For example, 8 clerks
        // saving 3 items each make 24 headers numbered 10 to 33.
        for (int i = 0; i < clerks * saves; ++i)
            if (!q.exec(hostdb::forDatabase(
                    db, QStringLiteral(
                            "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                            "RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, "
                            "CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) VALUES (%1, %2, "
                            "'2024-06-10 08:00:00', 'JSILVA', 0, 'M', 'MANUAL', 1, 1, 1, 0)")
                            .arg(kAno)
                            .arg(kFirstNumero + i))))
                throw std::runtime_error(q.lastError().text().toStdString());
        // The last units: all the clerks' saves but clerks/2 fit.
        const double units = double(clerks * saves - clerks / 2);
        // Enters the difference between the wanted units and the fixture's current balance, so the
        // balance becomes exactly `units` whatever stock the fixture started with. With 8 clerks
        // of 3 saves: 24 − 8/2 = 20 units, so 4 saves must be refused. With one clerk, 1/2 is 0
        // and every save fits.
        if (!q.exec(hostdb::forDatabase(
                db, QStringLiteral(
                        "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                        "DATA, QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (%1, %2, '2024-01-02 00:00:00', "
                        "%3, 10, 'ENT')")
                        .arg(rolamento)
                        .arg(almoxManutencao)
                        .arg(units - balance(db)))))
            throw std::runtime_error(q.lastError().text().toStdString());
        // Read back after the insert rather than assumed to equal `units`.
        before = balance(db);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(setup);

    QTemporaryDir dir;
    const QString go = dir.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> probes;
    for (int i = 0; i < clerks; ++i) {
        probes.push_back(std::make_unique<QProcess>());
        // Clerk i's range starts at kFirstNumero + i*saves, so the ranges never overlap: with 3
        // saves, clerk 2 uses headers 16, 17 and 18.
        probes.back()->start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--clerk-probe"), QStringLiteral("--clerk-number"),
                              QString::number(kFirstNumero + i * saves), QStringLiteral("--clerk-saves"),
                              QString::number(saves), QStringLiteral("--clerk-go"), go});
        // The connection string goes on standard input and the write channel is then closed. The
        // clerk reads exactly one line.
        probes.back()->write(target.toUtf8() + '\n');
        probes.back()->closeWriteChannel();
    }
    // Each clerk gets up to 120 s to print its first line, and that line must be "ready". A
    // failure throws with the clerk's standard error.
    for (auto& probe : probes)
        if (!probe->waitForReadyRead(120000) || probe->readLine().trimmed() != "ready")
            throw std::runtime_error("a clerk did not get ready:\n" +
                                     probe->readAllStandardError().toStdString());
    // Opening the temporary QFile for writing creates the go file, which releases every clerk at
    // once. The file lies in the QTemporaryDir and is removed with it.
    QFile(go).open(QIODevice::WriteOnly);
    for (auto& probe : probes) {
        // Each clerk is waited on in turn, up to 600 s per wait, and must exit with code 0.
        if (!probe->waitForFinished(600000) || probe->exitCode() != 0)
            throw std::runtime_error("a clerk failed:\n" + probe->readAllStandardError().toStdString());
        bool read = false;
        for (const QByteArray& line : probe->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> v = line.trimmed().split(' ');
            if (v.size() != 5 || v[0] != kProbeLine)
                continue;
            if (v[3].toInt() != 0)
                throw std::runtime_error("a clerk's save was refused with another message than the stock's");
            f.stored += v[1].toInt();
            f.refused += v[2].toInt();
            // The figure is the longest of the clerks' own loop times; the parent does not time
            // the run itself.
            f.seconds = std::max(f.seconds, v[4].toDouble());
            read = true;
        }
        if (!read)
            throw std::runtime_error("a clerk printed no figures:\n" +
                                     probe->readAllStandardError().toStdString());
    }

    {
        QSqlDatabase db = hostdb::openPostgres(target, setup, QStringLiteral("JSILVA"));
        // Counts the stock rows, across all materials and warehouses, whose current balance is
        // negative.
        f.belowZero = scalar(db, QStringLiteral("SELECT COUNT(*) FROM TORVA_MAT__ESTOQUE E WHERE "
                                                "TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL, "
                                                "E.CODIGO_ALMOXARIFADO, NULL) < 0"))
                          .toInt();
        // The 1 + offset on both sides is there because qFuzzyCompare does not work when a value
        // is zero. Example: before 20, after 0, 20 stored gives 21 against 21, so the check
        // passes.
        f.balanced = qFuzzyCompare(1 + before - balance(db), 1 + double(f.stored));
        db.close();
    }
    QSqlDatabase::removeDatabase(setup);
    return f;
}
