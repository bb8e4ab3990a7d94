#include "KeyPreview.h"

#include "Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler)) {
    // Key presses go to the focused control first, so only an application filter sees them in time.
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != m_window)
        return false;
    // A key the control ignores travels on to its parents; only its first delivery is previewed.
    QWidget* focus = QApplication::focusWidget();
    const QWidget* firstReceiver = focus && focus->window() == m_window ? focus : m_window;
    if (receiver != firstReceiver)
        return false;
    bool consumed = true;
    guarded([&] { consumed = m_handler(static_cast<QKeyEvent*>(event)); });
    return consumed;
}

} // namespace ui
