#pragma once
// A requisition of the stand-in fixture open as the item checks see it: the company list, the header
// and its item dataset (saved through the item save checks), a stand-in for the item window that
// records focus moves, locks and exit checks, and the statement trace and message presenter.

#include "support/HostFixture.h"

#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/ScriptedPresenter.h"
#include "requisition/ChargingHost.h"
#include "requisition/ChargingRules.h"
#include "requisition/ItemLookups.h"
#include "requisition/ItemSaveChecks.h"
#include "requisition/RequisitionRecords.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <optional>
#include <stdexcept>

using namespace hostdb::fixture;

/// A host database file (or PostgreSQL database) opened by this process as a host would.
struct FileHost : HostFixture {
    struct Path {
        QString value;
    };
    explicit FileHost(const Path& path) : HostFixture(SharedDatabase{path.value}) {}
};

/// The item window as the checks see it; edits' texts follow the item unless a test typed into them.
class FakeItemWindow : public requisition::ChargingHost {
public:
    int plano = 0;
    bool assetPanel = false;
    db::Dataset* item = nullptr;
    std::optional<QString> typedMaterial;
    std::optional<QString> typedCommitment;
    /// What ValidaAlmoxarifado answers; empty after "its own message".
    QString warehouseName = QStringLiteral("ALMOXARIFADO CENTRAL");
    QString focus; // object name of the edit that last took the focus
    std::optional<bool> costObjectLocked;
    QStringList calls; // exit checks and ValidaAlmoxarifado as they ran

    int plano_contas_unificado() const override { return plano; }
    bool assetPanelVisible() const override { return assetPanel; }
    QString materialText() const override {
        return typedMaterial ? *typedMaterial : item->fieldByName("CODIGO_MATERIAL").asString();
    }
    QString commitmentText() const override {
        return typedCommitment ? *typedCommitment : item->fieldByName("CODIGO_EMPENHO").asString();
    }
    QString ValidaAlmoxarifado(double almoxarifado, double empresa, double material) override {
        calls
            << QStringLiteral("ValidaAlmoxarifado(%1, %2, %3)").arg(almoxarifado).arg(empresa).arg(material);
        return warehouseName;
    }
    void showChosenValue(const QString& column) override { calls << QStringLiteral("show ") + column; }
    void lockCostObject(bool locked) override { costObjectLocked = locked; }
    void focusMaterial() override { focus = QStringLiteral("DBEdit1"); }
    void focusWarehouse() override { focus = QStringLiteral("DBEdit4"); }
    void focusQuantity() override { focus = QStringLiteral("DBEdit2"); }
    void focusAsset() override { focus = QStringLiteral("edtBem"); }
    void focusCommitment() override { focus = QStringLiteral("DBEdit6"); }
    void focusCostObject() override { focus = QStringLiteral("DBEdit3"); }
    void focusUnit() override { focus = QStringLiteral("DBEdit11"); }
    void DBEdit1Exit() override { calls << QStringLiteral("DBEdit1Exit"); }
    void DBEdit4Exit() override { calls << QStringLiteral("DBEdit4Exit"); }
};

struct ItemFixture {
    /// On a fresh in-memory fixture database.
    explicit ItemFixture(const QString& user = QStringLiteral("JSILVA"))
        : memory_(std::make_unique<HostFixture>(user)), db(memory_->db), session(memory_->session.get()),
          charging(sources(), window), checks(sources(), window, charging),
          lookups(sources(), window, charging) {}
    /// On a database file that other connections share, as a second host process would have it.
    explicit ItemFixture(const FileHost::Path& file)
        : file_(std::make_unique<FileHost>(file)), db(file_->db), session(file_->session.get()),
          charging(sources(), window), checks(sources(), window, charging),
          lookups(sources(), window, charging) {}

    /// Runs a statement straight on the database (test data); fails the test when it fails.
    void exec(const QString& sql) {
        QSqlQuery query(db);
        if (!query.exec(hostdb::forDatabase(db, sql)))
            throw std::runtime_error(query.lastError().text().toStdString());
    }
    QVariant value(const QString& sql) {
        QSqlQuery query(db);
        if (!query.exec(hostdb::forDatabase(db, sql)) || !query.next())
            return {};
        return query.value(0);
    }

