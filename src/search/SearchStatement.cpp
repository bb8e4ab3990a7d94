/*
 * Writes the SQL texts of the lookup dialogs as plain string work, with no state but one shared
 * regular expression. The dialogs keep their query as lines in which a WHERE marker and an ORDER
 * BY marker follow the wrapped caller statement. wrapped and wrappedReport produce those lines,
 * withCondition replaces what lies between the two markers, and withOrdering replaces everything
 * from the last ORDER BY marker on. toggledOrdering works on one text instead and finds the
 * statement's own top-level WHERE and ORDER BY through the dialect tokenizer. Names pass through
 * quotedName and searched values through the db escaping before they enter a text.
 */
#include "SearchStatement.h"

#include "platform/db/SqlText.h"
#include "platform/dialect/SqlToken.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace search::statement {

namespace {

// The caller's statement as the query's lines: a text with line breaks gives several lines.
QStringList linesOf(const QString& text) {
    // Any of the three line-break forms splits, so "a\r\nb\nc" gives three lines.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A text ending in a break would leave an empty last piece: "a\nb\n" gives "a" and "b", while
    // an empty text stays one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Drops one final break only, "\r\n" counting as one: "x\n\n" becomes "x\n".
QString withoutFinalLineBreak(const QString& text) {
    if (text.endsWith(QLatin1String("\r\n")))
        return text.left(text.size() - 2);
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        return text.left(text.size() - 1);
    return text;
}

// Where the statement's own WHERE and ORDER BY keywords stand: the first of each outside
// parentheses, literals, quoted names and comments; -1 when there is none.
struct StatementClauses {
    qsizetype where = -1;
    qsizetype orderBy = -1;
};

// position counts the characters of the tokens already passed and is kept as the clause's offset;
// depth rises on "(" and falls on ")" but never below zero, so a stray ")" cannot hide later
// keywords.
StatementClauses topLevelClauses(const QString& statementText) {
    StatementClauses clauses;
    const std::vector<dialect::SqlToken> tokens = dialect::tokenize(statementText);
    qsizetype position = 0;
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); position += tokens[i].text.size(), ++i) {
        const dialect::SqlToken& token = tokens[i];
        if (token.isOp("("))
            ++depth;
        else if (token.isOp(")"))
            depth = std::max(depth - 1, 0);
        if (depth > 0)
            continue;
        if (clauses.where < 0 && token.isWord("WHERE")) {
            clauses.where = position;
        } else if (clauses.orderBy < 0 && token.isWord("ORDER")) {
            // ORDER counts only when the next significant token is BY; the offset kept is that of
            // ORDER itself.
            size_t next = i + 1;
            while (next < tokens.size() && !tokens[next].isSignificant())
                ++next;
            if (next < tokens.size() && tokens[next].isWord("BY"))
                clauses.orderBy = position;
        }
    }
    return clauses;
}

// Searches from the end so the last marker wins when several lines hold it; a substring match is
// enough.
int lastLineHolding(const QStringList& lines, const QString& marker) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[i].contains(marker))
            return i;
    return -1;
}

} // namespace

QString quotedName(const QString& name) {
    return db::quotedIdentifier(name);
}

QString stringLiteral(const QString& value) {
    return db::quotedLiteral(value);
}

// Example: "  ab c " with StartsWith gives "AB C%", the inner space kept.
QString wordSearchPattern(const QString& text, WordSearchMode mode) {
    const QString word = text.toUpper().trimmed();
    switch (mode) {
    case WordSearchMode::StartsWith:
        return word + QLatin1Char('%');
    case WordSearchMode::EndsWith:
        return QLatin1Char('%') + word;
    case WordSearchMode::Contains:
        break;
    }
    // Contains gets "%" on both sides, so an empty text gives "%%".
    return QLatin1Char('%') + word + QLatin1Char('%');
}

// The head is the text before the top-level WHERE, or before ORDER BY when there is no WHERE, or
// the whole text less its final break; the condition runs from after WHERE to a later ORDER BY, or
// to the end.
QString toggledOrdering(const QString& statementText, const QString& fieldName) {
    const StatementClauses clauses = topLevelClauses(statementText);
    const QString body = withoutFinalLineBreak(statementText);

    QString head;
    QString condition;
    if (clauses.where >= 0) {
        head = statementText.left(clauses.where);
        // The offset of WHERE plus its five letters is the first character of the condition.
        const qsizetype start = clauses.where + 5; // after "where"
        condition = clauses.orderBy > clauses.where ? statementText.mid(start, clauses.orderBy - start)
                                                    : body.mid(start);
    } else {
        head = clauses.orderBy >= 0 ? statementText.left(clauses.orderBy) : body;
    }

    const QString field = quotedName(fieldName);
    // Descending only when the text holds " order by ", the quoted field and kAscending exactly as
    // this function writes them, so a second click on the same column flips the order and a click
    // on another column starts ascending.
    const QString direction =
        statementText.contains(QLatin1String(" order by ") + field + kAscending) ? kDescending : kAscending;

    QString result = head;
    // A condition that trims to nothing writes no WHERE at all.
    if (!condition.trimmed().isEmpty())
        result += QLatin1String(" where ") + condition.trimmed();
    return result + QLatin1String(" order by ") + field + direction;
}

