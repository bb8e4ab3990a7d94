// The item save checks over the stand-in database: each rule refusing with its message, kind and
// focus while the database stays as it was and the item keeps what was typed; what a stored item
// holds; when the balance and registration rules run; the two charging modes.

#include "ItemTestSupport.h"

#include <QTest>

using ui::MessageKind;

namespace {

struct Refusal {
    QString text;
    MessageKind kind = MessageKind::Error;
    QString focus;
};

} // namespace

// Each private slot below is a Qt Test case run against a fresh ItemFixture. Refusals are checked
// through expectRefusal, and stored rows are checked by reading the database back with fx->value.
// The numbers in the data rows only hold because every case starts from the same fixture contents,
// with requisition 10 already holding two stored items.
class tst_ItemSaveChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemFixture> fx;

    // Asserts the outcome of a refused save: exactly one message with the given kind, the given
    // focus (empty by default, meaning no control was focused), an unchanged number of stored
    // items, the item still in edit mode and no transaction left open. The count is taken before
    // refused() is evaluated, so a row written by that call would make the final comparison fail.
    void expectRefusal(const QString& text, MessageKind kind, const QString& focus = {}) {
        const int before = fx->storedItems();
        QVERIFY(fx->refused());
        QCOMPARE(fx->messages.texts(), QStringList{text});
        QCOMPARE(fx->messages.last().kind, kind);
        QCOMPARE(fx->window.focus, focus);
        QCOMPARE(fx->storedItems(), before);
        QVERIFY(fx->Q_Item_Requisicao.isEditing());
        QVERIFY(!fx->session->inTransaction());
    }

    // The bearing, stored in requisition 1, is blocked afterwards.
    void blockBearing() {
        // The row is for material 1002, the same code the bearing tests look up and insert stock
        // for, so after this call every rule that checks blocking refuses the bearing.
        fx->exec("INSERT INTO TORVA_MAT__HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL, "
                 "CODIGO_MATERIAL, DATA, TIPO, MOTIVO, USUARIO) VALUES (9, 1002, '2024-06-06 09:00:00', 'B', "
                 "'RECALL', 'MSOUZA')");
    }

