#include "ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

QString ModuleLibrary::defaultPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../lib/libtorva_saida_materiais.so"));
}

ModuleLibrary::ModuleLibrary(const QString& path) : library_(path) {
    if (!library_.load())
        throw std::runtime_error(("cannot load the module: " + library_.errorString()).toStdString());
    dbSync_ = reinterpret_cast<DBSyncFn>(library_.resolve("DBSync"));
    executa_ = reinterpret_cast<ExecutaFn>(library_.resolve("executa_requisicao_manual"));
    libExit_ = reinterpret_cast<LibExitFn>(library_.resolve("LibExit"));
    if (!dbSync_ || !executa_ || !libExit_)
        throw std::runtime_error("the module does not export DBSync, executa_requisicao_manual and LibExit");
}

ModuleLibrary::~ModuleLibrary() {
    library_.unload();
}

void ModuleLibrary::DBSync(QSqlDatabase* connection) {
    dbSync_(nullptr, connection, nullptr);
}

void ModuleLibrary::executa_requisicao_manual(bool modal) {
    executa_(nullptr, modal ? 1 : 0);
}

void ModuleLibrary::LibExit() {
    libExit_();
}
