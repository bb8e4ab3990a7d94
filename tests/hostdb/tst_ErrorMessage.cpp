// TORVA.PKG_ERRO.MENSAGEM_ERRO: raw database texts to user messages.

#include "HostDbTestSupport.h"
#include "hostdb/ErrorMessage.h"

class tst_ErrorMessage : public QObject {
    Q_OBJECT

private slots:
    // Raw texts from Oracle codes, SQLite messages and server messages with an SQLSTATE are each
    // mapped to one sentence. Different sources for the same failure, such as a duplicate item or
    // a too-long text, must give the same sentence.
    void userMessage_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        // The CTB_ONLINE marker is recognised anywhere in the text, not just at its start.
        QTest::newRow("accounting marker in the middle")
            << "ORA-20900: falha CTB_ONLINE na conta"
            << "A contabilização on-line recusou a operação. Verifique as inconsistências contábeis.";
        // A unique failure on the requisition item table gets the item-specific sentence rather
        // than the generic duplicate sentence expected for ORA-00001.
        QTest::newRow("item twice") << "UNIQUE constraint failed: TORVA_MAT__ITEM_REQUISICAO.ANO_REQUISICAO, "
                                       "TORVA_MAT__ITEM_REQUISICAO.NUMERO_REQUISICAO"
                                    << "Este material já foi incluído nesta requisição.";
        QTest::newRow("oracle unique key") << "ORA-00001: unique constraint (TORVA.PK_X) violated"
                                           << "Registro já cadastrado. Verifique os dados informados.";
        QTest::newRow("required column")
            << "NOT NULL constraint failed: TORVA_MAT__REQUISICAO.NUMERO_REQUISICAO"
            << "Campo obrigatório não informado.";
        QTest::newRow("child rows")
            << "ORA-02292: integrity constraint (TORVA.FK_Y) violated - child record found"
            << "Este registro possui dependências e não pode ser excluído ou alterado.";
        QTest::newRow("routine's own text")
            << "ORA-20015: Material sem saldo no almoxarifado\nORA-06512: at line 3"
            << "Material sem saldo no almoxarifado";
        // The server's duplicate key on item_requisicao_pkey maps to the same item sentence as the
        // SQLite text.
        QTest::newRow("item twice, server") << "duplicate key value violates unique constraint "
                                               "\"item_requisicao_pkey\" (SQLSTATE 23505)"
                                            << "Este material já foi incluído nesta requisição.";
        QTest::newRow("deadlock")
            << "deadlock detected (SQLSTATE 40P01)"
            << "A operação conflitou com a de outro usuário e foi desfeita. Tente novamente.";
        // A serialization failure (40001) shares the deadlock sentence, since both mean the work
        // was undone and can be retried.
        QTest::newRow("serialization failure")
            << "could not serialize access due to concurrent update (SQLSTATE 40001)"
            << "A operação conflitou com a de outro usuário e foi desfeita. Tente novamente.";
        QTest::newRow("lock not available")
            << "could not obtain lock on row in relation \"estoque\""
            << "O registro está sendo alterado por outro usuário. Tente novamente.";
        QTest::newRow("text too long") << "ORA-12899: value too large for column "
                                          "\"TORVA_MAT\".\"REQUISICAO\".\"DOCUMENTO\" (actual: 75, "
                                          "maximum: 30)"
                                       << "O texto informado é maior do que o campo permite.";
        QTest::newRow("text too long, server")
            << "value too long for type character varying(2000) (SQLSTATE 22001)"
            << "O texto informado é maior do que o campo permite.";
        QTest::newRow("number too large")
            << "ORA-01438: value larger than specified precision allowed for this "
               "column"
            << "O número informado é maior do que o campo permite.";
        QTest::newRow("number too large, server") << "numeric field overflow (SQLSTATE 22003)"
                                                  << "O número informado é maior do que o campo permite.";
        QTest::newRow("check") << "new row for relation \"requisicao\" violates check constraint \"ck_x\" "
                                  "(SQLSTATE 23514)"
                               << "Valor não permitido para o campo.";
        // A lock timeout (55P03) reads the same as a lock that could not be obtained.
        QTest::newRow("lock wait ended, server")
            << "canceling statement due to lock timeout (SQLSTATE 55P03)"
            << "O registro está sendo alterado por outro usuário. Tente novamente.";
        QTest::newRow("lost connection, server")
            << "server closed the connection unexpectedly (SQLSTATE 08006)"
            << "A conexão com o banco de dados foi perdida. Os dados informados continuam na tela; tente "
               "novamente.";
        // An unrecognised text passes through unchanged, and an empty text stays empty.
        QTest::newRow("unknown passes through") << "no such table: X"
                                                << "no such table: X";
        QTest::newRow("empty") << ""
                               << "";
    }
    void userMessage() {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(hostdb::userMessage(raw), expected);
    }

    // The database routine gives the same sentences, on every database.
    void sameFromTheDatabaseRoutine_data() { userMessage_data(); }
    // The same table is run through the SQL function, with the raw text bound as a parameter, so
    // both implementations must agree row by row.
    void sameFromTheDatabaseRoutine() {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        hostdbtest::FixtureDb f;
        QCOMPARE(f.value("SELECT TORVA__PKG_ERRO__MENSAGEM_ERRO(?)", {raw}).toString(), expected);
    }

    void availableAsDatabaseFunction() {
        hostdbtest::FixtureDb f;
        QCOMPARE(
            f.value("SELECT TORVA__PKG_ERRO__MENSAGEM_ERRO(?)", {QString("no such column: Y")}).toString(),
            QString("no such column: Y"));
        // A NULL argument comes back NULL, which reads as an empty string.
        QCOMPARE(f.value("SELECT TORVA__PKG_ERRO__MENSAGEM_ERRO(NULL)").toString(), QString());
    }
};

QTEST_GUILESS_MAIN(tst_ErrorMessage)
#include "tst_ErrorMessage.moc"
