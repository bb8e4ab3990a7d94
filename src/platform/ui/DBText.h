#pragma once
// Data-bound read-only text (TDBText): a label showing its field's display text.

#include "FieldLink.h"

#include <QLabel>

namespace ui {

class DataSource;

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(const QString& objectName = {}, QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }

private:
    void showField();

    FieldLink link_;
};

} // namespace ui
