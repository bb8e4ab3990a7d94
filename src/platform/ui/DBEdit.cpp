#include "DBEdit.h"

#include "ControlColours.h"
#include "DataSource.h"
#include "Guard.h"
#include "platform/db/Field.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace ui {

namespace {
constexpr int kUnlimited = 32767; // QLineEdit's own maximum length
} // namespace

DBEdit::DBEdit(const QString& objectName, QWidget* parent) : QLineEdit(parent), link_(this) {
    setObjectName(objectName);
    connect(&link_, &FieldLink::refresh, this, [this] {
        // Typed text survives changes to other fields of the record being edited; a new record,
        // a cancel or a post shows the field again.
        if (!(pending_ && link_.isEditing()))
            showField();
    });
    link_.setWriter([this] { updateRecord(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!showing_)
            pending_ = true;
    });
    paintLocked(this, false);
}

void DBEdit::updateRecord() {
    if (!pending_)
        return;
    pending_ = false;
    if (!field() || !link_.isEditing())
        return;
    try {
        link_.writeText(text());
    } catch (...) {
        pending_ = true; // the text stays for the user to correct
        throw;
    }
}

void DBEdit::reset() {
    pending_ = false;
    showField();
}

void DBEdit::showField() {
    db::Field* f = field();
    // A text takes at most its column's declared characters; the database would refuse more.
    const int most = f && f->dataType() == db::FieldType::String && f->size() > 0 ? f->size() : kUnlimited;
    if (maxLength() != most) {
        showing_ = true;
        setMaxLength(most);
        showing_ = false;
    }
    QString shown;
    if (f)
        shown = hasFocus() ? f->asString() : f->displayText();
    if (shown != text()) { // the same text keeps the cursor and selection where the user has them
        showing_ = true;
        setText(shown);
        showing_ = false;
    }
    pending_ = false;
}

bool DBEdit::changesText(const QKeyEvent* event) const {
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.at(0).isPrint();
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    selectOnRelease_ = false; // a click after typing places the caret
    if (onKeyDown_) {
        bool consumed = false;
        guarded([&] { consumed = onKeyDown_(event); });
        if (consumed) {
            event->accept();
            return;
        }
    }
    if (!isReadOnly() && changesText(event) && link_.dataSource() && !pending_) {
        bool allowed = false;
        guarded([&] { allowed = link_.requestEdit(); });
        if (!allowed) {
            event->accept(); // automatic edit off while browsing: the key changes nothing
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly() && link_.dataSource() && !pending_ && !link_.requestEdit()) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!pending_)
        showField(); // the edit text, without display formatting
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    // Entered by Tab, the whole text is selected (showing the field dropped Qt's selection); a code
    // or number is also selected whole by the first click, so that typing replaces it.
    if (reason != Qt::MouseFocusReason)
        selectAll();
    const db::Field* bound = field();
    selectOnRelease_ =
        bound && (bound->dataType() == db::FieldType::Integer || bound->dataType() == db::FieldType::Float);
    if (selectOnRelease_)
        selectAll();
}

void DBEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        selectAll();
    }
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectOnRelease_ = false;
    link_.leave(event, [this] {
        if (!pending_)
            showField();
    });
}

void DBEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
        paintLocked(this, isReadOnly() || !isEnabled());
}

} // namespace ui
