#pragma once
// The statements the shared routines compose from their arguments. The names and the condition are
// the caller's program text (a table, a column list, a sequence), never typed input; values travel
// as the :1 parameter.

#include <QString>
#include <QStringList>

namespace bridge::statement {

/// BuscaValor: the select list of the row whose key column equals :1, and the caller's condition
/// in parentheses on a line of its own when there is one.
QStringList buscaValor(const QString& table, const QString& selectList, const QString& keyColumn,
                       const QString& condition);
/// LeConfiguracao: one column of the configuration table.
QStringList leConfiguracao(const QString& column);
/// ProximoSequencial: the next value of a sequence, as SEQUENCIAL.
QStringList proximoSequencial(const QString& sequenceName);

} // namespace bridge::statement
