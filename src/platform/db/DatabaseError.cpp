#include "DatabaseError.h"

#include "StatementTrace.h"

namespace db {

DatabaseError::DatabaseError(const QString& message, int nativeCode)
    : DatabaseError(StatementTrace::maskSecrets(message), nativeCode, 0) {}

// Every error text is masked once, before anyone can show or log it.
DatabaseError::DatabaseError(const QString& masked, int nativeCode, int)
    : std::runtime_error(masked.toStdString()), message_(masked), nativeCode_(nativeCode) {}

} // namespace db
