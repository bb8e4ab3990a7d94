#pragma once
// A value a field cannot take: text that is no number of a number field or no date of a date field.
// It keeps the text and the field, so that the control it was typed into can name the field to the
// user in the user's language.

#include "DatabaseError.h"
#include "FieldType.h"

namespace db {

class ConversionError : public DatabaseError {
public:
    ConversionError(const QString& text, FieldType type, const QString& fieldName);

    /// The text as it was given.
    QString text() const { return text_; }
    FieldType fieldType() const { return type_; }
    QString fieldName() const { return fieldName_; }

private:
    QString text_;
    FieldType type_;
    QString fieldName_;
};

} // namespace db
