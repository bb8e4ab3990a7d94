#pragma once
// What TORVA.PKG_ERRO.MENSAGEM_ERRO makes of a raw database error text.

#include <QString>

namespace hostdb {

/// A known constraint or routine error becomes a Portuguese sentence for the user; a routine's own
/// ORA-20xxx text loses its code; anything else passes through unchanged.
QString userMessage(const QString& rawMessage);

} // namespace hostdb
