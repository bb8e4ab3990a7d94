#pragma once
// Second-generation window with an exit: B_Sair (glyph above the text), Esc through
// PopupMenu3/Sair1, and Enter as a move to the next field except in a multi-line text box, where it
// starts a new line. Sizable, system menu and minimise box; black window text.

#include "TF_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    /// Performs a click of B_Sair, so Esc does whatever the exit button does.
    void Sair1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;

    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu3;
    QAction* Sair1;
};
