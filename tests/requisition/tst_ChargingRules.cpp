// The commitment, cost-object and asset exit checks of the item under both charging modes: what
// they refuse with which message and focus, and what the item holds afterwards.

#include "ItemTestSupport.h"

#include "requisition/ChargingStatements.h"

#include <QTest>

using ui::MessageKind;

// Each test function gets a fresh ItemFixture from init and loses it in cleanup, so the message
// list, the statement trace and the window's plano, focus and lock seen by one data row never
// reach the next.
class tst_ChargingRules : public QObject {
    Q_OBJECT

    std::unique_ptr<ItemFixture> fx;

    // Every test calls this. It adds requisition 10 for company matriz with the given requester
    // and opens it, so the items made by newItem belong to that header. costObjectExit changes the
    // configuration before calling it.
    void start(int funcionario = joao) {
        fx->addHeader(10, matriz, funcionario);
        fx->open(10);
    }
    /// Runs a check; true when it refused (the silent abort).
    template <typename Check> bool refuses(Check check) {
        // Only db::EAbort counts as a refusal; any other exception leaves refuses and reaches the
        // test, which then fails.
        try {
            check();
        } catch (const db::EAbort&) {
            return true;
        }
        return false;
    }

private slots:
    void init() { fx = std::make_unique<ItemFixture>(); }
    void cleanup() { fx.reset(); }

    void emptyCommitmentEditChecksNothing() {
        start();
        fx->newItem(parafuso, almoxCentral, 1, "UN", QVariant(), 100);
        // The trace is cleared after newItem, so the check below sees only statements that the
        // exit handler itself issues.
        fx->trace.clear();
        // The item was made with a null commitment, so the exit must query nothing and say
        // nothing.
        fx->charging.DBEdit6Exit(fx->Q_Item_Requisicao);
        QVERIFY(fx->trace.statements().isEmpty());
        QVERIFY(fx->messages.texts().isEmpty());
    }

