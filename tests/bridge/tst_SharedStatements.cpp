// The statements the shared routines compose from their arguments, exactly as they are sent.
#include "bridge/SharedStatements.h"

#include <QtTest>

using namespace bridge;

// Builds the statement lines only, with no database, so the test needs no application object
// (QTEST_APPLESS_MAIN).
class tst_SharedStatements : public QObject {
    Q_OBJECT
private slots:
    void statements_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // An empty condition yields a single line; a condition adds a second line of the form "AND
        // (condition)".
        QTest::newRow("BuscaValor without condition")
            << statement::buscaValor("TORVA_FIS.EMPRESA", "RAZAO_SOCIAL, CODIGO_EMPRESA", "CODIGO_EMPRESA",
                                     {})
            << QStringList{
                   "SELECT RAZAO_SOCIAL, CODIGO_EMPRESA FROM TORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"};
        QTest::newRow("BuscaValor with condition")
            << statement::buscaValor("TORVA_MAT.MATERIAL", "DESCRICAO", "CODIGO_MATERIAL", "ATIVO = 'S'")
            << QStringList{"SELECT DESCRICAO FROM TORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :1",
                           "AND (ATIVO = 'S')"};
        QTest::newRow("LeConfiguracao")
            << statement::leConfiguracao("plano_contas_unificado")
            << QStringList{"SELECT plano_contas_unificado FROM TORVA.CONFIG_TORVA"};
        // The sequence name is placed verbatim before .NEXTVAL and selected from DUAL under the
        // alias SEQUENCIAL.
        QTest::newRow("ProximoSequencial")
            << statement::proximoSequencial("TORVA_MAT.SQ_NUMERO_REQUISICAO")
            << QStringList{"SELECT TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL SEQUENCIAL FROM DUAL"};
    }
    void statements() {
        QFETCH(QStringList, lines);
        // QTEST compares the built lines with the row's "expected" column, looked up by name.
        QTEST(lines, "expected");
    }
};

QTEST_APPLESS_MAIN(tst_SharedStatements)
#include "tst_SharedStatements.moc"
