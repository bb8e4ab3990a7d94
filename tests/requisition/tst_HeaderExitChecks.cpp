// The header exit checks on the list's header dataset alone, without the window: what reading a
// movement type does to order codes already in the header, and the lookups of empty codes.
#include "requisition/HeaderExitChecks.h"

#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "requisition/RequisitionRecords.h"
#include "support/HostFixture.h"

#include <QTest>

using namespace requisition;
namespace fx = hostdb::fixture;

class TestHeaderExitChecks : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;
    std::unique_ptr<db::Dataset> header;
    db::UpdateSql updates;

    db::Field& field(const char* name) { return header->fieldByName(name); }

private slots:
    void init() {
        host = std::make_unique<HostFixture>();
        header = std::make_unique<db::Dataset>();
        configureRequisicao(*header, updates);
        header->paramByName("ATENDIDA").setAsString("S");
        header->paramByName("NAO_ATENDIDA").setAsString("S");
        header->paramByName("CODIGO_EMPRESA").setAsFloat(fx::matriz);
        header->open();
        QVERIFY(header->locate("NUMERO_REQUISICAO", 1));
        header->edit();
    }
    void cleanup() {
        header.reset();
        host.reset();
    }

    // An order code already in the header is checked when the type asks for its kind of order:
    // one that exists keeps its code and gets its text, one that does not loses both.
    void orderCodeCheckedWithTheType_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("codeField");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("textField");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("focus");
        QTest::newRow("fleet order") << fx::tmFrota << "SEQUENCIAL_ORDEM_SERVICO" << 5001 << "DESC_OS_FROTAS"
                                     << "10-CAMINHÃO VOLVO FH 540" << int(OrderFocus::Frotas);
        QTest::newRow("no such fleet order")
            << fx::tmFrota << "SEQUENCIAL_ORDEM_SERVICO" << 9999 << "DESC_OS_FROTAS"
            << "" << int(OrderFocus::Frotas);
        QTest::newRow("maintenance order")
            << fx::tmIndustrial << "NUM_OS_MANUTENCAO_INDUSTRIAL" << 101 << "DESC_OS_MANUTENCAO_INDUSTRIAL"
            << "TROCA DE ROLAMENTOS DO TORNO" << int(OrderFocus::Manutencao);
        QTest::newRow("maintenance order of another company")
            << fx::tmIndustrial << "NUM_OS_MANUTENCAO_INDUSTRIAL" << 999 << "DESC_OS_MANUTENCAO_INDUSTRIAL"
            << "" << int(OrderFocus::Manutencao);
    }
    void orderCodeCheckedWithTheType() {
        QFETCH(int, tipo);
        QFETCH(QString, codeField);
        QFETCH(int, code);
        QFETCH(QString, textField);
        QFETCH(QString, text);
        QFETCH(int, focus);
        field("CODIGO_TIPO_MOVIMENTACAO").setAsInteger(tipo);
        header->fieldByName(codeField).setAsInteger(code);
        const MovementTypeResult result = aplicaTipoMovimentacao(*header);
        QCOMPARE(int(result.focus), focus);
        QCOMPARE(header->fieldByName(textField).asString(), text);
        QCOMPARE(header->fieldByName(codeField).isNull(), text.isEmpty());
    }

    // Without a code to check, the type reads its flags and moves the focus nowhere.
    void typeWithoutOrderCode() {
        field("CODIGO_TIPO_MOVIMENTACAO").setAsInteger(fx::tmFrota);
        db::StatementTrace::Recorder trace;
        const MovementTypeResult result = aplicaTipoMovimentacao(*header);
        QCOMPARE(result.focus, OrderFocus::None);
        QCOMPARE(result.panels, (OrderPanels{true, false, false, false}));
        QCOMPARE(trace.statements().size(), 1); // the type only
    }

    // Empty codes look up nothing and leave empty descriptions.
    void emptyCodes() {
        for (const char* name : {"CODIGO_FUNCIONARIO", "ID_TABELA_PCP"})
            field(name).clear();
        field("DESC_ORDEM_PRODUCAO").setAsString("X");
        verificaSolicitante(*header);
        verificaOrdemProducao(*header);
        QVERIFY(field("FUNCIONARIO").isNull());
        QVERIFY(field("DESC_ORDEM_PRODUCAO").isNull());
        QVERIFY(field("ID_TABELA_PCP").isNull());
    }
};

QTEST_MAIN(TestHeaderExitChecks)
#include "tst_HeaderExitChecks.moc"
