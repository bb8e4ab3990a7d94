// The item lookups: the statement each builds, the value written into the item, the field's exit
// check run afterwards, cancel changing nothing, the warehouse lookup without a material, the
// blocked materials painted red in the material search, and typed text kept out of statements.

#include "ItemTestSupport.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/GridCell.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/ChargingStatements.h"
#include "requisition/ItemLookupStatements.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"

#include <QTest>

using namespace requisition;

// Each test opens the item fixture on requisition 10, and a ModalRunner hook plays the user inside
// the lookup dialog. The hook's checks run while the dialog is modal, before the lookup writes its
// result into the item.
class tst_ItemLookups : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemFixture> fx;
    // These two are owned here and published through the globals F_PesquisaGlobal and
    // F_PesquisaGlobal2, which the lookups open. The commitment lookup works through the second
    // one.
    std::unique_ptr<search::TF_PesquisaGlobal> pesquisa;
    std::unique_ptr<search::TF_PesquisaGlobal2> pesquisa2;

    /// Picks the row whose Código is `code` in the open dialog and confirms it.
    static void choose(search::LookupDialog* dialog, const QVariant& code) {
        // A failed locate records the failure and returns from choose before B_OK is clicked, so
        // nothing is written into the item.
        QVERIFY(dialog->Query->locate(QStringLiteral("Código"), code));
        dialog->B_OK->click();
    }
    // Returns the first fetched row whose column 1 holds the code, or -1. fetchAll comes first so
    // that rows beyond the first fetch are counted too.
    static int rowOf(db::Dataset* query, int code) {
        query->fetchAll();
        for (int row = 0; row < query->fetchedCount(); ++row) {
            if (query->valueAt(row, 1).toInt() == code)
                return row;
        }
        return -1;
    }

