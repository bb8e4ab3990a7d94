/*
 * Produces the SQL text of the filter builder: quoted identifiers, values formatted by field type,
 * comparison, LIKE and BETWEEN terms, the combined criterion, the ORDER BY list, and the result
 * and test statements that wrap the base statement. It also writes and reads the comma text of the
 * ordering list. Identifiers and literals go through the db quoting helpers, so a typed value
 * enters a statement only as a quoted literal, a parsed number or a TO_DATE call. Each term starts
 * with a blank so the builder can append terms one after another.
 */
#include "FiltroStatement.h"

#include "platform/db/SqlText.h"

#include "platform/db/DisplayFormat.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace filtro {

namespace {

constexpr QLatin1StringView kDescSuffix{" desc"};

// Example: Nome gives false; "Data desc" gives true, and so does any entry holding a comma, a
// double quote or a character at or below space.
bool needsQuotes(const QString& entry) {
    for (const QChar c : entry)
        if (c.unicode() <= ' ' || c == QLatin1Char('"') || c == QLatin1Char(','))
            return true;
    return false;
}

QString commaEntry(const QString& entry) {
    return needsQuotes(entry) ? quotedField(entry) : entry;
}

QString withFinalLineBreak(const QString& base) {
    return base.endsWith(QLatin1Char('\n')) ? base : base + QLatin1Char('\n');
}

QString orderingPart(const QStringList& ordering) {
    if (ordering.isEmpty())
        return {};
    return QStringLiteral("/* Clausula ORDER BY */ order by ") + orderClause(ordering);
}

} // namespace

QString quotedField(const QString& name) {
    return db::quotedIdentifier(name);
}

QString commaText(const QStringList& entries) {
    QStringList parts;
    for (const QString& entry : entries)
        parts << commaEntry(entry);
    return parts.join(QLatin1Char(','));
}

QStringList fromCommaText(const QString& text) {
    QStringList entries;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i].unicode() <= ' ' && text[i].unicode() > 0)
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString entry;
        // A quoted entry runs to its closing quote, and a doubled quote inside stands for one
        // quote. Example: "a ""b""",c reads as a "b" and c.
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        entry += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                entry += text[i++];
            }
        } else {
            // An unquoted entry stops at a blank or a comma, so a b without quotes reads as two
            // entries.
            while (i < n && text[i].unicode() > ' ' && text[i] != QLatin1Char(','))
                entry += text[i++];
        }
        entries << entry;
        skipBlanks();
        // When no comma follows, the next entry simply starts after the blanks; this is why
        // blank-separated entries are split.
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            skipBlanks();
            if (i == n)
                entries << QString(); // a final comma stands for an empty entry
        }
    }
    return entries;
}

