#pragma once
// Oracle's text forms of numbers and dates, as TO_CHAR, TO_DATE, || and the host's NLS date
// format ('DD/MM/YYYY') produce and read them. Dates travel as 'YYYY-MM-DD HH:MM:SS' text.

#include <QDateTime>
#include <QString>

#include <optional>

namespace dialect::format {

/// Oracle's default text of a number: no trailing zeros, "0.5" written ".5".
QString numberText(double value);
/// TO_CHAR(number, mask) for masks made of 9, 0, ",", "G", ".", "D" and the prefix FM.
/// A number too wide for the mask gives a row of '#'.
QString numberWithMask(double value, const QString& mask);

/// The stored form of a date-time: 'YYYY-MM-DD HH:MM:SS'.
QString isoText(const QDateTime& dateTime);
/// Reads a stored date ('YYYY-MM-DD', optionally with ' HH:MM:SS' or 'THH:MM:SS').
std::optional<QDateTime> parseIso(const QString& text);
/// TO_CHAR(date, mask): YYYY, YY, MM, MON, MONTH, DD, HH24, HH12, HH, MI, SS, AM/PM, "text".
QString dateWithMask(const QDateTime& dateTime, const QString& mask);
/// TO_DATE(text, mask); with an empty mask the NLS format DD/MM/YYYY (and stored ISO text) is read.
/// Throws std::runtime_error with Oracle's message for text that does not match.
QDateTime parseDate(const QString& text, const QString& mask);
/// The NLS text of a date: 'DD/MM/YYYY'.
QString nlsDateText(const QDateTime& dateTime);

/// A quoted literal such as '15/03/2024' or '15/03/2024 10:30:00' rewritten as the stored
/// ISO literal; an empty result when the literal is not such a date.
QString nlsDateLiteralToIso(const QString& quotedLiteral);

} // namespace dialect::format