private slots:
    void init() {
        fx = std::make_unique<ItemFixture>();
        fx->addHeader(10);
        fx->open(10);
        pesquisa = std::make_unique<search::TF_PesquisaGlobal>();
        pesquisa2 = std::make_unique<search::TF_PesquisaGlobal2>();
        // The globals are set only after both dialogs exist. cleanup clears them before resetting
        // the dialogs, so a global never points at a deleted dialog.
        search::F_PesquisaGlobal = pesquisa.get();
        search::F_PesquisaGlobal2 = pesquisa2.get();
    }
    void cleanup() {
        search::F_PesquisaGlobal = nullptr;
        search::F_PesquisaGlobal2 = nullptr;
        pesquisa.reset();
        pesquisa2.reset();
        fx.reset();
    }

    // Rows of blocked materials are red, the focused grid's selected row white; the hook goes when
    // the dialog returns.
    void materialLookupPaintsBlockedRowsAndRunsTheCheck() {
        // The item starts with no material, warehouse or commitment, so the material lookup begins
        // from an empty edit.
        fx->newItem(QVariant(), QVariant(), 1, "UN", QVariant());
        ui::DBGrid* grid = pesquisa->DBGrid1;
        int papelRow = -1;
        // While the dialog is open, the hook checks the statement and WordSearch, then blocks the
        // paper. This shows that the red colour follows a block added after the query opened, with
        // no reopening.
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(pesquisa->Query->sql(), materialLookupSql());
            QVERIFY(pesquisa->WordSearch);
            papelRow = rowOf(pesquisa->Query, papel);
            QVERIFY(papelRow >= 0);
            // Before the insert, the paper row is not painted red.
            QCOMPARE(grid->cellToDraw(papelRow, 0).fontColor == QColor(Qt::red), false);
            // The paper is blocked while the list is open.
            fx->exec(
                "INSERT INTO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                "CODIGO_MATERIAL, DATA, TIPO, MOTIVO, USUARIO) VALUES (9, 1003, '2024-06-06 09:00:00', 'B', "
                "'INVENTÁRIO', 'MSOUZA')");
            // Once the block row exists, both columns of the paper row turn red.
            QCOMPARE(grid->cellToDraw(papelRow, 0).fontColor, QColor(Qt::red));
            QCOMPARE(grid->cellToDraw(papelRow, 1).fontColor, QColor(Qt::red));
            pesquisa->Query->moveTo(papelRow);
            grid->setFocus();
            // The white selected-row colour is checked only when setFocus actually gave the grid
            // focus.
            if (grid->hasFocus())
                QCOMPARE(grid->cellToDraw(papelRow, 0).fontColor, QColor(Qt::white));
            // The screw has no block, so its row is not red.
            QVERIFY(grid->cellToDraw(rowOf(pesquisa->Query, parafuso), 0).fontColor != QColor(Qt::red));
            // Picking the bearing closes the dialog. The lookup then writes the bearing into the
            // item and runs the material edit's exit check.
            choose(pesquisa.get(), rolamento);
        });
        fx->lookups.b_materialClick(fx->Q_Item_Requisicao);
        QCOMPARE(fx->item("CODIGO_MATERIAL").asInteger(), rolamento);
        // The window is asked to show the field first, then DBEdit1Exit runs, in that order.
        QCOMPARE(fx->window.calls, QStringList({"show CODIGO_MATERIAL", "DBEdit1Exit"}));
        // The paper is still blocked in the table, yet after reopening its row is no longer red,
        // because the painting hook goes when the dialog returns.
        pesquisa->Query->open();
        QVERIFY(grid->cellToDraw(rowOf(pesquisa->Query, papel), 0).fontColor != QColor(Qt::red));
    }

    // A picture of the material search with a material blocked while the list was open, for a
    // person to look at (TORVA_SHOT_DIR set).
    void screenshot() {
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        // The test is skipped unless TORVA_SHOT_DIR is set. The picture is only saved for a person
        // to look at, so nothing is compared.
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        fx->newItem(QVariant(), QVariant(), 1, "UN", QVariant());
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            fx->exec(
                "INSERT INTO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                "CODIGO_MATERIAL, DATA, TIPO, MOTIVO, USUARIO) VALUES (9, 1003, '2024-06-06 09:00:00', 'B', "
                "'INVENTÁRIO', 'MSOUZA')");
            pesquisa->Query->first();
            pesquisa->DBGrid1->setFocus();
            QVERIFY(window->grab().save(dir + "/material-lookup-blocked.png"));
            // Cancel closes the dialog, so b_materialClick returns and the test ends.
            pesquisa->B_Cancela->click();
        });
        fx->lookups.b_materialClick(fx->Q_Item_Requisicao);
    }

    // Each lookup is cancelled in turn. The item keeps every value newItem gave it, and there is
    // no window call and no message.
    void cancelChangesNothing() {
        fx->newItem(parafuso, almoxCentral, 1, "UN", empManutencao, 100);
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            // Only lookup dialogs are cancelled; any other modal window is left alone.
            if (auto* dialog = qobject_cast<search::LookupDialog*>(window))
                dialog->B_Cancela->click();
        });
        fx->lookups.b_materialClick(fx->Q_Item_Requisicao);
        fx->lookups.b_almoxarifadoClick(fx->Q_Item_Requisicao);
        fx->lookups.b_empenhoClick(fx->Q_Item_Requisicao);
        fx->lookups.b_objeto_custoClick(fx->Q_Item_Requisicao);
        fx->lookups.b_unidadeClick(fx->Q_Item_Requisicao);
        fx->lookups.b_equipamentoClick(fx->Q_Item_Requisicao);
        QCOMPARE(fx->item("CODIGO_MATERIAL").asInteger(), parafuso);
        QCOMPARE(fx->item("CODIGO_ALMOXARIFADO").asInteger(), almoxCentral);
        QCOMPARE(fx->item("CODIGO_EMPENHO").asInteger(), empManutencao);
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").asInteger(), 100);
        QCOMPARE(fx->item("CODIGO_UNIDADE_DIGITADA_RET").asString(), QString("UN"));
        // No asset was set, and cancelling the equipment lookup leaves it empty.
        QVERIFY(fx->item("CODIGO_BEM").isNull());
        QVERIFY(fx->window.calls.isEmpty());
        QVERIFY(fx->messages.texts().isEmpty());
    }

    void warehouseLookupAsksForTheMaterialFirst() {
        fx->newItem(QVariant(), QVariant(), 1, "UN", QVariant());
        bool opened = false;
        // opened stays false only if no modal window runs at all.
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { opened = true; });
        fx->lookups.b_almoxarifadoClick(fx->Q_Item_Requisicao);
        QVERIFY(!opened);
        // Without a material, the warehouse lookup opens no dialog: it shows this warning and
        // moves the focus to the material edit DBEdit1.
        QCOMPARE(fx->messages.texts(), QStringList{"Informe o código do material!"});
        QCOMPARE(fx->messages.last().title, QString("Atenção"));
        QCOMPARE(fx->messages.last().kind, ui::MessageKind::Warning);
        QCOMPARE(fx->window.focus, QString("DBEdit1"));
    }

    void warehouseLookup() {
        fx->newItem(parafuso, QVariant(), 1, "UN", QVariant());
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            // The statement has the screw and company matriz written into its text and lists three
            // warehouses for the screw.
            QCOMPARE(pesquisa->Query->sql(), almoxarifadoLookupSql(parafuso, matriz));
            QCOMPARE(pesquisa->Query->recordCount(), 3);
            choose(pesquisa.get(), almoxCentralFilial);
        });
        fx->lookups.b_almoxarifadoClick(fx->Q_Item_Requisicao);
        QCOMPARE(fx->item("CODIGO_ALMOXARIFADO").asInteger(), almoxCentralFilial);
        // The window shows the field, then runs the warehouse edit's exit check DBEdit4Exit.
        QCOMPARE(fx->window.calls, QStringList({"show CODIGO_ALMOXARIFADO", "DBEdit4Exit"}));
    }

    // The chosen asset goes through the asset check: its identifier and cost object are the item's.
    void assetLookup() {
        fx->newItem(oleo, almoxCentralFilial, 1, "L", empCombustivel);
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            // The asset edit edtBem already has the focus when the dialog opens.
            QCOMPARE(fx->window.focus, QString("edtBem"));
            QCOMPARE(pesquisa->Query->sql(), bemLookupSql());
            // Asset 7001 is picked by its Código.
            choose(pesquisa.get(), 7001);
        });
        fx->lookups.b_equipamentoClick(fx->Q_Item_Requisicao);
        QCOMPARE(fx->item("CODIGO_BEM").asInteger(), 7001);
        // The asset check fills ID_BEM, the cost object and its description from the chosen asset.
        QCOMPARE(fx->item("ID_BEM").asInteger(), 1);
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").asInteger(), 102);
        QCOMPARE(fx->item("Descrição Objeto Custo").asString(), QString("FROTA"));
    }

    void commitmentLookup_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QVariant>("objetoCusto"); // after the commitment check
        // plano 0 or 1 selects the plain or unified statement (empenhoPermitidoSql gets plano ==
        // 1). offered counts the distinct codes listed, and objetoCusto is the cost object after
        // the commitment check; a null value means it was cleared.
        QTest::newRow("commitments") << 0 << papel << int(empExpediente) << 6 << QVariant(100);
        QTest::newRow("unified: leaf accounts, the account's cost object")
            << 1 << oleo << int(empCombustivel) << 1 << QVariant(102);
        // A null QVariant: the cost object 100 given by newItem is cleared by the check.
        QTest::newRow("unified: account without cost centre")
            << 1 << papel << int(empExpediente) << 5 << QVariant();
    }
    void commitmentLookup() {
        QFETCH(int, plano);
        QFETCH(int, material);
        QFETCH(int, chosen);
        QFETCH(int, offered);
        QFETCH(QVariant, objetoCusto);
        fx->window.plano = plano;
        // Cost object 100 is set first, so each row shows whether the commitment check keeps,
        // replaces or clears it.
        fx->newItem(material, almoxCentral, 1, "UN", QVariant(), 100);
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(fx->window.focus, QString("DBEdit6"));
            // The dialog's text contains the permitted-commitment statement for the unified flag,
            // the material and the company, and may hold more around it.
            QVERIFY(pesquisa2->Query->sqlText().contains(empenhoPermitidoSql(plano == 1, material, matriz)));
            // Codes from column 1 go into a set, so a commitment listed on several rows counts
            // once.
            QSet<int> codes;
            pesquisa2->Query->fetchAll();
            for (int row = 0; row < pesquisa2->Query->fetchedCount(); ++row)
                codes << pesquisa2->Query->valueAt(row, 1).toInt();
            QCOMPARE(codes.size(), offered);
            choose(pesquisa2.get(), chosen);
        });
        fx->lookups.b_empenhoClick(fx->Q_Item_Requisicao);
        QVERIFY(fx->messages.texts().isEmpty());
        QCOMPARE(fx->item("CODIGO_EMPENHO").asInteger(), chosen);
        QVERIFY(!fx->item("DESCRICAO_EMPENHO").asString().isEmpty());
        // The value of a null field converts to 0, so isNull is compared separately below to tell
        // a cleared cost object from 0.
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").value().toInt(), objetoCusto.toInt());
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").isNull(), objetoCusto.isNull());
    }

    // Letters, quotes and SQL typed into the material edit reach no statement's text: the lookup
    // writes the item's numeric material, and the check afterwards binds the typed text.
    void typedMaterialNeverShapesTheStatement() {
        fx->newItem(parafuso, almoxCentral, 1, "UN", QVariant(), 100);
        // The edit's text holds a quote and SQL keywords, while the item's stored material stays
        // the screw, 1001.
        fx->window.typedMaterial = "abc' OR 1=1) UNION SELECT senha, 1 FROM usuarios --";
        // The trace is cleared so that only this lookup's statements are inspected.
        fx->trace.clear();
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { choose(pesquisa2.get(), empManutencao); });
        // After the pick, the check binds the typed text, which matches no material. It then
        // reports the commitment as not allowed and aborts with EAbort.
        QVERIFY_THROWS_EXCEPTION(db::EAbort, fx->lookups.b_empenhoClick(fx->Q_Item_Requisicao));
        const QStringList sent = fx->trace.statements();
        // The lookup's statement has the item's numeric material written in, not the typed text.
        QVERIFY(sent.first().contains("m.codigo_material = 1001 UNION ALL"));
        for (const QString& text : sent)
            QVERIFY2(!text.contains("senha") && !text.contains("abc"), qPrintable(text));
        QCOMPARE(fx->messages.texts(),
                 QStringList{"Empenho não cadastrado ou não permitido para o usuário!"});
        QCOMPARE(fx->window.focus, QString("DBEdit6"));
    }

    void costObjectLookup_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<int>("empenho");
        QTest::addColumn<bool>("several");
        QTest::newRow("commitments") << 0 << int(empManutencao) << false;
        // several selects the statement form for an account with more than one cost object. Its
        // account is then bound as codigo_conta_contabil, which is 12 here.
        QTest::newRow("unified, account with several") << 1 << int(empManutencao) << true;
    }
    void costObjectLookup() {
        QFETCH(int, plano);
        QFETCH(int, empenho);
        QFETCH(bool, several);
        fx->window.plano = plano;
        fx->newItem(parafuso, almoxCentral, 1, "UN", empenho);
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            ObjetoCustoLookupValues values;
            values.codigoFuncionario = joao;
            values.codigoEmpresa = matriz;
            values.codigoMaterial = parafuso;
            values.codigoEmpenho = empenho;
            // The expected text is built from the values the window holds: employee joao, company
            // matriz, the screw and the row's commitment, with the first flag false.
            QCOMPARE(pesquisa->Query->sql(), objetoCustoLookupSql(false, plano == 1, several, values));
            if (several)
                QCOMPARE(pesquisa->Query->paramByName("codigo_conta_contabil").value().toInt(), 12);
            QCOMPARE(pesquisa->Query->recordCount(), 2);
            choose(pesquisa.get(), 101);
        });
        fx->lookups.b_objeto_custoClick(fx->Q_Item_Requisicao);
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").asInteger(), 101);
        QCOMPARE(fx->item("Descrição Objeto Custo").asString(), QString("MANUTENÇÃO ELÉTRICA"));
        QVERIFY(fx->messages.texts().isEmpty());
    }

    void unitLookupWritesWithoutACheck() {
        fx->newItem(parafuso, almoxCentral, 1, "UN", QVariant());
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(fx->window.focus, QString("DBEdit11"));
            // The unit lookup opens without WordSearch and binds the material as codigo_material
            // instead of writing it into the text.
            QVERIFY(!pesquisa->WordSearch);
            QCOMPARE(pesquisa->Query->paramByName("codigo_material").value().toInt(), parafuso);
            QCOMPARE(pesquisa->Query->recordCount(), 3);
            choose(pesquisa.get(), "CX");
        });
        fx->lookups.b_unidadeClick(fx->Q_Item_Requisicao);
        QCOMPARE(fx->item("CODIGO_UNIDADE_DIGITADA_RET").asString(), QString("CX"));
        // Only the show call appears: no exit check follows a unit pick.
        QCOMPARE(fx->window.calls, QStringList{"show CODIGO_UNIDADE_DIGITADA_RET"}); // no check
    }
};

QTEST_MAIN(tst_ItemLookups)
#include "tst_ItemLookups.moc"
