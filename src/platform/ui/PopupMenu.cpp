/*
 * Builds a window's context menu whose actions are also attached to the window itself, so their
 * shortcuts fire without opening the menu. Each item either clicks a toolbar button or runs a
 * handler inside the guard; both kinds are created through addWindowAction.
 */
#include "PopupMenu.h"

#include "Guard.h"
#include "SpeedButton.h"

#include <QPointer>

namespace ui {

PopupMenu::PopupMenu(const QString& objectName, QWidget* window) : QMenu(window), window_(window) {
    setObjectName(objectName);
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { popup(window_->mapToGlobal(position)); });
}

QAction* PopupMenu::addItem(const QString& objectName, const QString& caption, const QKeySequence& shortcut,
                            SpeedButton* button) {
    QAction* action = addWindowAction(objectName, caption, shortcut);
    // A weak pointer: once the button is deleted, the item does nothing instead of clicking it.
    QPointer<SpeedButton> target(button);
    connect(action, &QAction::triggered, this, [target] {
        if (target)
            target->click();
    });
    return action;
}

QAction* PopupMenu::addItem(const QString& objectName, const QString& caption, const QKeySequence& shortcut,
                            std::function<void()> handler) {
    QAction* action = addWindowAction(objectName, caption, shortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { guarded(handler); });
    return action;
}

QAction* PopupMenu::addWindowAction(const QString& objectName, const QString& caption,
                                    const QKeySequence& shortcut) {
    QAction* action = addAction(caption);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    // Window context: the shortcut fires only while the focus is inside this window.
    action->setShortcutContext(Qt::WindowShortcut);
    // Registered on the window too, so the shortcut works while the menu is closed.
    window_->addAction(action);
    return action;
}

} // namespace ui
