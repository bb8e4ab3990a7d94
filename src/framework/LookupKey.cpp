/*
 * Turns an unmodified F3 into a click on the lookup button, unless the edit is read-only or the
 * button's state rules it out.
 */
#include "LookupKey.h"

#include "platform/ui/SpeedButton.h"

#include <QKeyEvent>
#include <QLineEdit>

bool clickLookupOnF3(const QKeyEvent* event, const QLineEdit* edit, ui::SpeedButton* button,
                     LookupButtonState heed) {
    if (event->key() != Qt::Key_F3 || event->modifiers() != Qt::NoModifier)
        return false;
    if (edit->isReadOnly())
        return true;
    if (heed == LookupButtonState::Any || button->isEnabled())
        button->click();
    return true;
}
