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

    /// The field of that name when the dataset is open, else nullptr.
    db::Field* field(const QString& name) const;

    /// Makes every bound control write the text typed into it and not yet written (the focused
    /// edit's pending text) into its field. A window calls it before a post from a button or a
    /// shortcut, or from the dataset's beforePost.
    void updateRecord();

signals:
    /// The current record, its values or the dataset's state changed: bound controls refresh.
    void dataChanged();
    void stateChanged();
    void dataSetChanged();
    /// Sent by updateRecord(): bound controls with pending text write it now.
    void updatingRecord();

private:
    QPointer<db::Dataset> dataSet_;
    bool autoEdit_ = true;
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
