#pragma once
// One named column of a dataset, read and written through the dataset's current record.

#include "FieldType.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Dataset;

class Field {
public:
    Field(Dataset* dataset, int index, const QString& name, FieldType type, bool calculated);

    QString fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    int index() const { return index_; }
    Dataset* dataset() const { return dataset_; }
    bool isCalculated() const { return calculated_; }

    /// Current value: the edit buffer in edit/insert state, else the current row. Null when no row.
    QVariant value() const;
    /// Sets the value, converted to the field's type. Needs edit or insert state (or a calc-fields
    /// event for a calculated field); throws DatabaseError otherwise, ConversionError on a value of
    /// the wrong kind. Text is read as a user types it (numbers in the user's format only).
    void setValue(const QVariant& value);
    /// Value before the changes of the current edit; with cached changes, the value as last read
    /// from or written to the database. Null for a row that was never stored.
    QVariant oldValue() const;
    bool isNull() const;
    void clear() { setValue(QVariant()); }

    /// Text form: empty for null, numbers with the user's decimal separator, dates "dd/MM/yyyy"
    /// (with " hh:mm:ss" when the time is not midnight).
    QString asString() const;
    /// Number; 0 for null. A date-time gives its day number (days since 1899-12-30, time as fraction).
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    bool asBoolean() const;
    void setAsString(const QString& v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& mask) { displayFormat_ = mask; }
    /// Text to show: the display format applied when one is set, else asString().
    QString displayText() const { return displayTextOf(value()); }
    /// Display text of any value of this field (a grid cell of another row).
    QString displayTextOf(const QVariant& value) const;
    /// Display text of a value with a mask in place of the display format (an empty mask: the
    /// display format).
    QString displayTextOf(const QVariant& value, const QString& mask) const;

    /// The declared size of the column the field comes from: a text's most characters, a number's
    /// most digits; 0 when none is declared (an expression, NUMBER).
    int size() const { return size_; }
    /// A number's declared digits after the decimal point; -1 when none is declared.
    int scale() const { return scale_; }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    /// Large-object field whose contents were set in the current edit.
    bool isModified() const;

    /// Converts a value to the representation stored for a field type; throws ConversionError.
    static QVariant convert(const QVariant& value, FieldType type, const QString& fieldName);
    /// The text form asString() gives for a value.
    static QString textOf(const QVariant& value);

private:
    friend class Dataset;
    Dataset* dataset_;
    int index_;
    QString name_;
    FieldType type_;
    bool calculated_;
    bool readOnly_ = false;
    int size_ = 0;
    int scale_ = -1;
    QString displayFormat_;
};

} // namespace db
