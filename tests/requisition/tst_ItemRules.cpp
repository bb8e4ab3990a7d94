// The material, warehouse and quantity checks of a requisition item, run without the item window:
// the header, company list and item dataset of the stand-in host database, a recording stand-in
// for the window, the messages through the scripted presenter and the statements in the trace.
#include "ItemSourcesFixture.h"
#include "platform/db/Abort.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/ScriptedPresenter.h"
#include "requisition/ItemCheckContext.h"
#include "requisition/ItemCheckHost.h"
#include "requisition/MaterialRules.h"
#include "requisition/QuantityRules.h"
#include "requisition/WarehouseRules.h"

#include <QtTest>

using namespace requisition;
namespace fx = hostdb::fixture;

namespace {

// Stands in for the item window: records what the checks ask of it, in order.
class RecordingHost : public ItemCheckHost {
public:
    // Holds a reference to the item dataset, which must outlive this host.
    explicit RecordingHost(db::Dataset& item) : item_(item) {}
    // Reads the material back from the item field until clearMaterialText is called. After that it
    // returns an empty string, as a cleared edit would.
    QString materialText() const override {
        return cleared_ ? QString() : item_.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString();
    }
    void clearMaterialText() override {
        cleared_ = true;
        calls << "clear material";
    }
    void focusMaterial() override { calls << "focus material"; }
    void focusWarehouse() override { calls << "focus warehouse"; }
    void focusQuantity() override { calls << "focus quantity"; }
    // Both states are recorded, so each test sees which way the commitment edit was set.
    void lockCommitment(bool locked) override { calls << (locked ? "lock commitment" : "unlock commitment"); }
    void AtualizaPosicaoEstoque(bool exibir) override { calls << (exibir ? "stock shown" : "stock hidden"); }

    // Calls are appended in the order the checks make them, and tests compare the whole list.
    QStringList calls;

private:
    db::Dataset& item_;
    bool cleared_ = false;
};

// One message as "kind|title|text"; kinds as letters (E error, W warning).
QString describe(const ui::ScriptedPresenter::Record& record) {
    // Any kind other than error or warning shows as "?", so an unexpected kind fails the
    // comparison instead of passing as one of the two.
    const char* kind = record.call.kind == ui::MessageKind::Error     ? "E"
                       : record.call.kind == ui::MessageKind::Warning ? "W"
                                                                      : "?";
    // A title equal to the application title is dropped, so expected strings write the default
    // title as an empty field, as in "E||...".
    QString title = record.call.title == ui::Messages::applicationTitle() ? QString() : record.call.title;
    return QString::fromLatin1(kind) + '|' + title + '|' + record.call.text;
}

QStringList messages(const ui::ScriptedPresenter& presenter) {
    QStringList out;
    for (const auto& record : presenter.records())
        out << describe(record);
    return out;
}

// Runs a check; true when it refused with the silent abort.
template <typename Check> bool refused(Check check) {
    // Only db::EAbort counts as a refusal. Any other exception escapes and fails the test, and a
    // normal return gives false.
    try {
        check();
    } catch (const db::EAbort&) {
        return true;
    }
    return false;
}

// The blocked-material warning, with its own title.
const QString kBlocked =
    "W|Material Bloqueado|Não é possível realizar esta operação com um Material Bloqueado";
// The permission refusal, with the default title dropped by describe.
const QString kNotAllowed =
    "E||Operação não permitida. O usuário atual não possui permissão de requisitar este produto !";

} // namespace

// Each test builds an ItemSourcesFixture, opens requisition 1 of a company and wraps its item
// dataset in Checks. A ScriptedPresenter and a StatementTrace::Recorder are created just before
// the call under test, so only that call's messages and statements are compared.
class TestItemRules : public QObject {
    Q_OBJECT

