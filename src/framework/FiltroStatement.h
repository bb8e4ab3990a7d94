#pragma once
// The texts the filter builder writes: the terms its buttons append to the criterion, the ordering
// list in its comma form, and the result and test statements that wrap the list's base statement.

#include "platform/db/FieldType.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>

namespace filtro {

/// The pattern terms, in the order of their buttons.
enum class LikeOption { StartsWith = 1, Contains = 2, EndsWith = 3 };

/// A list as one comma-separated text: an entry holding a blank, a comma, a double quote or a
/// control character is written in double quotes (inner double quotes doubled).
QString commaText(const QStringList& entries);
/// Reads a comma text back: entries are separated by commas or by blanks outside double quotes.
QStringList fromCommaText(const QString& text);

/// A date typed in the short date format "dd/mm/yyyy" (day and month with one or two digits, a
/// two-digit year in the current century, the year left out for the current one).
std::optional<QDate> readShortDate(const QString& text);

/// A typed value as a comparison term writes it for a field type: a number field as a plain SQL
/// number (the user's decimal comma accepted), a date-time through TO_DATE, anything else as a text
/// literal with inner quotes doubled, so that typed text never changes the statement. Empty when
/// the value is no number for a number field or no valid date for a date-time field.
std::optional<QString> formattedValue(const QString& value, db::FieldType type);

/// A field name in double quotes (inner double quotes doubled), as the terms write it.
QString quotedField(const QString& name);

/// The pattern of a LIKE term: the value trimmed, inner quotes doubled, "%" on the open side(s).
QString likePattern(const QString& value, LikeOption option);

/// The connector and parenthesis terms of the builder's buttons.
inline constexpr QLatin1StringView kAndTerm{" AND "};
inline constexpr QLatin1StringView kOrTerm{" OR "};
inline constexpr QLatin1StringView kOpenTerm{" ( "};
inline constexpr QLatin1StringView kCloseTerm{" ) "};

/// A comparison term: " " + quoted field + " " + operator + " " + the value as formattedValue
/// wrote it.
QString comparisonTerm(const QString& field, const QString& op, const QString& formatted);
/// A pattern term: " " + quoted field + " like " + the pattern.
QString likeTerm(const QString& field, const QString& value, LikeOption option);
/// A range term: " " + quoted field + " BETWEEN " + first + " AND " + last, both as formattedValue
/// wrote them.
QString rangeTerm(const QString& field, const QString& first, const QString& last);

/// The criterion from the criterion box and the extra condition, each in parentheses when not blank.
QString criterion(const QString& memo, const QString& extra);

/// The ORDER BY list: entries joined by "," with no blanks; an ascending entry is the plain name
/// (quoted only when the comma form would quote it), a descending one the quoted name + " desc".
QString orderClause(const QStringList& ordering);

/// The statement the filter hands back. The base statement ends with a line break (one is added
/// when missing), so ") X" starts a line of its own.
QString resultStatement(const QString& base, const QString& criterion, const QStringList& ordering);
/// The same statement with a condition that lets no row through, to have it parsed and planned.
QString testStatement(const QString& base, const QString& criterion, const QStringList& ordering);

} // namespace filtro
