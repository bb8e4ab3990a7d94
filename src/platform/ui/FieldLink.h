#pragma once
// What a data-bound control holds: its data source and the name of its field. It tells the control
// when to show the field anew and when to write its pending text, so every bound control follows
// the data source the same way.

#include "DataSource.h"

#include <QObject>
#include <QPointer>

namespace db {
class Field;
}

namespace ui {

class DataSource;

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    DataSource* dataSource() const { return dataSource_; }
    void setDataSource(DataSource* source);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    /// The bound field, or nullptr (no source, dataset closed, no field of that name).
    db::Field* field() const;
    /// True while the dataset is in edit or insert state.
    bool isEditing() const;
    /// Asks the data source for edit state (see DataSource::requestEdit).
    bool requestEdit();

signals:
    /// Record, values, state or binding changed: the control shows the field anew.
    void refresh();
    /// The data source asks for pending text to be written into the field.
    void updateRecord();

private:
    QPointer<DataSource> dataSource_;
    QString fieldName_;
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
