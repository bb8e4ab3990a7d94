#pragma once
// Base window of the first generation: the toolbar strip only; fixed border, centred on the
// screen, "MS Sans Serif" 8 point in the window-text colour, no key preview.

#include "BaseForm.h"

class TF_Global_Form : public BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);
};
