#pragma once
// The texts the list windows and the lookup dialogs share: the markers behind which a title click
// writes its ordering (and a search its condition), and the list window's own statements (the
// ordering a title click writes, the statement that reads one row again by its key).

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace liststatement {

inline constexpr QLatin1StringView kWhereMarker{"/* Clausula WHERE */"};
inline constexpr QLatin1StringView kOrderByMarker{"/* Clausula ORDER BY */"};
inline constexpr QLatin1StringView kAscending{" ASC /* ORDER ASC */"};
inline constexpr QLatin1StringView kDescending{" DESC /* ORDER DESC */"};
/// The parameter through which the row to read again is found.
inline constexpr QLatin1StringView kKeyParam{"pChaveUnica"};

/// The lines of a statement text; a final line break ends the last line instead of adding one.
QStringList linesOf(QString text);

/// The list window's title click on a statement text (its lines, each ended by a line break):
/// everything before the ORDER BY marker is kept (without a marker the text is wrapped as
/// "SELECT * FROM (...) X"), then the marker and "ORDER BY" the quoted field, ascending, or
/// descending when the text already orders by it ascending.
QStringList orderedByTitle(const QString& statementText, const QString& fieldName);

/// The statement that reads the row of the list's initial statement whose key field holds
/// :pChaveUnica.
QStringList rowByKey(const QString& initialSql, const QString& keyField);

} // namespace liststatement
