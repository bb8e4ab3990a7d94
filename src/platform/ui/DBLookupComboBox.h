#pragma once
// Lookup combo box (TDBLookupComboBox): a drop-down list of the rows of a list dataset, showing its
// list field(s) and standing for the row's key field. Bound to a field of another data source, the
// chosen key is written into that field; unbound, the key is held by the combo. Either way, choosing
// an entry or setting the key by code makes that row the list dataset's current row.

#include "DataSource.h"
#include "FieldLink.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace ui {

class DataSource;

class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(const QString& objectName = {}, QWidget* parent = nullptr);

    /// The list rows: their data source, key field and shown field(s) ("A;B": the first is shown
    /// in the box, all of them in the drop-down list).
    DataSource* listSource() const { return listSource_; }
    void setListSource(DataSource* source);
    QString keyField() const { return keyField_; }
    void setKeyField(const QString& name);
    QString listField() const { return listField_; }
    void setListField(const QString& names);

    /// Optional binding: the field that receives the chosen key.
    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }

    /// The chosen key; null when none.
    QVariant keyValue() const { return keyValue_; }
    /// Chooses the entry of that key by code (the list dataset moves to it; a bound field is not
    /// written). A key that is in no row empties the box.
    void setKeyValue(const QVariant& key);
    /// Shown text of the chosen entry.
    QString text() const { return currentText(); }

signals:
    /// The user chose an entry (OnClick): list dataset moved, bound field written.
    void clicked();

private:
    void reloadList();
    void chooseRow(int index);
    void showKey();
    void locateListRow();
    int indexOfKey(const QVariant& key) const;

    QPointer<DataSource> listSource_;
    QString keyField_;
    QString listField_;
    FieldLink link_;
    QVariant keyValue_;
    bool loading_ = false;
    QList<QMetaObject::Connection> listConnections_;
};

} // namespace ui
