/*
 * Param keeps a parameter's value and data type: setValue infers the type from a non-null value
 * only while it is still Unknown, the setAs* methods fix the type outright, and boundValue
 * converts the stored value to that type when the statement is bound.
 */
#include "Param.h"

#include "DisplayFormat.h"

namespace db {

void Param::setValue(const QVariant& value) {
    value_ = value;
    // Once a type is known it is not changed here: after setValue(5) makes a parameter Integer,
    // setValue("x") keeps Integer, and boundValue later hands the text back unconverted.
    if (type_ != FieldType::Unknown || value.isNull())
        return;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        type_ = FieldType::Integer;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        type_ = FieldType::Float;
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        type_ = FieldType::DateTime;
        break;
    case QMetaType::QByteArray:
        type_ = FieldType::Blob;
        break;
    default:
        // Strings, and any kind not listed, infer String.
        type_ = FieldType::String;
    }
}

void Param::setAsFloat(double v) {
    type_ = FieldType::Float;
    value_ = v;
}

void Param::setAsInteger(qint64 v) {
    type_ = FieldType::Integer;
    value_ = v;
}

void Param::setAsString(const QString& v) {
    type_ = FieldType::String;
    value_ = v;
}

void Param::setAsDateTime(const QDateTime& v) {
    type_ = FieldType::DateTime;
    value_ = v.isValid() ? QVariant(v) : QVariant();
}

QVariant Param::boundValue() const {
    if (value_.isNull())
        return {};
    bool ok = true;
    switch (type_) {
    case FieldType::Integer: {
        const qint64 v = value_.toLongLong(&ok);
        // A value that does not convert is bound as it is rather than as zero.
        return ok ? QVariant(v) : value_;
    }
    case FieldType::Float: {
        const double v = value_.toDouble(&ok);
        return ok ? QVariant(v) : value_;
    }
    case FieldType::String:
        // Doubles become text with 15 significant digits, so 0.1 binds as "0.1" and not as a
        // longer expansion.
        if (value_.typeId() == QMetaType::Double)
            return QString::number(value_.toDouble(), 'g', 15);
        return value_.toString();
    case FieldType::DateTime:
        if (value_.typeId() == QMetaType::Double)
            return fromDayNumber(value_.toDouble());
        return value_.toDateTime();
    default:
        return value_;
    }
}

} // namespace db
