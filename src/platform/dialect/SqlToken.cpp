/*
 * Splits Oracle SQL text into tokens that keep their exact text, so joining the tokens rebuilds
 * the input. tokenize scans left to right and tries, in order: blanks, block and line comments,
 * q-quoted literals, quoted strings and identifiers, numbers, binds, words and operators. The
 * first case that matches decides the token. quoteLiteralEnd serves both the scanner and other
 * callers that need a q-literal's extent. quoteLiteralText turns a literal token back into the
 * text it stands for.
 */
#include "SqlToken.h"

#include <stdexcept>

namespace dialect {

// The comparison ignores case; only Word tokens match, never quoted identifiers.
bool SqlToken::isWord(const char* upper) const {
    return kind == Kind::Word && text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

} // namespace

// Returns i unchanged to mean "no literal here". An optional n or N prefix is skipped before
// looking for q.
qsizetype quoteLiteralEnd(const QString& sql, qsizetype i) {
    const qsizetype n = sql.size();
    qsizetype k = i;
    if (k < n && (sql[k] == u'n' || sql[k] == u'N'))
        ++k;
    // Needs q, a quote and a delimiter after the prefix, plus at least one more character after
    // the delimiter.
    if (k + 2 >= n || (sql[k] != u'q' && sql[k] != u'Q') || sql[k + 1] != u'\'')
        return i;
    if (i > 0 && isWordPart(sql[i - 1]))
        return i; // inside a word: "xq'...'" is no literal
    const QChar open = sql[k + 2];
    if (open.isSpace())
        throw std::runtime_error("Invalid delimiter of a q-quoted text literal in SQL statement");
    // Bracket openers close with their partner; any other delimiter closes with itself. So
    // q'!it's!' ends at the !' after "it's".
    const QChar close = open == u'['   ? u']'
                        : open == u'{' ? u'}'
                        : open == u'(' ? u')'
                        : open == u'<' ? u'>'
                                       : open;
    // The search starts after the delimiter and returns the index just past the closing quote.
    for (qsizetype j = k + 3; j + 1 < n; ++j)
        if (sql[j] == close && sql[j + 1] == u'\'')
            return j + 2;
    throw std::runtime_error("Unterminated text literal in SQL statement");
}

// Expects a whole token. "q'[abc]'" (size 8, k 0) is cut with mid(3, 3) to abc. "nq'[abc]'" (size
// 9, k 1) is cut with mid(4, 3), which also gives abc.
QString quoteLiteralText(const QString& literal) {
    qsizetype k = 0;
    if (literal.startsWith(u'n') || literal.startsWith(u'N'))
        ++k;
    if (literal.size() >= k + 5 && (literal[k] == u'q' || literal[k] == u'Q') && literal[k + 1] == u'\'')
        return literal.mid(k + 3, literal.size() - k - 5);
    // A plain literal such as 'it''s' becomes it's.
    if (literal.size() >= 2 && literal.startsWith(u'\''))
        return literal.mid(1, literal.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    // Anything else, such as a number token, comes back unchanged.
    return literal;
}

std::vector<SqlToken> tokenize(const QString& sql) {
    using Kind = SqlToken::Kind;
    std::vector<SqlToken> tokens;
    // The database reads a statement only up to a NUL; the rest would be dropped or misread.
    if (sql.contains(QChar(0)))
        throw std::runtime_error("SQL statement contains a NUL character");
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](Kind kind, qsizetype from, qsizetype to) {
        tokens.push_back({kind, sql.mid(from, to - from)});
    };
    while (i < n) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace())
                ++i;
            push(Kind::Space, start, i);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                throw std::runtime_error("Unterminated comment in SQL statement");
            i = end + 2;
            push(Kind::Comment, start, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            push(Kind::Comment, start, i);
        } else if (const qsizetype end = quoteLiteralEnd(sql, i); end > i) {
            i = end; // q'[...]', nq'{...}': Oracle's text literal with a delimiter of its own
            push(Kind::String, start, i);
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote, as in 'it''s' or "a""b", stays part of the token; a single closing
            // quote ends it.
            ++i;
            for (;;) {
                if (i >= n)
                    throw std::runtime_error(c == u'\'' ? "Unterminated text literal in SQL statement"
                                                        : "Unterminated quoted identifier in SQL statement");
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(c == u'\'' ? Kind::String : Kind::QuotedWord, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && sql[i].isDigit())
                ++i;
            if (i < n && sql[i] == u'.' && !(i + 1 < n && sql[i + 1] == u'.')) {
                ++i;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            // An e joins the number only when digits follow it, optionally after a sign. So 1e5
            // and 2E-3 are numbers, while in "1e" the e starts a word.
            if (i < n && (sql[i] == u'e' || sql[i] == u'E') && i + 1 < n &&
                (sql[i + 1].isDigit() ||
                 ((sql[i + 1] == u'+' || sql[i + 1] == u'-') && i + 2 < n && sql[i + 2].isDigit()))) {
                i += 2;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            push(Kind::Number, start, i);
        } else if (c == u':' && i + 1 < n && isWordPart(sql[i + 1])) {
            ++i;
            while (i < n && isWordPart(sql[i]))
                ++i;
            push(Kind::Bind, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordPart(sql[i]))
                ++i;
            push(Kind::Word, start, i);
        } else {
            // Two-character operators are matched first. Any other character, including ones no
            // earlier case accepts, becomes a one-character Operator token.
            static const char* const twoChar[] = {"||", "<=", ">=", "<>", "!=", ":="};
            bool matched = false;
            if (i + 1 < n) {
                for (const char* op : twoChar) {
                    if (sql[i] == QLatin1Char(op[0]) && sql[i + 1] == QLatin1Char(op[1])) {
                        i += 2;
                        matched = true;
                        break;
                    }
                }
            }
            if (!matched)
                ++i;
            push(Kind::Operator, start, i);
        }
    }
    return tokens;
}

} // namespace dialect
