/*
 * Splits a script into statements line by line. Before a statement's first text line, "-- name:"
 * and "-- :param = value" lines set its name and binds, and blank or other comment lines are
 * skipped. From then on, every line belongs to the statement until a line holding only "/" or the
 * script's end. Parameter values are typed as null, text, date-time, 64-bit integer or double, and
 * an unreadable parameter line throws with its line number.
 */
#include "SqlScript.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A parameter line that cannot be read: named by its line only, since the value may be a secret.
[[noreturn]] void refuse(int line, const char* what) {
    throw std::runtime_error("Line " + std::to_string(line) + ": " + what);
}

QVariant parseValue(const QString& text, int line) {
    // The forms are tried in order: null, quoted text, date, whole number, then decimal. For
    // example, "'it''s'" gives it's, "42" a qlonglong, "4.2e1" a double, and "abc" an error.
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return QVariant();
    // The size check keeps a lone quote from counting as both the opening and the closing quote.
    if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
        return value.mid(1, value.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    if (value.startsWith(QLatin1String("date "), Qt::CaseInsensitive)) {
        const QString stamp = value.mid(5).trimmed();
        QDateTime dateTime = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A date without a time is also accepted and taken as midnight; for example, "date
        // 2024-03-15".
        if (!dateTime.isValid())
            dateTime = QDateTime(QDate::fromString(stamp, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        if (!dateTime.isValid())
            refuse(line, "invalid date");
        return dateTime;
    }
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression decimalNumber(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    bool ok = false;
    // Whole numbers are tried first so that they stay integers. One beyond the 64-bit range is
    // refused rather than turned into a double.
    if (wholeNumber.match(value).hasMatch()) {
        const qlonglong integer = value.toLongLong(&ok);
        if (!ok)
            refuse(line, "number out of range");
        return integer;
    }
    // Digits only: "nan", "inf" and the like are no numbers of the database.
    if (decimalNumber.match(value).hasMatch()) {
        const double real = value.toDouble(&ok);
        // The pattern allows exponents, so "1e999" matches but is refused as out of range.
        if (!ok || !std::isfinite(real))
            refuse(line, "number out of range");
        return real;
    }
    refuse(line, "invalid parameter value");
}

} // namespace

QList<SqlScript::Statement> SqlScript::parse(const QString& script) {
    static const QRegularExpression nameLine(QStringLiteral("^\\s*--\\s*name:\\s*(\\S+)\\s*$"));
    // A name as the database layer reads it: letters of any script, digits, "_", "$" and "#".
    static const QRegularExpression bindLine(QStringLiteral("^\\s*--\\s*:([\\w$#]+)\\s*=(.*)$"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression bindAttempt(QStringLiteral("^\\s*--\\s*:"));
    QList<Statement> statements;
    Statement current;
    QStringList lines;
    // Trailing blank lines are dropped. A statement with no text left, such as binds followed
    // directly by "/", is discarded along with its name and binds.
    auto finish = [&] {
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        if (!lines.isEmpty())
            statements << Statement{current.name, lines.join(u'\n'), current.binds, current.line};
        current = Statement();
        lines.clear();
    };
    const QStringList scriptLines = script.split(u'\n');
    for (int k = 0; k < scriptLines.size(); ++k) {
        QString line = scriptLines[k];
        // A carriage return before each line break is dropped, so scripts with CRLF line ends
        // match the patterns below.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int number = k + 1;
        if (line.trimmed() == QLatin1String("/")) {
            finish();
            continue;
        }
        // Name, bind and comment lines are read as such only before the statement's first text
        // line; after it they are kept as part of the text.
        if (lines.isEmpty()) {
            if (const auto m = nameLine.match(line); m.hasMatch()) {
                current.name = m.captured(1);
                continue;
            }
            if (const auto m = bindLine.match(line); m.hasMatch()) {
                current.binds.append({m.captured(1), parseValue(m.captured(2), number)});
                continue;
            }
            // A line that starts like a bind but does not match, such as "-- :x" without "=", is
            // refused rather than passed over as a comment.
            if (bindAttempt.match(line).hasMatch())
                refuse(number, "invalid parameter line");
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1String("--")))
                continue; // comments between statements
            // The first text line fixes the line number reported for the statement.
            current.line = number;
        }
        lines << line;
    }
    // The last statement needs no closing "/".
    finish();
    return statements;
}

QList<SqlScript::Statement> SqlScript::parseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    // The file's contents are decoded as UTF-8.
    return parse(QString::fromUtf8(file.readAll()));
}
