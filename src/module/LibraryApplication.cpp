/*
 * Keeps guarded pointers to windows that live until unload. A window deleted elsewhere leaves a
 * null entry, which free drops and ownedCount skips.
 */
#include "LibraryApplication.h"

#include <algorithm>

namespace bridge {

LibraryApplication& LibraryApplication::instance() {
    static LibraryApplication application;
    return application;
}

void LibraryApplication::own(QWidget* window) {
    windows_.emplace_back(window);
}

void LibraryApplication::free(QWidget* window) {
    std::erase_if(windows_, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
    delete window;
}

// A window already deleted yields a null pointer, whose delete does nothing.
void LibraryApplication::freeOwned() {
    auto windows = std::move(windows_);
    windows_.clear();
    for (auto& w : windows)
        delete w.data();
}

int LibraryApplication::ownedCount() const {
    return int(std::count_if(windows_.begin(), windows_.end(),
                             [](const QPointer<QWidget>& w) { return !w.isNull(); }));
}

} // namespace bridge
