#pragma once
// Data-bound edit box (TDBEdit). Shows its field's display text, and while focused the field's edit
// text (numbers without thousands separators). Text typed into it is written into the field when
// the edit is left or when its data source asks for pending input (before every post of the
// dataset, and when a window decides whether the record changed). Text the field cannot read stays
// in the edit. Typing first asks the data source for edit state: with automatic edit off while
// browsing, keys that would change the text do nothing.
//
// A locked edit (read-only or disabled) is painted in the menu colour, an unlocked one in the
// window colour; a window that sets a colour of its own with paintLocked() after changing the state
// keeps it until the next state change.

#include "FieldLink.h"

#include <QLineEdit>

#include <functional>

namespace db {
class Field;
}

namespace ui {

class DataSource;

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    /// Exit handler: runs inside the guard after the text was written into the field.
    using ExitHandler = std::function<void()>;
    /// Key-down handler: sees each key before the edit; true consumes it.
    using KeyDownHandler = std::function<bool(QKeyEvent* event)>;

    explicit DBEdit(const QString& objectName = {}, QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    /// The bound field, or nullptr while the dataset is closed.
    db::Field* field() const { return link_.field(); }

    /// The exit handler (DBEdit1Exit); one at a time, replaced by the next call.
    void setOnExit(ExitHandler handler) { link_.setOnExit(std::move(handler)); }
    ExitHandler onExit() const { return link_.onExit(); }
    void setOnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

    /// True while the edit holds typed text not yet written into the field.
    bool hasPendingText() const { return pending_; }
    /// Writes pending text into the field; throws RefusedInput for text the field cannot read.
    void updateRecord();
    /// Shows the field anew, dropping pending text.
    void reset();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void showField();
    bool changesText(const QKeyEvent* event) const;

    FieldLink link_;
    KeyDownHandler onKeyDown_;
    bool pending_ = false;
    bool showing_ = false;         // setText by the edit itself, not typing
    bool selectOnRelease_ = false; // a number entered and not typed into yet: a click selects it all
};

} // namespace ui
