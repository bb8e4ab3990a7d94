#pragma once
// Writing names and values into statement text safely.

#include <QDate>
#include <QString>

#include <cmath>
#include <stdexcept>

namespace db {

/// A name in double quotes, any double quote inside doubled: "CODIGO", "Nome ""X""".
inline QString quotedIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

/// A text with every single quote doubled, ready to stand between single quotes.
inline QString escapedLiteral(const QString& value) {
    QString inner = value;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return inner;
}

/// Whether a statement may take or read a sequence's value (NEXTVAL, CURRVAL): it must run on the
/// session's own connection, where CURRVAL finds what NEXTVAL gave.
inline bool usesSequence(const QString& text) {
    return text.contains(QLatin1String("NEXTVAL"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("CURRVAL"), Qt::CaseInsensitive);
}

/// A text as an SQL literal in single quotes.
inline QString quotedLiteral(const QString& value) {
    return QLatin1Char('\'') + escapedLiteral(value) + QLatin1Char('\'');
}

/// A number as an SQL literal: plain digits with a full stop, never an exponent or the user's
/// decimal comma ("12", "-0.5"). Codes and companies from a record's numeric fields are written
/// into statement text only through this routine, so that no text can reach a statement's structure.
inline QString numberLiteral(double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("numberLiteral: not a finite number");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

/// A date as the quoted literal 'DD/MM/YYYY' that statements compare with date columns.
inline QString dateLiteral(const QDate& date) {
    return QLatin1Char('\'') + date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\'');
}

} // namespace db
