#pragma once
// A window's context menu. It opens on a right click anywhere in the window that no control claims,
// and its items' shortcuts work wherever the focus is inside the window. An item bound to a toolbar
// button performs a click of that button, so it does whatever handler the button has at that moment.

#include <QMenu>

#include <functional>

namespace ui {

class SpeedButton;

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    /// Creates the menu as the context menu of a window.
    PopupMenu(const QString& objectName, QWidget* window);

    /// Adds an item that clicks a button.
    QAction* addItem(const QString& objectName, const QString& caption, const QKeySequence& shortcut,
                     SpeedButton* button);
    /// Adds an item that runs a handler inside the guard.
    QAction* addItem(const QString& objectName, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> handler);

private:
    QAction* addWindowAction(const QString& objectName, const QString& caption, const QKeySequence& shortcut);

    QWidget* window_;
};

} // namespace ui
