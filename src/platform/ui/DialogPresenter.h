#pragma once
// The real presenter: QMessageBox and QInputDialog, shown through the modal runner.

#include "Messages.h"

namespace ui {

class DialogPresenter : public MessagePresenter {
public:
    Button showMessage(const MessageCall& call) override;
    std::optional<QString> askText(const MessageCall& call) override;
    void beep() override;
};

} // namespace ui
