#include "ItemSave.h"

#include "hostdb/HostDatabase.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/UpdateSql.h"
#include "platform/dialect/OracleDialect.h"
#include "requisition/ChargingHost.h"
#include "requisition/ChargingRules.h"
#include "requisition/ItemSaveChecks.h"
#include "requisition/RequisitionRecords.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QElapsedTimer>

#include <stdexcept>

namespace {

// A requisition of its own, far from the demo data, removed again at the end.
constexpr int kAno = 2099, kNumero = 1;
// Oil from the branch's central warehouse (negative stock allowed), charged to fuel and the fleet.
constexpr int kMaterial = 1004, kAlmoxarifado = 3, kEmpenho = 3004, kObjetoCusto = 102;

void exec(sqlite3* h, const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "sqlite3_exec failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

// The item window as the save checks see it, under the commitments mode, with no asset asked for.
class BenchWindow : public requisition::ChargingHost {
public:
    int plano_contas_unificado() const override { return 0; }
    bool assetPanelVisible() const override { return false; }
    QString materialText() const override { return QString::number(kMaterial); }
    QString commitmentText() const override { return QString::number(kEmpenho); }
    QString ValidaAlmoxarifado(double, double, double) override {
        return QStringLiteral("ALMOXARIFADO CENTRAL CURITIBA");
    }
    void showChosenValue(const QString&) override {}
    void lockCostObject(bool) override {}
    void focusMaterial() override {}
    void focusWarehouse() override {}
    void focusQuantity() override {}
    void focusAsset() override {}
    void focusCommitment() override {}
    void focusCostObject() override {}
    void focusUnit() override {}
    void DBEdit1Exit() override {}
    void DBEdit4Exit() override {}
};

// One statement as the path sent it, translated once, with its values.
struct RawStatement {
    QByteArray sql;
    QList<QPair<QByteArray, QVariant>> binds; // ":NAME" and value
};

void bind(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QByteArray text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_double(stmt, index, value.toDouble());
    }
}

void runRaw(sqlite3* h, const std::vector<RawStatement>& statements) {
    exec(h, QStringLiteral("BEGIN IMMEDIATE"));
    long long sink = 0;
    for (const RawStatement& s : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(h, s.sql.constData(), int(s.sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(h));
        for (const auto& [name, value] : s.binds) {
            if (const int index = sqlite3_bind_parameter_index(stmt, name.constData()))
                bind(stmt, index, value);
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                sink += sqlite3_column_type(stmt, c);
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(h));
    }
    exec(h, QStringLiteral("COMMIT"));
    benchSink = benchSink + sink;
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
    exec(h, removeItem);
    exec(h, removeHeader);
    exec(h, QStringLiteral(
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
    BenchWindow window;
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
        exec(h, removeItem);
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
    std::vector<RawStatement> raw;
    prepareItem();
    {
        db::StatementTrace::Recorder recorder;
        saveOnce();
        for (const db::TraceEntry& entry : recorder.entries()) {
            if (entry.kind != db::TraceEntry::Kind::Statement)
                continue;
            const dialect::Translation& t = dialect::translate(entry.text);
            if (t.statements.size() != 1)
                throw std::runtime_error("a statement of the item save translates to several");
            RawStatement s;
            s.sql = t.statements.first().toUtf8();
            for (const auto& [name, value] : entry.params)
                s.binds.append({(QLatin1Char(':') + name.toUpper()).toUtf8(), value});
            raw.push_back(std::move(s));
        }
    }

    std::vector<Timing::Sample> path, lite;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (i == 1)
            rounds = std::min(rounds, std::max(1, int(budgetSeconds / (double(clock.nsecsElapsed()) / 1e9))));
        exec(h, removeItem);
        lite.push_back(Timing::once([&] { runRaw(h, raw); }));
        prepareItem();
        path.push_back(Timing::once(saveOnce));
    }
    item.close();
    exec(h, removeItem);
    exec(h, removeHeader);

    Figures f;
    f.path = Timing::median(path);
    f.sqlite = Timing::median(lite);
    f.statements = int(raw.size());
    f.rounds = rounds;
    return f;
}
