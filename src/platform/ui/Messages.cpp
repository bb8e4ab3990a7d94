/*
 * Sends every message box and input box through one presenter: the installed one if set, otherwise
 * a dialog-based presenter created on first use. Each public call fills a MessageCall, using the
 * application's display name as title when none is given, and hands it to that presenter.
 */
#include "Messages.h"

#include "DialogPresenter.h"

#include <QGuiApplication>

namespace ui {

namespace {

// A raw pointer that is not owned: whoever installs a presenter must keep it alive until it is
// replaced or removed.
MessagePresenter*& installedPresenter() {
    static MessagePresenter* presenter = nullptr;
    return presenter;
}

MessagePresenter& activePresenter() {
    // Built on first use only, so code that always installs its own presenter never creates the
    // dialog presenter.
    static DialogPresenter dialogs;
    MessagePresenter* installed = installedPresenter();
    return installed ? *installed : dialogs;
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? Messages::applicationTitle() : title;
}

} // namespace

Button Messages::information(const QString& text, const QString& title) {
    return show(MessageKind::Information, text, Buttons::Ok, title);
}

Button Messages::warning(const QString& text, const QString& title) {
    return show(MessageKind::Warning, text, Buttons::Ok, title);
}

Button Messages::error(const QString& text, const QString& title) {
    return show(MessageKind::Error, text, Buttons::Ok, title);
}

Button Messages::confirmation(const QString& text, Buttons buttons, const QString& title) {
    return show(MessageKind::Confirmation, text, buttons, title);
}

Button Messages::show(MessageKind kind, const QString& text, Buttons buttons, const QString& title) {
    MessageCall call;
    call.kind = kind;
    call.title = titleOrDefault(title);
    call.text = text;
    call.buttons = buttons;
    return activePresenter().showMessage(call);
}

std::optional<QString> Messages::input(const QString& caption, const QString& prompt,
                                       const QString& defaultText) {
    MessageCall call;
    call.kind = MessageKind::Input;
    call.title = titleOrDefault(caption);
    call.text = prompt;
    // Input boxes always offer OK and Cancel; a cancel comes back as an empty optional.
    call.buttons = Buttons::OkCancel;
    call.defaultText = defaultText;
    return activePresenter().askText(call);
}

void Messages::beep() {
    activePresenter().beep();
}

QString Messages::applicationTitle() {
    return QGuiApplication::applicationDisplayName();
}

MessagePresenter* Messages::setPresenter(MessagePresenter* presenter) {
    MessagePresenter* previous = installedPresenter();
    // Returning the previous presenter lets a test put it back when it is done.
    installedPresenter() = presenter;
    return previous;
}

MessagePresenter* Messages::presenter() {
    return installedPresenter();
}

} // namespace ui
