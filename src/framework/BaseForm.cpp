/*
 * Builds the shell the base windows share: a vertical layout with the toolbar strip on top and a
 * stretching body below, the default caption and font, and window flags that follow the border
 * style. It also adds the optional exit button with its Esc menu item and re-applies their texts
 * when the language changes. It installs or removes key preview and applies the Enter rule that
 * moves focus. On first show it fixes the size of single-border windows and centres them. Derived
 * windows call the protected setters and FormCreate during their own construction.
 */
#include "BaseForm.h"

#include "platform/ui/FocusNavigation.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ScreenPlacement.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

// ToolBar1 is read from Panel_ToolBar in the initialiser list. This works because Panel_ToolBar is
// declared before ToolBar1 in the class.
BaseForm::BaseForm(ui::ToolbarStrip::Generation generation, QWidget* parent)
    : QDialog(parent), Panel_ToolBar(new ui::ToolbarStrip(generation, this)),
      ToolBar1(Panel_ToolBar->toolBar()), body_(new QWidget(this)) {
    setWindowTitle(defaultCaption());
    // "MS Sans Serif" is not found outside Windows; the style hint falls back to the system sans.
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    // Stretch factor 1 gives the body all the extra height; the strip keeps its own height.
    layout->addWidget(body_, 1);
    // Sets the flags for the default Single border. setBorderStyle repeats this when the style
    // changes.
    applyWindowFlags();
}

ui::ToolBar* BaseForm::toolBar() const {
    return ToolBar1;
}

void BaseForm::B_SairClick() {
    close();
}

void BaseForm::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    applyWindowFlags();
}

void BaseForm::setKeyPreview(bool on) {
    // A call with the current value does nothing, so turning preview on twice never creates a
    // second KeyPreview.
    if (on == keyPreview())
        return;
    if (on) {
        // The callback forwards each key to the virtual FormKeyPress, so an override in a derived
        // window takes effect.
        keyPreview_ = new ui::KeyPreview(this, [this](QKeyEvent* event) { return FormKeyPress(event); });
    } else {
        delete keyPreview_;
        keyPreview_ = nullptr;
    }
}

bool BaseForm::FormKeyPress(QKeyEvent*) {
    return false;
}

void BaseForm::setWindowTextColor(const QColor& color) {
    // A fresh palette with only WindowText set. setPalette resolves the other roles from the
    // inherited palette.
    QPalette text;
    text.setColor(QPalette::WindowText, color);
    setPalette(text);
}

void BaseForm::FormCreate() {
    QApplication::processEvents();
}

BaseForm::ExitControls BaseForm::addExitControls(const ExitTexts& texts) {
    ExitControls controls;
    // The text and hint are left empty here and set by retranslateExitControls below. The width
    // comes from the caller's texts.
    controls.button = ToolBar1->addButton("B_Sair", {}, {}, texts.width);
    controls.button->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    controls.button->setToolButtonStyle(texts.glyphAboveText ? Qt::ToolButtonTextUnderIcon
                                                             : Qt::ToolButtonTextBesideIcon);
    if (texts.glyphAboveText)
        controls.button->setIconSize(QSize(10, 10)); // glyph and text share the 26 pixel height
    controls.button->setOnClick([this] { B_SairClick(); });

    controls.menu = new ui::PopupMenu("PopupMenu3", this);
    // Esc reaches B_SairClick only through this item, because keyPressEvent bypasses QDialog's own
    // Esc handling.
    controls.menuItem = controls.menu->addItem("Sair1", {}, QKeySequence(Qt::Key_Escape), controls.button);
    exitControls_ = controls;
    // The controls and texts are stored so that a later LanguageChange can apply the texts again.
    exitTexts_ = texts;
    retranslateExitControls();
    return controls;
}

void BaseForm::retranslateExitControls() {
    // Windows that never added exit controls skip retranslation.
    if (!exitControls_.button)
        return;
    exitControls_.button->setText(tr("&Sair"));
    // hint and menuCaption are source texts passed to tr on every call, so the pointers must stay
    // valid for the window's lifetime. String literals meet this.
    exitControls_.button->setHint(tr(exitTexts_.hint));
    exitControls_.menuItem->setText(tr(exitTexts_.menuCaption));
}

void BaseForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateExitControls();
    QDialog::changeEvent(event);
}

bool BaseForm::enterMovesOn(QKeyEvent* event, bool multiLineKeepsEnter) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with Ctrl, Alt or Meta is left to other handlers. Shift alone still counts as a plain
    // Enter.
    if (!enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QWidget* focus = QApplication::focusWidget();
    // In a grid, Enter selects the next column and returns false, so the grid still receives the
    // key.
    if (QAbstractItemView* grid = focus ? ui::owningItemView(focus) : nullptr) {
        ui::selectNextColumn(grid);
        return false;
    }
    // The grid case is checked first, so this test only applies to text boxes the grid check did
    // not catch.
    if (multiLineKeepsEnter && focus && ui::isMultiLineTextBox(focus))
        return false;
    // Example: Enter in a single-line edit moves focus to the next control and returns true, so
    // the caller drops the key.
    ui::focusNextControl(this);
    return true;
}

void BaseForm::keyPressEvent(QKeyEvent* event) {
    // Not QDialog's: Esc would reject the window and Enter would press a default button.
    QWidget::keyPressEvent(event);
}

void BaseForm::showEvent(QShowEvent* event) {
    // Only the first show fixes the size and centres the window. Later shows keep the position the
    // user moved it to.
    if (!placed_) {
        placed_ = true;
        if (borderStyle_ == BorderStyle::Single)
            setFixedSize(size());
        ui::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void BaseForm::applyWindowFlags() {
    // Title, system menu and minimise box; a fixed-size window also tells Windows not to resize it.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (borderStyle_ == BorderStyle::Single)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    // setWindowFlags hides a visible widget, so a border style change after showing needs another
    // show().
    setWindowFlags(flags);
}
