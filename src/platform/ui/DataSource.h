#pragma once
// Links data-bound controls to a dataset: they show its current record and write into it. With
// automatic edit on, typing in a bound control puts the dataset into edit state by itself. Before
// the dataset posts, the data source has every bound control write the input typed into it and not
// yet written, whatever kind of control it is.

#include "platform/db/Dataset.h"
#include "platform/db/PendingInput.h"

#include <QObject>
#include <QPointer>

namespace ui {

class FieldLink;

class DataSource : public QObject, public db::PendingInput {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    db::Dataset* dataSet() const { return dataSet_; }
    void setDataSet(db::Dataset* dataset);

    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    /// Puts the dataset into edit state when automatic edit allows it; false when the control must
    /// not change the field (no dataset, closed, or automatic edit off while browsing).
    bool requestEdit();

    /// The field of that name when the dataset is open, else nullptr.
    db::Field* field(const QString& name) const;

    /// Makes every bound control write the input typed into it and not yet written into its field.
    /// The dataset asks for it before each post; a window asks for it before it decides anything on
    /// the record's values. Throws RefusedInput for input a field cannot take; it stays in its
    /// control.
    void updateRecord();
    void writePendingInput() override { updateRecord(); }

    /// A number that changes whenever the dataset shows another record: a move, the rows read
    /// again, a new record begun. A bound control compares it to tell the record it was entered on.
    quint64 recordSerial() const { return recordSerial_; }

    /// Called by the links of the bound controls as they bind and unbind.
    void addLink(FieldLink* link);
    void removeLink(FieldLink* link);

signals:
    /// The current record, its values or the dataset's state changed: bound controls refresh.
    void dataChanged();
    void stateChanged();
    void dataSetChanged();

private:
    QPointer<db::Dataset> dataSet_;
    bool autoEdit_ = true;
    QList<QMetaObject::Connection> connections_;
    QList<QPointer<FieldLink>> links_;
    quint64 recordSerial_ = 0;
    db::Dataset::State lastState_ = db::Dataset::State::Inactive;
};

} // namespace ui
