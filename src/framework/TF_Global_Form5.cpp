/*
 * Base window built on the second-generation toolbar strip, white text.
 */
#include "TF_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : BaseForm(ui::ToolbarStrip::Generation::Second, parent) {
    setWindowTextColor(Qt::white);
}
