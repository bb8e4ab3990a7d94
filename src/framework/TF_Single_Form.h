#pragma once
// First-generation window with an exit: B_Sair, Esc through PopupMenu3/Sair1, and Enter as a move
// to the next field (also out of a multi-line text box). Sizable, system menu and minimise box.

#include "TF_Global_Form.h"

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    /// Performs a click of B_Sair, so Esc does whatever the exit button does.
    void Sair1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;

    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu3;
    QAction* Sair1;
};
