#pragma once
// Key preview for a window: its handler sees each key press meant for the window's focused control
// (or for the window itself when nothing in it has the focus) before that control does. The handler
// returns true to consume the key. It runs inside the guard; a handler that fails consumes the key.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent* event)>;

    /// Starts previewing the window's keys; the preview lives as a child of the window.
    KeyPreview(QWidget* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Handler m_handler;
};

} // namespace ui
