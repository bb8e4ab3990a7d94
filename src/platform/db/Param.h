#pragma once
// A named statement parameter: data type and value.

#include "FieldType.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Param {
public:
    explicit Param(const QString& name) : name_(name) {}

    QString name() const { return name_; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType type) { type_ = type; }

    QVariant value() const { return value_; }
    /// Sets the value; the data type follows the value's kind unless set before.
    void setValue(const QVariant& value);
    bool isNull() const { return value_.isNull(); }
    void clear() { value_ = QVariant(); }

    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsString(const QString& v);
    void setAsDateTime(const QDateTime& v);
    QString asString() const { return value_.toString(); }

    /// The value as it is bound: converted to the data type when one is set.
    QVariant boundValue() const;

private:
    QString name_;
    FieldType type_ = FieldType::Unknown;
    QVariant value_;
};

} // namespace db
