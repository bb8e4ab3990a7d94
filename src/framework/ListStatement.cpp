/*
 * Builds the list window's statement texts as lists of lines. It splits text into lines, rewrites
 * the ORDER BY part after a title click so that repeated clicks on one field switch between
 * ascending and descending, and wraps the initial statement to read one row by its key parameter.
 */
#include "ListStatement.h"

#include "platform/db/SqlText.h"

namespace liststatement {

QStringList linesOf(QString text) {
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

QStringList orderedByTitle(const QString& statementText, const QString& fieldName) {
    const QString quoted = db::quotedIdentifier(fieldName);
    const QLatin1StringView direction =
        statementText.contains(QStringLiteral("ORDER BY ") + quoted + kAscending) ? kDescending : kAscending;
    const qsizetype marker = statementText.indexOf(kOrderByMarker);
    QStringList lines =
        marker >= 0 ? linesOf(statementText.left(marker))
                    : linesOf(QStringLiteral("SELECT * FROM (") + statementText + QStringLiteral(") X"));
    lines << kOrderByMarker << QStringLiteral("ORDER BY ") + quoted + direction;
    return lines;
}

QStringList rowByKey(const QString& initialSql, const QString& keyField) {
    return {QStringLiteral("SELECT * FROM ( ") + initialSql + QStringLiteral(" )"),
            QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = :") + kKeyParam};
}

} // namespace liststatement
