#pragma once
// Key preview for a window: its handler sees each key press meant for a control of the window
// before that control does. The handler
// returns true to consume the key. It runs inside the guard; a handler that fails consumes the key.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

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
    QWidget* window_;
    Handler handler_;
    const QEvent* lastPress_ = nullptr; // the press being delivered, to tell its propagation apart
    QPointer<QWidget> lastReceiver_;
};

} // namespace ui
