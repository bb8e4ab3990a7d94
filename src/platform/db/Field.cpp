/*
 * Field reads and writes one column through its Dataset by index, so every value it gives comes
 * from the dataset's current row or edit buffer. setValue first passes the value through convert,
 * which turns numbers, text and dates into the form stored for the field's type, or throws
 * ConversionError. The as* readers go the other way and are lenient, not throwing: unreadable text
 * reads as 0 or an invalid date. textOf gives the plain text form, and displayTextOf applies a
 * display mask through formatNumber and formatDateTime.
 */
#include "Field.h"

#include "ConversionError.h"
#include "Dataset.h"
#include "DisplayFormat.h"

#include <cmath>

namespace db {

namespace {

// Bool counts as a number, so true converts to 1 in an Integer or Float field and is formatted
// with numeric masks.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QDateTime parseDate(const QString& text) {
    const QString t = text.trimmed();
    // Formats are tried in order and the first that yields a valid date-time wins, so day-first
    // text with seconds is matched before the shorter forms, and ISO text is accepted too.
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss",
                               "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    // Date-only text that no date-time format accepted is read as a date and placed at midnight.
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

} // namespace

Field::Field(Dataset* dataset, int index, const QString& name, FieldType type, bool calculated)
    : dataset_(dataset), index_(index), name_(name), type_(type), calculated_(calculated) {}

QVariant Field::value() const {
    return dataset_->fieldValue(index_);
}

void Field::setValue(const QVariant& value) {
    dataset_->setFieldValue(index_, convert(value, type_, name_));
}

QVariant Field::oldValue() const {
    return dataset_->fieldOldValue(index_);
}

bool Field::isNull() const {
    return value().isNull();
}

bool Field::isModified() const {
    return dataset_->fieldModified(index_);
}

QVariant Field::convert(const QVariant& value, FieldType type, const QString& fieldName) {
    // A null or invalid value stays null for every field type, so clearing a field never throws.
    if (value.isNull() || !value.isValid())
        return {};
    const bool isText = value.typeId() == QMetaType::QString;
    switch (type) {
    case FieldType::Integer: {
        // Doubles are rounded half away from zero: 2.5 stores 3 and -2.5 stores -3.
        if (value.typeId() == QMetaType::Double)
            return QVariant(qint64(std::llround(value.toDouble())));
        if (isNumber(value))
            return QVariant(value.toLongLong());
        // Blank text stores null instead of failing as no number.
        if (isText && value.toString().trimmed().isEmpty())
            return {};
        // Text is read only in the user's format: in Brazilian Portuguese "1.500" gives 1500 and
        // stores it, while "1,5" gives 1.5, which is not whole and throws; a kind that is neither
        // number nor text also throws.
        const std::optional<double> d = isText ? readTypedNumber(value.toString()) : std::nullopt;
        if (d && *d == std::floor(*d))
            return QVariant(qint64(*d));
        throw ConversionError(value.toString(), type, fieldName);
    }
    case FieldType::Float: {
        if (isNumber(value))
            return QVariant(value.toDouble());
        // A date-time stores its day number, with the time as a fraction of a day.
        if (value.typeId() == QMetaType::QDateTime)
            return QVariant(toDayNumber(value.toDateTime()));
        if (isText && value.toString().trimmed().isEmpty())
            return {};
        if (const std::optional<double> d = isText ? readTypedNumber(value.toString()) : std::nullopt)
            return QVariant(*d);
        throw ConversionError(value.toString(), type, fieldName);
    }
    case FieldType::String:
        return isText ? value : QVariant(textOf(value));
    case FieldType::DateTime: {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().isValid() ? value : QVariant();
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        // A number is read as a day number through fromDayNumber.
        if (isNumber(value))
            return fromDayNumber(value.toDouble());
        if (isText && value.toString().trimmed().isEmpty())
            return {};
        const QDateTime dt = parseDate(value.toString());
        if (dt.isValid())
            return dt;
        throw ConversionError(value.toString(), type, fieldName);
    }
    case FieldType::Blob:
        // Text becomes its UTF-8 bytes; any other kind goes through QVariant's byte-array
        // conversion.
        return isText ? QVariant(value.toString().toUtf8()) : QVariant(value.toByteArray());
    case FieldType::Unknown:
        break;
    }
    // Unknown fields keep the value as given.
    return value;
}

QString Field::textOf(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values go through formatNumber with an empty mask and the default userLocale(),
        // not QVariant's C-form text.
        return formatNumber(QString(), value.toDouble());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly 00:00:00 gives the date alone; any other time, even one second past
        // midnight, adds hh:nn:ss.
        return formatDateTime(QLatin1String(dt.time() == QTime(0, 0) ? shortDateFormat() : dateTimeFormat()),
                              dt);
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

QString Field::asString() const {
    return textOf(value());
}

double Field::asFloat() const {
    const QVariant v = value();
    // Null reads as 0, the same as a stored zero.
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QDateTime)
        return toDayNumber(v.toDateTime());
    // Text is read in the user's format first and then the C form; text that is neither reads as 0
    // instead of throwing.
    if (v.typeId() == QMetaType::QString)
        return readNumberText(v.toString()).value_or(0);
    return v.toDouble();
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    // Whole-number kinds are returned directly, so large values do not lose digits in a double;
    // everything else is rounded from asFloat, so text "2,5" in Brazilian Portuguese gives 3.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toLongLong();
    return std::llround(asFloat());
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (isNumber(v))
        return fromDayNumber(v.toDouble());
    // Any other kind, text included, goes to parseDate; unreadable text gives an invalid
    // QDateTime.
    return parseDate(v.toString());
}

QByteArray Field::asBytes() const {
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : asString().toUtf8();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (isNumber(v))
        return v.toDouble() != 0;
    // Text is true only for TRUE, S or 1 after trimming and upper-casing, so "s" is true while
    // "yes" or "T" are false; a null value reads false.
    const QString t = v.toString().trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("S") || t == QLatin1String("1");
}

QString Field::displayTextOf(const QVariant& v) const {
    return displayTextOf(v, displayFormat_);
}

QString Field::displayTextOf(const QVariant& v, const QString& mask) const {
    // An empty mask falls back to the field's display format; the recursion ends because that
    // format is then non-empty, and a null value or a field without a format gets textOf.
    if (mask.isEmpty())
        return displayFormat_.isEmpty() || v.isNull() ? textOf(v) : displayTextOf(v, displayFormat_);
    if (v.isNull())
        return textOf(v);
    if (v.typeId() == QMetaType::QDateTime)
        return formatDateTime(mask, v.toDateTime());
    if (isNumber(v))
        return formatNumber(mask, v.toDouble());
    // Text and other kinds ignore the mask and show as textOf gives them.
    return textOf(v);
}

} // namespace db
