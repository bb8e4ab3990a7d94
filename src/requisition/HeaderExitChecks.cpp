/*
 * Keeps the requisition header's description and flag fields in step with the codes typed into it,
 * using only the header dataset's fields as shared state. The movement-type step copies the type's
 * flags into the header, and orderPanelsOf derives the panels from those copies.
 * aplicaTipoMovimentacao then clears the fields of the panels that are off and re-runs the fleet
 * or maintenance check for a code already present. Lookups run as bound scratch queries or as
 * BuscaValor calls, the latter narrowed by the header's company as a literal condition.
 */
#include "HeaderExitChecks.h"

#include "bridge/SharedRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/SqlText.h"

namespace requisition {

namespace {

QStringList tipoMovimentacaoSql() {
    return {
        QStringLiteral("SELECT /*PRG# 2051*/ t.requer_objeto_custo"),
        QStringLiteral(",t.operacao"),
        QStringLiteral(",t.descricao"),
        QStringLiteral(",t.informar_ordem_servico"),
        QStringLiteral(",t.ordem_servico"),
        QStringLiteral(",t.informar_ordem_producao"),
        QStringLiteral(",t.informar_documento_integracao"),
        QStringLiteral("FROM Torva_Mat.Tipo_Movimentacao t"),
        QStringLiteral("WHERE T.Codigo_Tipo_Movimentacao = :codigo"),
    };
}

// Uses Oracle's (+) outer join, so an order whose equipment row is missing still returns a row.
// The description column is the equipment code and description joined with a hyphen.
QStringList ordemServicoFrotasSql() {
    return {
        QStringLiteral("SELECT  /*PRG# 2051*/ OS.SEQUENCIAL_ORDEM_SERVICO"),
        QStringLiteral(
            ",to_char(E.CODIGO_EQUIPAMENTO||'-'||TORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO)) "
            "DESCRICAO_EQUIPAMENTO"),
        QStringLiteral(",OS.DATA_ABERTURA"),
        QStringLiteral("FROM TORVA_FRO.ORDEM_SERVICO OS"),
        QStringLiteral(",TORVA_FRO.EQUIPAMENTO E"),
        QStringLiteral("WHERE OS.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO(+)"),
        QStringLiteral("AND OS.SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO"),
        QStringLiteral("ORDER BY DATA_ABERTURA DESC"),
    };
}

db::Field& field(const db::Dataset& header, const char* name) {
    return header.fieldByName(QString::fromLatin1(name));
}

// Exact comparison with 1: a flag holding 2 counts as off, just like 0.
bool isOne(const db::Dataset& header, const char* name) {
    return field(header, name).asFloat() == 1;
}

void clear(db::Dataset& header, std::initializer_list<const char*> names) {
    for (const char* name : names)
        field(header, name).clear();
}

// The header's company as the condition of a lookup by key.
QString empresaCondition(const db::Dataset& header) {
    // Extra WHERE text for BuscaValor. The company is spliced in through db::numberLiteral rather
    // than bound, so the text must be rebuilt for each header.
    return QStringLiteral("CODIGO_EMPRESA = ") + db::numberLiteral(field(header, "CODIGO_EMPRESA").asFloat());
}

} // namespace

// Fleet and maintenance are tested against different ORDEM_SERVICO letters, so at most one of them
// is set. Example: INFORMAR_ORDEM_SERVICO 1, ORDEM_SERVICO "F" and INFORMAR_ORDEM_PRODUCAO 1 give
// frotas and producao. The comparison is case-sensitive, so "f" gives neither.
OrderPanels orderPanelsOf(const db::Dataset& header) {
    const bool ordemServico = isOne(header, "INFORMAR_ORDEM_SERVICO");
    const QString tipoOrdem = field(header, "ORDEM_SERVICO").asString();
    OrderPanels panels;
    panels.frotas = ordemServico && tipoOrdem == QLatin1String("F");
    panels.manutencao = ordemServico && tipoOrdem == QLatin1String("I");
    panels.producao = isOne(header, "INFORMAR_ORDEM_PRODUCAO");
    panels.documento = isOne(header, "INFORMAR_DOCUMENTO_INTEGRACAO");
    return panels;
}

void verificaSolicitante(db::Dataset& header) {
    const QVariant nome = bridge::BuscaValor(QStringLiteral("TORVA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                             QStringLiteral("CODIGO_FUNCIONARIO"),
                                             field(header, "CODIGO_FUNCIONARIO").asFloat());
    field(header, "FUNCIONARIO").setValue(nome);
}

// The braces end the scratch query's life before the order checks below open their own queries.
MovementTypeResult aplicaTipoMovimentacao(db::Dataset& header) {
    {
        db::ScratchQuery tipo(db::kDataBaseAlias, tipoMovimentacaoSql());
        tipo.paramByName(QStringLiteral("codigo"))
            .setAsFloat(field(header, "CODIGO_TIPO_MOVIMENTACAO").asFloat());
        tipo.open();
        // Read from an empty result every field is null: an empty description and zero flags.
        field(header, "DESCRICAO_TIPO_MOVIMENTACAO").setValue(field(tipo, "descricao").asString());
        field(header, "REQUER_OBJETO_CUSTO").setValue(field(tipo, "requer_objeto_custo").asFloat());
        field(header, "INFORMAR_ORDEM_SERVICO").setValue(field(tipo, "informar_ordem_servico").asFloat());
        field(header, "ORDEM_SERVICO").setValue(field(tipo, "ordem_servico").asString());
        field(header, "INFORMAR_ORDEM_PRODUCAO").setValue(field(tipo, "informar_ordem_producao").asFloat());
        field(header, "INFORMAR_DOCUMENTO_INTEGRACAO")
            .setValue(field(tipo, "informar_documento_integracao").asFloat());
    }

    MovementTypeResult result;
    result.panels = orderPanelsOf(header);
    // The focus is set to the fleet field after the check even when the check found no order and
    // cleared the code.
    if (result.panels.frotas) {
        clear(header, {"NUM_OS_MANUTENCAO_INDUSTRIAL", "DESC_OS_MANUTENCAO_INDUSTRIAL"});
        if (!field(header, "SEQUENCIAL_ORDEM_SERVICO").isNull()) {
            verificaOrdemServicoFrotas(header);
            result.focus = OrderFocus::Frotas;
        }
    } else {
        // Only the fleet description is cleared here. The fleet code stays unless the maintenance
        // branch or the save rule for service orders clears it.
        clear(header, {"DESC_OS_FROTAS"});
    }
    if (result.panels.manutencao) {
        // The fleet sequential is cleared as well, because for an industrial order the save rule
        // fills SEQUENCIAL_ORDEM_SERVICO from the number found.
        clear(header, {"SEQUENCIAL_ORDEM_SERVICO", "DESC_OS_FROTAS"});
        if (!field(header, "NUM_OS_MANUTENCAO_INDUSTRIAL").isNull()) {
            verificaOrdemServicoManutencao(header);
            result.focus = OrderFocus::Manutencao;
        }
    }
    // Runs whatever the new type's flags say, so re-choosing a movement type always drops a
    // production order and document typed earlier.
    clear(header, {"ID_TABELA_PCP", "DESC_ORDEM_PRODUCAO", "DOCUMENTO_INTEGRACAO"});
    return result;
}

void verificaOrdemServicoFrotas(db::Dataset& header) {
    db::ScratchQuery ordem(db::kDataBaseAlias, ordemServicoFrotasSql());
    ordem.paramByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"))
        .setAsFloat(field(header, "SEQUENCIAL_ORDEM_SERVICO").asFloat());
    ordem.open();
    // Clearing the code as well as the text means a save under a fleet-order type then refuses for
    // a missing order.
    if (ordem.isEmpty()) {
        clear(header, {"DESC_OS_FROTAS", "SEQUENCIAL_ORDEM_SERVICO"});
        return;
    }
    // Reads the first row. When several rows share the sequential, the ORDER BY makes that the one
    // with the newest opening date.
    field(header, "DESC_OS_FROTAS").setValue(field(ordem, "DESCRICAO_EQUIPAMENTO").value());
}

void verificaOrdemServicoManutencao(db::Dataset& header) {
    // The number is passed as the field's raw value, not as a float, together with the company
    // condition.
    const QVariant descricao =
        bridge::BuscaValor(QStringLiteral("TORVA_MAN.ORDEM_SERVICO"),
                           QStringLiteral("DESCRICAO_ORDEM_SERVICO"), QStringLiteral("NUMERO_ORDEM_SERVICO"),
                           field(header, "NUM_OS_MANUTENCAO_INDUSTRIAL").value(), empresaCondition(header));
    if (descricao.isNull()) {
        clear(header, {"DESC_OS_MANUTENCAO_INDUSTRIAL", "NUM_OS_MANUTENCAO_INDUSTRIAL"});
        return;
    }
    field(header, "DESC_OS_MANUTENCAO_INDUSTRIAL").setValue(descricao.toString());
}

// Same pattern as the maintenance check, but the description is stored as the returned variant
// rather than as a string.
void verificaOrdemProducao(db::Dataset& header) {
    const QVariant descricao = bridge::BuscaValor(
        QStringLiteral("TORVA_PCP.TABELA_PCP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TABELA_PCP"),
        field(header, "ID_TABELA_PCP").value(), empresaCondition(header));
    if (descricao.isNull()) {
        clear(header, {"DESC_ORDEM_PRODUCAO", "ID_TABELA_PCP"});
        return;
    }
    field(header, "DESC_ORDEM_PRODUCAO").setValue(descricao);
}

} // namespace requisition
