#pragma once
// Lexical pieces of an Oracle statement, kept with their exact text so that a statement
// can be put back together unchanged where nothing needs translating.

#include <QString>

#include <vector>

namespace dialect {

struct SqlToken {
    enum class Kind {
        Space,      // blanks and line breaks
        Comment,    // /* ... */ or -- ... (hints and marker comments included)
        Word,       // identifier or keyword, unquoted
        QuotedWord, // "quoted identifier"
        String,     // 'text' with '' escapes; q'[text]' and nq'[text]' too
        Number,     // 12, 1.5, .5
        Bind,       // :name or :1
        Operator,   // || <= >= <> != = < > + - * / , ; . ( )
    };
    Kind kind;
    QString text;

    bool isSignificant() const { return kind != Kind::Space && kind != Kind::Comment; }
    bool isWord(const char* upper) const;
    bool isOp(const char* op) const { return kind == Kind::Operator && text == QLatin1String(op); }
};

/// End of Oracle's q-quoted literal (q'[...]', nq'{...}', q'!...!') that starts at i, or i when none
/// starts there. Throws std::runtime_error for one without its closing delimiter.
qsizetype quoteLiteralEnd(const QString& sql, qsizetype i);
/// The text a literal token stands for: quotes removed, doubled quotes made single; q-quoted too.
QString quoteLiteralText(const QString& literal);

/// Splits a statement into tokens; the concatenated texts give back the statement exactly.
/// Throws std::runtime_error for an unterminated string, quoted identifier or comment, and for a
/// NUL character.
std::vector<SqlToken> tokenize(const QString& sql);

} // namespace dialect
