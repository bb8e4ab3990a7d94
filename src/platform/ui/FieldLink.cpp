#include "FieldLink.h"

#include "DataSource.h"

namespace ui {

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setDataSource(DataSource* source) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    dataSource_ = source;
    if (source) {
        connections_ << connect(source, &DataSource::dataChanged, this, &FieldLink::refresh)
                     << connect(source, &DataSource::updatingRecord, this, &FieldLink::updateRecord)
                     << connect(source, &QObject::destroyed, this, &FieldLink::refresh);
    }
    emit refresh();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    emit refresh();
}

db::Field* FieldLink::field() const {
    return dataSource_ ? dataSource_->field(fieldName_) : nullptr;
}

bool FieldLink::isEditing() const {
    return dataSource_ && dataSource_->dataSet() && dataSource_->dataSet()->isEditing();
}

bool FieldLink::requestEdit() {
    return dataSource_ && field() && dataSource_->requestEdit();
}

} // namespace ui
