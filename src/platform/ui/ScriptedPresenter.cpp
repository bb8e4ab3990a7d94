/*
 * Implements the scripted test presenter. The constructor installs it and keeps the presenter it
 * replaced, and the destructor puts that one back. Each message, input box or beep appends a
 * Record. Questions and input boxes take script entries from the front, in call order.
 */
#include "ScriptedPresenter.h"

namespace ui {

ScriptedPresenter::ScriptedPresenter() : previous_(Messages::setPresenter(this)) {}

ScriptedPresenter::~ScriptedPresenter() {
    Messages::setPresenter(previous_);
}

void ScriptedPresenter::answer(Button button) {
    script_.push_back({button, {}});
}

void ScriptedPresenter::answerText(const QString& text) {
    script_.push_back({Button::Ok, text});
}

void ScriptedPresenter::cancelInput() {
    script_.push_back({Button::Cancel, {}});
}

QStringList ScriptedPresenter::texts() const {
    QStringList result;
    for (const Record& record : records_)
        result << record.call.text;
    return result;
}

MessageCall ScriptedPresenter::last() const {
    return records_.isEmpty() ? MessageCall{} : records_.last().call;
}

void ScriptedPresenter::clear() {
    script_.clear();
    records_.clear();
    unanswered_.clear();
}

// OK-only boxes leave the script alone, so queued answers line up with questions only. E.g. after
// answer(Yes), an info box and then a Yes/No question, the question gets Yes.
Button ScriptedPresenter::showMessage(const MessageCall& call) {
    Button answer = Button::Ok;
    if (call.buttons != Buttons::Ok) {
        if (script_.empty()) {
            unanswered_ << call.text;
            answer = call.buttons == Buttons::YesNo ? Button::No : Button::Cancel;
        } else {
            answer = script_.front().button;
            script_.pop_front();
        }
    }
    records_.append({call, answer, std::nullopt});
    return answer;
}

// An input box uses up one entry whatever its button. A queued button other than Ok returns no
// text, so answer(Button::No) cancels the box.
std::optional<QString> ScriptedPresenter::askText(const MessageCall& call) {
    std::optional<QString> result;
    Button answer = Button::Cancel;
    if (script_.empty()) {
        unanswered_ << call.text;
    } else {
        answer = script_.front().button;
        if (answer == Button::Ok)
            result = script_.front().text;
        script_.pop_front();
    }
    records_.append({call, answer, result});
    return result;
}

void ScriptedPresenter::beep() {
    MessageCall call;
    call.kind = MessageKind::Beep;
    records_.append({call, Button::Ok, std::nullopt});
}

} // namespace ui
