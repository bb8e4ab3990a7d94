/*
 * Times saving one requisition item two ways on the same database. One way goes through ItemSaver,
 * as the application saves; the other directly replays, in one transaction, the statements a
 * recorded save sent. It sets up a requisition header of its own and records a first save. It then
 * alternates the two ways round after round, removing the item before each save. It reports the
 * median of each way and the number of statements replayed, and removes the header and item at the
 * end.
 */
#include "ItemSave.h"

#include "ItemSaver.h"
#include "PgRawStatements.h"
#include "RawStatements.h"

#include "hostdb/HostDatabase.h"
#include "platform/db/PostgresConnection.h"
#include "platform/db/StatementTrace.h"

#include <QElapsedTimer>

#include <functional>

namespace {

// A requisition of its own, far from the demo data, removed again at the end.
constexpr int kAno = 2099, kNumero = 1;
// Oil from the branch's central warehouse (negative stock allowed), charged to fuel and the fleet.
constexpr int kMaterial = 1004, kAlmoxarifado = 3, kEmpenho = 3004, kObjetoCusto = 102;

// The database straight: a statement without results, and a recorded save's statements in a
// transaction of their own.
struct Straight {
    // Runs one statement that returns no rows.
    std::function<void(const QString&)> exec;
    // Converts a recorded save into statements for the direct side and stores their count.
    std::function<void(const std::vector<db::TraceEntry>&)> record;
    // Replays the converted statements inside a transaction.
    std::function<void()> save;
};

Straight straightOnSqlite(const QSqlDatabase& db, int& statements) {
    sqlite3* h = hostdb::handle(db);
    // Shared by the record and save closures, so what record converts is what save later runs.
    auto raw = std::make_shared<std::vector<bench::RawStatement>>();
    return {[h](const QString& sql) { bench::execRaw(h, sql); },
            [raw, &statements](const std::vector<db::TraceEntry>& entries) {
                *raw = bench::rawStatements(entries);
                statements = int(raw->size());
            },
            [h, raw] {
                // BEGIN IMMEDIATE takes SQLite's write lock at the start rather than at the first
                // write.
                bench::execRaw(h, QStringLiteral("BEGIN IMMEDIATE"));
                bench::runRaw(h, *raw);
                bench::execRaw(h, QStringLiteral("COMMIT"));
            }};
}

Straight straightOnPostgres(const QSqlDatabase& db, int& statements) {
    pg_conn* conn = db::postgresHandle(db);
    auto raw = std::make_shared<std::vector<bench::PgRawStatement>>();
    return {[conn](const QString& sql) { bench::execPg(conn, sql); },
            [raw, &statements](const std::vector<db::TraceEntry>& entries) {
                *raw = bench::pgRawStatements(entries);
                statements = int(raw->size());
            },
            [conn, raw] {
                bench::execPg(conn, QStringLiteral("BEGIN"));
                bench::runPgRaw(conn, *raw);
                bench::execPg(conn, QStringLiteral("COMMIT"));
            }};
}

} // namespace

ItemSave::Figures ItemSave::measure(const QSqlDatabase& db, int rounds, double budgetSeconds) {
    Figures f;
    // A PostgreSQL handle decides the side; without one the connection is taken as SQLite.
    const Straight straight =
        db::postgresHandle(db) ? straightOnPostgres(db, f.statements) : straightOnSqlite(db, f.statements);
    const QString removeItem =
        QStringLiteral("DELETE FROM TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = %1 AND "
                       "NUMERO_REQUISICAO = %2")
            .arg(kAno)
            .arg(kNumero);
    const QString removeHeader =
        QStringLiteral(
            "DELETE FROM TORVA_MAT__REQUISICAO WHERE ANO_REQUISICAO = %1 AND NUMERO_REQUISICAO = %2")
            .arg(kAno)
            .arg(kNumero);
    // Each statement is passed through hostdb::forDatabase before it is sent.
    const auto exec = [&](const QString& standIn) { straight.exec(hostdb::forDatabase(db, standIn)); };
    // Removing first clears an item or header left behind by an earlier run, so the insert that
    // follows does not meet an existing key.
    exec(removeItem);
    exec(removeHeader);
    exec(QStringLiteral(
             "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, RETIRANTE, "
             "ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, "
             "CODIGO_EMPRESA, AUTOMATICO) VALUES (%1, %2, '2024-06-10 08:00:00', 'JSILVA', 0, 'M', "
             "'MANUAL', 1, 1, 1, 0)")
             .arg(kAno)
             .arg(kNumero));

    {
        bench::ItemSaver saver(kAno, kNumero,
                               {kMaterial, kAlmoxarifado, 2, QStringLiteral("L"), kEmpenho, kObjetoCusto});
        // A first save, recorded: the statements the straight side sends.
        saver.prepare(true);
        {
            // The recorder's scope covers only this save, so its entries are that save's
            // statements.
            db::StatementTrace::Recorder recorder;
            saver.save();
            straight.record(recorder.entries());
        }

        std::vector<Timing::Sample> path, raw;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < rounds; ++i) {
            // After one round the count is capped to what fits in the budget: a budget of 10 s and
            // a first round of 0.5 s allow at most 20 rounds, and never fewer than 1.
            if (i == 1)
                rounds =
                    std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
            // The item is removed before each save, so both ways insert the same item afresh.
            exec(removeItem);
            raw.push_back(Timing::once(straight.save));
            exec(removeItem);
            saver.prepare(true);
            path.push_back(Timing::once([&] { saver.save(); }));
        }
        f.path = Timing::median(path);
        f.raw = Timing::median(raw);
        // Reports the rounds actually run, which the budget may have lowered.
        f.rounds = rounds;
    }
    exec(removeItem);
    exec(removeHeader);
    return f;
}
