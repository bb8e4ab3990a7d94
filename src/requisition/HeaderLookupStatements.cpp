/*
 * Builds the SQL text of the header's search dialogs as lists of lines. The requester and
 * movement-type searches filter through a bound search parameter, and the fleet search has no
 * filter. The maintenance and production searches write the company and date into the text through
 * the SqlText literal helpers. Those two must therefore be rebuilt whenever the header's company
 * or date changes. The quoted column aliases are the headings the dialogs show.
 */
#include "HeaderLookupStatements.h"

#include "platform/db/SqlText.h"

namespace requisition {

// The search value is bound to :WordSearch for a LIKE, so any wildcards come from the caller's
// value.
QStringList solicitanteSearchSql() {
    return {
        QStringLiteral(
            "Select /*PRG# 2051*/ nome \"Nome\", codigo_funcionario \"Código\" from TORVA_RH.Funcionario"),
        QStringLiteral("Where nome like :WordSearch"),
    };
}

// Offers only types with classification 'R' and operation 'S'. These are the values the header
// rules demand on save, so a type picked here passes those two checks.
QStringList movimentacaoSearchSql() {
    return {
        QStringLiteral(
            "Select /*PRG# 2051*/ Descricao \"Descrição\", codigo_tipo_movimentacao \"Código\" from "
            "TORVA_MAT.tipo_movimentacao"),
        QStringLiteral("WHERE classificacao = 'R' and operacao = 'S' and Descricao like :wordsearch"),
        QStringLiteral("order by Descricao"),
    };
}

// No company filter and no search parameter: every open fleet order is listed, the newest first.
QStringList ordemServicoFrotasSearchSql() {
    return {
        QStringLiteral("SELECT /*PRG# 2051*/ OS.SEQUENCIAL_ORDEM_SERVICO \"Odem Serviço\","),
        QStringLiteral(
            "       cast((E.CODIGO_EQUIPAMENTO||'-'||TORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)) "
            "as varchar(50)) \"Descrição Equipamento\","),
        QStringLiteral("       OS.DATA_ABERTURA \"Data Abertura\""),
        QStringLiteral("  FROM TORVA_FRO.ORDEM_SERVICO OS, TORVA_FRO.EQUIPAMENTO E"),
        QStringLiteral(" WHERE OS.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO(+)"),
        QStringLiteral("   AND OS.DATA_ENCERRAMENTO IS NULL"),
        QStringLiteral(" ORDER BY OS.DATA_ABERTURA DESC"),
    };
}

QStringList ordemServicoManutencaoSearchSql(double codigoEmpresa) {
    return {
        QStringLiteral("SELECT os.numero_ordem_servico \"Número O.S.\","),
        QStringLiteral("       os.descricao_ordem_servico \"Descrição O.S.\","),
        QStringLiteral("       os.Data_Abertura \"Data Abertura\""),
        QStringLiteral("  FROM TORVA_MAN.ORDEM_SERVICO os"),
        QStringLiteral(" WHERE os.codigo_empresa = ") + db::numberLiteral(codigoEmpresa),
        QStringLiteral("   AND os.data_encerramento IS NULL"),
        QStringLiteral(" ORDER BY os.data_abertura DESC"),
    };
}

// Matches the programming date exactly and excludes orders in situation 'C'. Rows are sorted by
// family descending, then by order id.
QStringList ordemProducaoSearchSql(double codigoEmpresa, const QDate& data) {
    return {
        QStringLiteral("SELECT t.id_tabela_pcp \"Número O.P.\","),
        QStringLiteral("       t.descricao \"Descrição O.P.\","),
        QStringLiteral("       t.data_programacao \"Data Programação\""),
        QStringLiteral("  FROM TORVA_PCP.TABELA_PCP t"),
        QStringLiteral(" WHERE t.codigo_empresa = ") + db::numberLiteral(codigoEmpresa),
        QStringLiteral("   AND t.data_programacao = ") + db::dateLiteral(data),
        QStringLiteral("   AND t.situacao <> 'C'"),
        QStringLiteral(" ORDER BY t.id_familia DESC, t.id_tabela_pcp"),
    };
}

} // namespace requisition
