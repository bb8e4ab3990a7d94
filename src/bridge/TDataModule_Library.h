#pragma once
// The one non-visual module all windows share: the database connection "Data_Base", the language
// dispatcher and the grid texts' translation.

#include "platform/db/Session.h"
#include "platform/i18n/LanguageDispatcher.h"

#include <QObject>

namespace bridge {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Session& Database1() { return database1_; }
    i18n::LanguageDispatcher& siLangDispatcher_Main() { return *siLangDispatcher_Main_; }

    /// Makes a company the session's current company.
    void SetEmpresa(double codigo_empresa);

    /// The connection's parameters as designed, used when the module connects by itself.
    static QStringList designTimeParams();
    /// The Qt SQL driver of a connection the module opens itself: a setting of the deployment beside
    /// the server name, "QSQLITE" when unset.
    static QString connectionDriver();

    void DataModuleCreate();
    /// Role, language settings and current company of a connection the module opened itself.
    void Database1AfterConnect(db::Session& sender);

private:
    db::Session database1_;
    i18n::LanguageDispatcher* siLangDispatcher_Main_;
};

/// The global instance, created at library load and freed by LibExit.
extern TDataModule_Library* DataModule_Library;

} // namespace bridge
