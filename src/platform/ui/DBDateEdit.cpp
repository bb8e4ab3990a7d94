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
        if (showing_)
            return;
        // A date picked from the calendar: the same rule as typing.
        bool allowed = false;
        guarded([&] { allowed = link_.requestEdit(); });
        if (allowed)
            pending_ = true;
        else
            QMetaObject::invokeMethod(
                this, [this] { showField(); }, Qt::QueuedConnection);
    });
}

void DBDateEdit::updateRecord() {
    // A date still being typed becomes the edit's value first, as leaving the edit makes it.
    if (!isReadOnly())
        interpretText();
    if (!pending_)
        return;
    pending_ = false;
    db::Field* f = field();
    if (!f || !link_.isEditing())
        return;
    const QDate date = value();
    f->setValue(date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant());
}

void DBDateEdit::showField() {
    const db::Field* f = field();
    showing_ = true;
    setValue(f && !f->isNull() ? f->asDateTime().date() : QDate());
    showing_ = false;
    pending_ = false;
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool changing = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                          key == Qt::Key_PageDown || key == Qt::Key_Delete || key == Qt::Key_Backspace ||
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

void DBDateEdit::wheelEvent(QWheelEvent* event) {
    if (!link_.isEditing()) {
        event->ignore();
        return;
    }
    DateEdit::wheelEvent(event);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event) {
    DateEdit::focusOutEvent(event);
    link_.leave(event);
}

} // namespace ui
