#pragma once
// Every modal window is shown through here. Without a hook it runs the real modal loop; a test
// installs a hook that receives each window as it opens (shown, application modal, active), drives
// it and closes it. A window the hook leaves open is rejected, so a test never hangs.

#include <QDialog>

#include <functional>

namespace ui {

class ModalRunner {
public:
    using Hook = std::function<void(QWidget* window)>;

    /// Shows a dialog modally and returns its result code (QDialog::result()).
    static int exec(QDialog* dialog);
    /// Shows any window modally until it is hidden; a QDialog goes through exec(). The result of a
    /// plain widget is its "modalResult" property (0 when unset), see setModalResult().
    static int showModal(QWidget* window);
    /// Shows a window that stays open while work goes on (a progress window) and returns at once; it
    /// is application modal while visible. A hook receives it once, shown, and may drive it.
    static void showProgress(QWidget* window);
    /// Sets the result a plain modal widget returns and closes it.
    static void setModalResult(QWidget* window, int result);

    /// Installs a hook (empty: real modal loops) and returns the previous one.
    static Hook setHook(Hook hook);
    static bool hasHook();

    /// Installs a hook for the lifetime of the object.
    class ScopedHook {
    public:
        explicit ScopedHook(Hook hook) : previous_(setHook(std::move(hook))) {}
        ~ScopedHook() { setHook(std::move(previous_)); }
        ScopedHook(const ScopedHook&) = delete;
        ScopedHook& operator=(const ScopedHook&) = delete;

    private:
        Hook previous_;
    };
};

} // namespace ui
