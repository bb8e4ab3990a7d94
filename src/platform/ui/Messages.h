#pragma once
// The one message service: information, warning, error and confirmation boxes, input boxes and
// the short beep. Every window goes through it, so a test can install a presenter that records
// each call and answers from a script (see ScriptedPresenter).

#include <QString>

#include <optional>

namespace ui {

enum class MessageKind { Information, Warning, Error, Confirmation, Input, Beep };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Button { Ok, Cancel, Yes, No };

/// One request to the user as the presenter receives it.
struct MessageCall {
    MessageKind kind = MessageKind::Information;
    QString title; // the application title when the caller gave none
    QString text;  // the message, or the prompt of an input box
    Buttons buttons = Buttons::Ok;
    QString defaultText; // input boxes only
};

/// Shows message boxes and input boxes; replaceable for tests.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    /// Shows a box of kind Information, Warning, Error or Confirmation and returns the button pressed.
    virtual Button showMessage(const MessageCall& call) = 0;
    /// Shows an input box; empty when cancelled.
    virtual std::optional<QString> askText(const MessageCall& call) = 0;
    virtual void beep() = 0;
};

class Messages {
public:
    static Button information(const QString& text, const QString& title = {});
    static Button warning(const QString& text, const QString& title = {});
    static Button error(const QString& text, const QString& title = {});
    static Button confirmation(const QString& text, Buttons buttons = Buttons::YesNo,
                               const QString& title = {});
    /// Any box: kind, exact text and buttons.
    static Button show(MessageKind kind, const QString& text, Buttons buttons, const QString& title = {});
    /// Input box with caption, prompt and default text; the typed text, or empty when cancelled.
    static std::optional<QString> input(const QString& caption, const QString& prompt,
                                        const QString& defaultText = {});
    static void beep();

    /// Title used when a caller gives none: the application's display name.
    static QString applicationTitle();

    /// Installs a presenter (nullptr restores the real dialogs) and returns the previous one.
    /// The caller keeps ownership.
    static MessagePresenter* setPresenter(MessagePresenter* presenter);
    static MessagePresenter* presenter();
};

} // namespace ui
