#include "ModalRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QVariant>

namespace ui {

namespace {

ModalRunner::Hook& installedHook() {
    static ModalRunner::Hook hook;
    return hook;
}

constexpr const char* kModalResultProperty = "modalResult";

// Quits a local event loop when the watched window is hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) {
        window->installEventFilter(this);
    }
    ~HideWatcher() override {
        if (window_)
            window_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            loop_->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    QEventLoop* loop_;
};

// Shows a window application modal for the duration of a scope, then puts its modality back.
class ModalScope {
public:
    explicit ModalScope(QWidget* window) : window_(window), modality_(window->windowModality()) {
        window->setWindowModality(Qt::ApplicationModal);
    }
    ~ModalScope() {
        if (window_ && !window_->isVisible())
            window_->setWindowModality(modality_);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QPointer<QWidget> window_;
    Qt::WindowModality modality_;
};

// Lets the window become the active one, as the real modal loop would, so that keys a hook sends
// reach its focused control. Bounded: a platform that never activates it leaves it as it is.
void activate(QWidget* window) {
    window->activateWindow();
    QDeadlineTimer deadline(1000);
    while (!window->isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Hands an open window to the hook; the copy keeps the hook alive even if it replaces itself.
void runHook(QWidget* window) {
    activate(window);
    const ModalRunner::Hook hook = installedHook();
    QPointer<QWidget> guard(window);
    try {
        hook(window);
    } catch (...) {
        if (guard && guard->isVisible())
            guard->hide();
        throw;
    }
}

} // namespace

int ModalRunner::exec(QDialog* dialog) {
    if (!installedHook())
        return dialog->exec();

    // The result is caught on the way out, as a hook may delete the dialog.
    int result = QDialog::Rejected;
    QPointer<QDialog> guard(dialog);
    const auto connection =
        QObject::connect(dialog, &QDialog::finished, [&result](int code) { result = code; });
    dialog->setResult(QDialog::Rejected);
    ModalScope modal(dialog);
    dialog->show();
    runHook(dialog);
    if (guard && guard->isVisible())
        guard->done(QDialog::Rejected);
    if (guard) {
        QObject::disconnect(connection);
        result = guard->result();
    }
    return result;
}

int ModalRunner::showModal(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        return exec(dialog);

    QPointer<QWidget> guard(window);
    window->setProperty(kModalResultProperty, 0);
    ModalScope modal(window);
    window->show();
    if (installedHook()) {
        runHook(window);
        if (guard && guard->isVisible())
            guard->hide();
    } else {
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (window->isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    return guard ? guard->property(kModalResultProperty).toInt() : 0;
}

void ModalRunner::showProgress(QWidget* window) {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    if (installedHook())
        runHook(window);
}

void ModalRunner::setModalResult(QWidget* window, int result) {
    window->setProperty(kModalResultProperty, result);
    window->close();
}

ModalRunner::Hook ModalRunner::setHook(Hook hook) {
    Hook previous = std::move(installedHook());
    installedHook() = std::move(hook);
    return previous;
}

bool ModalRunner::hasHook() {
    return bool(installedHook());
}

} // namespace ui
