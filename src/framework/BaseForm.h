#pragma once
// What the four base windows share: the toolbar strip across the top, the window body under it,
// caption, border, font, centring on the screen, key preview and the exit handler.
//
// A base window is a QDialog, so one class serves both uses: show() opens it modeless and
// ui::ModalRunner::exec() modally, with done()/result() as its modal result. The dialog's own
// keys are switched off (Esc does not reject, Enter does not press a default button): the windows'
// key rules decide what Esc and Enter do.

#include "platform/ui/ToolbarStrip.h"

#include <QDialog>

class QKeyEvent;

namespace ui {
class KeyPreview;
class PopupMenu;
class SpeedButton;
class ToolBar;
} // namespace ui

class BaseForm : public QDialog {
    Q_OBJECT
public:
    enum class BorderStyle { Single, Sizeable };

    static QString defaultCaption() { return QStringLiteral("<Inserir um Título>"); }

    BorderStyle borderStyle() const { return borderStyle_; }
    bool keyPreview() const { return keyPreview_ != nullptr; }
    /// The strip's button row, where a window puts its own buttons.
    ui::ToolBar* toolBar() const;
    /// The area under the toolbar strip, where a window puts its controls.
    QWidget* body() const { return body_; }

    /// Closes the window. A window that adds an exit button binds it here.
    virtual void B_SairClick();

protected:
    BaseForm(ui::ToolbarStrip::Generation generation, QWidget* parent);

    void setBorderStyle(BorderStyle style);
    /// Key preview on: FormKeyPress() sees every key before the focused control.
    void setKeyPreview(bool on);
    /// Key preview handler; true consumes the key. Passes every key in the base.
    virtual bool FormKeyPress(QKeyEvent* event);
    void setWindowTextColor(const QColor& color);

    /// Lets the application process the events that are waiting (so that the window that opened
    /// this one finishes painting) before the derived window's own creation work.
    void FormCreate();

    /// The exit controls of the single windows: B_Sair as the first button, and PopupMenu3 with
    /// Sair1, whose shortcut Esc clicks B_Sair.
    struct ExitControls {
        ui::SpeedButton* button = nullptr;
        ui::PopupMenu* menu = nullptr;
        QAction* menuItem = nullptr;
    };
    /// Texts in the window's language of writing; shown in the session's language (context BaseForm).
    struct ExitTexts {
        const char* hint = "";
        int width = 0;
        const char* menuCaption = "";
        bool glyphAboveText = false;
    };
    ExitControls addExitControls(const ExitTexts& texts);

    /// The Enter rule of the single windows: in a data grid the next column is selected and the key
    /// passes on; in a multi-line text box, when it keeps Enter, nothing happens; anywhere else the
    /// focus moves to the next control and the key is consumed. Other keys pass.
    bool enterMovesOn(QKeyEvent* event, bool multiLineKeepsEnter);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    ui::ToolbarStrip* Panel_ToolBar;
    ui::ToolBar* ToolBar1;

private:
    void applyWindowFlags();
    void retranslateExitControls();

    ExitControls exitControls_;
    ExitTexts exitTexts_;
    QWidget* body_;
    BorderStyle borderStyle_ = BorderStyle::Single;
    ui::KeyPreview* keyPreview_ = nullptr;
    bool placed_ = false;
};
