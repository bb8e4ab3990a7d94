/*
 * Runs the checks a requisition item must pass before it is posted, and fills the quantities and
 * values derived along the way. Q_Item_RequisicaoBeforePost drives them in a fixed order: asset
 * cleanup, quantity, unit, conversion, header key, required asset and material, permission,
 * commitment and account. It then checks the warehouse, and finally stock and registration when
 * the issue may change. Refusals end in db::Abort, which does not return, and most first tell the
 * user through tellOutsideSave; refuse() pairs the two. The stored row and the stock row are both
 * read with FOR UPDATE, so their locks last until the transaction ends.
 */
#include "ItemSaveChecks.h"

#include "ChargingHost.h"
#include "ChargingRules.h"
#include "SaveRefusal.h"

#include "platform/db/Abort.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/Messages.h"

#include <cmath>
#include <stdexcept>

namespace requisition {

namespace {

// Returns a row only when :unidade_medida is the material's stock unit, one of its product units
// or one of its equivalent units, drawn from the same three sources as the unit lookup.
QStringList unidadeMaterialSql() {
    return {
        "select 1",
        "from (",
        "select codigo_unidade_medida from torva_mat.material",
        "where codigo_material = :codigo_material",
        "union all",
        "select codigo_unidade_medida from torva_ven.produto",
        "where codigo_material = :codigo_material",
        "union all",
        "select codigo_unidade_medida from torva_mat.unidade_equivalente",
        "where codigo_material = :codigo_material",
        ") v, torva_mat.unidade_medida u",
        "where u.codigo_unidade_medida = v.codigo_unidade_medida",
        "and v.codigo_unidade_medida = :unidade_medida",
    };
}

// Gets both values in one round trip: the typed quantity converted from :codigo_unidade_medida for
// the material, and the material's average cost at :data in :empresa.
QStringList conversaoCustoSql() {
    return {
        "select /*PRG# 2051*/  "
        "torva_mat.pkg_conta_corrente_estoque.quantidade_convertida(:codigo_material,:quantidade,:codigo_"
        "unidade_"
        "medida) quantidade_convertida,",
        "torva_mat.custo_medio(:codigo_material, :data, :empresa) custo_medio",
        "from dual",
    };
}

// Finds the group and family through the material itself, and the user as trim(user), the
// session's own. No row means no permission.
QStringList autorizaRequisicaoSql() {
    return {
        "SELECT /*PRG# 2051*/  autoriza_requisicao",
        "FROM TORVA_MAT.grupo_usuario G,",
        "TORVA_MAT.material M",
        "WHERE M.codigo_material = :codigo_material",
        "AND G.codigo_grupo    = M.codigo_grupo",
        "AND G.codigo_familia  = M.codigo_familia",
        "AND usuario           = trim(user)",
    };
}

// Returns a row only for an existing commitment with ativo = 1.
QStringList empenhoValidoSql() {
    return {
        "select /*PRG# 2051*/  1 from torva_ger.empenho",
        "where codigo_empenho = :empenho and ativo = 1",
    };
}

// Returns the commitment set on the material's group. A missing row and a null code both count as
// none for the caller.
QStringList empenhoGrupoSql() {
    return {
        "select /*PRG# 2051*/ g.codigo_empenho from torva_mat.grupo g, torva_mat.familia f, "
        "torva_mat.material m",
        "where f.codigo_familia  = m.codigo_familia",
        "and g.codigo_familia  = m.codigo_familia",
        "and g.codigo_grupo    = m.codigo_grupo",
        "and m.codigo_material = :material",
    };
}

// Tests whether the commitment is linked to the material's group and family. With comObjetoCusto
// the link must also name the cost object, so the caller binds :codigo_objeto_custo only in that
// case.
QStringList grupoObjetoEmpenhoSql(bool comObjetoCusto) {
    QStringList sql = {
        "select /*PRG# 2051*/ 1 from torva_mat.grupo_objeto_empenho g, torva_mat.material m",
        "where m.codigo_familia      = g.codigo_familia",
        "and m.codigo_grupo        = g.codigo_grupo",
        "and m.codigo_material     = :codigo_material",
        "and g.codigo_empenho      = :codigo_empenho",
    };
    if (comObjetoCusto)
        sql << "and g.codigo_objeto_custo      = :codigo_objeto_custo";
    return sql;
}

// Returns the cost object only when it is active and linked to the account :codigo_conta_contabil.
QStringList objetoCustoContaSql() {
    return {
        "SELECT /*PRG# 2051*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM "
        "TORVA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1",
        "AND EXISTS (SELECT 1 FROM torva_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
        "o.codigo_objeto_custo",
        "AND co.codigo_conta_contabil = :codigo_conta_contabil)",
        "AND O.codigo_objeto_custo = :codigo_objeto_custo",
    };
}

// Matches an active financial commitment whose code is the account's CONTA and for which
// POSSUI_FILHOS returns 0. The account must belong to :CODIGO_EMPRESA, or to a company that lists
// :CODIGO_EMPRESA as its branch in FILIAL.
QStringList contaFinanceiraSql() {
    return {
        "SELECT /*PRG #1497*/ E.CODIGO_EMPENHO",
        "FROM TORVA_GER.EMPENHO E, TORVA_FIS.CONTA_CONTABIL CC",
        "WHERE E.ATIVO                   = 1",
        "AND E.TIPO_EMPENHO_FINANCEIRO = 1",
        "AND E.CODIGO_EMPENHO = CC.CONTA",
        "AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR",
        "(       CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA",
        "FROM TORVA_FIS.FILIAL E",
        "WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))",
        "AND TORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
        "AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
    };
}

// Returns the type of the material's entry with the latest date; a material with no block history
// gives no row.
QStringList bloqueioMaterialSql() {
    return {
        "select /*PRG #1497*/ tipo from torva_mat.historico_bloqueio_material",
        "where data = (select max(data)",
        "from torva_mat.historico_bloqueio_material",
        "where codigo_material = :codigo_material)",
        "and codigo_material = :codigo_material",
    };
}

// Returns a row only for an existing material of type 'M', the type the material lookup offers.
QStringList tipoMaterialSql() {
    return {
        "select /*PRG# 2051*/ m.codigo_material from torva_mat.material m where m.tipo_material = 'M' and "
        "m.codigo_material = :codigo_material",
    };
}

// Tests whether the material has a stock record in the warehouse, active or not, since ATIVO is
// not tested.
QStringList estoqueCadastradoSql() {
    return {
        "SELECT /*PRG# 2055*/ 1",
        "FROM TORVA_MAT.ESTOQUE T",
        "WHERE CODIGO_MATERIAL     = :CODIGO_MATERIAL",
        "AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO",
    };
}

// A null field and one that reads as an empty string both count as unfilled.
bool isEmpty(const db::Field& field) {
    return field.isNull() || field.asString().isEmpty();
}

// A stored value against the typed one; a null against a number counts as a change.
bool differs(const QVariant& before, const QVariant& now) {
    // Both null is no change; both set are compared as numbers, so a stored 2 and a typed 2.0 do
    // not differ.
    if (before.isNull() || now.isNull())
        return before.isNull() != now.isNull();
    return before.toDouble() != now.toDouble();
}

db::Field& fieldOf(db::Dataset& item, const char* name) {
    return item.fieldByName(QString::fromLatin1(name));
}

double floatOf(db::Dataset& item, const char* name) {
    return fieldOf(item, name).asFloat();
}

// Every refusal of the save: its work is undone before the box waits for the user.
[[noreturn]] void refuse(db::Dataset& item, const QString& message) {
    tellOutsideSave(item, ui::MessageKind::Error, message);
    db::Abort();
}

// A quantity in stock units as the stock keeps it, so that 0,3 less 0,1 is not taken for more than 0,2.
double stockRounded(double quantity) {
    // For example, 0.3 - 0.1 evaluates to 0.19999999999999998, which rounds here to 0.2 at six
    // decimals.
    return std::round(quantity * 1e6) / 1e6;
}

} // namespace

// Returns three values for the material in the warehouse as of today. The first is the balance
// available to this requisition, whose year and number the function also takes. The second is the
// current physical stock, and the third is whether the material may go negative.
QStringList saldoEstoqueSql() {
    return {
        "SELECT /*PRG #1497*/ "
        "torva_mat.pkg_requisicao_reservado.saldo_disponivel(:material,:almoxarifado,trunc(sysdate),:ano_"
        "requisicao, :numero_requisicao) ESTOQUE_DISPONIVEL,",
        "torva_mat.estoque_atual_almoxarifado (:material,:almoxarifado,trunc(sysdate)) ESTOQUE_MATERIAL,",
        "torva_mat.permite_estoque_negativo(:material) PERMITE_ESTOQUE_NEGATIVO FROM Dual",
    };
}

// Locks the stock record of the material in the warehouse, so that another save reaching the same
// lock waits until this transaction ends. When there is no stock record, nothing is locked.
QStringList bloqueiaEstoqueSql() {
    return {
        "SELECT /*PRG# 2051*/ 1",
        "FROM TORVA_MAT.ESTOQUE",
        "WHERE CODIGO_MATERIAL     = :CODIGO_MATERIAL",
        "AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO",
        "FOR UPDATE",
    };
}

// Reads the stored item by its key and holds it, so the comparison in the save is made against a
// row no other session can change before the save ends.
QStringList itemArmazenadoSql() {
    return {
        "SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_DIGITADA_RET, QUANTIDADE_RETIRADA",
        "FROM TORVA_MAT.ITEM_REQUISICAO",
        "WHERE ANO_REQUISICAO    = :ANO_REQUISICAO",
        "AND NUMERO_REQUISICAO = :NUMERO_REQUISICAO",
        "AND CODIGO_MATERIAL   = :CODIGO_MATERIAL",
        "FOR UPDATE",
    };
}

ItemSaveChecks::ItemSaveChecks(const RequisitionSources& sources, ChargingHost& host, ChargingRules& charging)
    : sources_(sources), host_(host), charging_(charging) {}

// Throws logic_error when the checks were built without a header dataset.
db::Field& ItemSaveChecks::header(const char* column) const {
    if (!sources_.Q_Requisicao)
        throw std::logic_error("The item save checks have no requisition header");
    return sources_.Q_Requisicao->fieldByName(QString::fromLatin1(column));
}

// Reserved is derived as physical stock less available: a stock of 10 with 7 available shows 3
// reserved.
QString ItemSaveChecks::mensagemEstoqueInsuficiente(double estoqueMaterial, double estoqueDisponivel) {
    const QString mask = QStringLiteral(",0.000");
    return tr("Quantidade de estoque insuficiente! (Saldo Estoque: %1; Reservado: %2; Disponível: %3)")
        .arg(db::formatNumber(mask, estoqueMaterial),
             db::formatNumber(mask, estoqueMaterial - estoqueDisponivel),
             db::formatNumber(mask, estoqueDisponivel));
}

void ItemSaveChecks::Q_Item_RequisicaoBeforePost(db::Dataset& item) {
    // With no asset code, the asset id and description are cleared, so a removed code does not
    // leave a stale asset behind; the asset check below reads ID_BEM after this.
    if (isEmpty(fieldOf(item, "CODIGO_BEM"))) {
        fieldOf(item, "ID_BEM").clear();
        fieldOf(item, "DESCRICAO_BEM").clear();
    }

    const db::Field& quantidade = fieldOf(item, "QUANTIDADE_DIGITADA_RET");
    // Null, zero and negative quantities are refused before any query runs.
    if (quantidade.isNull() || quantidade.asFloat() <= 0) {
        tellOutsideSave(item, ui::MessageKind::Warning, tr("Atenção! Quantidade não informada!"));
        host_.focusQuantity();
        db::Abort();
    }

    // convertQuantity reads the unit just checked, and fills QUANTIDADE_RETIRADA, which the copies
    // below and the stock check depend on.
    checkUnit(item);
    convertQuantity(item);

    // The key is copied from the header on every post. The requested and approved quantities both
    // start as the converted stock quantity.
    fieldOf(item, "ANO_REQUISICAO").setAsInteger(header("ANO_REQUISICAO").asInteger());
    fieldOf(item, "NUMERO_REQUISICAO").setAsInteger(header("NUMERO_REQUISICAO").asInteger());
    fieldOf(item, "QUANTIDADE_REQUISITADA").setValue(fieldOf(item, "QUANTIDADE_RETIRADA").value());
    fieldOf(item, "QUANTIDADE_APROVADA").setValue(fieldOf(item, "QUANTIDADE_RETIRADA").value());

    // An asset is required only while the asset panel is shown. ID_BEM is empty here whenever
    // CODIGO_BEM was, because of the clearing above.
    if (host_.assetPanelVisible() && isEmpty(fieldOf(item, "ID_BEM"))) {
        tellOutsideSave(item, ui::MessageKind::Warning, tr("É obrigatório a escolha de um bem.!"));
        host_.focusAsset();
        db::Abort();
    }
    if (isEmpty(fieldOf(item, "CODIGO_MATERIAL"))) {
        tellOutsideSave(item, ui::MessageKind::Warning, tr("É obrigatório a escolha um Material.!"));
        host_.focusMaterial();
        db::Abort();
    }

    checkPermission(item);
    checkCommitment(item);
    // The account rules run only under the unified chart, after permission and commitment have
    // passed.
    if (host_.plano_contas_unificado() == 1)
        checkAccount(item);

    if (!sources_.Q_Empresa)
        throw std::logic_error("The item save checks have no company list");
    // ValidaAlmoxarifado returns the warehouse description written into the item; an empty result
    // aborts without a message of its own from here.
    const QString almoxarifado =
        host_.ValidaAlmoxarifado(floatOf(item, "CODIGO_ALMOXARIFADO"),
                                 sources_.Q_Empresa->fieldByName(QStringLiteral("codigo_empresa")).asFloat(),
                                 floatOf(item, "CODIGO_MATERIAL"));
    db::Field& descricaoAlmoxarifado = item.fieldByName(QStringLiteral("Descricao Almoxarifado"));
    descricaoAlmoxarifado.setValue(almoxarifado);
    if (descricaoAlmoxarifado.asString().isEmpty())
        db::Abort();

    // A row that was never stored (a new item, or one whose save failed) passes every rule. A stored
    // one passes the stock rules whenever what it issues from stock may change against what is stored
    // now: its typed quantity, its quantity in stock units (a changed unit), its material or its
    // warehouse. Another clerk may have changed the stored item since this window read it, so it is
    // read again here, its row held until the save ends.
    const StoredIssue stored = storedIssue(item);
    // A new or vanished row, or one moved to another material or warehouse, counts as a new place,
    // and the whole requested quantity is checked. In the same place only the growth counts:
    // stored 5 and now 8 gives 3, while now 4 gives -1, which checkStock lets through.
    const bool lugarMudou = !stored.present || stored.material != floatOf(item, "CODIGO_MATERIAL") ||
                            stored.almoxarifado != floatOf(item, "CODIGO_ALMOXARIFADO");
    if (lugarMudou || differs(stored.digitada, fieldOf(item, "QUANTIDADE_DIGITADA_RET").value()) ||
        differs(stored.retirada, fieldOf(item, "QUANTIDADE_RETIRADA").value()))
        checkStock(item, lugarMudou ? floatOf(item, "QUANTIDADE_REQUISITADA")
                                    : stockRounded(floatOf(item, "QUANTIDADE_REQUISITADA") -
                                                   stored.retirada.toDouble()));
    // Registration is checked for a row that is not stored and for one whose warehouse changed; a
    // change of material alone, in the same warehouse, skips it.
    if (!stored.present || stored.almoxarifado != floatOf(item, "CODIGO_ALMOXARIFADO"))
        checkRegistration(item);
}

ItemSaveChecks::StoredIssue ItemSaveChecks::storedIssue(db::Dataset& item) {
    StoredIssue stored;
    // A row never stored returns present false, so the caller treats it as a new place.
    if (!item.currentRowStored())
        return stored;
    db::ScratchQuery query(db::kDataBaseAlias, itemArmazenadoSql());
    // The row's key as it was read (the material is part of it).
    for (const char* column : {"ANO_REQUISICAO", "NUMERO_REQUISICAO", "CODIGO_MATERIAL"})
        query.paramByName(QString::fromLatin1(column))
            .setAsFloat(fieldOf(item, column).oldValue().toDouble());
    query.open();
    if (query.isEmpty()) // deleted by another clerk meanwhile: nothing of it is issued any more
        return stored;
    stored.present = true;
    stored.material = query.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
    stored.almoxarifado = query.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat();
    stored.digitada = query.fieldByName(QStringLiteral("QUANTIDADE_DIGITADA_RET")).value();
    stored.retirada = query.fieldByName(QStringLiteral("QUANTIDADE_RETIRADA")).value();
    return stored;
}

void ItemSaveChecks::checkUnit(db::Dataset& item) {
    db::ScratchQuery query(db::kDataBaseAlias, unidadeMaterialSql());
    query.paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    query.paramByName(QStringLiteral("unidade_medida"))
        .setAsString(fieldOf(item, "CODIGO_UNIDADE_DIGITADA_RET").asString());
    query.open();
    // Refuses unless the typed unit is one the material is known in.
    if (query.isEmpty())
        refuse(item, tr("Unidade medida inválida para o material informado !"));
}

// Overwrites QUANTIDADE_RETIRADA, VALOR_UNITARIO and VALOR_SAIDA on each post. For example, 2
// boxes that convert to 24 stock units at an average cost of 1.5 give an outgoing value of 36.
void ItemSaveChecks::convertQuantity(db::Dataset& item) {
    db::ScratchQuery query(db::kDataBaseAlias, conversaoCustoSql());
    query.paramByName(QStringLiteral("codigo_unidade_medida"))
        .setAsString(fieldOf(item, "CODIGO_UNIDADE_DIGITADA_RET").asString());
    query.paramByName(QStringLiteral("quantidade")).setAsFloat(floatOf(item, "QUANTIDADE_DIGITADA_RET"));
    query.paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    // The cost date and company come from the header, not from the item.
    query.paramByName(QStringLiteral("data")).setAsDateTime(header("DATA").asDateTime());
    query.paramByName(QStringLiteral("empresa")).setAsFloat(header("CODIGO_EMPRESA").asFloat());
    query.open();
    const double convertida = query.fieldByName(QStringLiteral("quantidade_convertida")).asFloat();
    const double custo = query.fieldByName(QStringLiteral("custo_medio")).asFloat();
    fieldOf(item, "QUANTIDADE_RETIRADA").setAsFloat(convertida);
    fieldOf(item, "VALOR_UNITARIO").setAsFloat(custo);
    fieldOf(item, "VALOR_SAIDA").setAsFloat(custo * convertida);
}

void ItemSaveChecks::checkPermission(db::Dataset& item) {
    db::ScratchQuery query(db::kDataBaseAlias, autorizaRequisicaoSql());
    query.paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    query.open();
    // Refuses when the user has no row for the material's group and family, or when that row's
    // flag is not 1.
    if (query.isEmpty() || query.fieldByName(QStringLiteral("autoriza_requisicao")).asFloat() != 1) {
        tellOutsideSave(
            item, ui::MessageKind::Error,
            tr("Operação não permitida. O usuário atual não possui permissão de requisitar este produto !"));
        host_.focusMaterial();
        db::Abort();
    }
}

void ItemSaveChecks::checkCommitment(db::Dataset& item) {
    {
        db::ScratchQuery ativo(db::kDataBaseAlias, empenhoValidoSql());
        ativo.paramByName(QStringLiteral("empenho")).setAsFloat(floatOf(item, "CODIGO_EMPENHO"));
        ativo.open();
        if (ativo.isEmpty())
            refuse(item, tr("Empenho inválido !"));
    }
    bool grupoComEmpenho = false;
    {
        db::ScratchQuery grupo(db::kDataBaseAlias, empenhoGrupoSql());
        grupo.paramByName(QStringLiteral("material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
        grupo.open();
        grupoComEmpenho = !grupo.isEmpty() && !grupo.fieldByName(QStringLiteral("codigo_empenho")).isNull();
    }
    // When the material's group carries its own commitment, or the unified chart flag is anything
    // but 0, the group-commitment link is not checked.
    if (grupoComEmpenho || host_.plano_contas_unificado() != 0)
        return;
    // Without a cost object, any link of the commitment to the group passes; with one, the link
    // must also name it.
    const bool comObjetoCusto = !isEmpty(fieldOf(item, "CODIGO_OBJETO_CUSTO"));
    db::ScratchQuery permitido(db::kDataBaseAlias, grupoObjetoEmpenhoSql(comObjetoCusto));
    permitido.paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    permitido.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(floatOf(item, "CODIGO_EMPENHO"));
    if (comObjetoCusto)
        permitido.paramByName(QStringLiteral("codigo_objeto_custo"))
            .setAsFloat(floatOf(item, "CODIGO_OBJETO_CUSTO"));
    permitido.open();
    if (permitido.isEmpty())
        refuse(item, tr("Empenho inválido para o material e objeto de custo informado !"));
}

void ItemSaveChecks::checkAccount(db::Dataset& item) {
    // Runs first because every flag read below comes from Q_ContaContabil.
    charging_.verifica_conta_contabil(item, floatOf(item, "CODIGO_EMPENHO"));
    const db::Dataset& conta = charging_.Q_ContaContabil;
    // An account with one or more linked cost objects accepts only a linked, active one.
    if (conta.fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() >= 1) {
        db::ScratchQuery query(db::kDataBaseAlias, objetoCustoContaSql());
        query.paramByName(QStringLiteral("codigo_conta_contabil"))
            .setAsFloat(conta.fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
        query.paramByName(QStringLiteral("codigo_objeto_custo"))
            .setAsFloat(floatOf(item, "CODIGO_OBJETO_CUSTO"));
        query.open();
        if (query.isEmpty())
            refuse(
                item,
                tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
    }
    db::Field& objetoCusto = fieldOf(item, "CODIGO_OBJETO_CUSTO");
    // With possui_centro_custo 0, any cost object is dropped, so the requirement below is tested
    // on what is left: a header that requires one then refuses.
    if (conta.fieldByName(QStringLiteral("possui_centro_custo")).asFloat() == 0 && !isEmpty(objetoCusto))
        objetoCusto.clear();
    if (header("REQUER_OBJETO_CUSTO").asFloat() == 1 && isEmpty(objetoCusto))
        refuse(item, tr("Atenção! Para este tipo de movimentação escolhida, é obrigatório informar o Objeto "
                        "de Custo!"));
    // An empty commitment skips the financial account test.
    if (!isEmpty(fieldOf(item, "CODIGO_EMPENHO"))) {
        db::ScratchQuery query(db::kDataBaseAlias, contaFinanceiraSql());
        query.paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(floatOf(item, "CODIGO_EMPENHO"));
        query.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(header("CODIGO_EMPRESA").asFloat());
        query.open();
        if (query.isEmpty())
            refuse(item, tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                            "Financeiro! É "
                            "necessário configurá-la no cadastro de Plano de Contas! "));
    }
}

void ItemSaveChecks::checkStock(db::Dataset& item, double acrescida) {
    // Only what the save adds to the stored issue can exhaust the balance: a change that issues less,
    // or the same, is never refused for balance, whatever the balance is.
    if (acrescida > 0) {
        {
            // The lock is taken before the balance is read and lasts until the transaction ends,
            // not merely until this query goes out of scope.
            db::ScratchQuery lock(db::kDataBaseAlias, bloqueiaEstoqueSql());
            lock.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
            lock.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
                .setAsFloat(floatOf(item, "CODIGO_ALMOXARIFADO"));
            lock.open();
        }
        db::ScratchQuery saldo(db::kDataBaseAlias, saldoEstoqueSql());
        saldo.paramByName(QStringLiteral("material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
        saldo.paramByName(QStringLiteral("almoxarifado")).setAsFloat(floatOf(item, "CODIGO_ALMOXARIFADO"));
        saldo.paramByName(QStringLiteral("ano_requisicao")).setAsFloat(floatOf(item, "ANO_REQUISICAO"));
        saldo.paramByName(QStringLiteral("numero_requisicao")).setAsFloat(floatOf(item, "NUMERO_REQUISICAO"));
        saldo.open();
        const double disponivel = saldo.fieldByName(QStringLiteral("ESTOQUE_DISPONIVEL")).asFloat();
        const double fisico = saldo.fieldByName(QStringLiteral("ESTOQUE_MATERIAL")).asFloat();
        const double permiteNegativo =
            saldo.fieldByName(QStringLiteral("PERMITE_ESTOQUE_NEGATIVO")).asFloat();
        // Refused only when the increase exceeds the balance available and the material may not go
        // negative. For example, an increase of 3 against 2 available refuses unless
        // PERMITE_ESTOQUE_NEGATIVO is non-zero.
        if (acrescida > disponivel && permiteNegativo == 0) {
            tellOutsideSave(item, ui::MessageKind::Information,
                            mensagemEstoqueInsuficiente(fisico, disponivel));
            db::Abort();
        }
    }
    {
        // The block and type tests run on every stock check, even when the increase is zero or
        // negative.
        db::ScratchQuery bloqueio(db::kDataBaseAlias, bloqueioMaterialSql());
        bloqueio.paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
        bloqueio.open();
        // Only a latest entry of 'B' blocks; a material with no block history passes.
        if (!bloqueio.isEmpty() &&
            bloqueio.fieldByName(QStringLiteral("tipo")).asString() == QLatin1String("B"))
            refuse(item, tr("Não é possível realizar esta operação com um material bloqueado !"));
    }
    db::ScratchQuery tipo(db::kDataBaseAlias, tipoMaterialSql());
    tipo.paramByName(QStringLiteral("codigo_material")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    tipo.open();
    // A material that does not exist, or is not of type 'M', is refused here.
    if (tipo.isEmpty())
        refuse(item, tr("Código do Material inválido! "));
}

void ItemSaveChecks::checkRegistration(db::Dataset& item) {
    db::ScratchQuery query(db::kDataBaseAlias, estoqueCadastradoSql());
    query.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(floatOf(item, "CODIGO_MATERIAL"));
    query.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(floatOf(item, "CODIGO_ALMOXARIFADO"));
    query.open();
    // Any stock record of the material in the warehouse passes, whatever its ATIVO.
    if (query.isEmpty())
        refuse(item,
               tr("ATENÇÃO: O almoxarifado informado não está cadastrado para este material, verifique o "
                  "cadastro de Materiais. !"));
}

} // namespace requisition
