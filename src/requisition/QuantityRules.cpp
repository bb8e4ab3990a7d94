/*
 * Converts the item's typed quantity and unit to the material's stock quantity with a database
 * package function, and reads the average cost at the header's DATA for the header's company. From
 * these it writes QUANTIDADE_RETIRADA, VALOR_UNITARIO and VALOR_SAIDA on the item. An empty result
 * is refused with the invalid-unit message.
 */
#include "QuantityRules.h"

#include "ItemCheckContext.h"
#include "ItemCheckHost.h"
#include "platform/db/Abort.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/Messages.h"

namespace requisition {

namespace {

QStringList conversaoSql() {
    return {
        QStringLiteral(
            "select /*PRG# 1706*/ "
            "torva_mat.pkg_conta_corrente_estoque.quantidade_convertida(:codigo_material,:quantidade,"
            ":codigo_unidade_medida) quantidade_convertida, "),
        QStringLiteral("       torva_mat.custo_medio(:codigo_material, :data, :codigo_empresa) custo_medio"),
        QStringLiteral("from dual"),
    };
}

} // namespace

void QuantityRules::DBEdit2Exit(db::Dataset& item) {
    const db::Field& material = item.fieldByName(QStringLiteral("CODIGO_MATERIAL"));
    // Without a material there is nothing to convert, and the item is left unchanged.
    if (material.isNull())
        return;
    db::ScratchQuery conversao(db::kDataBaseAlias, conversaoSql());
    conversao.paramByName(QStringLiteral("codigo_material")).setAsFloat(material.asFloat());
    conversao.paramByName(QStringLiteral("quantidade"))
        .setAsFloat(item.fieldByName(QStringLiteral("QUANTIDADE_DIGITADA_RET")).asFloat());
    conversao.paramByName(QStringLiteral("codigo_unidade_medida"))
        .setAsString(item.fieldByName(QStringLiteral("CODIGO_UNIDADE_DIGITADA_RET")).asString());
    conversao.paramByName(QStringLiteral("data"))
        .setAsDateTime(context_.header(QStringLiteral("DATA")).asDateTime());
    conversao.paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(context_.header(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    conversao.open();
    // On an empty result the error is shown, focus moves to the quantity and the exit aborts
    // before any column is written.
    if (conversao.isEmpty()) {
        ui::Messages::error(tr("Unidade medida inválida para o material informado !"));
        context_.host.focusQuantity();
        db::Abort();
    }
    db::Field& retirada = item.fieldByName(QStringLiteral("QUANTIDADE_RETIRADA"));
    db::Field& unitario = item.fieldByName(QStringLiteral("VALOR_UNITARIO"));
    retirada.setAsFloat(conversao.fieldByName(QStringLiteral("quantidade_convertida")).asFloat());
    unitario.setAsFloat(conversao.fieldByName(QStringLiteral("custo_medio")).asFloat());
    // The value is read back from the fields just written. Example: a conversion of 120 and an
    // average cost of 2.5 give a VALOR_SAIDA of 300.
    item.fieldByName(QStringLiteral("VALOR_SAIDA")).setAsFloat(unitario.asFloat() * retirada.asFloat());
}

} // namespace requisition
