/*
 * Stands between a dataset and its bound controls: it relays the dataset's row, value and state
 * signals as dataChanged and stateChanged and counts record changes in recordSerial_. It registers
 * itself with the dataset as a pending input so updateRecord runs before posts. Bound controls'
 * FieldLinks join through addLink and removeLink, and updateRecord has each one write its input.
 */
#include "DataSource.h"

#include "FieldLink.h"
#include "platform/db/Dataset.h"

namespace ui {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource() {
    // Removes itself from the pending inputs it joined in setDataSet.
    if (dataSet_)
        dataSet_->removePendingInput(this);
}

void DataSource::setDataSet(db::Dataset* dataset) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    // The old dataset stops asking this source for input before the switch.
    if (dataSet_)
        dataSet_->removePendingInput(this);
    dataSet_ = dataset;
    // Bumped so controls treat input typed on the previous dataset as belonging to another record.
    ++recordSerial_;
    lastState_ = dataset ? dataset->state() : db::Dataset::State::Inactive;
    if (dataset) {
        dataset->addPendingInput(this);
        const auto anotherRecord = [this] { ++recordSerial_; };
        connections_ << connect(dataset, &db::Dataset::rowsReset, this, anotherRecord)
                     << connect(dataset, &db::Dataset::currentRowChanged, this, anotherRecord)
                     << connect(dataset, &db::Dataset::stateChanged, this, [this] {
                            // A post leaves the record it stored current; an insert begins another.
                            const db::Dataset::State state = dataSet_->state();
                            // Only entering Insert from another state bumps: Browse to Insert
                            // bumps, while Insert back to Browse after a post keeps the stored
                            // record's number.
                            if (state == db::Dataset::State::Insert && lastState_ != state)
                                ++recordSerial_;
                            lastState_ = state;
                        });
        connections_ << connect(dataset, &db::Dataset::rowsReset, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::currentRowChanged, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::rowChanged, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::insertingRowChanged, this, &DataSource::dataChanged)
                     << connect(dataset, &db::Dataset::stateChanged, this, &DataSource::stateChanged)
                     << connect(dataset, &db::Dataset::stateChanged, this, &DataSource::dataChanged);
    }
    // dataSetChanged goes first so listeners rebind before they refresh.
    emit dataSetChanged();
    emit dataChanged();
}

bool DataSource::requestEdit() {
    if (!dataSet_ || !dataSet_->isOpen())
        return false;
    // Already editing allows the change whatever autoEdit_ says.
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
    const QList<QPointer<FieldLink>> links = links_; // a write may bind or unbind controls
    for (const QPointer<FieldLink>& link : links)
        if (link)
            link->writePending();
}

void DataSource::addLink(FieldLink* link) {
    // A link already present is not added twice.
    if (!links_.contains(link))
        links_ << link;
}

void DataSource::removeLink(FieldLink* link) {
    links_.removeAll(link);
}

} // namespace ui
