// The library's whole interface with the host: three functions with C linkage, found by name.

#include "EntryPoints.h"

#include <QSqlDatabase>

#define TORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
/// Runs the library's load steps once, on the first call from the host, after every static object
/// of the library is initialised; the counterpart runs when the library is unloaded.
struct LibraryLifetime {
    LibraryLifetime() { bridge::libraryLoad(); }
    ~LibraryLifetime() { bridge::libraryUnload(); }
};

void ensureLoaded() {
    static LibraryLifetime lifetime;
}
} // namespace

// No exception leaves an export: a C caller cannot catch it (bridge::atExportBoundary).

/// Hands the module the host's open connection (a QSqlDatabase*); the other arguments are ignored.
TORVA_EXPORT void DBSync(void* /*unused*/, void* connectionHandle, void* /*unused*/) {
    bridge::atExportBoundary("DBSync", [connectionHandle] {
        ensureLoaded();
        bridge::DBSync(static_cast<QSqlDatabase*>(connectionHandle));
    });
}

/// Opens "Saída de Materiais"; modal when the second argument is non-zero. The first is ignored.
TORVA_EXPORT void executa_requisicao_manual(void* /*unused*/, unsigned char modal) {
    bridge::atExportBoundary("executa_requisicao_manual", [modal] {
        ensureLoaded();
        bridge::executa_requisicao_manual(modal != 0);
    });
}

/// Frees what the library created; the host unloads the library next.
TORVA_EXPORT void LibExit() {
    bridge::atExportBoundary("LibExit", [] {
        ensureLoaded();
        bridge::LibExit();
    });
}
