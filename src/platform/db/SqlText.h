#pragma once
// Writing names and values into statement text safely.

#include <QString>

namespace db {

/// A name in double quotes, any double quote inside doubled: "CODIGO", "Nome ""X""".
inline QString quotedIdentifier(const QString& name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

/// A text with every single quote doubled, ready to stand between single quotes.
inline QString escapedLiteral(const QString& value)
{
    QString inner = value;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return inner;
}

/// A text as an SQL literal in single quotes.
inline QString quotedLiteral(const QString& value) { return QLatin1Char('\'') + escapedLiteral(value) + QLatin1Char('\''); }

} // namespace db