    struct Checks {
        // Members are built in declaration order: the host, then the context that takes the host
        // and the fixture's sources, then the warehouse rules, which the material rules take.
        // Reordering the fields would hand an unbuilt object to a constructor.
        explicit Checks(ItemSourcesFixture& f)
            : host(f.Q_Item_Requisicao), context(f.sources, host), warehouse(context),
              material(context, warehouse), quantity(context) {}
        RecordingHost host;
        ItemCheckContext context;
        WarehouseRules warehouse;
        MaterialRules material;
        QuantityRules quantity;
    };

private slots:
    // Leaving the material edit of a new item (or a changed one): what the item holds afterwards,
    // the message, and what the window was asked to do.
    void materialCheck_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("material");
        QTest::addColumn<bool>("adding"); // the requisition window added the item (else changed it)
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>(
            "item"); // material|name|stock unit|typed unit|warehouse|warehouse name|commitment
        QTest::addColumn<QStringList>("calls");

        // The calls of a material that passes without a group commitment: the commitment edit is
        // unlocked and the stock shown.
        const QStringList shown{"unlock commitment", "stock shown"};
        QTest::newRow("own warehouse in the company")
            << "JSILVA" << fx::parafuso << true << "" << false
            << QStringList{"1001", "PARAFUSO SEXTAVADO M8 X 30", "UN", "UN", "1", "ALMOXARIFADO CENTRAL", ""}
            << shown;
        // The bearing's group brings commitment 3002 and warehouse 2, and the commitment edit is
        // locked instead of unlocked.
        QTest::newRow("group with its commitment")
            << "JSILVA" << fx::rolamento << true << "" << false
            << QStringList{"1002", "ROLAMENTO 6205 ZZ", "PC", "PC", "2", "ALMOXARIFADO DA MANUTENÇÃO", "3002"}
            << QStringList{"lock commitment", "stock shown"};
        // The oil's own warehouse belongs to another company, so the central warehouse 1 of the
        // requisition's company is proposed.
        QTest::newRow("own warehouse of another company: central")
            << "JSILVA" << fx::oleo << true << "" << false
            << QStringList{"1004", "ÓLEO LUBRIFICANTE 20W50", "L", "L", "1", "ALMOXARIFADO CENTRAL", ""}
            << shown;
        QTest::newRow("no own warehouse: central; unblocked after a block")
            << "JSILVA" << fx::papel << true << "" << false
            << QStringList{"1003", "PAPEL SULFITE A4 75G", "PCT", "PCT", "1", "ALMOXARIFADO CENTRAL", ""}
            << shown;
        // A material outside stock gets no name or stock unit, yet its typed unit UN and warehouse
        // 1 are still filled.
        QTest::newRow("not a stock material")
            << "JSILVA" << fx::servico << true << "" << false
            << QStringList{"1006", "", "", "UN", "1", "ALMOXARIFADO CENTRAL", ""} << shown;
        // A blocked material empties every column, clears the edit's text and moves the focus back
        // to it.
        QTest::newRow("blocked") << "JSILVA" << fx::graxa << true << kBlocked << true
                                 << QStringList{"", "", "", "", "", "", ""}
                                 << QStringList{"clear material", "focus material"};
        // An unknown code while adding keeps the code but finds nothing to fill, and is refused
        // with the permission message.
        QTest::newRow("unknown code while adding")
            << "JSILVA" << 9999 << true << kNotAllowed << true << QStringList{"9999", "", "", "", "", "", ""}
            << QStringList{"focus material"};
        // MSOUZA lacks the permission: the name and units are filled before the refusal, and no
        // warehouse is proposed.
        QTest::newRow("user without permission keeps name and units")
            << "MSOUZA" << fx::parafuso << true << kNotAllowed << true
            << QStringList{"1001", "PARAFUSO SEXTAVADO M8 X 30", "UN", "UN", "", "", ""}
            << QStringList{"focus material"};
        // When changing an item, neither the permission rule nor the warehouse proposal runs, but
        // the commitment is unlocked and the stock shown.
        QTest::newRow("changing: no permission rule, no proposal")
            << "MSOUZA" << fx::parafuso << false << "" << false
            << QStringList{"1001", "PARAFUSO SEXTAVADO M8 X 30", "UN", "UN", "", "", ""} << shown;
    }
    void materialCheck() {
        QFETCH(QString, user);
        QFETCH(int, material);
        QFETCH(bool, adding);
        QFETCH(QString, message);
        QFETCH(bool, refused);
        QFETCH(QStringList, item);
        QFETCH(QStringList, calls);

        // The user is passed to the fixture, and materialCheckStatements shows it bound as usuario
        // in the permission query.
        ItemSourcesFixture f(user);
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        // adiciona chooses between the adding and the changing rules, and it is set before the
        // item is inserted.
        checks.context.adiciona = adding;
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", material);
        ui::ScriptedPresenter presenter;

        // ::refused names the helper in the anonymous namespace, because the local variable
        // fetched as refused hides it.
        QCOMPARE(::refused([&] { checks.material.DBEdit1Exit(f.Q_Item_Requisicao); }), refused);
        QCOMPARE(messages(presenter), message.isEmpty() ? QStringList{} : QStringList{message});
        const QStringList got{f.item("CODIGO_MATERIAL"),       f.item("Nome Material"),
                              f.item("CODIGO_UNIDADE_MEDIDA"), f.item("CODIGO_UNIDADE_DIGITADA_RET"),
                              f.item("CODIGO_ALMOXARIFADO"),   f.item("Descricao Almoxarifado"),
                              f.item("CODIGO_EMPENHO")};
        // Values are compared as text, so an empty field is written "" in the data rows.
        QCOMPARE(got, item);
        QCOMPARE(checks.host.calls, calls);
    }

    // With adiciona set, the check clears the typed unit, the commitment and the cost object's
    // description, then proposes the stock unit again.
    void materialCheckOfANewItemClearsUnitAndCommitment() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        checks.context.adiciona = true;
        f.insertItem();
        f.setItem("CODIGO_OBJETO_CUSTO", 100);
        f.setItem("Descrição Objeto Custo", "MANUTENÇÃO MECÂNICA");
        f.setItem("CODIGO_UNIDADE_DIGITADA_RET", "CX");
        f.setItem("CODIGO_EMPENHO", 3001);
        f.setItem("DESCRICAO_EMPENHO", "MATERIAL DE MANUTENÇÃO");
        f.setItem("CODIGO_MATERIAL", fx::parafuso);
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.item("CODIGO_UNIDADE_DIGITADA_RET"), QString("UN")); // proposed again after clearing
        QCOMPARE(f.item("CODIGO_EMPENHO"), QString());
        QCOMPARE(f.item("DESCRICAO_EMPENHO"), QString());
        QCOMPARE(f.item("Descrição Objeto Custo"), QString());
        QCOMPARE(f.item("CODIGO_OBJETO_CUSTO"), QString("100")); // the code stays
        // The proposed warehouse's address is filled as well.
        QCOMPARE(f.item("ENDERECO_ALMOXARIFADO"), QString("RUA A - PRATELEIRA 01"));
    }

    // A save runs the check of the focused material edit again: the same material keeps the unit and
    // commitment chosen since; another material clears them again.
    void materialCheckedAgainKeepsWhatWasChosenSince() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        checks.context.adiciona = true;
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::parafuso);
        // The first exit records the screw in the context as the material already checked.
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        f.setItem("CODIGO_UNIDADE_DIGITADA_RET", "CX");
        f.setItem("CODIGO_EMPENHO", fx::empManutencao);
        // The second exit sees the same material, so the CX and commitment 3001 chosen since then
        // stay.
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.item("CODIGO_UNIDADE_DIGITADA_RET"), QString("CX"));
        QCOMPARE(f.item("CODIGO_EMPENHO"), QString("3001"));
        f.setItem("CODIGO_MATERIAL", fx::papel);
        // Paper differs from the recorded material, so its unit PCT is proposed and the commitment
        // cleared again.
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.item("CODIGO_UNIDADE_DIGITADA_RET"), QString("PCT"));
        QCOMPARE(f.item("CODIGO_EMPENHO"), QString());
    }

    void materialCheckOfAChangedItemKeepsUnitAndCommitment() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.Q_Item_Requisicao.edit(); // the bearing in warehouse 1, 2 PC, commitment 3002
        f.setItem("CODIGO_UNIDADE_DIGITADA_RET", "CX");
        // adiciona stays false, so this is the changing path and the typed CX, commitment 3002 and
        // warehouse 1 all stay.
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.item("CODIGO_UNIDADE_DIGITADA_RET"), QString("CX"));
        QCOMPARE(f.item("CODIGO_EMPENHO"), QString("3002"));
        QCOMPARE(f.item("CODIGO_ALMOXARIFADO"), QString("1"));
    }

    void materialCheckDoesNothingWithoutTextOrOutsideAnEdit() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        db::StatementTrace::Recorder trace;
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao); // browsing the stored item
        f.insertItem();                                   // a new item without material
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        // Neither case reaches the database or the window.
        QCOMPARE(trace.statements(), QStringList{});
        QCOMPARE(checks.host.calls, QStringList{});
    }

    // The default typed unit is the one with the smallest factor, a product unit included.
    void defaultTypedUnitBySmallestFactor() {
        ItemSourcesFixture f;
        // Adds a paper product in unit UN with box quantity 0.002. Without it the paper proposes
        // PCT (see materialCheck); with it, UN is expected.
        f.exec("INSERT INTO TORVA_VEN__PRODUTO (CODIGO_PRODUTO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
               "QUANTIDADE_CAIXA, DESCRICAO) VALUES (2, 1003, 'UN', 0.002, 'PAPEL SULFITE A4 - FOLHA')");
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::papel);
        db::StatementTrace::Recorder trace;
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.item("CODIGO_UNIDADE_DIGITADA_RET"), QString("UN"));
        // The unit statement is taken from the trace. It must end ordering by v.fator ascending,
        // so its first row is the smallest factor.
        const QString units = trace.statements().filter("select /*PRG# 1706*/ distinct u.descricao").value(0);
        QVERIFY(units.endsWith("where u.codigo_unidade_medida = v.codigo_unidade_medida\norder by v.fator "));
    }

    // The statements of the material check of a new item, in order, with their parameters.
    void materialCheckStatements() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        checks.context.adiciona = true;
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::rolamento);
        db::StatementTrace::Recorder trace;
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QStringList firstLines;
        for (const db::TraceEntry& entry : trace.entries())
            firstLines << entry.text.section('\n', 0, 0);
        // Only each statement's first line is compared: twelve statements for the bearing, whose
        // count and order are fixed while their bodies may change.
        QCOMPARE(firstLines,
                 (QStringList{
                     "SELECT /*PRG# 1706*/  /*+Rule*/ * FROM(",
                     "SELECT NOME FROM TORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :1",
                     "SELECT CODIGO_UNIDADE_MEDIDA FROM TORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :1",
                     "select /*PRG# 1706*/ distinct u.descricao, ",
                     "SELECT /*PRG# 2051*/  CODIGO_GRUPO, CODIGO_FAMILIA", "select user \"USER\" from dual",
                     "SELECT /*PRG# 1706*/ autoriza_requisicao FROM TORVA_MAT.Grupo_Usuario",
                     "SELECT CODIGO_ALMOXARIFADO FROM TORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :1",
                     "SELECT CODIGO_EMPRESA FROM TORVA_MAT.ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :1",
                     " SELECT /*PRG# 1706*/ A.NOME",
                     " SELECT /*PRG# 1706*/ G.CODIGO_EMPENHO, E.DESCRICAO, COUNT(1) quantidade ",
                     "         SELECT EA.DESCRICAO"}));
        // Entry 6 is the Grupo_Usuario permission query, with group 2, family 1 and the user bound
        // by name.
        const db::TraceEntry& permission = trace.entries()[6];
        QCOMPARE(permission.params,
                 (QList<QPair<QString, QVariant>>{{"grupo", 2}, {"familia", 1}, {"usuario", "JSILVA"}}));
        // Entry 8 asks for the company of warehouse 2 and binds the warehouse as the text "2", not
        // as a number.
        QCOMPARE(trace.entries()[8].params.value(0).second.toString(), QString("2")); // the warehouse as text
    }

    // Warehouse proposal: the company without a central warehouse, a warehouse carried over by Novo,
    // the same material twice, and a proposed warehouse that does not exist.
    void proposalWithoutCentralWarehouseOnlyTells() {
        ItemSourcesFixture f;
        // Company 3 has no central warehouse. A requisition in it and the user's access to it are
        // added before it is opened.
        f.exec("INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, ATENDIDA, "
               "USO_INTERNO, "
               "CODIGO_FUNCIONARIO, CODIGO_TIPO_MOVIMENTACAO, CODIGO_EMPRESA, AUTOMATICO) VALUES "
               "(2024, 3, '2024-06-07 10:00:00', 0, 'MANUAL', 1, 1, 3, 0)");
        f.exec("INSERT INTO TORVA__USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('JSILVA', 3)");
        f.openRequisition(fx::semCentral, 3);
        Checks checks(f);
        checks.context.adiciona = true;
        f.insertItem();
        // The item already holds warehouse 4 before the material is checked.
        f.setItem("CODIGO_ALMOXARIFADO", fx::almoxIpe);
        f.setItem("CODIGO_MATERIAL", fx::papel);
        ui::ScriptedPresenter presenter;
        QVERIFY(!refused([&] { checks.material.DBEdit1Exit(f.Q_Item_Requisicao); }));
        // The error only tells, without a refusal, and is compared exactly, its double space
        // included.
        QCOMPARE(messages(presenter),
                 QStringList{"E||Este material não possui Almoxarifado Central cadastrado para a empresa 3,  "
                             "verifique o cadastro de Almoxarifado!"});
        // The warehouse already in the item stays 4, and the context holds no proposed warehouse.
        QCOMPARE(f.item("CODIGO_ALMOXARIFADO"), QString("4"));
        QVERIFY(checks.context.codigoAlmoxarifado.isNull());
        QCOMPARE(checks.host.calls, (QStringList{"unlock commitment", "stock shown"}));
    }

    void proposalSuppressedForACarriedWarehouseAndForTheSameMaterial() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        checks.context.adiciona = true;
        // A warehouse carried over by Novo is marked with setouAlmoxarifado, so the check keeps
        // warehouse 2 instead of proposing the screw's own.
        checks.context.setouAlmoxarifado = true;
        f.insertItem();
        f.setItem("CODIGO_ALMOXARIFADO", fx::almoxManutencao);
        f.setItem("CODIGO_MATERIAL", fx::parafuso);
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.item("CODIGO_ALMOXARIFADO"), QString("2"));
        // The context still records the checked material, which is what suppresses the next
        // proposal.
        QCOMPARE(checks.context.codigoMaterial, qint64(fx::parafuso));

        checks.context.setouAlmoxarifado = false;
        f.setItem("CODIGO_ALMOXARIFADO", fx::almoxManutencao);
        db::StatementTrace::Recorder trace;
        checks.material.DBEdit1Exit(f.Q_Item_Requisicao); // same material: nothing proposed
        QCOMPARE(f.item("CODIGO_ALMOXARIFADO"), QString("2"));
        // The material's own-warehouse query was never run.
        QVERIFY(trace.statements().filter("SELECT CODIGO_ALMOXARIFADO FROM TORVA_MAT.MATERIAL").isEmpty());
    }

    void proposedWarehouseMissingAbortsOnce() {
        ItemSourcesFixture f;
        // The paper's own warehouse becomes 99, which has no row.
        f.exec("UPDATE TORVA_MAT__MATERIAL SET CODIGO_ALMOXARIFADO = 99 WHERE CODIGO_MATERIAL = 1003");
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        checks.context.adiciona = true;
        // A header whose company is still empty: the material's own warehouse is taken unseen.
        f.Q_Requisicao.edit();
        f.Q_Requisicao.fieldByName("CODIGO_EMPRESA").clear();
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::papel);
        ui::ScriptedPresenter presenter;
        // The check refuses with one error, moves no focus and leaves the warehouse empty, while
        // the name already read stays in the item.
        QVERIFY(refused([&] { checks.material.DBEdit1Exit(f.Q_Item_Requisicao); }));
        QCOMPARE(messages(presenter), QStringList{"E||Este material não possui almoxarifado cadastrado!"});
        QCOMPARE(checks.host.calls, QStringList{}); // no focus moved
        QCOMPARE(f.item("CODIGO_ALMOXARIFADO"), QString());
        QCOMPARE(f.item("Nome Material"), QString("PAPEL SULFITE A4 75G"));
        // The material is recorded before the refusal, which is why leaving again with it proposes
        // nothing.
        QCOMPARE(checks.context.codigoMaterial, qint64(fx::papel));
        // Leaving again with the same material proposes nothing and passes.
        QVERIFY(!refused([&] { checks.material.DBEdit1Exit(f.Q_Item_Requisicao); }));
        // Still one message in total: the second exit added none.
        QCOMPARE(presenter.records().size(), 1);
    }

    // Leaving the warehouse edit: the message, the name the item gets, its warehouse afterwards and
    // what the window was asked to do.
    void warehouseCheck_data() {
        QTest::addColumn<int>("material");  // 0: none
        QTest::addColumn<int>("warehouse"); // 0: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("calls");

        // The warehouse path's only call when it passes.
        const QStringList shown{"stock shown"};
        QTest::newRow("stock record") << fx::parafuso << fx::almoxCentral << ""
                                      << "ALMOXARIFADO CENTRAL"
                                      << "RUA A - PRATELEIRA 01" << shown;
        QTest::newRow("stock record in another company's warehouse")
            << fx::parafuso << fx::almoxIpe
            << "E||ATENÇÃO: O almoxarifado 4 não pertence a empresa 1, ou não pertence ao material 1001! Por "
               "favor, verifique! "
            << ""
            << "" << QStringList{"focus warehouse"};
        // Warehouse 2 holds an inactive stock record for the screw. This refuses even though the
        // central warehouse also holds it.
        QTest::newRow("inactive stock record, though the central warehouse holds the material")
            << fx::parafuso << fx::almoxManutencao
            << "E||Operação não permitida! Almoxarifado 2 desativado para o Material 1001! Verifique o "
               "cadastro "
               "de Materiais!"
            << ""
            << "" << QStringList{"focus warehouse"};
        QTest::newRow("central warehouse without a stock record")
            << fx::servico << fx::almoxCentral
            << "E||ATENÇÃO: O almoxarifado 1 não pertence a empresa 1, ou não pertence ao material 1006! Por "
               "favor, verifique! "
            << ""
            << "" << QStringList{"focus warehouse"};
        // A warning rather than an error: the focus moves to the warehouse, and the stock is still
        // shown.
        QTest::newRow("neither the material's nor central")
            << fx::papel << fx::almoxManutencao
            << "W|Atenção|Almoxarifado não cadastrado ou não pertence ao material informado. Verifique o "
               "Cadastro "
               "de Materiais."
            << ""
            << "" << QStringList{"focus warehouse", "stock shown"};
        QTest::newRow("inactive warehouse") << fx::parafuso << fx::almoxInativo
                                            << "W|Atenção|Almoxarifado não cadastrado ou não pertence ao "
                                               "material informado. Verifique o Cadastro "
                                               "de Materiais."
                                            << ""
                                            << "" << QStringList{"focus warehouse", "stock shown"};
        // With no material, the warehouse check warns and focuses the material edit instead.
        QTest::newRow("warehouse before material")
            << 0 << fx::almoxCentral << "W|Atenção|Informe o código do material!"
            << ""
            << "" << QStringList{"focus material"};
        // Without a warehouse there is nothing to validate; only the stock is shown.
        QTest::newRow("material without warehouse") << fx::parafuso << 0 << ""
                                                    << ""
                                                    << "" << shown;
    }
    void warehouseCheck() {
        QFETCH(int, material);
        QFETCH(int, warehouse);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QStringList, calls);

        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        if (material)
            f.setItem("CODIGO_MATERIAL", material);
        if (warehouse)
            f.setItem("CODIGO_ALMOXARIFADO", warehouse);
        // STALE marks the address: it is replaced only on paths that show the stock and kept on
        // every other path.
        f.setItem("ENDERECO_ALMOXARIFADO", "STALE");
        ui::ScriptedPresenter presenter;
        QVERIFY(!refused([&] { checks.warehouse.DBEdit4Exit(f.Q_Item_Requisicao); }));
        QCOMPARE(messages(presenter), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(f.item("Descricao Almoxarifado"), name);
        // The warehouse code itself is never cleared, not even when the check reports an error.
        QCOMPARE(f.item("CODIGO_ALMOXARIFADO"), warehouse ? QString::number(warehouse) : QString());
        if (calls.contains("stock shown"))
            QCOMPARE(f.item("ENDERECO_ALMOXARIFADO"), address);
        else
            QCOMPARE(f.item("ENDERECO_ALMOXARIFADO"), QString("STALE"));
        QCOMPARE(checks.host.calls, calls);
    }

    // The validation writes the requisition's company and the item's material into its text and
    // names the three numbers without decimals.
    void validaAlmoxarifadoStatementAndMessage() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", 1234);
        ui::ScriptedPresenter presenter;
        db::StatementTrace::Recorder trace;
        // Called directly with warehouse 5, company 1 and material 1234, it returns an empty name
        // and shows the message without aborting.
        QCOMPARE(checks.warehouse.ValidaAlmoxarifado(f.Q_Item_Requisicao, 5, 1, 1234), QString());
        QCOMPARE(presenter.texts(), QStringList{"ATENÇÃO: O almoxarifado 5 não pertence a empresa 1, ou não "
                                                "pertence ao material 1234! Por favor, verifique! "});
        // size() returns size_t, hence the cast on the expected count of one statement.
        QCOMPARE(trace.entries().size(), size_t(1));
        // The traced text is the builder's lines joined with newlines, so the company and material
        // appear as literals in it.
        QCOMPARE(trace.entries()[0].text, WarehouseRules::validaAlmoxarifadoSql(1, 1234).join('\n'));
        QVERIFY(trace.entries()[0].text.contains("   WHERE A.CODIGO_EMPRESA      = 1\n"));
        QVERIFY(trace.entries()[0].text.contains("     WHERE E.CODIGO_MATERIAL = 1234\n"));
        // The warehouse edit gets the focus.
        QCOMPARE(checks.host.calls, QStringList{"focus warehouse"});
    }

    void validaAlmoxarifadoNamesTheValidatedWarehouse_data() {
        QTest::addColumn<int>("warehouse");
        QTest::addColumn<int>("company");
        QTest::addColumn<QString>("name");
        QTest::newRow("own company") << fx::almoxCentral << fx::matriz << "ALMOXARIFADO CENTRAL";
        // Chosen company differs from the requisition's: the central part still finds warehouse 1.
        QTest::newRow("central of the requisition's company")
            << fx::almoxCentral << fx::filial << "ALMOXARIFADO CENTRAL";
        // An inactive stock record gives no name.
        QTest::newRow("inactive record") << fx::almoxManutencao << fx::matriz << "";
    }
    void validaAlmoxarifadoNamesTheValidatedWarehouse() {
        QFETCH(int, warehouse);
        QFETCH(int, company);
        QFETCH(QString, name);
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::parafuso);
        ui::ScriptedPresenter presenter;
        QCOMPARE(checks.warehouse.ValidaAlmoxarifado(f.Q_Item_Requisicao, warehouse, company, fx::parafuso),
                 name);
    }

    // Quantity check: conversion to the stock unit, average cost at the requisition's date for its
    // company, and the value of the issue.
    void quantityCheck_data() {
        QTest::addColumn<QVariant>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("converted");
        QTest::addColumn<double>("value");
        // Average cost of the screw up to 2024-06-05 in company 1: (500 x 0.35 + 300 x 0.43) / 800 = 0.38.
        QTest::newRow("stock unit") << QVariant(12) << "UN" << 12.0 << 4.56;
        // CX converts 12 to 1200 UN, giving a value of 1200 x 0.38 = 456.
        QTest::newRow("equivalent unit") << QVariant(12) << "CX" << 1200.0 << 456.0;
        // 2 PCT converts to 100 UN, so the value is 100 x 0.38 = 38.
        QTest::newRow("product unit") << QVariant(2) << "PCT" << 100.0 << 38.0;
        // An empty quantity converts to 0 and so gives a value of 0.
        QTest::newRow("empty quantity") << QVariant() << "CX" << 0.0 << 0.0;
        // A unit the material lacks converts to 0, while the average cost is still read.
        QTest::newRow("unit the material lacks") << QVariant(3) << "KG" << 0.0 << 0.0;
    }
    void quantityCheck() {
        QFETCH(QVariant, quantity);
        QFETCH(QString, unit);
        QFETCH(double, converted);
        QFETCH(double, value);
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::parafuso);
        f.setItem("QUANTIDADE_DIGITADA_RET", quantity);
        f.setItem("CODIGO_UNIDADE_DIGITADA_RET", unit);
        db::StatementTrace::Recorder trace;
        checks.quantity.DBEdit2Exit(f.Q_Item_Requisicao);
        QCOMPARE(f.Q_Item_Requisicao.fieldByName("QUANTIDADE_RETIRADA").asFloat(), converted);
        // The cost comes from the same select as the conversion, so the unit value is 0.38 in
        // every row, even when the conversion gives 0.
        QCOMPARE(f.Q_Item_Requisicao.fieldByName("VALOR_UNITARIO").asFloat(), 0.38);
        QCOMPARE(f.Q_Item_Requisicao.fieldByName("VALOR_SAIDA").asFloat(), value);
        // The conversion and the average cost come from one select on dual.
        QCOMPARE(trace.entries().size(), size_t(1));
        const db::TraceEntry& entry = trace.entries()[0];
        QCOMPARE(
            entry.text,
            QString("select /*PRG# 1706*/ torva_mat.pkg_conta_corrente_estoque.quantidade_convertida("
                    ":codigo_material,:quantidade,:codigo_unidade_medida) quantidade_convertida, \n"
                    "       torva_mat.custo_medio(:codigo_material, :data, :codigo_empresa) custo_medio\n"
                    "from dual"));
        // The parameters are gathered by name so they can be compared whatever order they were
        // bound in.
        QMap<QString, QVariant> params;
        for (const auto& [name, v] : entry.params)
            params.insert(name, v);
        QCOMPARE(params.value("codigo_material").toDouble(), 1001.0);
        QCOMPARE(params.value("quantidade").toDouble(), quantity.toDouble());
        QCOMPARE(params.value("codigo_unidade_medida").toString(), unit);
        // The bound date is the requisition's date with its time, 09:15, not the start of the day.
        QCOMPARE(params.value("data").toDateTime(), QDateTime(QDate(2024, 6, 5), QTime(9, 15)));
        QCOMPARE(params.value("codigo_empresa").toDouble(), 1.0);
    }

    void quantityCheckWithoutMaterialDoesNothing() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        f.setItem("QUANTIDADE_DIGITADA_RET", 5);
        db::StatementTrace::Recorder trace;
        checks.quantity.DBEdit2Exit(f.Q_Item_Requisicao);
        // Without a material, no statement runs at all.
        QCOMPARE(trace.statements(), QStringList{});
    }

    // A conversion that yields no row refuses and leaves the item as it was. The stand-in's DUAL is
    // emptied for it: a select from DUAL is the only way such a statement comes back empty. DUAL is a
    // table of each connection's own, so the check runs inside a transaction, where reads stay on the
    // session's connection.
    void quantityCheckWithoutConversionRowRefuses() {
        ItemSourcesFixture f;
        f.openRequisition(fx::matriz, 1);
        Checks checks(f);
        f.insertItem();
        f.setItem("CODIGO_MATERIAL", fx::parafuso);
        f.setItem("QUANTIDADE_DIGITADA_RET", 4);
        f.setItem("CODIGO_UNIDADE_DIGITADA_RET", "UN");
        f.setItem("QUANTIDADE_RETIRADA", 7);
        f.exec("DELETE FROM DUAL");
        ui::ScriptedPresenter presenter;
        // The transaction keeps the read on the session connection whose DUAL was emptied.
        f.host.session->startTransaction();
        QVERIFY(refused([&] { checks.quantity.DBEdit2Exit(f.Q_Item_Requisicao); }));
        // The transaction is rolled back right after the check, before the assertions.
        f.host.session->rollback();
        QCOMPARE(messages(presenter), QStringList{"E||Unidade medida inválida para o material informado !"});
        QCOMPARE(checks.host.calls, QStringList{"focus quantity"});
        // The earlier converted 7 and typed 4 remain as they were.
        QCOMPARE(f.item("QUANTIDADE_RETIRADA"), QString("7"));
        QCOMPARE(f.item("QUANTIDADE_DIGITADA_RET"), QString("4"));
    }
};

QTEST_MAIN(TestItemRules)
#include "tst_ItemRules.moc"
