#include "ErrorMessage.h"

#include <QRegularExpression>

namespace hostdb {

namespace {

// Most specific first: the item key before any other unique key.
const KnownError kKnownErrors[] = {
    {"CTB_ONLINE", "A contabilização on-line recusou a operação. Verifique as inconsistências contábeis."},
    {"UNIQUE constraint failed: TORVA_MAT__ITEM_REQUISICAO\\.|unique constraint \"item_requisicao_pkey\"",
     "Este material já foi incluído nesta requisição."},
    {"UNIQUE constraint failed: TORVA_MAT__REQUISICAO\\.|unique constraint \"requisicao_pkey\"",
     "Já existe uma requisição com este ano e número."},
    {"ORA-00001|UNIQUE constraint failed|PRIMARY KEY constraint failed|duplicate key value",
     "Registro já cadastrado. Verifique os dados informados."},
    {"ORA-01400|NOT NULL constraint failed|null value in column", "Campo obrigatório não informado."},
    {"ORA-12899|value too long for type", "O texto informado é maior do que o campo permite."},
    {"ORA-01438|numeric field overflow", "O número informado é maior do que o campo permite."},
    {"ORA-02290|CHECK constraint failed|violates check constraint", "Valor não permitido para o campo."},
    {"ORA-02291|FOREIGN KEY constraint failed.*insert|violates foreign key constraint.*is not present",
     "Registro relacionado não cadastrado."},
    {"ORA-02292|FOREIGN KEY constraint failed|violates foreign key constraint",
     "Este registro possui dependências e não pode ser excluído ou alterado."},
    {"ORA-01031|ORA-01017|not authorized|permission denied",
     "O usuário atual não possui permissão para esta operação."},
    // A lock wait that ended in a deadlock or a serialization failure: the work was rolled back whole.
    {"ORA-00060|deadlock detected|could not serialize access",
     "A operação conflitou com a de outro usuário e foi desfeita. Tente novamente."},
    {"ORA-00054|ORA-30006|database is locked|database table is locked|could not obtain lock|lock timeout",
     "O registro está sendo alterado por outro usuário. Tente novamente."},
    // The server went away (restarted, the session ended): the module reconnects at the next action.
    {"ORA-03113|ORA-03114|ORA-03135|ORA-12541|terminating connection|server closed the connection|no "
     "connection to the server|connection to server .* failed|could not connect to server",
     "A conexão com o banco de dados foi perdida. Os dados informados continuam na tela; tente novamente."},
};

} // namespace

std::span<const KnownError> knownErrors() {
    return kKnownErrors;
}

QString userMessage(const QString& rawMessage) {
    for (const KnownError& known : kKnownErrors) {
        const QRegularExpression pattern(QString::fromUtf8(known.pattern),
                                         QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(rawMessage).hasMatch())
            return QString::fromUtf8(known.message);
    }
    // A routine's own error (ORA-20000 to ORA-20999) carries its user text after the code.
    static const QRegularExpression routineError(
        QStringLiteral("ORA-20\\d{3}:\\s*([^\\n]*?)\\s*(?:ORA-|\\n|$)"));
    const QRegularExpressionMatch match = routineError.match(rawMessage);
    if (match.hasMatch() && !match.captured(1).isEmpty())
        return match.captured(1);
    return rawMessage;
}

} // namespace hostdb
