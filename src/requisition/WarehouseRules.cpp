/*
 * Warehouse rules for a requisition item, each built on one-off queries (db::ScratchQuery) against
 * the stock tables. verificaAlmoxarifado proposes a warehouse when a material is entered.
 * DBEdit4Exit checks a typed warehouse, first with the belongs-to-material query and then through
 * ValidaAlmoxarifado, before it refreshes the stock position and calls
 * AtualizaEnderecoAlmoxarifado. All of them read and write the item's fields through itemField.
 * They share the requisition's state through context_: header fields, the chosen company, and the
 * host's focus and stock-position calls.
 */
#include "WarehouseRules.h"

#include "ItemCheckContext.h"
#include "ItemCheckHost.h"
#include "SaveRefusal.h"
#include "bridge/SharedRoutines.h"
#include "platform/db/Abort.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Messages.h"

namespace requisition {

namespace {

// Looks up a warehouse's name by its code; verificaAlmoxarifado treats an empty result as a
// warehouse that does not exist.
QStringList nomeAlmoxarifadoSql() {
    return {
        QStringLiteral(" SELECT /*PRG# 1706*/ A.NOME"),
        QStringLiteral("   FROM TORVA_MAT.ALMOXARIFADO A"),
        QStringLiteral("  WHERE A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
    };
}

// The material has a stock record in the warehouse, or the warehouse is a central warehouse of the
// requisition's company.
QStringList pertenceAoMaterialSql() {
    return {
        QStringLiteral("SELECT /*PRG# 1706*/ NOME"),
        QStringLiteral("  FROM ("),
        QStringLiteral("   SELECT A.NOME, A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("     FROM TORVA_MAT.V_ALMOXARIFADO A,"),
        QStringLiteral("          TORVA_MAT.ESTOQUE E"),
        QStringLiteral("    WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("      AND E.CODIGO_MATERIAL     = :CODIGO_MATERIAL"),
        QStringLiteral("      AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
        QStringLiteral("   UNION ALL"),
        QStringLiteral("   SELECT A.NOME, A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("     FROM TORVA_MAT.V_ALMOXARIFADO A"),
        QStringLiteral("    WHERE A.CODIGO_EMPRESA      = :CODIGO_EMPRESA"),
        QStringLiteral("      AND A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
        QStringLiteral("      AND A.CENTRAL             = 1)"),
    };
}

// Storage address of a material in a warehouse: the description of the address its stock record
// points at. No stock record, or no matching address, gives no row.
QStringList enderecoAlmoxarifadoSql() {
    return {
        QStringLiteral("         SELECT EA.DESCRICAO"),
        QStringLiteral("           FROM TORVA_MAT.ESTOQUE E,"),
        QStringLiteral("                TORVA_MAT.ENDERECO_ALMOXARIFADO EA"),
        QStringLiteral("          WHERE EA.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("            AND E.CODIGO_MATERIAL = :MATERIAL"),
        QStringLiteral("            AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
    };
}

db::Field& itemField(db::Dataset& item, const char* column) {
    return item.fieldByName(QString::fromUtf8(column));
}

} // namespace

// Two branches, both joined to stock records. The first gives warehouses of the bound company that
// stock the bound material. The second gives central warehouses of headerCompany that hold an
// active record of itemMaterial, with the ATIVO of each stock record of that warehouse. DISTINCT
// drops repeated rows, and ValidaAlmoxarifado reads only the first row of the ATIVO DESC ordering.
QStringList WarehouseRules::validaAlmoxarifadoSql(double headerCompany, double itemMaterial) {
    // The central-warehouse part names the warehouse being validated too: without it, a central
    // warehouse holding the material would answer with its own name (and its own active flag) for
    // any warehouse asked about.
    return {
        QStringLiteral("SELECT /*PRG# 1706*/ DISTINCT"),
        QStringLiteral("       NOME \"Nome\", CODIGO_ALMOXARIFADO \"Código\", ATIVO \"Ativo\""),
        QStringLiteral("  FROM ( "),
        QStringLiteral("  SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo "),
        QStringLiteral("    FROM TORVA_MAT.Almoxarifado A, torva_mat.estoque E"),
        QStringLiteral("   WHERE codigo_empresa = :codigo_empresa"),
        QStringLiteral("     AND A.codigo_almoxarifado = E.codigo_almoxarifado"),
        QStringLiteral("     AND E.codigo_material = :codigo_material"),
        QStringLiteral("     AND A.codigo_almoxarifado = :codigo_almoxarifado"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT A.NOME, A.CODIGO_ALMOXARIFADO, E.ativo"),
        QStringLiteral("    FROM TORVA_MAT.ALMOXARIFADO A,"),
        QStringLiteral("         TORVA_MAT.ESTOQUE E"),
        QStringLiteral("   WHERE A.CODIGO_EMPRESA      = ") + db::numberLiteral(headerCompany),
        QStringLiteral("     AND A.CODIGO_ALMOXARIFADO = :codigo_almoxarifado"),
        QStringLiteral("     AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("     AND A.CENTRAL             = 1"),
        QStringLiteral("     AND exists ( SELECT 1 FROM TORVA_MAT.ESTOQUE E"),
        QStringLiteral("     WHERE E.CODIGO_MATERIAL = ") + db::numberLiteral(itemMaterial),
        QStringLiteral("     AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("     AND E.ATIVO = 1) ) ORDER BY ATIVO DESC"),
    };
}

// Runs only while setouAlmoxarifado is unset; otherwise the item keeps the warehouse it already
// has.
void WarehouseRules::verificaAlmoxarifado(db::Dataset& item, double Material, double Empresa) {
    if (context_.setouAlmoxarifado)
        return;
    // The warehouse registered on the material itself in TORVA_MAT.MATERIAL.
    const QVariant proprio =
        bridge::BuscaValor(QStringLiteral("TORVA_MAT.MATERIAL"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                           QStringLiteral("CODIGO_MATERIAL"), Material);
    QVariant empresaDoProprio;
    if (!proprio.isNull())
        empresaDoProprio =
            bridge::BuscaValor(QStringLiteral("TORVA_MAT.ALMOXARIFADO"), QStringLiteral("CODIGO_EMPRESA"),
                               QStringLiteral("CODIGO_ALMOXARIFADO"), db::numberLiteral(proprio.toDouble()));
    if (proprio.isNull() || empresaDoProprio.toDouble() != Empresa)
        context_.codigoAlmoxarifado = bridge::BuscaValor(
            QStringLiteral("TORVA_MAT.ALMOXARIFADO"), QStringLiteral("CODIGO_ALMOXARIFADO"),
            QStringLiteral("CODIGO_EMPRESA"), Empresa, QStringLiteral("CENTRAL = 1"));
    else
        context_.codigoAlmoxarifado = proprio;

    // No warehouse was found, so only an error naming the header's company is shown before the
    // return. There is no abort, and the item's fields stay untouched.
    if (context_.codigoAlmoxarifado.isNull()) {
        ui::Messages::error(
            tr("Este material não possui Almoxarifado Central cadastrado para a empresa %1,  verifique o "
               "cadastro de Almoxarifado!")
                .arg(context_.header(QStringLiteral("CODIGO_EMPRESA")).asString()));
        return;
    }
    db::ScratchQuery nome(db::kDataBaseAlias, nomeAlmoxarifadoSql());
    nome.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(context_.codigoAlmoxarifado.toDouble());
    nome.open();
    // Unlike the missing-central case, a code that names no warehouse is followed by db::Abort().
    if (nome.isEmpty()) {
        ui::Messages::error(tr("Este material não possui almoxarifado cadastrado!"));
        db::Abort();
    }
    itemField(item, "CODIGO_ALMOXARIFADO").setAsFloat(context_.codigoAlmoxarifado.toDouble());
    itemField(item, "Descricao Almoxarifado")
        .setAsString(nome.fieldByName(QStringLiteral("NOME")).asString());
}

void WarehouseRules::DBEdit4Exit(db::Dataset& item) {
    const db::Field& material = itemField(item, "CODIGO_MATERIAL");
    const db::Field& almoxarifado = itemField(item, "CODIGO_ALMOXARIFADO");
    // A warehouse without a material cannot be checked, so the user is sent to the material edit
    // and nothing is refreshed.
    if (material.isNull() && !almoxarifado.isNull()) {
        ui::Messages::warning(tr("Informe o código do material!"), tr("Atenção"));
        context_.host.focusMaterial();
        return;
    }
    // An empty warehouse skips both checks and goes straight to the refresh at the end.
    if (!almoxarifado.isNull()) {
        db::ScratchQuery pertence(db::kDataBaseAlias, pertenceAoMaterialSql());
        pertence.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsInteger(material.asInteger());
        pertence.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsInteger(almoxarifado.asInteger());
        // The company bound here is the requisition header's, while ValidaAlmoxarifado below is
        // given chosenCompany().
        pertence.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setAsInteger(context_.header(QStringLiteral("CODIGO_EMPRESA")).asInteger());
        pertence.open();
        if (!pertence.isEmpty()) {
            // The name is written even when empty, so a refused warehouse clears the shown
            // description. The empty case then returns before the stock position and address are
            // refreshed.
            const QString nome = ValidaAlmoxarifado(item, almoxarifado.asFloat(), context_.chosenCompany(),
                                                    material.asFloat());
            itemField(item, "Descricao Almoxarifado").setAsString(nome);
            if (nome.isEmpty())
                return;
        } else {
            // This refusal only warns and focuses the warehouse edit; control still reaches the
            // refresh below.
            ui::Messages::warning(tr("Almoxarifado não cadastrado ou não pertence ao material informado. "
                                     "Verifique o Cadastro de Materiais."),
                                  tr("Atenção"));
            context_.host.focusWarehouse();
        }
    }
    // Stock position is refreshed first, then the storage address of the item's material in its
    // current warehouse.
    context_.host.AtualizaPosicaoEstoque(true);
    AtualizaEnderecoAlmoxarifado(item);
}

QString WarehouseRules::ValidaAlmoxarifado(db::Dataset& item, double codigo_almoxarifado,
                                           double codigo_empresa, double codigo_material) {
    // The statement's central branch takes the header's company and the item's material as
    // literals. The first branch uses the bound codigo_empresa and codigo_material; when called
    // from DBEdit4Exit, the bound company is chosenCompany().
    db::ScratchQuery valida(db::kDataBaseAlias,
                            validaAlmoxarifadoSql(context_.header(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                                  itemField(item, "CODIGO_MATERIAL").asFloat()));
    valida.paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(codigo_almoxarifado);
    valida.paramByName(QStringLiteral("codigo_material")).setAsFloat(codigo_material);
    valida.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
    valida.open();
    // Also one of the item save's checks: its refusals undo the save before they are shown.
    if (valida.isEmpty()) {
        // Neither branch matched: the warehouse does not stock the material for the company and is
        // not an eligible central warehouse. The message shows all three codes as written by
        // db::numberLiteral.
        tellOutsideSave(item, ui::MessageKind::Error,
                        tr("ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao "
                           "material %3! Por favor, verifique! ")
                            .arg(db::numberLiteral(codigo_almoxarifado), db::numberLiteral(codigo_empresa),
                                 db::numberLiteral(codigo_material)));
        context_.host.focusWarehouse();
        return QString();
    }
    // Only the first row's flag decides: nonzero returns the warehouse's name, zero falls through
    // to the deactivated refusal.
    if (valida.fieldByName(QStringLiteral("ativo")).asFloat() != 0)
        return valida.fieldByName(QStringLiteral("Nome")).asString();
    // A refusal returns an empty name after the message and the focus move, and DBEdit4Exit takes
    // that as a stop.
    tellOutsideSave(item, ui::MessageKind::Error,
                    tr("Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o "
                       "cadastro de Materiais!")
                        .arg(db::numberLiteral(codigo_almoxarifado), db::numberLiteral(codigo_material)));
    context_.host.focusWarehouse();
    return QString();
}

void WarehouseRules::AtualizaEnderecoAlmoxarifado(db::Dataset& item) {
    // Uses whatever material and warehouse the item holds at call time, so callers set
    // CODIGO_ALMOXARIFADO before calling.
    db::ScratchQuery endereco(db::kDataBaseAlias, enderecoAlmoxarifadoSql());
    endereco.paramByName(QStringLiteral("MATERIAL")).setAsFloat(itemField(item, "CODIGO_MATERIAL").asFloat());
    endereco.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(itemField(item, "CODIGO_ALMOXARIFADO").asFloat());
    endereco.open();
    // No stock record or address gives an empty ENDERECO_ALMOXARIFADO rather than leaving the
    // previous address in place.
    itemField(item, "ENDERECO_ALMOXARIFADO")
        .setAsString(endereco.isEmpty() ? QString()
                                        : endereco.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

} // namespace requisition
