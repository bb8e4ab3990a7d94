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
        String,     // 'text' with '' escapes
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

/// Splits a statement into tokens; the concatenated texts give back the statement exactly.
/// Throws std::runtime_error for an unterminated string, quoted identifier or comment, and for a
/// NUL character.
std::vector<SqlToken> tokenize(const QString& sql);

} // namespace dialect
