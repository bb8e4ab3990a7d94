#pragma once
// Message presenter for tests: records every call and answers from a script instead of showing
// anything. Installs itself while it lives and puts the previous presenter back afterwards.
//
// Boxes with only an OK button answer Ok without using the script. Questions (more than one button)
// and input boxes take the next scripted answer; with the script empty they are listed in
// unanswered() and get the negative answer (Cancel, or No for Yes/No; an input box is cancelled).

#include "Messages.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace ui {

class ScriptedPresenter : public MessagePresenter {
public:
    /// One recorded call with the answer it got.
    struct Record {
        MessageCall call;
        Button answer = Button::Ok;
        std::optional<QString> input; // input boxes: the text returned, empty when cancelled
    };

    ScriptedPresenter();
    ~ScriptedPresenter() override;
    ScriptedPresenter(const ScriptedPresenter&) = delete;
    ScriptedPresenter& operator=(const ScriptedPresenter&) = delete;

    /// Queues the button the next question answers with.
    void answer(Button button);
    /// Queues the text the next input box returns (as if typed and confirmed).
    void answerText(const QString& text);
    /// Queues a cancel for the next input box.
    void cancelInput();

    const QList<Record>& records() const { return records_; }
    /// Texts of the recorded calls in order (beeps record an empty text).
    QStringList texts() const;
    /// The last recorded call; a default call when nothing was recorded.
    MessageCall last() const;
    /// Questions and input boxes that found the script empty.
    const QStringList& unanswered() const { return unanswered_; }
    int pendingAnswers() const { return int(script_.size()); }
    void clear();

    Button showMessage(const MessageCall& call) override;
    std::optional<QString> askText(const MessageCall& call) override;
    void beep() override;

private:
    struct Scripted {
        Button button;
        QString text;
    };
    std::deque<Scripted> script_;
    QList<Record> records_;
    QStringList unanswered_;
    MessagePresenter* previous_ = nullptr;
};

} // namespace ui
