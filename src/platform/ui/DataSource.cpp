#include "DataSource.h"

#include "platform/db/Dataset.h"

namespace ui {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

void DataSource::setDataSet(db::Dataset* dataset) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    dataSet_ = dataset;
    if (dataset) {
        connections_ << connect(dataset, &db::Dataset::rowsReset, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::currentRowChanged, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::rowChanged, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::insertingRowChanged, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::stateChanged, this, &DataSource::stateChanged)
                     << connect(dataset, &db::Dataset::stateChanged, this, &DataSource::dataChanged);
    }
    emit dataSetChanged();
    emit dataChanged();
}

bool DataSource::requestEdit() {
    if (!dataSet_ || !dataSet_->isOpen())
        return false;
    if (dataSet_->isEditing())
        return true;
    if (!autoEdit_)
        return false;
    dataSet_->edit();
    return true;
}

db::Field* DataSource::field(const QString& name) const {
    if (!dataSet_ || !dataSet_->isOpen() || name.isEmpty())
        return nullptr;
    return dataSet_->findField(name);
}

void DataSource::updateRecord() {
    emit updatingRecord();
}

} // namespace ui
