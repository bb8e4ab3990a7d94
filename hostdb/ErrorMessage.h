#pragma once
// What TORVA.PKG_ERRO.MENSAGEM_ERRO makes of a raw database error text.

#include <QString>

#include <span>

namespace hostdb {

/// A raw error text pattern (a regular expression, matched case-insensitively anywhere in the text; the
/// same syntax on both databases) and the sentence the user reads for it.
struct KnownError {
    const char* pattern;
    const char* message;
};

/// The known errors, most specific first; SQLite's and PostgreSQL's texts side by side.
std::span<const KnownError> knownErrors();

/// A known constraint or routine error becomes a Portuguese sentence for the user; a routine's own
/// ORA-20xxx text loses its code; anything else passes through unchanged.
QString userMessage(const QString& rawMessage);

} // namespace hostdb
