#pragma once
// The module library as the host sees it: loaded by path, its three exports found by name.

#include <QLibrary>
#include <QString>

class QSqlDatabase;

class ModuleLibrary {
public:
    /// The module next to the launcher: ../lib/libtorva_saida_materiais.so.
    static QString defaultPath();

    /// Loads the library; throws std::runtime_error when it or an export is missing.
    explicit ModuleLibrary(const QString& path = defaultPath());
    ~ModuleLibrary();

    void DBSync(QSqlDatabase* connection);
    void executa_requisicao_manual(bool modal);
    void LibExit();

private:
    using DBSyncFn = void (*)(void*, void*, void*);
    using ExecutaFn = void (*)(void*, unsigned char);
    using LibExitFn = void (*)();

    QLibrary library_;
    DBSyncFn dbSync_ = nullptr;
    ExecutaFn executa_ = nullptr;
    LibExitFn libExit_ = nullptr;
};
