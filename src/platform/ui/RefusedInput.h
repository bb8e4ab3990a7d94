#pragma once
// Input typed into a bound control that its field cannot take (letters in a number). The message is
// the user's: short, in the user's language, naming the field by the label the window shows for
// it. Every handler's guard shows it in an error box; the input stays in the control.

#include <QString>

#include <stdexcept>

namespace ui {

class RefusedInput : public std::runtime_error {
public:
    explicit RefusedInput(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace ui
