/*
 * Copies the rows of an executed Qt SQL query into a CellStore in batches. The constructor reads
 * column names and types from the query's record once. fetch then steps the query forward,
 * widening Int and UInt values to 64-bit and turning dates into date-times, and stops for good
 * once next() fails.
 */
#include "QtSqlCursor.h"

#include "CellStore.h"
#include "DatabaseError.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace db {

QtSqlCursor::QtSqlCursor(QSqlQuery query) : query_(std::move(query)) {
    const QSqlRecord record = query_.record();
    for (int i = 0; i < record.count(); ++i)
        columns_.push_back({record.fieldName(i), typeOfMeta(record.field(i).metaType().id())});
}

// Any meta type not listed here, such as Bool or QTime, gives Unknown.
FieldType QtSqlCursor::typeOfMeta(int metaType) {
    switch (metaType) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::QString:
        return FieldType::String;
    default:
        return FieldType::Unknown;
    }
}

bool QtSqlCursor::fetch(int maxRows, CellStore& store) {
    if (done_)
        return false;
    const int n = int(columns_.size());
    for (int count = 0; count < maxRows; ++count) {
        if (!query_.next()) {
            done_ = true;
            // next() also returns false on a failed read, and a valid last error tells that apart
            // from the end of the rows; done_ is already set, so later calls return false.
            if (query_.lastError().isValid())
                throw DatabaseError(query_.lastError().databaseText());
            break;
        }
        const size_t row = store.appendRow();
        for (int c = 0; c < n; ++c) {
            const QVariant v = query_.value(c);
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
                store.setValue(row, c, v.isNull() ? QVariant() : QVariant(v.toLongLong()));
                break;
            // A date D becomes D at 00:00:00, which fits the DateTime type that typeOfMeta gives a
            // QDate column; a null date stays an invalid QVariant.
            case QMetaType::QDate:
                store.setValue(row, c,
                               v.isNull() ? QVariant() : QVariant(QDateTime(v.toDate(), QTime(0, 0))));
                break;
            default:
                store.setValue(row, c, v);
            }
        }
    }
    // A batch that stopped at exactly maxRows returns true even if no rows remain, and the next
    // call finds the end.
    return !done_;
}

} // namespace db