    void commitmentExit_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("empenho");
        QTest::addColumn<QString>("text"); // empty: passes
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QVariant>("objetoCusto"); // the item's cost object afterwards (it held 100)
        QTest::addColumn<QVariant>("locked");      // the cost-object lock set, if any
        // A null QVariant means "emptied" in the objetoCusto column and "no lock set" in the
        // locked column.
        const QVariant none;
        const QString naoPermitido = " não cadastrado ou não permitido para o usuário!";
        QTest::newRow("deactivated") << 0 << parafuso << int(empInativo) << "Empenho Desativado!!"
                                     << "MATERIAL DE LIMPEZA (INATIVO)" << QVariant(100) << none;
        QTest::newRow("not offered for the material")
            << 0 << parafuso << int(empCombustivel) << "Empenho" + naoPermitido
            << "COMBUSTÍVEIS E LUBRIFICANTES" << QVariant(100) << none;
        QTest::newRow("linked to the group") << 0 << parafuso << int(empManutencao) << ""
                                             << "MATERIAL DE MANUTENÇÃO" << QVariant(100) << none;
        QTest::newRow("group allowing every heading")
            << 0 << papel << int(empCombustivel) << ""
            << "COMBUSTÍVEIS E LUBRIFICANTES" << QVariant(100) << none;
        // In unified mode (plano 1), an account without a cost centre empties the item's cost
        // object from 100 to null and locks the cost-object edit.
        QTest::newRow("unified: account without cost centre")
            << 1 << papel << int(empExpediente) << ""
            << "MATERIAL DE EXPEDIENTE" << none << QVariant(true);
        QTest::newRow("unified: account with children")
            << 1 << papel << int(contaSintetica) << "Conta Contábil" + naoPermitido << "CUSTOS DE PRODUÇÃO"
            << none << QVariant(true);
        QTest::newRow("unified: no such account")
            << 1 << papel << 9999 << "Conta Contábil" + naoPermitido << "" << none << QVariant(true);
        // Several cost objects linked to the account: the item keeps 100 and the lock is set to
        // false. One linked: the row below expects 102 in place of 100, the lock true, and the
        // description FROTA.
        QTest::newRow("unified: several cost objects linked")
            << 1 << parafuso << int(empManutencao) << ""
            << "MATERIAL DE MANUTENÇÃO" << QVariant(100) << QVariant(false);
        QTest::newRow("unified: one cost object linked")
            << 1 << oleo << int(empCombustivel) << ""
            << "COMBUSTÍVEIS E LUBRIFICANTES" << QVariant(102) << QVariant(true);
    }
    void commitmentExit() {
        QFETCH(int, plano);
        QFETCH(int, material);
        QFETCH(int, empenho);
        QFETCH(QString, text);
        QFETCH(QString, descricao);
        QFETCH(QVariant, objetoCusto);
        QFETCH(QVariant, locked);
        start();
        // The charging mode is set on the window before the item is made, so the exit check runs
        // under that mode.
        fx->window.plano = plano;
        fx->newItem(material, almoxCentral, 1, "UN", empenho, 100);
        // A refusal is expected exactly when the row names a message text.
        QCOMPARE(refuses([&] { fx->charging.DBEdit6Exit(fx->Q_Item_Requisicao); }), !text.isEmpty());
        QCOMPARE(fx->messages.texts(), text.isEmpty() ? QStringList{} : QStringList{text});
        if (!text.isEmpty()) {
            QCOMPARE(fx->messages.last().kind, MessageKind::Warning);
            QCOMPARE(fx->window.focus, QString("DBEdit6"));
        }
        QCOMPARE(fx->item("DESCRICAO_EMPENHO").asString(), descricao);
        // Both lines are needed because a null QVariant gives 0 from toInt, so toInt alone cannot
        // tell an emptied cost object from code 0.
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").value().toInt(), objetoCusto.toInt());
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").isNull(), objetoCusto.isNull());
        // A null expectation means the window's optional lock must stay unset. Otherwise it must
        // hold the expected value.
        QCOMPARE(fx->window.costObjectLocked.has_value(), !locked.isNull());
        if (!locked.isNull())
            QCOMPARE(*fx->window.costObjectLocked, locked.toBool());
        if (objetoCusto == QVariant(102) && plano == 1)
            QCOMPARE(fx->item("Descrição Objeto Custo").asString(), QString("FROTA"));
    }

    // A material typed as letters, quotes and SQL is bound as a value: it only fails to match.
    void typedMaterialIsBound() {
        start();
        fx->newItem(parafuso, almoxCentral, 1, "UN", empManutencao, 100);
        // This replaces the material the check reads after the item was made. No commitment
        // matches it, so the check must refuse with the plain commitment message.
        fx->window.typedMaterial = "1001' OR '1'='1";
        QVERIFY(refuses([&] { fx->charging.DBEdit6Exit(fx->Q_Item_Requisicao); }));
        QCOMPARE(fx->messages.texts(),
                 QStringList{"Empenho não cadastrado ou não permitido para o usuário!"});
        // The last traced statement must be the fixed commitment text from
        // empenhoPermitidoSql(false), with the typed string carried as a parameter and not in the
        // SQL.
        const db::TraceEntry& last = fx->trace.entries().back();
        QCOMPARE(last.text, requisition::empenhoPermitidoSql(false));
        QVariant bound;
        for (const auto& [name, value] : last.params) {
            // The parameter name is matched in any letter case, whatever case the trace records it
            // in.
            if (name.compare("material", Qt::CaseInsensitive) == 0)
                bound = value;
        }
        QCOMPARE(bound, QVariant("1001' OR '1'='1"));
    }

    void costObjectExit_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<int>("folha");
        QTest::addColumn<int>("funcionario");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("empenho");
        QTest::addColumn<QVariant>("objetoCusto");
        QTest::addColumn<QString>("text"); // empty: passes
        QTest::addColumn<QString>("descricao");
        const QString grupo = "Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material";
        const QString funcionario =
            "Objeto de Custo não localizado ou não Ativo no Cadastro de Funcionário \"Objetos de Custo\"";
        QTest::newRow("emptied") << 0 << 0 << int(joao) << parafuso << int(empManutencao) << QVariant() << ""
                                 << "";
        QTest::newRow("linked to the commitment")
            << 0 << 0 << int(joao) << parafuso << int(empManutencao) << QVariant(101) << ""
            << "MANUTENÇÃO ELÉTRICA";
        QTest::newRow("the requester's but not the commitment's")
            << 0 << 0 << int(joao) << parafuso << int(empManutencao) << QVariant(102) << grupo << "";
        QTest::newRow("payroll: the person's record in the company")
            << 0 << 1 << int(joaoFilial) << parafuso << int(empManutencao) << QVariant(100) << ""
            << "MANUTENÇÃO MECÂNICA";
        QTest::newRow("no payroll: only the requester's own record")
            << 0 << 0 << int(joaoFilial) << parafuso << int(empManutencao) << QVariant(100) << grupo << "";
        QTest::newRow("unified: linked to the account")
            << 1 << 0 << int(joao) << parafuso << int(empManutencao) << QVariant(100) << ""
            << "MANUTENÇÃO MECÂNICA";
        QTest::newRow("unified: not linked to the account")
            << 1 << 0 << int(joao) << parafuso << int(empManutencao) << QVariant(102) << funcionario << "";
        QTest::newRow("unified: account without cost centre empties it")
            << 1 << 0 << int(joao) << papel << int(empExpediente) << QVariant(103) << ""
            << "";
    }
    void costObjectExit() {
        QFETCH(int, plano);
        QFETCH(int, folha);
        QFETCH(int, funcionario);
        QFETCH(int, material);
        QFETCH(int, empenho);
        QFETCH(QVariant, objetoCusto);
        QFETCH(QString, text);
        QFETCH(QString, descricao);
        // Payroll mode is written to the configuration before the header opens. With it on (1),
        // joaoFilial's record in the company accepts cost object 100. With it off (0), only the
        // requester's own record counts, so the same 100 is refused with the group message.
        fx->exec(QString("UPDATE TORVA__CONFIG_TORVA SET UTILIZA_FOLHA_PAGAMENTO = %1").arg(folha));
        start(funcionario);
        fx->window.plano = plano;
        fx->newItem(material, almoxCentral, 1, "UN", empenho, objetoCusto);
        // The description is preset to "ANTERIOR", so a passing check must overwrite it. The rows
        // expecting "" prove that it is cleared.
        fx->set("Descrição Objeto Custo", "ANTERIOR");
        QCOMPARE(refuses([&] { fx->charging.DBEdit3Exit(fx->Q_Item_Requisicao); }), !text.isEmpty());
        QCOMPARE(fx->messages.texts(), text.isEmpty() ? QStringList{} : QStringList{text});
        if (!text.isEmpty()) {
            QCOMPARE(fx->messages.last().kind, MessageKind::Warning);
            QCOMPARE(fx->window.focus, QString("DBEdit3"));
        } else {
            // The description is compared only when the check passed.
            QCOMPARE(fx->item("Descrição Objeto Custo").asString(), descricao);
        }
    }

    void assetExit_data() {
        QTest::addColumn<QVariant>("codigoBem");
        QTest::addColumn<QString>("text"); // empty: passes
        QTest::addColumn<QVariant>("idBem");
        // objetoCusto is the item's cost object after the exit. It starts at 104, so the refused
        // rows show it unchanged and the accepted ones show the asset's own.
        QTest::addColumn<int>("objetoCusto");
        QTest::newRow("active vehicle") << QVariant(7001) << "" << QVariant(1) << 102;
        QTest::newRow("industrial object") << QVariant(8001) << "" << QVariant(3) << 100;
        QTest::newRow("inactive vehicle")
            << QVariant(7002) << "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!" << QVariant()
            << 104;
        QTest::newRow("no such asset")
            << QVariant(9999) << "ATENÇÃO: O Bem não foi localizado !" << QVariant() << 104;
        // An emptied asset code sets the cost object to 0, and the group check then refuses that
        // 0.
        QTest::newRow("emptied: cost object 0 refused")
            << QVariant() << "Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material"
            << QVariant() << 0;
    }
    void assetExit() {
        QFETCH(QVariant, codigoBem);
        QFETCH(QString, text);
        QFETCH(QVariant, idBem);
        QFETCH(int, objetoCusto);
        start();
        fx->newItem(oleo, almoxCentralFilial, 1, "L", empCombustivel, 104);
        // The item starts with asset 4 and its description before the code is typed. A refused
        // code must clear both (expected idBem null, so ID_BEM reads 0 and DESCRICAO_BEM null),
        // while the typed code stays.
        fx->set("ID_BEM", 4);
        fx->set("DESCRICAO_BEM", "PRENSA HIDRÁULICA 60T");
        fx->set("CODIGO_BEM", codigoBem);
        QCOMPARE(refuses([&] { fx->charging.edtBemExit(fx->Q_Item_Requisicao); }), !text.isEmpty());
        QCOMPARE(fx->messages.texts(), text.isEmpty() ? QStringList{} : QStringList{text});
        QCOMPARE(fx->item("ID_BEM").value().toInt(), idBem.toInt());
        QCOMPARE(fx->item("DESCRICAO_BEM").isNull(), idBem.isNull());
        QCOMPARE(fx->item("CODIGO_BEM").value().toInt(), codigoBem.toInt()); // the typed code stays
        QCOMPARE(fx->item("CODIGO_OBJETO_CUSTO").asInteger(), objetoCusto);
        // Only the two ATENÇÃO refusals are checked as errors with the focus untouched. The
        // group-message refusal of the emptied row is checked only by its text.
        if (text.startsWith("ATENÇÃO")) {
            QCOMPARE(fx->messages.last().kind, MessageKind::Error);
            QCOMPARE(fx->window.focus, QString()); // an abort leaves the focus alone
        }
    }
};

QTEST_MAIN(tst_ChargingRules)
#include "tst_ChargingRules.moc"
