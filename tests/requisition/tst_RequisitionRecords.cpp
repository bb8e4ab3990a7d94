/*
 * Exercises the requisition header and item datasets that configureRequisicao and
 * configureItemRequisicao set up, each test on a fresh HostFixture database. A test opens a
 * dataset through openHeaders or openItems, then reads rows or changes them and stores them
 * through save. It then checks what reached the tables with plain SQL through scalar. Header tests
 * cover the situation filter, the computed columns and what an update or insert keeps or defaults.
 * Item tests cover the values filled on insert, a change of material and the exit value at zero
 * quantity.
 */
#include "requisition/RequisitionRecords.h"

#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"
#include "support/HostFixture.h"

#include <QSqlQuery>
#include <QTest>

using namespace requisition;
namespace fx = hostdb::fixture;

class TestRequisitionRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;

    // Runs `sql` on the fixture's connection and returns the first column of the first row. A
    // failed statement or an empty result gives a null QVariant, so the QCOMPARE that uses it
    // fails instead of reading a missing row.
    QVariant scalar(const QString& sql) {
        QSqlQuery q(host->db);
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    // The caller declares `updates` next to the dataset, so it lives as long as the dataset does.
    // The parameters are set after configureRequisicao and before open, and the company is always
    // the fixture's matriz.
    void openHeaders(db::Dataset& q, db::UpdateSql& updates, const char* atendida, const char* naoAtendida) {
        configureRequisicao(q, updates);
        q.paramByName("ATENDIDA").setAsString(atendida);
        q.paramByName("NAO_ATENDIDA").setAsString(naoAtendida);
        q.paramByName("CODIGO_EMPRESA").setAsFloat(fx::matriz);
        q.open();
    }

    void openItems(db::Dataset& q, db::UpdateSql& updates, int ano, int numero) {
        configureItemRequisicao(q, updates);
        q.paramByName("ANO").setAsFloat(ano);
        q.paramByName("NUMERO").setAsFloat(numero);
        q.open();
    }

    // Runs applyUpdates inside a session transaction. commitUpdates runs only after the session
    // commit, so the dataset clears its cached changes only once the database has them.
    void save(db::Dataset& q) {
        host->session->startTransaction();
        q.applyUpdates();
        host->session->commit();
        q.commitUpdates();
    }

private slots:
    // A new fixture for each test, so direct UPDATEs made by one test never reach another.
    void init() { host = std::make_unique<HostFixture>(); }
    void cleanup() { host.reset(); }

    void headersBySituation_data() {
        QTest::addColumn<QString>("atendida");
        QTest::addColumn<QString>("naoAtendida");
        QTest::addColumn<QStringList>("rows"); // number and origin, newest first
        // Requisition 2 (automatic) comes before 1 (manual) because the rows are newest first.
        // Turning off one flag drops that group, and turning off both leaves no rows.
        QTest::newRow("both") << "S"
                              << "S" << QStringList{"2 AUTOMÁTICO", "1 MANUAL"};
        QTest::newRow("fulfilled") << "S"
                                   << "N" << QStringList{"2 AUTOMÁTICO"};
        QTest::newRow("open") << "N"
                              << "S" << QStringList{"1 MANUAL"};
        QTest::newRow("neither") << "N"
                                 << "N" << QStringList{};
    }
    void headersBySituation() {
        QFETCH(QString, atendida);
        QFETCH(QString, naoAtendida);
        QFETCH(QStringList, rows);
        db::Dataset q;
        db::UpdateSql updates;
        openHeaders(q, updates, qPrintable(atendida), qPrintable(naoAtendida));
        QStringList seen;
        // Builds one "number origin" string per row, from first to eof, in the same form as the
        // data column.
        for (q.first(); !q.eof(); q.next())
            seen << q.fieldByName("NUMERO_REQUISICAO").asString() + ' ' + q.fieldByName("ORIGEM").asString();
        QCOMPARE(seen, rows);
    }

    void headerComputedColumnsFollowTheOrders() {
        // Requisition 1 gets a fleet order whose number is also an industrial order's sequence.
        QSqlQuery(host->db).exec("UPDATE TORVA_MAT__REQUISICAO SET SEQUENCIAL_ORDEM_SERVICO = "
                                 "(SELECT MIN(SEQUENCIAL_ORDEM_SERVICO) FROM TORVA_FRO__ORDEM_SERVICO), "
                                 "ID_TABELA_PCP = 7001 WHERE NUMERO_REQUISICAO = 1");
        db::Dataset q;
        db::UpdateSql updates;
        // With only the open situation selected, requisition 1 is the only row, so the fields read
        // next are requisition 1's.
        openHeaders(q, updates, "N", "S");
        QCOMPARE(q.fieldByName("DESC_ORDEM_PRODUCAO").asString(),
                 QStringLiteral("LOTE 2024/15 - EIXOS DE TRANSMISSÃO"));
        // DESC_OS_FROTAS is checked only for a dash and a length of at most 50, not for its exact
        // text.
        QVERIFY(q.fieldByName("DESC_OS_FROTAS").asString().contains('-'));
        QVERIFY(q.fieldByName("DESC_OS_FROTAS").asString().size() <= 50);
        QCOMPARE(q.fieldByName("REQUER_OBJETO_CUSTO").asFloat(), 0.0);
        QVERIFY(!q.fieldByName("FUNCIONARIO").asString().isEmpty());
    }

    // AUTOMATICO is set to 0 on requisition 2, yet the stored value stays 1 ("1NF 77") while the
    // DOCUMENTO change is kept. New row 500 never sets TIPO_REQUISICAO, and the insert stores 'A'.
    void headerModifyKeepsAutomaticoAndInsertDefaultsTheKind() {
        db::Dataset q;
        db::UpdateSql updates;
        openHeaders(q, updates, "S", "S");
        QVERIFY(q.locate("NUMERO_REQUISICAO", 2));
        q.edit();
        q.fieldByName("AUTOMATICO").setAsFloat(0);
        q.fieldByName("DOCUMENTO").setAsString("NF 77");
        q.post();
        q.append();
        q.fieldByName("ANO_REQUISICAO").setAsFloat(2024);
        q.fieldByName("NUMERO_REQUISICAO").setAsFloat(500);
        q.fieldByName("DATA").setAsDateTime(QDateTime(QDate(2024, 6, 7), QTime(8, 0)));
        q.fieldByName("USO_INTERNO").setAsString("MANUAL");
        q.fieldByName("CODIGO_FUNCIONARIO").setAsFloat(fx::joao);
        q.fieldByName("CODIGO_TIPO_MOVIMENTACAO").setAsFloat(fx::tmConsumo);
        q.fieldByName("CODIGO_EMPRESA").setAsFloat(fx::matriz);
        q.fieldByName("AUTOMATICO").setAsFloat(0);
        q.post();
        save(q);
        QCOMPARE(
            scalar("SELECT AUTOMATICO || DOCUMENTO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 2"),
            QVariant("1NF 77"));
        QCOMPARE(scalar("SELECT TIPO_REQUISICAO FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 500"),
                 QVariant("A"));
    }

    // Only the key, material, typed quantity and unit are set. After the save, the warehouse is 1,
    // ANO_ORDEM_SERVICO is the current year and the three quantities are 0.
    void itemInsertReplacesNulls() {
        db::Dataset q;
        db::UpdateSql updates;
        openItems(q, updates, 2024, 1);
        q.append();
        q.fieldByName("ANO_REQUISICAO").setAsFloat(2024);
        q.fieldByName("NUMERO_REQUISICAO").setAsFloat(1);
        q.fieldByName("CODIGO_MATERIAL").setAsFloat(fx::parafuso);
        q.fieldByName("QUANTIDADE_DIGITADA_RET").setAsFloat(3);
        q.fieldByName("CODIGO_UNIDADE_DIGITADA_RET").setAsString("UN");
        q.post();
        save(q);
        // The year is read from the database's own ORA_SYSDATE, so the expected value matches
        // whatever the insert filled in, not the test machine's clock.
        const int year = scalar("SELECT strftime('%Y', ORA_SYSDATE())").toInt();
        QCOMPARE(
            scalar(
                "SELECT CODIGO_ALMOXARIFADO || '/' || ANO_ORDEM_SERVICO || '/' || QUANTIDADE_REQUISITADA || "
                "'/' || QUANTIDADE_RETIRADA || '/' || QUANTIDADE_APROVADA FROM TORVA_MAT__ITEM_REQUISICAO "
                "WHERE NUMERO_REQUISICAO = 1 AND CODIGO_MATERIAL = 1001")
                .toString(),
            QStringLiteral("1/%1/0/0/0").arg(year));
    }

    // Changing the material of 2024/1's single item and saving leaves just material 1003 under
    // that requisition: the row is replaced, not duplicated.
    void itemChangeOfMaterialMovesTheRow() {
        db::Dataset q;
        db::UpdateSql updates;
        openItems(q, updates, 2024, 1);
        QCOMPARE(q.recordCount(), 1);
        // The lookup column "Nome Material" is filled for the existing item before the change.
        QCOMPARE(q.fieldByName("Nome Material").isNull(), false);
        q.edit();
        q.fieldByName("CODIGO_MATERIAL").setAsFloat(fx::papel);
        q.post();
        save(q);
        QCOMPARE(scalar("SELECT group_concat(CODIGO_MATERIAL) FROM TORVA_MAT__ITEM_REQUISICAO "
                        "WHERE ANO_REQUISICAO = 2024 AND NUMERO_REQUISICAO = 1")
                     .toString(),
                 QStringLiteral("1003"));
    }

    // QUANTIDADE_RETIRADA is forced to 0 before opening, and VALOR_SAIDA must then come out as
    // 42.5 instead of a product with zero.
    void itemValueOfAZeroQuantityIsTheUnitCost() {
        QSqlQuery(host->db).exec("UPDATE TORVA_MAT__ITEM_REQUISICAO SET QUANTIDADE_RETIRADA = 0 "
                                 "WHERE NUMERO_REQUISICAO = 1");
        db::Dataset q;
        db::UpdateSql updates;
        openItems(q, updates, 2024, 1);
        QCOMPARE(q.fieldByName("VALOR_SAIDA").asFloat(), 42.5);
    }
};

QTEST_MAIN(TestRequisitionRecords)
#include "tst_RequisitionRecords.moc"
