/*
 * Fills a freshly inserted requisition item from its header. The year, number and date are copied
 * unconditionally. The requester's cost object, with its description, is then looked up and copied
 * when the requester has one.
 */
#include "ItemRequisicaoDefaults.h"

#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/SqlText.h"

namespace requisition {

// The employee code is written in as a number literal, so the statement needs no parameters.
QStringList objetoCustoFuncionarioSql(double codigoFuncionario) {
    return {
        QStringLiteral("Select /*PRG# 2051*/ Funcionario.codigo_objeto_custo, Objeto_Custo.descricao"),
        QStringLiteral("from TORVA_RH.Funcionario, Torva_Ger.Objeto_Custo"),
        QStringLiteral("Where Funcionario.codigo_objeto_custo = Objeto_Custo.codigo_objeto_custo"),
        QStringLiteral("and Funcionario.codigo_funcionario = ") + db::numberLiteral(codigoFuncionario),
    };
}

void preencheItemNovo(db::Dataset& item, const db::Dataset& header) {
    const auto headerField = [&](const char* name) -> db::Field& {
        return header.fieldByName(QString::fromLatin1(name));
    };
    const auto itemField = [&](const char* name) -> db::Field& {
        // Item names are read as UTF-8 because one of them, "Descrição Objeto Custo", is not plain
        // ASCII; the header's names are.
        return item.fieldByName(QString::fromUtf8(name));
    };
    itemField("ANO_REQUISICAO").setValue(headerField("ANO_REQUISICAO").value());
    itemField("NUMERO_REQUISICAO").setValue(headerField("NUMERO_REQUISICAO").value());
    // The header's DATA becomes the item's fulfilment date.
    itemField("DATA_ATENDIMENTO").setValue(headerField("DATA").value());

    db::ScratchQuery objeto(db::kDataBaseAlias,
                            objetoCustoFuncionarioSql(headerField("CODIGO_FUNCIONARIO").asFloat()));
    objeto.open();
    // A requester with no cost object leaves the item's cost object and description as they were.
    if (objeto.isEmpty())
        return;
    itemField("CODIGO_OBJETO_CUSTO")
        .setValue(objeto.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
    itemField("Descrição Objeto Custo").setValue(objeto.fieldByName(QStringLiteral("descricao")).value());
}

} // namespace requisition
