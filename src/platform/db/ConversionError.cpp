/*
 * Builds the error text from the rejected text, the field type and the field name, and keeps all
 * three.
 */
#include "ConversionError.h"

namespace db {

namespace {

// Any type other than Integer and Float is described as a date and time.
QString messageFor(const QString& text, FieldType type, const QString& fieldName) {
    const char* what = type == FieldType::Integer ? "a valid integer value"
                       : type == FieldType::Float ? "a valid floating point value"
                                                  : "a valid date and time";
    return QStringLiteral("'%1' is not %2 for field '%3'").arg(text, QLatin1String(what), fieldName);
}

} // namespace

ConversionError::ConversionError(const QString& text, FieldType type, const QString& fieldName)
    : DatabaseError(messageFor(text, type, fieldName)), text_(text), type_(type), fieldName_(fieldName) {}

} // namespace db
