/*
 * First-generation window with a sizable border, an exit button with its Esc menu item, and Enter
 * moving between fields.
 */
#include "TF_Single_Form.h"

#include "platform/ui/SpeedButton.h"

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setBorderStyle(BorderStyle::Sizeable);
    const ExitControls exit = addExitControls({QT_TRANSLATE_NOOP("BaseForm", "Cerra la pantalla"), 80,
                                               QT_TRANSLATE_NOOP("BaseForm", "&Salir"), false});
    B_Sair = exit.button;
    PopupMenu3 = exit.menu;
    Sair1 = exit.menuItem;
    setKeyPreview(true);
    // FormCreate runs only after the exit controls and key preview are in place.
    FormCreate();
}

void TF_Single_Form::Sair1Click() {
    B_Sair->click();
}

bool TF_Single_Form::FormKeyPress(QKeyEvent* event) {
    return enterMovesOn(event, false);
}