std::optional<QDate> readShortDate(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    // Only one or two slashes are accepted. Example: 5/3 and 5/3/24 pass; 5 and 1/2/3/4 give no
    // date.
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    bool okDay = false, okMonth = false, okYear = true;
    const int day = parts[0].trimmed().toInt(&okDay);
    const int month = parts[1].trimmed().toInt(&okMonth);
    int year = QDate::currentDate().year();
    if (parts.size() == 3) {
        const QString yearText = parts[2].trimmed();
        year = yearText.toInt(&okYear);
        // A year of one or two digits gets the current century added: if the current year is 2031,
        // 7 gives 2007 and 99 gives 2099. Longer years are taken as typed.
        if (okYear && yearText.size() <= 2)
            year += QDate::currentDate().year() / 100 * 100;
    }
    // QDate rejects impossible days such as 31/02. The ok flags catch non-numeric parts, which
    // toInt would otherwise read as 0.
    const QDate date(year, month, day);
    if (!okDay || !okMonth || !okYear || !date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QString> formattedValue(const QString& value, db::FieldType type) {
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Float: {
        const std::optional<double> number = db::readNumberText(value);
        // Unreadable text is rejected, and so are infinite or NaN readings.
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        // The C locale writes a dot as the decimal point and the shortest digits that read back
        // the same. Example: 1.5 is written as 1.5, and 3 as 3.
        return QLocale::c().toString(*number, 'f', QLocale::FloatingPointShortest);
    }
    case db::FieldType::DateTime: {
        const std::optional<QDate> date = readShortDate(value);
        if (!date)
            return std::nullopt;
        // TO_DATE reads the text with the mask DD-MM-YYYY, so the short date format used here has
        // to follow that day-month-year order.
        const QString text = db::formatDateTime(db::shortDateFormat(), QDateTime(*date, QTime(0, 0)));
        return QStringLiteral("TO_DATE('") + text + QStringLiteral("', 'DD-MM-YYYY')");
    }
    case db::FieldType::String:
    case db::FieldType::Blob:
    case db::FieldType::Unknown:
        // Text, blob and unknown types fall through to a quoted text literal.
        break;
    }
    return db::quotedLiteral(value);
}

QString comparisonTerm(const QString& field, const QString& op, const QString& formatted) {
    return QLatin1Char(' ') + quotedField(field) + QLatin1Char(' ') + op + QLatin1Char(' ') + formatted;
}

QString likeTerm(const QString& field, const QString& value, LikeOption option) {
    return QLatin1Char(' ') + quotedField(field) + QStringLiteral(" like ") + likePattern(value, option);
}

QString rangeTerm(const QString& field, const QString& first, const QString& last) {
    return QLatin1Char(' ') + quotedField(field) + QStringLiteral(" BETWEEN ") + first +
           QStringLiteral(" AND ") + last;
}

QString likePattern(const QString& value, LikeOption option) {
    // The value is trimmed first. Example: "  ab " with StartsWith gives 'ab%'.
    const QString word = db::escapedLiteral(value.trimmed());
    switch (option) {
    case LikeOption::StartsWith:
        return QLatin1Char('\'') + word + QStringLiteral("%'");
    case LikeOption::EndsWith:
        return QStringLiteral("'%") + word + QLatin1Char('\'');
    case LikeOption::Contains:
        // Contains is also what any value outside the enum's three produces, because the switch
        // falls through to the return below.
        break;
    }
    return QStringLiteral("'%") + word + QStringLiteral("%'");
}

QString criterion(const QString& memo, const QString& extra) {
    const bool hasMemo = !memo.trimmed().isEmpty();
    const bool hasExtra = !extra.trimmed().isEmpty();
    // Example: memo a = 1 and extra b = 2 give (a = 1) AND (b = 2). A blank part is dropped, and
    // if both are blank the result is empty.
    if (hasMemo && hasExtra)
        return QLatin1Char('(') + memo + QStringLiteral(") AND (") + extra + QLatin1Char(')');
    if (hasMemo)
        return QLatin1Char('(') + memo + QLatin1Char(')');
    if (hasExtra)
        return QLatin1Char('(') + extra + QLatin1Char(')');
    return {};
}

QString orderClause(const QStringList& ordering) {
    QStringList parts;
    for (const QString& entry : ordering) {
        // Example: "Nome desc" gives the quoted Nome followed by " desc"; Nome alone stays bare;
        // "Data Venda" is quoted because the comma form would quote it.
        if (entry.endsWith(kDescSuffix))
            parts << quotedField(entry.left(entry.size() - kDescSuffix.size())) + kDescSuffix;
        else
            parts << commaEntry(entry);
    }
    return parts.join(QLatin1Char(','));
}

QString resultStatement(const QString& base, const QString& criterion, const QStringList& ordering) {
    // Example: base select 1 gives SELECT * FROM ( select 1, a line break, then ) X, followed by
    // where and the trimmed criterion, then the ordering behind its marker comment.
    QString statement = QStringLiteral("SELECT * FROM ( ") + withFinalLineBreak(base) + QStringLiteral(") X");
    if (!criterion.isEmpty())
        statement += QStringLiteral(" where ") + criterion.trimmed();
    return statement + orderingPart(ordering);
}

QString testStatement(const QString& base, const QString& criterion, const QStringList& ordering) {
    QString statement = QStringLiteral("SELECT * FROM ( ") + withFinalLineBreak(base) + QStringLiteral(") X");
    if (!criterion.isEmpty())
        statement += QStringLiteral(" where ") + criterion.trimmed() + QStringLiteral(" and 1 = 0");
    else
        statement += QStringLiteral(" where 1 = 0");
    return statement + orderingPart(ordering);
}

} // namespace filtro