private slots:
    // Runs before every test function and before every data row, so rows never see rows or
    // messages left by an earlier one. Opening header 10 makes it the requisition that newItem
    // adds to.
    void init() {
        fx = std::make_unique<ItemFixture>();
        fx->addHeader(10);
        fx->open(10);
    }
    // Destroying the fixture discards the database and window state the case built.
    void cleanup() { fx.reset(); }

    // A screw of the central warehouse charged to maintenance: stored with what the checks computed.
    void storesTheCompletedItem() {
        // The item is 2 typed in CX. The checks convert it to 200 in the base unit, so one CX
        // counts as 100 here, and the three quantity fields below all carry that converted value.
        fx->newItem(parafuso, almoxCentral, 2, "CX", empManutencao, 100);
        fx->save();
        QVERIFY(fx->messages.texts().isEmpty());
        QCOMPARE(fx->item("QUANTIDADE_RETIRADA").asFloat(), 200.0);
        QCOMPARE(fx->item("QUANTIDADE_REQUISITADA").asFloat(), 200.0);
        QCOMPARE(fx->item("QUANTIDADE_APROVADA").asFloat(), 200.0);
        QCOMPARE(fx->item("ANO_REQUISICAO").asInteger(), 2024);
        QCOMPARE(fx->item("NUMERO_REQUISICAO").asInteger(), 10);
        QVERIFY(fx->item("VALOR_UNITARIO").asFloat() > 0);
        // The outgoing value is the unit value times the converted quantity of 200, not times the
        // typed 2.
        QCOMPARE(fx->item("VALOR_SAIDA").asFloat(), fx->item("VALOR_UNITARIO").asFloat() * 200);
        QCOMPARE(fx->item("Descricao Almoxarifado").asString(), QString("ALMOXARIFADO CENTRAL"));
        // The window's warehouse check is called exactly once, with the argument list recorded by
        // the fixture.
        QCOMPARE(fx->window.calls, QStringList{"ValidaAlmoxarifado(1, 1, 1001)"});
        // The stored row keeps both forms: 200 for the withdrawn, requested and approved
        // quantities, and the typed 2 with its unit CX concatenated at the end.
        QCOMPARE(
            fx->value(
                  "SELECT QUANTIDADE_RETIRADA || '/' || QUANTIDADE_REQUISITADA || '/' || "
                  "QUANTIDADE_APROVADA || '/' || QUANTIDADE_DIGITADA_RET || CODIGO_UNIDADE_DIGITADA_RET "
                  "FROM TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 10 AND CODIGO_MATERIAL = 1001")
                .toString(),
            QString("200/200/200/2CX"));
    }

    // The kind is carried as an int and cast back to MessageKind in refusesByRule. An empty focus
    // means the refusal moves focus nowhere. Each row name begins with the label of the rule it
    // exercises.
    void refusesByRule_data() {
        QTest::addColumn<QStringList>("setup"); // statements run on the database first
        QTest::addColumn<QVariantList>(
            "item"); // material, warehouse, quantity, unit, commitment, cost object
        QTest::addColumn<bool>("assetPanel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        // A default QVariant stands for a field left empty in the item list.
        const QVariant null;
        const auto W = int(MessageKind::Warning), E = int(MessageKind::Error),
                   I = int(MessageKind::Information);
        // An empty, a zero and a negative quantity all get this same warning and all send focus to
        // DBEdit2.
        const QString quantidade = "Atenção! Quantidade não informada!";
        QTest::newRow("1 quantity empty") << QStringList{} << QVariantList{parafuso, 1, null, "UN", 3001, 100}
                                          << false << quantidade << W << "DBEdit2";
        QTest::newRow("1 quantity zero") << QStringList{} << QVariantList{parafuso, 1, 0, "UN", 3001, 100}
                                         << false << quantidade << W << "DBEdit2";
        QTest::newRow("1 quantity negative")
            << QStringList{} << QVariantList{parafuso, 1, -3, "UN", 3001, 100} << false << quantidade << W
            << "DBEdit2";
        // The screw is otherwise valid here, so the refusal comes only from KG not matching any of
        // its units.
        QTest::newRow("2 unit of no kind")
            << QStringList{} << QVariantList{parafuso, 1, 1, "KG", 3001, 100} << false
            << "Unidade medida inválida para o material informado !" << E << "";
        // With the asset panel shown and no asset chosen, the refusal is a warning with focus on
        // edtBem.
        QTest::newRow("5 asset asked for") << QStringList{} << QVariantList{parafuso, 1, 1, "UN", 3001, 100}
                                           << true << "É obrigatório a escolha de um bem.!" << W << "edtBem";
        // A permission row holding 0 and a missing permission row (next row) are refused with the
        // same error and focus.
        QTest::newRow("7 permission 0")
            << QStringList{"UPDATE TORVA_MAT__GRUPO_USUARIO SET AUTORIZA_REQUISICAO = 0 WHERE USUARIO = "
                           "'JSILVA' "
                           "AND CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1"}
            << QVariantList{parafuso, 1, 1, "UN", 3001, 100} << false
            << "Operação não permitida. O usuário atual não possui permissão de requisitar este produto !"
            << E << "DBEdit1";
        QTest::newRow("7 no permission row")
            << QStringList{"DELETE FROM TORVA_MAT__GRUPO_USUARIO WHERE USUARIO = 'JSILVA' AND CODIGO_FAMILIA "
                           "= 1 "
                           "AND CODIGO_GRUPO = 1"}
            << QVariantList{parafuso, 1, 1, "UN", 3001, 100} << false
            << "Operação não permitida. O usuário atual não possui permissão de requisitar este produto !"
            << E << "DBEdit1";
        // Both an empty commitment and the inactive 3005 give the same short message, before any
        // check against the material or cost object.
        QTest::newRow("8 commitment empty") << QStringList{} << QVariantList{parafuso, 1, 1, "UN", null, 100}
                                            << false << "Empenho inválido !" << E << "";
        QTest::newRow("8 commitment inactive")
            << QStringList{} << QVariantList{parafuso, 1, 1, "UN", 3005, 100} << false << "Empenho inválido !"
            << E << "";
        QTest::newRow("9b commitment not of the group")
            << QStringList{} << QVariantList{parafuso, 1, 1, "UN", empExpediente, 100} << false
            << "Empenho inválido para o material e objeto de custo informado !" << E << "";
        QTest::newRow("9b cost object not of the commitment")
            << QStringList{} << QVariantList{parafuso, 1, 1, "UN", empManutencao, 102} << false
            << "Empenho inválido para o material e objeto de custo informado !" << E << "";
        // The central warehouse holds 800 with 150 reserved, so 650 are available and 651 is
        // refused. The message prints the figures with a decimal comma and three places.
        QTest::newRow("12a one unit more than available")
            << QStringList{} << QVariantList{parafuso, 1, 651, "UN", empManutencao, 100} << false
            << "Quantidade de estoque insuficiente! (Saldo Estoque: 800,000; Reservado: 150,000; Disponível: "
               "650,000)"
            << I << "";
        // The entry of 5 plus the stock already in warehouse 2 gives the 10 shown. The reservation
        // of 6 leaves 10 − 6 = 4 available, which is below the 5 asked.
        QTest::newRow("12a physical 10 available 4")
            << QStringList{"INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                           "DATA, "
                           "QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (1002, 2, '2021-01-01 00:00:00', 5, "
                           "45, "
                           "'ENT')",
                           "INSERT INTO TORVA_MAT__REQUISICAO_RESERVADO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                           "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE, DATA) VALUES (2024, 900003, "
                           "1002, 2, "
                           "6, '2024-06-03 08:00:00')"}
            << QVariantList{rolamento, almoxManutencao, 5, "PC", empPecas, 100} << false
            << "Quantidade de estoque insuficiente! (Saldo Estoque: 10,000; Reservado: 6,000; Disponível: "
               "4,000)"
            << I << "";
        // No setup is needed because the grease is already blocked in the fixture data.
        QTest::newRow("12b blocked") << QStringList{} << QVariantList{graxa, 1, 1, "KG", empCombustivel, 102}
                                     << false
                                     << "Não é possível realizar esta operação com um material bloqueado !"
                                     << E << "";
        // The inserted movement gives the service a balance in warehouse 1, so the refusal cannot
        // come from the balance rule.
        QTest::newRow("12c not a stock material")
            << QStringList{"INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                           "DATA, "
                           "QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (1006, 1, '2021-01-01 00:00:00', 5, "
                           "10, "
                           "'ENT')"}
            << QVariantList{servico, 1, 1, "UN", empManutencao, 100} << false
            << "Código do Material inválido! " << E << "";
        // The oil is refused in the maintenance warehouse with the registration message and no
        // focus.
        QTest::newRow("13 warehouse without the material")
            << QStringList{} << QVariantList{oleo, almoxManutencao, 1, "L", empCombustivel, 102} << false
            << "ATENÇÃO: O almoxarifado informado não está cadastrado para este material, verifique o "
               "cadastro "
               "de Materiais. !"
            << E << "";
    }
    // Runs the row's setup statements, shows or hides the asset panel, enters the item and expects
    // exactly the row's refusal.
    void refusesByRule() {
        QFETCH(QStringList, setup);
        QFETCH(QVariantList, item);
        QFETCH(bool, assetPanel);
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        for (const QString& sql : setup)
            fx->exec(sql);
        fx->window.assetPanel = assetPanel;
        fx->newItem(item[0], item[1], item[2], item[3], item[4], item[5]);
        expectRefusal(text, MessageKind(kind), focus);
        // What was typed stays.
        QCOMPARE(fx->item("CODIGO_MATERIAL").asFloat(), item[0].toDouble());
        QCOMPARE(fx->item("CODIGO_UNIDADE_DIGITADA_RET").asString(), item[3].toString());
        // For the empty-quantity row, item[2] is a null QVariant and converts to 0.0 in this
        // comparison.
        QCOMPARE(fx->item("QUANTIDADE_DIGITADA_RET").value().toDouble(), item[2].toDouble());
    }

    // The checks' own results stay after a later rule refused: converted quantity, keys, copies.
    void refusalKeepsWhatWasComputed() {
        // 7 CX converts to 700 and exceeds the 650 available, so the balance rule refuses after
        // the conversion and copies have been made.
        fx->newItem(parafuso, almoxCentral, 7, "CX", empManutencao, 100);
        expectRefusal("Quantidade de estoque insuficiente! (Saldo Estoque: 800,000; Reservado: 150,000; "
                      "Disponível: 650,000)",
                      MessageKind::Information);
        QCOMPARE(fx->item("QUANTIDADE_RETIRADA").asFloat(), 700.0);
        QCOMPARE(fx->item("QUANTIDADE_REQUISITADA").asFloat(), 700.0);
        QCOMPARE(fx->item("NUMERO_REQUISICAO").asInteger(), 10);
        QCOMPARE(fx->item("Descricao Almoxarifado").asString(), QString("ALMOXARIFADO CENTRAL"));
        // Corrected and saved again, it is stored once.
        fx->set("QUANTIDADE_DIGITADA_RET", 6);
        // Earlier messages are cleared so that any message from the second save would be the only
        // one left.
        fx->messages.clear();
        fx->save();
        // Two stored items plus this one make 3. A second row for the refused first attempt would
        // have made 4.
        QCOMPARE(fx->storedItems(), 3);
    }

    void balanceEqualToTheRequestPasses() {
        // 650 equals the available quantity exactly, so it passes. Afterwards the available
        // balance reads 0, which shows the stored item is counted against it.
        fx->newItem(parafuso, almoxCentral, 650, "UN", empManutencao, 100);
        fx->save();
        QCOMPARE(fx->value("SELECT TORVA_MAT__PKG_REQUISICAO_RESERVADO__SALDO_DISPONIVEL(1001, 1, NULL)")
                     .toDouble(),
                 0.0);
    }

    void negativeStockAllowedPasses() {
        // A result of −1 after taking 61 L means the request went one past the warehouse's stock,
        // and the item was still stored.
        fx->newItem(oleo, almoxCentralFilial, 61, "L", empCombustivel, 102);
        fx->save();
        QCOMPARE(fx->value("SELECT TORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO(1004, 3, NULL)").toDouble(), -1.0);
    }

    // The asset code was emptied: its identifier goes and the asset rule refuses.
    void emptiedAssetCodeClearsTheAsset() {
        fx->window.assetPanel = true;
        fx->newItem(parafuso, almoxCentral, 1, "UN", empManutencao, 100);
        // The identifier and description are set with no asset code. The refusal clears both, as
        // the two checks after it show.
        fx->set("ID_BEM", 1);
        fx->set("DESCRICAO_BEM", "CAMINHÃO VOLVO FH 540");
        expectRefusal("É obrigatório a escolha de um bem.!", MessageKind::Warning, "edtBem");
        QVERIFY(fx->item("ID_BEM").isNull());
        QVERIFY(fx->item("DESCRICAO_BEM").isNull());
    }

    void groupWithItsOwnCommitmentSkipsTheGroupRule() {
        // The bearing with empExpediente and cost object 105 is stored. Row "9b commitment not of
        // the group" refuses the screw with empExpediente.
        fx->newItem(rolamento, almoxManutencao, 1, "PC", empExpediente, 105);
        fx->save();
        QCOMPARE(fx->storedItems(), 3);
    }

    void warehouseRefusedByItsCheckSaysNothingMore() {
        // An empty warehouse name makes the window's warehouse check refuse. The save then stops
        // with no message, no warehouse description and still two stored items.
        fx->window.warehouseName.clear();
        fx->newItem(parafuso, almoxCentral, 1, "UN", empManutencao, 100);
        QVERIFY(fx->refused());
        QVERIFY(fx->messages.texts().isEmpty());
        QVERIFY(fx->item("Descricao Almoxarifado").asString().isEmpty());
        QCOMPARE(fx->storedItems(), 2);
        QVERIFY(fx->Q_Item_Requisicao.isEditing());
    }

    // Changing a stored item (the bearing: 2 PC stored in the central warehouse, 13 more available
    // there, 5 in the maintenance warehouse, 10 in the branch's): the stock rules run when what it
    // issues may change (quantity or place), the registration only for a changed warehouse. At
    // another place the whole quantity is taken from that place's balance.
    void changedItemRunsRulesByWhatChanged_data() {
        // The stored bearing is in warehouse 1 with a typed quantity of 2, so a row with 2 and
        // warehouse 1 changes nothing.
        QTest::addColumn<QVariant>("quantidade");
        QTest::addColumn<int>("almoxarifado");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("text"); // empty: stored
        QTest::addColumn<bool>("stockRules");
        const QString bloqueado = "Não é possível realizar esta operação com um material bloqueado !";
        // Even with the material blocked, nothing changed, so the save passes and no balance
        // statement is sent.
        QTest::newRow("nothing changed") << QVariant(2) << 1 << true << "" << false;
        QTest::newRow("quantity changed") << QVariant(3) << 1 << true << bloqueado << true;
        QTest::newRow("warehouse changed, registered") << QVariant(2) << 2 << false << "" << true;
        QTest::newRow("warehouse changed, blocked material") << QVariant(2) << 2 << true << bloqueado << true;
        // Warehouse 2 holds 5 with none reserved, so the whole 6 is refused. The 2 stored in
        // warehouse 1 are not subtracted from it.
        QTest::newRow("warehouse changed, whole quantity beyond its balance")
            << QVariant(6) << 2 << false
            << "Quantidade de estoque insuficiente! (Saldo Estoque: 5,000; Reservado: 0,000; Disponível: "
               "5,000)"
            << true;
        // Warehouse 3 receives 10 at the start of the test, so this refusal comes from the
        // registration rule and not from the balance.
        QTest::newRow("warehouse changed, not registered")
            << QVariant(2) << 3 << false
            << "ATENÇÃO: O almoxarifado informado não está cadastrado para este material, verifique o "
               "cadastro de "
               "Materiais. !"
            << true;
    }
    void changedItemRunsRulesByWhatChanged() {
        QFETCH(QVariant, quantidade);
        QFETCH(int, almoxarifado);
        QFETCH(bool, blocked);
        QFETCH(QString, text);
        QFETCH(bool, stockRules);
        if (blocked)
            blockBearing();
        // Gives the bearing 10 in warehouse 3, so a balance check there cannot be what refuses.
        fx->exec(
            "INSERT INTO TORVA_MAT__MOVIMENTO_ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DATA, "
            "QUANTIDADE, VALOR_UNITARIO, ORIGEM) VALUES (1002, 3, '2020-01-01 00:00:00', 10, 42.5, 'INI')");
        // Requisition 1 is where the bearing is already stored, so this edits an existing item
        // instead of adding one.
        fx->open(1);
        QVERIFY(fx->Q_Item_Requisicao.locate("CODIGO_MATERIAL", rolamento));
        fx->Q_Item_Requisicao.edit();
        fx->set("QUANTIDADE_DIGITADA_RET", quantidade);
        fx->set("CODIGO_ALMOXARIFADO", almoxarifado);
        // The trace is cleared after the edits, so only statements sent by the save are inspected
        // below.
        fx->trace.clear();
        const QString stored =
            "SELECT CODIGO_ALMOXARIFADO || '/' || QUANTIDADE_RETIRADA FROM "
            "TORVA_MAT__ITEM_REQUISICAO WHERE NUMERO_REQUISICAO = 1 AND CODIGO_MATERIAL = 1002";
        if (text.isEmpty()) {
            fx->save();
            QCOMPARE(fx->value(stored).toString(),
                     QString("%1/%2").arg(almoxarifado).arg(quantidade.toInt()));
        } else {
            const MessageKind kind =
                text.startsWith("Quantidade de estoque") ? MessageKind::Information : MessageKind::Error;
            expectRefusal(text, kind);
            // After a refusal, the stored row still reads warehouse 1 and quantity 2.
            QCOMPARE(fx->value(stored).toString(), QString("1/2"));
        }
        const QStringList sent = fx->trace.statements();
        // Each expected statement is a list of lines, joined with newlines to match the trace's
        // form.
        const auto at = [&](const QStringList& statement) { return sent.indexOf(statement.join('\n')); };
        QCOMPARE(at(requisition::saldoEstoqueSql()) >= 0, stockRules);
        // The stock record is held from before the balance is read until the transaction ends.
        if (stockRules)
            QVERIFY(at(requisition::bloqueiaEstoqueSql()) >= 0 &&
                    at(requisition::bloqueiaEstoqueSql()) < at(requisition::saldoEstoqueSql()));
        // This marker appears only when the warehouse changed and no block or balance refusal came
        // first, so the statement carrying it is sent after those two checks.
        QCOMPARE(sent.join('\n').contains("/*PRG# 2055*/"),
                 almoxarifado != 1 && (text.isEmpty() || text.startsWith("ATENÇÃO")));
    }

    // A stored quantity that is null against a typed number counts as changed.
    void nullStoredQuantityCountsAsChanged() {
        // Clears the stored typed quantity of every item in requisition 1, including the
        // bearing's.
        fx->exec("UPDATE TORVA_MAT__ITEM_REQUISICAO SET QUANTIDADE_DIGITADA_RET = NULL WHERE "
                 "NUMERO_REQUISICAO = 1");
        blockBearing();
        fx->open(1);
        QVERIFY(fx->Q_Item_Requisicao.locate("CODIGO_MATERIAL", rolamento));
        fx->Q_Item_Requisicao.edit();
        // Typing 2 against the null stored value counts as a change, so the block rule runs and
        // refuses.
        fx->set("QUANTIDADE_DIGITADA_RET", 2);
        expectRefusal("Não é possível realizar esta operação com um material bloqueado !",
                      MessageKind::Error);
    }

    // The unified chart of accounts: the commitment is an account number.
    void unifiedChart_data() {
        QTest::addColumn<int>("movimentacao");
        QTest::addColumn<QVariantList>("item"); // material, warehouse, quantity, unit, account, cost object
        QTest::addColumn<QString>("text");      // empty: stored
        QTest::addColumn<QVariant>("objetoCusto"); // the item's cost object afterwards
        const QVariant null;
        // Each row's last value is the item's cost object after saving or refusing, which shows
        // whether the check kept, filled or cleared it.
        QTest::newRow("account with several cost objects")
            << tmConsumo << QVariantList{parafuso, 1, 1, "UN", empManutencao, 101} << "" << QVariant(101);
        // Left empty, the cost object is filled with 102, the only one tied to that account.
        QTest::newRow("account with one cost object fills it")
            << tmConsumo << QVariantList{oleo, 3, 1, "L", empCombustivel, null} << "" << QVariant(102);
        QTest::newRow("cost object not linked to the account")
            << tmConsumo << QVariantList{parafuso, 1, 1, "UN", empManutencao, 102}
            << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "
            << QVariant(102);
        // The typed 103 is cleared because the account has no cost centre, and the item is stored
        // without it.
        QTest::newRow("account without cost centre clears it")
            << tmConsumo << QVariantList{papel, 1, 1, "PCT", empExpediente, 103} << "" << null;
        // The 103 is already cleared when the movement type's rule refuses, so the field is null
        // afterwards.
        QTest::newRow("movement type requires a cost object")
            << tmObjetoCusto << QVariantList{papel, 1, 1, "PCT", empExpediente, 103}
            << "Atenção! Para este tipo de movimentação escolhida, é obrigatório informar o Objeto de Custo!"
            << null;
        // An account that has children is refused, with the cost object still null.
        QTest::newRow("account with children")
            << tmConsumo << QVariantList{papel, 1, 1, "PCT", contaSintetica, null}
            << "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
               "necessário "
               "configurá-la no cadastro de Plano de Contas! "
            << null;
    }
    void unifiedChart() {
        QFETCH(int, movimentacao);
        QFETCH(QVariantList, item);
        QFETCH(QString, text);
        QFETCH(QVariant, objetoCusto);
        // The movement type is written to header 10 before it is reopened, so the new item sees
        // that type.
        fx->exec(
            QString(
                "UPDATE TORVA_MAT__REQUISICAO SET CODIGO_TIPO_MOVIMENTACAO = %1 WHERE NUMERO_REQUISICAO = 10")
                .arg(movimentacao));
        fx->open(10);
        // Setting plano to 1 turns on the unified chart, under which the commitment field holds an
        // account number.
        fx->window.plano = 1;
        fx->newItem(item[0], item[1], item[2], item[3], item[4], item[5]);
        if (text.isEmpty()) {
            fx->save();
            QVERIFY(fx->messages.texts().isEmpty());
        } else {
            expectRefusal(text, MessageKind::Error);
        }
        // Compares nullness first and the value only for a non-null expectation, because a null
        // field has no value to compare.
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").isNull(), objetoCusto.isNull());
        if (!objetoCusto.isNull())
            QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").asInteger(), objetoCusto.toLongLong());
    }
};

// Generates main, which runs each private slot. The data-driven slots run once per row, with init
// and cleanup around each row.
QTEST_MAIN(tst_ItemSaveChecks)
#include "tst_ItemSaveChecks.moc"
