/*
 * Checks run when the material edit of a requisition item is left, with the SQL they use. The
 * constructor prepares `Q_Verifica` and `Q_Pesquisa` once. `DBEdit1Exit` refuses a blocked
 * material, resets and refills the columns that follow from the material, checks the user's right
 * and proposes a warehouse only while `context_.adiciona` is set, and ends with the group
 * commitment, stock position and warehouse address. `context_.materialVerificado` and
 * `context_.codigoMaterial` carry state from one exit to the next. Each refusal shows a message,
 * moves focus and calls `db::Abort()`.
 */
#include "MaterialRules.h"

#include "ItemCheckContext.h"
#include "ItemCheckHost.h"
#include "ItemGroupPermission.h"
#include "WarehouseRules.h"
#include "bridge/SharedRoutines.h"
#include "platform/db/Abort.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/Messages.h"

namespace requisition {

namespace {

// The material's row plus TIPO, the type of the block-history entry with the highest id for that
// material. The outer join keeps a material with no history, which then has a null TIPO and passes
// `refuseBlocked`.
QStringList verificaSql() {
    return {
        QStringLiteral("SELECT /*PRG# 1706*/  /*+Rule*/ * FROM("),
        QStringLiteral("SELECT DISTINCT "),
        QStringLiteral("       M.*,"),
        QStringLiteral("(SELECT H.TIPO "),
        QStringLiteral("FROM TORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"),
        QStringLiteral(
            "   WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(ID_HISTORICO_BLOQUEIO_MATERIAL) "),
        QStringLiteral("                                    FROM TORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL "),
        QStringLiteral(
            "                                       WHERE CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL))TIPO  "),
        QStringLiteral(" FROM TORVA_MAT.V_MATERIAL M,"),
        QStringLiteral("      TORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"),
        QStringLiteral(" WHERE H.CODIGO_MATERIAL(+)= M.CODIGO_MATERIAL"),
        QStringLiteral("       AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral(")"),
        QStringLiteral("/*CONTINUACAO DA CLAUSULA WHERE*/"),
        QStringLiteral("/* Clausula ORDER BY  */"),
    };
}

// The material's units ordered by conversion factor: its stock unit (1), product units and
// equivalent units.
QStringList unidadesSql() {
    // Example: with stock unit factor 1, a product box of 12 and an equivalent unit of 0.5, the
    // rows come out 0.5, 1, 12. `proposeTypedUnit` takes the first row, so it proposes the 0.5
    // unit.
    return {
        QStringLiteral("select /*PRG# 1706*/ distinct u.descricao, "),
        QStringLiteral("       v.codigo_unidade_medida Codigo, "),
        QStringLiteral("       v.fator "),
        QStringLiteral("from (  "),
        QStringLiteral("      select codigo_unidade_medida, 1 fator from torva_mat.material"),
        QStringLiteral("       where codigo_material = :codigo_material"),
        QStringLiteral("      union all"),
        QStringLiteral("      select codigo_unidade_medida, quantidade_caixa fator from torva_ven.produto"),
        QStringLiteral("       where codigo_material = :codigo_material"),
        QStringLiteral("      union all"),
        QStringLiteral(
            "      select codigo_unidade_medida, fator_conversao fator from torva_mat.unidade_equivalente"),
        QStringLiteral("       where codigo_material = :codigo_material"),
        QStringLiteral("      ) v, torva_mat.unidade_medida u"),
        QStringLiteral("where u.codigo_unidade_medida = v.codigo_unidade_medida"),
        QStringLiteral("order by v.fator "),
    };
}

// Reads the flag of the entry keyed by :grupo, :familia and :usuario. It is handed to
// `autorizaRequisicaoGrupo` together with `Q_Pesquisa`.
QStringList permissaoSql() {
    return {
        QStringLiteral("SELECT /*PRG# 1706*/ autoriza_requisicao FROM TORVA_MAT.Grupo_Usuario"),
        QStringLiteral("WHERE (codigo_grupo = :grupo AND codigo_familia = :familia AND usuario = :usuario )"),
    };
}

// Each row is one commitment of the material's group, with the number of joined rows behind it.
// `takeGroupCommitment` reads only the first row and takes its commitment when that count is 1.
QStringList empenhoDoGrupoSql() {
    return {
        QStringLiteral(" SELECT /*PRG# 1706*/ G.CODIGO_EMPENHO, E.DESCRICAO, COUNT(1) quantidade "),
        QStringLiteral(
            "  FROM TORVA_MAT.GRUPO G, TORVA_MAT.FAMILIA F, TORVA_MAT.MATERIAL M, TORVA_GER.EMPENHO E "),
        QStringLiteral(" WHERE F.CODIGO_FAMILIA = G.CODIGO_FAMILIA "),
        QStringLiteral("   AND M.CODIGO_GRUPO = G.CODIGO_GRUPO "),
        QStringLiteral("   AND M.CODIGO_FAMILIA = F.CODIGO_FAMILIA "),
        QStringLiteral("   AND E.CODIGO_EMPENHO = G.CODIGO_EMPENHO "),
        QStringLiteral("   AND M.CODIGO_MATERIAL = :codigo_material "),
        QStringLiteral(" GROUP BY G.CODIGO_EMPENHO, E.DESCRICAO "),
    };
}

// Column names are converted from UTF-8 because some of them, such as "Descrição Objeto Custo",
// are not ASCII.
db::Field& itemField(db::Dataset& item, const char* column) {
    return item.fieldByName(QString::fromUtf8(column));
}

} // namespace

// Both queries only get their name, database alias and statement here. `Q_Verifica` is opened per
// exit in `refuseBlocked`, and `Q_Pesquisa` is used by `checkPermission`.
MaterialRules::MaterialRules(ItemCheckContext& context, WarehouseRules& warehouse)
    : context_(context), warehouse_(warehouse) {
    Q_Verifica.setObjectName(QStringLiteral("Q_Verifica"));
    Q_Verifica.setDatabaseName(db::kDataBaseAlias);
    Q_Verifica.setSql(verificaSql());
    Q_Pesquisa.setObjectName(QStringLiteral("Q_Pesquisa"));
    Q_Pesquisa.setDatabaseName(db::kDataBaseAlias);
    Q_Pesquisa.setSql(grupoFamiliaMaterialSql());
}

// Nothing runs when the material edit is empty or the item is not being edited.
void MaterialRules::DBEdit1Exit(db::Dataset& item) {
    if (context_.host.materialText().isEmpty() || !item.isEditing())
        return;
    // A row never stored (a new item, or one back in edit state after a failed save) is treated as
    // new: another material clears the old unit and commitment.
    const bool inserting = !item.currentRowStored();
    // The blocked test runs first, so a blocked material aborts before any column is cleared or
    // filled.
    refuseBlocked(item);
    // Leaving the edit again with the material already checked for this new item (a save runs the
    // check of the focused edit) keeps the unit and commitment chosen since.
    const qint64 verificado = itemField(item, "CODIGO_MATERIAL").asInteger();
    // Example: the first exit with material 123 stores 123 and clears the unit and commitment. A
    // save that runs the exit again with 123 finds `checkedBefore` true and keeps them. Material 0
    // never counts as checked.
    const bool checkedBefore = inserting && verificado != 0 && verificado == context_.materialVerificado;
    context_.materialVerificado = verificado;
    if (inserting && !checkedBefore) {
        for (const char* column :
             {"CODIGO_UNIDADE_DIGITADA_RET", "CODIGO_EMPENHO", "Descrição Objeto Custo", "DESCRICAO_EMPENHO"})
            itemField(item, column).clear();
    }
    fillNameAndUnit(item);
    // A unit is proposed only after the reset, and only if none is set.
    if (inserting && !checkedBefore && itemField(item, "CODIGO_UNIDADE_DIGITADA_RET").isNull())
        proposeTypedUnit(item);
    // While adding, the permission check runs for any nonzero material. The warehouse proposal
    // runs only when the material differs from `context_.codigoMaterial`, so leaving the edit
    // again with the same material keeps the warehouse already chosen.
    if (context_.adiciona) {
        const qint64 material = itemField(item, "CODIGO_MATERIAL").asInteger();
        if (material != 0)
            checkPermission(context_.host.materialText().trimmed().toLongLong());
        if (material != context_.codigoMaterial) {
            context_.codigoMaterial = material;
            warehouse_.verificaAlmoxarifado(item, double(material),
                                            context_.header(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        }
    }
    // These last steps run on every exit that got past the blocked test.
    takeGroupCommitment(item);
    context_.host.AtualizaPosicaoEstoque(true);
    warehouse_.AtualizaEnderecoAlmoxarifado(item);
}

void MaterialRules::refuseBlocked(db::Dataset& item) {
    // The query is closed before the parameter is set, so that `open` runs again for the new
    // material.
    Q_Verifica.close();
    Q_Verifica.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setAsFloat(itemField(item, "CODIGO_MATERIAL").asFloat());
    Q_Verifica.open();
    if (Q_Verifica.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("B"))
        return;
    // A blocked material is warned about, removed from both the edit text and the field, given
    // focus again, and the exit aborts.
    ui::Messages::warning(tr("Não é possível realizar esta operação com um Material Bloqueado"),
                          tr("Material Bloqueado"));
    context_.host.clearMaterialText();
    itemField(item, "CODIGO_MATERIAL").clear();
    context_.host.focusMaterial();
    db::Abort();
}

void MaterialRules::fillNameAndUnit(db::Dataset& item) {
    const QVariant material = itemField(item, "CODIGO_MATERIAL").value();
    // Each lookup reads one column of the item's material from TORVA_MAT.MATERIAL with the filter
    // TIPO_MATERIAL = 'M'.
    const auto stockMaterialColumn = [&](const QString& column) {
        return bridge::BuscaValor(QStringLiteral("TORVA_MAT.MATERIAL"), column,
                                  QStringLiteral("CODIGO_MATERIAL"), material,
                                  QStringLiteral("TIPO_MATERIAL = 'M'"));
    };
    itemField(item, "Nome Material").setValue(stockMaterialColumn(QStringLiteral("NOME")));
    itemField(item, "CODIGO_UNIDADE_MEDIDA")
        .setValue(stockMaterialColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
}

void MaterialRules::proposeTypedUnit(db::Dataset& item) {
    db::ScratchQuery unidades(db::kDataBaseAlias, unidadesSql());
    unidades.paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(itemField(item, "CODIGO_MATERIAL").asFloat());
    unidades.open();
    // When the material has no units at all, the typed unit stays null.
    if (!unidades.isEmpty())
        itemField(item, "CODIGO_UNIDADE_DIGITADA_RET")
            .setAsString(unidades.fieldByName(QStringLiteral("codigo")).asString());
}

void MaterialRules::checkPermission(qint64 material) {
    // A true result from `autorizaRequisicaoGrupo` lets the exit go on. Otherwise the error is
    // shown, focus returns to the material and the exit aborts.
    if (autorizaRequisicaoGrupo(Q_Pesquisa, material, permissaoSql()))
        return;
    ui::Messages::error(
        tr("Operação não permitida. O usuário atual não possui permissão de requisitar este produto !"));
    context_.host.focusMaterial();
    db::Abort();
}

void MaterialRules::takeGroupCommitment(db::Dataset& item) {
    db::ScratchQuery empenho(db::kDataBaseAlias, empenhoDoGrupoSql());
    empenho.paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(itemField(item, "CODIGO_MATERIAL").asFloat());
    empenho.open();
    // When the commitment is not single, the commitment columns keep whatever they held, and
    // `lockCommitment` receives false.
    const bool single =
        !empenho.isEmpty() && empenho.fieldByName(QStringLiteral("quantidade")).asFloat() == 1;
    if (single) {
        itemField(item, "CODIGO_EMPENHO")
            .setValue(empenho.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
        itemField(item, "DESCRICAO_EMPENHO")
            .setValue(empenho.fieldByName(QStringLiteral("DESCRICAO")).value());
    }
    context_.host.lockCommitment(single);
}

} // namespace requisition
