#pragma once
// Base window of the second generation: the toolbar strip with its spacer before the first
// button; fixed border, centred on the screen, "MS Sans Serif" 8 point in white, no key preview.

#include "BaseForm.h"

class TF_Global_Form5 : public BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
};
