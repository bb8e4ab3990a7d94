/*
 * Defines the module's logging category and warns with the error text passed through
 * StatementTrace::maskSecrets.
 */
#include "ModuleLog.h"

#include "platform/db/StatementTrace.h"

namespace bridge {

Q_LOGGING_CATEGORY(lcModule, "torva.saida_materiais")

void warnNoResult(const char* what, const std::exception& error) {
    qCWarning(lcModule).noquote() << what << db::StatementTrace::maskSecrets(QString::fromUtf8(error.what()));
}

} // namespace bridge
