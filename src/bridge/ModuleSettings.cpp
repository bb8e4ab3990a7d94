/*
 * Settings are resolved in two steps: a non-empty environment variable wins; otherwise the key is
 * read from the INI file that configurationFile picks. That file's path can itself be overridden
 * by TORVA_CONFIG.
 */
#include "ModuleSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace bridge {

QString configurationFile() {
    const QString explicitPath = qEnvironmentVariable("TORVA_CONFIG");
    if (!explicitPath.isEmpty())
        return explicitPath;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("torva/saida-materiais.ini"));
}

QString setting(const QString& key, const char* environmentVariable) {
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // A missing file or key yields an empty string, the same as a key set to nothing.
    QSettings settings(configurationFile(), QSettings::IniFormat);
    return settings.value(key).toString();
}

QString rolePassword() {
    return setting(QStringLiteral("RolePassword"), "TORVA_ROLE_PASSWORD");
}

} // namespace bridge
