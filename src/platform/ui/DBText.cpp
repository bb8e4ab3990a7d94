/*
 * Shows the bound field's display text as plain text, refreshing on each FieldLink refresh, and
 * shows nothing when there is no field.
 */
#include "DBText.h"

#include "platform/db/Field.h"

namespace ui {

DBText::DBText(const QString& objectName, QWidget* parent) : QLabel(parent), link_(this) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    connect(&link_, &FieldLink::refresh, this, &DBText::showField);
}

void DBText::showField() {
    const db::Field* f = link_.field();
    setText(f ? f->displayText() : QString());
}

} // namespace ui
