/*
 * Owns the shared database session and language dispatcher. The constructor fills the session's
 * parameters and driver from deployment settings and installs an after-connect hook that sets, in
 * order, the role, the language settings and the current company. Number formatting follows the
 * dispatcher's language and tracks its languageChanged signal. Statements run on short-lived
 * scratch queries addressed by the session alias, not on the session object.
 */
#include "TDataModule_Library.h"

#include "ModuleSettings.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/StatementTrace.h"
#include "platform/i18n/GridTextsFile.h"

namespace bridge {

TDataModule_Library* DataModule_Library = nullptr;

namespace {
QStringList setNlsParametersSql() {
    return {QStringLiteral("BEGIN TORVA.SET_NLS_PARAMETERS; END;")};
}
QStringList setEmpresaSql() {
    return {QStringLiteral("BEGIN TORVA.PKG_TORVA.SET_EMPRESA(:empresa); END;")};
}
QStringList setRoleSql(const QString& password) {
    return {QStringLiteral("SET ROLE TORVA_USER IDENTIFIED BY ") + password};
}

void runSetEmpresa(double company) {
    db::ScratchQuery q(db::kDataBaseAlias, setEmpresaSql());
    q.paramByName(QStringLiteral("empresa")).setAsFloat(company);
    q.execSql();
}
} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent), database1_(db::kDataBaseAlias),
      siLangDispatcher_Main_(new i18n::LanguageDispatcher(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main_->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    // Numbers follow the session's language where the system gives no regional settings.
    db::setSessionLanguage(siLangDispatcher_Main_->activeLanguage());
    connect(siLangDispatcher_Main_, &i18n::LanguageDispatcher::languageChanged, this,
            [](int language) { db::setSessionLanguage(language); });
    // Set here so that any later connection of the session uses the deployment's server,
    // credentials and driver.
    database1_.setParams(designTimeParams());
    database1_.setDriverName(connectionDriver());
    database1_.afterConnect = [this](db::Session& sender) { Database1AfterConnect(sender); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // Closes the connection before the session member itself is destroyed.
    database1_.close();
}

QStringList TDataModule_Library::designTimeParams() {
    // Server, user and password are settings of the deployment, not of the code.
    const QString server = setting(QStringLiteral("ServerName"), "TORVA_SERVER_NAME");
    const QString user = setting(QStringLiteral("UserName"), "TORVA_USER_NAME");
    // Only server, user and password come from settings; an unset one leaves nothing after the
    // "=". DEFAULT COMPANY is read back after connecting.
    return {QStringLiteral("SERVER NAME=") + server,
            QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("USER NAME=") + user,
            QStringLiteral("PASSWORD=") + setting(QStringLiteral("Password"), "TORVA_PASSWORD"),
            QStringLiteral("DEFAULT COMPANY=1")};
}

QString TDataModule_Library::connectionDriver() {
    const QString driver = setting(QStringLiteral("Driver"), "TORVA_DRIVER");
    // An empty setting falls back to SQLite: with TORVA_DRIVER unset and no Driver key, the result
    // is "QSQLITE".
    return driver.isEmpty() ? QStringLiteral("QSQLITE") : driver;
}

void TDataModule_Library::DataModuleCreate() {
    // No file: the grid keeps its built-in texts.
    i18n::loadGridTextsFile(i18n::gridTextsFilePath());
}

void TDataModule_Library::Database1AfterConnect(db::Session& sender) {
    {
        // Each block frees its scratch query before the next statement runs. The password is
        // registered as a secret before the SET ROLE text holding it is built and executed.
        const QString password = rolePassword();
        db::StatementTrace::addSecret(password); // masked wherever it turns up from now on
        db::ScratchQuery role(db::kDataBaseAlias, setRoleSql(password));
        role.execSql();
    }
    {
        db::ScratchQuery nls(db::kDataBaseAlias, setNlsParametersSql());
        nls.execSql();
    }
    bool ok = false;
    // A missing or non-numeric value falls back to company 1. For example, " 7 " trims to 7, while
    // an empty string gives ok=false and therefore 1.
    double company = sender.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    runSetEmpresa(ok ? company : 1);
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    // Runs the same call as after connecting, so it changes the company of the session already
    // open.
    runSetEmpresa(codigo_empresa);
}

} // namespace bridge
