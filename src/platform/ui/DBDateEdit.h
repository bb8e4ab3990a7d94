#pragma once
// Data-bound date edit (TcxDBDateEdit): a DateEdit whose date is the date part of its field. The
// typed date is written into the field when the edit is left or when its data source asks for
// pending input (before every post of the dataset, and when a window decides whether the record
// changed). A text that is no date (31/02/2026, a date half typed) is refused with a message in the
// user's language naming the field, and stays in the edit to be corrected; an emptied edit writes
// null. Typing with automatic edit off while browsing does nothing.

#include "DateEdit.h"
#include "FieldLink.h"

#include <functional>

namespace db {
class Field;
}

namespace ui {

class DataSource;

class DBDateEdit : public DateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(const QString& objectName = {}, QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    db::Field* field() const { return link_.field(); }

    void setOnExit(std::function<void()> handler) { link_.setOnExit(std::move(handler)); }
    std::function<void()> onExit() const { return link_.onExit(); }

    bool hasPendingValue() const { return pending_; }
    /// Writes a pending date into the field (midnight; empty writes null); throws RefusedInput for
    /// a text that is no date, which stays in the edit.
    void updateRecord();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();

    FieldLink link_;
    bool pending_ = false;
};

} // namespace ui
