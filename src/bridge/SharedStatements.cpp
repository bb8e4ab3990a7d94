/*
 * Builds statement text as a list of lines for a scratch query to run. Names and conditions are
 * spliced into the text as given, and only the key value of buscaValor travels as the :1
 * parameter.
 */
#include "SharedStatements.h"

namespace bridge::statement {

QStringList buscaValor(const QString& table, const QString& selectList, const QString& keyColumn,
                       const QString& condition) {
    QStringList sql{QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM ") + table +
                    QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1")};
    // An empty condition adds no line; for example, "ATIVO = 1" appends the line "AND (ATIVO =
    // 1)".
    if (!condition.isEmpty())
        sql << QStringLiteral("AND (") + condition + QStringLiteral(")");
    return sql;
}

QStringList leConfiguracao(const QString& column) {
    return {QStringLiteral("SELECT ") + column + QStringLiteral(" FROM TORVA.CONFIG_TORVA")};
}

QStringList proximoSequencial(const QString& sequenceName) {
    return {QStringLiteral("SELECT ") + sequenceName + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")};
}

} // namespace bridge::statement
