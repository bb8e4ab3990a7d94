#pragma once
#include <QString>

namespace bridge {

/// Settings of the module that do not live in the database. The role password comes from the
/// environment variable TORVA_ROLE_PASSWORD or, failing that, from the key "RolePassword" of the
/// module's configuration file (TORVA_CONFIG, else <user config folder>/torva/saida-materiais.ini).
/// It is never written to a log, a trace or a message.
QString rolePassword();
/// A deployment setting: the environment variable when set, else the key of the configuration file.
QString setting(const QString& key, const char* environmentVariable);
/// Path of the module's configuration file.
QString configurationFile();

} // namespace bridge
