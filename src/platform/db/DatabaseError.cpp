#include "DatabaseError.h"

namespace db {

DatabaseError::DatabaseError(const QString& message, int nativeCode)
    : std::runtime_error(message.toStdString()), message_(message), nativeCode_(nativeCode) {}

} // namespace db
