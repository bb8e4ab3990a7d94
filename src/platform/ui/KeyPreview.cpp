#include "KeyPreview.h"

#include "Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    // Key presses go to the focused control first, so only an application filter sees them in time.
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        lastPress_ = nullptr; // the press before it has finished its way
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != window_)
        return false;
    // A press the control does not accept travels on to its parents (the focus may have moved
    // meanwhile, as when a grid closes its cell editor); only its first delivery is previewed.
    if (event == lastPress_ && (!lastReceiver_ || receiver->isAncestorOf(lastReceiver_)))
        return false;
    lastPress_ = event;
    lastReceiver_ = receiver;
    bool consumed = true;
    guarded([&] { consumed = handler_(static_cast<QKeyEvent*>(event)); });
    return consumed;
}

} // namespace ui
