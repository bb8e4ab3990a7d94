/*
 * Supplies the defaults of a new requisition header and the checks run before it is posted. Each
 * refusal shows its message and calls db::Abort, which does not return. The first refusing rule
 * therefore ends checkHeaderBeforePost, and the later rules and assignments do not run. The checks
 * run in this order: date, requester presence and existence, movement type presence and its rules,
 * the fixed values, the service order, then the production order. The rules read and write only
 * header fields, plus the company and focus callback passed in the context.
 */
#include "HeaderRules.h"

#include "bridge/SharedRoutines.h"
#include "platform/db/Abort.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>

namespace requisition {

namespace {

// Exists only to give tr() the translation context HeaderRules.
class HeaderRules {
    Q_DECLARE_TR_FUNCTIONS(HeaderRules)
};

constexpr char kSequence[] = "TORVA_MAT.SQ_NUMERO_REQUISICAO";
// The same text fills both USO_INTERNO and ORIGEM.
constexpr char kManual[] = "MANUAL";

QStringList requesterSql() {
    return {
        QStringLiteral(" SELECT t.CODIGO_FUNCIONARIO "),
        QStringLiteral("   FROM torva_rh.funcionario t "),
        QStringLiteral("  WHERE t.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO "),
    };
}

QStringList movementTypeSql() {
    return {
        QStringLiteral(" SELECT /*PRG# 2050*/ t.codigo_tipo_movimentacao, t.operacao, t.classificacao, "
                       "t.informar_documento_integracao "),
        QStringLiteral("   FROM torva_mat.tipo_movimentacao t "),
        QStringLiteral("  WHERE t.codigo_tipo_movimentacao = :codigo_tipo_movimentacao "),
    };
}

db::Field& field(const db::Dataset& header, const char* name) {
    return header.fieldByName(QLatin1String(name));
}

// Unlike the exit checks' helper, this one tests for null explicitly before comparing with 1.
bool isOne(const db::Field& flag) {
    return !flag.isNull() && flag.asFloat() == 1;
}

// The [[noreturn]] mark relies on db::Abort never returning to the caller.
[[noreturn]] void refuse(ui::MessageKind kind, const QString& text, const QString& title = {}) {
    ui::Messages::show(kind, text, ui::Buttons::Ok, title);
    db::Abort();
}

// Does not use refuse, because the focus has to move between the message and the abort.
// focusRequester is tested first, since calling an empty std::function throws.
void requireRequester(db::Dataset& header, const HeaderRuleContext& context) {
    db::ScratchQuery query(db::kDataBaseAlias, requesterSql());
    query.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
        .setAsFloat(field(header, "CODIGO_FUNCIONARIO").asFloat());
    query.open();
    if (!query.isEmpty())
        return;
    ui::Messages::error(
        HeaderRules::tr("Solicitante não cadastrado, por favor informe o solicitante novamente ! "));
    if (context.focusRequester)
        context.focusRequester();
    db::Abort();
}

/// Rules 5 to 8: the movement type must exist, issue stock as a requisition and, when it asks for
/// one, come with an integration document; otherwise a document typed earlier is dropped.
void requireMovementType(db::Dataset& header) {
    db::ScratchQuery query(db::kDataBaseAlias, movementTypeSql());
    query.paramByName(QStringLiteral("codigo_tipo_movimentacao"))
        .setAsFloat(field(header, "CODIGO_TIPO_MOVIMENTACAO").asFloat());
    query.open();
    // An empty result refuses before any column is read. The later checks therefore always see a
    // real type row.
    if (query.isEmpty())
        refuse(ui::MessageKind::Error, HeaderRules::tr("Tipo Movimentação não cadastrada ! "));
    if (field(query, "OPERACAO").asString() != QLatin1String("S"))
        refuse(ui::MessageKind::Error,
               HeaderRules::tr(
                   "ATENÇÃO: Deve ser informada um tipo de movimentação de operação = \"Saída\" ! "));
    if (field(query, "CLASSIFICACAO").asString() != QLatin1String("R"))
        refuse(ui::MessageKind::Error,
               HeaderRules::tr("ATENÇÃO: Deve ser informada um tipo de movimentação com "
                               "classificação = \"Requisição\" ! "));
    db::Field& document = field(header, "DOCUMENTO_INTEGRACAO");
    // The flag comes from the type row itself, not from the copy the exit check wrote into the
    // header. A document of only spaces counts as empty.
    if (isOne(field(query, "INFORMAR_DOCUMENTO_INTEGRACAO"))) {
        if (document.asString().trimmed().isEmpty())
            refuse(ui::MessageKind::Error,
                   HeaderRules::tr("ATENÇÃO: Deve ser informado o Documento Integração! "));
    } else {
        document.clear();
    }
}

/// Rule 10: the service order the movement type asks for; an industrial order is found by the
/// number typed, within the header's company.
void requireServiceOrder(db::Dataset& header) {
    db::Field& sequencial = field(header, "SEQUENCIAL_ORDEM_SERVICO");
    // With the flag off, the code and both descriptions are cleared and the rule passes.
    if (!isOne(field(header, "INFORMAR_ORDEM_SERVICO"))) {
        sequencial.clear();
        field(header, "DESC_OS_MANUTENCAO_INDUSTRIAL").clear();
        field(header, "DESC_OS_FROTAS").clear();
        return;
    }
    // For "I" the sequential is replaced by the one found for the typed number in the header's
    // company. For any other letter the sequential already in the header is used as it is.
    if (field(header, "ORDEM_SERVICO").asString() == QLatin1String("I")) {
        const QVariant found = bridge::BuscaValor(
            QStringLiteral("TORVA_MAN.ORDEM_SERVICO"), QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"),
            QStringLiteral("NUMERO_ORDEM_SERVICO"), field(header, "NUM_OS_MANUTENCAO_INDUSTRIAL").value(),
            QStringLiteral("CODIGO_EMPRESA = ") +
                db::numberLiteral(field(header, "CODIGO_EMPRESA").asFloat()));
        if (!found.isNull()) {
            sequencial.setValue(found);
        } else {
            sequencial.clear();
            field(header, "DESC_OS_MANUTENCAO_INDUSTRIAL").clear();
        }
    }
    // Example: type flagged 1 with "I" and number 123 absent from the company. The sequential is
    // cleared above, so this refuses.
    if (sequencial.isNull())
        refuse(ui::MessageKind::Warning,
               HeaderRules::tr(
                   "Atenção!\rOrdem de Serviço não Informada!\rInforme a Ordem de Serviço, ou escolha "
                   "uma Movimentação que não exija esta informação!"),
               HeaderRules::tr("Atenção"));
}

} // namespace

void fillNewHeaderDefaults(db::Dataset& header, double codigoEmpresa) {
    // Year and DATA come from DataServidor. DATA_ALTERACAO instead takes QDate::currentDate(), the
    // local machine's date, at midnight.
    field(header, "ANO_REQUISICAO").setAsFloat(bridge::DataServidor().date().year());
    field(header, "NUMERO_REQUISICAO").setAsFloat(bridge::ProximoSequencial(QLatin1String(kSequence)));
    field(header, "DATA").setAsDateTime(bridge::DataServidor());
    field(header, "USO_INTERNO").setAsString(QLatin1String(kManual));
    field(header, "USUARIO_ALTERACAO").setAsString(bridge::UsuarioBanco());
    field(header, "DATA_ALTERACAO").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    field(header, "AUTOMATICO").setAsFloat(0);
    field(header, "ORIGEM").setAsString(QLatin1String(kManual));
    field(header, "CODIGO_EMPRESA").setAsFloat(codigoEmpresa);
}

void checkHeaderBeforePost(db::Dataset& header, const HeaderRuleContext& context) {
    if (field(header, "DATA").isNull())
        refuse(ui::MessageKind::Information, HeaderRules::tr("O campo data deve ser preenchido!"));
    if (field(header, "CODIGO_FUNCIONARIO").isNull())
        refuse(ui::MessageKind::Information, HeaderRules::tr("O campo solicitante deve ser preenchido!"));
    requireRequester(header, context);
    if (field(header, "CODIGO_TIPO_MOVIMENTACAO").isNull())
        refuse(ui::MessageKind::Information, HeaderRules::tr("O campo Movimentação deve ser preenchido!"));
    requireMovementType(header);

    // These values are written before the order rules. A refusal by those rules leaves them set in
    // the record.
    field(header, "AUTORIZANTE").setAsString(QStringLiteral("DOCUMENTO"));
    field(header, "ATENDIDA").setAsFloat(1);
    field(header, "TIPO_REQUISICAO").setAsString(QStringLiteral("M"));
    // The company is overwritten with the chosen one before requireServiceOrder. Its lookup for
    // the industrial order therefore uses this company.
    field(header, "CODIGO_EMPRESA").setAsFloat(context.codigoEmpresa);

    requireServiceOrder(header);
    // Uses the header's copied INFORMAR_ORDEM_PRODUCAO flag, unlike the document rule, which
    // re-reads the type.
    if (isOne(field(header, "INFORMAR_ORDEM_PRODUCAO")) && field(header, "ID_TABELA_PCP").isNull())
        refuse(ui::MessageKind::Warning,
               HeaderRules::tr("Atenção!\rOrdem de Produção não Informada!\rInforme a Ordem de Produção, ou "
                               "escolha uma Movimentação que não exija esta informação!"),
               HeaderRules::tr("Atenção"));
}

} // namespace requisition
