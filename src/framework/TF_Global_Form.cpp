/*
 * Base window built on the first-generation toolbar strip.
 */
#include "TF_Global_Form.h"

TF_Global_Form::TF_Global_Form(QWidget* parent) : BaseForm(ui::ToolbarStrip::Generation::First, parent) {}
