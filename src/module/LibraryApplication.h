#pragma once
// The library's own application object: owns the windows that live until the library is unloaded
// (the multi-select dialog, modeless requisition windows).

#include <QPointer>
#include <QWidget>

#include <vector>

namespace bridge {

class LibraryApplication {
public:
    static LibraryApplication& instance();

    void own(QWidget* window);
    /// Frees one owned window now.
    void free(QWidget* window);
    /// Frees every owned window still alive.
    void freeOwned();
    int ownedCount() const;

private:
    std::vector<QPointer<QWidget>> windows_;
};

} // namespace bridge
