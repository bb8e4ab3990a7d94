#include "ScriptedPresenter.h"

namespace ui {

ScriptedPresenter::ScriptedPresenter() : m_previous(Messages::setPresenter(this)) {}

ScriptedPresenter::~ScriptedPresenter() {
    Messages::setPresenter(m_previous);
}

void ScriptedPresenter::answer(Button button) {
    m_script.push_back({button, {}});
}

void ScriptedPresenter::answerText(const QString& text) {
    m_script.push_back({Button::Ok, text});
}

void ScriptedPresenter::cancelInput() {
    m_script.push_back({Button::Cancel, {}});
}

QStringList ScriptedPresenter::texts() const {
    QStringList result;
    for (const Record& record : m_records)
        result << record.call.text;
    return result;
}

MessageCall ScriptedPresenter::last() const {
    return m_records.isEmpty() ? MessageCall{} : m_records.last().call;
}

void ScriptedPresenter::clear() {
    m_script.clear();
    m_records.clear();
    m_unanswered.clear();
}

Button ScriptedPresenter::showMessage(const MessageCall& call) {
    Button answer = Button::Ok;
    if (call.buttons != Buttons::Ok) {
        if (m_script.empty()) {
            m_unanswered << call.text;
            answer = call.buttons == Buttons::YesNo ? Button::No : Button::Cancel;
        } else {
            answer = m_script.front().button;
            m_script.pop_front();
        }
    }
    m_records.append({call, answer, std::nullopt});
    return answer;
}

std::optional<QString> ScriptedPresenter::askText(const MessageCall& call) {
    std::optional<QString> result;
    Button answer = Button::Cancel;
    if (m_script.empty()) {
        m_unanswered << call.text;
    } else {
        answer = m_script.front().button;
        if (answer == Button::Ok)
            result = m_script.front().text;
        m_script.pop_front();
    }
    m_records.append({call, answer, result});
    return result;
}

void ScriptedPresenter::beep() {
    MessageCall call;
    call.kind = MessageKind::Beep;
    m_records.append({call, Button::Ok, std::nullopt});
}

} // namespace ui
