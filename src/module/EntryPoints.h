#pragma once
// What the library's three exported functions do, and the library's load and unload. The exports
// themselves (C linkage) live in LibraryExports.cpp, built only into the shared library; tests call
// these functions directly.

#include <QDateTime>

#include <functional>

class QSqlDatabase;

namespace bridge {

/// Local clock tolerance against the server's clock in modal use: 0.125 day.
inline constexpr qint64 kClockToleranceMs = 3 * 60 * 60 * 1000;

/// Creates the lookup dialogs, the error dialog and the session module, and sets the date format.
/// Refuses (throws) in a host without a QApplication.
void libraryLoad();
/// Frees what the library's application object still owns (the multi-select dialog, modeless
/// windows); the counterpart of the unloading of the library.
void libraryUnload();

/// Takes over the host's open connection and its parameters, installs the error handler and
/// selects the language. Refuses (throws) in a host without a QApplication.
void DBSync(QSqlDatabase* hostConnection);
/// Opens "Saída de Materiais", modal or modeless.
void executa_requisicao_manual(bool modal);
/// Frees the dialogs and the session module before the host unloads the library.
void LibExit();

/// Throws a clear error unless the host's application object is a QApplication, which the
/// module's windows need (a console-only host has a QCoreApplication).
void requireWidgetApplication();

/// Runs the work of an exported function so that no exception leaves it for the host: the silent
/// abort passes; any other error goes to the application error handler once one is installed
/// (DBSync installs the error dialog), before that to one line on standard error.
void atExportBoundary(const char* exportName, const std::function<void()>& work);

/// Whether a local time lies within the tolerance of the server's time (inclusive).
bool clockWithinTolerance(const QDateTime& server, const QDateTime& local);

/// The local clock (replaceable for tests).
using LocalClock = std::function<QDateTime()>;
void setLocalClock(LocalClock clock);

} // namespace bridge
