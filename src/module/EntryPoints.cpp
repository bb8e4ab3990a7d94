/*
 * Carries out the work of the library's exports. libraryLoad creates the module's global dialogs
 * and session module, and DBSync moves the session onto the host's connection.
 * executa_requisicao_manual opens the requisition window, and LibExit frees the globals that
 * libraryLoad created, except the one handed to LibraryApplication, which libraryUnload frees.
 * atExportBoundary wraps each export.
 */
#include "EntryPoints.h"

#include "LibraryApplication.h"
#include "bridge/SharedRoutines.h"
#include "bridge/TDataModule_Library.h"
#include "errors/TF_Erro.h"
#include "framework/TF_FiltroGlobalRunner.h"
#include "platform/db/EAbort.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalRunner.h"
#include "requisition/TF_Requisicao_Material_Novo.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"

#include <QApplication>
#include <QSqlDatabase>

#include <cstdio>
#include <stdexcept>

namespace bridge {

using errors::F_Erro;
using errors::TF_Erro;

namespace {
// A function-local static: it exists from the first call, and until setLocalClock replaces it, it
// reads the current date-time.
LocalClock& localClock() {
    static LocalClock clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// The global is cleared before the delete, so anything reached from the object's destructor
// already finds it null.
template <typename T> void freeGlobal(T*& global) {
    T* object = global;
    global = nullptr;
    delete object;
}

// Only trailing empty lines are dropped, so a text ending in a line feed gives no empty last
// parameter; an empty line in the middle stays.
QStringList parameterLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// An empty function restores the default clock rather than leaving one that throws when called.
void setLocalClock(LocalClock clock) {
    localClock() = clock ? std::move(clock) : LocalClock([] { return QDateTime::currentDateTime(); });
}

// The difference is local minus server, and both ends are inclusive. With the server at 10:00, a
// local 13:00:00 passes and 13:00:01 does not.
bool clockWithinTolerance(const QDateTime& server, const QDateTime& local) {
    const qint64 difference = server.msecsTo(local);
    return difference >= -kClockToleranceMs && difference <= kClockToleranceMs;
}

void requireWidgetApplication() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("the host's application object is not a QApplication; the module's "
                                 "windows cannot be created");
}

// Only the silent abort goes unreported. A non-standard exception is reported as "unknown error".
void atExportBoundary(const char* exportName, const std::function<void()>& work) {
    const auto report = [exportName](const std::exception& error) {
        if (ui::hasErrorHandler() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            ui::handleError(error);
            return;
        }
        std::fprintf(stderr, "torva_saida_materiais: %s: %s\n", exportName, error.what());
        std::fflush(stderr);
    };
    try {
        work();
    } catch (const db::EAbort&) {
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(std::runtime_error("unknown error"));
    }
}

// F_PesquisaGlobal5Report alone is handed to LibraryApplication, so libraryUnload frees it rather
// than LibExit.
void libraryLoad() {
    requireWidgetApplication();
    search::F_PesquisaGlobal = new search::TF_PesquisaGlobal;
    search::F_PesquisaGlobal2 = new search::TF_PesquisaGlobal2;
    search::F_PesquisaGlobal5 = new search::TF_PesquisaGlobal5;
    search::F_PesquisaGlobal5Report = new search::TF_PesquisaGlobal5Report;
    LibraryApplication::instance().own(search::F_PesquisaGlobal5Report);
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    // List windows filter through the filter builder.
    setFilterBuilderRunner(runFiltroGlobal);
    // Dates are shown and read as dd/mm/yyyy everywhere in the module (db::shortDateFormat()).
}

void libraryUnload() {
    LibraryApplication::instance().freeOwned();
    search::F_PesquisaGlobal5Report = nullptr;
    requisition::F_Requisicao_Material_Novo = nullptr;
}

// The host's handle is adopted while the session parameters are read, detached while they are set,
// then adopted again. A missing or non-numeric LANGUAGE selects language 1; " 2 " selects 2.
void DBSync(QSqlDatabase* hostConnection) {
    // 1. The application object and its window are the host's QApplication.
    requireWidgetApplication();
    // 2. Errors that escape a window go to the error dialog from now on.
    ui::setErrorHandler([](const std::exception& error) {
        // Until F_Erro exists, errors fall back to a message box.
        if (F_Erro)
            F_Erro->Translate(nullptr, error);
        else
            ui::Messages::error(QString::fromUtf8(error.what()));
    });
    db::Session& database = DataModule_Library->Database1();
    // 3.
    database.closeDatasets();
    database.close();
    // 4. to 8.: read the host's parameters on its connection, then take them over.
    database.adoptHandle(hostConnection);
    const QString parameters = LeParametrosSessao();
    database.detachHandle();
    database.setParams(parameterLines(parameters));
    database.adoptHandle(hostConnection);
    // 9. and 10.
    bool ok = false;
    const int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main().setActiveLanguage(ok ? language : 1);
}

// A modeless window stays owned until the library unloads. A modal one opens only when the clocks
// agree and is freed as soon as it returns; the global is cleared only if it still points to it.
void executa_requisicao_manual(bool modal) {
    auto* window = new requisition::TF_Requisicao_Material_Novo;
    LibraryApplication::instance().own(window);
    requisition::F_Requisicao_Material_Novo = window;

    const QDateTime server = DataServidor();
    const QDateTime local = localClock()();

    if (!modal) {
        window->show();
        return;
    }
    if (clockWithinTolerance(server, local))
        ui::ModalRunner::showModal(window);
    else
        ui::Messages::warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    if (requisition::F_Requisicao_Material_Novo == window)
        requisition::F_Requisicao_Material_Novo = nullptr;
    LibraryApplication::instance().free(window);
}

void LibExit() {
    freeGlobal(search::F_PesquisaGlobal);
    freeGlobal(search::F_PesquisaGlobal2);
    freeGlobal(search::F_PesquisaGlobal5);
    freeGlobal(F_Erro);
    freeGlobal(DataModule_Library);
    // From here on, atExportBoundary reports errors on standard error.
    ui::setErrorHandler({});
}

} // namespace bridge
