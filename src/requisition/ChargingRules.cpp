/*
 * Runs the item window's exit checks against the database. It reads the requisition header through
 * the sources and reaches the window only through ChargingHost. Q_ContaContabil outlives each
 * call: verifica_conta_contabil reopens it, and DBEdit3Exit then reads its possui_objeto_custo and
 * codigo_conta_contabil, so under the unified chart the account check runs first. Each refusal
 * shows a message, moves the focus to the refused edit and calls db::Abort. edtBemExit ends in
 * DBEdit3Exit, so choosing an asset also runs the cost-object check.
 */
#include "ChargingRules.h"

#include "ChargingHost.h"
#include "ChargingStatements.h"

#include "bridge/SharedRoutines.h"
#include "platform/db/Abort.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/Messages.h"

#include <stdexcept>

namespace requisition {

namespace {

QString descricaoObjetoCusto() {
    return QStringLiteral("Descrição Objeto Custo");
}

void clearAsset(db::Dataset& item) {
    item.fieldByName(QStringLiteral("ID_BEM")).clear();
    item.fieldByName(QStringLiteral("DESCRICAO_BEM")).clear();
}

} // namespace

// Both Q_ContaContabil parameters and Q_ObjCusto's ID_BEM are typed Float once, here, to match the
// setAsFloat calls made before each reopen.
ChargingRules::ChargingRules(const RequisitionSources& sources, ChargingHost& host)
    : sources_(sources), host_(host) {
    Q_ContaContabil.setObjectName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil.setSql(contaContabilSql());
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setDataType(db::FieldType::Float);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setDataType(db::FieldType::Float);
    Q_ObjCusto.setObjectName(QStringLiteral("Q_ObjCusto"));
    Q_ObjCusto.setSql(objCustoSql());
    Q_ObjCusto.paramByName(QStringLiteral("ID_BEM")).setDataType(db::FieldType::Float);
}

bool ChargingRules::unificado() const {
    return host_.plano_contas_unificado() == 1;
}

// A RequisitionSources without Q_Requisicao fails with logic_error on the first header read, not
// at construction.
db::Field& ChargingRules::header(const char* column) const {
    if (!sources_.Q_Requisicao)
        throw std::logic_error("The charging checks have no requisition header");
    return sources_.Q_Requisicao->fieldByName(QString::fromLatin1(column));
}

// A null or blank value counts as payroll in use. Otherwise the number decides: "0" gives false
// and "2" gives true. Text that is not a number converts to 0 and gives false.
bool ChargingRules::folhaPagamento() {
    const QVariant value = bridge::LeConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO"));
    return value.isNull() || value.toString().trimmed().isEmpty() || value.toDouble() != 0;
}

void ChargingRules::verifica_conta_contabil(db::Dataset& item, double codigo_empenho) {
    // Closed first so that the new parameters apply. The item enters edit state before any branch
    // writes to it.
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigo_empenho);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(header("CODIGO_EMPRESA").asFloat());
    Q_ContaContabil.open();
    if (!item.isEditing())
        item.edit();
    // An account that matches nothing reads as 0 in every column.
    const double centroCusto = Q_ContaContabil.fieldByName(QStringLiteral("possui_centro_custo")).asFloat();
    const double objetosCusto = Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asFloat();
    db::Field& objetoCusto = item.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    db::Field& descricao = item.fieldByName(descricaoObjetoCusto());
    // Cost centre 1 with exactly one linked object fills that object and locks the edit. Any other
    // nonzero cost centre leaves the edit open. Cost centre 0, as for an unmatched account,
    // empties the object and locks the edit. E.g. centre 1 with 3 objects stays open.
    if (centroCusto == 1 && objetosCusto == 1) {
        objetoCusto.setValue(Q_ContaContabil.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        descricao.setValue(Q_ContaContabil.fieldByName(QStringLiteral("descricao")).value());
        host_.lockCostObject(true);
    } else if (centroCusto != 0) {
        host_.lockCostObject(false);
    } else {
        objetoCusto.clear();
        descricao.clear();
        host_.lockCostObject(true);
    }
}

void ChargingRules::DBEdit6Exit(db::Dataset& item) {
    // An empty commitment edit skips every check, the description lookup included.
    if (host_.commitmentText().isEmpty())
        return;
    db::Field& empenho = item.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    item.fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setValue(bridge::BuscaValor(QStringLiteral("torva_ger.empenho"), QStringLiteral("descricao"),
                                     QStringLiteral("codigo_empenho"), empenho.value()));
    // Under the unified chart the edit holds an account number, so refusals call it an account.
    const QString palavra = unificado() ? tr("Conta Contábil") : tr("Empenho");

    {
        db::ScratchQuery ativo(db::kDataBaseAlias, empenhoAtivoSql());
        ativo.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(empenho.asFloat());
        ativo.open();
        // Only an existing commitment whose ativo is explicitly 0 is refused here. An unknown code
        // or a null flag goes on to the permitted-list check.
        if (!ativo.isEmpty() && !ativo.fieldByName(QStringLiteral("ativo")).isNull() &&
            ativo.fieldByName(QStringLiteral("ativo")).asFloat() == 0) {
            ui::Messages::warning(tr("Empenho Desativado!!"));
            host_.focusCommitment();
            db::Abort();
        }
    }

    if (unificado())
        verifica_conta_contabil(item, empenho.asFloat());

    // The material parameter is bound from the edit's text. The company parameter exists only in
    // the unified variant.
    db::ScratchQuery permitido(db::kDataBaseAlias, {empenhoPermitidoSql(unificado())});
    permitido.paramByName(QStringLiteral("material")).setAsString(host_.materialText());
    if (unificado())
        permitido.paramByName(QStringLiteral("codigo_empresa"))
            .setAsString(header("CODIGO_EMPRESA").asString());
    permitido.open();
    // The typed text, not CODIGO_EMPENHO, is compared with each row's Código. Text that is not a
    // number reads no row and is refused. E.g. " 12 " trims to 12 and matches Código 12.
    bool numero = false;
    const double digitado = host_.commitmentText().trimmed().toDouble(&numero);
    bool encontrado = false;
    for (; numero && !permitido.eof() && !encontrado; permitido.next())
        encontrado = permitido.fieldByName(QStringLiteral("Código")).asFloat() == digitado;
    if (!encontrado) {
        ui::Messages::warning(palavra + tr(" não cadastrado ou não permitido para o usuário!"));
        host_.focusCommitment();
        db::Abort();
    }
}

void ChargingRules::DBEdit3Exit(db::Dataset& item) {
    db::Field& objetoCusto = item.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    db::Field& descricao = item.fieldByName(descricaoObjetoCusto());
    if (objetoCusto.isNull()) {
        objetoCusto.clear();
        descricao.clear();
        return;
    }
    // Rerunning the account check refreshes Q_ContaContabil for the reads below, and it may refill
    // or empty the cost object.
    if (unificado()) {
        verifica_conta_contabil(item, item.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
        // The account takes no cost object and has just emptied it: nothing is left to check.
        if (objetoCusto.isNull())
            return;
    }

    const bool folha = folhaPagamento();
    // varios holds when the account links more than one cost object. Only then must the query also
    // find a link to this account.
    const bool varios =
        unificado() && Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() > 1;
    // The bindings follow the variant built from the same flags: the company only with payroll,
    // the account only with varios, and the material and commitment only outside the unified
    // chart.
    db::ScratchQuery query(db::kDataBaseAlias, objetoCustoFuncionarioSql(folha, unificado(), varios));
    query.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(objetoCusto.asFloat());
    query.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
        .setAsFloat(header("CODIGO_FUNCIONARIO").asFloat());
    if (folha)
        query.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setAsInteger(header("CODIGO_EMPRESA").asInteger());
    if (varios) {
        query.paramByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
            .setAsFloat(Q_ContaContabil.fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
    }
    if (!unificado()) {
        query.paramByName(QStringLiteral("codigo_material"))
            .setAsFloat(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
        query.paramByName(QStringLiteral("codigo_empenho"))
            .setAsFloat(item.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    }
    query.open();
    if (query.isEmpty()) {
        ui::Messages::warning(
            unificado() ? tr("Objeto de Custo não localizado ou não Ativo no Cadastro de Funcionário "
                             "\"Objetos de Custo\"")
                        : tr("Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material"));
        host_.focusCostObject();
        db::Abort();
    }
    descricao.setValue(query.fieldByName(QStringLiteral("DESCRICAO")).value());
}

void ChargingRules::edtBemExit(db::Dataset& item) {
    // A code of 0 means no asset, so both asset fields are cleared.
    const double codigoBem = item.fieldByName(QStringLiteral("CODIGO_BEM")).asFloat();
    if (codigoBem != 0) {
        db::ScratchQuery bem(db::kDataBaseAlias, bemSql());
        bem.paramByName(QStringLiteral("CODIGO_BEM")).setAsFloat(codigoBem);
        bem.open();
        if (bem.isEmpty()) {
            ui::Messages::error(tr("ATENÇÃO: O Bem não foi localizado !"));
            clearAsset(item);
            db::Abort();
        }
        // Rows from bemSql's second branch always carry 'A', so only rows from its first branch
        // can be inactive.
        if (bem.fieldByName(QStringLiteral("ATIVO_INATIVO")).asString() != QLatin1String("A")) {
            ui::Messages::error(tr("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"));
            clearAsset(item);
            db::Abort();
        }
        item.fieldByName(QStringLiteral("ID_BEM"))
            .setValue(bem.fieldByName(QStringLiteral("ID_BEM")).value());
        item.fieldByName(QStringLiteral("DESCRICAO_BEM"))
            .setValue(bem.fieldByName(QStringLiteral("DESCRICAO")).value());
    } else {
        clearAsset(item);
    }

    // Runs even after the asset was cleared, so the cost object is rewritten from the item's
    // ID_BEM before the cost-object check.
    Q_ObjCusto.close();
    Q_ObjCusto.paramByName(QStringLiteral("ID_BEM"))
        .setAsFloat(item.fieldByName(QStringLiteral("ID_BEM")).asFloat());
    Q_ObjCusto.open();
    item.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
        .setAsFloat(Q_ObjCusto.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat());
    DBEdit3Exit(item);
}

} // namespace requisition
