// The module's Oracle statements, translated by the dialect, run on the host schema with the fixture and give
// the fixture's answers.

#include "HostDbTestSupport.h"

#include "platform/dialect/OracleDialect.h"

#include <sqlite3.h>

using hostdbtest::FixtureDb;

namespace {

// Sentinel result for a run whose last statement returned no row; rows that expect no row compare
// against this same constant, so the two cannot drift apart.
const QString kNoRow = QStringLiteral("<no row>");

/// Runs an Oracle statement through the dialect, binding parameters by name; returns the first column of the
/// first row of the last statement as text (kNoRow without a row; a procedure call yields one null, read as
/// ""), or throws with SQLite's message.
QString runOracle(sqlite3* db, const QString& oracle, const QVariantMap& params) {
    // Starting from kNoRow means a translation with no statements returns kNoRow without touching
    // the database.
    QString result = kNoRow;
    // The translation holds the statement texts and, at the same index, the list of bind names for
    // each one, so placeholders must have an entry for every statement read below.
    const dialect::Translation translation = dialect::translate(oracle);
    // Statements run in order and each one overwrites result, so only the last decides the return
    // value. For example, a block whose last statement is a DELETE ends with SQLITE_DONE and
    // returns kNoRow. An earlier statement's changes stay in the database even if a later one
    // throws.
    for (qsizetype s = 0; s < translation.statements.size(); ++s) {
        const QString& statement = translation.statements[s];
        // The bytes are kept in a named local because the error messages below read
        // utf8.constData() after prepare and step. Passing -1 as the length makes SQLite read up
        // to the terminating NUL.
        const QByteArray utf8 = statement.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        // sqlite3_prepare_v2 compiles only the first SQL statement in the text and the tail
        // pointer is not requested, so each translated string must hold exactly one statement. On
        // failure SQLite leaves stmt null, so there is nothing to finalize before throwing.
        if (sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db) + std::string(" in ") + utf8.constData());
        // The translation writes each bind as "?" and names them in order.
        for (int i = 1; i <= int(translation.placeholders[s].size()); ++i) {
            // A name missing from params yields an invalid QVariant, which is null and binds SQL
            // NULL. The "header insert" row relies on this: it leaves out DOCUMENTO, CODIGO_CTE,
            // TIPO_REQUISICAO and others. A name used several times, such as :codigo_material in
            // "unit of material", is looked up again for each of its "?" positions.
            const QVariant v = params.value(translation.placeholders[s][i - 1]);
            // A QVariant holding a null value of any type also counts as null here, not only an
            // absent key.
            if (v.isNull())
                sqlite3_bind_null(stmt, i);
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
                sqlite3_bind_double(stmt, i, v.toDouble());
            else
                sqlite3_bind_text(stmt, i, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        // Only one step is taken. For a query this reads just the first row, so an ORDER BY in the
        // statement decides which value is seen. For INSERT, UPDATE and DELETE a single step runs
        // the statement to completion.
        const int rc = sqlite3_step(stmt);
        // SQLite converts column 0 to text itself. An integer gives "101", while a floating value
        // keeps its fraction, so 300 stored as REAL comes back as "300.0". A NULL column gives a
        // null pointer, which fromUtf8 turns into an empty string.
        if (rc == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        else if (rc == SQLITE_DONE)
            result = kNoRow;
        // Finalizing before the error check releases the statement on the failing path as well as
        // the successful one.
        sqlite3_finalize(stmt);
        // Any other step result, for example a constraint or busy error, aborts the run here with
        // SQLite's message and the translated SQL. No later statement in the translation is
        // executed.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db) + std::string(" in ") + utf8.constData());
    }
    // This is the text of the last statement's first column, "" for a NULL value, or kNoRow.
    return result;
}

// Joins the given pieces into one statement text, putting a newline between them and none after
// the last; an empty list gives an empty string.
QString lines(std::initializer_list<const char*> parts) {
    // The newline keeps tokens on adjacent pieces apart. Without it, "razao_social" followed by
    // "from torva_fis.empresa" would fuse into a single identifier.
    QStringList list;
    for (const char* part : parts)
        list << QString::fromUtf8(part);
    return list.join('\n');
}

} // namespace

// A data-driven QtTest case: moduleStatementRuns_data declares the columns and adds one named row
// per statement, and QtTest then calls moduleStatementRuns once per row with that row's values.
class tst_Schema : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an Oracle statement, its bind values keyed by name, and the expected text of
    // the first column of the first row, with kNoRow for statements that return no row.
    void moduleStatementRuns_data() {
        // Columns must be added in the same order the rows stream their values, and the names must
        // match the QFETCH calls in moduleStatementRuns.
        QTest::addColumn<QString>("oracle");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("expected");

        // Exercises a derived table, the || concatenation, to_char with a format and a
        // package-style permission function. The outer ORDER BY on razao_social decides which
        // company code, here 1, comes first.
        QTest::newRow("company list")
            << lines({"select * from(", "select codigo_empresa,",
                      "       '('||to_char(codigo_empresa,'09')||') '||razao_social "
                      "razao_social",
                      "from torva_fis.empresa", "where TORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1",
                      ")order by razao_social"})
            << QVariantMap() << "1";
        // The statement binds :empresa, but the map key is EMPRESA. The row passes only if the
        // translation reports bind names in upper case. The expected name has accented letters, so
        // it also checks the UTF-8 round trip through toUtf8 and fromUtf8.
        QTest::newRow("company name")
            << "select RAZAO_SOCIAL NOME from TORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"
            << QVariantMap{{"EMPRESA", 3.0}} << "Comércio de Peças Ipê S/A";
        // GET_EMPRESA is called without parentheses. The expected "" is what runOracle returns
        // when the logo column is NULL or empty text.
        QTest::newRow("logo") << lines({"SELECT LOGOTIPO FROM TORVA_FIS.EMPRESA",
                                        " WHERE CODIGO_EMPRESA = TORVA.PKG_TORVA.GET_EMPRESA"})
                              << QVariantMap() << "";
        // The alias is double-quoted, and USER is read as a pseudo-column with no argument list,
        // selected from dual.
        QTest::newRow("database user") << "select user \"USER\" from dual" << QVariantMap() << "JSILVA";
        // A packaged function read with no argument list. A new FixtureDb is built for each row,
        // including this one, which runs before "company block".
        QTest::newRow("current company")
            << "select TORVA.PKG_TORVA.Get_Empresa EMPRESA from dual" << QVariantMap() << "1";
        // A single-column read of a configuration table whose expected value is integer text "0",
        // not "0.0".
        QTest::newRow("configuration")
            << "SELECT plano_contas_unificado FROM TORVA.CONFIG_TORVA" << QVariantMap() << "0";
        // Same table as "configuration", reading a different column that also yields "0".
        QTest::newRow("payroll flag")
            << "SELECT UTILIZA_FOLHA_PAGAMENTO FROM TORVA.CONFIG_TORVA" << QVariantMap() << "0";
        // NEXTVAL on a schema-qualified sequence must become something SQLite can evaluate; the
        // first value returned here is 101.
        QTest::newRow("next number") << "SELECT TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL SEQUENCIAL FROM DUAL"
                                     << QVariantMap() << "101";
        // No session row matches the LIKE pattern, so the single step returns SQLITE_DONE and the
        // result stays kNoRow.
        QTest::newRow("session parameters")
            << "select * from torva.torva_session where name like '*BDE*%' order by "
               "n_value"
            << QVariantMap() << kNoRow;
        // An Oracle DELETE without the FROM keyword. DML always ends in SQLITE_DONE, so kNoRow is
        // expected.
        QTest::newRow("session parameters deleted")
            << "delete torva.torva_session where name like '*BDE*%'" << QVariantMap() << kNoRow;
        // A procedure call with no arguments inside BEGIN ... END. Unlike DML, it expects ""
        // rather than kNoRow.
        QTest::newRow("nls block") << "BEGIN TORVA.SET_NLS_PARAMETERS; END;" << QVariantMap() << "";
        // A block with a bound argument: EMPRESA 2.0 is bound as a double because its QVariant
        // holds a Double.
        QTest::newRow("company block")
            << "BEGIN TORVA.PKG_TORVA.SET_EMPRESA(:empresa); END;" << QVariantMap{{"EMPRESA", 2.0}} << "";
        // A positional Oracle bind :1 is looked up under the key "1". The string passes through as
        // bound text and is read back unchanged.
        QTest::newRow("error message") << "select torva.pkg_erro.mensagem_erro(:1) mensagem from dual"
                                       << QVariantMap{{"1", "texto qualquer"}} << "texto qualquer";
        // The block has no space between the semicolon and END, so that spacing must still parse.
        QTest::newRow("record inconsistencies")
            << "BEGIN  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;" << QVariantMap()
            << "";
        // The expected kNoRow shows the fixture has no inconsistency rows. The substr alias and
        // i.* must still translate and run.
        QTest::newRow("list inconsistencies")
            << lines({"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                      "  from torva_fis.inconsistencia_contabilizacao i", "order by i.data,",
                      "         i.especie"})
            << QVariantMap() << kNoRow;
        // The block ends with a DELETE after a procedure call. Because only the last statement
        // counts, the result is kNoRow, not the "" a lone procedure call gives.
        QTest::newRow("clear inconsistencies")
            << "BEGIN  TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
               "DELETE TORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"
            << QVariantMap() << kNoRow;
        // The lowercase bind "jsilva" only matches through UPPER, and the inline comment after
        // SELECT must not break the statement.
        QTest::newRow("may change requisitions")
            << lines({"SELECT /*PRG# 2055*/ ",
                      "       R.PERMITE_ALTERAR_REQUISICAO FROM TORVA_RH.FUNCIONARIO R ",
                      " WHERE R.USERNAME = UPPER(:username)"})
            << QVariantMap{{"USERNAME", "jsilva"}} << "1";
        // LIKE compared against the USER pseudo-column, with no bind parameters.
        QTest::newRow("may delete requisitions")
            << lines({"SELECT EXCLUIR_REQUISICAO FROM TORVA_RH.FUNCIONARIO", "WHERE USERNAME LIKE USER"})
            << QVariantMap() << "1";

        // Uses Oracle (+) outer joins, DECODE and NVL. ATENDIDA 'N' makes the first OR branch
        // false, so only requisitions whose ATENDIDA is NULL or 0 in company 1 qualify. "2024" is
        // the first column that R.* yields for the first row in ORDER BY order.
        QTest::newRow("header list")
            << lines(
                   {"SELECT /*PRG# 2050*/ R.*, T.DESCRICAO DESCRICAO_TIPO_MOVIMENTACAO, "
                    "T.INFORMAR_ORDEM_SERVICO,",
                    " T.INFORMAR_DOCUMENTO_INTEGRACAO, T.ORDEM_SERVICO, NVL(T.REQUER_OBJETO_CUSTO,0) "
                    "REQUER_OBJETO_CUSTO,",
                    " T.INFORMAR_ORDEM_PRODUCAO, OSI.NUMERO_ORDEM_SERVICO NUM_OS_MANUTENCAO_INDUSTRIAL,",
                    " OSI.DESCRICAO_ORDEM_SERVICO DESC_OS_MANUTENCAO_INDUSTRIAL,",
                    " cast((EQ.CODIGO_EQUIPAMENTO||'-'||TORVA_FRO.DESCRICAO_EQUIPAMENTO(EQ.CODIGO_"
                    "EQUIPAMENTO)) "
                    "as varchar(50)) DESC_OS_FROTAS,",
                    " TP.DESCRICAO DESC_ORDEM_PRODUCAO, DECODE(R.AUTOMATICO,1,'AUTOMÁTICO','MANUAL') ORIGEM",
                    "FROM TORVA_MAT.V_REQUISICAO R, TORVA_MAT.TIPO_MOVIMENTACAO T, TORVA_FRO.ORDEM_SERVICO "
                    "OSF,",
                    " TORVA_MAN.ORDEM_SERVICO OSI, TORVA_FRO.EQUIPAMENTO EQ, TORVA_PCP.TABELA_PCP TP",
                    "WHERE USO_INTERNO = 'MANUAL'",
                    "AND R.CODIGO_TIPO_MOVIMENTACAO = T.CODIGO_TIPO_MOVIMENTACAO(+)",
                    "AND R.SEQUENCIAL_ORDEM_SERVICO = OSF.SEQUENCIAL_ORDEM_SERVICO(+)",
                    "AND R.SEQUENCIAL_ORDEM_SERVICO = OSI.SEQUENCIAL_ORDEM_SERVICO(+)",
                    "AND OSF.CODIGO_EQUIPAMENTO = EQ.CODIGO_EQUIPAMENTO(+)",
                    "AND R.ID_TABELA_PCP = TP.ID_TABELA_PCP(+)",
                    "AND ((:ATENDIDA     = 'S'  AND R.ATENDIDA =  1 ) OR",
                    "     (:NAO_ATENDIDA = 'S'  AND NVL(R.ATENDIDA,0) = 0 ))",
                    "AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                    "ORDER BY ANO_REQUISICAO DESC, NUMERO_REQUISICAO DESC"})
            << QVariantMap{{"ATENDIDA", "N"}, {"NAO_ATENDIDA", "S"}, {"CODIGO_EMPRESA", 1.0}} << "2024";
        // Only ten of the twenty-one names are supplied; the rest bind NULL. That sends
        // DECODE(:TIPO_REQUISICAO,NULL,'A',:TIPO_REQUISICAO) through its NULL branch. DATA is
        // bound as text because it is a QString.
        QTest::newRow("header insert")
            << lines(
                   {"insert /*PRG# 2050*/ into TORVA_MAT.REQUISICAO",
                    "(ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, AUTORIZANTE, RETIRANTE, SOLICITANTE, "
                    "ATENDIDA, "
                    "DOCUMENTO, CODIGO_CTE, TIPO_REQUISICAO, USO_INTERNO, CODIGO_FUNCIONARIO, OBSERVACOES, "
                    "CODIGO_TIPO_MOVIMENTACAO, DATA_ALTERACAO, USUARIO_ALTERACAO, CODIGO_EMPRESA, "
                    "SEQUENCIAL_ORDEM_SERVICO, ID_TABELA_PCP, AUTOMATICO, DOCUMENTO_INTEGRACAO)",
                    "values (:ANO_REQUISICAO, :NUMERO_REQUISICAO, :DATA, :AUTORIZANTE, :RETIRANTE, "
                    ":SOLICITANTE, "
                    ":ATENDIDA, :DOCUMENTO, :CODIGO_CTE, DECODE(:TIPO_REQUISICAO,NULL,'A',:TIPO_REQUISICAO), "
                    ":USO_INTERNO, :CODIGO_FUNCIONARIO, :OBSERVACOES, :CODIGO_TIPO_MOVIMENTACAO, "
                    ":DATA_ALTERACAO, "
                    ":USUARIO_ALTERACAO, :CODIGO_EMPRESA, :SEQUENCIAL_ORDEM_SERVICO, :ID_TABELA_PCP, "
                    ":AUTOMATICO, "
                    ":DOCUMENTO_INTEGRACAO)"})
            << QVariantMap{{"ANO_REQUISICAO", 2024.0},
                           {"NUMERO_REQUISICAO", 101.0},
                           {"DATA", "2024-06-20 10:00:00"},
                           {"AUTORIZANTE", "DOCUMENTO"},
                           {"ATENDIDA", 1.0},
                           {"USO_INTERNO", "MANUAL"},
                           {"CODIGO_FUNCIONARIO", 1.0},
                           {"CODIGO_TIPO_MOVIMENTACAO", 1.0},
                           {"CODIGO_EMPRESA", 1.0},
                           {"AUTOMATICO", 0.0}}
            << kNoRow;
        // OLD_ prefixed names select the row being updated while the plain names carry the new
        // values. TIPO_REQUISICAO is bound as text 'M'.
        QTest::newRow("header update")
            << lines({"update /*PRG# 2050*/ TORVA_MAT.REQUISICAO set ANO_REQUISICAO = :ANO_REQUISICAO, "
                      "NUMERO_REQUISICAO = :NUMERO_REQUISICAO, ATENDIDA = :ATENDIDA, TIPO_REQUISICAO = "
                      ":TIPO_REQUISICAO",
                      "where ANO_REQUISICAO = :OLD_ANO_REQUISICAO and",
                      "NUMERO_REQUISICAO = :OLD_NUMERO_REQUISICAO"})
            << QVariantMap{{"ANO_REQUISICAO", 2024.0},
                           {"NUMERO_REQUISICAO", 1.0},
                           {"ATENDIDA", 1.0},
                           {"TIPO_REQUISICAO", "M"},
                           {"OLD_ANO_REQUISICAO", 2024.0},
                           {"OLD_NUMERO_REQUISICAO", 1.0}}
            << kNoRow;
        // Combines (+) outer joins, a DECODE inside an arithmetic expression, a correlated scalar
        // subquery and an outer select *. The expected "2024" is the first column of I.* for
        // requisition 2024/1.
        QTest::newRow("item list")
            << lines(
                   {"SELECT * FROM(",
                    "SELECT /*PRG# 2051*/ I.*, M.NOME \"Nome Material\", "
                    "O.DESCRICAO \"Descrição Objeto Custo\", A.NOME \"Descricao Almoxarifado\", "
                    "M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, E.DESCRICAO DESCRICAO_BEM, "
                    "E.CODIGO_BEM, "
                    "M.CODIGO_FAMILIA, M.CODIGO_GRUPO, R.CODIGO_EMPRESA, P.DESCRICAO DESCRICAO_EMPENHO,",
                    "(I.VALOR_UNITARIO * decode(I.QUANTIDADE_RETIRADA, 0, 1, I.QUANTIDADE_RETIRADA)) "
                    "VALOR_SAIDA,",
                    "(SELECT MAX(EA.DESCRICAO) FROM TORVA_MAT.ESTOQUE ES, TORVA_MAT.ENDERECO_ALMOXARIFADO EA "
                    "WHERE EA.ID_ENDERECO_ALMOXARIFADO = ES.ID_ENDERECO_ALMOXARIFADO AND ES.CODIGO_MATERIAL "
                    "= "
                    "I.CODIGO_MATERIAL AND ES.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO) "
                    "ENDERECO_ALMOXARIFADO",
                    "FROM TORVA_MAT.ITEM_REQUISICAO I, TORVA_MAT.REQUISICAO R, TORVA_MAT.MATERIAL M, "
                    "TORVA_MAT.ALMOXARIFADO A, TORVA_GER.EMPENHO P, TORVA_GER.OBJETO_CUSTO O, "
                    "TORVA_MAT.UNIDADE_MEDIDA U, TORVA_FIS.BEM E",
                    "WHERE I.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND I.CODIGO_ALMOXARIFADO = "
                    "A.CODIGO_ALMOXARIFADO",
                    "AND M.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA",
                    "AND I.ANO_REQUISICAO = R.ANO_REQUISICAO AND I.NUMERO_REQUISICAO = R.NUMERO_REQUISICAO",
                    "AND I.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO(+) AND I.CODIGO_EMPENHO = "
                    "P.CODIGO_EMPENHO(+)",
                    "AND I.ID_BEM = E.ID_BEM(+)", "AND I.ANO_REQUISICAO        = :ANO",
                    "AND I.NUMERO_REQUISICAO     = :NUMERO", ")"})
            << QVariantMap{{"ANO", 2024.0}, {"NUMERO", 1.0}} << "2024";
        // With ANO_ORDEM_SERVICO unbound, the DECODE falls back to the year taken from SYSDATE
        // through TO_CHAR and TO_NUMBER. The unbound quantities fall back to 0 and the unbound
        // warehouse to 1.
        QTest::newRow("item insert")
            << lines(
                   {"INSERT /*PRG# 2051*/ INTO TORVA_MAT.ITEM_REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, "
                    "CODIGO_MATERIAL, CODIGO_CTE, ANO_ORDEM_SERVICO, NUMERO_ORDEM_SERVICO, "
                    "SEQUENCIAL_MATERIAL, "
                    "CODIGO_OBJETO_CUSTO, QUANTIDADE_REQUISITADA, QUANTIDADE_RETIRADA, DATA_ATENDIMENTO, "
                    "ORIGEM, "
                    "QUANTIDADE_APROVADA, CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, "
                    "CODIGO_UNIDADE_DIGITADA_RET, ID_BEM, CODIGO_EMPENHO)",
                    "VALUES (:ANO_REQUISICAO, :NUMERO_REQUISICAO, :CODIGO_MATERIAL, :CODIGO_CTE, "
                    "DECODE(:ANO_ORDEM_SERVICO,NULL,(TO_NUMBER(TO_CHAR(SYSDATE,'YYYY')) "
                    "),:ANO_ORDEM_SERVICO), "
                    ":NUMERO_ORDEM_SERVICO, :SEQUENCIAL_MATERIAL, :CODIGO_OBJETO_CUSTO, "
                    "DECODE(:QUANTIDADE_REQUISITADA,NULL,0,:QUANTIDADE_REQUISITADA), "
                    "DECODE(:QUANTIDADE_RETIRADA,NULL,0,:QUANTIDADE_RETIRADA), :DATA_ATENDIMENTO, :ORIGEM, "
                    "DECODE(:QUANTIDADE_APROVADA,NULL,0,:QUANTIDADE_APROVADA), "
                    "DECODE(:CODIGO_ALMOXARIFADO,NULL,1,:CODIGO_ALMOXARIFADO), :QUANTIDADE_DIGITADA_RET, "
                    ":CODIGO_UNIDADE_DIGITADA_RET, :ID_BEM, :CODIGO_EMPENHO)"})
            << QVariantMap{{"ANO_REQUISICAO", 2024.0},       {"NUMERO_REQUISICAO", 1.0},
                           {"CODIGO_MATERIAL", 1001.0},      {"QUANTIDADE_RETIRADA", 200.0},
                           {"QUANTIDADE_DIGITADA_RET", 2.0}, {"CODIGO_UNIDADE_DIGITADA_RET", "CX"},
                           {"CODIGO_EMPENHO", 3001.0}}
            << kNoRow;
        // Deletes one item by its three OLD_ key values; the result is kNoRow like any DML.
        QTest::newRow("item delete") << lines({"delete /*PRG# 2051*/ from TORVA_MAT.ITEM_REQUISICAO",
                                               "where ANO_REQUISICAO = :OLD_ANO_REQUISICAO "
                                               "and NUMERO_REQUISICAO = :OLD_NUMERO_REQUISICAO and "
                                               "CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"})
                                     << QVariantMap{{"OLD_ANO_REQUISICAO", 2024.0},
                                                    {"OLD_NUMERO_REQUISICAO", 1.0},
                                                    {"OLD_CODIGO_MATERIAL", 1002.0}}
                                     << kNoRow;

        // :codigo_material appears three times and :unidade_medida once. Every occurrence becomes
        // its own "?" and reads the same map entry, so all three union branches filter on 1001.
        QTest::newRow("unit of material")
            << lines({"select 1", "from (", "select codigo_unidade_medida from torva_mat.material",
                      "where codigo_material = :codigo_material", "union all",
                      "select codigo_unidade_medida from torva_ven.produto",
                      "where codigo_material = :codigo_material", "union all",
                      "select codigo_unidade_medida from torva_mat.unidade_equivalente",
                      "where codigo_material = :codigo_material", ") v, torva_mat.unidade_medida u",
                      "where u.codigo_unidade_medida = v.codigo_unidade_medida",
                      "and v.codigo_unidade_medida = :unidade_medida"})
            << QVariantMap{{"CODIGO_MATERIAL", 1001.0}, {"UNIDADE_MEDIDA", "PCT"}} << "1";
        // Two package functions are evaluated from dual in one select; only the first, the
        // converted quantity, is compared. The expected "300.0" carries SQLite's text form of a
        // floating value, so an integer result "300" would fail.
        QTest::newRow("conversion and cost")
            << lines({"select /*PRG# 2051*/  "
                      "torva_mat.pkg_conta_corrente_estoque.quantidade_convertida(:codigo_material,"
                      ":quantidade,:codigo_unidade_medida) quantidade_convertida,",
                      "torva_mat.custo_medio(:codigo_material, :data, :empresa) custo_medio", "from dual"})
            << QVariantMap{{"CODIGO_MATERIAL", 1001.0},
                           {"QUANTIDADE", 3.0},
                           {"CODIGO_UNIDADE_MEDIDA", "CX"},
                           {"DATA", "2024-06-20 10:00:00"},
                           {"EMPRESA", 1.0}}
            << "300.0";
        // trim(user) must resolve to the fixture's user so the group permission row is found.
        QTest::newRow("right to requisition")
            << lines({"SELECT /*PRG# 2051*/  autoriza_requisicao", "FROM TORVA_MAT.grupo_usuario G,",
                      "TORVA_MAT.material M", "WHERE M.codigo_material = :codigo_material",
                      "AND G.codigo_grupo    = M.codigo_grupo", "AND G.codigo_familia  = M.codigo_familia",
                      "AND usuario           = trim(user)"})
            << QVariantMap{{"CODIGO_MATERIAL", 1001.0}} << "1";
        // Material 1002 reaches commitment 3002 through its family and group; "group commitment
        // count" expects the same code.
        QTest::newRow("group commitment")
            << lines({"select /*PRG# 2051*/ g.codigo_empenho from torva_mat.grupo g, torva_mat.familia f, "
                      "torva_mat.material m",
                      "where f.codigo_familia  = m.codigo_familia",
                      "and g.codigo_familia  = m.codigo_familia", "and g.codigo_grupo    = m.codigo_grupo",
                      "and m.codigo_material = :material"})
            << QVariantMap{{"MATERIAL", 1002.0}} << "3002";
        // All three binds must match one grupo_objeto_empenho row for the literal 1 to be
        // returned.
        QTest::newRow("commitment for material and cost object")
            << lines({"select /*PRG# 2051*/ 1 from torva_mat.grupo_objeto_empenho g, torva_mat.material m",
                      "where m.codigo_familia      = g.codigo_familia",
                      "and m.codigo_grupo        = g.codigo_grupo",
                      "and m.codigo_material     = :codigo_material",
                      "and g.codigo_empenho      = :codigo_empenho",
                      "and g.codigo_objeto_custo      = :codigo_objeto_custo"})
            << QVariantMap{{"CODIGO_MATERIAL", 1001.0},
                           {"CODIGO_EMPENHO", 3001.0},
                           {"CODIGO_OBJETO_CUSTO", 101.0}}
            << "1";
        // The unqualified CODIGO_EMPRESA inside the OR subquery and the repeated :CODIGO_EMPRESA
        // let company 2 reach accounts through the filial table. POSSUI_FILHOS = 0 limits the
        // match to leaf accounts.
        QTest::newRow("leaf account of company or parent")
            << lines({"SELECT /*PRG #1497*/ E.CODIGO_EMPENHO",
                      "FROM TORVA_GER.EMPENHO E, TORVA_FIS.CONTA_CONTABIL CC",
                      "WHERE E.ATIVO                   = 1", "AND E.TIPO_EMPENHO_FINANCEIRO = 1",
                      "AND E.CODIGO_EMPENHO = CC.CONTA", "AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR",
                      "(       CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA", "FROM TORVA_FIS.FILIAL E",
                      "WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))",
                      "AND TORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
                      "AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO"})
            << QVariantMap{{"CODIGO_EMPRESA", 2.0}, {"CODIGO_EMPENHO", 3001.0}} << "3001";
        // saldo_disponivel takes five arguments here and three in "stock position". trunc(sysdate)
        // must also translate. The two rows expect 770 and 650.
        QTest::newRow("stock balance for requisition")
            << lines({"SELECT /*PRG #1497*/ torva_mat.pkg_requisicao_reservado.saldo_disponivel(:material,"
                      ":almoxarifado,trunc(sysdate),:ano_requisicao, :numero_requisicao) ESTOQUE_DISPONIVEL,",
                      "torva_mat.estoque_atual_almoxarifado (:material,:almoxarifado,trunc(sysdate)) "
                      "ESTOQUE_MATERIAL,",
                      "torva_mat.permite_estoque_negativo(:material) PERMITE_ESTOQUE_NEGATIVO FROM Dual"})
            << QVariantMap{{"MATERIAL", 1001.0},
                           {"ALMOXARIFADO", 1.0},
                           {"ANO_REQUISICAO", 2024.0},
                           {"NUMERO_REQUISICAO", 900001.0}}
            << "770";
        // Only the first column, disponivel, is compared. The reservado subquery with
        // NVL(SUM(...),0) must still run for the row to succeed.
        QTest::newRow("stock position")
            << lines({"SELECT /*PRG# 1707*/ torva_mat.pkg_requisicao_reservado.saldo_disponivel(:material,"
                      ":almoxarifado,trunc(sysdate)) disponivel, ",
                      "       torva_mat.estoque_atual_almoxarifado (:material,:almoxarifado,trunc(sysdate)) "
                      "ESTOQUE_MATERIAL,",
                      "       torva_mat.permite_estoque_negativo(:material) PERMITE_ESTOQUE_NEGATIVO,",
                      "       (SELECT NVL(SUM(quantidade),0) ",
                      "          FROM torva_mat.requisicao_reservado",
                      "         WHERE codigo_material     = :material",
                      "           AND codigo_almoxarifado = :almoxarifado) reservado ", "  FROM Dual"})
            << QVariantMap{{"MATERIAL", 1001.0}, {"ALMOXARIFADO", 1.0}} << "650";
        // The history row with the latest date for material 1005 decides the result; the same bind
        // fills both the subquery and the outer filter.
        QTest::newRow("block history")
            << lines({"select /*PRG #1497*/ tipo from torva_mat.historico_bloqueio_material",
                      "where data = (select max(data)", "from torva_mat.historico_bloqueio_material",
                      "where codigo_material = :codigo_material)", "and codigo_material = :codigo_material"})
            << QVariantMap{{"CODIGO_MATERIAL", 1005.0}} << "B";
        // Carries an optimizer hint comment, a (+) marker inside a correlated subquery, and
        // trailing comments after the closing parenthesis. The expected "1003" equals the
        // requested code, which is the first column M.* yields.
        QTest::newRow("latest block entry")
            << lines({"SELECT /*PRG# 1706*/  /*+Rule*/ * FROM(", "SELECT DISTINCT ", "       M.*,",
                      "(SELECT H.TIPO ", "FROM TORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H",
                      "   WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT "
                      "MAX(ID_HISTORICO_BLOQUEIO_MATERIAL) ",
                      "                                    FROM TORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL ",
                      "                                       WHERE CODIGO_MATERIAL(+) = "
                      "M.CODIGO_MATERIAL))TIPO  ",
                      " FROM TORVA_MAT.V_MATERIAL M,", "      TORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H",
                      " WHERE H.CODIGO_MATERIAL(+)= M.CODIGO_MATERIAL",
                      "       AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL", ")",
                      "/*CONTINUACAO DA CLAUSULA WHERE*/", "/* Clausula ORDER BY  */"})
            << QVariantMap{{"CODIGO_MATERIAL", 1003.0}} << "1003";
        // A schema-level function with a literal second argument. It expects "B" for material
        // 1005, the same answer the direct history query in "block history" gives.
        QTest::newRow("blocked function")
            << "SELECT /*PRG# 1706*/ TORVA.VERIFICA_BLOQUEIO(:CODIGO_MATERIAL, 'M') "
               "BLOQUEADO  FROM DUAL"
            << QVariantMap{{"CODIGO_MATERIAL", 1005.0}} << "B";
        // Material 1001 has a stock row in warehouse 4, so the literal 1 comes back.
        QTest::newRow("material registered in warehouse")
            << lines({"SELECT /*PRG# 2055*/ 1", "FROM TORVA_MAT.ESTOQUE T",
                      "WHERE CODIGO_MATERIAL     = :CODIGO_MATERIAL",
                      "AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"})
            << QVariantMap{{"CODIGO_MATERIAL", 1001.0}, {"CODIGO_ALMOXARIFADO", 4.0}} << "1";
        // NVL replaces a NULL flag with 0; movement type 7 is expected to have the flag set,
        // giving "1".
        QTest::newRow("movement type asks for asset")
            << lines({"   SELECT /*PRG# 1706*/ NVL(TM.INFORMAR_EQUIPAMENTO,0) INFORMAR_EQUIPAMENTO",
                      "     FROM TORVA_MAT.TIPO_MOVIMENTACAO TM",
                      "    WHERE TM.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO"})
            << QVariantMap{{"CODIGO_TIPO_MOVIMENTACAO", 7.0}} << "1";
        // DISTINCT with ORDER BY v.fator puts the lowest-factor unit first, so "GRAMA" is that
        // unit's description for material 1005. The bind is repeated once per union branch.
        QTest::newRow("default unit")
            << lines({"select /*PRG# 1706*/ distinct u.descricao, ",
                      "       v.codigo_unidade_medida Codigo, ", "       v.fator ", "from (  ",
                      "      select codigo_unidade_medida, 1 fator from torva_mat.material",
                      "       where codigo_material = :codigo_material", "      union all",
                      "      select codigo_unidade_medida, quantidade_caixa fator from torva_ven.produto",
                      "       where codigo_material = :codigo_material", "      union all",
                      "      select codigo_unidade_medida, fator_conversao fator from "
                      "torva_mat.unidade_equivalente",
                      "       where codigo_material = :codigo_material",
                      "      ) v, torva_mat.unidade_medida u",
                      "where u.codigo_unidade_medida = v.codigo_unidade_medida", "order by v.fator "})
            << QVariantMap{{"CODIGO_MATERIAL", 1005.0}} << "GRAMA";
        // GROUP BY with COUNT(1). Only G.CODIGO_EMPENHO is compared, and it must match the 3002
        // from "group commitment".
        QTest::newRow("group commitment count")
            << lines({" SELECT /*PRG# 1706*/ G.CODIGO_EMPENHO, E.DESCRICAO, COUNT(1) quantidade ",
                      "  FROM TORVA_MAT.GRUPO G, TORVA_MAT.FAMILIA F, TORVA_MAT.MATERIAL M, "
                      "TORVA_GER.EMPENHO E ",
                      " WHERE F.CODIGO_FAMILIA = G.CODIGO_FAMILIA ",
                      "   AND M.CODIGO_GRUPO = G.CODIGO_GRUPO ",
                      "   AND M.CODIGO_FAMILIA = F.CODIGO_FAMILIA ",
                      "   AND E.CODIGO_EMPENHO = G.CODIGO_EMPENHO ",
                      "   AND M.CODIGO_MATERIAL = :codigo_material ",
                      " GROUP BY G.CODIGO_EMPENHO, E.DESCRICAO "})
            << QVariantMap{{"CODIGO_MATERIAL", 1002.0}} << "3002";
        // Two UNION ALL branches without an ORDER BY. The expected warehouse name is what the
        // first returned row of either branch gives.
        QTest::newRow("warehouse membership")
            << lines({"SELECT /*PRG# 1706*/ NOME", "  FROM (", "   SELECT A.NOME, A.CODIGO_ALMOXARIFADO",
                      "     FROM TORVA_MAT.V_ALMOXARIFADO A,", "          TORVA_MAT.ESTOQUE E",
                      "    WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
                      "      AND E.CODIGO_MATERIAL     = :CODIGO_MATERIAL",
                      "      AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO", "   UNION ALL",
                      "   SELECT A.NOME, A.CODIGO_ALMOXARIFADO", "     FROM TORVA_MAT.V_ALMOXARIFADO A",
                      "    WHERE A.CODIGO_EMPRESA      = :CODIGO_EMPRESA",
                      "      AND A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO",
                      "      AND A.CENTRAL             = 1)"})
            << QVariantMap{{"CODIGO_MATERIAL", 1003.0}, {"CODIGO_ALMOXARIFADO", 3.0}, {"CODIGO_EMPRESA", 2.0}}
            << "ALMOXARIFADO CENTRAL CURITIBA";
        // EMPRESA 0 makes the DECODE compare Codigo_Empresa with itself, so warehouses of every
        // company qualify. ORDER BY 1 then makes the lowest warehouse code, 1, the result. Sysdate
        // is used here without trunc.
        QTest::newRow("stock per warehouse")
            << lines({"Select Almoxarifado.Codigo_Almoxarifado,", "       Almoxarifado.Nome,",
                      "       TORVA_MAT.Estoque_Atual_Almoxarifado(:Material, "
                      "Almoxarifado.Codigo_Almoxarifado, "
                      "Sysdate) \"Estoque\",",
                      "       Material.Codigo_Unidade_Medida,", "       ENDERECO_ALMOXARIFADO.DESCRICAO",
                      "  From TORVA_MAT.Material, TORVA_MAT.Almoxarifado, TORVA_MAT.Estoque, "
                      "TORVA_MAT.ENDERECO_ALMOXARIFADO",
                      " Where Material.Codigo_Material = :Material",
                      "   And Estoque.Codigo_Material = Material.Codigo_Material",
                      "   AND ENDERECO_ALMOXARIFADO.ID_ENDERECO_ALMOXARIFADO(+) = "
                      "ESTOQUE.ID_ENDERECO_ALMOXARIFADO",
                      "   And Almoxarifado.Codigo_Almoxarifado = Estoque.Codigo_Almoxarifado",
                      "   And Almoxarifado.Codigo_Empresa = DECODE(:Empresa, 0, Almoxarifado.Codigo_Empresa, "
                      ":Empresa)",
                      " order by 1"})
            << QVariantMap{{"MATERIAL", 1001.0}, {"EMPRESA", 0.0}} << "1";
        // Sums current stock over company 2's warehouses grouped by the remaining columns; the
        // compared value is Estoque_Minimo, expected as "100".
        QTest::newRow("stock figures")
            << lines(
                   {"select Estoque_Minimo, sum(Estoque_Atual) Estoque_Atual, Consumo_Medio, Custo_Medio, "
                    "FAMILIA, "
                    "GRUPO, IDENTIFICACAO from (",
                    "select Material.Estoque_Minimo, Material.Estoque_Maximo, Material.XYZ, "
                    "Material.Codigo_Identificacao, Material.Periodo_Utilizacao, Material.Codigo_Familia, "
                    "Material.Codigo_Grupo, Material.Codigo_Material,",
                    " TORVA_MAT.Estoque_Atual_Almoxarifado(Estoque.Codigo_Material, "
                    "Estoque.Codigo_Almoxarifado, "
                    "Sysdate) Estoque_Atual,",
                    " TORVA_MAT.Consumo_Medio(Estoque.Codigo_Material, Sysdate) Consumo_Medio,",
                    " TORVA_MAT.Custo_Medio(Estoque.Codigo_Material, Sysdate, almoxarifado.codigo_empresa) "
                    "Custo_Medio,",
                    " Familia.Descricao FAMILIA, Grupo.Descricao GRUPO, Identificacao.Descricao "
                    "IDENTIFICACAO",
                    " from TORVA_MAT.Material, TORVA_MAT.Almoxarifado, TORVA_MAT.IDENTIFICACAO, "
                    "TORVA_MAT.FAMILIA, "
                    "TORVA_MAT.GRUPO, TORVA_MAT.ESTOQUE",
                    " where Estoque.Codigo_Almoxarifado = Almoxarifado.Codigo_Almoxarifado",
                    "   and Familia.Codigo_Familia = Material.Codigo_Familia",
                    "   and Grupo.Codigo_Familia = Material.Codigo_Familia and Grupo.Codigo_Grupo = "
                    "Material.Codigo_Grupo",
                    "   and Estoque.Codigo_Material = Material.Codigo_Material",
                    "   and Identificacao.Codigo_Identificacao = Material.Codigo_Identificacao",
                    "   And  Almoxarifado.Codigo_Empresa = DECODE(:Empresa, 0, Almoxarifado.Codigo_Empresa, "
                    ":Empresa)",
                    "   and  Material.Codigo_Material = :material   ",
                    ") group by Estoque_Minimo, Consumo_Medio, Custo_Medio, FAMILIA, GRUPO, IDENTIFICACAO"})
            << QVariantMap{{"EMPRESA", 2.0}, {"MATERIAL", 1001.0}} << "100";
        // The DECODE returns the single linked cost object only when exactly one exists and NULL
        // otherwise, and the outer (+) join keeps the row either way. "3004" is the first column
        // of Tmp.*.
        QTest::newRow("account of commitment")
            << lines(
                   {"SELECT /*PRG# 1706*/ Tmp.*,",
                    "       o.descricao",
                    " FROM(",
                    "SELECT e.codigo_empenho,",
                    "       c.possui_centro_custo,",
                    "       (SELECT COUNT(1) FROM torva_fis.conta_contabil_objeto_custo co",
                    "         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,",
                    "       decode((SELECT COUNT(1) FROM torva_fis.conta_contabil_objeto_custo co",
                    "                WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,",
                    "              (SELECT co.codigo_objeto_custo FROM torva_fis.conta_contabil_objeto_custo "
                    "co",
                    "                WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) "
                    "codigo_objeto_custo,",
                    "       c.codigo_conta_contabil,",
                    "       c.conta",
                    "  FROM torva_ger.empenho e,",
                    "       torva_fis.conta_contabil c",
                    " WHERE e.codigo_empenho = c.conta",
                    "   and e.codigo_empenho = :codigo_empenho",
                    "   AND ((c.codigo_empresa = :codigo_empresa) OR",
                    "               (codigo_empresa IN (SELECT e.codigo_empresa",
                    "                                     FROM torva_fis.filial e",
                    "                                    WHERE e.codigo_empresa_filial = :codigo_empresa)))",
                    ")tmp,",
                    " torva_ger.objeto_custo o",
                    " WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)"})
            << QVariantMap{{"CODIGO_EMPENHO", 3004.0}, {"CODIGO_EMPRESA", 1.0}} << "3004";
        // UNION ALL of fleet equipment and industrial objects, with '' and 'A' literals filling
        // the second branch. Asset 8001 is expected to come back with its description as the first
        // column.
        QTest::newRow("asset by code")
            << lines({" SELECT E.DESCRICAO ", "       ,E.ID_BEM ", "       ,EF.NUMERO_PLACA ",
                      "       ,EF.ATIVO_INATIVO ", "   FROM TORVA_FIS.BEM         E ",
                      "       ,TORVA_FRO.EQUIPAMENTO EF ", "  WHERE E.ID_BEM = EF.ID_BEM ",
                      "    AND E.CODIGO_BEM = :CODIGO_BEM", " UNION ALL ", " SELECT E.DESCRICAO ",
                      "       ,E.ID_BEM ", "       ,'' NUMERO_PLACA ", "       ,'A' ATIVO_INATIVO ",
                      "   FROM TORVA_FIS.BEM              E ", "      ,TORVA_MAN.OBJETO_INDUSTRIA OI ",
                      "  WHERE E.ID_BEM = OI.ID_BEM", "    AND E.CODIGO_BEM = :CODIGO_BEM"})
            << QVariantMap{{"CODIGO_BEM", 8001.0}} << "TORNO CNC ROMI GL 240";
        // Nested subqueries map requester 1 to an employee of company 2 with the same entity. The
        // cost object must also be active to return its description.
        QTest::newRow("cost object of requester's person")
            << lines({" SELECT OBJETO_CUSTO.DESCRICAO", " ,      OBJETO_CUSTO.ATIVO",
                      "   FROM TORVA_GER.OBJETO_CUSTO", "   ,    TORVA_GER.OBJETO_CUSTO_FUNCIONARIO",
                      "  WHERE OBJETO_CUSTO.CODIGO_OBJETO_CUSTO            = "
                      "OBJETO_CUSTO_FUNCIONARIO.CODIGO_OBJETO_CUSTO",
                      "    AND OBJETO_CUSTO.CODIGO_OBJETO_CUSTO            = :CODIGO_OBJETO_CUSTO",
                      "AND OBJETO_CUSTO_FUNCIONARIO.CODIGO_FUNCIONARIO =", " (SELECT FU.CODIGO_FUNCIONARIO",
                      "    FROM TORVA_RH.FUNCIONARIO FU,", "    (SELECT DISTINCT F.ID_ENTIDADE",
                      "      FROM TORVA_RH.FUNCIONARIO F",
                      "      WHERE F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO) T",
                      "      WHERE T.ID_ENTIDADE = FU.ID_ENTIDADE",
                      "      AND FU.CODIGO_EMPRESA = :CODIGO_EMPRESA)", "    AND OBJETO_CUSTO.ATIVO = 1"})
            << QVariantMap{{"CODIGO_OBJETO_CUSTO", 104.0},
                           {"CODIGO_FUNCIONARIO", 1.0},
                           {"CODIGO_EMPRESA", 2.0}}
            << "PRODUÇÃO CURITIBA";
        // The bind key WORDSEARCH matches the mixed-case :WordSearch only through upper-casing.
        // NVL(...,'D') lets materials with no block history pass the 'B' check. No material passes
        // every filter here, so kNoRow is expected.
        QTest::newRow("material search")
            << lines(
                   {"SELECT /*PRG# 1706*/ M.nome \"Nome\", M.codigo_material \"Código\"",
                    "  FROM TORVA_MAT.Material M,", "       TORVA_MAT.GRUPO_USUARIO G",
                    " WHERE G.CODIGO_FAMILIA      = M.CODIGO_FAMILIA",
                    "   AND G.CODIGO_GRUPO        = M.CODIGO_GRUPO",
                    "   AND G.USUARIO             = trim(user)", "   AND G.MANUTENCAO          = 1",
                    "   AND G.AUTORIZA_REQUISICAO = 1", "   AND M.TIPO_MATERIAL       = 'M'",
                    "   AND M.nome                like :WordSearch",
                    "   AND 'B' <>  NVL(( select h1.tipo from torva_mat.historico_bloqueio_material h1",
                    "                        where h1.data = (select max(h2.data)",
                    "                                           from torva_mat.historico_bloqueio_material "
                    "h2",
                    "                                          where h2.codigo_material = M.codigo_material)",
                    "                          and h1.codigo_material = M.codigo_material ),'D')",
                    " ORDER BY 1"})
            << QVariantMap{{"WORDSEARCH", "%GRAXA%"}} << kNoRow;
        // A "%" pattern matches every non-NULL description. ORDER BY 1 then returns the first of
        // the two asset kinds' descriptions, truncated to 40 characters by substr.
        QTest::newRow("asset search")
            << lines({" SELECT /*PRG# 5049*/ * ", "   FROM ( ",
                      "     SELECT substr(E.DESCRICAO,1,40) \"Descrição\", E.CODIGO_BEM \"Código\", "
                      "EF.NUMERO_PLACA "
                      "\"Placa\"",
                      "       FROM TORVA_FIS.BEM E", "           ,TORVA_FRO.EQUIPAMENTO EF",
                      "      WHERE E.ID_BEM = EF.ID_BEM", "        AND EF.ATIVO_INATIVO = 'A'",
                      "     UNION ALL",
                      "     SELECT substr(E.DESCRICAO,1,40) \"Descrição\", E.CODIGO_BEM \"Código\", '' "
                      "\"Placa\"",
                      "       FROM TORVA_FIS.BEM E", "           ,TORVA_MAN.OBJETO_INDUSTRIA OI",
                      "      WHERE E.ID_BEM = OI.ID_BEM",
                      " )WHERE \"Descrição\" like :wordsearch order by 1"})
            << QVariantMap{{"WORDSEARCH", "%"}} << "CAMINHÃO VOLVO FH 540";
    }
    // Runs one data row against a FixtureDb built just for this call, so no statement runs on a
    // database handle from another row.
    void moduleStatementRuns() {
        QFETCH(QString, oracle);
        QFETCH(QVariantMap, params);
        QFETCH(QString, expected);
        // f must stay in scope until runOracle returns, because the handle passed to runOracle
        // comes from f.db().
        FixtureDb f;
        QString result;
        try {
            result = runOracle(hostdb::handle(f.db()), oracle, params);
        } catch (const std::exception& e) {
            // A thrown prepare or step error becomes the test failure message, including the
            // translated SQL. QFAIL returns from the function, so the comparison below is skipped.
            QFAIL(e.what());
        }
        // The comparison is exact text, so case, accents and numeric formatting all count: "300.0"
        // and "300" are different answers.
        QCOMPARE(result, expected);
    }
};

// Generates a main that runs this test class without creating a GUI application object.
QTEST_GUILESS_MAIN(tst_Schema)
#include "tst_Schema.moc"
