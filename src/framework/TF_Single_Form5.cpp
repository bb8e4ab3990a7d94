/*
 * Second-generation window with a sizable border, black text, an exit button with its Esc menu
 * item, and Enter moving between fields.
 */
#include "TF_Single_Form5.h"

#include "platform/ui/SpeedButton.h"

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setBorderStyle(BorderStyle::Sizeable);
    // Overrides the white text set by TF_Global_Form5.
    setWindowTextColor(Qt::black);
    const ExitControls exit = addExitControls(
        {QT_TRANSLATE_NOOP("BaseForm", "Fechar a tela"), 65, QT_TRANSLATE_NOOP("BaseForm", "&Sair"), true});
    B_Sair = exit.button;
    PopupMenu3 = exit.menu;
    Sair1 = exit.menuItem;
    setKeyPreview(true);
    FormCreate();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent* event) {
    return enterMovesOn(event, true);
}
