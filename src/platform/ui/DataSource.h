#pragma once
// Links data-bound controls to a dataset: they show its current record and write into it. With
// automatic edit on, typing in a bound control puts the dataset into edit state by itself.

#include "platform/db/Dataset.h"

#include <QObject>
#include <QPointer>

namespace ui {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);

    db::Dataset* dataSet() const { return dataSet_; }
    void setDataSet(db::Dataset* dataset);

    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    /// Puts the dataset into edit state when automatic edit allows it; false when the control must
    /// not change the field (no dataset, closed, or automatic edit off while browsing).
    bool requestEdit();

signals:
    /// The current record, its values or the dataset's state changed: bound controls refresh.
    void dataChanged();
    void stateChanged();
    void dataSetChanged();

private:
    QPointer<db::Dataset> dataSet_;
    bool autoEdit_ = true;
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
