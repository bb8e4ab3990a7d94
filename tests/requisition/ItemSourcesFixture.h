#pragma once
// The requisition header, the company list and the item dataset as the list and requisition
// windows hold them, on the stand-in host database: what the item checks and the item window read.

#include "platform/db/Dataset.h"
#include "requisition/RequisitionRecords.h"
#include "requisition/RequisitionSources.h"
#include "support/HostFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class ItemSourcesFixture {
public:
    explicit ItemSourcesFixture(const QString& user = QStringLiteral("JSILVA")) : host(user) { configure(); }
    /// On a database other clerks share.
    explicit ItemSourcesFixture(const SharedDatabase& shared) : host(shared) { configure(); }
    void configure() {
        Q_Empresa.setObjectName(QStringLiteral("Q_Empresa"));
        Q_Empresa.setSql(requisition::empresaSelectSql());
        requisition::configureRequisicao(Q_Requisicao, headerUpdates);
        requisition::configureItemRequisicao(Q_Item_Requisicao, itemUpdates);
        sources = {&Q_Requisicao, &Q_Empresa, &novo};
    }

    /// Runs a statement on the host database directly (test data).
    void exec(const QString& sql) {
        QSqlQuery q(host.db);
        QVERIFY2(q.exec(hostdb::forDatabase(host.db, sql)), qPrintable(q.lastError().text()));
    }
    QVariant scalar(const QString& sql) {
        QSqlQuery q(host.db);
        if (!q.exec(hostdb::forDatabase(host.db, sql)) || !q.next())
            return QVariant();
        return q.value(0);
    }

    /// Makes requisition `numero` of 2024 the current header, its company the chosen one, and opens
    /// its items.
    void openRequisition(int company, int numero) {
        Q_Empresa.open();
        QVERIFY(Q_Empresa.locate(QStringLiteral("codigo_empresa"), company));
        Q_Requisicao.close();
        Q_Requisicao.paramByName(QStringLiteral("ATENDIDA")).setAsString(QStringLiteral("S"));
        Q_Requisicao.paramByName(QStringLiteral("NAO_ATENDIDA")).setAsString(QStringLiteral("S"));
        Q_Requisicao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
        Q_Requisicao.open();
        QVERIFY(Q_Requisicao.locate(QStringLiteral("NUMERO_REQUISICAO"), numero));
        Q_Item_Requisicao.close();
        Q_Item_Requisicao.paramByName(QStringLiteral("ANO")).setAsFloat(2024);
        Q_Item_Requisicao.paramByName(QStringLiteral("NUMERO")).setAsFloat(numero);
        Q_Item_Requisicao.open();
        // The formats the requisition window gives the item dataset once it is open.
        Q_Item_Requisicao.fieldByName(QStringLiteral("QUANTIDADE_RETIRADA"))
            .setDisplayFormat(QStringLiteral("###,##0.00000"));
        Q_Item_Requisicao.fieldByName(QStringLiteral("VALOR_SAIDA"))
            .setDisplayFormat(QStringLiteral("###,###,##0.00"));
    }

    /// A new item row with the values the requisition window gives it after the insert.
    void insertItem() {
        Q_Item_Requisicao.insert();
        fillNewItem();
    }
    void fillNewItem() {
        Q_Item_Requisicao.fieldByName(QStringLiteral("ANO_REQUISICAO")).setValue(header("ANO_REQUISICAO"));
        Q_Item_Requisicao.fieldByName(QStringLiteral("NUMERO_REQUISICAO"))
            .setValue(header("NUMERO_REQUISICAO"));
        Q_Item_Requisicao.fieldByName(QStringLiteral("DATA_ATENDIMENTO")).setValue(header("DATA"));
    }

    QVariant header(const char* column) const {
        return Q_Requisicao.fieldByName(QString::fromUtf8(column)).value();
    }
    QString item(const char* column) const {
        return Q_Item_Requisicao.fieldByName(QString::fromUtf8(column)).asString();
    }
    void setItem(const char* column, const QVariant& value) {
        Q_Item_Requisicao.fieldByName(QString::fromUtf8(column)).setValue(value);
    }

    HostFixture host;
    db::Dataset Q_Empresa;
    db::Dataset Q_Requisicao;
    db::Dataset Q_Item_Requisicao;
    db::UpdateSql headerUpdates;
    db::UpdateSql itemUpdates;
    bool novo = false;
    requisition::RequisitionSources sources;
};
