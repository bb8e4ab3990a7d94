#include "ItemSave.h"

#include "BenchItemWindow.h"
#include "RawStatements.h"

#include "hostdb/HostDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/UpdateSql.h"
#include "platform/dialect/OracleDialect.h"
#include "requisition/ChargingRules.h"
#include "requisition/ItemSaveChecks.h"
#include "requisition/RequisitionRecords.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QElapsedTimer>

#include <stdexcept>

namespace {

using bench::execRaw;

// A requisition of its own, far from the demo data, removed again at the end.
constexpr int kAno = 2099, kNumero = 1;
// Oil from the branch's central warehouse (negative stock allowed), charged to fuel and the fleet.
constexpr int kMaterial = 1004, kAlmoxarifado = 3, kEmpenho = 3004, kObjetoCusto = 102;

void runInTransaction(sqlite3* h, const std::vector<bench::RawStatement>& statements) {
    execRaw(h, QStringLiteral("BEGIN IMMEDIATE"));
    bench::runRaw(h, statements);
    execRaw(h, QStringLiteral("COMMIT"));
}

} // namespace

ItemSave::Figures ItemSave::measure(const QSqlDatabase& db, int rounds, double budgetSeconds) {
    sqlite3* h = hostdb::handle(db);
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
    execRaw(h, removeItem);
    execRaw(h, removeHeader);
    execRaw(h, QStringLiteral(
                   "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, RETIRANTE, "
                   "ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, "
                   "CODIGO_EMPRESA, AUTOMATICO) VALUES (%1, %2, '2024-06-10 08:00:00', 'JSILVA', 0, 'M', "
                   "'MANUAL', 1, 1, 1, 0)")
                   .arg(kAno)
                   .arg(kNumero));

    db::Dataset empresa, header, item;
    empresa.setSql({QStringLiteral("SELECT 1 CODIGO_EMPRESA FROM DUAL")});
    empresa.open();
    header.setSql(
        {QStringLiteral("SELECT R.*, 0 REQUER_OBJETO_CUSTO FROM TORVA_MAT.REQUISICAO R"),
         QStringLiteral("WHERE ANO_REQUISICAO = %1 AND NUMERO_REQUISICAO = %2").arg(kAno).arg(kNumero)});
    header.open();
    db::UpdateSql updates;
    requisition::configureItemRequisicao(item, updates);
    item.paramByName(QStringLiteral("ANO")).setAsFloat(kAno);
    item.paramByName(QStringLiteral("NUMERO")).setAsFloat(kNumero);
    bool novo = false;
    bench::BenchItemWindow window(kMaterial, kEmpenho);
    const requisition::RequisitionSources sources{&header, &empresa, &novo};
    requisition::ChargingRules charging(sources, window);
    requisition::ItemSaveChecks checks(sources, window, charging);
    item.beforePost = [&](db::Dataset& row) { checks.Q_Item_RequisicaoBeforePost(row); };
    db::Session& session = item.session();

    auto saveOnce = [&] {
        session.startTransaction();
        try {
            item.post();
            item.applyUpdates();
            session.commit();
        } catch (...) {
            session.rollback();
            throw;
        }
        item.commitUpdates();
    };
    auto prepareItem = [&] {
        execRaw(h, removeItem);
        item.reopen();
        item.append();
        item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(kMaterial);
        item.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(kAlmoxarifado);
        item.fieldByName(QStringLiteral("QUANTIDADE_DIGITADA_RET")).setAsFloat(2);
        item.fieldByName(QStringLiteral("CODIGO_UNIDADE_DIGITADA_RET")).setAsString(QStringLiteral("L"));
        item.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(kEmpenho);
        item.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(kObjetoCusto);
    };

    // A first save, recorded: the statements the raw side sends.
    std::vector<bench::RawStatement> raw;
    prepareItem();
    {
        db::StatementTrace::Recorder recorder;
        saveOnce();
        raw = bench::rawStatements(recorder.entries());
    }

    std::vector<Timing::Sample> path, lite;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
        execRaw(h, removeItem);
        lite.push_back(Timing::once([&] { runInTransaction(h, raw); }));
        prepareItem();
        path.push_back(Timing::once(saveOnce));
    }
    item.close();
    execRaw(h, removeItem);
    execRaw(h, removeHeader);

    Figures f;
    f.path = Timing::median(path);
    f.sqlite = Timing::median(lite);
    f.statements = int(raw.size());
    f.rounds = rounds;
    return f;
}
