#include "DBDateEdit.h"

#include "DataSource.h"
#include "Guard.h"
#include "platform/db/Field.h"

#include <QKeyEvent>

namespace ui {

DBDateEdit::DBDateEdit(const QString& objectName, QWidget* parent)
    : DateEdit(objectName, parent), link_(this) {
    connect(&link_, &FieldLink::refresh, this, [this] {
        if (!(pending_ && link_.isEditing()))
            showField();
    });
    link_.setWriter([this] { updateRecord(); });
    connect(this, &DateEdit::valueEdited, this, [this] {
        // Keys ask for edit state before they change the text; a date picked from the calendar or
        // pasted from the menu follows the same rule. Pending first, so that the edit state's
        // refresh keeps what was just typed.
        pending_ = true;
        bool allowed = false;
        guarded([&] { allowed = link_.requestEdit(); });
        if (!allowed) {
            pending_ = false;
            QMetaObject::invokeMethod(
                this, [this] { showField(); }, Qt::QueuedConnection);
        }
    });
}

void DBDateEdit::updateRecord() {
    if (!pending_)
        return;
    pending_ = false;
    db::Field* f = field();
    if (!f || !link_.isEditing())
        return;
    try {
        if (isEmpty())
            f->clear();
        else
            link_.writeText(typedText()); // read as dd/mm/yyyy: 31/02/2026 is refused
    } catch (...) {
        pending_ = true; // the text stays for the user to correct
        throw;
    }
}

void DBDateEdit::showField() {
    const db::Field* f = field();
    const QDate date = f && !f->isNull() ? f->asDateTime().date() : QDate();
    // The same date keeps the caret and the selection where the user has them: the first key's
    // request for edit state shows the field again just before that key changes the text.
    if (date != value() || (!date.isValid() && !isEmpty()))
        setValue(date);
    pending_ = false;
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool changing = event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
                          event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace ||
                          (!event->text().isEmpty() && event->text().at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (changing && !isReadOnly() && link_.dataSource() && !pending_) {
        bool allowed = false;
        guarded([&] { allowed = link_.requestEdit(); });
        if (!allowed) {
            event->accept();
            return;
        }
    }
    DateEdit::keyPressEvent(event);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event) {
    DateEdit::focusOutEvent(event);
    link_.leave(event);
}

} // namespace ui