    /// A manual requisition 2024/numero without items, not yet fulfilled.
    void addHeader(int numero, int empresa = matriz, int funcionario = joao, int movimentacao = tmConsumo) {
        exec(QStringLiteral(
                 "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, AUTORIZANTE, "
                 "RETIRANTE, ATENDIDA, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, "
                 "CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) VALUES (2024, %1, "
                 "'2024-06-10 08:00:00', 'DOCUMENTO', 'JSILVA', 0, 'M', 'MANUAL', %3, %4, %2, 0)")
                 .arg(numero)
                 .arg(empresa)
                 .arg(funcionario)
                 .arg(movimentacao));
    }

    /// Opens the company list on company `empresa`, the header `numero` of 2024 and its items.
    void open(int numero, int empresa = matriz) {
        Q_Empresa.setSql(requisition::empresaSelectSql());
        Q_Empresa.open();
        Q_Empresa.locate(QStringLiteral("codigo_empresa"), empresa);
        requisition::configureRequisicao(Q_Requisicao, headerUpdates);
        Q_Requisicao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
        Q_Requisicao.open();
        if (!Q_Requisicao.locate(QStringLiteral("NUMERO_REQUISICAO"), numero))
            throw std::runtime_error("no such requisition");
        requisition::configureItemRequisicao(Q_Item_Requisicao, itemUpdates);
        Q_Item_Requisicao.paramByName(QStringLiteral("ANO")).setAsFloat(2024);
        Q_Item_Requisicao.paramByName(QStringLiteral("NUMERO")).setAsFloat(numero);
        Q_Item_Requisicao.beforePost = [this](db::Dataset& item) {
            checks.Q_Item_RequisicaoBeforePost(item);
        };
        Q_Item_Requisicao.open();
        window.item = &Q_Item_Requisicao;
    }

    /// A new item as the window leaves it after typing; null arguments stay empty.
    void newItem(const QVariant& material, const QVariant& almoxarifado, const QVariant& quantidade,
                 const QVariant& unidade, const QVariant& empenho, const QVariant& objetoCusto = {}) {
        Q_Item_Requisicao.append();
        set("CODIGO_MATERIAL", material);
        set("CODIGO_ALMOXARIFADO", almoxarifado);
        set("QUANTIDADE_DIGITADA_RET", quantidade);
        set("CODIGO_UNIDADE_DIGITADA_RET", unidade);
        set("CODIGO_EMPENHO", empenho);
        set("CODIGO_OBJETO_CUSTO", objetoCusto);
    }
    void set(const char* column, const QVariant& value) { item(column).setValue(value); }
    db::Field& item(const char* column) { return Q_Item_Requisicao.fieldByName(QString::fromUtf8(column)); }

    /// Stores the item as the item window's Grava does: post and apply inside one transaction,
    /// rolled back when anything fails.
    void save() {
        session->startTransaction();
        try {
            Q_Item_Requisicao.post();
            Q_Item_Requisicao.applyUpdates();
            session->commit();
        } catch (...) {
            if (session->inTransaction())
                session->rollback();
            throw;
        }
        Q_Item_Requisicao.commitUpdates();
    }
    /// True when saving was refused by a rule (the silent abort).
    bool refused() {
        try {
            save();
        } catch (const db::EAbort&) {
            return true;
        }
        return false;
    }
    int storedItems() {
        return value(QStringLiteral("SELECT COUNT(*) FROM TORVA_MAT__ITEM_REQUISICAO")).toInt();
    }

    requisition::RequisitionSources sources() { return {&Q_Requisicao, &Q_Empresa, &novo}; }

    std::unique_ptr<HostFixture> memory_;
    std::unique_ptr<FileHost> file_;
    QSqlDatabase db;
    db::Session* session;
    ui::ScriptedPresenter messages;
    db::StatementTrace::Recorder trace;
    db::Dataset Q_Empresa;
    db::Dataset Q_Requisicao;
    db::Dataset Q_Item_Requisicao;
    db::UpdateSql headerUpdates;
    db::UpdateSql itemUpdates;
    bool novo = false;
    FakeItemWindow window;
    requisition::ChargingRules charging;
    requisition::ItemSaveChecks checks;
    requisition::ItemLookups lookups;
};