QStringList operatorsContainsFirst() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

// The same nine entries as operatorsContainsFirst with the three words in another order, so one
// 1-based DefaultOperator picks a different operator in each list.
QStringList operatorsStartsFirst() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// Example: caller "select a\nfrom t" with order field "A" gives "SELECT * FROM (", "select a",
// "from t", ")", the WHERE marker, the ORDER BY marker and "ORDER BY" with A quoted; without an
// order field the lines end at the ORDER BY marker.
QStringList wrapped(const QString& callerSql, const QString& orderField) {
    QStringList lines{QStringLiteral("SELECT * FROM (")};
    lines << linesOf(callerSql) << QStringLiteral(")") << kWhereMarker << kOrderByMarker;
    if (!orderField.isEmpty())
        lines << QStringLiteral("ORDER BY ") + quotedName(orderField.trimmed());
    return lines;
}

QStringList wrappedReport(const QString& callerSql) {
    QStringList lines{QStringLiteral("SELECT T.*  FROM (")};
    lines << linesOf(callerSql) << QStringLiteral(") T ") << kWhereMarker << kOrderByMarker;
    return lines;
}

// Upper and Lower apply the same function to column and value so the comparison ignores case;
// Identical returns the quoted column and the text unchanged.
CaseApplied applyCase(const QString& columnName, const QString& text, CaseOption option) {
    const QString column = quotedName(columnName);
    switch (option) {
    case CaseOption::Upper:
        return {QStringLiteral("Upper(") + column + QLatin1Char(')'), text.toUpper()};
    case CaseOption::Lower:
        return {QStringLiteral("Lower(") + column + QLatin1Char(')'), text.toLower()};
    case CaseOption::Identical:
        break;
    }
    return {column, text};
}

QString predicate(const QString& op, const QString& value) {
    // The trimmed value is escaped for the inside of a literal, and the quotes are written here
    // around it.
    const QString inner = db::escapedLiteral(value.trimmed());
    // Example: "Contendo" with " ab " gives "LIKE '%ab%' " and "Finalizado" gives "LIKE '%ab' ";
    // every result ends in a space.
    if (op == QLatin1String("Contendo"))
        return QStringLiteral("LIKE '%") + inner + QStringLiteral("%' ");
    if (op == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE '") + inner + QStringLiteral("%' ");
    if (op == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE '%") + inner + QStringLiteral("' ");
    static const QStringList comparisons{"=", "<", "<=", ">", ">=", "<>"};
    // The six signs compare with the value as a string literal: ">=" with "10" gives ">= '10' ".
    if (comparisons.contains(op))
        return op + QStringLiteral(" '") + inner + QStringLiteral("' ");
    throw std::invalid_argument("unknown search operator: " + op.toStdString());
}

// Example: column NOME, "Iniciado", "jo", Upper gives "WHERE Upper(" + quoted NOME + ") LIKE 'JO%'
// ".
QString conditionLine(const QString& columnName, const QString& op, const QString& text, CaseOption option) {
    const CaseApplied applied = applyCase(columnName, text, option);
    return QStringLiteral("WHERE ") + applied.column + QLatin1Char(' ') + predicate(op, applied.value);
}

// Example: [head, W, "WHERE old", O] becomes [head, W, new condition, O]. Throws when the WHERE
// marker is missing or the last ORDER BY marker is missing or comes before it.
QStringList withCondition(const QStringList& lines, const QString& condition) {
    QStringList result = lines;
    const int where = lastLineHolding(result, kWhereMarker);
    const int orderBy = lastLineHolding(result, kOrderByMarker);
    if (where < 0 || orderBy < where)
        throw std::logic_error("search statement without its WHERE and ORDER BY markers");
    // The erase removes the WHERE marker too, so it is put back ahead of the condition.
    result.erase(result.begin() + where, result.begin() + orderBy);
    result.insert(where, kWhereMarker);
    result.insert(where + 1, condition);
    return result;
}

// Both or neither box checked returns an empty line, which adds no filter; the flag field enters
// unquoted.
QString activeCondition(const QString& flagField, bool actives, bool inactives) {
    if (actives && !inactives)
        return QStringLiteral(" AND ") + flagField + QStringLiteral(" = 1 ");
    if (inactives && !actives)
        return QStringLiteral(" AND ") + flagField + QStringLiteral(" = 0 ");
    return QString();
}

// Without an ORDER BY marker nothing is erased and the marker and ordering are appended at the
// end.
QStringList withOrdering(const QStringList& lines, const QString& fieldName) {
    QStringList result = lines;
    const int orderBy = lastLineHolding(result, kOrderByMarker);
    if (orderBy >= 0)
        result.erase(result.begin() + orderBy, result.end());
    result << kOrderByMarker << QStringLiteral("ORDER BY ") + quotedName(fieldName);
    return result;
}

} // namespace search::statement
