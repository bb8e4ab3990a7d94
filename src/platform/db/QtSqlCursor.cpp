#include "QtSqlCursor.h"

#include "DatabaseError.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QDateTime>

namespace db {

QtSqlCursor::QtSqlCursor(QSqlQuery query) : query_(std::move(query)) {
    const QSqlRecord record = query_.record();
    for (int i = 0; i < record.count(); ++i)
        columns_.push_back({record.fieldName(i), typeOfMeta(record.field(i).metaType().id())});
}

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

bool QtSqlCursor::fetch(int maxRows, std::vector<std::vector<QVariant>>& out) {
    if (done_)
        return false;
    const int n = int(columns_.size());
    for (int count = 0; count < maxRows; ++count) {
        if (!query_.next()) {
            done_ = true;
            if (query_.lastError().isValid())
                throw DatabaseError(query_.lastError().databaseText());
            break;
        }
        std::vector<QVariant> row(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            QVariant v = query_.value(c);
            if (v.typeId() == QMetaType::QDate)
                v = QDateTime(v.toDate(), QTime(0, 0));
            row[size_t(c)] = v.isNull() ? QVariant() : v;
        }
        out.push_back(std::move(row));
    }
    return !done_;
}

} // namespace db
