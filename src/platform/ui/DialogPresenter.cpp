/*
 * Implements the message presenter with real Qt dialogs, each shown through ModalRunner over the
 * active window. Message kinds and button sets are mapped to QMessageBox icons and standard
 * buttons, and the clicked standard button is mapped back to a Button; closing the box without a
 * button gives the answer Esc would. askText returns std::nullopt for a cancelled dialog, so
 * callers can tell cancel from an accepted empty text.
 */
#include "DialogPresenter.h"

#include "ModalRunner.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

// Any kind without its own case, such as a plain information message, gets the information icon.
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

// Ok and any unlisted value fall through to a single Ok button.
QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The answer when the box is closed without a button: what Esc would choose.
Button escapeAnswer(Buttons buttons) {
    // A Yes/No box has no Cancel, so closing it counts as No.
    switch (buttons) {
    case Buttons::YesNo:
        return Button::No;
    case Buttons::Ok:
        return Button::Ok;
    default:
        return Button::Cancel;
    }
}

// Texts written with carriage returns between their lines show those lines.
QString shownText(QString text) {
    // Pairs are replaced first, so "a\r\nb" becomes "a\nb"; replacing single carriage returns
    // first would give "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

Button DialogPresenter::showMessage(const MessageCall& call) {
    QMessageBox box(iconOf(call.kind), call.title, shownText(call.text), standardButtons(call.buttons),
                    QApplication::activeWindow());
    ModalRunner::exec(&box);
    // clickedButton is null when the box was closed without a button, and that maps to no standard
    // button, so the default case answers it.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Button::Ok;
    case QMessageBox::Yes:
        return Button::Yes;
    case QMessageBox::No:
        return Button::No;
    case QMessageBox::Cancel:
        return Button::Cancel;
    default:
        return escapeAnswer(call.buttons);
    }
}

std::optional<QString> DialogPresenter::askText(const MessageCall& call) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(call.title);
    dialog.setLabelText(call.text);
    dialog.setTextValue(call.defaultText);
    // Anything but Accepted counts as cancelled; an accepted empty text is still returned as a
    // value.
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void DialogPresenter::beep() {
    QApplication::beep();
}

} // namespace ui
